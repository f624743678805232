#pragma once
// What a page asks of its editor while it is shown. The editor of the shown
// page (the window side's Seiteneditor) tells the page it is there when it is
// made and that it goes when it ends; a page that is not shown has none, and
// what it would ask of one is then not needed (no edit runs, no menu shows).
class ObjVerzSchnittstelle;

class Seitenbearbeitung
{
public:
    virtual ~Seitenbearbeitung() = default;
    // Ends a running mouse or key edit and files or drops its pending snapshot.
    virtual void finish_Edit() = 0;
    virtual void show_Kontextmenu(bool for_object) = 0;
    virtual void copy_Objekt() = 0;
    virtual void paste_Objekte() = 0;
    // Gives the keyboard to where the page's keys belong.
    virtual void set_Fokus() = 0;
    // The page's object directory while it has one, else null.
    virtual ObjVerzSchnittstelle* get_ObjVerz_Model() const = 0;
};
