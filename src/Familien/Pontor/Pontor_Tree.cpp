/*
 * Fills a catalogue tree with prototype objects: the constructor adds the fixed entries, and the
 * add_ methods hang further values, parameter groups and switches under a given parent. The three
 * line-based methods parse a description line first and leave the tree untouched when it is
 * rejected. The remaining overrides give the base classes this family's object kinds, rules and
 * placeholder group, so that the shared import code can build with them.
 */
#include "Familien/Pontor/Pontor_Tree.h"
#include "Basis/uebersetzt.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/PM_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include <string>
#include <utility>
#include "Trees/Beschreibungszeile.h"
#include "Trees/Wertgruppe.h"
#include "Trees/Spezialobjekte.h"
#include "Trees/PM_Gruppen.h"
#include "Trees/Vorlagenbindung.h"

namespace {
// WERT and GESPERRT have to stay two apart: add_Wert_Item computes the picture as WERT + 2 * k, so
// a lock flag of 1 turns 3 into 5.
enum Bild { WURZEL = 0, FLAECHE = 1, TEXT = 2, WERT = 3, GESPERRT = 5, LINIE = 7, RECHTECK = 8, KREIS = 9,
            KNOPF = 25, GRUPPE = 27, VORLAGE = 28, TRELL = 29, DATEN = 30, LINKTEXT = 32, EXTERN = 33, VOR = 34,
            ZURUECK = 35, ANIM_BILD = 36, ANIM_TEXT = 37 };

// The import hands five outer groups per tree.

PontorLinkObj* Verweis(const char* name, int mode, int sondertype, bool mit_Text)
{
    PontorLinkObj* l = PontorLinkObj::PontorLinkObj_values(uebersetzt(name));
    l->set_Mode(mode);
    l->Sondertype = sondertype;
    if (mit_Text)
        l->Text = "Link";
    return l;
}

// One group of a Trell data set: its values share the code kind and item words.
struct Trellgruppe
{
    char art;
    std::vector<int> nummern;
    bool einheit;          // the second code carries unit digit 1
    const char* zusatz;    // between the item word and the number
    const char* bezwort;   // untranslated designation word, null: the item word
};

// "c o d <source> <kind>[<unit digit>]<number>": ASCII throughout, made
// without the toolkit's formatting (the tree holds some 350 of them).
wxString Trellcode(int quelle, char art, bool einheit, int einheitsziffer, int n)
{
    // Source 1, kind e, number 5 gives "c o d 1 e05" with unit digit 0 and "c o d 1 e15" with unit
    // digit 1. A group without a unit digit, such as kind a, gives "c o d 1 a5" for both.
    std::string c = "c o d " + std::to_string(quelle) + ' ' + art;
    if (einheit)
        c += std::to_string(einheitsziffer);
    c += std::to_string(n);
    return wxString::FromAscii(c.data(), c.size());
}
}  // namespace

Pontor_Tree::Pontor_Tree(TreeVerwaltung* verwaltung) : Reglerdaten_Seitenbaum(verwaltung)
{
    const Katalogitem root = AddRoot(uebersetzt("Elemente"), WURZEL, WURZEL);

    append(root, Verweis(wxTRANSLATE("Link Fläche"), 0, 0, false), FLAECHE);
    append(root, Verweis(wxTRANSLATE("Link Text"), 1, 0, true), LINKTEXT);
    append(root, Verweis(wxTRANSLATE("externer Link - Text"), 2, 0, true), EXTERN);
    append(root, Verweis(wxTRANSLATE("externer Link - Fläche"), 3, 0, true), FLAECHE);
    auto* text = new Pontor_Obj(uebersetzt("Text"));
    text->Text = "XXX";
    // Sondertype 100 marks a free text: the page export writes its Text as literal content.
    text->Sondertype = 100;
    append(root, text, TEXT);
    append(root, new Linie_Obj(uebersetzt("Linie")), LINIE);
    // Both page links use mode 0; the export recognises 102 and 103 and writes a browser history
    // step instead of a jump to a target page.
    append(root, Verweis(wxTRANSLATE("Seite vor"), 0, 102, false), VOR);
    append(root, Verweis(wxTRANSLATE("Seite zurück"), 0, 103, false), ZURUECK);
    append(root, new Rectangle_Obj(), RECHTECK);
    append(root, new Circle_Obj(), KREIS);
    // The family mark is the same in every language.
    const wxString familienzeichen = " - QZ-tech";
    // The family mark goes into the item text alone; the prototype keeps its own designation.
    for (auto [prototyp, bild] : {std::pair<Objekt*, int>{new Toggle_Img_Obj(), ANIM_BILD},
                                  std::pair<Objekt*, int>{new Toggle_Text_Obj(), ANIM_TEXT},
                                  std::pair<Objekt*, int>{new Toggle_Link(), WERT}})
        AppendItem(root, prototyp->get_Bezeichnung() + familienzeichen, bild, bild, prototyp);
    add_PM_Items(*this, append(root, new PM_Obj(), WERT), 100, 100);

    const Katalogitem daten = AppendItem(root, uebersetzt("Pontor Daten"), DATEN, DATEN);
    SetItemBold(daten, true);
    // Time and date have no form with a unit, so the two codes are equal.
    append(daten, new Pontor_Obj(uebersetzt("Zeit"), "XXX", "c i t %T", "c i t %T"), DATEN);
    append(daten, new Pontor_Obj(uebersetzt("Datum"), "XXX", "c i t %d.%m.%Y", "c i t %d.%m.%Y"), DATEN);

    // The bus names are the same in every language.
    Katalogitem trell[2];
    for (int b = 0; b < 2; ++b)
        trell[b] = AppendItem(root, wxString::Format("Trell %d", b + 1), TRELL, TRELL);
    for (const Katalogitem& bus : trell)
        SetItemBold(bus, true);
    // Filled bus by bus: entries 0 and 1 are the data sets of the first bus, 2 and 3 those of the
    // second. The four calls below rely on this order.
    Katalogitem satz[4];
    int i = 0;
    for (const Katalogitem& bus : trell)
        for (const char* name : {wxTRANSLATE("Datensatz 1"), wxTRANSLATE("Datensatz 2")})
            satz[i++] = AppendItem(bus, uebersetzt(name), TRELL, TRELL);
    for (const Katalogitem& s : satz)
        SetItemBold(s, true);
    // The source number in the codes counts bus first, then data set.
    add_Datensatz_Items(satz[0], 1, 1, 1);
    // The source number is bus + 2 * (data set - 1): the second set of bus 1 is source 3, that of
    // bus 2 is source 4.
    add_Datensatz_Items(satz[1], 1, 3, 2);
    add_Datensatz_Items(satz[2], 2, 2, 1);
    add_Datensatz_Items(satz[3], 2, 4, 2);

    add_Spezialobjekte();
    Expand(root);
}

Katalogitem Pontor_Tree::append(const Katalogitem& parent, Objekt* prototyp, int bild)
{
    return AppendItem(parent, prototyp->get_Bezeichnung(), bild, bild, prototyp);
}

// Builds the branches from one table of groups, so that item text, designation and codes stay in
// step. One data set has 16 + 13 + 4 + 2 + 9 = 44 values, the four sets together 176.
void Pontor_Tree::add_Datensatz_Items(Katalogitem parent, int bus, int quelle, int datensatz)
{
    const bool netz = datensatz == 2;
    const wxString eingang = netz ? uebersetzt("Analoger Netzwerk-Eingang") : uebersetzt("Eingang");
    const wxString ausgang = netz ? uebersetzt("Digitaler Netzwerk-Eingang") : uebersetzt("Ausgang");
    const wxString stufe = uebersetzt("Drehzahlstufe");
    const wxString steuer = uebersetzt("Steuerausgang");
    const wxString leistung = uebersetzt("Leistung");
    std::vector<int> bis16, bis13;
    for (int n = 1; n <= 16; ++n)
        bis16.push_back(n);
    bis13.assign(bis16.begin(), bis16.begin() + 13);

    struct Zweig
    {
        // wort begins each item text of the branch and also serves as designation word for the
        // groups that name none.
        wxString name, wort;
        std::vector<Trellgruppe> gruppen;
    };
    const Zweig zweige[] = {
        {netz ? uebersetzt("Analoge Netzwerk-Eingänge") : uebersetzt("Eingänge"), eingang,
         {{'e', bis16, true, " ", nullptr}}},
        {netz ? uebersetzt("Digitale Netzwerk-Eingänge") : uebersetzt("Ausgänge"), ausgang,
         {{'a', bis13, false, " ", nullptr}}},
        {uebersetzt("Drehzahlstufen"), stufe, {{'d', {1, 2, 6, 7}, false, " A", nullptr}}},
        {uebersetzt("Steuerausgänge"), steuer, {{'s', {1, 2}, true, " S", nullptr}}},
        {leistung, leistung,
         {{'l', {1, 2, 3}, true, " ", nullptr}, {'k', {1, 2, 3}, true, " kWh ", "kWh"},
          {'m', {1, 2, 3}, true, " MWh ", "MWh"}}},
    };
    for (const Zweig& z : zweige) {
        const Katalogitem zweig = AppendItem(parent, z.name, TRELL, TRELL);
        SetItemBold(zweig, true);
        for (const Trellgruppe& g : z.gruppen) {
            // Item text and designation can differ: a speed step is listed as "Drehzahlstufe A1"
            // but designated "Trell 1 - Drehzahlstufe 1", and the first kWh value is listed as
            // "Leistung kWh 1" but designated "Trell 1 - kWh 1".
            const wxString bezwort = g.bezwort ? wxString(g.bezwort) : z.wort;
            for (int n : g.nummern) {
                const wxString bez = wxString::Format("Trell %d - %s %d", bus, bezwort, n);
                auto* o = new Pontor_Obj(bez, "XXX", Trellcode(quelle, g.art, g.einheit, 0, n),
                                         Trellcode(quelle, g.art, g.einheit, 1, n));
                AppendItem(zweig, z.wort + g.zusatz + wxString::Format("%d", n), TRELL, TRELL, o);
            }
        }
    }
}

const char* Pontor_Tree::add_Spezialobjekte()
{
    return haenge_Spezialobjekte_an(*this, WERT, [](const Spezialobjekt& z) {
        // The lock flag becomes a lock level, 1 giving 10. Data number, function id and function
        // type are set to -1 here.
        return new CAN_Pontor_Obj(z.knoten, z.index, z.subindex, z.name, 10 * z.sperre, 128, "XXX", wxString(), -1, -1,
                                  -1);
    });
}

Objekt* Pontor_Tree::neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre,
                                int dev_id, int dat_numb, int fkt_id, int fkt_typ)
{
    // Here sperre goes through unchanged, unlike the flags of the description lines, which are
    // multiplied by 10 to give a lock level.
    return new CAN_Pontor_Obj(knoten, index, subindex, bezeichnung, sperre, dev_id, "XXX", wxString(), dat_numb, fkt_id,
                              fkt_typ);
}

const Altgeraete_Regeln& Pontor_Tree::get_Regeln() const
{
    // The web pages do without a few objects of the I/O module and the old
    // controller (the export adds 0x301F and 0x3020 to a function's 0x301D
    // itself), and offer an input's second values on request.
    static const Altgeraete_Regeln regeln{
        {{"IO_OUT", 0x20A1}, {"IO_ANA", 0x20C2}, {"Ana_00", 0x20C9}, {"Fkt_", 0x301F}, {"Fkt_", 0x3020}},
        true,
        "S_C_O",
        "Ein_01",
        wxTRANSLATE("Arbeitszahl"),
        true,
        true};
    // The rules are built once, on the first call, and the reference stays valid for the whole
    // program run.
    return regeln;
}

Objekt* Pontor_Tree::create_Vorlage(const Wert_Vorlage& v)
{
    // Values and buttons are made here in this family's own classes; each other kind goes on to
    // the base class.
    if (v.art == Wert_Vorlage::WERT) {
        auto* o = new CAN_Pontor_Obj(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id,
                                     "XXX", v.kurzbezeichnung, v.dat_numb, v.fkt_id, v.fkt_typ);
        if (!v.text.empty())
            o->Text = v.text;
        return o;
    }
    if (v.art == Wert_Vorlage::KNOPF) {
        auto* b = new Button_Obj_Pontor(v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id,
                                        0, v.knopfart, v.dat_numb, v.fkt_id, v.fkt_typ);
        return mit_Knopftexten(b, v);
    }
    return myTrees::create_Vorlage(v);
}

void Pontor_Tree::add_Wert_Item(wxString line, wxString text, int node, int subindex, int dev_id, wxString prefix,
                                Katalogitem parent, bool set_text, CAN_Pontor_Obj** out, int dat_numb, int fkt_id)
{
    Beschreibungszeile d;
    // A rejected line returns before anything is created, and *out is then not written: a caller
    // that passes out has to initialise it.
    if (!lies_Definitionszeile(line, d))
        return;
    const int k = lies_Sperrflag(d.spalte3);
    auto* wert = new CAN_Pontor_Obj(node, d.index, subindex, prefix + ": " + text + " " + d.name, k * 10, dev_id,
                                    "XXX", d.name, dat_numb, fkt_id, -1);
    // With set_text the value is also marked 100, and an empty text falls back to the name from
    // the line.
    if (set_text) {
        wert->Sondertype = 100;
        wert->Text = text.empty() ? d.name : text;
    }
    AppendItem(parent, text + " " + d.name, WERT + 2 * k, WERT + 2 * k, wert);
    if (out)
        *out = wert;
}

void Pontor_Tree::add_Parameter_Group(wxString line, int node, int subindex, int dev_id, wxString prefix,
                                      Katalogitem parent, bool with_designation, Gruppe_Obj** groups, int param,
                                      int dat_numb, int fkt_id, int fkt_typ)
{
    Beschreibungszeile d;
    if (!lies_Definitionszeile(line, d))
        return;
    const int k = lies_Sperrflag(d.spalte3);
    // With -1 the name stands alone; param 2 turns "X" into "X 2".
    const wxString N = param == -1 ? d.name : d.name + wxString::Format(" %d", param);
    const wxString B = uebersetzt("Bezeichnung");

    // The label is a fixed text; "Bezeichnung" names the designation value below it.
    auto* label = new Pontor_Obj(N + " " + uebersetzt("Text"));
    label->Text = N;
    label->Sondertype = 100;
    auto* wert = new CAN_Pontor_Obj(node, d.index, subindex, prefix + " " + N, k * 10, dev_id, "XXX", N, dat_numb,
                                    fkt_id, fkt_typ);
    CAN_Pontor_Obj* bez = nullptr;
    if (with_designation) {
        // The designation of a value lies 0x1000 above it, so 0x2001 has its designation at
        // 0x3001. Its lock level is fixed at 10, so the export writes it without a way to change
        // it.
        bez = new CAN_Pontor_Obj(node, d.index + 0x1000, subindex, prefix + " " + N + " " + B, 10, dev_id, "XXX",
                                 d.name, dat_numb, fkt_id, fkt_typ);
        bez->Text = d.name;
    }
    haenge_Wertgruppe_an(*this, parent, {3, 380}, sammelgruppe(groups, d.gruppe), N, k, wert, label, bez);
}

void Pontor_Tree::add_Schalter_Item(wxString line, wxString text2, int node, int subindex, int dev_id, wxString prefix,
                                    Katalogitem parent, Gruppe_Obj** groups, int m_typ, int dat_numb, int fkt_id,
                                    int fkt_typ)
{
    Beschreibungszeile d;
    if (!lies_Definitionszeile(line, d))
        return;
    kuerze_Schaltertexte(d.name, text2);
    auto* knopf = new Button_Obj_Pontor(node, d.index, subindex, prefix + " " + d.name, 0, dev_id, 0, m_typ, dat_numb,
                                        fkt_id, fkt_typ);
    knopf->Sperre = 0;
    knopf->set_x_r(knopf->get_x_l() + 300);
    knopf->set_y_u(knopf->get_y_o() + 40);
    knopf->Text = d.name;
    // Types 1 and 6 get no second text here and no switch group further down.
    if (m_typ != 1 && m_typ != 6)
        knopf->set_Text2(text2);
    Gruppe_Obj* sammler = haenge_Schalter_an(*this, parent, d, groups, knopf, knopf->Text);
    // A two-state switch also gets its ready-made switch group: a textless
    // button over the picture of the switch state.
    if (m_typ != 1 && m_typ != 6) {
        auto* leer = new Button_Obj_Pontor(*knopf);
        // Colour scheme 0 is exported as "background: none", so the picture behind the button
        // shows through.
        leer->set_m_farbschema(0);
        haenge_Schaltergruppe_an(*this, parent, *knopf, leer, 101, 100, VORLAGE);
    }
    if (sammler) {
        // The collecting group gets a button of its own. The next pointer is cleared so that the
        // copy does not drag the successors of knopf into the group.
        auto* kopie = new Button_Obj_Pontor(*knopf);
        kopie->set_next(nullptr);
        sammler->add_Child(kopie, false);
    }
}

// ---- the controller import ----

Objekt* Pontor_Tree::Bezeichnungswert(const Bezeichnungsanfrage& a)
{
    // Lock level 10 keeps the designation from being changed through the page; the text shown is
    // the designation handed over by the import.
    auto* o = new CAN_Pontor_Obj(a.stand.knoten, a.index, a.subindex, a.protoname, 10, a.stand.dev_id, a.bez, a.simple,
                                 a.stand.dat_numb, a.fkt_id, a.art);
    o->Text = a.bez;
    return o;
}

Gruppe_Obj* Pontor_Tree::Werteplatz()
{
    return Werteplatz_mit(Werteplatz_Label(neuer_Text(wxString()), false));
}
