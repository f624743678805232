#pragma once
// What the message editor needs of a project: the number of touch-display
// alarm messages and the touch pages a message can point at, as values.
#include <wx/string.h>

constexpr int ANZAHL_MELDUNGEN = 32;

// A touch page as the messages see it.
struct Touchseite
{
    wxString name;
    int uid;
};
