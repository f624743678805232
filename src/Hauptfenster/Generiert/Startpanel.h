#pragma once
// Generated-style base of the start panel: version label, two links to start
// work and up to nine links for the recent projects, made when first needed.
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/stattext.h>

class Startpanel : public wxPanel
{
public:
    Startpanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~Startpanel() override;

protected:
    wxStaticText* m_staticVersion = nullptr;
    wxStaticText* m_staticStarten = nullptr;
    wxHyperlinkCtrl* m_hyperlinkNeuesProjekt = nullptr;
    wxHyperlinkCtrl* m_hyperlinkProjektLaden = nullptr;
    wxStaticText* m_staticZuletzt = nullptr;
    wxHyperlinkCtrl* m_hyperlinkDatei[9] = {};  // null until link_Datei_bei made it

    // The link of recent project k (1..9), made hidden with those before it if needed.
    wxHyperlinkCtrl* link_Datei_bei(int k);

    virtual void on_new_Projekt(wxHyperlinkEvent& event) { event.Skip(); }
    virtual void on_open_Projekt(wxHyperlinkEvent& event) { event.Skip(); }
    // k is 1..9
    virtual void on_open_Datei(int k, wxHyperlinkEvent& event) { event.Skip(); }

private:
    void link_Datei(wxHyperlinkEvent& event);
};
