/*
 * Builds the tree of prototypes for the touch pages and turns lines of the bus-object definitions
 * into further items. The constructor lays out the fixed items and then the special objects;
 * load_Funktionsdaten later adds the branches of a data file under the same root. The item
 * functions split a line into its columns, create a value, text or button from them and hang it
 * below the parent they are given, with collecting groups filled on the way where the caller
 * passes them. create_Vorlage and Bezeichnungswert supply this family's own classes to code that
 * builds items from a general description.
 */
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Trees/Spezialobjekte.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Basis/Konstanten.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/uebersetzt.h"
#include "Trees/Beschreibungszeile.h"
#include "Trees/Wertgruppe.h"
#include "Trees/Vorlagenbindung.h"
#include <wx/filename.h>
#include <wx/tokenzr.h>

namespace {
CAN_Text* interner_Text(const char* name, const char* text, int sondertype)
{
    auto* t = new CAN_Text(uebersetzt(name), 0);
    // The sample texts contain characters outside ASCII, as in "25,3°C", so they are decoded
    // explicitly as UTF-8 and do not depend on the locale.
    t->Text = wxString::FromUTF8(text);
    t->Sondertype = sondertype;
    return t;
}

// A link area of the tree: the page links by special type (102 forward,
// 103 back, 5 the settings area).
LinkObj* Verweis(const char* name, int sondertype)
{
    LinkObj* l = LinkObj::LinkObj_named(uebersetzt(name));
    l->Sondertype = sondertype;
    return l;
}

}  // namespace

Lirvo_Tree::Lirvo_Tree(TreeVerwaltung* verwaltung) : Reglerdaten_Seitenbaum(verwaltung)
{
    const Katalogitem root = AddRoot(uebersetzt("Elemente"), 0, 0);

    append(root, Verweis(wxTRANSLATE("Link"), 0), 1);
    auto* text = new CAN_Text(uebersetzt("Text"), 0);
    text->Text = "XXX";
    // Special type 100 lies above the range that the page admits only once, so fixed texts can be
    // placed repeatedly.
    text->Sondertype = 100;
    append(root, text, 2);
    append(root, new Linie_Obj(uebersetzt("Linie")), 7);
    append(root, new Rectangle_Obj(), 8);
    append(root, new Circle_Obj(), 9);

    const Katalogitem intern = AppendItem(root, uebersetzt("interne Daten"), 4, 4);
    SetItemBold(intern, true);
    append(intern, interner_Text(wxTRANSLATE("Zeit"), "15:34", 1), 6);
    append(intern, interner_Text(wxTRANSLATE("Datum"), "16.07.2012", 2), 6);
    append(intern, interner_Text(wxTRANSLATE("Temperatur"), "25,3°C", 3), 6);
    append(intern, interner_Text(wxTRANSLATE("Feuchte"), "39%", 4), 6);
    append(intern, interner_Text(wxTRANSLATE("Taupunkt"), "10,1°C", 7), 6);
    append(intern, new Pic_Obj(wxString(), uebersetzt("Auf/Ab"), 1), 6);
    append(intern, new Pic_Obj(wxString(), uebersetzt("Meldung"), 4), 6);
    append(intern, Verweis(wxTRANSLATE("Seite vor"), 102), 6);
    append(intern, Verweis(wxTRANSLATE("Seite zurück"), 103), 6);
    append(intern, Verweis(wxTRANSLATE("Einstellungen"), 5), 6);

    // The failure text is not used here: if the special-designation file cannot be read, the tree
    // still opens with its fixed items.
    add_Spezialobjekte();
    Expand(root);
}

Katalogitem Lirvo_Tree::append(const Katalogitem& parent, Objekt* prototyp, int bild)
{
    // The label is taken from the prototype, so its name must be set before this call. The same
    // picture serves the normal and the selected state.
    return AppendItem(parent, prototyp->get_Bezeichnung(), bild, bild, prototyp);
}

const char* Lirvo_Tree::add_Spezialobjekte()
{
    // The lock flag of the file is multiplied by 10 to give the lock level, so 1 becomes 10. The
    // three -1 stand in the places of data file, function and function type, which a special
    // object does not have.
    return haenge_Spezialobjekte_an(*this, 3, [](const Spezialobjekt& z) {
        return new CAN_Obj(z.knoten, z.index, z.subindex, z.name, z.sperre * 10, 128, 0, wxString(), -1, -1, -1);
    });
}

bool Lirvo_Tree::load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    wxFileName name(pfad);
    using Lader = const char* (Lirvo_Tree::*)(DatDatei*, wxFileName&, int*);
    // Only the direct children of the root are counted, because a data file becomes one item at
    // that level. With 3 items before and 4 after a failed loader the result is true.
    const size_t vorher = GetChildrenCount(GetRootItem(), false);
    // The first loader that returns null ends the search. After a failure text the next one is
    // tried, even if the failed loader has already appended something.
    for (Lader lader : {&Lirvo_Tree::load_Regler, &Lirvo_Tree::load_IO_Modul, &Lirvo_Tree::load_Buskonverter,
                        &Lirvo_Tree::load_Energiezaehler})
        if (!(this->*lader)(dat, name, dat_numb))
            return true;
    // A loader that failed after making the file's item leaves it in the
    // tree: the file is taken, so that the project lists it once.
    return GetChildrenCount(GetRootItem(), false) > vorher;
}

void Lirvo_Tree::set_Definitionsdateien(const wxString& fkt_bez, const wxString& can_objekte)
{
    // Only stores the names, so items already in the tree keep their texts.
    fkt_bez_datei = fkt_bez;
    can_objekte_datei = can_objekte;
}

// Values and buttons become this family's classes, every other kind goes to the base class. The
// lock level is passed on as it stands, without the factor 10 used for the flags of a definition
// line.
Objekt* Lirvo_Tree::create_Vorlage(const Wert_Vorlage& v)
{
    if (v.art == Wert_Vorlage::WERT) {
        auto* o = new CAN_Obj(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre,
                              v.dev_id, 0, v.kurzbezeichnung, v.dat_numb, v.fkt_id, v.fkt_typ);
        // An empty template text leaves the text that the constructor has set.
        if (!v.text.empty())
            o->Text = v.text;
        return o;
    }
    if (v.art == Wert_Vorlage::KNOPF) {
        auto* b = new Button_Obj_Lirvo(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung,
                                       v.sperre, v.dev_id, 0, v.knopfart, v.dat_numb, v.fkt_id,
                                       v.fkt_typ);
        if (!v.text.empty())
            b->Text = v.text;
        // Button kind 1 gets no second text; add_Schalter_Item keeps the same rule.
        if (v.knopfart != 1)
            b->set_Text2(v.text2);
        return b;
    }
    return myTrees::create_Vorlage(v);
}

wxString Lirvo_Tree::Vorlagentext(const wxString& location)
{
    return ::Vorlagentext(location);
}

void Lirvo_Tree::add_Wert_Item(wxString line, wxString text, int node, int subindex, int dev_id, wxString prefix,
                               Katalogitem parent, bool set_text, CAN_Obj** out, int dat_numb, int fkt_id)
{
    const Beschreibungszeile d = lies_Beschreibungszeile(line);
    // The flag decides both lock level and picture: 0 gives level 0 and picture 3, 1 gives level
    // 10 and picture 5.
    const int k = lies_Sperrflag(d.spalte3);
    auto* wert = new CAN_Obj(node, d.index, subindex, prefix + ": " + text + " " + d.name, k * 10,
                             dev_id, 0, d.name, dat_numb, fkt_id, -1);
    if (set_text)
        wert->Text = text.empty() ? d.name : text;
    AppendItem(parent, text + " " + d.name, 3 + 2 * k, 3 + 2 * k, wert);
    // The caller receives the very object attached to the item, not a copy, so changes through it
    // show in the tree's prototype.
    if (out)
        *out = wert;
}

void Lirvo_Tree::add_Parameter_Group(wxString line, int node, int subindex, int dev_id, wxString prefix,
                                     Katalogitem parent, bool with_designation, Gruppe_Obj** groups, int param,
                                     int dat_numb, int fkt_id, int fkt_typ)
{
    const Beschreibungszeile d = lies_Beschreibungszeile(line);
    const int k = lies_Sperrflag(d.spalte3);
    // A param of -1 means no number: the name stays as it is, while 2 gives the name followed by "
    // 2".
    const wxString P = param == -1 ? d.name : d.name + wxString::Format(" %d", param);
    const wxString B = uebersetzt("Bezeichnung");

    // The label is a fixed text; "Bezeichnung" names the designation value below it.
    auto* label = new CAN_Text(P + " " + uebersetzt("Text"), 1);
    label->Text = P;
    label->Sondertype = 100;
    auto* wert = new CAN_Obj(node, d.index, subindex, prefix + " " + P, k * 10, dev_id, 0, P,
                             dat_numb, fkt_id, fkt_typ);
    CAN_Obj* bez = nullptr;
    if (with_designation) {
        // The designation is addressed 0x1000 above its value, with the same node and subindex:
        // index 0x2010 leads to 0x3010. Its lock level is fixed at 10, whatever the line's flag
        // says, and its text is the name without the number. Without a designation bez stays null.
        bez = new CAN_Obj(node, d.index + 0x1000, subindex, prefix + " " + P + " " + B, 10, dev_id, 0, d.name, dat_numb,
                          fkt_id, fkt_typ);
        bez->Text = d.name;
    }
    haenge_Wertgruppe_an(*this, parent, {3, 400}, sammelgruppe(groups, d.gruppe), P, k, wert, label, bez);
}

void Lirvo_Tree::add_Schalter_Item(wxString line, wxString text2, int node, int subindex, int dev_id, wxString prefix,
                                   Katalogitem parent, Gruppe_Obj** groups, int m_typ, int dat_numb, int fkt_id,
                                   int fkt_typ)
{
    if (m_typ == 6)
        return;
    Beschreibungszeile d = lies_Beschreibungszeile(line);
    // Changes both texts in place, so it has to run before the button is built from them.
    kuerze_Schaltertexte(d.name, text2);
    auto* knopf = new Button_Obj_Lirvo(node, d.index, subindex, prefix + " " + d.name, 0, dev_id, 0,
                                       m_typ, dat_numb, fkt_id, fkt_typ);
    knopf->Text = d.name;
    if (m_typ != 1)
        knopf->set_Text2(text2);
    // The button itself hangs in the tree, so a collecting group gets a copy of its own. The
    // copy's next pointer is cleared before it joins the group's children, so that it brings no
    // chain along.
    if (Gruppe_Obj* sammler = haenge_Schalter_an(*this, parent, d, groups, knopf, knopf->Text)) {
        auto* kopie = new Button_Obj_Lirvo(*knopf);
        kopie->set_next(nullptr);
        sammler->add_Child(kopie, false);
    }
}

// ---- the controller import ----

Objekt* Lirvo_Tree::Bezeichnungswert(const Bezeichnungsanfrage& a)
{
    // The lock level is 10, as for the designation in add_Parameter_Group.
    auto* o = new CAN_Obj(a.stand.knoten, a.index, a.subindex, a.protoname, 10, a.stand.dev_id, 1, a.simple,
                          a.stand.dat_numb, a.fkt_id, a.art);
    o->Text = a.bez;
    return o;
}
