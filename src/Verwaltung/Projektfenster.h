#pragma once
// What the window side adds to the projects it shows: what shows their trees
// and where their pages are shown. A project asks for both when it is made;
// without a window side (the command line, the tests of the model) it has
// neither: its trees have no controls and its pages no window.
#include <memory>

class TreeVerwaltung;
class Baumanzeige;
class Seitenflaeche;

class Projektfenster
{
public:
    virtual ~Projektfenster() = default;
    // What shows the trees of a new project's tree manager (null: nothing).
    virtual std::unique_ptr<Baumanzeige> mache_Baumanzeige(TreeVerwaltung& baeume) const = 0;
    // Where the project's pages are shown (null: nowhere).
    virtual const Seitenflaeche* get_Seitenflaeche() const = 0;
};
