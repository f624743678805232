#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// A group of page objects. This holds what the page object list needs of
// groups: the child chain, the kind (IsTemp), moving and copying through the
// children, and the ordered queries used to align and distribute a selection.
// Frame selection and the XML form are here too, since the page editor and the
// clipboard need them. A dragged group travels as its object part in the
// binary buffer and, whole, in the in-memory drag document "dragndrop.xml".
#include "Objekt/Objekt.h"

class Seitenschnittstelle;

class Gruppe_Obj : public Objekt
{
public:
    // Groups read from XML nest at most this deep; deeper ones are read
    // without their members.
    static constexpr int max_Tiefe = 64;
    int32_t Type = 0;
    // 1 selection frame, 2 selection group (both temporary), 3 tree group,
    // 4 user group, 5 tree bundle.
    int32_t IsTemp = 1;
    Objekt* Childs = nullptr;  // owned

    explicit Gruppe_Obj(const wxString& name);
    Gruppe_Obj(const Gruppe_Obj& other);
    Gruppe_Obj& operator=(const Gruppe_Obj&) = delete;
    ~Gruppe_Obj() override;

    void set_Selectable(int flag) override;
    // IsTemp 1 draws the dashed frame, any other group its children.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // Attributes of the object part, "Type", "IsTemp", ("Objekt_Typ") and the
    // element "Childs" with one "Child_<n>" per child (n from 1).
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) override;
    // The group's own fields, then the Objekt part's; the members are objects of their own.
    std::optional<Eigenschaftswert> Eigenschaft(const char* name) const override;
    bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert) override;
    int hit_handles(int x, int y) override;
    void save_Position() override;
    bool hit_test(int x, int y) override;
    int get_left() override;
    int get_right() override;
    int get_top() override;
    int get_bottom() override;
    void move_by(int dx, int dy, bool snap) override;
    void copy_to(Objekt*& tail) override;
    void copy_to_grouped(Objekt*& tail) override;
    Objekt* clone() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    // The texts of all children, gathered through their own lists; null when
    // none of them has any.
    std::vector<UebersetzbarerText>* get_translatable_texts() override;
    // Hands the whole list to each child that has translatable texts.
    void set_translatable_texts(std::vector<UebersetzbarerText>* texte) override;
    // Scales every child from the group's rectangle into the given one.
    void set_rect(int x, int y, int width, int height) override;
    int get_Position_mode() override;
    // The object part, then (through scatter) the drag document.
    void scatter_all(Objektpuffer& buffer) override;
    // Writes the drag document; appends nothing to the buffer.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // The group of the drag document with the object part of the buffer, or
    // null when there is no readable group document. The caller owns it.
    static Gruppe_Obj* create_from_binary(const Objektpuffer& buffer);
    // The name of the drag document in the in-memory file system.
    static const char* drag_document_name();

    int32_t get_Type() const { return Type; }
    void set_Type(int32_t t) { Type = t; }
    int32_t get_IsTemp() const { return IsTemp; }
    void set_IsTemp(int32_t t) { IsTemp = t; }
    Objekt* get_Childs() const { return Childs; }
    void set_Childs(Objekt* first) { Childs = first; }
    int count_Childs() const;
    // Sorted by order number (equal numbers keep insertion order), or at the end.
    void add_Child(Objekt* obj, bool append);
    int clone_Childs_to(Gruppe_Obj* target) const;
    // Appends obj at the end of the list whose head is `head`; clears obj's next.
    static void append_to_list(Objekt*& head, Objekt* obj);
    // Moves every child, in order, to the end of the given list; returns the count.
    int ungroup(Objekt*& head);
    void update_bounds();
    // Unlinks and deletes a child; nothing when obj is no child.
    void delete_Child(Objekt* obj);
    // Lets the page check (and maybe convert) every child; refused ones are
    // deleted. Returns the number deleted.
    int remove_unsupported_Childs(Seitenschnittstelle* seite);
    void draw_Childs(wxDC& dc, bool selected, bool shift, bool alt_oder_raster);
    // Takes the last child hit at (x, y) out and appends it to the list at
    // `head`; 1 when one was taken.
    int take_Child_at(Objekt*& head, int x, int y);
    // Moves every other object of the list lying inside the frame (crossing it,
    // when the frame was drawn leftwards) into the group: selectable ones, or
    // any with `force`. Returns the number moved.
    int collect_Objekte(Objektliste* liste, bool force);
    // The not yet taken child with the smallest top (left) edge, ties to the
    // earliest; its index is appended to `taken` when given. Null when none is left.
    Objekt* get_next_Child_by_top(std::vector<int>* taken);
    Objekt* get_next_Child_by_left(std::vector<int>* taken);
};
