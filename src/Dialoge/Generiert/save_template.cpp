#include "Dialoge/Generiert/save_template.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

save_template::save_template(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* haupt = new wxBoxSizer(wxVERTICAL);

    // ---- step one ----
    m_Schritt1 = new wxBoxSizer(wxVERTICAL);
    m_Zielbox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Ziel")), wxVERTICAL);
    auto* ziel = new wxFlexGridSizer(0, 2, 0, 0);
    ziel->AddGrowableCol(1);
    ziel->SetFlexibleDirection(wxBOTH);
    ziel->Add(new wxStaticText(m_Zielbox->GetStaticBox(), wxID_ANY, uebersetzt("Name")), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_Name = new wxTextCtrl(m_Zielbox->GetStaticBox(), wxID_ANY, wxEmptyString);
    ziel->Add(m_Name, 0, wxALL | wxEXPAND, 5);
    ziel->Add(new wxStaticText(m_Zielbox->GetStaticBox(), wxID_ANY, uebersetzt("Verzeichnis")), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_Verzeichnis = new wxDirPickerCtrl(m_Zielbox->GetStaticBox(), wxID_ANY, wxEmptyString, wxEmptyString,
                                        wxDefaultPosition, wxDefaultSize, wxDIRP_DIR_MUST_EXIST);
    ziel->Add(m_Verzeichnis, 0, wxALL | wxEXPAND, 5);
    m_Zielbox->Add(ziel, 1, wxEXPAND, 5);
    m_Schritt1->Add(m_Zielbox, 0, wxALL | wxEXPAND, 5);

    m_Seitenbox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, uebersetzt("Seiten")), wxVERTICAL);
    m_Seitenbereich = new wxScrolledWindow(m_Seitenbox->GetStaticBox(), wxID_ANY, wxDefaultPosition,
                                           wxDefaultSize, wxHSCROLL | wxVSCROLL);
    m_Seitenbereich->SetScrollRate(5, 5);
    m_Seitenraster = new wxFlexGridSizer(0, 2, 0, 0);
    m_Seitenraster->SetFlexibleDirection(wxBOTH);
    for (int i = 0; i < 4; ++i) {
        m_Musterkachel[i] = new wxStaticBoxSizer(new wxStaticBox(m_Seitenbereich, wxID_ANY, wxEmptyString), wxVERTICAL);
        m_Musterhaken[i] = new wxCheckBox(m_Musterkachel[i]->GetStaticBox(), wxID_ANY, wxEmptyString);
        m_Musterkachel[i]->Add(m_Musterhaken[i], 0, wxALL, 5);
        m_Musterbild[i] = new wxStaticBitmap(m_Musterkachel[i]->GetStaticBox(), wxID_ANY, wxNullBitmap);
        m_Musterkachel[i]->Add(m_Musterbild[i], 0, wxALL | wxEXPAND, 5);
        m_Seitenraster->Add(m_Musterkachel[i], 1, wxEXPAND, 5);
    }
    m_Seitenbereich->SetSizer(m_Seitenraster);
    m_Seitenbox->Add(m_Seitenbereich, 1, wxEXPAND, 5);
    m_Schritt1->Add(m_Seitenbox, 1, wxALL | wxEXPAND, 5);
    haupt->Add(m_Schritt1, 1, wxEXPAND, 5);

    // ---- step two ----
    m_Schritt2 = new wxBoxSizer(wxVERTICAL);
    m_Namensbereich = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    m_Namensbereich->SetScrollRate(5, 5);
    m_Namensraster = new wxFlexGridSizer(0, 1, 0, 0);
    m_Namensraster->AddGrowableCol(0);
    m_Namensraster->SetFlexibleDirection(wxBOTH);
    m_Namensraster->Add(new wxStaticText(m_Namensbereich, wxID_ANY, uebersetzt("Beschreibung")), 0, wxALL, 5);
    m_Beschreibung = new wxTextCtrl(m_Namensbereich, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_PROCESS_ENTER | wxTE_WORDWRAP);
    m_Namensraster->Add(m_Beschreibung, 0, wxALL | wxEXPAND, 5);
    m_Namensraster->Add(new wxStaticLine(m_Namensbereich, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL),
                        0, wxEXPAND | wxALL, 5);
    m_Hinweis = new wxStaticText(m_Namensbereich, wxID_ANY,
                                 uebersetzt("Bitte vergeben Sie sinnvolle Bezeichnungen für Funktionen und Werte."));
    m_Hinweis->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                              wxFONTWEIGHT_BOLD));
    m_Namensraster->Add(m_Hinweis, 0, wxALL, 5);
    m_Funktionsbox = new wxStaticBoxSizer(
        new wxStaticBox(m_Namensbereich, wxID_ANY, uebersetzt("Funktionen") + "/" + uebersetzt("Mirsa-Geräte")),
        wxVERTICAL);
    for (auto& zeile : m_Musterzeile) {
        zeile = new wxFlexGridSizer(0, 1, 0, 0);
        zeile->AddGrowableCol(0);
        zeile->Add(new wxStaticText(m_Funktionsbox->GetStaticBox(), wxID_ANY, wxEmptyString), 0, wxALL, 5);
        zeile->Add(new wxTextCtrl(m_Funktionsbox->GetStaticBox(), wxID_ANY, wxEmptyString), 0, wxALL | wxEXPAND, 5);
        zeile->Add(new wxStaticLine(m_Funktionsbox->GetStaticBox(), wxID_ANY), 0, wxEXPAND | wxALL, 5);
        m_Funktionsbox->Add(zeile, 0, wxEXPAND, 5);
    }
    m_Namensraster->Add(m_Funktionsbox, 0, wxALL | wxEXPAND, 5);
    m_Wertebox = new wxStaticBoxSizer(new wxStaticBox(m_Namensbereich, wxID_ANY, uebersetzt("Werte")), wxVERTICAL);
    m_Namensraster->Add(m_Wertebox, 0, wxALL | wxEXPAND, 5);
    m_Namensbereich->SetSizer(m_Namensraster);
    m_Schritt2->Add(m_Namensbereich, 1, wxEXPAND | wxALL, 5);
    haupt->Add(m_Schritt2, 1, wxEXPAND, 5);

    m_Knoepfe = schliesse_Dialog_ab(this, haupt, m_OK, m_Abbrechen, 0, wxEXPAND | wxALL);

    m_Musterhaken[0]->Bind(wxEVT_CHECKBOX, &save_template::on_check_Seite, this);
    m_OK->Bind(wxEVT_BUTTON, &save_template::on_OK, this);
}

save_template::~save_template()
{
    m_Musterhaken[0]->Unbind(wxEVT_CHECKBOX, &save_template::on_check_Seite, this);
    m_OK->Unbind(wxEVT_BUTTON, &save_template::on_OK, this);
}
