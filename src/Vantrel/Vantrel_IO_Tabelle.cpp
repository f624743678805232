#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Basis/uebersetzt.h"

void fuege_Zeilen_an(FKT_ParameterArray& ziel, const Vantrel_IO_Zeile* zeilen, size_t anzahl)
{
    for (size_t i = 0; i < anzahl; ++i) {
        const Vantrel_IO_Zeile& z = zeilen[i];
        const wxString text = z.text ? tr8(z.text, "vantrel") : wxString();
        ziel.Add(FKT_Parameter(z.id, tr8(z.name, "vantrel"), text, z.typ));
    }
}

namespace {
void aendere(bool& flag, Vantrel_IO_Regel::Aenderung a)
{
    if (a == Vantrel_IO_Regel::SETZEN)
        flag = true;
    else if (a == Vantrel_IO_Regel::LOESCHEN)
        flag = false;
}
}

void wende_Regeln_an(Vantrel_FKT& fkt, const Vantrel_IO_Regel* regeln, size_t anzahl, int wert)
{
    for (size_t i = 0; i < anzahl; ++i) {
        const Vantrel_IO_Regel& r = regeln[i];
        FKT_ParameterArray& feld = fkt.*(r.feld);
        if (r.index >= feld.GetCount())
            continue;
        if (r.bedingung && !r.bedingung(wert))
            continue;
        FKT_Parameter& satz = feld[r.index];
        aendere(satz.aktiv, r.aktiv);
        aendere(satz.wert_parameter, r.wert_parameter);
        if (r.text)
            satz.text = tr8(r.text, "vantrel");
    }
}

void aktiviere_Werte(FKT_ParameterArray& werte)
{
    for (size_t i = 0; i < werte.GetCount(); ++i) {
        werte[i].aktiv = true;
        werte[i].wert_parameter = false;
    }
}
