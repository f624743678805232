/*
 * Keeps up to ten states and the ascending thresholds between them while they are edited.
 * Inserting or removing a state shifts two things in step: the thresholds held here and the
 * caller's contents, reached through a callback object that may be null. Each operation that
 * changes thresholds ends in korrigiere, which restores their order.
 */
#include "Dialoge/Toggle_Zustaende.h"
#include <algorithm>

void Toggle_Zustaende::set_analog()
{
    digital = false;
    current = 0;
}

void Toggle_Zustaende::set_digital()
{
    digital = true;
    current = 0;
    preview = 0;
}

void Toggle_Zustaende::set_anz(int n)
{
    if (n < 2 || n > MAX_ZUSTAENDE)
        return;
    anz = n;
    // Thresholds coming into use may be out of order: going from 2 to 4 states with 50, 0, 0 gives
    // 50, 51, 52.
    korrigiere();
}

void Toggle_Zustaende::set_preview(int p)
{
    if (p < 0 || p > 9)
        return;
    preview = p;
}

void Toggle_Zustaende::set_values(const int* tabelle)
{
    // Reads anz - 1 entries, so the number of states has to be set first.
    for (int k = 0; k < anz - 1; ++k)
        werte[k] = tabelle[k];
    korrigiere();
}

void Toggle_Zustaende::set_value(int k, long wert)
{
    if (k < 0 || k >= MAX_ZUSTAENDE)
        return;
    werte[k] = wert;
    // With 10, 20, 30 in use, 25 typed into row 0 gives 25, 26, 30.
    korrigiere();
}

void Toggle_Zustaende::korrigiere()
{
    for (int k = 0; k + 1 < anz - 1; ++k)
        if (werte[k + 1] <= werte[k])
            werte[k + 1] = werte[k] + 1;
}

bool Toggle_Zustaende::can_next() const
{
    return current != 9 && current != anz - 1 && (!digital || current != 1);
}

bool Toggle_Zustaende::prev()
{
    if (current <= 0)
        return false;
    --current;
    return true;
}

bool Toggle_Zustaende::next()
{
    if (current > 8 || current >= anz - 1 || (digital && current >= 1))
        return false;
    ++current;
    return true;
}

bool Toggle_Zustaende::add_state(Toggle_Zustandsinhalt* inhalt)
{
    if (digital || anz >= MAX_ZUSTAENDE)
        return false;
    // The shown state sits behind the insertion point and moves up by one, so the index follows
    // it.
    if (preview > current)
        ++preview;
    ++anz;
    ++current;
    const int n = anz, c = current;
    if (c == n - 1) {
        // The former closing row becomes a threshold one above its predecessor.
        werte[n - 2] = (n >= 3 ? werte[n - 3] : 0) + 1;
    } else {
        // From the top down, so that no state is overwritten before it has been moved on.
        for (int k = n - 1; k >= c + 1; --k)
            if (inhalt)
                inhalt->verschiebe(k, k - 1);
        for (int k = n - 2; k >= c + 1; --k)
            werte[k] = werte[k - 1];
        // Thresholds 10, 20 with state 1 current become 10, 20, 21: the new state covers only 21,
        // the old last state all above.
        werte[c] = werte[c - 1] + 1;
    }
    if (inhalt)
        inhalt->neu(c);
    korrigiere();
    return true;
}

bool Toggle_Zustaende::remove_state(Toggle_Zustandsinhalt* inhalt)
{
    if (digital || anz <= 2)
        return false;
    const int c = current;
    if (preview > c)
        --preview;
    --anz;
    const int n = anz;
    if (c < n) {
        for (int k = c; k <= n - 1; ++k)
            if (inhalt)
                inhalt->verschiebe(k, k + 1);
        // The state that follows takes over the removed range: 10, 20, 30 without state 1 becomes
        // 10, 30.
        for (int k = c; k <= n - 2; ++k)
            werte[k] = werte[k + 1];
    } else if (preview == c) {
        // The last state was both shown and removed, so the page falls back to the new last one.
        preview = n - 1;
    }
    if (c > 0)
        current = c - 1;
    if (inhalt)
        inhalt->frei(n);
    korrigiere();
    return true;
}

wxString Toggle_Zustaende::get_label(int k) const
{
    if (k == 0)
        return wxString::FromUTF8("xxx ≤");
    // The lower bound is the threshold of the row before.
    if (k == anz - 1)
        return wxString::Format("%ld < xxx", werte[k - 1]);
    return wxString::Format(wxString::FromUTF8("%ld < xxx ≤"), werte[k - 1]);
}

wxString Toggle_Zustaende::get_counter() const
{
    return wxString::Format(digital ? "%d/2" : "%d/10", current + 1);
}

wxImage Toggle_Zustaende::Platzhalterbild()
{
    wxImage bild(80, 80);
    bild.InitAlpha();
    unsigned char* alpha = bild.GetAlpha();
    std::fill(alpha, alpha + 80 * 80, 0);
    // Index 0 is the first pixel of the top row, index 80 the first of the second row.
    alpha[0] = 2;
    alpha[80] = 3;
    return bild;
}
