#pragma once
// The window side of a project's trees: the controls that show them, their
// icon lists, the toolkit's page-menu items of the trees' families and the
// Delete key on a data-file item. The tree manager owns it (set_Anzeige) and
// lets it go before its trees.
#include "Verwaltung/TreeVerwaltung.h"
#include <vector>

class Baumansicht;
class wxWindow;
class wxMenuItem;
class wxImageList;
class wxBitmap;
class wxKeyEvent;

// Builds the "Symbole" branch in every tree that offers symbols, from the data
// directory's "Symbols" folder; may append pictures to a tree's image list.
// Registered by the tree subsystem that owns it; without it nothing happens.
using Symbole_Builder = void (*)(const Baumliste& baeume, Baumfeld<wxImageList*>& listen);
void registriere_Symbole_Builder(Symbole_Builder builder);

class Baumansichten : public Baumanzeige
{
public:
    // Lets the controls that show the manager's trees be made, hidden, as
    // children of `eltern`, each with its icon list. Each is made when first
    // asked for (all at once with a builder of symbols). Makes the page-menu
    // items of the families' rows.
    Baumansichten(TreeVerwaltung& baeume, wxWindow* eltern);
    ~Baumansichten() override;
    Baumansichten(const Baumansichten&) = delete;
    Baumansichten& operator=(const Baumansichten&) = delete;

    // The control that shows a tree (null: the index has no tree).
    Baumansicht* get_Ansicht(unsigned typ) const;
    Baumansicht* get_Ansicht_von(const myTrees* baum) const;
    // The page-menu items of a tree index (null past the last tree); items
    // appended to a menu belong to it, the others are released here.
    const std::vector<wxMenuItem*>* get_Menu_Items(unsigned typ) const;
    // Those of the index whose tree this is (null for none).
    const std::vector<wxMenuItem*>* get_Menu_Items_von(const myTrees* baum) const;
    // Delete on a data-file item of the focused control takes that file out
    // of all trees; other keys pass.
    void on_Key_Down(wxKeyEvent& event);

private:
    TreeVerwaltung& Baeume;
    wxWindow* Eltern;
    mutable Baumfeld<Baumansicht*> Ansichten;
    Baumfeld<std::vector<wxMenuItem*>> Menu_Items;

    // The icon list of tree t's control: its own pictures, or the 40 icons
    // (loaded here when not handed over).
    wxImageList* Bildliste(const myTrees& t, const std::vector<wxBitmap>* symbole) const;
    Baumansicht* mache_Ansicht(unsigned typ, myTrees& t, wxImageList* liste) const;
    void erzeuge_Menu_Items();
    void loesche_Menu_Items();
};

// Makes the controls of the manager's trees under `eltern` and hands them to it.
Baumansichten& zeige_Baeume(TreeVerwaltung& baeume, wxWindow* eltern);
// What shows the manager's trees in the window; null when nothing does.
Baumansichten* Baumansichten_von(const TreeVerwaltung* baeume);
