#pragma once
// The entries of the page list's menu a page offers, by name, with the menu id
// and label each has wherever it is shown.
#include <vector>

class Menue;

// An entry of the page list's menu on a page, by name; the canvas's menu
// on the empty page shows the same entries.
enum class Seitenlisteneintrag
{
    Trenner,
    Kopieren,
    Einfuegen,
    Loeschen,
    Eigenschaften,
    Umbenennen,
    Startseite,
    Passwort,
    Bild_laden,
    Hintergrund_aendern,  // the web pages' picture command: the command of Bild_laden under its own label
};
using Seitenlisteneintraege = std::vector<Seitenlisteneintrag>;

namespace seitenmenue {

// The menu id and label of an entry, the same in the page list and in the
// canvas, where choosing it runs the page list's command of that id. A
// separator has no text.
struct Punkt
{
    int id;
    const char* text;
};
Punkt punkt(Seitenlisteneintrag eintrag);

// Appends the entries in order as the canvas's menu on the empty page shows them, where
// they act on the page shown: their texts through the translation lookup, copying and
// deleting named as the page's, deleting disabled.
void fuelle_auf_der_Seite(Menue& menu, const Seitenlisteneintraege& eintraege);

}  // namespace seitenmenue
