#pragma once
// What the page object list needs of the page that owns it, and of the object
// directory that some pages show beside it. The page window implements
// Seitenschnittstelle; the object directory model of text pages implements
// ObjVerzSchnittstelle. Both are plain interfaces so that the object list can
// be used (and tested) without a window.

class Objekt;
class Objektliste;

// The object directory of a page: it mirrors the page's object chain and is
// told of every change in it.
class ObjVerzSchnittstelle
{
public:
    virtual ~ObjVerzSchnittstelle() = default;
    // Adds a node for the object at the end (vorne false) or at the front.
    virtual void Append(Objekt* obj, Objektliste* liste, bool vorne) = 0;
    // Selects the object's node; null selects none.
    virtual void select_Objekt(Objekt* obj) = 0;
    virtual void remove_Objekt(Objekt* obj) = 0;
    virtual void move_Objekt_first(Objekt* obj) = 0;
    virtual void move_Objekt_last(Objekt* obj) = 0;
    // Rebuilds every node from the list (after undo and redo).
    virtual void set_Objektliste(Objektliste* liste) = 0;
};

class Seitenschnittstelle
{
public:
    virtual ~Seitenschnittstelle() = default;
    // The page's current snapshot; undo and redo move it along the chain.
    virtual Objektliste* get_aktuelle_Liste() const = 0;
    virtual void set_aktuelle_Liste(Objektliste* liste) = 0;
    // Ends a running mouse or key edit and files or drops its pending snapshot.
    virtual void finish_Edit() = 0;
    // Whether the object may stand on this page: > 0 accepted, 0 refused,
    // < 0 accepted in part. The page may replace the object (deleting the one
    // it received) or shrink it; the reference then holds what it kept.
    virtual int check_element_supported(Objekt*& obj) = 0;
    // Applies the format remembered by the format-transfer tool.
    virtual void apply_Format() = 0;
    // The page's object directory; null on pages without one.
    virtual ObjVerzSchnittstelle* get_ObjVerz_Model() const = 0;
};
