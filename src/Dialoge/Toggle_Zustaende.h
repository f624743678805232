#pragma once
// The states of a value-dependent object while its dialog edits them: analog
// or digital, how many states (2 to 10), the state being edited, the state the
// page shows, and the thresholds between the states. It holds no window: the
// dialog shows what it says and calls its operations from the buttons. What a
// state carries (texts, picture, link) lives with the dialog; the model tells
// it through Toggle_Zustandsinhalt when states move or are renewed.
//
// Analog: state 0 covers values up to and including threshold 0, state k the
// values above threshold k-1 up to threshold k, the last state everything
// above threshold n-2. Digital: state 0 is off, state 1 on.
#include <wx/image.h>
#include <wx/string.h>

// What the dialog keeps per state, moved along with the states.
class Toggle_Zustandsinhalt
{
public:
    virtual ~Toggle_Zustandsinhalt() = default;
    // State `nach` takes everything state `von` holds.
    virtual void verschiebe(int nach, int von) = 0;
    // A newly inserted state: fresh texts, picture, path and link.
    virtual void neu(int k) = 0;
    // A slot that fell out of use: fresh texts and picture; path and link stay.
    virtual void frei(int k) = 0;
};

class Toggle_Zustaende
{
public:
    static constexpr int MAX_ZUSTAENDE = 10;

    bool is_digital() const { return digital; }
    int get_anz() const { return anz; }
    int get_current() const { return current; }
    int get_preview() const { return preview; }
    long get_value(int k) const { return werte[k]; }

    // Analog clears the current state; digital also the preview state. The
    // number of states, the thresholds and the contents stay.
    void set_analog();
    void set_digital();
    // Ignored outside 2..10.
    void set_anz(int n);
    // Ignored above 9 (and below 0); not compared with the number of states.
    void set_preview(int p);
    // Thresholds 0 to n-2 from the table, then corrected upwards.
    void set_values(const int* tabelle);
    // A threshold row typed by the user; corrected upwards at once.
    void set_value(int k, long wert);
    // Each threshold at or below its predecessor becomes one above it, in
    // order, so corrections carry on; the closing row is never touched.
    void korrigiere();

    // Previous and next state; false when there is none (digital stops at 1).
    bool prev();
    bool next();
    // Inserts a state after the current one and makes it current; false at
    // 10 states or in digital mode.
    bool add_state(Toggle_Zustandsinhalt* inhalt);
    // Removes the current state; false at 2 states or in digital mode.
    bool remove_state(Toggle_Zustandsinhalt* inhalt);
    // The preview check box: ticking it shows the current state on the page.
    void take_preview() { preview = current; }

    bool can_prev() const { return current != 0; }
    bool can_next() const;
    bool can_add() const { return anz != MAX_ZUSTAENDE; }
    bool can_remove() const { return anz > 2; }

    // Threshold row k: shown (analog, k < n), editable (k < n-1), its label
    // ("xxx ≤", "%ld < xxx ≤", "%ld < xxx" for the closing row).
    bool is_row_shown(int k) const { return !digital && k < anz; }
    bool is_row_editable(int k) const { return !digital && k < anz - 1; }
    wxString get_label(int k) const;
    // The label of both digital rows.
    static wxString get_digital_label() { return "xxx ="; }
    // "%d/10" analog, "%d/2" digital, with the current state + 1.
    wxString get_counter() const;

    // The picture that stands for a state without one: 80 x 80, transparent
    // but for two pixels (the dialog shows it, the picture object stores it).
    static wxImage Platzhalterbild();

private:
    bool digital = false;
    int anz = 2;
    int current = 0;
    int preview = 0;
    long werte[MAX_ZUSTAENDE] = {};
};
