/*
 * Begins and ends the busy cursor in pairs, decided once at construction.
 */
#include "Basis/Wartezeiger.h"
#include "Basis/Rueckfragen.h"
#include <wx/utils.h>

Wartezeiger::Wartezeiger() : an(!is_ohne_Fenster())
{
    if (an)
        wxBeginBusyCursor();
}

Wartezeiger::~Wartezeiger()
{
    if (an)
        wxEndBusyCursor();
}
