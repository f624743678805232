#include "Trees/Morsk_Tree.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Button_Obj_Morsk.h"
#include "Objekt/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Qztech_Sel_File.h"
#include "Objekt/wiz_accept_Obj.h"
#include "Trees/Baumregister.h"
#include "Trees/Vorlagenbindung.h"
#include "registry/Registry.h"

namespace {
struct Registrierung
{
    Registrierung()
    {
        registriere_Baum(3, [](wxWindow* parent, TreeVerwaltung* v) -> myTrees* { return new Morsk_Tree(parent, v); });
    }
} registrierung;
}  // namespace

Morsk_Tree::Morsk_Tree(wxWindow* parent, TreeVerwaltung* verwaltung) : myTrees(parent, verwaltung)
{
    const wxTreeItemId root = AddRoot(uebersetzt("Elemente"), 0, 0);

    append(root, LinkObj::LinkObj_named(uebersetzt("Link Fläche")), 1);
    auto* text = new CAN_Qztech_Text(uebersetzt("Text"));
    text->Text = "XXX";
    text->set_Sondertype(100);
    append(root, text, 2);
    append(root, new Linie_Obj(uebersetzt("Linie")), 7);
    append(root, new Rectangle_Obj(), 8);
    append(root, new Circle_Obj(), 9);
    // The value-dependent text, picture and link area and the value-change
    // button with its ready-made groups join here once those classes exist.

    // The wizard's own texts are the device's and stay untranslated.
    if (Registry().read_string("SETUP_WIZ_QZ") == "1") {
        const wxString assistent = "Setup-Assistent";
        const wxTreeItemId wizard = AppendItem(root, assistent, 3, 3);
        append(wizard, new wiz_accept_Obj("Setup-Assistent beenden", 0), 3);
        append(wizard, new wiz_accept_Obj(wxString::FromUTF8("Funktionsdatenupdate durchführen"), 1), 3);
        append(wizard, new Qztech_Sel_File(0), 3);
        append(wizard, new Qztech_Sel_File(1), 3);
    }
    Expand(root);
}

wxTreeItemId Morsk_Tree::append(const wxTreeItemId& parent, Objekt* prototyp, int bild)
{
    return AppendItem(parent, prototyp->get_Bezeichnung(), bild, bild, prototyp);
}

bool Morsk_Tree::load_Funktionsdaten(DatDatei*, const wxString&, int*)
{
    return false;
}

Objekt* Morsk_Tree::create_Vorlage(const Wert_Vorlage& v)
{
    if (v.art == Wert_Vorlage::WERT) {
        auto* o = new CAN_Qztech_Obj(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id, 0,
                                     v.kurzbezeichnung, v.dat_numb, v.fkt_id, v.fkt_typ);
        if (!v.text.empty())
            o->Text = v.text;
        return o;
    }
    if (v.art == Wert_Vorlage::KNOPF) {
        auto* b = new Button_Obj_Morsk(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id,
                                       v.knopfart, v.dat_numb, v.fkt_id, v.fkt_typ);
        if (!v.text.empty())
            b->Text = v.text;
        if (v.knopfart != 1 && v.knopfart != 6)
            b->set_Text2(v.text2);
        return b;
    }
    return myTrees::create_Vorlage(v);
}

void Morsk_Tree::add_Symbol_Item(Objekt* first, int can_subindex, int can_knoten, int dat_numb, int dev_id, int fkt_id,
                                 int fkt_typ)
{
    binde_Vorlage(first, can_subindex, can_knoten, dat_numb, dev_id, fkt_id, fkt_typ);
}

void Morsk_Tree::add_Gruppen_Items(Gruppe_Obj* group, const wxString& location, wxTreeItemId parent, int dat_numb,
                                   int can_knoten, int can_subindex, int fkt_id, int fkt_typ, int dev_id)
{
    if (!group)
        return;
    add_Symbol_Item(group->get_Childs(), can_subindex, can_knoten, dat_numb, dev_id, fkt_id, fkt_typ);
    AppendItem(parent, Vorlagentext(location), 28, 28, group);
}
