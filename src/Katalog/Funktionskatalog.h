#pragma once
// The function data a project draws on, per device tree, as a tree of plain
// nodes: each node has the text and pictures its tree item shows, whether it
// is bold and opened, and the data the item carries (the prototype page
// object, a loaded data file's datObjekt, a controller function's fktObjekt).
// The loaders fill it, the lookups read it, and a tree control only shows it;
// it needs no window, so the loaders run in a batch run or a fuzz target too.
#include <wx/clntdata.h>
#include <wx/string.h>
#include <memory>
#include <vector>

class Katalogknoten
{
public:
    // The pictures of the four states, as a tree control numbers them
    // (normal, selected, expanded, selected and expanded); -1: none.
    enum Bildart
    {
        NORMAL,
        AUSGEWAEHLT,
        OFFEN,
        AUSGEWAEHLT_OFFEN,
        BILDARTEN
    };

    const wxString& get_Text() const { return text; }
    int get_Bild(Bildart art = NORMAL) const { return bilder[art]; }
    bool ist_fett() const { return fett; }
    bool ist_offen() const { return offen; }
    // What the node carries; owned by the node.
    wxClientData* get_Daten() const { return daten.get(); }
    Katalogknoten* get_Eltern() const { return eltern; }
    size_t get_Anzahl() const { return kinder.size(); }
    Katalogknoten* get_Kind(size_t i) const { return i < kinder.size() ? kinder[i].get() : nullptr; }
    // The node's place among its parent's children (0 for the root).
    size_t get_Platz() const;

private:
    friend class Funktionskatalog;
    wxString text;
    int bilder[BILDARTEN] = {-1, -1, -1, -1};
    bool fett = false;
    bool offen = false;
    std::unique_ptr<wxClientData> daten;
    Katalogknoten* eltern = nullptr;
    std::vector<std::unique_ptr<Katalogknoten>> kinder;
};

// Told of every change of a catalogue, in the order it happens, so that a
// view can follow it step by step.
class Katalogbeobachter
{
public:
    virtual ~Katalogbeobachter() = default;
    // A new root (the old one, if any, has been removed before).
    virtual void Wurzel_neu(Katalogknoten& wurzel) = 0;
    // A node appended as the last child of its parent.
    virtual void angehaengt(Katalogknoten& knoten) = 0;
    // The node with its subtree is about to go.
    virtual void entfernt(Katalogknoten& knoten) = 0;
    // Text, pictures, bold state or data changed.
    virtual void geaendert(Katalogknoten& knoten) = 0;
    // The node was opened or closed.
    virtual void geoeffnet(Katalogknoten& knoten, bool offen) = 0;
};

class Funktionskatalog
{
public:
    Funktionskatalog() = default;
    ~Funktionskatalog();
    Funktionskatalog(const Funktionskatalog&) = delete;
    Funktionskatalog& operator=(const Funktionskatalog&) = delete;

    Katalogknoten* get_Wurzel() const { return wurzel.get(); }
    // Sets a new root, removing whatever the catalogue held.
    Katalogknoten* setze_Wurzel(const wxString& text, int bild, int bild_ausgewaehlt, wxClientData* daten);
    // Appends a node under `eltern` (null: nothing, the data are deleted).
    Katalogknoten* haenge_an(Katalogknoten* eltern, const wxString& text, int bild, int bild_ausgewaehlt,
                             wxClientData* daten);
    // Removes the node with its subtree (the root: the whole catalogue).
    void entferne(Katalogknoten* knoten);
    void entferne_Kinder(Katalogknoten* knoten);
    void leere();

    void setze_Text(Katalogknoten& k, const wxString& text);
    void setze_Bild(Katalogknoten& k, int bild, Katalogknoten::Bildart art = Katalogknoten::NORMAL);
    void setze_fett(Katalogknoten& k, bool fett);
    void setze_offen(Katalogknoten& k, bool offen);
    // Takes the data (owned from then); the old data are deleted.
    void setze_Daten(Katalogknoten& k, wxClientData* daten);

    // The nodes below `k` (all generations), or of the whole catalogue.
    size_t zaehle(const Katalogknoten& k, bool rekursiv = true) const;
    size_t get_Anzahl() const;
    // Whether the node belongs to this catalogue.
    bool enthaelt(const Katalogknoten* k) const;

    void beobachte(Katalogbeobachter* b);
    void vergiss(Katalogbeobachter* b);

private:
    std::unique_ptr<Katalogknoten> wurzel;
    std::vector<Katalogbeobachter*> beobachter;
};

// Every node below `k` in tree order (parents before their children).
template <class F>
void jeder_Knoten(const Katalogknoten& k, const F& f)
{
    for (size_t i = 0; i < k.get_Anzahl(); ++i) {
        Katalogknoten* kind = k.get_Kind(i);
        f(*kind);
        jeder_Knoten(*kind, f);
    }
}
