// The page list's menu entries: their ids and labels.
#include "Anzeigeseite/Seitenlisteneintrag.h"
#include "Basis/uebersetzt.h"
#include <wx/menu.h>
#include <wx/translation.h>

namespace seitenmenue {

Punkt punkt(Seitenlisteneintrag eintrag)
{
    using E = Seitenlisteneintrag;
    switch (eintrag) {
    case E::Kopieren: return {0, wxTRANSLATE("Kopieren")};
    case E::Einfuegen: return {1, wxTRANSLATE("Einfügen")};
    case E::Loeschen: return {2, wxTRANSLATE("Löschen")};
    case E::Eigenschaften: return {3, wxTRANSLATE("Eigenschaften...")};
    case E::Umbenennen: return {4, wxTRANSLATE("Umbenennen...")};
    case E::Startseite: return {5, wxTRANSLATE("als Startseite festlegen")};
    case E::Passwort: return {6, wxTRANSLATE("Passwort...")};
    case E::Bild_laden: return {7, wxTRANSLATE("Bild laden...")};
    case E::Hintergrund_aendern: return {7, wxTRANSLATE("Hintergrund ändern...")};
    case E::Trenner: break;
    }
    return {-1, nullptr};
}

void fuelle_auf_der_Seite(wxMenu& menu, const Seitenlisteneintraege& eintraege)
{
    using E = Seitenlisteneintrag;
    for (Seitenlisteneintrag e : eintraege) {
        const Punkt p = punkt(e);
        if (!p.text) {
            menu.AppendSeparator();
            continue;
        }
        // Beside the page's object entries the label says that it is the page that is copied
        // or deleted.
        const char* text = p.text;
        if (e == E::Kopieren)
            text = wxTRANSLATE("Seite kopieren");
        else if (e == E::Loeschen)
            text = wxTRANSLATE("Seite löschen");
        menu.Append(p.id, uebersetzt(text));
        // The entry acts on the page shown, which is never deleted while it is shown.
        if (e == E::Loeschen)
            menu.Enable(p.id, false);
    }
}

}  // namespace seitenmenue
