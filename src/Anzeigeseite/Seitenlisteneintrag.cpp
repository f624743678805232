// The page list's menu entries: their ids and labels.
#include "Anzeigeseite/Seitenlisteneintrag.h"
#include <wx/translation.h>

namespace seitenmenue {

// wxTRANSLATE only marks the labels for the message catalogue, so they come back untranslated and
// whoever shows them looks them up.
Punkt punkt(Seitenlisteneintrag eintrag)
{
    using E = Seitenlisteneintrag;
    // The ids differ from the enumerators' own values: Kopieren is 1 in the enumeration but 0
    // here.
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
    // Reached for Trenner; the null text must be tested before it is used.
    return {-1, nullptr};
}

}  // namespace seitenmenue
