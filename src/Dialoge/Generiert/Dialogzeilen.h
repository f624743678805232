#pragma once
// The rows the generated property dialogs share: the flexible grid they lay
// their rows in, the text alignment choice, a colour row with its
// "transparent" box, the grid of property rows, and the closing OK and
// Cancel row with the dialog fitted to its sizer. The button dialogs' parts
// are in Knopfdialog_Layout.
#include <wx/gdicmn.h>
class wxButton;
class wxCheckBox;
class wxChoice;
class wxColourPickerCtrl;
class wxDialog;
class wxFlexGridSizer;
class wxPropertyGrid;
class wxSizer;
class wxStaticText;
class wxStdDialogButtonSizer;
class wxTextCtrl;
class wxWindow;
class wxString;

// The font and background colour rows of a text dialog, each with its
// "transparent" box (fuege_Farbzeile_an fills them).
struct Textfarbfelder
{
    wxStaticText* label_font_colour;
    wxColourPickerCtrl* picker_font_colour;
    wxCheckBox* check_font_transparent;
    wxStaticText* label_back_colour;
    wxColourPickerCtrl* picker_back_colour;
    wxCheckBox* check_back_transparent;
};

// The rows prefix, text and suffix of the text and value dialogs, and what
// their dialogs do alike with them.
struct Textzeilenfelder
{
    wxStaticText* label_VorText;
    wxTextCtrl* text_VorText;
    wxStaticText* label_Text;
    wxTextCtrl* text_Text;
    wxStaticText* label_NachText;
    wxTextCtrl* text_NachText;

    void set_VorText(const wxString& t);
    void set_Text(const wxString& t);
    void set_NachText(const wxString& t);
    wxString get_VorText() const;
    wxString get_NachText() const;
    void set_Text_max_length(int n);
    void set_VorText_NachText_max_length(int n);
    // Keyboard focus to the prefix, the insertion point after its text.
    void focus_VorText();
};

// A grid of `zeilen` x `spalten` (0 rows: as many as added) without gaps,
// flexible both ways (Freiraster), column `wachsend` taking the spare width.
wxFlexGridSizer* Dialograster(int zeilen, int spalten, int wachsend = 1);

// "Linksbündig", "Rechtsbündig", "Zentriert", the first selected.
wxChoice* Ausrichtungswahl(wxWindow* eltern);

// A row of three cells of `raster`: the label, a black colour picker and a
// "transparent" box. A row that starts transparent has its picker off and
// its box ticked.
struct Farbzeile
{
    wxStaticText*& label;
    wxColourPickerCtrl*& picker;
    wxCheckBox*& transparent;
};
void fuege_Farbzeile_an(wxWindow* eltern, wxFlexGridSizer* raster, const char* text, const Farbzeile& z,
                        bool startet_transparent);

// A grid of property rows (a simple border, no margin) whose open editor the
// dialog's OK takes: the toolkit's OK validates the dialog's windows before it
// ends the dialog, and the grid's validator then commits what is typed into
// the selected row, so that the dialog reads it with the rows. On its own the
// grid commits only at the first idle time after the keyboard has left it,
// which a quick click on OK beats. A typed value the row refuses is answered
// with the row's message, and the row keeps the value it had.
wxPropertyGrid* Eigenschaftsraster(wxWindow* eltern, const wxSize& groesse = wxDefaultSize);

// OK and Cancel under the rest of `haupt` (proportion `anteil`, `flags`, a border of 5), then the
// dialog takes `haupt`, is fitted to it and centred.
wxStdDialogButtonSizer* schliesse_Dialog_ab(wxDialog* dialog, wxSizer* haupt, wxButton*& ok, wxButton*& cancel,
                                            int anteil, int flags);
