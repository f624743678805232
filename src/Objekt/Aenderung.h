#pragma once
// One command's change of a page's objects, and the undo step it files. A
// command makes one Aenderung on the page's current list and tells it before
// it changes something; the first telling files the step (a snapshot of the
// objects as they are, or one the command prepared earlier, e.g. when a mouse
// drag began), later ones do nothing. When the command is done it calls
// fertig(). A change that ends unfinished after it filed its step (the command
// failed or threw halfway) puts the objects back as they were and drops the
// step, so that the page is left as before.
//
// The snapshots of Objektliste stay the storage: the step is the older
// snapshot in the list's chain. On a null list nothing is recorded.
class Objektliste;

class Aenderung
{
public:
    explicit Aenderung(Objektliste* liste);
    ~Aenderung();
    Aenderung(const Aenderung&) = delete;
    Aenderung& operator=(const Aenderung&) = delete;

    // Before a change: the first call files the step.
    void vorher();
    // Before a change, with the snapshot of the objects taken before the
    // command began; the change owns it from here on. Told already, the
    // snapshot is dropped.
    void vorher(Objektliste* vorbereitet);
    // Whether the change was told (even on a null list).
    bool erfolgt() const { return erfolgt_; }
    // The command is done: the step stays.
    void fertig();

private:
    void lege_ab(Objektliste* schritt);
    void zurueck();

    Objektliste* liste_;
    Objektliste* schritt_ = nullptr;        // the step filed
    Objektliste* redo_ = nullptr;           // the redo chain, until the change is done
    Objektliste* abgeschnitten_ = nullptr;  // the steps beyond the limit, likewise
    Objektliste* letzter_ = nullptr;        // the oldest step kept, above them
    bool erfolgt_ = false;
    bool fertig_ = false;
};

// A command that changes in one go: one step, then `aendern`.
template <class F>
void als_ein_Schritt(Objektliste* liste, F&& aendern)
{
    Aenderung aenderung(liste);
    aenderung.vorher();
    aendern();
    aenderung.fertig();
}
