#pragma once
// What the parts a page window makes for itself ask of it: the drop target
// that places dragged objects and the object directory beside the page. They
// reach their page through this interface and never include the page, so the
// page, which makes them, is the one side that knows both.
#include <wx/gdicmn.h>
#include "Objekt/Seitenschnittstelle.h"

struct Editorzustand;
class Gruppe_Obj;

class Seitenbedienung : public Seitenschnittstelle
{
public:
    // Window pixels per page pixel.
    virtual double get_Zoom() const = 0;
    // The page's size in page pixels.
    virtual wxSize get_Groesse() const = 0;
    virtual Editorzustand& get_Editorzustand() const = 0;
    virtual void redraw_all(bool shift, bool flag) = 0;
    // Gives the page the keyboard focus.
    virtual void set_Fokus() = 0;

    // ---- dropped objects ----
    virtual bool can_add_element(Objekt* obj) = 0;
    virtual void update_Gruppe_from_Tree(Gruppe_Obj* gruppe) = 0;
    // Fits an object that sticks out of the page back into it; true when it changed.
    virtual bool fit_Objekt(Objekt* obj) = 0;

    // ---- the selected object ----
    virtual void show_Kontextmenu(bool for_object) = 0;
    virtual void copy_Objekt() = 0;
    virtual void paste_Objekte() = 0;
    virtual void delete_selected() = 0;
};
