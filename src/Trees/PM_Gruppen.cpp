#include "Trees/PM_Gruppen.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"

namespace {

Wertaenderung_Wert& wert_erzeuger()
{
    static Wertaenderung_Wert e = nullptr;
    return e;
}

void setze_Rechteck(Objekt& o, int x, int breite, int hoehe)
{
    o.x_l = x;
    o.y_o = 0;
    o.x_r = x + breite;
    o.y_u = hoehe;
    o.shown_x_l = o.x_l;
    o.shown_x_r = o.x_r;
}

// The picture of the symbol set with a button of the given step over it.
void Knopf_PM_Gruppen(Gruppe_Obj& g, const char* bild, const char* schritt, int x, int breite, int hoehe)
{
    const wxString ordner = Datenverzeichnis + wxString::FromUTF8("Symbols/Schaltflächen_2017/");
    auto* p = new Pic_Obj(ordner + bild + ".png", bild, 0);
    setze_Rechteck(*p, x, breite, hoehe);
    g.add_Child(p, true);
    auto* k = new PM_Obj();
    k->Value = schritt;
    setze_Rechteck(*k, x, breite, hoehe);
    g.add_Child(k, true);
}

}  // namespace

Wertaenderung_Eintrag::Wertaenderung_Eintrag(Wertaenderung_Wert erzeuger)
{
    wert_erzeuger() = erzeuger;
}

Wertaenderung_Eintrag::~Wertaenderung_Eintrag()
{
    wert_erzeuger() = nullptr;
}

void add_PM_Items(myTrees& baum, const Katalogitem& parent, int breite, int hoehe)
{
    // Plus picture first in the name, the minus side first in the row.
    const char* const paare[][2] = {{"Plus", "Minus"}, {"Pfeil_auf", "Pfeil_ab"}};
    for (const auto& paar : paare) {
        const wxString name = wxString(paar[0]) + "/" + paar[1];
        auto* g = new Gruppe_Obj(name);
        g->set_IsTemp(5);
        Knopf_PM_Gruppen(*g, paar[1], "-0,5", 0, breite, hoehe);
        if (Objekt* wert = wert_erzeuger() ? wert_erzeuger()() : nullptr) {
            // A centred text stands centred on its left edge (on the canvas and
            // in the export): the middle of the value's place between the buttons.
            setze_Rechteck(*wert, breite + breite / 2, breite / 2, hoehe);
            g->add_Child(wert, true);
        }
        Knopf_PM_Gruppen(*g, paar[0], "0,5", 2 * breite, breite, hoehe);
        setze_Rechteck(*g, 0, 3 * breite, hoehe);
        // The group keeps the pictures' names; the tree shows them in the interface language
        // (the symbol names are in the catalogs).
        baum.AppendItem(parent, uebersetzt(paar[0]) + "/" + uebersetzt(paar[1]), 28, 28, g);
    }
}
