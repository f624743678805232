#include "Vantrel/Vantrel_P_FKT_Zeitprogramm.h"
#include "Vantrel/Vantrel_IO_Tabelle.h"
#include "Vantrel/ReglerModell.h"
#include "Basis/uebersetzt.h"
#include <vector>

namespace {
using Z = Vantrel_P_FKT_Zeitprogramm;

// The record's fields by the rule of the list: parameter n has the id 0x2810 + n.
std::vector<Vantrel_IO_Zeile> zeilen_Zeitprogramm()
{
    static const char* const TAGNAMEN[Z::TAGE] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    struct Feld
    {
        const char* label;
        uint32_t typ;
    };
    // The fields of a time window, one group of 15 each, in record order.
    static const Feld FENSTERFELDER[] = {
        {"Beginn", 0x1A}, {"Ende", 0x1A}, {"Wert 1", 0x94}, {"Verknüpfung", 0x29}, {"Ausgänge", 0x1009}};
    std::vector<Vantrel_IO_Zeile> z;
    auto id = [&z] { return static_cast<uint32_t>(0x2810 + z.size()); };
    for (int p = 0; p < Z::PROGRAMME; ++p)
        for (int d = 0; d < Z::TAGE; ++d)
            z.push_back({id(), TAGNAMEN[d], nullptr, 0x19});
    for (const Feld& f : FENSTERFELDER)
        for (int k = 0; k < Z::PROGRAMME * Z::FENSTER; ++k)
            z.push_back({id(), f.label, nullptr, f.typ});
    return z;
}

const char* const HEIZKREIS = "Zeitprogramm Heizkreis";
const char* const ERZEUGER = "Zeitprogramm Erzeuger";
const char* const WARMWASSER = "Zeitprogramm Warmwasser";

// One group node: its text (null: the function's name), its programs (indexes, both
// inclusive) and whether the value switch applies (else 0).
struct Gruppe_Zeitprogramm
{
    const char* text;
    int erster, letzter;
    bool mit_Wertschalter;
};
// The groups of a range of program numbers (both bounds inclusive); neuer_name, when
// set, replaces the function's name first.
struct Bereich
{
    int32_t von, bis;
    const char* neuer_name;
    int anzahl;
    Gruppe_Zeitprogramm gruppen[3];
};
const Bereich BEREICHE[] = {
    {688, 703, "Zeitprogramm Gebäudetrockn.", 1, {{nullptr, 0, 4, false}}},
    {800, 815, HEIZKREIS, 1, {{nullptr, 0, 4, true}}},
    {832, 847, nullptr, 2, {{HEIZKREIS, 0, 2, true}, {ERZEUGER, 3, 4, false}}},
    {896, 911, nullptr, 2, {{HEIZKREIS, 0, 3, true}, {WARMWASSER, 4, 4, false}}},
    {912, 927, nullptr, 3, {{HEIZKREIS, 0, 2, true}, {WARMWASSER, 3, 3, false}, {ERZEUGER, 4, 4, false}}},
    {928, 943, nullptr, 2, {{HEIZKREIS, 0, 3, true}, {WARMWASSER, 4, 4, false}}},
    {944, 959, nullptr, 2, {{HEIZKREIS, 0, 3, true}, {WARMWASSER, 4, 4, false}}},
    {960, 960, nullptr, 3,
     {{"Zeitprogramm Heizkreis 1", 0, 1, true}, {"Zeitprogramm Heizkreis 2", 2, 3, false}, {WARMWASSER, 4, 4, false}}},
    {961, 975, nullptr, 3,
     {{"Zeitprogramm Heizkreis 1", 0, 1, true}, {"Zeitprogramm Heizkreis 2", 2, 3, false}, {ERZEUGER, 4, 4, false}}},
};
// Every other program number.
const Bereich SONST = {0, 0, nullptr, 1, {{nullptr, 0, 4, true}}};

FKT_Registrierung<Vantrel_P_FKT_Zeitprogramm> registrierung_Zeitprogramm(FKT_Klassen::FUNKTION, {48});
}

Vantrel_P_FKT_Zeitprogramm::Vantrel_P_FKT_Zeitprogramm(ReglerModell* o, int n) : Vantrel_P_FKT(o, n)
{
    const std::vector<Vantrel_IO_Zeile> z = zeilen_Zeitprogramm();
    fuege_Zeilen_an(parameter, z.data(), z.size());
}

bool Vantrel_P_FKT_Zeitprogramm::wert_aktiv(int32_t n, int p)
{
    return n >= 800 || (n >= 688 && n <= 703 && n % 8 >= 2 && p <= 2);
}

bool Vantrel_P_FKT_Zeitprogramm::evaluate_parameter()
{
    name = tr8("Zeitprogramm", "vantrel");
    if (!check_parametercount(PARAMETERANZAHL))
        return false;
    if (!check_parametersize(BLOCKGROESSE))
        return false;
    const int32_t n = owner->get_Programmnummer();
    for (int p = 0; p < PROGRAMME; ++p) {
        for (int d = 0; d < TAGE; ++d)
            parameter[schalter(p, d)].aktiv = true;
        for (int w = 0; w < FENSTER; ++w) {
            parameter[beginn(p, w)].aktiv = true;
            parameter[ende(p, w)].aktiv = true;
            if (wert_aktiv(n, p))
                parameter[wert(p, w)].aktiv = true;
        }
    }
    return true;
}

int Vantrel_P_FKT_Zeitprogramm::get_Wertschalter() const
{
    // Parameter 18 of the mixer: "Zeitprog. Sollwerte".
    const unsigned ZEITPROG_SOLLWERTE = 18;
    Vantrel_FKT* mischer = owner->get_Funktion(34);
    if (!mischer || mischer->parameter.GetCount() <= ZEITPROG_SOLLWERTE)
        return 0;
    return mischer->get_parameter_from_dat(ZEITPROG_SOLLWERTE);
}

bool Vantrel_P_FKT_Zeitprogramm::add_to_Trees(const Baumfeld<Katalogitem>& eltern, int bild)
{
    const int32_t n = owner->get_Programmnummer();
    const int s = get_Wertschalter();
    const Bereich* bereich = &SONST;
    for (const Bereich& b : BEREICHE)
        if (n >= b.von && n <= b.bis) {
            bereich = &b;
            break;
        }
    if (bereich->neuer_name)
        name = tr8(bereich->neuer_name, "vantrel");
    for (int g = 0; g < bereich->anzahl; ++g) {
        const Gruppe_Zeitprogramm& gr = bereich->gruppen[g];
        Baumfeld<Katalogitem> knoten;
        owner->add_item_to_Trees(knoten, eltern, gr.text ? tr8(gr.text, "vantrel") : name, bild, false);
        add_Zeitprogramm_Items(knoten, gr.erster, gr.letzter, gr.mit_Wertschalter ? s : 0);
    }
    return true;
}

bool Vantrel_P_FKT_Zeitprogramm::add_Zeitprogramm_Items(const Baumfeld<Katalogitem>& gruppe, int erster, int letzter,
                                                        int wertschalter)
{
    // A shortened list (never built by the constructor) offers no field.
    const bool vollstaendig = parameter.GetCount() == static_cast<size_t>(PARAMETERANZAHL);
    if (erster < 0)
        erster = 0;
    if (letzter > PROGRAMME - 1)
        letzter = PROGRAMME - 1;
    for (int p = erster; p <= letzter; ++p) {
        const wxString programm = tr8("Zeitprogramm", "vantrel") + wxString::Format(" %d", p + 1);
        Baumfeld<Katalogitem> pknoten;
        owner->add_item_to_Trees(pknoten, gruppe, programm, 17, false);
        for (int d = 0; d < TAGE && vollstaendig; ++d) {
            FKT_Parameter& sch = parameter[schalter(p, d)];
            sch.zusatztext = programm;
            add_parameter_button(sch, pknoten, 3);
        }
        for (int w = 0; w < FENSTER; ++w) {
            const wxString fenster = tr8("Zeitfenster", "vantrel") + wxString::Format(" %d", w + 1);
            Baumfeld<Katalogitem> fknoten;
            owner->add_item_to_Trees(fknoten, pknoten, fenster, 17, false);
            if (!vollstaendig)
                continue;
            const wxString zusatz = programm + " " + fenster;
            for (int i : {beginn(p, w), ende(p, w), wert(p, w)})
                parameter[i].zusatztext = zusatz;
            add_parameter_item(parameter[beginn(p, w)], fknoten);
            add_parameter_item(parameter[ende(p, w)], fknoten);
            if (wertschalter != 0)
                add_parameter_item(parameter[wert(p, w)], fknoten);
        }
    }
    return true;
}
