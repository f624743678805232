/*
 * Keeps a menu as a tree of plain entries, without any toolkit menu. Entries are appended in
 * display order and later found by id or label through two recursive searches. The state setters
 * and getters go through finde, so an unknown id changes nothing and reads as false.
 */
#include "Anzeigeseite/Menue.h"
#include <wx/utils.h>

namespace {

// The entry of that id in the entries or their submenus.
template <class Liste>
auto suche(Liste& eintraege, int id) -> decltype(&eintraege.front())
{
    // Depth first: an entry is checked before its own submenu, and of duplicate ids the first
    // wins.
    for (auto& e : eintraege) {
        // Separators keep the default id -1, so without this test a search for -1 would return
        // one.
        if (e.art != Menue::Eintrag::trenner && e.id == id)
            return &e;
        if (auto* u = suche(e.untermenue, id))
            return u;
    }
    return nullptr;
}

int suche_Text(const std::vector<Menue::Eintrag>& eintraege, const wxString& text)
{
    for (const Menue::Eintrag& e : eintraege) {
        // An entry that opens a submenu is no command itself, so only its children can match.
        if (e.art != Menue::Eintrag::trenner && !e.mit_Untermenue && Menue::Beschriftung(e) == text)
            return e.id;
        const int u = suche_Text(e.untermenue, text);
        if (u != -1)
            return u;
    }
    return -1;
}

}  // namespace

Menue::Eintrag& Menue::anhaengen(int id, const wxString& text, Eintrag::Art art)
{
    Eintrag e;
    e.id = id;
    e.text = text;
    e.art = art;
    eintraege.push_back(std::move(e));
    // The reference holds only until the next append, which may move the entries.
    return eintraege.back();
}

Menue::Eintrag& Menue::anhaengen_Untermenue(int id, const wxString& text, std::vector<Eintrag> untermenue)
{
    Eintrag& e = anhaengen(id, text);
    e.mit_Untermenue = true;
    e.untermenue = std::move(untermenue);
    return e;
}

void Menue::anhaengen_Trenner()
{
    Eintrag e;
    e.art = Eintrag::trenner;
    eintraege.push_back(std::move(e));
}

Menue::Eintrag* Menue::finde(int id)
{
    return suche(eintraege, id);
}

const Menue::Eintrag* Menue::finde(int id) const
{
    return suche(eintraege, id);
}

int Menue::finde_id(const wxString& text) const
{
    // Both sides are stripped, so "&Kopieren" and "Kopieren" match each other.
    return suche_Text(eintraege, wxStripMenuCodes(text));
}

wxString Menue::Beschriftung(const Eintrag& e)
{
    return wxStripMenuCodes(e.text);
}

void Menue::set_an(int id, bool an)
{
    if (Eintrag* e = finde(id))
        e->an = an;
}

void Menue::set_gesetzt(int id, bool gesetzt)
{
    if (Eintrag* e = finde(id))
        e->gesetzt = gesetzt;
}

bool Menue::is_an(int id) const
{
    const Eintrag* e = finde(id);
    return e && e->an;
}

bool Menue::is_gesetzt(int id) const
{
    const Eintrag* e = finde(id);
    return e && e->gesetzt;
}
