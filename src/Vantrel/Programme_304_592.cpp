// Program classes of the program numbers 304 to 607: lists, storage types and rules.
#include "Vantrel/Vantrel_F_FKT_Programm.h"

using namespace Regeln;

namespace {
constexpr Varianten B2_ODER_B8 = B2 | B8;

const Programmtabelle P304{304, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                           regeln(schalter(18, 0, 1), schalter_benannt(19, 2, 3, "Max2 S3"), schalter(21, 7, 6),
                                  schalter(22, 9, 8), schalter_benannt(23, 11, 10, "Min3 S4"), schalter(24, 13, 12),
                                  schalter_benannt(25, 15, 14, "Diff2 S4 - S3"), wenn(B1, schalter(26, 17, 16)))};

const Programmtabelle P320{
    320, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
    regeln(schalter_benannt(18, 0, 1, "Max1 S2"), schalter(19, 2, 3), wenn(B8, setze_Name(20, 4, 5, "Max3 S3")),
           schalter(20, 4, 5), schalter(21, 7, 6), schalter_benannt(22, 9, 8, "Min2 S5"),
           schalter_benannt(23, 11, 10, "Min3 S6"), schalter_benannt(24, 13, 12, "Diff1 S1 - S2"), schalter(25, 15, 14),
           namen_nach(B8, 26, 17, 16, "Diff3 S6 - S3", "Diff3 S6 - S2"), schalter(26, 17, 16))};

const Programmtabelle P336{336, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(schalter(19, 0, 1), schalter(20, 2, 3), schalter(21, 4, 5), schalter(22, 7, 6),
                                  wenn(B4, schalter_benannt(23, 9, 8, "Min2 S1")),
                                  schalter_benannt(24, 11, 10, "Min3 S5"), schalter(25, 13, 12), schalter(26, 15, 14),
                                  schalter(27, 17, 16), aktiviere(18))};

const Programmtabelle P352{352, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(schalter(16, 0, 1), schalter_benannt(17, 2, 3, "Max2 S4"), aktiviere(23),
                                  min3max3_Paar(23, "Min3 S4", B4, "Max3 S4", "Max3 S3"), schalter(18, 7, 6),
                                  schalter(19, 9, 8), schalter(20, 11, 10),
                                  schalter_benannt(21, 13, 12, "Diff2 S5 - S4"))};

const Programmtabelle P368{368, Listenform::schwellen_27(), Typen::schwellen_27(),
                           regeln(schalter(18, 0, 1), schalter(19, 2, 3), schalter(20, 4, 5), schalter(21, 7, 6),
                                  schalter(22, 9, 8), schalter(23, 11, 10), schalter(24, 13, 12), schalter(25, 15, 14),
                                  schalter(26, 17, 16))};

const Programmtabelle P384{384, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                           regeln(schalter_benannt(18, 0, 1, "Max1 S2"), schalter(19, 2, 3), schalter(21, 7, 6),
                                  schalter_benannt(22, 9, 8, "Min2 S5"), schalter_benannt(24, 13, 12, "Diff1 S1 - S2"),
                                  schalter(25, 15, 14), schalter_benannt(26, 17, 16, "Diff3 S3 - S2"))};

const Programmtabelle P400{400, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(schalter(19, 0, 1), schalter_benannt(20, 2, 3, "Max2 S4"),
                                  schalter_benannt(21, 4, 5, "Max3 S5"), schalter(22, 7, 6),
                                  schalter_benannt(23, 9, 8, "Min2 S3"), wenn(B2, schalter_benannt(24, 11, 10, "Min3 S3")),
                                  schalter(25, 13, 12), schalter_benannt(26, 15, 14, "Diff2 S3 - S4"),
                                  schalter_benannt(27, 17, 16, "Diff3 S3 - S5"), aktiviere(18))};

const Programmtabelle P416{416, Listenform::gemischt_25(), Typen::gemischt_25(),
                           regeln(schalter_benannt(17, 0, 1, "Max1 S1"), schalter_benannt(18, 2, 3, "Max2 S2"),
                                  min3max3_Paar(18, "Min3 S4", B4, "Max3 S4", "Max3 S3"),
                                  schalter_benannt(19, 7, 6, "Min1 S4"),
                                  wenn(B2_ODER_B8, regeln(namen_nach(B8, 20, 9, 8, "Min2 S4", "Min2 S5"),
                                                          schalter(20, 9, 8))),
                                  schalter_benannt(21, 11, 10, "Diff1 S4 - S1"),
                                  schalter_benannt(22, 13, 12, "Diff2 S4 - S2"), wenn(B2, schalter(23, 15, 14)),
                                  aktiviere(16))};

const Programmtabelle P432{432, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(schalter(16, 0, 1), namen_nach(B1, 17, 2, 3, "Max2 S2", "Max2 S4"), schalter(17, 2, 3),
                                  aktiviere(23), min3max3_Paar(23, "Min3 S5", B2, "Max3 S5", "Max3 S4"),
                                  schalter(18, 7, 6), schalter_benannt(19, 9, 8, "Min2 S3"), schalter(20, 11, 10),
                                  namen_nach(B1, 21, 13, 12, "Diff2 S3 - S2", "Diff2 S3 - S4"), schalter(21, 13, 12))};

const Programmtabelle P448{
    448, Listenform::gemischt_24(), Typen::gemischt_24(),
    regeln(wenn(B1, setze_Name(16, 0, 1, "Max1 S4")), schalter(16, 0, 1), schalter(17, 2, 3), aktiviere(23),
           wenn_nicht_null(23, {wenn(B8, aktiviere_mit_Text(5, "Min3 S4")), wenn(ohne(B8), aktiviere_mit_Text(5, "Min3 S5")),
                                wenn(B4, aktiviere_mit_Text(4, "Max3 S5")), wenn(ohne(B4), aktiviere_mit_Text(4, "Max3 S4"))}),
           schalter(18, 7, 6), schalter(19, 9, 8), wenn(B1, setze_Name(20, 11, 10, "Diff1 S1 - S4")), schalter(20, 11, 10),
           schalter_benannt(21, 13, 12, "Diff2 S5 - S3"), wenn(B2, schalter(22, 15, 14)))};

const Programmtabelle P464{464, Listenform::schwellen_28(), Typen::schwellen_28_Vorrang(),
                           regeln(schalter(19, 0, 1), schalter(20, 2, 3), schalter(22, 7, 6),
                                  schalter_benannt(23, 9, 8, "Min2 S4"), wenn(B2, schalter_benannt(24, 11, 10, "Min3 S4")),
                                  schalter_benannt(25, 13, 12, "Diff1 S1 - S2/S3"),
                                  schalter_benannt(26, 15, 14, "Diff2 S4 - S2"),
                                  schalter_benannt(27, 17, 16, "Diff3 S4 - S3"), aktiviere(18))};

const Programmtabelle P480{480, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                           regeln(schalter_benannt(18, 0, 1, "Max1 S2"), schalter_benannt(19, 2, 3, "Max2 S2"),
                                  schalter_benannt(20, 4, 5, "Max3 S4"), schalter(21, 7, 6),
                                  schalter_benannt(22, 9, 8, "Min2 S3"), schalter(23, 11, 10),
                                  schalter_benannt(24, 13, 12, "Diff1 S1 - S2"),
                                  schalter_benannt(25, 15, 14, "Diff2 S3 - S2"),
                                  namen_nach(B1, 26, 17, 16, "Diff3 S1/S3/S5 - S4", "Diff3 S5 - S4"),
                                  schalter(26, 17, 16))};

const Programmtabelle P496{496, Listenform::schwellen_27(), Typen::schwellen_27_Vorzeichen(),
                           regeln(schalter_benannt(18, 0, 1, "Max1 S2"), schalter_benannt(19, 2, 3, "Max2 S2"),
                                  schalter(20, 4, 5), schalter(21, 7, 6), schalter_benannt(22, 9, 8, "Min2 S3"),
                                  schalter_benannt(23, 11, 10, "Min3 S4"), schalter_benannt(24, 13, 12, "Diff1 S1 - S2"),
                                  schalter_benannt(25, 15, 14, "Diff2 S3 - S2"),
                                  schalter_benannt(26, 17, 16, "Diff3 S4 - S2"))};

const Programmtabelle P512{512, Listenform::schwellen_27(), Typen::schwellen_27(),
                           regeln(schalter(18, 0, 1), schalter(19, 2, 3), schalter_benannt(20, 4, 5, "Max3 S6"),
                                  schalter(21, 7, 6), schalter_benannt(22, 9, 8, "Min2 S3"),
                                  schalter_benannt(23, 11, 10, "Min3 S5"), schalter(24, 13, 12),
                                  schalter_benannt(25, 15, 14, "Diff2 S3 - S4"),
                                  schalter_benannt(26, 17, 16, "Diff3 S5 - S6"))};

const Programmtabelle P528{528, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(schalter(16, 0, 1), schalter_benannt(17, 2, 3, "Max2 S4"), aktiviere(23),
                                  min3max3_Paar(23, "Min3 S6", B1, "Max3 S6", "Max3 S5"), schalter(18, 7, 6),
                                  schalter_benannt(19, 9, 8, "Min2 S3"), schalter(20, 11, 10),
                                  schalter_benannt(21, 13, 12, "Diff2 S3 - S4"))};

const Programmtabelle P544{544, Listenform::schwellen_27(), Typen::schwellen_27(),
                           regeln(schalter(18, 0, 1), schalter_benannt(19, 2, 3, "Max2 S3"),
                                  schalter_benannt(20, 4, 5, "Max3 S4"), schalter(21, 7, 6),
                                  schalter_benannt(22, 9, 8, "Min2 S2"), schalter_benannt(23, 11, 10, "Min3 S3"),
                                  schalter(24, 13, 12), schalter_benannt(25, 15, 14, "Diff2 S2 - S3"),
                                  schalter_benannt(26, 17, 16, "Diff3 S4 - S5"))};

const Programmtabelle P560{560, Listenform::schwellen_27(), Typen::schwellen_27(),
                           regeln(schalter(18, 0, 1), schalter(19, 2, 3), schalter_benannt(20, 4, 5, "Max3 S5"),
                                  schalter(21, 7, 6), schalter_benannt(22, 9, 8, "Min2 S3"), schalter(23, 11, 10),
                                  schalter(24, 13, 12), schalter_benannt(25, 15, 14, "Diff2 S3 - S4"),
                                  namen_nach(B1, 26, 17, 16, "Diff3 S3/S4 - S5", "Diff3 S4 - S5"),
                                  schalter(26, 17, 16))};

const Programmtabelle P576{576, Listenform::gemischt_24(), Typen::gemischt_24(),
                           regeln(schalter(16, 0, 1), schalter_benannt(17, 2, 3, "Max2 S1"), aktiviere(23),
                                  min3max3_Paar(23, "Min3 S4", B1, "Max3 S4", "Max3 S3"), schalter(18, 7, 6),
                                  schalter_benannt(19, 9, 8, "Min2 S4"), schalter(20, 11, 10),
                                  schalter_benannt(21, 13, 12, "Diff2 S4 - S1"))};

const Programmtabelle P592{592, Listenform::schwellen_27(), Typen::schwellen_27(),
                           regeln(schalter_benannt(18, 0, 1, "Max1 S3"), schalter(19, 2, 3),
                                  schalter_benannt(20, 4, 5, "Max3 S6"), schalter(21, 7, 6),
                                  schalter_benannt(22, 9, 8, "Min2 S2"), schalter(23, 11, 10),
                                  namen_nach(B1, 24, 13, 12, "Diff1 S1 - S3/S4", "Diff1 S1/S2 - S3"),
                                  schalter(24, 13, 12),
                                  namen_nach(B1, 25, 15, 14, "Diff2 S2 - S3/S4", "Diff2 S1/S2 - S4"),
                                  schalter(25, 15, 14), schalter_benannt(26, 17, 16, "Diff3 S5 - S6"))};

const Programm_Registrierungen<P304, P320, P336, P352, P368, P384, P400, P416, P432, P448, P464, P480, P496, P512, P528,
                               P544, P560, P576, P592>
    registrierung_Programme_304_592;
}
