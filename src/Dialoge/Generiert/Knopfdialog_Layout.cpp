/*
 * Builds the parts that the button dialogs share and joins them in Knopfdialog. The calls there
 * follow an order: baue_Anfang makes the main sizer with the text box and returns the format grid,
 * rows are added to that grid, baue_Ende adds the format box, colour schemes and buttons and fits
 * the window, and verbinde_Knopfereignisse connects the events once the controls exist. The same
 * method called with false takes the connections away again.
 */
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxFlexGridSizer* Freiraster(int zeilen, int spalten)
{
    // The gaps are 0, so distances come from the border given with each Add. With wxBOTH each row
    // and column is sized by its own largest cell, which leaves the grow mode no direction to act
    // on.
    auto* g = new wxFlexGridSizer(zeilen, spalten, 0, 0);
    g->SetFlexibleDirection(wxBOTH);
    g->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return g;
}

wxStaticText* Knopf_Beschriftung(wxWindow* eltern, const char* text)
{
    // Callers mark the text with wxTRANSLATE, which leaves the string as it is; the translation
    // takes place here, so text that is already translated would be looked up twice.
    auto* l = new wxStaticText(eltern, wxID_ANY, uebersetzt(text));
    l->Wrap(-1);
    return l;
}

void breit_wie_eigene_Schrift(wxStaticText* label)
{
    // GetTextExtent measures with the label's current font, so font and text have to be set before
    // this call, and the dialog fitted after it. A measured width of 120 makes breite 121: a best
    // width of 110 then gives a minimum of 121, while a best width of 121 leaves the label alone.
    const int breite = label->GetTextExtent(label->GetLabel()).x + 1;
    if (breite > label->GetBestSize().x)
        label->SetMinSize(wxSize(breite, -1));
}

wxArrayString Knopf_Ausrichtungen()
{
    wxArrayString a;
    // The positions matter: 0 is left, 1 right and 2 centred, and baue_Knopf_Ausrichtung selects
    // by these numbers, with 2 as the fixed start for the active state.
    a.Add(uebersetzt("Linksbündig"));
    a.Add(uebersetzt("Rechtsbündig"));
    a.Add(uebersetzt("Zentriert"));
    return a;
}

wxSizer* baue_Knopf_Textbox(wxWindow* d, const Knopf_Textbox& t)
{
    const int normal_pt = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    const wxFont feld_font(normal_pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                           wxEmptyString);
    // The static box is created before the controls it surrounds, which are its siblings under d
    // and not its children; wxWidgets expects that order.
    auto* box = new wxStaticBoxSizer(new wxStaticBox(d, wxID_ANY, uebersetzt("Text")), wxVERTICAL);
    t.check_auto_text = new wxCheckBox(d, wxID_ANY, uebersetzt("Text vom Regler beziehen"));
    t.check_auto_text->SetValue(true);
    box->Add(t.check_auto_text, 0, wxALL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    grid->SetFlexibleDirection(wxHORIZONTAL);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_ALL);
    auto zeile = [&](const char* text, wxStaticText*& l, wxTextCtrl*& feld) {
        l = Knopf_Beschriftung(d, text);
        grid->Add(l, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        feld = new wxTextCtrl(d, wxID_ANY, wxEmptyString);
        begrenze_Textfeld(feld, 31);
        feld->SetFont(feld_font);
        grid->Add(feld, 1, wxEXPAND | wxALL, 5);
    };
    zeile(wxTRANSLATE("nicht aktiv:"), t.label_Text, t.text_Text);
    zeile(wxTRANSLATE("aktiv:"), t.label_Text2, t.text_Text2);
    box->Add(grid, 0, wxEXPAND, 5);
    t.label_max_length = Knopf_Beschriftung(d, wxTRANSLATE("Maximal xx Zeichen"));
    t.label_max_length->SetFont(
        wxFont(normal_pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    box->Add(t.label_max_length, 0, wxALL, 5);
    return box;
}

wxBoxSizer* baue_Knopf_Farbschemata(wxWindow* d, const Knopf_Farbschemata& f)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Each call points innen at a new inner sizer, so whatever is added to innen afterwards lands
    // in the latest box; the call has to come before a scheme's controls are added.
    auto schema_box = [&](wxBoxSizer*& innen) {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(d, wxID_ANY, wxEmptyString), wxHORIZONTAL);
        innen = new wxBoxSizer(wxVERTICAL);
        box->Add(innen, 1, wxEXPAND, 5);
        sizer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    };
    auto vorschau_grid = [&](wxBoxSizer* innen, wxStaticText* l1, wxWindow* w1, wxStaticText* l2, wxWindow* w2) {
        // Six cells in three columns make two rows. The spacer of 30 sets the width of the first
        // column, so the second row, with its empty first cell, is indented by the same amount.
        auto* g = Freiraster(0, 3);
        g->Add(30, 0, 1, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
        g->Add(l1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        g->Add(w1, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
        g->Add(0, 0, 1, wxEXPAND, 5);
        g->Add(l2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        g->Add(w2, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
        innen->Add(g, 1, wxEXPAND, 5);
    };

    wxBoxSizer* innen = nullptr;
    schema_box(innen);
    // The three radio buttons sit in different boxes but share the parent d and have no wxRB_GROUP
    // style, so they form one group and picking one clears the others.
    f.radio_kein_farbschema = new wxRadioButton(d, wxID_ANY, uebersetzt("Kein Farbschema"));
    innen->Add(f.radio_kein_farbschema, 0, wxALL, 5);

    schema_box(innen);
    f.radio_standard_farbschema = new wxRadioButton(d, wxID_ANY, uebersetzt("Standard Farbschema"));
    innen->Add(f.radio_standard_farbschema, 0, wxALL, 5);
    f.label_standard_nicht_aktiv = Knopf_Beschriftung(d, wxTRANSLATE("nicht aktiv"));
    f.bitmap_standard = new wxStaticBitmap(d, wxID_ANY, wxNullBitmap);
    // The control has no picture yet and would ask for next to no room, so the minimum size
    // reserves the space before the dialog is fitted.
    f.bitmap_standard->SetMinSize(wxSize(250, 30));
    f.label_standard_aktiv = Knopf_Beschriftung(d, wxTRANSLATE("aktiv"));
    // No stored picture for the active preview: the derived dialog draws both.
    f.bitmap_standard_aktiv = new wxStaticBitmap(d, wxID_ANY, wxNullBitmap);
    f.bitmap_standard_aktiv->SetMinSize(wxSize(250, 30));
    vorschau_grid(innen, f.label_standard_nicht_aktiv, f.bitmap_standard, f.label_standard_aktiv,
                  f.bitmap_standard_aktiv);

    schema_box(innen);
    f.radio_benutzer_farbschema = new wxRadioButton(d, wxID_ANY, uebersetzt("Benutzderdefiniertes Farbschema "));
    innen->Add(f.radio_benutzer_farbschema, 0, wxALL, 5);
    f.label_custom_nicht_aktiv = Knopf_Beschriftung(d, wxTRANSLATE("nicht aktiv"));
    f.button_custom_colour =
        new wxBitmapButton(d, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    f.button_custom_colour->SetMinSize(wxSize(260, 40));
    f.label_custom_aktiv = Knopf_Beschriftung(d, wxTRANSLATE("aktiv"));
    f.button_custom_colour_aktiv =
        new wxBitmapButton(d, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
    f.button_custom_colour_aktiv->SetMinSize(wxSize(260, 40));
    vorschau_grid(innen, f.label_custom_nicht_aktiv, f.button_custom_colour, f.label_custom_aktiv,
                  f.button_custom_colour_aktiv);
    return sizer;
}

wxStdDialogButtonSizer* baue_OK_Abbrechen(wxWindow* d, wxButton*& ok, wxButton*& cancel)
{
    auto* s = new wxStdDialogButtonSizer();
    ok = new wxButton(d, wxID_OK);
    // Return presses OK wherever the focus is but on another button, a text
    // field's Enter included.
    ok->SetDefault();
    s->AddButton(ok);
    cancel = new wxButton(d, wxID_CANCEL);
    s->AddButton(cancel);
    // AddButton only assigns the buttons to their roles by id; Realize then places them in the
    // platform's order, so both have to be added before it.
    s->Realize();
    return s;
}

wxFlexGridSizer* baue_Knopf_Formatraster(wxWindow* d, wxStaticBoxSizer*& box, wxStaticText*& nicht_aktiv,
                                         wxStaticText*& aktiv)
{
    box = new wxStaticBoxSizer(new wxStaticBox(d, wxID_ANY, uebersetzt("Textformatierung")), wxVERTICAL);
    auto* raster = Freiraster(0, 3);
    // The empty cell stands above the row labels. Each row added later has to bring three cells
    // too, or the following ones slip into the wrong column. The grid is not in box yet; baue_Ende
    // puts it there.
    raster->Add(0, 0, 1, wxEXPAND, 5);
    nicht_aktiv = Knopf_Beschriftung(d, wxTRANSLATE("nicht aktiv"));
    raster->Add(nicht_aktiv, 0, wxALL, 5);
    aktiv = Knopf_Beschriftung(d, wxTRANSLATE("aktiv"));
    raster->Add(aktiv, 0, wxALL, 5);
    return raster;
}

void baue_Knopf_Ausrichtung(wxWindow* d, wxFlexGridSizer* raster, wxStaticText*& label, wxChoice*& choice,
                            wxChoice*& choice_aktiv, int label_flag, int auswahl)
{
    label = Knopf_Beschriftung(d, wxTRANSLATE("Textausrichtung:"));
    raster->Add(label, 0, label_flag, 5);
    choice = new wxChoice(d, wxID_ANY, wxDefaultPosition, wxDefaultSize, Knopf_Ausrichtungen());
    choice->SetSelection(auswahl);
    raster->Add(choice, 0, wxEXPAND | wxALL | wxALIGN_CENTER_VERTICAL, 5);
    choice_aktiv = new wxChoice(d, wxID_ANY, wxDefaultPosition, wxDefaultSize, Knopf_Ausrichtungen());
    choice_aktiv->SetSelection(2);
    raster->Add(choice_aktiv, 0, wxEXPAND | wxALL, 5);
}

void verbinde_Ereignis(bool an, wxEvtHandler* quelle, wxEventType typ, wxObjectEventFunction f, wxEvtHandler* ziel)
{
    // Disconnect finds a connection only when type, function and target equal those given to
    // Connect, so both branches pass the same values. ziel is the object whose method runs, not
    // the control that sends the event.
    if (an)
        quelle->Connect(typ, f, nullptr, ziel);
    else
        quelle->Disconnect(typ, f, nullptr, ziel);
}

wxFlexGridSizer* Knopfdialog::baue_Anfang(wxStaticBoxSizer*& box_format)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    sizer_main = new wxBoxSizer(wxVERTICAL);
    sizer_main->Add(
        baue_Knopf_Textbox(this, {check_auto_text, label_Text, text_Text, label_Text2, text_Text2, label_max_length}),
        0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    return baue_Knopf_Formatraster(this, box_format, label_format_nicht_aktiv, label_format_aktiv);
}

// grid_format has to hold its rows by now, since Fit sizes the window from them. Whoever adds to
// the returned colour scheme sizer afterwards has to lay out and fit the dialog again.
wxBoxSizer* Knopfdialog::baue_Ende(wxStaticBoxSizer* box_format, wxFlexGridSizer* grid_format)
{
    box_format->Add(grid_format, 1, wxEXPAND, 5);
    sizer_main->Add(box_format, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    // The three colour schemes, each in an untitled box.
    wxBoxSizer* farbschema = baue_Knopf_Farbschemata(
        this, {radio_kein_farbschema, radio_standard_farbschema, label_standard_nicht_aktiv, bitmap_standard,
               label_standard_aktiv, bitmap_standard_aktiv, radio_benutzer_farbschema, label_custom_nicht_aktiv,
               button_custom_colour, label_custom_aktiv, button_custom_colour_aktiv});
    sizer_main->Add(farbschema, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);

    sizer_buttons = baue_OK_Abbrechen(this, button_OK, button_Cancel);
    sizer_main->Add(sizer_buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    SetSizer(sizer_main);
    Layout();
    sizer_main->Fit(this);
    Centre(wxBOTH);
    return farbschema;
}

// Both alignment choices are used here but created in neither baue_Anfang nor baue_Ende, so they
// have to be made before this call. A call with false needs the controls to be still alive.
void Knopfdialog::verbinde_Knopfereignisse(bool an)
{
    auto v = [this, an](wxEvtHandler* w, wxEventType typ, wxObjectEventFunction f) {
        verbinde_Ereignis(an, w, typ, f, this);
    };
    v(check_auto_text, wxEVT_CHECKBOX, wxCommandEventHandler(Knopfdialog::on_auto_text));
    v(text_Text, wxEVT_TEXT, wxCommandEventHandler(Knopfdialog::on_Text));
    v(text_Text2, wxEVT_TEXT, wxCommandEventHandler(Knopfdialog::on_Text2));
    v(choice_align, wxEVT_CHOICE, wxCommandEventHandler(Knopfdialog::on_align));
    v(choice_align_aktiv, wxEVT_CHOICE, wxCommandEventHandler(Knopfdialog::on_align_aktiv));
    v(radio_standard_farbschema, wxEVT_RADIOBUTTON, wxCommandEventHandler(Knopfdialog::on_standard_farbschema));
    v(radio_benutzer_farbschema, wxEVT_RADIOBUTTON, wxCommandEventHandler(Knopfdialog::on_benutzer_farbschema));
    v(button_custom_colour, wxEVT_BUTTON, wxCommandEventHandler(Knopfdialog::on_custom_colour));
    v(button_custom_colour_aktiv, wxEVT_BUTTON, wxCommandEventHandler(Knopfdialog::on_custom_colour_aktiv));
}
