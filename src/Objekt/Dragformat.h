#pragma once
#include "Basis/XmlKnoten.h"
// The drag format table: which private clipboard format carries which object
// class between an object tree and a page. Each row is the format token (the
// part after "LIRVO_ID,"), the class that is sent under it and the factory
// that rebuilds it from the binary form.
//
// A page object class adds its factory row and its drag row with one line
// where it is defined (Objektklasse below), for example
//     const Objektklasse<Objekt> objekt_klasse("Objekt", 7, "Objekt");
// A class that declares its composition gives that line as the composition's
// name instead (Objekt/Zusammensetzung.h).
// A row of its own, Dragformat_Zeile or Dragformat_Empfang, serves a class
// that has a drag format and no factory row.
// The number is the row's place in the list of offered formats (rows are
// listed by number, the file-name format last); the token is spelled exactly as
// the format has always been spelled, upper case "OBJ" included where it is.
// The class needs a static create_from_binary(const Objektpuffer&).
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektpuffer.h"
#include <typeinfo>
#include <vector>

class Objekt;

using Drag_Fabrik = Objekt* (*)(const Objektpuffer& buffer);

struct Dragformat
{
    int nummer;
    const char* token;
    const std::type_info* klasse;  // null: accepted, but never sent
    Drag_Fabrik fabrik;
    // Rebuilt only while this process itself runs the drag (the object needs
    // state of the sending process, like the group's in-memory document).
    bool nur_eigener_Drag;
};

class Dragformat_Eintrag
{
public:
    Dragformat_Eintrag(int nummer, const char* token, const std::type_info* klasse, Drag_Fabrik fabrik,
                       bool nur_eigener_Drag = false);
};

// The usual row: sent for objects whose class is exactly T.
template <class T>
class Dragformat_Zeile : public Dragformat_Eintrag
{
public:
    Dragformat_Zeile(int nummer, const char* token, bool nur_eigener_Drag = false)
        : Dragformat_Eintrag(nummer, token, &typeid(T), &fabrik, nur_eigener_Drag)
    {
    }

private:
    static Objekt* fabrik(const Objektpuffer& buffer) { return T::create_from_binary(buffer); }
};

// A row that is accepted on receipt but never sent (tree-only items).
template <class T>
class Dragformat_Empfang : public Dragformat_Eintrag
{
public:
    Dragformat_Empfang(int nummer, const char* token)
        : Dragformat_Eintrag(nummer, token, nullptr, &fabrik)
    {
    }

private:
    static Objekt* fabrik(const Objektpuffer& buffer) { return T::create_from_binary(buffer); }
};

// The number of a class's drag row (the receiving programs know the classes by it).
struct Dragnummer
{
    explicit constexpr Dragnummer(int n) : wert(n) {}
    int wert;
};

// One page object class: its factory row under the stored name "Objekt_Typ"
// and its drag row (number, token, own drag only as in Dragformat_Zeile), said
// once where the class is defined, with its stored forms:
//     Objektklasse<K>("Rectangle_Obj", Dragnummer(29))
// The drag token is the stored name unless the class's drag row has its own
// (older formats: "CAN_OBJ" for "CAN_Obj"). The factory makes a default T
// unless a constructor of its own is given.
template <class T>
class Objektklasse
{
public:
    Objektklasse(const char* objekt_typ, Dragnummer nummer, bool nur_eigener_Drag = false,
                 Objekt_Konstruktor konstruktor = &neu)
        : Objektklasse(objekt_typ, nummer, objekt_typ, nur_eigener_Drag, konstruktor)
    {
    }
    Objektklasse(const char* objekt_typ, Dragnummer nummer, const char* token, bool nur_eigener_Drag = false,
                 Objekt_Konstruktor konstruktor = &neu)
        : objekt_typ_(objekt_typ), fabrik(objekt_typ, konstruktor), drag(nummer.wert, token, nur_eigener_Drag)
    {
    }

    const char* get_Objekt_Typ() const { return objekt_typ_; }

private:
    static Objekt* neu(XmlKnoten) { return new T(); }

    const char* objekt_typ_;
    Objektfabrik_Eintrag fabrik;
    Dragformat_Zeile<T> drag;
};

// The rows, ordered by number.
const std::vector<Dragformat>& get_Dragformate();
// The row that sends objects of exactly this class; null when there is none.
const Dragformat* find_Dragformat(const std::type_info& klasse);
// The row of a full format identifier ("LIRVO_ID," + token); null when none.
const Dragformat* find_Dragformat(const wxString& kennung);
// "LIRVO_ID," + token.
wxString get_Dragkennung(const Dragformat& format);
