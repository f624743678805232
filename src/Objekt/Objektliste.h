#pragma once
// One snapshot of a page's objects, chained to the older (Undo) and newer
// (Redo) snapshots. The page points to its current snapshot; undo and redo
// move that pointer along the chain. The list also carries the selection, the
// drawing order and the alignment of a selected temporary group.
#include <cstdint>
#include <vector>

class Gruppe_Obj;
class Objekt;
class Seitenschnittstelle;

// The object as the temporary group a selection of several makes, else null.
Gruppe_Obj* as_temp_group(Objekt* obj);

class Objektliste
{
public:
    Objekt* first = nullptr;       // owned, with the whole chain behind it
    Objektliste* Undo = nullptr;   // older snapshot
    Objektliste* Redo = nullptr;   // newer snapshot
    Seitenschnittstelle* Seite = nullptr;  // not owned
    int32_t Auswahl = -1;
    int32_t vorherige_Auswahl = -1;

    // Snapshots kept before the current one; the oldest beyond go (and their
    // objects with them) when a new step is filed.
    static constexpr int max_Undo_Schritte_Standard = 100;
    static int get_max_Undo_Schritte();
    static void set_max_Undo_Schritte(int n);

    Objektliste() = default;
    // Objektliste_page
    explicit Objektliste(Seitenschnittstelle* seite);
    // Objektliste_values
    Objektliste(Seitenschnittstelle* seite, Objektliste* undo, Objektliste* redo, Objekt* first,
                int32_t auswahl, int32_t vorherige);
    // Deletes this snapshot's objects (not the other snapshots).
    ~Objektliste();
    Objektliste(const Objektliste&) = delete;
    Objektliste& operator=(const Objektliste&) = delete;

    void set_first(Objekt* obj) { first = obj; }
    int count_Objekte() const;
    bool check_Auswahl(int index, bool reset);
    Objekt* get_Objekt(int index) const;

    // ---- history ----
    // Steps are filed through an Aenderung (Objekt/Aenderung.h).
    void undo();
    void redo();
    void clear_Redo();
    void clear_Undo();
    void clear_all();
    // The objects and the selection copied into `ziel` as the snapshot of an
    // undo step: the copies are versions of the objects, which keep the
    // names of their pictures' copies (Objekt/Bildnummer.h).
    void copy_into(Objektliste* ziel);
    // Deep copies behind a dummy head: `head` holds a fresh default Objekt on
    // entry and the first copy (or null) on return; the dummy is deleted.
    void copy_Objekte(Objekt*& head);
    void copy_Objekte_flat(Objekt*& head) const;
    // The objects in the order they have with nothing selected: the members of
    // a selection group in the places ending the selection gives them. The
    // list stays as it is, selection and all (what an export reads).
    std::vector<Objekt*> Objekte_ohne_Auswahl() const;
    // Their flat copy, as copy_Objekte_flat makes it.
    void copy_Objekte_flat_ohne_Auswahl(Objekt*& head) const;
    static void delete_Objekte(Objekt* head);
    // Number of snapshots before this one.
    int count_Undo() const;
    int count_Redo() const;

    // ---- objects, order and selection ----
    // The page may refuse, replace or shrink the object; on success the list
    // owns it (with any objects linked behind it). With undo the add is one
    // change, filed once the page took the object (defined with Aenderung).
    bool add_Objekt(Objekt* obj, bool undo);
    // Where objects read from a file are appended: the list's last object
    // (null when it is empty) and the number of objects.
    struct Ende
    {
        Objekt* letztes = nullptr;
        int anzahl = 0;
    };
    // The end of the list, with no object in a mouse edit any more (as
    // add_Objekt leaves them).
    Ende beginne_Anfuegen();
    // Appends an object read from a file at `ende` and moves `ende` on, as
    // add_Objekt without undo does, but without a walk along the list for each
    // object (a page of thousands of objects would walk it thousands of times)
    // and without the format tool, which the reader applies once when the page
    // is read. False when the page refuses the object.
    bool add_Objekt_gelesen(Objekt* obj, Ende& ende);
    void remove_Objekt(int index, bool loeschen);
    void select_Objekt(int index, bool aufloesen, bool melden);
    void swap_Objekte(int a, int b);
    void sort_Objekte();
    void renumber_Objekte();
    bool move_to_Hintergrund(int index);
    bool move_to_Vordergrund(int index);
    void move_Objekt(int von, int nach);
    bool align_Gruppe(int kante);
    bool center_Gruppe(int achse);
    bool distribute_Gruppe(int achse);

private:
    friend class Aenderung;
    // The page's answer whether it takes the object (it may replace it); a
    // refusal is shown.
    int pruefe_Objekt(Objekt*& obj);
    void haenge_an(Objekt* obj);
    // A copy of the objects and the selection, chained to nothing, as
    // copy_into makes it.
    Objektliste* neuer_Schnappschuss();
    class Gruppe_Obj* selected_group(int min_childs);
    std::vector<Objekt*> nodes() const;
    void relink(const std::vector<Objekt*>& nodes);
};
