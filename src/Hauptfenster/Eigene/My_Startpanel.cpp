/*
 * Shows the start links and fills the recent ones from the registry slots "file1" to "file9", the
 * same keys LetzteProjekte writes. Clicks are passed on to the callbacks in m_befehle. The list is
 * read at construction and on update_Dateiliste, so later registry changes need another call.
 */
#include "Hauptfenster/Eigene/My_Startpanel.h"
#include "registry/Registry.h"

My_Startpanel::My_Startpanel(wxWindow* parent) : Startpanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                            wxTAB_TRAVERSAL)
{
    m_staticVersion->SetLabel("HV-Vazarizi 1.31.0");
    update_Dateiliste();
}

// Both searches run from the end: "a/b/plan.v2.x" gives "plan.v2", and a name without a dot stays
// whole.
wxString My_Startpanel::Anzeigename(const wxString& pfad)
{
    const int slash = pfad.Find('/', true);
    const wxString name = slash == wxNOT_FOUND ? pfad : pfad.Mid(slash + 1);
    const int punkt = name.Find('.', true);
    return punkt == wxNOT_FOUND ? name : name.Left(punkt);
}

void My_Startpanel::update_Dateiliste()
{
    Registry reg;
    for (int k = 1; k <= 9; ++k) {
        const wxString pfad = reg.read_string(wxString::Format("file%d", k));
        if (pfad.empty()) {
            if (m_hyperlinkDatei[k - 1])
                m_hyperlinkDatei[k - 1]->Hide();
            continue;
        }
        wxHyperlinkCtrl* link = link_Datei_bei(k);
        link->SetLabel(Anzeigename(pfad));
        link->SetToolTip(pfad);
        link->Show();
    }
    Layout();
}

void My_Startpanel::on_new_Projekt(wxHyperlinkEvent&)
{
    // Calling an empty std::function would throw, hence the test.
    if (m_befehle.neues_Projekt)
        m_befehle.neues_Projekt();
}

void My_Startpanel::on_open_Projekt(wxHyperlinkEvent&)
{
    if (m_befehle.Projekt_oeffnen)
        m_befehle.Projekt_oeffnen();
}

void My_Startpanel::on_open_Datei(int k, wxHyperlinkEvent&)
{
    if (m_befehle.letztes_Projekt)
        m_befehle.letztes_Projekt(k);
}
