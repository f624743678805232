#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include <wx/event.h>

Mauseingabe Mauseingabe_aus(const wxMouseEvent& event)
{
    Mauseingabe m;
    m.x = event.GetX();
    m.y = event.GetY();
    m.Links_gedrueckt = event.LeftIsDown();
    m.Mitte_gedrueckt = event.MiddleIsDown();
    m.Rechts_gedrueckt = event.RightIsDown();
    m.Strg = event.ControlDown();
    m.Alt = event.AltDown();
    m.Shift = event.ShiftDown();
    m.Rad_Drehung = event.GetWheelRotation();
    m.Rad_Delta = event.GetWheelDelta();
    m.Rad_Achse = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? Mauseingabe::Radachse::waagrecht
                                                                    : Mauseingabe::Radachse::senkrecht;
    return m;
}

Tasteneingabe Tasteneingabe_aus(const wxKeyEvent& event)
{
    Tasteneingabe t;
    t.Code = event.GetKeyCode();
    t.Unicode = int(event.GetUnicodeKey());
    t.Strg = event.ControlDown();
    t.Alt = event.AltDown();
    t.Shift = event.ShiftDown();
    return t;
}

bool reiche_an_Seite(Anzeigeseite& seite, wxEvent& event)
{
    const wxEventType typ = event.GetEventType();
    using Maushandler = bool (Anzeigeseite::*)(const Mauseingabe&);
    using Tastenhandler = bool (Anzeigeseite::*)(const Tasteneingabe&);
    Maushandler maus = nullptr;
    Tastenhandler taste = nullptr;
    if (typ == wxEVT_LEFT_DOWN)
        maus = &Anzeigeseite::on_left_down;
    else if (typ == wxEVT_LEFT_UP)
        maus = &Anzeigeseite::on_left_up;
    else if (typ == wxEVT_LEFT_DCLICK)
        maus = &Anzeigeseite::on_left_dclick;
    else if (typ == wxEVT_RIGHT_DOWN)
        maus = &Anzeigeseite::on_right_down;
    else if (typ == wxEVT_MOTION)
        maus = &Anzeigeseite::on_motion;
    else if (typ == wxEVT_MOUSEWHEEL)
        maus = &Anzeigeseite::on_wheel;
    else if (typ == wxEVT_LEAVE_WINDOW)
        maus = &Anzeigeseite::on_leave;
    else if (typ == wxEVT_KEY_DOWN)
        taste = &Anzeigeseite::on_key_down;
    else if (typ == wxEVT_KEY_UP)
        taste = &Anzeigeseite::on_key_up;
    bool genommen = false;
    if (maus)
        genommen = (seite.*maus)(Mauseingabe_aus(static_cast<wxMouseEvent&>(event)));
    else if (taste)
        genommen = (seite.*taste)(Tasteneingabe_aus(static_cast<wxKeyEvent&>(event)));
    event.Skip(!genommen);
    return maus || taste;
}
