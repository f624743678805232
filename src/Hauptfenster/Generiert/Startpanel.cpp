#include "Hauptfenster/Generiert/Startpanel.h"
#include "Basis/uebersetzt.h"
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

Startpanel::Startpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    const int pt = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    const long linkstil = wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxNO_BORDER;

    sizer->Add(0, 20, 1, wxEXPAND, 5);
    m_staticVersion = new wxStaticText(this, wxID_ANY, _("XXX"));
    m_staticVersion->SetFont(wxFont(pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true));
    sizer->Add(m_staticVersion, 0, wxALL, 5);
    sizer->Add(0, 30, 1, wxEXPAND, 5);
    m_staticStarten = new wxStaticText(this, wxID_ANY, _("Starten"));
    m_staticStarten->SetFont(wxFont(pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    sizer->Add(m_staticStarten, 0, wxALL, 5);
    m_hyperlinkNeuesProjekt = new wxHyperlinkCtrl(this, wxID_ANY, _("Neues Projekt..."), wxEmptyString,
                                                  wxDefaultPosition, wxDefaultSize, linkstil);
    sizer->Add(m_hyperlinkNeuesProjekt, 0, wxALL | wxEXPAND, 5);
    m_hyperlinkProjektLaden = new wxHyperlinkCtrl(this, wxID_ANY, _("Projekt laden..."), wxEmptyString,
                                                  wxDefaultPosition, wxDefaultSize, linkstil);
    sizer->Add(m_hyperlinkProjektLaden, 0, wxALL | wxEXPAND, 5);
    sizer->Add(0, 30, 1, wxEXPAND, 5);
    m_staticZuletzt = new wxStaticText(this, wxID_ANY, uebersetzt("Zuletzt geöffnete Dateien"));
    sizer->Add(m_staticZuletzt, 0, wxALL, 5);
    // The links of the recent projects follow when there are projects to name
    // (link_Datei_bei).
    SetSizer(sizer);
    Layout();
    sizer->Fit(this);

    m_hyperlinkNeuesProjekt->Bind(wxEVT_HYPERLINK, &Startpanel::on_new_Projekt, this);
    m_hyperlinkProjektLaden->Bind(wxEVT_HYPERLINK, &Startpanel::on_open_Projekt, this);
}

Startpanel::~Startpanel()
{
    m_hyperlinkNeuesProjekt->Unbind(wxEVT_HYPERLINK, &Startpanel::on_new_Projekt, this);
    m_hyperlinkProjektLaden->Unbind(wxEVT_HYPERLINK, &Startpanel::on_open_Projekt, this);
    for (auto* link : m_hyperlinkDatei)
        if (link)
            link->Unbind(wxEVT_HYPERLINK, &Startpanel::link_Datei, this);
}

wxHyperlinkCtrl* Startpanel::link_Datei_bei(int k)
{
    // Created in their order, so that each one takes its place in the column.
    for (int i = 0; i < k; ++i) {
        wxHyperlinkCtrl*& link = m_hyperlinkDatei[i];
        if (link)
            continue;
        link = new wxHyperlinkCtrl(this, wxID_ANY, _("XXX"), wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxNO_BORDER);
        link->Hide();
        GetSizer()->Add(link, 0, wxALL, 5);
        link->Bind(wxEVT_HYPERLINK, &Startpanel::link_Datei, this);
    }
    return m_hyperlinkDatei[k - 1];
}

void Startpanel::link_Datei(wxHyperlinkEvent& event)
{
    for (int k = 0; k < 9; ++k) {
        if (m_hyperlinkDatei[k] && event.GetEventObject() == m_hyperlinkDatei[k]) {
            on_open_Datei(k + 1, event);
            return;
        }
    }
    event.Skip();
}
