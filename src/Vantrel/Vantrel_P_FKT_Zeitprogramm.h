#pragma once
#include "Vantrel/Vantrel_FKT.h"

// The time program, function number 48: five weekly programs, each with seven weekday
// switches and three time windows (begin, end, value, link byte, outputs byte). The
// 110 parameters are the record's fields in record order, grouped by field: 35
// switches (program by program, Sunday first), then 15 begins, 15 ends, 15 values,
// 15 link bytes and 15 outputs bytes (program by program, window by window).
class Vantrel_P_FKT_Zeitprogramm : public Vantrel_P_FKT
{
public:
    Vantrel_P_FKT_Zeitprogramm(ReglerModell* owner, int nummer);
    // Names the function "Zeitprogramm" and marks switches, begins, ends and, by the
    // program number, the values active.
    bool evaluate_parameter() override;
    // Group nodes by program number, program nodes with the weekday switches as
    // buttons, window nodes with begin, end and (by the value switch) value.
    bool add_to_Trees(const Baumfeld<Katalogitem>& eltern, int bild) override;
    // The programs erster to letzter (indexes 0 to 4, both inclusive) under the group
    // node G; the values are offered only when wertschalter is not 0.
    bool add_Zeitprogramm_Items(const Baumfeld<Katalogitem>& gruppe, int erster, int letzter, int wertschalter);

    static constexpr int PROGRAMME = 5;
    static constexpr int TAGE = 7;
    static constexpr int FENSTER = 3;
    static constexpr int PARAMETERANZAHL = 110;
    static constexpr int BLOCKGROESSE = 188;
    // Parameter numbers of the fields of program p (0 to 4), weekday d (0 Sunday to
    // 6 Saturday) and window w (0 to 2).
    static constexpr int schalter(int p, int d) { return TAGE * p + d; }
    static constexpr int beginn(int p, int w) { return 35 + FENSTER * p + w; }
    static constexpr int ende(int p, int w) { return 50 + FENSTER * p + w; }
    static constexpr int wert(int p, int w) { return 65 + FENSTER * p + w; }
    static constexpr int verknuepfung(int p, int w) { return 80 + FENSTER * p + w; }
    static constexpr int ausgaenge(int p, int w) { return 95 + FENSTER * p + w; }
    // True when the value of a window of program p is offered under program number n.
    static bool wert_aktiv(int32_t n, int p);
    // The value switch: parameter 18 ("Zeitprog. Sollwerte") of the mixer (34) as
    // stored, 0 without a mixer.
    int get_Wertschalter() const;
};
