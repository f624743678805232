#include "Vantrel/Vantrel_S_FKT_Fest.h"
#include "Vantrel/ReglerModell.h"
#include "Basis/uebersetzt.h"
#include <algorithm>

// The rule types are named with their namespace: the controller programs' rules
// of the same names live at the global scope.
namespace S_FKT {
namespace {
void fuelle_Fest(FKT_ParameterArray& saetze, const Zeile* zeilen, size_t anzahl)
{
    for (size_t i = 0; i < anzahl; ++i) {
        const Zeile& z = zeilen[i];
        const FKT_Parameter satz(z.id, tr8(z.name, "vantrel"), z.text ? tr8(z.text, "vantrel") : wxString(), z.typ);
        saetze.Add(satz);
    }
}

bool trifft_zu(Vergleich vergleich, int wert)
{
    switch (vergleich) {
    case Vergleich::GLEICH_0: return wert == 0;
    case Vergleich::UNGLEICH_0: return wert != 0;
    case Vergleich::GLEICH_1: return wert == 1;
    case Vergleich::ZWEI_ODER_DREI: return wert == 2 || wert == 3;
    }
    return false;
}
}  // namespace
}  // namespace S_FKT

Vantrel_S_FKT_Tabelle::Vantrel_S_FKT_Tabelle(ReglerModell* owner_, int nummer_, const S_FKT::Beschreibung& b, int suffix_)
    : Vantrel_S_FKT(owner_, nummer_), beschreibung(b), suffix(suffix_)
{
    // All parameter records come before the first result record.
    S_FKT::fuelle_Fest(parameter, b.parameter, b.parameter_anzahl);
    S_FKT::fuelle_Fest(ergebnisse, b.ergebnisse, b.ergebnis_anzahl);
}

bool Vantrel_S_FKT_Tabelle::voller_Regelsatz() const
{
    if (!beschreibung.reduziert_anzahl || !owner)
        return true;
    const int32_t p16 = owner->get_Programmnummer() / 16 * 16;
    const int* ende = beschreibung.reduziert + beschreibung.reduziert_anzahl;
    return std::find(beschreibung.reduziert, ende, p16) == ende;
}

bool Vantrel_S_FKT_Tabelle::bedingungen_erfuellt(const S_FKT::Regel& regel)
{
    for (const S_FKT::Bedingung& b : regel.bedingungen) {
        if (b.index < 0)
            break;
        if (!S_FKT::trifft_zu(b.vergleich, get_parameter_from_dat(static_cast<unsigned>(b.index))))
            return false;
    }
    return true;
}

void Vantrel_S_FKT_Tabelle::wende_Regeln_an(FKT_ParameterArray& saetze, const S_FKT::Zeile* zeilen, size_t anzahl, bool voll)
{
    // The array may have been changed after construction; never step beyond it.
    const size_t n = std::min(anzahl, saetze.GetCount());
    for (size_t i = 0; i < n; ++i) {
        const S_FKT::Regel& r = zeilen[i].regel;
        if (r.wann == S_FKT::Satzwahl::VOLL && !voll)
            continue;
        FKT_Parameter& satz = saetze[i];
        if (r.nur_lesen)
            satz.wert_parameter = false;
        if (r.aktion == S_FKT::Aktion::VERBERGEN)
            satz.aktiv = false;
        else if (r.aktion == S_FKT::Aktion::ZEIGEN && bedingungen_erfuellt(r))
            satz.aktiv = true;
    }
}

bool Vantrel_S_FKT_Tabelle::evaluate_parameter()
{
    if (!check_parametercount(static_cast<int>(beschreibung.parameter_anzahl)))
        return false;
    const bool ok = check_parametersize(beschreibung.groesse);
    if (!ok)
        return ok;
    name = tr8(beschreibung.titel, "vantrel");
    if (suffix)
        name += wxString::Format(" %d", suffix);
    const bool voll = voller_Regelsatz();
    wende_Regeln_an(parameter, beschreibung.parameter, beschreibung.parameter_anzahl, voll);
    wende_Regeln_an(ergebnisse, beschreibung.ergebnisse, beschreibung.ergebnis_anzahl, voll);
    return ok;
}
