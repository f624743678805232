#pragma once
// Stored numbers behind controls that show only some of them. A dialog shows
// a stored value whole, and OK without an edit changes nothing: until the
// user changes the control the number handed in is given back.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <vector>

// A choice filled with entries of known values. A value without an entry
// leaves no entry selected; until the user picks one the value handed in is
// given back, so that OK keeps what the record had. Such a value shows the
// fallback entry when there is one (-1: none selected).
class Listenwert
{
public:
    Listenwert(wxChoice* c, std::vector<int> werte, int rueckfall = -1);
    void set(int wert);
    int get() const;
    // The entry of the value, -1 none.
    int index_von(int wert) const;

private:
    wxChoice* choice;
    std::vector<int> Werte;
    int Rueckfall;
    int gesetzt = 0;
    bool gesetzt_ohne_Eintrag = false;
};

// The entries 0 to n-1 of a choice whose stored value is the entry's index.
std::vector<int> Listenindizes(int n);

// A check box for a stored number of which it shows only ticked or not. Until
// the user changes the box the number handed in is given back, so that OK
// keeps a value the box cannot tell apart from another (a 2 beside the 1 it
// ticks for); a changed box gives its own number, `an` ticked and `aus` not.
// Before any set the box's own state counts as handed in.
class Ankreuzwert
{
public:
    explicit Ankreuzwert(wxCheckBox* b, int an = 1, int aus = 0);
    void set(int wert, bool angekreuzt);
    // Ticked for every number but 0.
    void set(int wert) { set(wert, wert != 0); }
    int get() const;
    // Whether the box now shows other than it was given.
    bool geaendert() const;

private:
    wxCheckBox* box;
    int An, Aus;
    int gesetzt;
    bool gezeigt;
};
