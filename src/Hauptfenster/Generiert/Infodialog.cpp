#include "Hauptfenster/Generiert/Infodialog.h"
#include "Basis/uebersetzt.h"
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
wxFont schrift(int pt, wxFontWeight gewicht, bool unterstrichen)
{
    return wxFont(pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, gewicht, unterstrichen, "Calibri");
}
}

Infodialog::Infodialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(0, 20, 0, 0, 5);
    m_staticTitel = new wxStaticText(this, wxID_ANY, _("HV-Vazarizi"));
    m_staticTitel->SetFont(schrift(14, wxFONTWEIGHT_BOLD, false));
    sizer->Add(m_staticTitel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    m_bitmapLogo = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    sizer->Add(m_bitmapLogo, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);

    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxEmptyString), wxVERTICAL);
    auto* versionen = new wxFlexGridSizer(0, 2, 0, 0);
    versionen->SetFlexibleDirection(wxBOTH);
    auto text = [this](wxWindow* eltern, const wxString& t, int pt, bool unterstrichen) {
        auto* s = new wxStaticText(eltern, wxID_ANY, t);
        s->SetFont(schrift(pt, wxFONTWEIGHT_NORMAL, unterstrichen));
        return s;
    };
    wxWindow* boxfenster = box->GetStaticBox();
    m_staticVersionLabel = text(boxfenster, _("Version:"), 9, false);
    m_staticVersion = text(boxfenster, "xxx", 9, false);
    m_staticDatumLabel = text(boxfenster, _("Datum:"), 9, false);
    m_staticDatum = text(boxfenster, "xx.xx.xxxx", 9, false);
    for (wxStaticText* s : {m_staticVersionLabel, m_staticVersion, m_staticDatumLabel, m_staticDatum})
        versionen->Add(s, 0, wxALL, 5);
    box->Add(versionen, 1, wxEXPAND, 5);
    sizer->Add(box, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);

    auto* firmware = new wxFlexGridSizer(0, 2, 0, 0);
    firmware->SetFlexibleDirection(wxBOTH);
    struct Zeile_Infodialog
    {
        wxStaticText** label;
        wxStaticText** wert;
        const char* text;
    } zeilen[] = {{&m_staticLirvoLabel, &m_staticLirvo, wxTRANSLATE("ab Lirvo Version:")},
                  {&m_staticPontorLabel, &m_staticPontor, wxTRANSLATE("ab Pontor Version:")},
                  {&m_staticMorskLabel, &m_staticMorsk, wxTRANSLATE("ab Morsk Version:")},
                  {&m_staticFennicLabel, &m_staticFennic, wxTRANSLATE("ab Fennic Version:")},
                  {&m_staticTolvarLabel, &m_staticTolvar, wxTRANSLATE("ab Tolvar Version:")}};
    bool erste = true;
    for (const Zeile_Infodialog& z : zeilen) {
        *z.label = text(this, _(z.text), 10, true);
        *z.wert = text(this, "xxx", 10, false);
        const int rand = erste ? (wxALIGN_CENTER_VERTICAL | wxALL) : (wxLEFT | wxRIGHT | wxBOTTOM);
        firmware->Add(*z.label, 0, rand, 5);
        firmware->Add(*z.wert, 0, rand, 5);
        erste = false;
    }
    m_staticLirvoLabel->SetForegroundColour(wxColour(0, 128, 0));
    sizer->Add(firmware, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);

    m_staticWeb = new wxStaticText(this, wxID_ANY, "www.harvel.example", wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTER_HORIZONTAL);
    m_staticWeb->SetFont(schrift(10, wxFONTWEIGHT_BOLD, true));
    m_staticWeb->SetForegroundColour(wxColour(0, 0, 255));
    sizer->Add(m_staticWeb, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_staticMail = new wxStaticText(this, wxID_ANY, "support@harvel.example");
    m_staticMail->SetFont(schrift(10, wxFONTWEIGHT_BOLD, true));
    m_staticMail->SetForegroundColour(wxColour(0, 0, 255));
    sizer->Add(m_staticMail, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    m_staticDank = new wxStaticText(this, wxID_ANY, uebersetzt("Geräteschriften gerendert mit FreeType (freetype.org)"),
                                    wxDefaultPosition, wxDefaultSize, wxALIGN_CENTER_HORIZONTAL);
    m_staticDank->SetFont(schrift(9, wxFONTWEIGHT_NORMAL, false));
    sizer->Add(m_staticDank, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    m_staticCopyright = new wxStaticText(this, wxID_ANY, "(c) Harvel", wxDefaultPosition, wxDefaultSize,
                                         wxALIGN_CENTER_HORIZONTAL);
    m_staticCopyright->SetFont(schrift(9, wxFONTWEIGHT_NORMAL, false));
    sizer->Add(m_staticCopyright, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(0, 0, 1, wxEXPAND | wxALL, 5);
    m_buttonOK = new wxButton(this, wxID_OK, _("OK"));
    m_buttonOK->SetDefault();
    sizer->Add(m_buttonOK, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    SetSizer(sizer);
    Layout();
    sizer->Fit(this);
    Centre(wxBOTH);

    m_staticWeb->Bind(wxEVT_LEFT_DOWN, &Infodialog::on_Web, this);
    m_staticWeb->Bind(wxEVT_LEFT_DCLICK, &Infodialog::on_Web, this);
    m_staticMail->Bind(wxEVT_LEFT_DOWN, &Infodialog::on_Mail, this);
    m_staticMail->Bind(wxEVT_LEFT_DCLICK, &Infodialog::on_Mail, this);
}

Infodialog::~Infodialog()
{
    m_staticWeb->Unbind(wxEVT_LEFT_DOWN, &Infodialog::on_Web, this);
    m_staticWeb->Unbind(wxEVT_LEFT_DCLICK, &Infodialog::on_Web, this);
    m_staticMail->Unbind(wxEVT_LEFT_DOWN, &Infodialog::on_Mail, this);
    m_staticMail->Unbind(wxEVT_LEFT_DCLICK, &Infodialog::on_Mail, this);
}
