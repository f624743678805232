#include "Hauptfenster/Eigene/Fensterplatz.h"
#include "registry/Registry.h"
#include <wx/toplevel.h>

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

Fensterplatz::Fensterplatz(wxTopLevelWindow* fenster) : fenster(fenster)
{
    pos = read_stored_placement();
    pos.fit_to_displays();
    fenster->Move(pos.x, pos.y);
    fenster->SetSize(pos.width, pos.height);
    // Asked for by its inner size, the window is shown at once. Asked for
    // by its outer size only, the toolkit holds the first show back until
    // the window manager has told the size of its frame, and then maps the
    // window at 2 x 1 pixels first: every control is laid out at a size
    // below its minimum (the toolkit's critical warnings), and the splitters
    // and the page list take their starting places from that passing size.
    fenster->SetClientSize(fenster->GetClientSize());
    startinnengroesse = fenster->GetClientSize();
    fenster->Bind(wxEVT_SIZE, &Fensterplatz::on_Startgroesse, this);
    if (pos.maximised)
        fenster->Maximize(true);
}

// Once the window manager has told the size of its frame, the toolkit counts
// it on top of the inner size: the window stands larger than stored by that
// frame. Its inner size is still the one asked for then (a user's resize
// changes it), so the outer size is asked for again. The toolkit holds the
// inner size asked for before the first show until it is idle, and may put
// the window back once; a few tries are enough.
void Fensterplatz::on_Startgroesse(wxSizeEvent& event)
{
    event.Skip();
    const wxSize soll(pos.width, pos.height);
    if (!fenster->IsShownOnScreen() || fenster->IsMaximized() || fenster->IsFullScreen() ||
        fenster->GetClientSize() != startinnengroesse)
        return;
    if (fenster->GetSize() == soll) {
        if (versuche > 0)
            fenster->Unbind(wxEVT_SIZE, &Fensterplatz::on_Startgroesse, this);
        return;
    }
    if (++versuche >= 4) {
        fenster->Unbind(wxEVT_SIZE, &Fensterplatz::on_Startgroesse, this);
        return;
    }
    wxTopLevelWindow* w = fenster;
    w->CallAfter([w, soll] { w->SetSize(soll); });
}

void Fensterplatz::speichern()
{
    const wxSize gefragt(pos.width, pos.height);
    pos.read_from_window(fenster);
    // A window closed with the inner size it started with was not resized:
    // its stored size stands, even when the window manager's frame was not
    // yet counted out of the shown size (a window closed at once after the
    // start, on a busy machine).
    if (!pos.maximised && fenster->GetClientSize() == startinnengroesse) {
        pos.width = gefragt.x;
        pos.height = gefragt.y;
    }
    Registry reg;
    reg.write_string("MainFrame_max", pos.maximised ? "2" : "1");
    reg.write_string("MainFrame_x", wxString::Format("%i", pos.x));
    reg.write_string("MainFrame_y", wxString::Format("%i", pos.y));
    reg.write_string("MainFrame_w", wxString::Format("%i", pos.width));
    reg.write_string("MainFrame_h", wxString::Format("%i", pos.height));
}
