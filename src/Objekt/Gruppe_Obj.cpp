/*
 * Keeps objects in a singly linked list through their next pointers and lets them act as one page
 * object: moving, scaling, hit testing, drawing and storing walk this list. The group owns its
 * children; it deletes them with itself, clones them when copied, and gives them up in ungroup and
 * take_Child_at. Its rectangle is derived from the children by update_bounds, which has to run
 * after they change and before the rectangle is used. In a drag the buffer carries the Objekt
 * part, while the members travel as an XML document in the memory file system, written by scatter
 * and read by create_from_binary.
 */
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Seitenschnittstelle.h"
#include "Basis/uebersetzt.h"
#include "Basis/XmlLeser.h"
#include "Basis/XmlSchreiber.h"
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/dc.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <climits>
#include <memory>

namespace {
// Its children travel in this process's in-memory drag document.
const Objektklasse<Gruppe_Obj> gruppe_klasse("Gruppe_Obj", Dragnummer(16), true,
                                             [](XmlKnoten) -> Objekt* { return new Gruppe_Obj(wxString()); });

// The members follow as children of the XML element.
const Feld<Gruppe_Obj> gruppe_felder[] = {
    {"Type", &Gruppe_Obj::Type, Ablage::nur_XML},
    {"IsTemp", &Gruppe_Obj::IsTemp, Ablage::nur_XML},
};
const Feldliste<Gruppe_Obj> gruppe_liste(gruppe_felder);
}

std::optional<Eigenschaftswert> Gruppe_Obj::Eigenschaft(const char* name) const
{
    if (auto w = Eigenschaft_in(gruppe_liste, *this, name))
        return w;
    return Objekt::Eigenschaft(name);
}

bool Gruppe_Obj::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)
{
    // A name from the group's own list is settled here, also when the value is refused. Other
    // names go on to the Objekt part.
    if (gruppe_liste.finde(name))
        return setze_Eigenschaft_in(gruppe_liste, *this, name, wert);
    return Objekt::setze_Eigenschaft(name, wert);
}

Gruppe_Obj::Gruppe_Obj(const wxString& name) : Objekt(0, 0, 200, 0, name, nullptr)
{
}

Gruppe_Obj::Gruppe_Obj(const Gruppe_Obj& other)
    : Objekt(other), Type(other.Type), IsTemp(other.IsTemp), Childs(nullptr)
{
    // The copy starts with an empty list and gets clones. Sharing the children would make both
    // destructors delete them.
    other.clone_Childs_to(this);
}

Gruppe_Obj::~Gruppe_Obj()
{
    Objekt* c = Childs;
    while (c) {
        // The successor has to be read before the child is deleted.
        Objekt* n = c->get_next();
        delete c;
        c = n;
    }
}

// Hands the flag down to the children, and through nested groups to theirs, before the group takes
// it itself.
void Gruppe_Obj::set_Selectable(int flag)
{
    for (Objekt* c = Childs; c; c = c->get_next())
        if (c != this)
            c->set_Selectable(flag);
    Selectable = flag;
}

// A group offers no corner grips here: a hit on a child starts mode 2 and saves the children's
// positions, and a miss gives 0.
int Gruppe_Obj::hit_handles(int x, int y)
{
    drag_mode = 0;
    if (hit_test(x, y)) {
        drag_mode = 2;
        save_Position();
    }
    return drag_mode;
}

void Gruppe_Obj::save_Position()
{
    for (Objekt* c = Childs; c; c = c->get_next())
        if (c != this)
            c->save_Position();
}

// Asks the children and not the group's rectangle, so a click into a gap between them misses the
// group.
bool Gruppe_Obj::hit_test(int x, int y)
{
    for (Objekt* c = Childs; c; c = c->get_next())
        if (c != this && c->hit_test(x, y))
            return true;
    return false;
}

int Gruppe_Obj::get_left()
{
    int v = INT_MAX;
    for (Objekt* c = Childs; c; c = c->get_next())
        v = std::min(v, c->get_left());
    return v;
}

int Gruppe_Obj::get_right()
{
    int v = 0;
    for (Objekt* c = Childs; c; c = c->get_next())
        v = std::max(v, c->get_right());
    return v;
}

int Gruppe_Obj::get_top()
{
    int v = INT_MAX;
    for (Objekt* c = Childs; c; c = c->get_next())
        v = std::min(v, c->get_top());
    return v;
}

int Gruppe_Obj::get_bottom()
{
    int v = 0;
    for (Objekt* c = Childs; c; c = c->get_next())
        v = std::max(v, c->get_bottom());
    return v;
}

void Gruppe_Obj::move_by(int dx, int dy, bool snap)
{
    for (Objekt* c = Childs; c; c = c->get_next())
        if (c != this)
            c->move_by(dx, dy, snap);
    // The rectangle is taken from the children again instead of being shifted by dx and dy, so it
    // fits wherever their own move_by put them.
    update_bounds();
}

// Copies the members without the group around them. A nested group answers the same call this way,
// so the result is flat; copy_to_grouped is the form that keeps the group.
void Gruppe_Obj::copy_to(Objekt*& tail)
{
    for (Objekt* c = Childs; c; c = c->get_next())
        c->copy_to(tail);
}

void Gruppe_Obj::copy_to_grouped(Objekt*& tail)
{
    Objekt* copy = clone();
    copy->set_next(nullptr);
    // Links the copy behind the current tail and makes it the new one. With a null tail the copy
    // starts a list, and the caller has to note it as the head.
    if (tail)
        tail->set_next(copy);
    tail = copy;
}

Objekt* Gruppe_Obj::clone()
{
    return new Gruppe_Obj(*this);
}

bool Gruppe_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    switch (punkt) {
    case Menuepunkt::Kopieren:
    case Menuepunkt::Loeschen:
    case Menuepunkt::Dimensionen:
        return true;
    case Menuepunkt::Selektierbar:
    case Menuepunkt::Gruppierung_aufheben:
    case Menuepunkt::Vordergrund:
    case Menuepunkt::Hintergrund:
        // IsTemp above 2 opens the entries for an existing group, and up to 2 those for a mere
        // selection, so exactly one of grouping and ungrouping is offered.
        return IsTemp > 2;
    case Menuepunkt::Alle_selektierbar:
    case Menuepunkt::Keine_selektierbar:
    case Menuepunkt::Gruppieren:
        return IsTemp <= 2;
    default:
        return false;
    }
}

int Gruppe_Obj::count_Childs() const
{
    int n = 0;
    for (Objekt* c = Childs; c; c = c->get_next())
        ++n;
    return n;
}

// Takes over the object, whose next pointer is overwritten, so it must already be out of any other
// list. Without append it is sorted in by Reihenfolge behind equal values: a 2 added to 1, 2, 3
// goes between the old 2 and the 3. With append it goes to the end whatever its order.
void Gruppe_Obj::add_Child(Objekt* obj, bool append)
{
    obj->set_next(nullptr);
    if (!Childs) {
        Childs = obj;
        return;
    }
    Objekt* prev = nullptr;
    Objekt* c = Childs;
    if (!append)
        while (c && c->get_Reihenfolge() <= obj->get_Reihenfolge()) {
            prev = c;
            c = c->get_next();
        }
    else
        while (c) {
            prev = c;
            c = c->get_next();
        }
    obj->set_next(c);
    if (prev)
        prev->set_next(obj);
    else
        Childs = obj;
}

int Gruppe_Obj::clone_Childs_to(Gruppe_Obj* target) const
{
    // Adding in sorted mode keeps the order of a sorted list, equal values included. Children that
    // were appended out of order are sorted in the copy.
    for (Objekt* c = Childs; c; c = c->get_next())
        target->add_Child(c->clone(), false);
    return 1;
}

// Walks to the end on each call and cuts the object's old successor, so a caller that goes through
// a list has to read the next pointer beforehand.
void Gruppe_Obj::append_to_list(Objekt*& head, Objekt* obj)
{
    obj->set_next(nullptr);
    if (!head) {
        head = obj;
        return;
    }
    Objekt* last = head;
    while (last->get_next())
        last = last->get_next();
    last->set_next(obj);
}

int Gruppe_Obj::ungroup(Objekt*& head)
{
    int n = 0;
    Objekt* c = Childs;
    // The list is detached first, so the group's destructor no longer reaches the children that
    // now belong to the caller's list.
    Childs = nullptr;
    while (c) {
        Objekt* following = c->get_next();
        append_to_list(head, c);
        c = following;
        ++n;
    }
    return n;
}

// Takes both the stored and the shown extent from the children. Without children the rectangle is
// inverted, with left and top at INT_MAX and right and bottom at 0.
void Gruppe_Obj::update_bounds()
{
    const int l = get_left(), r = get_right(), t = get_top(), b = get_bottom();
    x_l = l;
    x_r = r;
    y_o = t;
    y_u = b;
    shown_x_l = l;
    shown_x_r = r;
}

namespace {

// Finds the child with the smallest edge whose list position is not yet in taken, and notes that
// position. Tops of 30, 10 and 20 give positions 1, 2 and 0 in repeated calls, then null. Among
// equal edges the earlier child wins. The positions are counted along the list, so the list must
// not change between calls; without taken each call gives the same child.
Objekt* next_child_by(Objekt* first, std::vector<int>* taken, int (Objekt::*edge)())
{
    Objekt* best = nullptr;
    int best_index = -1;
    int best_value = 0;
    int index = 0;
    for (Objekt* c = first; c; c = c->get_next(), ++index) {
        if (taken && std::find(taken->begin(), taken->end(), index) != taken->end())
            continue;
        const int v = (c->*edge)();
        if (!best || v < best_value) {
            best = c;
            best_index = index;
            best_value = v;
        }
    }
    if (best && taken)
        taken->push_back(best_index);
    return best;
}

}

Objekt* Gruppe_Obj::get_next_Child_by_top(std::vector<int>* taken)
{
    return next_child_by(Childs, taken, &Objekt::get_top);
}

Objekt* Gruppe_Obj::get_next_Child_by_left(std::vector<int>* taken)
{
    return next_child_by(Childs, taken, &Objekt::get_left);
}

void Gruppe_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    shown_x_l = x_l;
    shown_x_r = x_r;
    // In this state the group shows a dashed rectangle in place of its children. It uses the
    // stored bounds, which are not refreshed on this path.
    if (IsTemp == 1) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
        dc.DrawRectangle(x_l, y_o, x_r - x_l, y_u - y_o);
        return;
    }
    draw_Childs(dc, selected, shift, alt_oder_raster);
}

void Gruppe_Obj::draw_Childs(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    for (Objekt* c = Childs; c; c = c->get_next())
        c->draw(dc, selected, shift, alt_oder_raster);
    // Runs after the children are drawn, since drawing can change a child's noted extent, as
    // begin_draw does for the filled shapes.
    update_bounds();
}

// The Objekt part is written with top_level false and the group adds its own type name if asked.
// The children, named Child_1, Child_2 and so on, are written with true, because loading has to
// find the class of each one.
void Gruppe_Obj::save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad,
                          Vorlagendaten* vorlage)
{
    Objekt::save_xml(element, false, basis_pfad, vorlage);
    gruppe_liste.save_xml(element, *this);
    if (top_level)
        element->AddAttribute("Objekt_Typ", "Gruppe_Obj");
    XmlZiel childs = element.neues_Element("Childs");
    int n = 1;
    for (Objekt* c = Childs; c; c = c->get_next(), ++n)
        c->save_xml(childs.neues_Element("Child_", n), true, basis_pfad, vorlage);
}

void Gruppe_Obj::load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag,
                          Objekt_Ladekontext* kontext)
{
    Objekt::load_xml(element, basis_pfad, flag, kontext);
    gruppe_liste.load_xml(element, *this);
    // The first child element is taken as the container without checking its name. Another element
    // written in front of "Childs" would be read as the list of members.
    XmlKnoten container = element->GetChildren();
    while (container && container->GetType() != wxXML_ELEMENT_NODE)
        container = container->GetNext();
    // Groups in groups are read only this deep: real pages nest a few levels,
    // and each level costs stack. The project loader refuses deeper pages
    // with a message before they come here.
    static int offen = 0;
    // At the depth limit the group itself still exists with its own fields but stays empty, like
    // one without a container.
    if (!container || offen >= max_Tiefe)
        return;
    struct Ebene
    {
        Ebene() { ++offen; }
        ~Ebene() { --offen; }  // also when a member's loading throws
    } ebene;
    for (XmlKnoten e = container->GetChildren(); e; e = e->GetNext()) {
        if (e->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // An element that yields no object is skipped. The others are sorted in by Reihenfolge, so
        // their order in the document decides just between equal values.
        if (Objekt* c = create_Objekt_from_xml(e, basis_pfad, flag, kontext))
            add_Child(c, false);
    }
}

int Gruppe_Obj::take_Child_at(Objekt*& head, int x, int y)
{
    Objekt* hit_prev = nullptr;
    Objekt* hit = nullptr;
    Objekt* prev = nullptr;
    // The search goes on after a hit, so the last matching child wins; it is drawn last and lies
    // on top. Its predecessor is kept for the unlinking.
    for (Objekt* c = Childs; c; prev = c, c = c->get_next())
        if (c->hit_test(x, y)) {
            hit = c;
            hit_prev = prev;
        }
    if (!hit)
        return 0;
    if (hit_prev)
        hit_prev->set_next(hit->get_next());
    else
        Childs = hit->get_next();
    // The child now belongs to the caller's list. The group's rectangle stays as it was until
    // update_bounds runs.
    append_to_list(head, hit);
    return 1;
}

// ---------------------------------------------------------------- scaling

namespace {
// offset x neu / alt, multiplication first, truncating; without an old extent
// (a group of one vertical or horizontal line) the offset stays unscaled.
int32_t scaled(int32_t offset, int32_t neu, int32_t alt)
{
    if (alt == 0)
        return offset;
    // The product is formed in 64 bits so that it cannot overflow: offset 30 in an old width of 80
    // becomes 30 * 120 / 80 = 45 in a width of 120.
    return static_cast<int32_t>(static_cast<int64_t>(offset) * neu / alt);
}
}

// Maps each child from the old rectangle, noted before anything moves, into the new one. With the
// group at 100 to 200, x = 50 and width = 50, a child from 120 to 160 has the offsets 20 and 60,
// scaled to 10 and 30, and lands at 60 to 80. The stored bounds must be current on entry.
void Gruppe_Obj::set_rect(int x, int y, int width, int height)
{
    const int32_t gx = x_l, gy = y_o;
    const int32_t gw = x_r - x_l, gh = y_u - y_o;
    for (Objekt* c = Childs; c; c = c->get_next()) {
        if (c == this)
            continue;
        // A nested group's edges are read below, so they have to match its members first.
        if (auto* g = dynamic_cast<Gruppe_Obj*>(c))
            g->update_bounds();
        const int32_t e = scaled(c->x_l - gx, width, gw);
        const int32_t g = scaled(c->y_o - gy, height, gh);
        const int32_t l = scaled(c->x_r - gx, width, gw);
        const int32_t o = scaled(c->y_u - gy, height, gh);
        // Mode 1 takes all four scaled edges, mode 0 moves to the scaled corner and keeps its
        // size, and mode 2 scales its own contents, as a nested group does. Any other mode leaves
        // the child in place.
        switch (c->get_Position_mode()) {
        case 1:
            c->x_l = x + e;
            c->y_o = y + g;
            c->x_r = x + l;
            c->y_u = y + o;
            break;
        case 0:
            c->save_Position();
            c->move_by(x + e - c->x_l, y + g - c->y_o, false);
            break;
        case 2:
            c->set_rect(x + e, y + g, l - e, o - g);
            break;
        default:
            break;
        }
    }
    // Truncation and children that keep their size can make the result differ from the requested
    // rectangle, so the bounds are read back.
    update_bounds();
}

int Gruppe_Obj::get_Position_mode()
{
    return 2;
}

// Walks the links instead of the objects, so the first child needs no special case. An object that
// is not in this group is neither unlinked nor deleted.
void Gruppe_Obj::delete_Child(Objekt* obj)
{
    Objekt** link = &Childs;
    while (*link && *link != obj)
        link = &(*link)->next;
    if (!*link)
        return;
    *link = obj->get_next();
    obj->set_next(nullptr);
    delete obj;
}

int Gruppe_Obj::remove_unsupported_Childs(Seitenschnittstelle* seite)
{
    int geloescht = 0;
    Objekt** link = &Childs;
    while (*link) {
        Objekt* kind = *link;
        // Read before the page is asked, because a converted object put in the child's place does
        // not have this successor.
        Objekt* naechstes = kind->get_next();
        const int antwort = seite->check_element_supported(kind);
        // The page may have put a converted object in the child's place; it
        // goes on to the same siblings.
        *link = kind;
        kind->set_next(naechstes);
        // An answer of 0 or less removes the child. The link then already points to the next one,
        // so it moves on just for a child that stays.
        if (antwort <= 0) {
            *link = kind->get_next();
            kind->set_next(nullptr);
            delete kind;
            ++geloescht;
        } else {
            link = &kind->next;
        }
    }
    return geloescht;
}

// ---------------------------------------------------------------- drag form

namespace {
void ensure_memory_fs()
{
    // The file system takes ownership of the handler. The check before it keeps repeated drags
    // from registering another one.
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
}
}

const char* Gruppe_Obj::drag_document_name()
{
    return "dragndrop.xml";
}

// Just the Objekt part goes into the buffer, at its start, where create_from_binary reads it with
// a cursor of 0.
void Gruppe_Obj::scatter_all(Objektpuffer& buffer)
{
    Objekt::scatter(buffer);
    scatter(buffer);
}

// Leaves the buffer unchanged and stores the group with its nested members as an XML document
// under one fixed name, so a new drag replaces the document of the previous one.
void Gruppe_Obj::scatter(Objektpuffer&)
{
    wxXmlDocument doc;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "HV-Objekt");
    root->AddAttribute("Version", "1.0");
    doc.SetRoot(root);
    auto* objekte = new wxXmlNode(wxXML_ELEMENT_NODE, "Objekte");
    root->AddChild(objekte);
    auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, "Objekt_0");
    objekte->AddChild(e);
    save_xml(e, true, wxString(), nullptr);
    std::vector<uint8_t> bytes;
    if (!xml_bytes(doc, 2, bytes)) {
        wxLogError("%s", uebersetzt("Die Gruppe konnte nicht für das Ziehen vorbereitet werden."));
        return;
    }
    ensure_memory_fs();
    {
        // On the first drag there is no old document to remove, and the message about that is
        // suppressed. The block ends before AddFile so that its errors are still reported.
        wxLogNull quiet;
        wxMemoryFSHandler::RemoveFile(drag_document_name());
    }
    wxMemoryFSHandler::AddFile(drag_document_name(), bytes.data(), bytes.size());
}

// Reads nothing, because the members are not in the buffer; create_from_binary loads them from the
// stored document.
void Gruppe_Obj::gather(const Objektpuffer&, size_t&)
{
}

// Rebuilds the dragged group from the stored document and gives it to the caller, who owns it. The
// result is null when the document is absent or unreadable, holds no object element, or describes
// something other than a group.
Gruppe_Obj* Gruppe_Obj::create_from_binary(const Objektpuffer& buffer)
{
    ensure_memory_fs();
    wxLogNull quiet;
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(wxString("memory:") + drag_document_name()));
    if (!file || !file->GetStream())
        return nullptr;
    wxXmlDocument doc;
    if (!lies_xml_ganz(*file->GetStream(), doc))
        return nullptr;
    // Goes down through the first element of each level, from the root to the object list and on
    // to the object, and passes over text and comments.
    XmlKnoten objekte = doc.GetRoot()->GetChildren();
    while (objekte && objekte->GetType() != wxXML_ELEMENT_NODE)
        objekte = objekte->GetNext();
    XmlKnoten e = objekte ? objekte->GetChildren() : nullptr;
    while (e && e->GetType() != wxXML_ELEMENT_NODE)
        e = e->GetNext();
    if (!e)
        return nullptr;
    std::unique_ptr<Objekt> obj(create_Objekt_from_xml(e, wxString(), false, nullptr));
    auto* gruppe = dynamic_cast<Gruppe_Obj*>(obj.get());
    if (!gruppe)
        return nullptr;
    // Until here the smart pointer deletes an object of another class on the early return; from
    // here on the group belongs to the caller.
    obj.release();
    size_t cursor = 0;
    // The qualified call reads the Objekt part from the buffer, over the values loaded from XML.
    // An unqualified gather would be the group's own, which reads nothing.
    gruppe->Objekt::gather(buffer, cursor);
    return gruppe;
}

// Joins the children's texts in list order into a new vector that the caller has to delete. Null
// means that there are none, and an empty vector is not returned.
std::vector<UebersetzbarerText>* Gruppe_Obj::get_translatable_texts()
{
    std::vector<UebersetzbarerText> texte;
    for (Objekt* kind = Childs; kind; kind = kind->get_next()) {
        const std::unique_ptr<std::vector<UebersetzbarerText>> liste(kind->get_translatable_texts());
        if (liste)
            texte.insert(texte.end(), liste->begin(), liste->end());
    }
    if (texte.empty())
        return nullptr;
    return new std::vector<UebersetzbarerText>(std::move(texte));
}

void Gruppe_Obj::set_translatable_texts(std::vector<UebersetzbarerText>* texte)
{
    for (Objekt* kind = Childs; kind; kind = kind->get_next()) {
        // The texts are fetched just to see whether the child has any, and then freed. Each child
        // that does gets the same complete list.
        const std::unique_ptr<std::vector<UebersetzbarerText>> probe(kind->get_translatable_texts());
        if (probe)
            kind->set_translatable_texts(texte);
    }
}
