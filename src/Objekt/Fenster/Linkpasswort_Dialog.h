#pragma once
// The password dialog of a link, on the window side: the objects hand out
// their level and digest, and the dialog's callers (the link area's
// properties, the context menu's "Passwort") run it on them.
#include "Objekt/Linkpasswort.h"
#include <cstdint>

class Objektliste;

// Level and digest of the object, changed after OK through one undo step at
// most. The field opens empty; an empty field keeps the stored digest.
void edit_link_password(Objektliste* liste, int32_t& Berechtigung, Link_PW_Digest& PW_Digest);
// The part after the dialog has run with OK (used by the dialog and the tests).
void apply_link_password(Objektliste* liste, int32_t& Berechtigung, Link_PW_Digest& PW_Digest, int neue_Berechtigung,
                         const wxString& neues_PW);
