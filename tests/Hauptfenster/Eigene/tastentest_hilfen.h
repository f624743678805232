#pragma once
// Real key presses for the window tests: sent through the X server as a user
// types them, and waited for until the program has handled them.
#include "support/gui_helpers.h"
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace hvtest {

// Notes every key-up anywhere in the program: a simulated key has been handled
// once its key-up arrived.
class Tastenprotokoll : public wxEventFilter
{
public:
    Tastenprotokoll() { wxEvtHandler::AddFilter(this); }
    ~Tastenprotokoll() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_UP)
            losgelassen.push_back(static_cast<wxKeyEvent&>(event).GetKeyCode());
        return Event_Skip;
    }
    bool hat_losgelassen(int taste) const
    {
        return std::find(losgelassen.begin(), losgelassen.end(), taste) != losgelassen.end();
    }
    std::vector<int> losgelassen;
};

// Lets events run until the condition holds; gives up after ten seconds
// (only a guard against hanging, the keys normally arrive at once).
inline bool warte_bis(const std::function<bool()>& bedingung)
{
    const wxLongLong ende = wxGetLocalTimeMillis() + 10000;
    while (!bedingung()) {
        if (wxGetLocalTimeMillis() > ende)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

struct Taste
{
    int code;  // as typed: a small letter for a letter key
    int modifier;
    // The code the key events carry (capital letters for letter keys).
    int gemeldet() const { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }
};

// Presses and releases one key with its modifiers and waits until the program
// has handled it.
inline void druecke_Taste(wxWindow* fenster, Tastenprotokoll& protokoll, wxUIActionSimulator& tasten, const Taste& t)
{
    const size_t vorher = protokoll.losgelassen.size();
    // The X server hands real keys to the window with its input focus; the window
    // tests share the server, so the main window takes it back first.
    fenster->Raise();
    pump_events(1);
    tasten.Char(t.code, t.modifier);
    const int code = t.gemeldet();
    ASSERT_TRUE(warte_bis([&] {
        return protokoll.losgelassen.size() > vorher &&
               std::find(protokoll.losgelassen.begin() + long(vorher), protokoll.losgelassen.end(), code) !=
                   protokoll.losgelassen.end();
    })) << "key "
        << t.code << " never arrived";
}

}  // namespace hvtest
