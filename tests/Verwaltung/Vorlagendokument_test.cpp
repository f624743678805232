/*
 * Checks how chosen pages of a project become a template: page numbering, the collecting of
 * values, the building of the XML document, saving with its pictures, and the rules for file
 * names. The project tests share a fixture that makes a fresh project per test and appends pages
 * to it. They then describe a choice in a Vorlagenauswahl, whose page positions count the pages in
 * the order they were added. Small helpers flatten objects and XML elements into lists of strings,
 * so one comparison covers content, count and order.
 */
#include "Verwaltung/Vorlagendokument.h"
#include "support/projektfenster.h"
#include "Basis/Ziparchiv.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt_Ladekontext.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Vorlagendaten.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Vorlagendatei.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace Vorlagendokument_test {

namespace {

// Builds a value object whose first three arguments form its address. The fixed 135 comes back as
// dev_id in the collected values, and the name is passed twice. The object is allocated here and
// not freed by the tests; they hand it to a page list or a group.
CAN_Obj* wert(int knoten, int index, int subindex, const wxString& name, int dat_numb = 1, int fkt_typ = -1)
{
    return new CAN_Obj(knoten, index, subindex, name, 0, 135, 0, name, dat_numb, -1, fkt_typ);
}

// Keeps the attributes in element order, so comparing the result fails on a changed order as well
// as on a changed value.
std::vector<wxString> attribute(const wxXmlNode* e)
{
    std::vector<wxString> a;
    for (const wxXmlAttribute* x = e->GetAttributes(); x; x = x->GetNext())
        a.push_back(x->GetName() + "=" + x->GetValue());
    return a;
}

// Takes an XmlKnoten so that both a toolkit node and a node of a document read from a file can be
// passed, which lets the two be compared directly. An empty node gives an empty list.
std::vector<wxString> kinder(XmlKnoten e)
{
    std::vector<wxString> k;
    for (XmlKnoten c = e ? e->GetChildren() : nullptr; c; c = c->GetNext())
        k.push_back(c->GetName());
    return k;
}

class Vorlagendokument : public hvtest::ProjektTest
{
protected:
    // As a member it exists before SetUp makes the project and lasts until after TearDown has
    // released it.
    hvtest::Testfamilien familien;
    std::unique_ptr<Projekt> p;
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    }
    void TearDown() override
    {
        // The project was built on the base fixture's window, so it has to go before the base
        // class tears down.
        p.reset();
        ProjektTest::TearDown();
    }
    // Adds a page at the end of the project. The order of calls therefore fixes the positions that
    // a test later puts into Seitenpositionen.
    Anzeigeseite* seite(int familie, const wxString& name)
    {
        auto* s = new hvtest::Familienseite(p.get(), familie, 0, -1, 1024, 768);
        s->set_Name(name);
        p->add_Seite(s, false);
        return s;
    }
};

// Pages are numbered within their family over the whole project; a family
// whose pages are not numbered (the logger's online schema) gives 0.
TEST_F(Vorlagendokument, PageNumbersCountPerFamily)
{
    // The three pages of family 0 at positions 0, 1 and 5 get 1, 2 and 3, although other families
    // lie between them. The page of family 1 at position 4 gets 0.
    for (int f : {0, 0, 3, 4, 1, 0, 2})
        seite(f, "s");
    EXPECT_EQ(vorlage::Seitennummern(*p->get_Seitenverwaltung()), (std::vector<int>{1, 2, 1, 1, 0, 3, 1}));
}

// Values are collected once by their address, named after the first object
// met, also inside groups within groups; a function with no item in the page's
// tree is left out.
TEST_F(Vorlagendokument, ValuesAreCollectedOncePerAddress)
{
    Anzeigeseite* a = seite(0, "a");
    Anzeigeseite* b = seite(0, "b");
    Anzeigeseite* c = seite(0, "c");
    a->get_aktuelle_Liste()->add_Objekt(wert(5, 4096, 1, "Vorlauf"), false);
    // Same address as the object before, but another name and dat_numb. Neither difference makes
    // it a second entry: the result keeps "Vorlauf" with dat_numb 1.
    a->get_aktuelle_Liste()->add_Objekt(wert(5, 4096, 1, "Vorlauf zwei", 2), false);
    // The fkt_typ of 3 sets this object apart from the plain values, so it must appear neither
    // among the values nor, lacking a tree item, among the functions.
    a->get_aktuelle_Liste()->add_Objekt(wert(5, 4096, 9, "Pumpe", 1, 3), false);
    auto* aussen = new Gruppe_Obj("g");
    auto* innen = new Gruppe_Obj("h");
    // The inner group is added before "Rücklauf", so the expected order, "Tief" first, also shows
    // that a nested group is walked at its place among its siblings.
    innen->add_Child(wert(6, 1, 2, "Tief"), true);
    aussen->add_Child(innen, true);
    aussen->add_Child(wert(5, 4096, 2, "Rücklauf"), true);
    b->get_aktuelle_Liste()->add_Objekt(aussen, false);
    c->get_aktuelle_Liste()->add_Objekt(wert(7, 7, 7, "nicht gewählt"), false);

    Vorlagenauswahl auswahl;
    auswahl.Seitenpositionen = {1, 0};
    vorlage::sammle_Werte(*p, auswahl);
    EXPECT_TRUE(auswahl.Funktionen.empty());
    std::vector<wxString> namen;
    for (const Vorlagenwert& w : auswahl.Werte)
        namen.push_back(wxString::Format("%s %d/%d/%d/%d/%d", w.Bezeichnung, w.dat_numb, w.can_knoten, w.can_index,
                                         w.can_subindex, w.dev_id));
    // Chosen pages in project page order, whatever order they were chosen in.
    EXPECT_EQ(namen, (std::vector<wxString>{"Vorlauf 1/5/4096/1/135", wxString::FromUTF8("Tief 1/6/1/2/135"),
                                            wxString::FromUTF8("Rücklauf 1/5/4096/2/135")}));
}

// The document: root with its two attributes and exactly four children in
// order, the entries' attributes in order, the pages numbered among the chosen
// ones with their page number; a page's pictures go into the template, and
// the whole survives the file byte for byte.
TEST_F(Vorlagendokument, DocumentAndFileRoundTrip)
{
    // Stays unchosen, which makes project position and number in the template differ: "zwei" is at
    // position 1 but becomes Seite_0.
    seite(0, "eins");
    Anzeigeseite* zwei = seite(3, wxString::FromUTF8("zwei ä"));
    Anzeigeseite* drei = seite(0, "drei");
    wxImage bild(7, 5);
    bild.SetRGB(wxRect(0, 0, 7, 5), 10, 200, 30);
    auto* pic = new Pic_Obj(wxBitmap(bild));
    drei->get_aktuelle_Liste()->add_Objekt(pic, false);
    zwei->get_aktuelle_Liste()->add_Objekt(wert(5, 4096, 1, "Vorlauf"), false);

    Vorlagenauswahl auswahl;
    auswahl.Seitenpositionen = {1, 2};
    // Runs parallel to the positions and ends up as template_link. "zwei" is the first page of
    // family 3 and has 1; "drei" is the second of family 0, after "eins", and has 2.
    auswahl.Seitennummern = {1, 2};
    // Only the second text, "HK 1", is written, as Bezeichnung; the first does not appear among
    // the expected attributes. The numbers follow as dat_numb, can_subindex, fkt_id, fkt_typ and
    // dev_id.
    auswahl.Funktionen.push_back({"Kessel Heizkreis", "HK 1", 1, 3, 12, 2, 135});
    auswahl.Werte.push_back({"", 2, 5, 4096, 1, 136});
    // An empty name and values of -1 must be written out as they are, not dropped from the
    // element.
    auswahl.Werte.push_back({"", 2, -1, -1, 4, -1});
    auswahl.Beschreibung = wxString::FromUTF8("Zwei Seiten\nfür das Büro");

    Vorlagendaten v;
    // Gives two results: the returned document, and the pictures placed in v. The raw node
    // pointers taken below stay valid only while doc lives.
    std::unique_ptr<wxXmlDocument> doc = vorlage::baue_Dokument(*p, auswahl, v);
    const wxXmlNode* root = doc->GetRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "HV-Vazarizi_Template");
    EXPECT_EQ(attribute(root), (std::vector<wxString>{"Version=1.0", "v=1.31.0"}));
    EXPECT_EQ(kinder(root), (std::vector<wxString>{"globale_Einstellungen", "FKT", "Werte", "Seiten"}));
    const wxXmlNode* fkt = root->GetChildren()->GetNext();
    EXPECT_EQ(kinder(fkt), std::vector<wxString>{"Funktion_0"});
    EXPECT_EQ(attribute(fkt->GetChildren()), (std::vector<wxString>{"Bezeichnung=HK 1", "dat_numb=1", "can_subindex=3",
                                                                    "fkt_id=12", "fkt_typ=2", "dev_id=135"}));
    const wxXmlNode* werte = fkt->GetNext();
    EXPECT_EQ(kinder(werte), (std::vector<wxString>{"Wert_0", "Wert_1"}));
    EXPECT_EQ(attribute(werte->GetChildren()->GetNext()),
              (std::vector<wxString>{"Bezeichnung=", "dat_numb=2", "can_knoten=-1", "can_index=-1", "can_subindex=4",
                                     "dev_id=-1"}));
    const wxXmlNode* seiten = werte->GetNext();
    EXPECT_EQ(kinder(seiten), (std::vector<wxString>{"Seite_0", "Seite_1"}));
    const wxXmlNode* s0 = seiten->GetChildren();
    EXPECT_EQ(s0->GetAttribute("Name"), wxString::FromUTF8("zwei ä"));
    EXPECT_EQ(s0->GetAttribute("Typ"), "Testseite_3");
    EXPECT_EQ(attribute(s0).back(), "template_link=1");
    EXPECT_EQ(s0->GetNext()->GetAttribute("template_link"), "2");

    // The picture went into the template's symbol files, under the name its element keeps.
    ASSERT_TRUE(v.get_Symboldateien());
    EXPECT_FALSE(v.get_Symboldateien()->get_next());
    EXPECT_FALSE(v.get_Bilddateien());
    // Goes from Seite_1 to its first child and on to that element's first child, the picture
    // object.
    const wxXmlNode* pic_e = s0->GetNext()->GetChildren()->GetChildren();
    ASSERT_TRUE(pic_e);
    EXPECT_EQ(pic_e->GetAttribute("AlternativPfad"), v.get_Symboldateien()->get_Name());
    EXPECT_FALSE(pic_e->HasAttribute("memory"));
    EXPECT_TRUE(v.get_Symboldateien()->get_Name().StartsWith("Symb"));
    EXPECT_TRUE(v.get_Symboldateien()->get_Name().EndsWith(".png"));

    // Saving writes the same document, the description and the picture.
    wxString fehler;
    ASSERT_TRUE(vorlage::speichere(*p, auswahl, tmp.path(), "Heizung.hlv", fehler)) << fehler;
    Vorlagendaten r;
    ASSERT_TRUE(read_Vorlagendatei(r, tmp.file("Heizung.hlv"), fehler)) << fehler;
    EXPECT_EQ(r.Beschreibung, auswahl.Beschreibung);
    ASSERT_TRUE(r.Dokument);
    // Compares just the names of the four top-level elements; the picture is compared byte by byte
    // below.
    EXPECT_EQ(kinder(r.Dokument->GetRoot()), kinder(root));
    ASSERT_TRUE(r.get_Symboldateien());
    EXPECT_EQ(*r.get_Symboldateien()->get_Bytes(), *v.get_Symboldateien()->get_Bytes());

    // Read back with the template, the picture object finds its picture in it.
    Objekt_Ladekontext kontext;
    // The context merely points at r, so r must outlive the loading of the object.
    kontext.vorlage = &r;
    // The steps lead from the root over its four children to Seiten, then past Seite_0 to Seite_1,
    // and down two levels to the picture object. A further element in between would shift this
    // path.
    XmlKnoten gelesen = r.Dokument->GetRoot()
                             ->GetChildren()
                             ->GetNext()
                             ->GetNext()
                             ->GetNext()
                             ->GetChildren()
                             ->GetNext()
                             ->GetChildren()
                             ->GetChildren();
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(gelesen, wxString(), false, &kontext));
    auto* neu = dynamic_cast<Pic_Obj*>(o.get());
    ASSERT_TRUE(neu);
    EXPECT_TRUE(boxen.empty()) << boxen.front().text;
    ASSERT_TRUE(neu->image.IsOk());
    EXPECT_EQ(neu->image.GetSize(), wxSize(7, 5));
    // PNG is lossless, so the green value of 200 set at the start must come back exactly.
    EXPECT_EQ(neu->image.GetGreen(3, 3), 200);
}

// A template's name keeps it inside the chosen folder.
TEST(Vorlagenname, RefusedNames)
{
    // Single dots and inner blanks are allowed, whereas blanks or tabs at either end, both kinds
    // of slash and two dots in a row are refused, even in the middle as in "a..b".
    for (const char* gut : {"Heizung", "Anlage.alt", "a b", "Heizung.hlv", "ä"})
        EXPECT_TRUE(vorlage::name_gueltig(wxString::FromUTF8(gut))) << gut;
    for (const char* schlecht : {"", " a", "a ", "\ta", "a/b", "a\\b", "..", "a..b", "../x"})
        EXPECT_FALSE(vorlage::name_gueltig(wxString::FromUTF8(schlecht))) << schlecht;
    EXPECT_EQ(vorlage::Dateiname("Heizung"), "Heizung.hlv");
    EXPECT_EQ(vorlage::Dateiname("Heizung.hlv"), "Heizung.hlv");
    // Only an ending ".hlv" counts as the extension; one inside the name does not stop it from
    // being appended.
    EXPECT_EQ(vorlage::Dateiname("a.hlv.b"), "a.hlv.b.hlv");
}

}  // namespace

}  // namespace Vorlagendokument_test
