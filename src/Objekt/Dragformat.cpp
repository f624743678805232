#include "Objekt/Dragformat.h"
#include "Objekt/Objekt.h"
#include <wx/debug.h>
#include <wx/string.h>
#include <algorithm>

namespace {

// Function-local so that rows registered from other files' static
// initialisers never meet an unconstructed table.
std::vector<Dragformat>& tabelle()
{
    static std::vector<Dragformat> t;
    return t;
}

}

Dragformat_Eintrag::Dragformat_Eintrag(int nummer, const char* token, const std::type_info* klasse,
                                       Drag_Fabrik fabrik, bool nur_eigener_Drag)
{
    auto& t = tabelle();
    for (const Dragformat& f : t) {
        wxASSERT_MSG(f.nummer != nummer && wxStrcmp(f.token, token) != 0 &&
                         (!klasse || !f.klasse || *f.klasse != *klasse),
                     "drag format registered twice");
    }
    const Dragformat neu{nummer, token, klasse, fabrik, nur_eigener_Drag};
    t.insert(std::upper_bound(t.begin(), t.end(), neu,
                              [](const Dragformat& a, const Dragformat& b) { return a.nummer < b.nummer; }),
             neu);
}

// The base class's own row stands here rather than beside the class: the base
// lies below the factory and this table, which both know it.
const Objektklasse<Objekt> objekt_klasse("Objekt", Dragnummer(7));

const std::vector<Dragformat>& get_Dragformate() { return tabelle(); }

const Dragformat* find_Dragformat(const std::type_info& klasse)
{
    for (const Dragformat& f : tabelle())
        if (f.klasse && *f.klasse == klasse)
            return &f;
    return nullptr;
}

const Dragformat* find_Dragformat(const wxString& kennung)
{
    for (const Dragformat& f : tabelle())
        if (kennung == get_Dragkennung(f))
            return &f;
    return nullptr;
}

wxString get_Dragkennung(const Dragformat& format)
{
    return wxString("LIRVO_ID,") + wxString::FromUTF8(format.token);
}
