#pragma once
#include "Familien/Pontor/Zugang.h"
// The property dialogs of the interface-device texts, values, buttons and
// links, registered for their classes as the editor's dialogs
// (Objekt/Eigenschaftsdialog.h): the text dialog once for the texts, values
// and links, the button dialog for the buttons; filled from the object, the
// controls of stored fields through their property names, read back after OK
// through the undo-aware setters (one undo step before the first real change,
// none without one). Texts and values also remember the confirmed style for
// the next dropped objects.
