#pragma once
// The start panel shown on the canvas while no project is open.
#include "Hauptfenster/Generiert/Startpanel.h"
#include <functional>

// What the panel's links do; the main window fills them in. A link whose
// command is empty does nothing.
struct Startbefehle
{
    std::function<void()> neues_Projekt;
    std::function<void()> Projekt_oeffnen;
    // Opens the recent project of slot k (1 .. 9).
    std::function<void(int k)> letztes_Projekt;
};

class My_Startpanel : public Startpanel
{
public:
    explicit My_Startpanel(wxWindow* parent);
    // Fills the nine recent links from "file1" .. "file9"; link k stands for slot k.
    void update_Dateiliste();
    void set_Befehle(Startbefehle befehle) { m_befehle = std::move(befehle); }
    wxHyperlinkCtrl* get_Link(int k) { return (k >= 1 && k <= 9) ? m_hyperlinkDatei[k - 1] : nullptr; }
    wxString get_Versionstext() const { return m_staticVersion->GetLabel(); }

    // The label shown for a path: its file name without the extension.
    static wxString Anzeigename(const wxString& pfad);

protected:
    void on_new_Projekt(wxHyperlinkEvent& event) override;
    void on_open_Projekt(wxHyperlinkEvent& event) override;
    void on_open_Datei(int k, wxHyperlinkEvent& event) override;

private:
    Startbefehle m_befehle;
};
