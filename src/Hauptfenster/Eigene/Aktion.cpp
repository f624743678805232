/*
 * Gathers the actions that static entries register across the program and answers lookups by id or
 * name. Entries and sources fill one shared store; the first read merges them into a sorted table,
 * which is kept until a new registration or lies_Aktionsquellen marks it stale. Pointers and
 * references handed out lead into that table, so they must not be held across a rebuild.
 */
#include "Hauptfenster/Eigene/Aktion.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/debug.h>
#include <algorithm>

namespace {
struct Bestand
{
    std::vector<Aktion> eigene;   // of the static entries, by id
    std::vector<Aktion> ohne_id;  // submenus the toolkit numbers
    std::vector<Aktion_Quelle> quellen;
    std::vector<Aktion> tabelle;  // the own actions and the sources', by id
    bool gelesen = false;
};

// The local static is built on first use, so entries in other source files can register during
// static initialisation in whatever order they run.
Bestand& bestand()
{
    static Bestand b;
    return b;
}

// Keeps the list sorted by id, as the binary searches require. With 1031 and 1033 present, 1032 is
// placed before 1033; for an id already present the first action stays.
void einfuegen(std::vector<Aktion>& aktionen, const Aktion& aktion)
{
    const auto stelle =
        std::lower_bound(aktionen.begin(), aktionen.end(), aktion.id, [](const Aktion& a, int i) { return a.id < i; });
    const bool doppelt = stelle != aktionen.end() && stelle->id == aktion.id;
    wxASSERT_MSG(!doppelt, "command id registered twice");
    if (!doppelt)
        aktionen.insert(stelle, aktion);
}

// The table with the actions of the sources, which join on the first read.
const std::vector<Aktion>& vollstaendig()
{
    Bestand& b = bestand();
    if (!b.gelesen) {
        // Set before the sources run, so that a source which itself reads the actions gets the
        // table as filled so far instead of recursing endlessly.
        b.gelesen = true;
        // Starting again from the static entries drops what the sources added last time, so asking
        // them again creates no duplicates.
        b.tabelle = b.eigene;
        for (Aktion_Quelle q : b.quellen) {
            std::vector<Aktion> neu;
            q(neu);
            for (const Aktion& a : neu)
                einfuegen(b.tabelle, a);
        }
    }
    return b.tabelle;
}
}

Aktionstext Aktionstext::unuebersetzt(const char* name)
{
    Aktionstext t(name);
    t.fest = true;
    return t;
}

// Parts "A" and "B" with the ending "..." give "A - B..."; without parts only the ending remains.
wxString Aktionstext::text() const
{
    wxString s;
    for (const char* teil : teile)
        s += (s.empty() ? "" : " - ") + (fest ? wxString::FromUTF8(teil) : uebersetzt(teil));
    return s + anhang;
}

wxString Aktion::menuetext() const
{
    const wxString t = beschriftung.text();
    return *tastenkuerzel ? t + "\t" + tastenkuerzel : t;
}

wxString Aktion::tooltext() const
{
    return werkzeugtipp.leer() ? beschriftung.text() : werkzeugtipp.text();
}

bool Aktion::angeboten() const
{
    return !einstellung || Registry().read_string(einstellung) == "1";
}

const std::vector<Aktion>& Aktion::alle()
{
    return vollstaendig();
}

const Aktion* Aktion::zu_id(int id)
{
    const std::vector<Aktion>& aktionen = vollstaendig();
    const auto stelle =
        std::lower_bound(aktionen.begin(), aktionen.end(), id, [](const Aktion& a, int i) { return a.id < i; });
    return stelle != aktionen.end() && stelle->id == id ? &*stelle : nullptr;
}

const Aktion* Aktion::zu_name(const std::string& name)
{
    for (const std::vector<Aktion>* liste :
         {&vollstaendig(), const_cast<const std::vector<Aktion>*>(&bestand().ohne_id)})
        for (const Aktion& a : *liste)
            if (a.name == name)
                return &a;
    return nullptr;
}

// A submenu without a number of its own yields wxID_ANY, which differs from the wxID_NONE of an
// unknown name.
int Aktion::id_von(const std::string& name)
{
    const Aktion* a = zu_name(name);
    wxASSERT_MSG(a, "no action of this name");
    return a ? a->id : wxID_NONE;
}

Aktion_Eintrag::Aktion_Eintrag(const Aktion& aktion)
{
    Bestand& b = bestand();
    for (const std::vector<Aktion>* liste : {&b.eigene, &b.ohne_id})
        for (const Aktion& a : *liste)
            wxASSERT_MSG(a.name != aktion.name, "action name defined twice");
    // Several submenus may share wxID_ANY, so they cannot go into the list that is keyed by id.
    if (aktion.id == wxID_ANY)
        b.ohne_id.push_back(aktion);
    else
        einfuegen(b.eigene, aktion);
    b.gelesen = false;
}

Aktion_Quelle_Eintrag::Aktion_Quelle_Eintrag(Aktion_Quelle quelle)
{
    bestand().quellen.push_back(quelle);
    bestand().gelesen = false;
}

void lies_Aktionsquellen()
{
    bestand().gelesen = false;
}
