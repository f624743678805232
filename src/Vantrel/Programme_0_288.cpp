// Program classes of the program numbers 0 to 303: lists, storage types and rules.
#include "Vantrel/Vantrel_F_FKT_Programm.h"

using namespace Regeln;

namespace {

const Parameterliste LISTE_P0 = {{"Max1", "Aus"}, {"Max1", "Ein"}, {"Diff1", "Ein"}, {"Diff1", "Aus"},
                                 {"Max2", "Aus"}, {"Max2", "Ein"}, {"Min1", "Ein"},  {"Min1", "Aus"},
                                 {"Max1", nullptr}, {"Max2", nullptr}, {"Min1", nullptr}, {"Diff1", nullptr}};
const std::vector<Typlauf> TYPEN_P0 = {{0, 1, 10}, {2, 3, 2}, {4, 7, 10}, {8, 11, 41}};
const std::vector<Regel> REGELN_P0 = regeln(schalter(8, 0, 1), wenn(B1, schalter(9, 4, 5)), schalter(10, 6, 7),
                                            schalter(11, 2, 3));

const Programmtabelle P0{0, LISTE_P0, TYPEN_P0, REGELN_P0};
const Programmtabelle P16{16, LISTE_P0, TYPEN_P0, REGELN_P0};

const Programmtabelle P32{32, {{"Min3/Max3", "Max3"}, {"Min3/Max3", "Min3"}}, {{0, 1, 2}},
                          regeln(aktiviere(1), wenn(B1, setze_Text(0, "Max3 S2")), aktiviere(0))};

const Programmtabelle P48{48, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                          regeln(schalter(19, 0, 1), schalter(20, 2, 3), wenn(B2, schalter(21, 4, 5)),
                                 schalter(22, 7, 6), wenn(B4, schalter_benannt(23, 9, 8, "Min2 S1")),
                                 schalter(25, 13, 12), schalter(26, 15, 14), aktiviere(18))};

const Programmtabelle P64{64, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                          regeln(schalter(18, 0, 1), wenn(B2, schalter(19, 2, 3)), schalter(21, 7, 6),
                                 schalter(22, 9, 8), schalter(24, 13, 12), wenn(B1, schalter(26, 17, 16)))};

const Programmtabelle P80{80, Listenform::schwellen_27(), Typen::schwellen_27(),
                          regeln(schalter(18, 0, 1), wenn(B1, setze_Name(19, 2, 3, "Max2 S2")), schalter(19, 2, 3),
                                 wenn(B4, schalter(20, 4, 5)), schalter(21, 7, 6), schalter(22, 9, 8),
                                 schalter(24, 13, 12), wenn(B1, setze_Name(25, 15, 14, "Diff2 S3 - S2")),
                                 schalter(25, 15, 14))};

constexpr Varianten B1_ODER_B2 = B1 | B2;
const Programmtabelle P96{
    96, Listenform::schwellen_27(), Typen::schwellen_27(),
    regeln(schalter(18, 0, 1), schalter(19, 2, 3), wenn(B2, schalter_benannt(20, 4, 5, "Max3 S6")),
           schalter(21, 7, 6), schalter(22, 9, 8), wenn(B2, schalter(23, 11, 10)), schalter(24, 13, 12),
           schalter(25, 15, 14),
           wenn(B1_ODER_B2, {wenn(modulo8({2}), setze_Name(26, 17, 16, "Diff3 S5 - S6")),
                             wenn(modulo8({3}), setze_Name(26, 17, 16, "Diff3 S1/S5 - S4/S6")),
                             wenn(ohne(modulo8({2, 3})), setze_Name(26, 17, 16, "Diff3 S1 - S4")),
                             schalter(26, 17, 16)}))};

const std::vector<Regel> REGELN_P112 = regeln(schalter(18, 0, 1), schalter(19, 2, 3), schalter(21, 7, 6),
                                              schalter(22, 9, 8), schalter(24, 13, 12), schalter(25, 15, 14));
const Programmtabelle P112{112, Listenform::schwellen_27(), Typen::schwellen_27(), REGELN_P112};
const Programmtabelle P144{144, Listenform::schwellen_27(), Typen::schwellen_27(), REGELN_P112};

const Programmtabelle P128{128, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(schalter(16, 0, 1), aktiviere(23), min3max3_Paar(23, "Min3 S4", B1, "Max3 S4", "Max3 S3"),
                                  schalter(18, 7, 6), wenn(B2, schalter_benannt(19, 9, 8, "Min2 S4")),
                                  schalter(20, 11, 10), wenn(B2, schalter_benannt(21, 13, 12, "Diff2 S4 - S2")))};

const Programmtabelle P160{160, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(wenn(B8, setze_Name(16, 0, 1, "Max1 S6")), schalter(16, 0, 1),
                                  wenn(B4, setze_Name(17, 2, 3, "Max2 S4")), schalter(17, 2, 3),
                                  aktiviere(23), min3max3_Paar(23, "Min3 S4", B1, "Max3 S4", "Max3 S3"), schalter(18, 7, 6),
                                  schalter(19, 9, 8), schalter(20, 11, 10),
                                  namen_nach(B1_ODER_B2, 21, 13, 12, "Diff2 S5 - S4", "Diff2 S5 - S3"),
                                  schalter(21, 13, 12))};

const Programmtabelle P176{176, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(wenn(B8, setze_Name(19, 0, 1, "Max1 S6")),
                                  schalter_Paar_benannt(19, 0, 1, "Max1 S6"), schalter(20, 2, 3), schalter(21, 4, 5),
                                  schalter(22, 7, 6), schalter(23, 9, 8), wenn(B4, schalter(24, 11, 10)),
                                  schalter(25, 13, 12), schalter(26, 15, 14), schalter(27, 17, 16), aktiviere(18))};

const Programmtabelle P192{192, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(schalter(19, 0, 1), schalter(20, 2, 3), schalter_benannt(21, 4, 5, "Max3 S3"),
                                  schalter(22, 7, 6), schalter_benannt(23, 9, 8, "Min2 S4"),
                                  wenn(B4, schalter(24, 11, 10)), schalter(25, 13, 12), schalter(26, 15, 14),
                                  schalter_benannt(27, 17, 16, "Diff3 S4 - S3"), aktiviere(18))};

const Programmtabelle P208{
    208, Listenform::gemischt_25(), Typen::gemischt_25(),
    regeln(schalter(17, 0, 1), schalter(18, 2, 3),
           min3max3_Paar(18, nullptr, B2, "Max3 S5", "Max3 S4"),
           schalter(19, 7, 6), wenn(B4, schalter(20, 9, 8)), schalter(21, 11, 10), schalter(22, 13, 12),
           aktiviere(16))};

const Programmtabelle P224{224, Listenform::schwellen_28(), {{0, 11, 10}, {12, 17, 2}, {18, 27, 41}},
                           regeln(schalter(19, 0, 1), schalter(20, 2, 3), schalter(21, 4, 5), schalter(22, 7, 6),
                                  wenn(B8, {schalter(23, 9, 8), schalter(24, 11, 10)}), schalter(25, 13, 12),
                                  schalter(26, 15, 14), schalter(27, 17, 16), aktiviere(18))};

const Programmtabelle P240{240, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(schalter_benannt(19, 0, 1, "Max1 S3"), schalter_benannt(20, 2, 3, "Max2 S4"),
                                  schalter(22, 7, 6), schalter_benannt(23, 9, 8, "Min2 S2"),
                                  schalter_benannt(25, 13, 12, "Diff1 S1/S2 - S3"),
                                  schalter_benannt(26, 15, 14, "Diff2 S1/S2 - S4"), aktiviere(18))};

const Programmtabelle P256{256, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                           regeln(schalter(18, 0, 1), wenn(B2, schalter(19, 2, 3)), schalter(21, 7, 6),
                                  schalter(22, 9, 8), schalter_benannt(24, 13, 12, "Diff1 S1 - S3"),
                                  schalter_benannt(25, 15, 14, "Diff2 S2 - S3"), wenn(B1, schalter(26, 17, 16)))};

const Programmtabelle P272{272, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                           regeln(schalter(18, 0, 1), schalter(19, 2, 3), schalter(21, 7, 6), schalter(22, 9, 8),
                                  schalter(23, 11, 10), schalter(24, 13, 12), schalter(25, 15, 14),
                                  wenn(B1, schalter(26, 17, 16)))};

const Programmtabelle P288{288, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(schalter_benannt(16, 0, 1, "Max1 S3"), aktiviere(23), min3max3_Paar(23, "Min3 S5", B2, "Max3 S5", "Max3 S4"),
                                  schalter(18, 7, 6), schalter_benannt(19, 9, 8, "Min2 S2"),
                                  schalter_benannt(20, 11, 10, "Diff1 S1/S2 - S3"),
                                  wenn(B1, schalter_benannt(22, 15, 14, "Diff3 S1 - S2")))};

const Programm_Registrierungen<P0, P16, P32, P48, P64, P80, P96, P112, P128, P144, P160, P176, P192, P208, P224,
                               P240, P256, P272, P288>
    registrierung;
}
