#pragma once
// The texts of a family's template groups as the pages of other families see
// them: when a group from a tree lands on a page, the page names its plain texts
// "Text" and translates their texts, also those of other families' classes. Each
// family registers a reader for its own text classes (a static
// Vorlagentext_Eintrag beside its class tests), so that a page asks for "the
// texts of that family" without knowing that family's classes.
#include <wx/string.h>

class Objekt;

namespace vorlagentexte {

struct Vorlagentext
{
    enum class Art
    {
        Text,   // a plain text
        Wert,   // a bus value
        Knopf,  // a button
    };
    Art art = Art::Text;
    wxString* text = nullptr;
    // The second text a template translates too; null when it stays.
    wxString* text2 = nullptr;
};

// Fills `t` for one of the family's text objects; false for any other object.
using Leser = bool (*)(Objekt* o, Vorlagentext& t);

// The reader of a family whose texts derive from the class `Textklasse`, its
// values and buttons told by the family's class tests; no second text.
template <class Textklasse, bool (*ist_Wert)(const Objekt*), bool (*ist_Knopf)(const Objekt*)>
bool lies_Text(Objekt* o, Vorlagentext& v)
{
    auto* t = dynamic_cast<Textklasse*>(o);
    if (!t)
        return false;
    using Art = Vorlagentext::Art;
    v.art = ist_Wert(o) ? Art::Wert : ist_Knopf(o) ? Art::Knopf : Art::Text;
    v.text = &t->Text;
    return true;
}

// Registers the reader of the family's texts while it lives.
class Eintrag
{
public:
    Eintrag(int familie, Leser leser);
    ~Eintrag();
    Eintrag(const Eintrag&) = delete;
    Eintrag& operator=(const Eintrag&) = delete;

private:
    int familie;
};

// Whether the object is one of the family's texts.
bool ist_Text(const Objekt* o, int familie);

// A template text of the family: named with the translated "Text" when it is a
// plain text (with `knopf_heisst_Text` a button too), its text and second text
// translated. False, nothing changed, for any other object.
bool uebersetze(Objekt* o, int familie, bool knopf_heisst_Text = false);

}  // namespace vorlagentexte
