// The text-page export of a project: the ".tfo" file that the export run
// writes into "tfo", read back with the test decoder.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Familien/TextFo/TextFo_Seitensaetze.h"
#include "Basis/Exportordner.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/ordnerinhalt.h"
#include "Anzeigeseite/tfo_dekoder.h"
#include <wx/dir.h>
#include <wx/file.h>
#include <memory>

namespace {

class TextFoExport : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("Anlage"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("Anlage"), "demo"), nullptr);
    }
    void TearDown() override
    {
        Exportordner::Stoerung = nullptr;
        p.reset();
        ProjektTest::TearDown();
    }
    Anzeigeseite* neue_Seite()
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(4, 128, 64, false, *wxWHITE, p->get_GlobaleEinstellungen()));
        return sv->get_Seite(sv->count_Seiten() - 1);
    }
    static void add(Anzeigeseite* s, Objekt* o) { ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false)); }
    static Text_Obj_TextFo* Zeile(const wxString& text, uint32_t font = 23, uint32_t align = 0)
    {
        auto* t = new Text_Obj_TextFo();
        t->Text = text;
        t->set_font_number(font);
        t->align = align;
        return t;
    }
    bool exportiere(int befehl)
    {
        return p->get_Seitenverwaltung()->export_Seiten(befehl, tmp.file("Anlage"), *p->get_GlobaleEinstellungen(),
                                                        nullptr);
    }
    std::vector<uint8_t> Datei(const wxString& name)
    {
        wxFile datei(tmp.file("Anlage/tfo/" + name));
        EXPECT_TRUE(datei.IsOpened());
        std::vector<uint8_t> d(datei.IsOpened() ? size_t(datei.Length()) : 0);
        if (!d.empty())
            datei.Read(d.data(), d.size());
        return d;
    }
    hvtest::Tfo_Datei lies(const wxString& name)
    {
        hvtest::Tfo_Datei f;
        std::string fehler;
        EXPECT_TRUE(hvtest::dekodiere_Tfo(Datei(name), reglerdatei::Schluessel(), f, fehler)) << fehler;
        return f;
    }
    std::unique_ptr<Projekt> p;
};

}  // namespace

TEST_F(TextFoExport, PagesOfTheProjectIntoOneFile)
{
    Anzeigeseite* s = neue_Seite();
    add(s, Zeile("Temperatur", 24, 1));
    auto* g = new Gruppe_Obj("G");
    g->IsTemp = 4;
    g->add_Child(Zeile("a"), true);
    g->add_Child(Zeile("b"), true);
    add(s, g);
    auto* link = new Link_Obj_TextFo();
    link->Ziel = 3;
    add(s, link);
    neue_Seite();

    // Old files: those in "TextFo" go, other ".tfo" files in "tfo" stay.
    wxFileName::Mkdir(tmp.file("Anlage/TextFo"));
    wxFileName::Mkdir(tmp.file("Anlage/tfo"));
    wxFile().Create(tmp.file("Anlage/TextFo/alt.tfo"));
    wxFile().Create(tmp.file("Anlage/tfo/andere.tfo"));

    ASSERT_TRUE(exportiere(1027));
    EXPECT_TRUE(boxen.empty());
    EXPECT_FALSE(wxFileName::FileExists(tmp.file("Anlage/TextFo/alt.tfo")));
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("Anlage/tfo/andere.tfo")));
    const std::vector<uint8_t> d = Datei("Anlage.tfo");
    const hvtest::Tfo_Datei f = lies("Anlage.tfo");
    EXPECT_EQ(f.textkopf.substr(0, 20), "HARVEL_TEXTFO_FILE\r\n");
    char groesse[32];
    std::snprintf(groesse, sizeof groesse, "  DATA_SIZE: %04zX\r\n", d.size() - 256);
    EXPECT_NE(f.textkopf.find(groesse), std::string::npos);
    EXPECT_EQ(f.dateikopf, (std::vector<uint8_t>{'t', 'f', 'o', 1, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(f.eintraege.size(), 2u);
    EXPECT_EQ(f.eintraege[0].offset, 0u);
    EXPECT_EQ(f.eintraege[0].laenge, 16u + 4 * 160u);
    EXPECT_EQ(f.eintraege[1].offset, 16u + 4 * 160u);
    EXPECT_EQ(f.eintraege[1].laenge, 16u);
    EXPECT_EQ(f.seitendaten.size(), 16u + 4 * 160u + 16u);
    ASSERT_EQ(f.seiten[0].size(), 4u);
    EXPECT_EQ(f.seiten[0][0][0], 1);
    EXPECT_EQ(f.seiten[0][0][4], 1);
    EXPECT_EQ(f.seiten[0][0][8], 1);
    EXPECT_EQ(f.seiten[0][0][12], 'T');
    EXPECT_EQ(f.seiten[0][1][12], 'a');  // the group's members in its place
    EXPECT_EQ(f.seiten[0][2][12], 'b');
    EXPECT_EQ(f.seiten[0][3][0], 6);
    EXPECT_EQ(f.seiten[0][3][4], 2);  // page 3 is index 2
    // The page itself keeps its group.
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 3);

    // The export of every family writes it too, replacing the file.
    neue_Seite();
    ASSERT_TRUE(exportiere(1000));
    EXPECT_EQ(lies("Anlage.tfo").eintraege.size(), 3u);
}

TEST_F(TextFoExport, FailedWriteLeavesTheOldFile)
{
    neue_Seite();
    ASSERT_TRUE(exportiere(1027));
    neue_Seite();
    const auto vorher = hvtest::read_tree(tmp.file("Anlage"));
    Exportordner::Stoerung = [](Exportordner::Schritt s, const wxString&) {
        return s == Exportordner::Schritt::Datei ? EIO : 0;
    };
    EXPECT_FALSE(exportiere(1027));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 2.008");
    EXPECT_NE(boxen[0].text.find("Anlage.tfo"), wxString::npos);
    EXPECT_EQ(hvtest::read_tree(tmp.file("Anlage")), vorher);
}

// The file holds the first 102 pages; the pages past them are named in a
// message, as the controller file names its own (before, they were left out
// without one). The file is written, so the export stands.
TEST_F(TextFoExport, AtMost102PagesInTheFile)
{
    for (int i = 0; i < 103; ++i)
        neue_Seite();
    ASSERT_TRUE(exportiere(1027));
    const hvtest::Tfo_Datei f = lies("Anlage.tfo");
    EXPECT_EQ(f.eintraege.size(), 102u);
    EXPECT_EQ(le::u16(f.dateikopf.data() + 4), 8 + 12 * 102);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.075");
    EXPECT_EQ(boxen[0].stil, wxOK | wxICON_WARNING);
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("\"Anlage.tfo\" nimmt höchstens 102 Seiten auf: 1 Seiten wurden nicht exportiert."));
    boxen.clear();
    neue_Seite();
    ASSERT_TRUE(exportiere(1027));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("\"Anlage.tfo\" nimmt höchstens 102 Seiten auf: 2 Seiten wurden nicht exportiert."));
}

TEST_F(TextFoExport, ExactlyThe102PagesNoMessage)
{
    for (int i = 0; i < 102; ++i)
        neue_Seite();
    ASSERT_TRUE(exportiere(1027));
    EXPECT_EQ(lies("Anlage.tfo").eintraege.size(), 102u);
    EXPECT_TRUE(boxen.empty());
}
