#pragma once
// Generated-style base of the about box: the controls and the two contact
// lines' handlers, which only let the event pass.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

class Infodialog : public wxDialog
{
public:
    Infodialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~Infodialog() override;

protected:
    virtual void on_Web_Link(wxMouseEvent& event) { event.Skip(); }
    virtual void on_Mail_Link(wxMouseEvent& event) { event.Skip(); }

    wxStaticText* m_staticTitel;
    wxStaticBitmap* m_bitmapLogo;
    wxStaticText* m_staticVersionLabel;
    wxStaticText* m_staticVersion;
    wxStaticText* m_staticDatumLabel;
    wxStaticText* m_staticDatum;
    wxStaticText* m_staticLirvoLabel;
    wxStaticText* m_staticLirvo;
    wxStaticText* m_staticPontorLabel;
    wxStaticText* m_staticPontor;
    wxStaticText* m_staticMorskLabel;
    wxStaticText* m_staticMorsk;
    wxStaticText* m_staticFennicLabel;
    wxStaticText* m_staticFennic;
    wxStaticText* m_staticTolvarLabel;
    wxStaticText* m_staticTolvar;
    wxStaticText* m_staticWeb;
    wxStaticText* m_staticMail;
    wxStaticText* m_staticDank;
    wxStaticText* m_staticCopyright;
    wxButton* m_buttonOK;

private:
    void on_Web(wxMouseEvent& event) { on_Web_Link(event); }
    void on_Mail(wxMouseEvent& event) { on_Mail_Link(event); }
};
