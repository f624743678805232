#pragma once
// The parts the generated button dialogs share: the box "Text" with the
// auto-text box and both state texts, the format box, the three colour-scheme
// boxes with their previews, and the OK and Cancel row, with the controls and
// handlers both dialogs have (Knopfdialog). Every control is a child of the
// dialog.
#include <wx/dialog.h>
#include <wx/event.h>

class wxWindow;
class wxSizer;
class wxBoxSizer;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;
class wxRadioButton;
class wxStaticBitmap;
class wxBitmapButton;
class wxStdDialogButtonSizer;
class wxButton;
class wxArrayString;
class wxChoice;
class wxFlexGridSizer;
class wxStaticBoxSizer;
class wxEvtHandler;

struct Knopf_Textbox
{
    wxCheckBox*& check_auto_text;
    wxStaticText*& label_Text;
    wxTextCtrl*& text_Text;
    wxStaticText*& label_Text2;
    wxTextCtrl*& text_Text2;
    wxStaticText*& label_max_length;
};

struct Knopf_Farbschemata
{
    wxRadioButton*& radio_kein_farbschema;
    wxRadioButton*& radio_standard_farbschema;
    wxStaticText*& label_standard_nicht_aktiv;
    wxStaticBitmap*& bitmap_standard;
    wxStaticText*& label_standard_aktiv;
    wxStaticBitmap*& bitmap_standard_aktiv;
    wxRadioButton*& radio_benutzer_farbschema;
    wxStaticText*& label_custom_nicht_aktiv;
    wxBitmapButton*& button_custom_colour;
    wxStaticText*& label_custom_aktiv;
    wxBitmapButton*& button_custom_colour_aktiv;
};

// A grid of `zeilen` x `spalten` (0 rows: as many as added) without gaps,
// flexible both ways, the cells keeping their size where a line is not flexible.
wxFlexGridSizer* Freiraster(int zeilen, int spalten);
// A label that does not wrap, its text through the translation lookup.
wxStaticText* Knopf_Beschriftung(wxWindow* eltern, const char* text);
// A label in a font of its own (a bold hint) asks the toolkit for the width of
// its text in the normal font; at least the width of its text in its own font.
void breit_wie_eigene_Schrift(wxStaticText* label);
// "Linksbündig", "Rechtsbündig", "Zentriert".
wxArrayString Knopf_Ausrichtungen();
// The box "Text": auto text ticked, two rows of 31 characters, the hint.
wxSizer* baue_Knopf_Textbox(wxWindow* dialog, const Knopf_Textbox& t);
// The vertical sizer of the three untitled scheme boxes.
wxBoxSizer* baue_Knopf_Farbschemata(wxWindow* dialog, const Knopf_Farbschemata& f);
// OK and Cancel with stock labels, realised.
wxStdDialogButtonSizer* baue_OK_Abbrechen(wxWindow* dialog, wxButton*& ok, wxButton*& cancel);

// The box "Textformatierung": a grid of a label column, the inactive and the
// active column, its first row the column heads "nicht aktiv" and "aktiv".
// The rows below are the dialog's; the grid is in the box.
wxFlexGridSizer* baue_Knopf_Formatraster(wxWindow* dialog, wxStaticBoxSizer*& box, wxStaticText*& nicht_aktiv,
                                         wxStaticText*& aktiv);
// The row "Textausrichtung:" with a choice per state; `label_flag` is the
// label's sizer flag, `auswahl` the inactive choice's first selection (the
// active one starts centred).
void baue_Knopf_Ausrichtung(wxWindow* dialog, wxFlexGridSizer* raster, wxStaticText*& label, wxChoice*& choice,
                            wxChoice*& choice_aktiv, int label_flag, int auswahl);
// Connects (an) or disconnects a handler of `ziel` to the event of `quelle`:
// the generated dialogs list their handlers once for both.
void verbinde_Ereignis(bool an, wxEvtHandler* quelle, wxEventType typ, wxObjectEventFunction f, wxEvtHandler* ziel);
// The same for a method bound with Bind (an) or unbound with Unbind.
template <class Tag, class Methode, class Ziel>
void binde_Ereignis(bool an, wxEvtHandler* quelle, const Tag& typ, Methode m, Ziel* ziel)
{
    if (an)
        quelle->Bind(typ, m, ziel);
    else
        quelle->Unbind(typ, m, ziel);
}

// The controls and handlers both generated button dialogs have; each dialog
// creates them in its own constructor, with its font rows between.
class Knopfdialog : public wxDialog
{
public:
    using wxDialog::wxDialog;

    wxBoxSizer* sizer_main;
    wxCheckBox* check_auto_text;
    wxStaticText* label_Text;
    wxTextCtrl* text_Text;
    wxStaticText* label_Text2;
    wxTextCtrl* text_Text2;
    wxStaticText* label_max_length;
    wxStaticText* label_format_nicht_aktiv;
    wxStaticText* label_format_aktiv;
    wxStaticText* label_align;
    wxChoice* choice_align;
    wxChoice* choice_align_aktiv;
    wxRadioButton* radio_kein_farbschema;
    wxRadioButton* radio_standard_farbschema;
    wxStaticText* label_standard_nicht_aktiv;
    wxStaticBitmap* bitmap_standard;
    wxStaticText* label_standard_aktiv;
    wxStaticBitmap* bitmap_standard_aktiv;
    wxRadioButton* radio_benutzer_farbschema;
    wxStaticText* label_custom_nicht_aktiv;
    wxBitmapButton* button_custom_colour;
    wxStaticText* label_custom_aktiv;
    wxBitmapButton* button_custom_colour_aktiv;
    wxStdDialogButtonSizer* sizer_buttons;
    wxButton* button_OK;
    wxButton* button_Cancel;

protected:
    // The dialog's start: the main sizer with the box "Text" and the format
    // box, whose grid has its column heads; the dialog adds its rows.
    wxFlexGridSizer* baue_Anfang(wxStaticBoxSizer*& box_format);
    // The format box with its grid into the main sizer, the three colour
    // schemes, OK and Cancel, then the layout; the schemes' sizer.
    wxBoxSizer* baue_Ende(wxStaticBoxSizer* box_format, wxFlexGridSizer* grid_format);
    // Connects (true) or disconnects (false) the handlers below to their
    // controls; the dialog connects its font rows' handlers itself.
    void verbinde_Knopfereignisse(bool an);

    virtual void on_auto_text(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Text(wxCommandEvent& event) { event.Skip(); }
    virtual void on_Text2(wxCommandEvent& event) { event.Skip(); }
    virtual void on_align(wxCommandEvent& event) { event.Skip(); }
    virtual void on_align_aktiv(wxCommandEvent& event) { event.Skip(); }
    virtual void on_standard_farbschema(wxCommandEvent& event) { event.Skip(); }
    virtual void on_benutzer_farbschema(wxCommandEvent& event) { event.Skip(); }
    virtual void on_custom_colour(wxCommandEvent& event) { event.Skip(); }
    virtual void on_custom_colour_aktiv(wxCommandEvent& event) { event.Skip(); }
};
