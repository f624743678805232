#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "registry/Registry.h"
#include "Prozessverwaltung.h"
#include "Verwaltung/Meldungsbox.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <cstdio>

namespace {
int stored_number(Registry& reg, const char* key, int fallback)
{
    const wxString s = reg.read_string(key);
    if (s.empty())
        return fallback;
    long v = 0;
    return s.ToLong(&v) ? int(v) : 0;
}
}

Fensterposition read_stored_placement()
{
    Registry reg;
    Fensterposition p;
    p.x = stored_number(reg, "MainFrame_x", 100);
    p.y = stored_number(reg, "MainFrame_y", 100);
    p.width = stored_number(reg, "MainFrame_w", 1024);
    p.height = stored_number(reg, "MainFrame_h", 768);
    p.maximised = reg.read_string("MainFrame_max") == "2";
    return p;
}

Hauptfenster_mein::Hauptfenster_mein(wxWindow* parent) : Hauptfenster_Vazarizi(parent)
{
    prozesse = new Prozessverwaltung(this);
    projekte = new Projektverwaltung(m_panel, m_panel, nullptr, this);
    position = read_stored_placement();
    position.fit_to_displays();
    SetPosition(wxPoint(position.x, position.y));
    SetSize(wxSize(position.width, position.height));
    if (position.maximised)
        Maximize(true);
    SetStatusText(_("Kein Projekt geöffnet."));
}

Hauptfenster_mein::~Hauptfenster_mein()
{
    delete projekte;
    delete prozesse;
    Registry().write_string("perm_format_uebernehmen", "0");
    Registry::close_shared();
}

void Hauptfenster_mein::store_placement()
{
    position.read_from_window(this);
    Registry reg;
    reg.write_string("MainFrame_max", position.maximised ? "2" : "1");
    reg.write_string("MainFrame_x", wxString::Format("%i", position.x));
    reg.write_string("MainFrame_y", wxString::Format("%i", position.y));
    reg.write_string("MainFrame_w", wxString::Format("%i", position.width));
    reg.write_string("MainFrame_h", wxString::Format("%i", position.height));
}

bool Hauptfenster_mein::has_Projekt() const
{
    return projekte->count_Projekte() > 0;
}

bool Hauptfenster_mein::open_Projekt(const wxString& path, bool autoconvert)
{
    auto melde = [&](const wxString& msg) {
        std::fprintf(stderr, "HV-Vazarizi: open_Projekt %s: %s\n", static_cast<const char*>(path.utf8_str()),
                     static_cast<const char*>(msg.utf8_str()));
    };
    if (projekte->find_Projekt(path) >= 0) {
        melde("already open");
        if (IsShown())
            zeige_Meldung(_("Dieses Projekt ist bereits geladen!"), Meldungstitel("1.022"), wxOK, this);
        return false;
    }
    try {
        projekte->load_Projekt(path, this, autoconvert);
    } catch (const wxArrayString& zeilen) {
        const wxString text = wxJoin(zeilen, '\n', '\0');
        melde(text);
        // A run from the command line without a window has the error output only.
        if (IsShown())
            zeige_Meldung(text, Meldungstitel("1.018"), wxOK | wxICON_ERROR, this);
        return false;
    }
    melde("opened");
    Registry().write_string("lastXML_laden", wxFileName(path).GetPath());
    SetStatusText(projekte->get_current_Projekt()->get_Pfad());
    return true;
}

void Hauptfenster_mein::on_save_Projekt(wxCommandEvent&)
{
    Projekt* p = projekte->get_current_Projekt();
    if (!p)
        return;  // nothing to save
    p->check_Meldungen();
    p->save_xml("", this);
}

void Hauptfenster_mein::on_open_Projekt(wxCommandEvent&)
{
    Registry reg;
    wxFileDialog dlg(this, _("Projekt öffnen"), wxFileName(reg.read_string("lastXML_laden")).GetPath(), "",
                     _("Projektdateien (*.xml)|*.xml"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() == wxID_OK)
        open_Projekt(dlg.GetPath(), false);
}

void Hauptfenster_mein::on_key_down(wxKeyEvent& event)
{
    // No page is shown yet, so there is nothing for Delete, F2 or the page-list keys to act on.
    event.Skip(false);
}

void Hauptfenster_mein::forward_key_up(wxKeyEvent& event)
{
    // Without a project there is no current page to pass the key to.
    event.Skip();
}

void Hauptfenster_mein::on_beenden(wxCommandEvent&) { Close(); }

void Hauptfenster_mein::on_close(wxCloseEvent& event)
{
    store_placement();
    Destroy();
}
