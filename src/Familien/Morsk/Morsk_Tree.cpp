/*
 * Fills the element catalogue of the controller pages and makes the prototypes behind its items.
 * The constructor adds the fixed elements, and the import adds values, parameters and switches
 * through the add methods. Each of those takes one description line, which is split and emptied,
 * builds objects from its columns and hands them to the tree or to the shared group helpers.
 * Objects for the function model come from create_Vorlage, which passes kinds it does not know to
 * the base. Loading a controller file only checks it and adds no items.
 */
#include "Familien/Morsk/Morsk_Tree.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/PM_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Trees/Beschreibungszeile.h"
#include "Trees/Wertgruppe.h"
#include "Trees/Definitionsdateien.h"
#include "Trees/PM_Gruppen.h"
#include "Trees/Vorlagenbindung.h"
#include "registry/Registry.h"
#include <wx/filename.h>

namespace {
// Consumes the line.
Beschreibungszeile zerlege(wxString& line)
{
    // The line is read before it is cleared, and the caller's string is empty afterwards; whatever
    // else is needed from it has to be taken out beforehand.
    Beschreibungszeile d = lies_Beschreibungszeile(line);
    line.clear();
    return d;
}


// The value between the value-change groups' buttons (Trees/PM_Gruppen.h), in
// the interface device's tree as in this one: the controller's value, centred.
Objekt* wertaenderung_Wert()
{
    auto* wert = new CAN_Qztech_Obj(-1, -1, -1, uebersetzt("Wert"), 0, -1, 0, wxString(), -1, -1, -1);
    wert->align = 2;
    return wert;
}

// The entry receives the function and not a finished object, so the value and its translated name
// are made when the function is called.
const Wertaenderung_Eintrag wertaenderung(wertaenderung_Wert);
}  // namespace

Morsk_Tree::Morsk_Tree(TreeVerwaltung* verwaltung) : Reglerdaten_Seitenbaum(verwaltung)
{
    const Katalogitem root = AddRoot(uebersetzt("Elemente"), 0, 0);

    append(root, LinkObj::LinkObj_named(uebersetzt("Link Fläche")), 1);
    auto* text = new CAN_Qztech_Text(uebersetzt("Text"));
    text->Text = "XXX";
    // Special type 100 is also set on the parameter labels and designation values further down,
    // whose text is likewise assigned here in the tree.
    text->set_Sondertype(100);
    append(root, text, 2);
    append(root, new Linie_Obj(uebersetzt("Linie")), 7);
    append(root, new Rectangle_Obj(), 8);
    append(root, new Circle_Obj(), 9);
    append(root, new Toggle_Text_Qztech(), 37);
    append(root, new Toggle_Img_Obj(), 36);
    append(root, new Toggle_Link(), 3);
    // The new item returned by append serves directly as the parent of the value-change groups.
    add_PM_Items(*this, append(root, new PM_Obj(), 3), 50, 50);

    // The wizard's own texts are the device's and stay untranslated.
    if (Registry().read_string("SETUP_WIZ_QZ") == "1") {
        // The setting is read once, while the tree is built; a later change shows only in a tree
        // built anew. The wizard item itself carries no prototype and merely holds the four
        // objects below it.
        const wxString assistent = "Setup-Assistent";
        const Katalogitem wizard = AppendItem(root, assistent, 3, 3);
        append(wizard, new wiz_accept_Obj("Setup-Assistent beenden", 0), 3);
        append(wizard, new wiz_accept_Obj(wxString::FromUTF8("Funktionsdatenupdate durchführen"), 1), 3);
        append(wizard, new Qztech_Sel_File(0), 3);
        append(wizard, new Qztech_Sel_File(1), 3);
    }
    Expand(root);
}

// The label is taken from the prototype's name at this moment, so the name must be set before the
// call. The returned item can be used as a parent.
Katalogitem Morsk_Tree::append(const Katalogitem& parent, Objekt* prototyp, int bild)
{
    return AppendItem(parent, prototyp->get_Bezeichnung(), bild, bild, prototyp);
}

bool Morsk_Tree::load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    wxFileName name(pfad);
    // load_Regler returns null on success, so the negation turns "no failure text" into true. The
    // failure text itself is dropped here.
    return !load_Regler(dat, name, dat_numb);
}

// Description files are tested before the controller file, so their failure is reported first. The
// caught text is returned as a bare pointer and must therefore outlive the call, as string
// literals do. Exceptions of other types pass through to the caller.
const char* Morsk_Tree::load_Regler(DatDatei* dat, wxFileName&, int*)
{
    // The old controller's pages are made on the touch display; the tree
    // only confirms the file, once the description files are readable.
    try {
        Definitionsdateien dateien;
        const wxString sprache = Sprachcode();
        dateien.open(Datenverzeichnis, "Fkt_Bez_" + sprache, "Can_Objekte2_" + sprache);
    } catch (const char* fehler) {
        return fehler;
    }
    if (!dat || dat->get_Device() != 128)
        return "invalid File";
    return nullptr;
}

Objekt* Morsk_Tree::create_Vorlage(const Wert_Vorlage& v)
{
    if (v.art == Wert_Vorlage::WERT) {
        auto* o = new CAN_Qztech_Obj(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id, 0,
                                     v.kurzbezeichnung, v.dat_numb, v.fkt_id, v.fkt_typ);
        // An empty template text does not overwrite the text the object got when it was
        // constructed.
        if (!v.text.empty())
            o->Text = v.text;
        return o;
    }
    if (v.art == Wert_Vorlage::KNOPF) {
        auto* b = new Button_Obj_Morsk(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id,
                                       v.knopfart, v.dat_numb, v.fkt_id, v.fkt_typ);
        return mit_Knopftexten(b, v);
    }
    return myTrees::create_Vorlage(v);
}

void Morsk_Tree::add_Wert_Item(wxString& line, wxString text, int node, int subindex, int dev_id, wxString prefix,
                               Katalogitem parent, bool set_text, CAN_Qztech_Obj** out, int dat_numb, int fkt_id)
{
    const Beschreibungszeile d = zerlege(line);
    // The lock flag drives both the lock value and the item picture: 0 gives lock 0 and picture 3,
    // 1 gives lock 10 and picture 5.
    const int k = lies_Sperrflag(d.spalte3);
    auto* wert = new CAN_Qztech_Obj(node, d.index, subindex, prefix + ": " + text + " " + d.name, k * 10, dev_id, 0,
                                    d.name, dat_numb, fkt_id, -1);
    // With set_text the object shows a fixed text: the given one or, if that is empty, the name
    // from the description line.
    if (set_text) {
        wert->set_Sondertype(100);
        wert->Text = text.empty() ? d.name : text;
    }
    AppendItem(parent, text + " " + d.name, 3 + 2 * k, 3 + 2 * k, wert);
    // The caller receives the very object that was handed to the tree, not a copy, so changes made
    // through it alter the prototype.
    if (out)
        *out = wert;
}

void Morsk_Tree::add_Parameter_Group(wxString& line, int node, int subindex, int dev_id, wxString prefix,
                                     Katalogitem parent, bool with_designation, Gruppe_Obj** groups, int param,
                                     int dat_numb, int fkt_id, int fkt_typ)
{
    const Beschreibungszeile d = zerlege(line);
    const int k = lies_Sperrflag(d.spalte3);
    // A param of -1 means that the parameter is not numbered. Otherwise the number is appended, so
    // "Pumpe" with param 2 becomes "Pumpe 2" in the label, the value and the item.
    const wxString P = param == -1 ? d.name : d.name + wxString::Format(" %d", param);
    const wxString B = uebersetzt("Bezeichnung");

    // The label is a fixed text; "Bezeichnung" names the designation value below it.
    auto* label = new CAN_Qztech_Text(P + " " + uebersetzt("Text"));
    label->Text = P;
    label->set_Sondertype(100);
    auto* wert =
        new CAN_Qztech_Obj(node, d.index, subindex, prefix + " " + P, k * 10, dev_id, 0, P, dat_numb, fkt_id, fkt_typ);
    CAN_Qztech_Obj* bez = nullptr;
    if (with_designation) {
        // The designation has the value's subindex but an index 0x1000 higher, for example 0x3010
        // for a value at 0x2010. Its lock value is fixed at 10, whatever the line's flag says, and
        // its text is the name without the parameter number. Without a designation, bez stays null
        // and is passed on as such.
        bez = new CAN_Qztech_Obj(node, d.index + 0x1000, subindex, prefix + " " + P + " " + B, 10, dev_id, 0, d.name,
                                 dat_numb, fkt_id, fkt_typ);
        bez->Text = d.name;
        bez->set_Sondertype(100);
    }
    haenge_Wertgruppe_an(*this, parent, {2, 400}, sammelgruppe(groups, d.gruppe), P, k, wert, label, bez);
}

void Morsk_Tree::add_Schalter_Item(wxString& line, wxString& text2, int node, int subindex, int dev_id, wxString prefix,
                                   Katalogitem parent, Gruppe_Obj** groups, int m_typ, int dat_numb, int fkt_id,
                                   int fkt_typ)
{
    Beschreibungszeile d = zerlege(line);
    // Both texts are shortened in place, and this has to come before the button is built, because
    // its name and its text are taken from d.name. The caller's text2 changes as well.
    kuerze_Schaltertexte(d.name, text2);
    // Types 1 and 6 get neither a second text nor a switch group.
    const bool zwei_zustaende = m_typ != 1 && m_typ != 6;
    auto* knopf = new Button_Obj_Morsk(node, d.index, subindex, prefix + " " + d.name, 0, dev_id, m_typ, dat_numb,
                                       fkt_id, fkt_typ);
    knopf->Text = d.name;
    if (zwei_zustaende)
        knopf->set_Text2(text2);
    Gruppe_Obj* sammler = haenge_Schalter_an(*this, parent, d, groups, knopf, knopf->Text);
    // A two-state switch also gets its ready-made switch group: a textless
    // button over the picture of the switch state.
    if (zwei_zustaende) {
        // The copy is made after the texts are set and takes them and the bus address along.
        // Changing the colour scheme on the copy leaves the switch already in the tree as it is.
        auto* leer = new Button_Obj_Morsk(*knopf);
        leer->set_farbschema(0);
        haenge_Schaltergruppe_an(*this, parent, *knopf, leer, 70, 70, 28);
    }
    // The collecting group gets a copy of its own, because knopf itself has already been handed to
    // the tree. Without a collecting group there is nothing to add.
    if (sammler)
        sammler->add_Child(new Button_Obj_Morsk(*knopf), false);
}

// ---- the controller import ----

Objekt* Morsk_Tree::Bezeichnungswert(const Bezeichnungsanfrage& a)
{
    // The bus node, device and data file come from the import's current state, the index and
    // subindex from the request. Lock value 10 and special type 100 match the designations made in
    // add_Parameter_Group. The request's bez becomes the visible text, while simple is passed as
    // the short name.
    auto* o = new CAN_Qztech_Obj(a.stand.knoten, a.index, a.subindex, a.protoname, 10, a.stand.dev_id, 0, a.simple,
                                 a.stand.dat_numb, a.fkt_id, a.art);
    o->set_Sondertype(100);
    o->Text = a.bez;
    return o;
}
