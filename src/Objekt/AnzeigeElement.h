#pragma once
// One element of an exported controller page: a 192-byte record.
#include "Objekt/Exportsatz.h"

class LinkObj;

struct AnzeigeElement : Festsatz<192>
{
    // Element type 3: rectangle (four 16-bit values), target, level, digest.
    void set_from_LinkObj(const LinkObj& link);
};
