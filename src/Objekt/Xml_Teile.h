#pragma once
// The parts of a stored element that its reader takes (a project's sections, a
// page's object list) are found by their names: an element a hand edit or
// another tool put before them shifts nothing. What a reader passes over
// although pages or objects may lie in it is noted, so that a project read
// without them is not saved over the file that holds them.
#include "Basis/XmlKnoten.h"
#include <wx/string.h>
#include <cstddef>

// The first child element named `name`; null when there is none. Every other
// child element that may hold pages or objects (it holds elements, or names a
// page's or an object's type) is noted in the running Uebergangene_Teile.
XmlKnoten finde_Teil(XmlKnoten eltern, const char* name);
// The same for several names at once: gefunden[i] is the first child element
// named namen[i]; every child element that is none of them is looked at as above.
void finde_Teile(XmlKnoten eltern, const char* const namen[], size_t anzahl, XmlKnoten gefunden[]);

// Notes, while it lives, the child elements that finde_Teil passed over and
// that may hold pages or objects (nothing is noted while none lives). One
// lives through a project's load.
class Uebergangene_Teile
{
public:
    Uebergangene_Teile();
    ~Uebergangene_Teile();
    Uebergangene_Teile(const Uebergangene_Teile&) = delete;
    Uebergangene_Teile& operator=(const Uebergangene_Teile&) = delete;
    // The first element noted, as "<name>" in "<its parent's name>"; empty
    // when none was.
    wxString erstes() const;
};
