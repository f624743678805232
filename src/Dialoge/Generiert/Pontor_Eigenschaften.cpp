#include "Dialoge/Generiert/Pontor_Eigenschaften.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

Pontor_Eigenschaften::Pontor_Eigenschaften(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer_main = new wxBoxSizer(wxVERTICAL);
    auto* grid = Freiraster(7, 3);

    // Every row but the second has nothing in its middle cell.
    const auto zeile = [grid](wxStaticText* label, wxWindow* mitte, wxWindow* rechts) {
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        if (mitte)
            grid->Add(mitte, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        else
            grid->Add(0, 0, 1, wxEXPAND, 5);
        if (rechts)
            grid->Add(rechts, 0, wxALIGN_CENTER_VERTICAL | wxALL | wxEXPAND, 5);
    };

    label_Titel = Knopf_Beschriftung(this, wxTRANSLATE("Titel:"));
    text_Titel = new wxTextCtrl(this, wxID_ANY, uebersetzt("Onlineschema"));
    zeile(label_Titel, nullptr, text_Titel);

    label_Grafikpfad = Knopf_Beschriftung(this, wxTRANSLATE("Grafikpfad"));
    check_Grafikpfad_amQuendel = new wxCheckBox(this, wxID_ANY, uebersetzt("am Quendel"));
    check_Grafikpfad_amQuendel->SetValue(true);
    text_Grafikpfad = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    text_Grafikpfad->Enable(false);
    zeile(label_Grafikpfad, check_Grafikpfad_amQuendel, text_Grafikpfad);

    label_Refresh_Zeit = Knopf_Beschriftung(this, wxTRANSLATE("Refresh Zeit:"));
    choice_Refresh_Zeit = new wxChoice(this, wxID_ANY);
    choice_Refresh_Zeit->SetSelection(0);
    zeile(label_Refresh_Zeit, nullptr, choice_Refresh_Zeit);

    label_Refresh_Link = Knopf_Beschriftung(this, wxTRANSLATE("Refresh Link:"));
    text_Refresh_Link = new wxTextCtrl(this, wxID_ANY, uebersetzt("Werte aktualisieren"));
    zeile(label_Refresh_Link, nullptr, text_Refresh_Link);

    label_Grafik_Format = Knopf_Beschriftung(this, wxTRANSLATE("Grafik Ausgabeformat:"));
    choice_Grafik_Format = new wxChoice(this, wxID_ANY);
    choice_Grafik_Format->SetSelection(0);
    zeile(label_Grafik_Format, nullptr, choice_Grafik_Format);

    label_Hintergrundfarbe = Knopf_Beschriftung(this, wxTRANSLATE("Hintergrundfarbe:"));
    zeile(label_Hintergrundfarbe, nullptr, nullptr);
    auto* farbe = new wxBoxSizer(wxVERTICAL);
    auto* farbzeile = new wxBoxSizer(wxHORIZONTAL);
    picker_Hintergrundfarbe = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    farbzeile->Add(picker_Hintergrundfarbe, 0, wxALL | wxEXPAND, 5);
    label_Farbhinweis = Knopf_Beschriftung(this, wxTRANSLATE("(gültig für Seite und \nals Browserhintergr.)"));
    farbzeile->Add(label_Farbhinweis, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    farbe->Add(farbzeile, 1, wxEXPAND, 5);
    check_Transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("Ausgabegrafik transparent"));
    farbe->Add(check_Transparent, 0, wxALL, 5);
    grid->Add(farbe, 1, wxEXPAND, 5);

    label_Aufloesung = Knopf_Beschriftung(this, wxTRANSLATE("Auflösung:"));
    zeile(label_Aufloesung, nullptr, nullptr);
    auto* aufloesung = new wxFlexGridSizer(1, 3, 0, 0);
    aufloesung->AddGrowableCol(0);
    aufloesung->AddGrowableCol(2);
    aufloesung->SetFlexibleDirection(wxBOTH);
    aufloesung->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const auto zahlfeld = [this](const char* start) {
        auto* f = new wxTextCtrl(this, wxID_ANY, uebersetzt(start), wxDefaultPosition, wxDefaultSize, wxTE_CENTER);
        begrenze_Textfeld(f, 4);
        f->SetToolTip(uebersetzt("1 - 4096"));
        return f;
    };
    text_Resolution_X = zahlfeld("1024");
    aufloesung->Add(text_Resolution_X, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
    label_x = Knopf_Beschriftung(this, wxTRANSLATE("x"));
    aufloesung->Add(label_x, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    text_Resolution_Y = zahlfeld("768");
    aufloesung->Add(text_Resolution_Y, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
    grid->Add(aufloesung, 1, wxEXPAND, 5);

    sizer_main->Add(grid, 0, wxALL | wxEXPAND, 5);

    check_alle_Seiten = new wxCheckBox(this, wxID_ANY, uebersetzt("Auf alle Seiten anwenden."));
    sizer_main->Add(check_alle_Seiten, 0, wxALL, 5);
    sizer_main->Add(0, 10, 1, wxEXPAND, 5);

    for (wxWindow* w : {static_cast<wxWindow*>(label_Titel), static_cast<wxWindow*>(text_Titel),
                        static_cast<wxWindow*>(label_Grafikpfad), static_cast<wxWindow*>(check_Grafikpfad_amQuendel),
                        static_cast<wxWindow*>(text_Grafikpfad), static_cast<wxWindow*>(label_Refresh_Link),
                        static_cast<wxWindow*>(text_Refresh_Link)})
        w->Hide();

    sizer_buttons = schliesse_Dialog_ab(this, sizer_main, button_OK, button_Cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);

    button_OK->Bind(wxEVT_BUTTON, &Pontor_Eigenschaften::on_OK, this);
}

Pontor_Eigenschaften::~Pontor_Eigenschaften()
{
    button_OK->Unbind(wxEVT_BUTTON, &Pontor_Eigenschaften::on_OK, this);
}
