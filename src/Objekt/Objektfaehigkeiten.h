#pragma once
// What the page editor asks of particular object classes beyond Objekt:
// point editing of polylines, the corner mark of resizable buttons and
// pictures, the picture commands, the password entry of the context menu and
// the access level of links that the project manager checks after loading.
// A class offers an ability by deriving from its interface.
#include "Objekt/Linkpasswort.h"
#include <wx/string.h>
#include <cstdint>
#include <functional>

class Objekt;
class Objektliste;

// A polyline whose end points the editor adds, removes and drags. Ends are
// named by the editor's modes: 7 the first point, 8 the last.
class Linienpunkte
{
public:
    virtual ~Linienpunkte() = default;
    virtual void add_Point(int x, int y, int ende) = 0;
    virtual void cancel_Point_edit(int ende) = 0;
    virtual void align_first_Point(int x, int y) = 0;
    virtual void align_last_Point(int x, int y) = 0;
    // Whether the other (a copy taken before an edit) has the same points.
    virtual bool has_same_Points(const Linienpunkte& andere) const = 0;
};

// An object that resizes differently from a corner: told the corner being
// dragged (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right) and
// whether Ctrl is held; the class decides what it keeps (0 when not).
class Eckenmarke
{
public:
    virtual ~Eckenmarke() = default;
    virtual void set_Eckenmarke(int ecke, bool strg) = 0;
};

// A picture: turned, mirrored and exchanged from the context menu.
class Bildobjekt
{
public:
    virtual ~Bildobjekt() = default;
    // Whether the commands apply (plain pictures, not symbols).
    virtual bool has_Bildbefehle() = 0;
    virtual void rotate_right() = 0;
    virtual void rotate_left() = 0;
    virtual void mirror_horizontal() = 0;
    virtual void mirror_vertical() = 0;
    // A new picture of the file, placed on this one's top-left corner and
    // fitted into its size; owned by the caller.
    virtual Objekt* create_Austauschbild(const wxString& pfad, const wxString& name) = 0;
};

// A link object with several targets (value-dependent links): the page list
// rewrites each of them when page numbers change.
class Linkziele
{
public:
    virtual ~Linkziele() = default;
    virtual void fuer_alle_Ziele(const std::function<void(int32_t&)>& f) = 0;
};

// A link with an access level and a password of its own, which the context
// menu's "Passwort" entry edits (one undo step in the object's list). The
// object only hands out its fields: the dialog is the window side's.
class Passwortlink
{
public:
    struct Felder
    {
        int32_t& Berechtigung;
        Link_PW_Digest& PW_Digest;
    };
    virtual ~Passwortlink() = default;
    virtual Felder get_Passwortfelder() = 0;
};

// A link with a user permission level (0 open, 3 password). Older project
// files may carry levels the program no longer offers (1 and 2); the project
// manager asks about them after loading.
class Link_Berechtigung
{
public:
    virtual ~Link_Berechtigung() = default;
    virtual int get_Berechtigung() const = 0;
    virtual void set_Berechtigung(int stufe) = 0;
};
