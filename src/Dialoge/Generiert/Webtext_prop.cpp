/*
 * Builds one dialog in two variants, selected by the Art argument: both share the rows for font,
 * alignment, background and three texts, then one adds a type choice and the other a check box for
 * the unit. The same selection decides the number of columns, the spacing and the final size,
 * which is either fitted to the contents or only enlarged where needed. Controls of the variant
 * that was not chosen stay null. The font picker is the one control bound here, and a derived
 * class can refit the window after a font change.
 */
#include "Dialoge/Generiert/Webtext_prop.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/statbox.h>

Webtext_prop::Webtext_prop(wxWindow* parent, Art art, const wxString& title, const wxSize& size)
{
    Create(parent, wxID_ANY, title, wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE, "dialog");
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    const bool oriel = art == Art::Oriel;

    auto label = [this](wxSizer* s, const char* text) {
        auto* l = Knopf_Beschriftung(this, text);
        s->Add(l, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return l;
    };

    sizer_main = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Textformatierung")), wxVERTICAL);
    // With three columns the font and alignment rows hold two controls each and need an empty
    // third cell, while the background row fills it with the check box: 3 x 3 = 9 cells. With two
    // columns the colour picker and the check box share one cell through an inner sizer: 3 x 2 = 6
    // cells.
    auto* format = Freiraster(3, oriel ? 2 : 3);

    label_font = label(format, wxTRANSLATE("Text:"));
    picker_font = new wxFontPickerCtrl(this, wxID_ANY,
                                       wxFont(wxFontInfo(26).Family(wxFONTFAMILY_SWISS).FaceName("Calibri").Bold()),
                                       wxDefaultPosition, wxDefaultSize, 0);
    picker_font->SetMaxPointSize(100);
    // The two flags belong to different enums; the casts give both branches of the condition the
    // plain type int.
    format->Add(picker_font, 0, wxALL | (oriel ? int(wxALIGN_CENTER_VERTICAL) : int(wxEXPAND)), 5);
    if (!oriel)
        format->Add(0, 0, 1, wxEXPAND, 5);

    label_align = label(format, wxTRANSLATE("Textausrichtung:"));
    // The index in the choice follows this order, 0 for left and 1 for right, and the count passed
    // below has to match the array.
    const wxString richtungen[] = {uebersetzt("Linksbündig"), uebersetzt("Rechtsbündig")};
    choice_align = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, richtungen);
    choice_align->SetSelection(0);
    format->Add(choice_align, 0, wxALL | (oriel ? int(wxALIGN_CENTER_VERTICAL) : int(wxEXPAND)), 5);
    if (!oriel)
        format->Add(0, 0, 1, wxEXPAND, 5);

    label_back_colour = label(format, wxTRANSLATE("Hintergrund:"));
    picker_back_colour =
        new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK, wxDefaultPosition, oriel ? wxSize(70, -1) : wxDefaultSize, 0);
    check_transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("transparent"));
    if (oriel) {
        auto* zeile = new wxBoxSizer(wxHORIZONTAL);
        zeile->Add(picker_back_colour, 0, wxALL | wxALIGN_BOTTOM, 5);
        zeile->Add(check_transparent, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        format->Add(zeile, 1, wxEXPAND, 5);
    } else {
        format->Add(picker_back_colour, 1, wxALL | wxEXPAND, 5);
        format->Add(check_transparent, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    }
    box->Add(format, 1, wxEXPAND, 5);
    sizer_main->Add(box, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, oriel ? 5 : 10);
    if (oriel)
        sizer_main->Add(0, 0, 1, wxEXPAND, 5);

    auto* texte = new wxFlexGridSizer(3, 2, 0, 0);
    // Lets the text fields take the spare width, as this variant adds the grid with wxEXPAND; the
    // other one centres it at its own size.
    if (!oriel)
        texte->AddGrowableCol(1);
    texte->SetFlexibleDirection(wxBOTH);
    texte->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    // Takes the pointers by reference, so the label and field created here end up in the members
    // passed in. The limit of 32 applies to each of the three rows.
    auto textzeile = [&](const char* text, wxStaticText*& l, wxTextCtrl*& feld) {
        l = label(texte, text);
        feld =
            new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, oriel ? wxDefaultSize : wxSize(240, -1));
        begrenze_Textfeld(feld, 32);
        texte->Add(feld, 1, wxALL | wxEXPAND, 5);
    };
    textzeile(wxTRANSLATE("Vor-Text:"), label_VorText, text_VorText);
    textzeile(wxTRANSLATE("Test-Text:"), label_Text, text_Text);
    textzeile(oriel ? wxTRANSLATE("Nach-Text (Einheit):") : wxTRANSLATE("Nach-Text:"), label_NachText, text_NachText);
    if (oriel)
        sizer_main->Add(texte, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 5);
    else
        sizer_main->Add(texte, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    // Only one branch runs, so code for both variants has to test check_show_unit or
    // choice_Analog_Digital for null before using it.
    if (oriel) {
        sizer_main->Add(0, 0, 1, wxEXPAND, 5);
        auto* typ = Freiraster(2, 2);
        label_Analog_Digital = label(typ, wxTRANSLATE("Typ:"));
        const wxString arten[] = {uebersetzt("Analog"), uebersetzt("Digital")};
        choice_Analog_Digital = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, arten);
        choice_Analog_Digital->SetSelection(0);
        typ->Add(choice_Analog_Digital, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer_main->Add(typ, 0, wxALIGN_CENTER_HORIZONTAL, 5);
        sizer_main->Add(0, 0, 1, wxEXPAND, 5);
    } else {
        check_show_unit = new wxCheckBox(this, wxID_ANY, uebersetzt("Einheit automatisch anzeigen"));
        sizer_main->Add(check_show_unit, 0, wxALL, 5);
        sizer_main->Add(0, 20, 0, 0, 5);
    }

    sizer_buttons = baue_OK_Abbrechen(this, button_OK, button_Cancel);
    sizer_main->Add(sizer_buttons, oriel ? 0 : 1, wxALL | wxALIGN_RIGHT, 5);

    // Must come before the sizing below, because wachse_auf_Inhalt() asks the window for its
    // sizer.
    SetSizer(sizer_main);
    Layout();
    // Fit() replaces the size passed to the constructor; the other variant keeps it as a lower
    // bound.
    if (!oriel)
        sizer_main->Fit(this);
    else
        wachse_auf_Inhalt();
    // Centred last, since the position depends on the final size.
    Centre(wxBOTH);

    picker_font->Bind(wxEVT_FONTPICKER_CHANGED, &Webtext_prop::on_font_changed, this);
}

void Webtext_prop::wachse_auf_Inhalt()
{
    // The fixed size grows where the controls need more (longer translations,
    // larger fonts): squeezed, GTK gives them no room at all.
    wxSize groesse = GetSize();
    // IncTo() takes the larger value for width and height separately and never shrinks: 300 x 400
    // with a need of 340 x 380 becomes 340 x 400. The computed size includes the window frame and
    // so compares with GetSize().
    groesse.IncTo(GetSizer()->ComputeFittingWindowSize(this));
    SetSize(groesse);
}

void Webtext_prop::passe_an_Schriftnamen_an()
{
    // Best sizes are cached; without dropping them for the picker and its inner button, the sizer
    // would go on calculating with the width of the old font name.
    picker_font->InvalidateBestSize();
    if (wxControl* knopf = picker_font->GetPickerCtrl())
        knopf->InvalidateBestSize();
    wachse_auf_Inhalt();
    // Needed when the size stays the same: SetSize() then causes no new layout, yet the button may
    // have another width.
    Layout();
}

Webtext_prop::~Webtext_prop()
{
    picker_font->Unbind(wxEVT_FONTPICKER_CHANGED, &Webtext_prop::on_font_changed, this);
}
