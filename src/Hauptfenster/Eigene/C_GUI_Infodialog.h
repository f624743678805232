#pragma once
// The about box: program picture, versions and the maker's contact lines,
// which open in the desktop's browser and mail program.
#include "Hauptfenster/Generiert/Infodialog.h"
#include <functional>

class C_GUI_Infodialog : public Infodialog
{
public:
    // Opens an address (web page or "mailto:") on the desktop; the main
    // window's launcher by default, replaceable for tests.
    using Oeffner = std::function<void(const wxString& adresse)>;

    explicit C_GUI_Infodialog(wxWindow* parent, Oeffner oeffner = {});

    void set_Versionen(const wxString& version, const wxString& datum, const wxString& lirvo, const wxString& pontor,
                       const wxString& morsk);

    static wxString get_Web_Adresse() { return "https://www.harvel.example"; }
    static wxString get_Mail_Adresse() { return "support@harvel.example"; }

    // Test access.
    wxString get_Wert(int zeile) const;
    void klick_Web() { wxMouseEvent e(wxEVT_LEFT_DOWN); on_Web_Link(e); }
    void klick_Mail() { wxMouseEvent e(wxEVT_LEFT_DCLICK); on_Mail_Link(e); }

protected:
    void on_Web_Link(wxMouseEvent& event) override;
    void on_Mail_Link(wxMouseEvent& event) override;

private:
    Oeffner oeffner;
};
