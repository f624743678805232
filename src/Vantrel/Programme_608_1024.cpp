// Program classes of the program numbers 608 to 703 and 800 to 1039: lists, storage
// types and rules.
#include "Vantrel/Vantrel_F_FKT_Programm.h"

using namespace Regeln;

namespace {

const char* const MISCHER = "0-10V Mischer";
const char* const MODULATION = "Modulation";
const Listeneintrag MISCHERAUSWAHL = {"Mischerauswahl", nullptr};
const Listeneintrag MISCHER_INVERS = {MISCHER, "Inverse Ausgabe"};
const Listeneintrag MISCHER_MIN = {MISCHER, "Min. Ausgabe"};
const Listeneintrag MISCHER_MAX = {MISCHER, "Max. Ausgabe"};
const Listeneintrag MAX3 = {"Min3/Max3", "Max3"};
const Listeneintrag MIN3 = {"Min3/Max3", "Min3"};
Listeneintrag aus(const char* name) { return {name, "Aus"}; }
Listeneintrag ein(const char* name) { return {name, "Ein"}; }
Listeneintrag schalter_eintrag(const char* name) { return {name, nullptr}; }

const Programmtabelle P608{
    608, Listenform::gemischt_24(), Typen::gemischt_24(),
    regeln(schalter_benannt(16, 0, 1, "Max1 S3"), schalter_benannt(17, 2, 3, "Max2 S4"), aktiviere(23),
           wenn_nicht_null(23, {wenn(modulo8({2, 3}), setze_Text(5, "Min3 S2")),
                                wenn(modulo8({4, 5}), setze_Text(5, "Min3 S4")),
                                wenn(ohne(modulo8({2, 3, 4, 5})), setze_Text(5, "Min3 S6")), aktiviere(5),
                                wenn(modulo8({3}), setze_Text(4, "Max3 S2")), wenn(modulo8({5}), setze_Text(4, "Max3 S4")),
                                wenn(modulo8({1}), setze_Text(4, "Max3 S6")),
                                wenn(ohne(modulo8({1, 3, 5})), setze_Text(4, "Max3 S5")), aktiviere(4)}),
           schalter(18, 7, 6), schalter_benannt(19, 9, 8, "Min2 S2"),
           namen_nach(B8, 20, 11, 10, "Diff1 S1 - S3/S4", "Diff1 S1/S2 - S3"), schalter(20, 11, 10),
           namen_nach(B8, 21, 13, 12, "Diff2 S2 - S3/S4", "Diff2 S1/S2 - S4"), schalter(21, 13, 12))};

const Programmtabelle P624{624, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(schalter(19, 0, 1), schalter(20, 2, 3), wenn(B2, schalter(21, 4, 5)),
                                  schalter(22, 7, 6), wenn(B4, schalter_benannt(23, 9, 8, "Min2 S1")),
                                  schalter(25, 13, 12), schalter(26, 15, 14), aktiviere(18))};

const Programmtabelle P640{640, Listenform::schwellen_30(), {{0, 11, 10}, {12, 17, 2}, {18, 27, 41}, {28, 29, 2}},
                           regeln(schalter(18, 0, 1), schalter(19, 2, 3), schalter(21, 7, 6), schalter(22, 9, 8),
                                  schalter(24, 13, 12), schalter(25, 15, 14), schalter(27, 29, 28))};

const Programmtabelle P656{656, Listenform::gemischt_27(), {{0, 9, 10}, {10, 15, 2}, {16, 24, 41}, {25, 26, 2}},
                           regeln(schalter_benannt(16, 0, 1, "Max1 S4"), aktiviere(23),
                                  min3max3_Paar(23, "Min3 S3", B2, "Max3 S3", "Max3 S2"),
                                  schalter_benannt(18, 7, 6, "Min1 S3"), schalter_benannt(20, 11, 10, "Diff1 S3 - S4"),
                                  schalter(24, 26, 25))};

const Programmtabelle P672{
    672, Listenform::gemischt_24(), Typen::gemischt_24(),
    regeln(schalter(16, 0, 1), schalter_benannt(17, 2, 3, "Max2 S5"), aktiviere(23),
           wenn_nicht_null(23, {wenn(B2, setze_Text(5, "Min3 S5")), wenn(ohne(B2), setze_Text(5, "Min3 S6")),
                                aktiviere(5), wenn(B1, setze_Text(4, "Max3 S6")),
                                wenn(ohne(B1), setze_Text(4, "Max3 S5")), aktiviere(4)}),
           schalter(18, 7, 6), schalter_benannt(19, 9, 8, "Min2 S3"), schalter(20, 11, 10),
           schalter_benannt(21, 13, 12, "Diff2 S1/S3/S4 - S5"))};

const Programmtabelle P688{
    688,
    {aus("Max1"), ein("Max1"), aus("Min1"), ein("Min1"), aus("Min2"), ein("Min2"), aus("Min3"), ein("Min3"),
     aus("Min4"), ein("Min4"), aus("Diff1"), ein("Diff1"), aus("Diff4"), ein("Diff4"),
     schalter_eintrag("Vorrang Lüfter"), schalter_eintrag("Max1"), schalter_eintrag("Min1"), schalter_eintrag("Min2"),
     schalter_eintrag("Min3"), schalter_eintrag("Min4"), schalter_eintrag("Diff1"), schalter_eintrag("Diff4"),
     aus("Diff3"), ein("Diff3"), schalter_eintrag("Diff3")},
    {{0, 13, 2}, {14, 21, 41}, {22, 23, 2}, {24, 24, 41}},
    regeln(wenn(B4, schalter(15, 0, 1)), schalter(16, 3, 2), wenn(B8, schalter(17, 5, 4)),
           wenn(ohne(variante({0})), schalter(18, 7, 6)), wenn(variante_groesser(4), schalter(19, 9, 8)),
           schalter(20, 11, 10), wenn(variante({4}), schalter(24, 23, 22)),
           wenn(variante_groesser(4), schalter(21, 13, 12)), wenn(B8, aktiviere(14)))};

const Programmtabelle P800{
    800,
    {schalter_eintrag("Verwendung S4"), aus("Min1"), ein("Min1"), aus("Min2"), ein("Min2"),
     {MODULATION, "Offset VL-Solltemp"}, {MODULATION, "Inverse Ausgabe"}, {MODULATION, "Min. Ausgabe"},
     {MODULATION, "Max. Ausgabe"}, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX, schalter_eintrag("Min1"),
     schalter_eintrag("Min2")},
    {{0, 0, 41}, {1, 5, 2}, {6, 6, 41}, {7, 8, 2}, {9, 9, 41}, {10, 11, 2}, {12, 13, 41}},
    regeln(wenn_oder_gleich(B1, 0, 1, schalter(12, 2, 1)), wenn(B1, schalter(13, 4, 3)),
           wenn(B2, {aktiviere(5, 6, 7), aktiviere(8)}), wenn(B4, aktiviere(9, 10, 11)))};

const Programmtabelle P816{
    816,
    {aus("Min1"), ein("Min1"), aus("Max1"), ein("Max1"), aus("Diff1"), ein("Diff1"), {"Min2/Max2", "Max2"},
     {"Min2/Max2", "Min2"}, MAX3, MIN3, schalter_eintrag("FW. RL.-Anhebung"), schalter_eintrag("STAG1 invers"),
     schalter_eintrag("STAG2 invers"), schalter_eintrag("Min1"), schalter_eintrag("Max1"), schalter_eintrag("Diff1")},
    {{0, 10, 2}, {11, 15, 41}},
    regeln(schalter(13, 0, 1), schalter(14, 2, 3), schalter(15, 5, 4), aktiviere(10), wenn(B1, aktiviere(6, 7, 11)),
           wenn(B2, aktiviere(8, 9, 12)))};

const Programmtabelle P832{
    832,
    {aus("Min1"), ein("Min1"), aus("Min2"), ein("Min2"), MAX3, MIN3, aus("Diff1"), ein("Diff1"), aus("Diff3"),
     ein("Diff3"), MISCHERAUSWAHL, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX, schalter_eintrag("Min1"),
     schalter_eintrag("Min2"), schalter_eintrag("Diff1")},
    {{0, 9, 2}, {10, 11, 41}, {12, 13, 2}, {14, 16, 41}},
    regeln(schalter(14, 1, 0), schalter(15, 3, 2), schalter(16, 7, 6), wenn(modulo8({1}), aktiviere_mit_Text(5, "Min3 S5")),
           wenn(modulo8({0, 2}), aktiviere(5)), wenn(modulo8({1, 2, 6}), aktiviere_mit_Text(4, "Max3 S5")),
           wenn(modulo8({0, 5}), aktiviere(4)), wenn(modulo8({3, 4}), aktiviere(9, 8)), wenn(modulo8({5, 6}), aktiviere(9)),
           mischer(10))};

// The lists of 896 and 912 differ in the name of their third difference pair.
Parameterliste liste_896(const char* diff)
{
    return {aus("Min1"), ein("Min1"), aus("Min2"), ein("Min2"), aus("Max1"), ein("Max1"), aus("Max2"), ein("Max2"),
            MAX3, MIN3, aus("Diff1"), ein("Diff1"), aus(diff), ein(diff), MISCHERAUSWAHL, MISCHER_INVERS,
            MISCHER_MIN, MISCHER_MAX, schalter_eintrag("Min1"), schalter_eintrag("Min2"), schalter_eintrag("Max1"),
            schalter_eintrag("Max2"), schalter_eintrag("Diff1"), schalter_eintrag(diff)};
}
const std::vector<Typlauf> TYPEN_896 = {{0, 13, 2}, {14, 15, 41}, {16, 17, 2}, {18, 23, 41}};

const Programmtabelle P896{
    896, liste_896("Diff2"), TYPEN_896,
    regeln(schalter(18, 1, 0), wenn(ohne(B8), schalter(19, 3, 2)), wenn(B2, setze_Name(20, 4, 5, "Max1 S5")),
           schalter(20, 4, 5), schalter(21, 6, 7), aktiviere(9), wenn(B2, setze_Text(8, "Max3 S5")), aktiviere(8),
           wenn(B2, setze_Name(22, 11, 10, "Diff1 S4 - S5")), schalter(22, 11, 10), wenn(ohne(B8), schalter(23, 13, 12)),
           mischer(14))};

const Programmtabelle P912{
    912, liste_896("Diff3"), TYPEN_896,
    regeln(schalter(18, 1, 0), wenn(modulo8({2, 3}), setze_Name(19, 3, 2, "Min2 S6")), schalter(19, 3, 2),
           schalter(20, 4, 5), schalter(21, 6, 7), aktiviere(9), wenn(B2, setze_Text(8, "Max3 S5")), aktiviere(8),
           wenn(modulo8({3}), setze_Text(9, "Min3 S5")), aktiviere(9), wenn(modulo8({1, 3}), setze_Text(8, "Max3 S5")),
           aktiviere(8), schalter(22, 11, 10),
           wenn(ohne(modulo8({1, 3})),
                {wenn(modulo8({2}), setze_Name(23, 13, 12, "Diff3 S6/S5 - VL.Soll")), schalter(23, 13, 12)}),
           mischer(14))};

constexpr Varianten DIFF3_S5_S6 = modulo8_groesser(3) | B8;
const Programmtabelle P928{
    928,
    {aus("Min1"), ein("Min1"), aus("Max1"), ein("Max1"), MAX3, MIN3, aus("Diff1"), ein("Diff1"), aus("Diff3"),
     ein("Diff3"), MISCHERAUSWAHL, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX, schalter_eintrag("Min1"),
     schalter_eintrag("Max1"), schalter_eintrag("Diff1")},
    {{0, 9, 2}, {10, 11, 41}, {12, 13, 2}, {14, 16, 41}},
    regeln(wenn(B8, setze_Name(14, 1, 0, "Min1 S6/S5")), schalter(14, 1, 0), schalter(15, 3, 2),
           wenn(ohne(modulo8({4, 6})),
                {wenn(modulo8({0, 1}) & B8, setze_Text(5, "Min3 S6/S5")), wenn(modulo8({2}), setze_Text(5, "Min3 S5")),
                 wenn(modulo8({3, 5, 7}), setze_Text(5, "Min3 S4")), aktiviere(5),
                 wenn(modulo8({0}) & B8, setze_Text(4, "Max3 S6/S5")), wenn(modulo8({1, 2}), setze_Text(4, "Max3 S5")),
                 wenn(modulo8({3, 5, 7}), setze_Text(4, "Max3 S4")), aktiviere(4)}),
           wenn(B8, setze_Name(16, 7, 6, "Diff1 S6/S5 - S4")), schalter(16, 7, 6),
           wenn(modulo8_groesser(1),
                regeln(namen_nach(DIFF3_S5_S6, 9, 8, -1, "Diff3 S5/S6 - VL.Soll", "Diff3 S6 - VL.Soll"),
                       aktiviere(9, 8))),
           mischer(10))};

const Programmtabelle P944{
    944,
    {aus("Min1"), ein("Min1"), aus("Min2"), ein("Min2"), aus("Max1"), ein("Max1"), aus("Max2"), ein("Max2"),
     aus("Diff1"), ein("Diff1"), aus("Diff2"), ein("Diff2"), MISCHERAUSWAHL, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX,
     schalter_eintrag("Min1"), schalter_eintrag("Min2"), schalter_eintrag("Max1"), schalter_eintrag("Max2"),
     schalter_eintrag("Diff1"), schalter_eintrag("Diff2")},
    {{0, 11, 2}, {12, 13, 41}, {14, 15, 2}, {16, 21, 41}},
    regeln(schalter(16, 1, 0), schalter(17, 3, 2), schalter(18, 4, 5), schalter(19, 6, 7), schalter(20, 9, 8),
           wenn(B2, setze_Name(21, 11, 10, "Diff2 S4/S6 - S1")), schalter(21, 11, 10), mischer(12))};

constexpr Varianten NICHT_0 = modulo8_groesser(0);
const Programmtabelle P960{
    960,
    {aus("Min1"), ein("Min1"), aus("Max1"), ein("Max1"), aus("Max2"), ein("Max2"), MAX3, MIN3, aus("Diff1"),
     ein("Diff1"), aus("Diff2"), ein("Diff2"), MISCHERAUSWAHL, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX,
     schalter_eintrag("Min1"), schalter_eintrag("Max1"), schalter_eintrag("Max2"), schalter_eintrag("Diff1"),
     schalter_eintrag("Diff2")},
    {{0, 11, 2}, {12, 13, 41}, {14, 15, 2}, {16, 20, 41}},
    regeln(wenn(NICHT_0, setze_Name(16, 1, 0, "Min1 S4")), schalter(16, 1, 0), schalter(17, 2, 3),
           wenn(ohne(NICHT_0), schalter(18, 4, 5)),
           wenn(NICHT_0, {aktiviere(7), wenn(modulo8_groesser(2), setze_Text(6, "Max3 S6")), aktiviere(6)}),
           wenn(NICHT_0, setze_Name(19, 9, 8, "Diff1 S4 - S5")), schalter(19, 9, 8),
           wenn(ohne(NICHT_0), schalter(20, 11, 10)), mischer(12))};

const Programmtabelle P976{
    976,
    {schalter_eintrag("Anzahl Stufen"), schalter_eintrag("Taktzeit"), {"Stufe", nullptr, 64},
     schalter_eintrag("aktuelle Stufe"), schalter_eintrag("aktiv"), schalter_eintrag("Reset"), MISCHER_INVERS,
     MISCHER_MIN, MISCHER_MAX},
    {{0, 0, 9}, {1, 1, 12}, {2, 65, 2}, {66, 66, 9}, {67, 69, 41}, {70, 71, 2}},
    regeln(aktiviere(0, 1), stufen(0, 2, 64), wenn(modulo8({2}), aktiviere(69, 70, 71))),
    {{"Restlaufz. ges.", nullptr}, {"Restlaufz. Stufe", nullptr}}};

const Programmtabelle P992{
    992,
    {schalter_eintrag("VL-Solltemp. Kühlen"), schalter_eintrag("Taupunktsensor vorh."),
     schalter_eintrag("Offset VL-Taupunkt"), MISCHERAUSWAHL, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX},
    {{0, 0, 2}, {1, 1, 41}, {2, 2, 2}, {3, 4, 41}, {5, 6, 2}},
    regeln(aktiviere(0), wenn_nicht_null(1, aktiviere(2)), deaktiviere(3), wenn_nicht_null(3, deaktiviere(4, 5, 6)))};

const Programmtabelle P1008{1008,
                            {schalter_eintrag("Max1"), MAX3, MIN3, schalter_eintrag("Überhöhung WW Ladung"),
                             MISCHERAUSWAHL, MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX},
                            {{0, 3, 2}, {4, 5, 41}, {6, 7, 2}},
                            regeln(aktiviere(0, 1, 2), aktiviere(3))};

const Programmtabelle P1024{
    1024,
    {MAX3, MIN3, schalter_eintrag("Überhöhung WW Ladung"), schalter_eintrag("Überhöhung HK Vorlauf"), MISCHERAUSWAHL,
     MISCHER_INVERS, MISCHER_MIN, MISCHER_MAX, {MODULATION, "Inverse Ausgabe"}, {MODULATION, "Min. Ausgabe"},
     {MODULATION, "Max. Ausgabe"}, {"Min. Ausgabe", "="}, {"Max. Ausgabe", "="},
     {MODULATION, "Ausgabe wenn kein Verbraucher aktiv ist"}},
    {{0, 3, 2}, {4, 5, 41}, {6, 7, 2}, {8, 8, 41}, {9, 13, 2}},
    regeln(aktiviere(0, 1, 2), aktiviere(3))};

const Programm_Registrierungen<P608, P624, P640, P656, P672, P688, P800, P816, P896, P912, P928, P944, P960, P976, P992,
                               P1008, P1024>
    registrierung_Programme_608_1024;
// The class of 832 also serves the program numbers 848 to 863.
const Programm_Registrierung<P832> registrierung_P832{848};
}
