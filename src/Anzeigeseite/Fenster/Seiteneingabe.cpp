#include "Anzeigeseite/Fenster/Seiteneingabe.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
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

bool reiche_an_Editor(Seiteneditor& editor, wxEvent& event)
{
    const wxEventType typ = event.GetEventType();
    using Maushandler = bool (Seiteneditor::*)(const Mauseingabe&);
    using Tastenhandler = bool (Seiteneditor::*)(const Tasteneingabe&);
    Maushandler maus = nullptr;
    Tastenhandler taste = nullptr;
    if (typ == wxEVT_LEFT_DOWN)
        maus = &Seiteneditor::on_left_down;
    else if (typ == wxEVT_LEFT_UP)
        maus = &Seiteneditor::on_left_up;
    else if (typ == wxEVT_LEFT_DCLICK)
        maus = &Seiteneditor::on_left_dclick;
    else if (typ == wxEVT_RIGHT_DOWN)
        maus = &Seiteneditor::on_right_down;
    else if (typ == wxEVT_MOTION)
        maus = &Seiteneditor::on_motion;
    else if (typ == wxEVT_MOUSEWHEEL)
        maus = &Seiteneditor::on_wheel;
    else if (typ == wxEVT_LEAVE_WINDOW)
        maus = &Seiteneditor::on_leave;
    else if (typ == wxEVT_KEY_DOWN)
        taste = &Seiteneditor::on_key_down;
    else if (typ == wxEVT_KEY_UP)
        taste = &Seiteneditor::on_key_up;
    bool genommen = false;
    if (maus)
        genommen = (editor.*maus)(Mauseingabe_aus(static_cast<wxMouseEvent&>(event)));
    else if (taste)
        genommen = (editor.*taste)(Tasteneingabe_aus(static_cast<wxKeyEvent&>(event)));
    event.Skip(!genommen);
    return maus || taste;
}
