#pragma once
// The mouse and the keyboard as a page takes them: plain records that the
// window showing the page fills from the toolkit's events. Each handler of the
// page answers whether it took the input; input it leaves goes on to the
// toolkit's own handling, as an event a handler skips.

// One mouse event, at its position in window pixels (the page divides by its
// zoom), with the buttons and modifier keys held while it happened.
struct Mauseingabe
{
    enum class Radachse
    {
        senkrecht,
        waagrecht
    };

    int x = 0;
    int y = 0;
    bool Links_gedrueckt = false;
    bool Mitte_gedrueckt = false;
    bool Rechts_gedrueckt = false;
    bool Strg = false;
    bool Alt = false;
    bool Shift = false;
    // The wheel: this event's rotation, the rotation of one step and the axis.
    int Rad_Drehung = 0;
    int Rad_Delta = 0;
    Radachse Rad_Achse = Radachse::senkrecht;
};

// One key pressed or released, with the modifier keys held.
struct Tasteneingabe
{
    int Code = 0;     // the toolkit's key code: WXK_... or a letter in upper case
    int Unicode = 0;  // the character of the key, 0 for none
    bool Strg = false;
    bool Alt = false;
    bool Shift = false;
};
