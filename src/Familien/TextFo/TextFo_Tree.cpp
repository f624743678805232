/*
 * Fills the element tree of the text page with prototypes, from which its lines are made. The
 * constructor adds the four fixed elements; the remaining methods serve the controller import,
 * turning definition lines and records into value lines, buttons and small groups.
 * Funktionsgruppen passes a function's address to add_Gruppen_Items, which picks a ready-made
 * group by fkt_typ: types 15 and 41 are built in code, the others come from a table. The helpers
 * for these groups share one Adresse, and the order in which children are added is the order in
 * which the page stacks them.
 */
#include "Familien/TextFo/TextFo_Tree.h"
#include <wx/tokenzr.h>
#include "Basis/uebersetzt.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Trees/Beschreibungszeile.h"
#include "Trees/Wertgruppe.h"
#include "Trees/Vorlagenbindung.h"

namespace {

// Picture numbers handed to AppendItem. Value entries use WERT + 2 * m, so a lock flag of 1 shows
// picture 5, which has no name here.
enum Bild { WURZEL = 0, TEXT = 2, WERT = 3, KNOPF = 25, GRUPPE = 27, LINK = 32, ABSTAND = 38, LINIE = 39 };

// The texts of the groups are the controller's and live in its catalog.
wxString qz(const char* text)
{
    return tr8(text, "Qztech");
}

// ---- ready-made groups ----

// The bus address one call gives every value and button line of its groups.
struct Adresse
{
    // Filled by position in add_Gruppen_Items, and all members are int: a changed order here would
    // compile there and mix up the address.
    int dat_numb, can_knoten, can_subindex, fkt_id, fkt_typ, dev_id;
};

// The caller gets a new object and hands it on to a group. The short designation stays empty for
// lines of ready-made groups.
Value_Obj_TextFo* wertzeile(const Adresse& a, int index, const wxString& bez, int sperre)
{
    return Value_Obj_TextFo::Value_Obj_TextFo_values(a.can_knoten, index, a.can_subindex, bez, sperre, a.dev_id,
                                                     wxString(), a.dat_numb, a.fkt_id, a.fkt_typ);
}

Value_Obj_TextFo* ueberschrift(const Adresse& a)
{
    // The heading is itself a value line, read from index 0x280F of the function, so it shows what
    // the controller supplies. Font 24 is the second in the text-page font list, position 1 in the
    // export.
    Value_Obj_TextFo* h = wertzeile(a, 0x280F, "XXX", 10);
    h->set_font_number(24);
    h->align = 2;
    return h;
}

Text_Obj_TextFo* textzeile(const wxString& text)
{
    auto* t = new Text_Obj_TextFo();
    t->Text = text;
    return t;
}

// text2 is a pointer so that a missing second text differs from an empty one: with null, Text2
// stays as the factory left it.
Button_Obj_TextFo* knopfzeile(const Adresse& a, int index, int m_typ, const wxString& bez, const wxString& text,
                              const wxString* text2)
{
    Button_Obj_TextFo* b = Button_Obj_TextFo::Button_Obj_TextFo_values(
        a.can_knoten, index, a.can_subindex, bez, 0, a.dev_id, 0, m_typ, a.dat_numb, a.fkt_id, a.fkt_typ);
    b->set_auto_text(1);
    b->Text = text;
    if (text2)
        b->set_Text2(*text2);
    return b;
}

// A name line with the label for value index x, then the value line for x.
void paar(Gruppe_Obj* g, const Adresse& a, const wxString& label, int x, bool label_als_name)
{
    // The name is read at the value's index + 0x1000: for 0x283B the name line gets 0x383B. The
    // label goes into Text in either case; label_als_name decides whether it also becomes the
    // designation.
    Value_Obj_TextFo* name = wertzeile(a, x + 0x1000, label_als_name ? label : wxString(), 0);
    name->Text = label;
    name->align = 0;
    // Name first, then value, because the page stacks children in this order.
    g->add_Child(name, false);
    g->add_Child(wertzeile(a, x, "XXX", 0), false);
}

struct Zeile
{
    enum Art { PAAR, KNOPF } art;
    const char* text;
    int index;
    // Read for KNOPF rows only, as is text2; a PAAR row leaves both at their defaults.
    int m_typ = 0;
    const char* text2 = nullptr;
};

struct Gruppenvorlage
{
    // The key add_Gruppen_Items searches for. The first match wins, so a type may stand in the
    // table once; 15 and 41 are handled before the search and would not be found here.
    int fkt_typ;
    // Kept untranslated, like the texts of the rows; qz translates them when a group is built, so
    // the table does not depend on the language.
    const char* titel;
    std::vector<Zeile> zeilen;
    // When set, the name lines carry their label as designation too; otherwise that stays empty.
    bool label_als_name = false;
};

// One such row becomes two lines on the page, the name and the value.
Zeile P(const char* label, int index)
{
    return {Zeile::PAAR, label, index};
}

Zeile K(int index, int m_typ, const char* text, const char* text2 = nullptr)
{
    return {Zeile::KNOPF, text, index, m_typ, text2};
}

const std::vector<Gruppenvorlage>& katalog()
{
    // Built at the first call and kept for the program's run, so references to its entries stay
    // valid.
    static const std::vector<Gruppenvorlage> k = {
        {1, "Heizkreisregelung",
         {P("Betrieb", 0x283B), P("T.Raum Normal", 0x2811), P("T.Raum Absenk", 0x2810),
          P("Vorlaufsolltemperatur", 0x2D01), P("Betriebsart", 0x2D0F)}},
        {2, "Anforderung Heizung",
         {P("Anforderung", 0x2D01), P("Anforderungstemp.", 0x2B0B), P("Solltemperatur Anforderung", 0x2B17),
          P("Abschalttemperatur", 0x2B11), P("Solltemperatur Abschaltung", 0x2B1D),
          P("Solltemperatur Einmal Laden", 0x2B3D), P("Erzeugertemperatur", 0x2B29),
          K(0x2F00, 0, "Einmaliges Laden starten", "Einmaliges Laden stoppen")}},
        {3, "Anforderung Warmwasser",
         {P("Anforderung", 0x2D05), P("Warmwassertemp. oben", 0x2D0B), P("Solltemperatur oben", 0x2B1D),
          P("Warmwassertemp. unten", 0x2B11), P("Solltemperatur unten", 0x2B23),
          P("Minimaltemperatur oben", 0x2B29), P("Solltemperatur Einmal Laden", 0x2B53),
          K(0x2F00, 0, "Einmaliges Laden starten", "Einmaliges Laden stoppen")}},
        {6, "Solarregelung",
         {P("Solarkreis", 0x2D01), P("Kollektortemperatur", 0x2B0B), P("Mindesttemp. Kollektor", 0x2B1D),
          P("Referenztemperatur", 0x2B11), P("Maximaltemp. Referenz", 0x2B23), P("Begrenzungstemperatur", 0x2B17),
          P("Maximaltemp. Begrenzung", 0x2B29)}},
        {12, "Wärmemengenzähler",
         {P("Tageszählerstand", 0x2D07), P("Vortageszählerstand", 0x2D09), P("Wochenzählerstand", 0x2D0B),
          P("Vorwochenzählerstand", 0x2D0D), P("Monatszählerstand", 0x2D0F), P("Vormonatszählerstand", 0x2D11),
          P("Jahreszählerstand", 0x2D13), P("Vorjahreszählerstand", 0x2D15), P("Kilowattstunden gesamt", 0x2D17),
          K(0x2F00, 1, "Zähler löschen")}},
        {13, "Wartungsfunktion",
         {P("Anforderung Erzeuger", 0x2D01), P("Laufzeitzähler", 0x2D05), P("Gesamtlaufzeit", 0x2828),
          K(0x2F00, 0, "Wartung starten", "Wartung stoppen")}},
        {17, "Zähler",
         {P("Tageszählerstand", 0x2D01), P("Vortageszählerstand", 0x2D03), P("Wochenzählerstand", 0x2D05),
          P("Vorwochenzählerstand", 0x2D07), P("Monatszählerstand", 0x2D09), P("Vormonatszählerstand", 0x2D0B),
          P("Jahreszählerstand", 0x2D0D), P("Vorjahreszählerstand", 0x2D0F), P("Gesamtzählerstand", 0x2D11),
          K(0x2F00, 1, "Zähler löschen")},
         true},
        {26, "Energiezähler",
         {P("Leistung", 0x2D01), P("Tageszählerstand", 0x2D03), P("Vortageszählerstand", 0x2D05),
          P("Wochenzählerstand", 0x2D07), P("Vorwochenzählerstand", 0x2D09), P("Monatszählerstand", 0x2D0B),
          P("Vormonatszählerstand", 0x2D0D), P("Jahreszählerstand", 0x2D0F), P("Vorjahreszählerstand", 0x2D11),
          P("Kilowattstunden gesamt", 0x2D13), K(0x2F00, 1, "Zähler löschen")},
         true},
        {28, "Kühlkreisregelung",
         {P("Kühlkreispumpe", 0x2D05), P("Raumsolltemperatur", 0x2B2F), P("Raumtemperatur", 0x2B17),
          P("Vorlauftemperatur", 0x2B1D), P("Außentemperatur", 0x2B23), P("Vorlaufsolltemperatur", 0x2B35),
          P("Taupunkt / Vorlauf min.", 0x2B3B)}},
        {34, "Einzelraumregelung",
         {P("Heizen", 0x2D03), P("Kühlen", 0x2D05), P("Raumtemperatur", 0x2B17), P("Außentemperatur", 0x2B1D),
          P("Raumsolltemperatur", 0x2B2F)}},
        {40, "Jalousiesteuerung",
         {K(0x2F01, 4, "Jalousie auf"), K(0x2F02, 4, "Jalousie zu"), K(0x2F03, 4, "Jalousie komplett auf"),
          K(0x2F04, 4, "Jalousie komplett zu"), K(0x2F05, 4, "Jalousie waagrecht stellen"),
          K(0x2F00, 4, "auf Automatikbetrieb umschalten"), P("Status Autobetrieb", 0x2D07),
          P("Umschalten auf Autobetrieb um", 0x2B41)}},
    };
    return k;
}

Gruppe_Obj* neue_Gruppe()
{
    return new Gruppe_Obj(wxString());
}

Gruppe_Obj* baue(const Gruppenvorlage& v, const Adresse& a)
{
    Gruppe_Obj* g = neue_Gruppe();
    // The heading comes before the table rows. Type 1 with its five pairs gives 1 + 5 * 2 = 11
    // lines.
    g->add_Child(ueberschrift(a), false);
    for (const Zeile& z : v.zeilen) {
        if (z.art == Zeile::PAAR) {
            paar(g, a, qz(z.text), z.index, v.label_als_name);
        } else {
            // Held in a local variable because knopfzeile takes its address; the text is used
            // during that call only.
            const wxString text2 = z.text2 ? qz(z.text2) : wxString();
            g->add_Child(knopfzeile(a, z.index, z.m_typ, "XXX", qz(z.text), z.text2 ? &text2 : nullptr), false);
        }
    }
    return g;
}

// The weekday buttons of one time program; the first program names them
// translated, the second by the plain abbreviation.
void wochentage(Gruppe_Obj* g, const Adresse& a, const int (&index)[7], bool name_uebersetzt)
{
    // index[i] belongs to tage[i], Monday first. The indices themselves begin with Sunday, so the
    // callers put the lowest one last: 0x2817 is Sunday, 0x2818 Monday. A list of more than seven
    // does not compile, a shorter one would be filled up with zeros.
    static const char* const tage[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i) {
        const wxString tag = qz(tage[i]);
        // The same text serves as first and second text, so the button reads alike in both states.
        g->add_Child(knopfzeile(a, index[i], 3, name_uebersetzt ? tag : wxString(tage[i]), tag, &tag), false);
    }
}

// Adds three lines: the window's title, its start and its end. The words for start and end go into
// VorText, which leaves the value itself to the controller.
void zeitfenster(Gruppe_Obj* g, const Adresse& a, int nr, int von, int bis)
{
    g->add_Child(textzeile(qz("Zeitfenster") + wxString::Format(" %d", nr)), false);
    Value_Obj_TextFo* v = wertzeile(a, von, "XXX", 0);
    v->VorText = qz("von") + ": ";
    v->align = 0;
    g->add_Child(v, false);
    Value_Obj_TextFo* b = wertzeile(a, bis, "XXX", 0);
    b->VorText = qz("bis") + ": ";
    g->add_Child(b, false);
}

Gruppe_Obj* zeitprogramme(const Adresse& a)
{
    Gruppe_Obj* g = neue_Gruppe();
    g->add_Child(ueberschrift(a), false);
    g->add_Child(textzeile(qz("Zeitprogramm") + " 1"), false);
    wochentage(g, a, {0x2818, 0x2819, 0x281A, 0x281B, 0x281C, 0x281D, 0x2817}, true);
    // The end lies 0x23 above the start in all four windows (0x2848 + 0x23 = 0x286B), and the
    // second window follows the first by one.
    zeitfenster(g, a, 1, 0x2848, 0x286B);
    zeitfenster(g, a, 2, 0x2849, 0x286C);
    // Sets the two programs apart. Each takes 14 lines (title, seven days, two windows of three),
    // so the group has 30 with heading and spacer.
    g->add_Child(new Spacer_Obj_TextFo(), false);
    g->add_Child(textzeile(qz("Zeitprogramm") + " 2"), false);
    wochentage(g, a, {0x281F, 0x2820, 0x2821, 0x2822, 0x2823, 0x2824, 0x281E}, false);
    zeitfenster(g, a, 1, 0x284D, 0x2870);
    zeitfenster(g, a, 2, 0x284E, 0x2871);
    return g;
}

// Day rows of the reference-day memory: the day's label value, then its value.
void tageszeilen(Gruppe_Obj* g, const Adresse& a, int von, int bis, int versatz)
{
    // bis is included. From 0x2822 to 0x2840 this gives 31 days and 62 lines; with the offset 0x20
    // their labels are read from 0x2842 to 0x2860, clear of the values.
    for (int i = von; i <= bis; ++i) {
        Value_Obj_TextFo* l = wertzeile(a, i + versatz, "XXX", 0);
        l->align = 0;
        l->Text = "XXX";
        g->add_Child(l, false);
        g->add_Child(wertzeile(a, i, "XXX", 0), false);
    }
}

}  // namespace

TextFo_Tree::TextFo_Tree(TreeVerwaltung* verwaltung) : Reglerdaten_Baum(verwaltung)
{
    const Katalogitem root = AddRoot(uebersetzt("Elemente"), WURZEL, WURZEL);
    auto append = [&](Objekt* prototyp, int bild) {
        // The prototype names its own entry, so its Bezeichnung must be set before this call.
        AppendItem(root, prototyp->get_Bezeichnung(), bild, bild, prototyp);
    };
    append(Text_Obj_TextFo::Text_Obj_TextFo_named(uebersetzt("Text")), TEXT);
    append(Link_Obj_TextFo::Link_Obj_TextFo_named(uebersetzt("Link")), LINK);
    append(new Spacer_Obj_TextFo(), ABSTAND);
    append(new Line_Obj_TextFo(), LINIE);
    Expand(root);
}

bool TextFo_Tree::load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb)
{
    // The answer is turned round: true here means that load_Regler returned false.
    return !load_Regler(dat, pfad, dat_numb);
}

Objekt* TextFo_Tree::neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre,
                                int dev_id, int dat_numb, int fkt_id, int fkt_typ)
{
    return Value_Obj_TextFo::Value_Obj_TextFo_values(knoten, index, subindex, bezeichnung, sperre, dev_id, wxString(),
                                                     dat_numb, fkt_id, fkt_typ);
}

Objekt* TextFo_Tree::create_Vorlage(const Wert_Vorlage& v)
{
    if (v.art == Wert_Vorlage::WERT) {
        Value_Obj_TextFo* o = Value_Obj_TextFo::Value_Obj_TextFo_values(
            v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, v.sperre, v.dev_id, v.kurzbezeichnung,
            v.dat_numb, v.fkt_id, v.fkt_typ);
        // An empty template text leaves the Text that the factory gave the line.
        if (!v.text.empty())
            o->Text = v.text;
        return o;
    }
    if (v.art == Wert_Vorlage::KNOPF) {
        Button_Obj_TextFo* b = Button_Obj_TextFo::Button_Obj_TextFo_values(
            v.can_knoten, v.can_index, v.can_subindex, v.bezeichnung, 0, v.dev_id, 0, v.knopfart, v.dat_numb,
            v.fkt_id, v.fkt_typ);
        // The factory is called with 0 in the lock's place, so the template's lock is set here,
        // before the texts are added.
        b->Sperre = v.sperre;
        return mit_Knopftexten(b, v);
    }
    // Kinds other than value and button are left to the base class.
    return myTrees::create_Vorlage(v);
}

void TextFo_Tree::add_Wert_Item(wxString line, wxString text, int can_knoten, int can_subindex, int dev_id,
                                wxString prefix, Katalogitem parent, bool set_text, Value_Obj_TextFo** out,
                                int dat_numb, int fkt_id)
{
    Beschreibungszeile d;
    // A line that cannot be read adds no entry and leaves *out untouched, so the caller must give
    // it a value beforehand.
    if (!lies_Definitionszeile(line, d))
        return;
    const int m = lies_Sperrflag(d.spalte3);
    // A lock flag of 1 becomes Sperre 10. The designation joins the parts: prefix "A", text "B"
    // and name "C" give "A: B C".
    Value_Obj_TextFo* wert = Value_Obj_TextFo::Value_Obj_TextFo_values(
        can_knoten, d.index, can_subindex, prefix + ": " + text + " " + d.name, 10 * m, dev_id, d.name, dat_numb,
        fkt_id, -1);
    if (set_text) {
        wert->align = 0;
        // The exporter tests for this value and sets a byte of its own in the record.
        wert->set_Sondertype(100);
        wert->Text = text.empty() ? d.name : text;
    }
    AppendItem(parent, text + " " + d.name, WERT + 2 * m, WERT + 2 * m, wert);
    // The caller gets the very object the tree entry holds, not a copy; changes made through it
    // show in the entry.
    if (out)
        *out = wert;
}

void TextFo_Tree::add_Schalter_Item(wxString line, wxString text2, int can_knoten, int can_subindex, int dev_id,
                                    wxString prefix, Katalogitem parent, Gruppe_Obj**, int m_typ, int dat_numb,
                                    int fkt_id, int fkt_typ)
{
    Beschreibungszeile d;
    if (!lies_Definitionszeile(line, d))
        return;
    // Has to come before the button is made, since designation and Text both use the shortened
    // name.
    kuerze_Schaltertexte(d.name, text2);
    Button_Obj_TextFo* knopf = Button_Obj_TextFo::Button_Obj_TextFo_values(
        can_knoten, d.index, can_subindex, prefix + " " + d.name, 0, dev_id, 0, m_typ, dat_numb, fkt_id, fkt_typ);
    knopf->Sperre = 0;
    knopf->Text = d.name;
    // Button types 1 and 6 get no second text, just as the type 1 buttons in the table above have
    // none.
    if (m_typ != 1 && m_typ != 6)
        knopf->set_Text2(text2);
    AppendItem(parent, d.name, KNOPF, KNOPF, knopf);
}

void TextFo_Tree::add_Parameter_Group(wxString line, int can_knoten, int can_subindex, int dev_id, wxString prefix,
                                      Katalogitem parent, bool with_designation, Gruppe_Obj**, int param, int dat_numb,
                                      int fkt_id, int fkt_typ)
{
    Beschreibungszeile d;
    if (!lies_Definitionszeile(line, d))
        return;
    const int m = lies_Sperrflag(d.spalte3);
    // -1 stands for a parameter without a number; with 3, a name "X" becomes "X 3".
    const wxString N = param == -1 ? d.name : d.name + wxString::Format(" %d", param);
    const wxString B = uebersetzt("Bezeichnung");
    const wxString W = uebersetzt("Wert");
    // Hides the function of the same name above: this one takes the address from the method's
    // parameters and also a short designation.
    auto wertzeile = [&](int index, const wxString& bez, int sperre, const wxString& simple) {
        return Value_Obj_TextFo::Value_Obj_TextFo_values(can_knoten, index, can_subindex, bez, sperre, dev_id, simple,
                                                         dat_numb, fkt_id, fkt_typ);
    };
    // The controller shows the parameter's name at its index + 0x1000.
    auto namenszeile = [&]() {
        // Each call makes a new line, because the group and the separate designation entry need
        // one each. Its lock is 10 whatever the parameter's own flag says.
        Value_Obj_TextFo* n = wertzeile(d.index + 0x1000, prefix + " " + N + " " + B, 10, d.name);
        n->Text = N;
        n->align = 0;
        return n;
    };
    Value_Obj_TextFo* wert = wertzeile(d.index, prefix + " " + N, 10 * m, N);

    auto* gruppe = new Gruppe_Obj("grp_par");
    gruppe->add_Child(namenszeile(), false);
    auto* zeile = new Value_Obj_TextFo(*wert);
    // The copy must not keep a link taken over from the original, or it would bring a foreign
    // chain into the group.
    zeile->set_next(nullptr);
    gruppe->add_Child(zeile, false);

    // The parameter's entry holds the value line and is also the parent of the entries below:
    // designation if wanted, value, and the group of both.
    const Katalogitem item = AppendItem(parent, N, WERT + 2 * m, WERT + 2 * m, wert);
    if (with_designation)
        AppendItem(item, N + " " + B, WERT + 2, WERT + 2, namenszeile());
    // A further copy, so that no two entries share one object.
    auto* kopie = new Value_Obj_TextFo(*wert);
    kopie->set_next(nullptr);
    AppendItem(item, N + " " + W, WERT + 2 * m, WERT + 2 * m, kopie);
    AppendItem(item, N, GRUPPE, GRUPPE, gruppe);
}

void TextFo_Tree::add_Symbol_Item(Objekt* first, int can_subindex, int can_knoten, int dat_numb, int dev_id, int fkt_id,
                                  int fkt_typ)
{
    binde_Vorlage(first, can_subindex, can_knoten, dat_numb, dev_id, fkt_id, fkt_typ);
}

void TextFo_Tree::add_Gruppen_Items(Katalogitem parent, int dat_numb, int can_knoten, int can_subindex, int fkt_id,
                                    int fkt_typ, int dev_id)
{
    const Adresse a{dat_numb, can_knoten, can_subindex, fkt_id, fkt_typ, dev_id};
    auto anhaengen = [&](Gruppe_Obj* g, const char* titel) { AppendItem(parent, qz(titel), GRUPPE, GRUPPE, g); };
    // The two types built in code return before the table is searched.
    if (fkt_typ == 15) {
        anhaengen(zeitprogramme(a), "Zeitprogramm 1 + 2");
        return;
    }
    if (fkt_typ == 41) {
        Value_Obj_TextFo* h = ueberschrift(a);
        Text_Obj_TextFo* titel[3];
        // Each name serves twice, as the title line in the group and as the group's label in the
        // tree.
        const char* const namen[3] = {"Tageswerte", "Monatswerte", "Jahreswerte"};
        for (int i = 0; i < 3; ++i) {
            titel[i] = textzeile(qz(namen[i]));
            titel[i]->align = 2;
        }
        struct Bereich
        {
            int von, bis, versatz;
        };
        // First and last value index, both included, and the distance to the labels. The first and
        // third range hold 31 values: with heading and title that is 2 + 31 * 2 = 64 lines,
        // exactly what a page admits. Longer ranges would make a group that no page takes.
        const Bereich ganz[3] = {{0x2822, 0x2840, 0x20}, {0x2862, 0x286E, 0x0D}, {0x287C, 0x289A, 0x20}};
        for (int i = 0; i < 3; ++i) {
            Gruppe_Obj* g = neue_Gruppe();
            // Copies, because the heading and the titles are needed again for the summary group.
            g->add_Child(h->clone(), false);
            g->add_Child(titel[i]->clone(), false);
            tageszeilen(g, a, ganz[i].von, ganz[i].bis, ganz[i].versatz);
            anhaengen(g, namen[i]);
        }
        // The summary group takes the originals of the heading and titles.
        const Bereich kurz[3] = {{0x2822, 0x2829, 0x20}, {0x2862, 0x286E, 0x0D}, {0x287C, 0x2884, 0x20}};
        Gruppe_Obj* g = neue_Gruppe();
        g->add_Child(h, false);
        for (int i = 0; i < 3; ++i) {
            g->add_Child(titel[i], false);
            tageszeilen(g, a, kurz[i].von, kurz[i].bis, kurz[i].versatz);
        }
        anhaengen(g, "Stichtagspeicher");
        return;
    }
    // A function type without a table entry adds nothing to the tree.
    for (const Gruppenvorlage& v : katalog())
        if (v.fkt_typ == fkt_typ) {
            anhaengen(baue(v, a), v.titel);
            return;
        }
}

// ---- the controller import ----

// A text page shows no designation text of its own.
Objekt* TextFo_Tree::Bezeichnungstext(const wxString&, const wxString&)
{
    return nullptr;
}

Objekt* TextFo_Tree::Bezeichnungswert(const Bezeichnungsanfrage& a)
{
    // The designation line has the fixed lock 10, and a.art takes the place of the function type.
    auto* o = Value_Obj_TextFo::Value_Obj_TextFo_values(a.stand.knoten, a.index, a.subindex, a.protoname, 10,
                                                        a.stand.dev_id, a.simple, a.stand.dat_numb, a.fkt_id, a.art);
    o->Text = a.bez;
    return o;
}

// A text page shows a record as two lines: its designation, then its value.
void TextFo_Tree::setze_Satz(const Katalogitem& item, Objekt* wert, Objekt* bezeichnung)
{
    // Without both parts the entry keeps the data and picture it has.
    if (!wert || !bezeichnung)
        return;
    auto* g = new Gruppe_Obj(wxString());
    // Clones go into the group, so the two objects passed in remain the caller's.
    g->add_Child(bezeichnung->clone(), false);
    g->add_Child(wert->clone(), false);
    SetItemData(item, g);
    SetItemImage(item, 27);
    // Set for the selected state too, or the entry would change back to its former picture when
    // clicked.
    SetItemImage(item, 27, Katalogknoten::AUSGEWAEHLT);
}

void TextFo_Tree::Funktionsgruppen(const Reglerdaten_Stand& s, const Katalogitem& funktion, int i, int fkt_id, int art)
{
    // The order of the arguments changes here: i is the subindex and art the function type. All of
    // them are int, so the compiler would not notice a swap.
    add_Gruppen_Items(funktion, s.dat_numb, s.knoten, i, fkt_id, art, s.dev_id);
}
