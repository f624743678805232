/*
 * Converts pages between real projects on disk and checks the pages and objects that come out. A
 * command number leads to a row of the conversion table, the row and a source page give the
 * rectangles to scale between, and konvertiere_Seiten makes one new page for each source page of
 * the row's family. Objects change their class when the new page belongs to another family, and
 * their places are scaled with it. The function data files are copied by a call of their own. The
 * tests set format_FO before they create pages, because the size of a controller page depends on
 * it.
 */
#include "Verwaltung/Seitenkonvertierung.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include <wx/file.h>
#include <memory>
#include <vector>

namespace Seitenkonvertierung_test {

namespace {

class Seitenkonvertierung_Test : public hvtest::ProjektTest
{
protected:
    // The project takes its name from the last part of the folder, so the folder q0 holds the
    // project q0. Missing parent folders are made as well.
    std::unique_ptr<Projekt> neues(const wxString& ordner)
    {
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(ordner, wxFileName(ordner).GetName()),
                                         nullptr);
    }
    // A new page is appended, so it is fetched from the end of the list. The check is an EXPECT
    // because an ASSERT can only stand in a function that returns nothing.
    Anzeigeseite* seite(Projekt& p, int familie, int b, int h, const wxString& name)
    {
        Seitenverwaltung& sv = *p.get_Seitenverwaltung();
        EXPECT_TRUE(sv.create_Seite(familie, b, h, true, *wxWHITE, p.get_GlobaleEinstellungen()));
        Anzeigeseite* s = sv.get_Seite(sv.count_Seiten() - 1);
        s->set_Name(name);
        return s;
    }
    // The four numbers are edges, not a place and a size. They are set apart from the 4 by 4
    // bitmap, so the scaling can be measured on them whatever the picture's own size is.
    static Pic_Obj* bild(int l, int o, int r, int u)
    {
        wxImage i(4, 4);
        auto* b = new Pic_Obj(wxBitmap(i));
        b->x_l = l;
        b->y_o = o;
        b->x_r = r;
        b->y_u = u;
        return b;
    }
    // Keeps the order of the list, which matters where a background has to be the first object.
    static std::vector<Objekt*> objekte(Anzeigeseite* s)
    {
        std::vector<Objekt*> v;
        for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next())
            v.push_back(o);
        return v;
    }
};

// The percentage is cut off, not rounded: 2 of 3 gives 66. A total of zero gives 0, and more steps
// than the total stay at 100.
TEST_F(Seitenkonvertierung_Test, ProgressNeverDividesByZero)
{
    EXPECT_EQ(Konvertierungsfortschritt(0, 0), 0);
    EXPECT_EQ(Konvertierungsfortschritt(3, 0), 0);
    EXPECT_EQ(Konvertierungsfortschritt(0, 2), 0);
    EXPECT_EQ(Konvertierungsfortschritt(1, 2), 50);
    EXPECT_EQ(Konvertierungsfortschritt(2, 3), 66);
    EXPECT_EQ(Konvertierungsfortschritt(5, 3), 100);
    // 1004 and 1011 lie just outside the table's commands 1005 to 1010. They give null, so a
    // caller has to check the result before using the row.
    EXPECT_EQ(finde_Konvertierung(1004), nullptr);
    EXPECT_EQ(finde_Konvertierung(1011), nullptr);
}

// Each direction gets a source project with three pages, of which the middle one belongs to
// another family. Two pages must arrive in their old order, and the source must come out
// unchanged. A controller page measures 480 by 272 with format_FO 1 and 430 by 242 with 0, which
// is why both projects get the same setting.
TEST_F(Seitenkonvertierung_Test, SixDirections)
{
    struct Fall
    {
        int befehl;
        int quelle;         // family of the source pages
        int format_FO;      // of both projects
        wxSize quellgroesse;
        int ziel;
        wxSize neue_Seite;  // as the new page is
        wxRect objekt;      // the picture (48, 27)-(96, 54) after the scaling
        bool hintergrund;   // the controller background is the first object
        const char* keine;
    } faelle[] = {
        {1005, 3, 1, {480, 272}, 2, {1440, 816}, {144, 81, 144, 81}, true, "Keine Morsk-Seiten vorhanden."},
        {1006, 3, 1, {480, 272}, 0, {1024, 768}, {102, 57, 102, 58}, false, "Keine Morsk-Seiten vorhanden."},
        {1007, 0, 0, {1024, 768}, 2, {1024, 768}, {48, 27, 48, 27}, false, "Keine Lirvo-Seiten vorhanden."},
        {1008, 0, 0, {1024, 768}, 3, {430, 242}, {20, 8, 20, 9}, false, "Keine Lirvo-Seiten vorhanden."},
        {1009, 2, 1, {800, 600}, 3, {480, 272}, {28, 12, 29, 12}, false,
         "Keine Online-Schema Pontor-Seiten vorhanden."},
        {1010, 2, 0, {800, 600}, 0, {1024, 768}, {61, 34, 61, 35}, false,
         "Keine Online-Schema Pontor-Seiten vorhanden."},
    };
    // Gives each case folders of its own, so no project meets the files of an earlier direction.
    int lauf = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const Konvertierung* k = finde_Konvertierung(f.befehl);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->quelle, f.quelle);
        EXPECT_EQ(k->ziel, f.ziel);
        EXPECT_STREQ(k->keine_Seiten, f.keine);
        auto quelle = neues(tmp.file(wxString::Format("q%d", lauf)));
        auto ziel = neues(tmp.file(wxString::Format("z%d", lauf++)));
        quelle->get_GlobaleEinstellungen()->format_FO = f.format_FO;
        ziel->get_GlobaleEinstellungen()->format_FO = f.format_FO;
        Anzeigeseite* a = seite(*quelle, f.quelle, f.quellgroesse.x, f.quellgroesse.y, "Erste");
        ASSERT_TRUE(a->get_aktuelle_Liste()->add_Objekt(bild(48, 27, 96, 54), false));
        // It stands between the two pages to convert, so a wrong choice would show in the count
        // and in the name of the second new page.
        seite(*quelle, f.quelle == 0 ? 3 : 0, 1024, 768, "Andere");  // another family: skipped
        seite(*quelle, f.quelle, f.quellgroesse.x, f.quellgroesse.y, "Leer");
        const Konvertierungsmasse m = berechne_Masse(*k, a);
        EXPECT_EQ(m.vorher, wxRect(0, 0, f.quellgroesse.x, f.quellgroesse.y));

        EXPECT_EQ(konvertiere_Seiten(*k, *quelle, *ziel, nullptr), 2);
        Seitenverwaltung& zv = *ziel->get_Seitenverwaltung();
        ASSERT_EQ(zv.count_Seiten(), 2);
        Anzeigeseite* erste = zv.get_Seite(0);
        EXPECT_EQ(erste->get_Seitentyp(), f.ziel);
        EXPECT_EQ(erste->get_Name(), "Erste");
        EXPECT_EQ(zv.get_Seite(1)->get_Name(), "Leer");
        EXPECT_EQ(erste->get_Groesse(), f.neue_Seite);
        const std::vector<Objekt*> neu = objekte(erste);
        ASSERT_EQ(neu.size(), f.hintergrund ? 2u : 1u);
        // The picture is the last object with or without a background in front of it.
        const Objekt* o = neu.back();
        // Both edges are scaled and cut off before the size is taken from them, so the size can be
        // one more than the scaled start. For 1009 the width factor is 480 / 800 = 0.6: the left
        // edge 48 becomes 28.8 and then 28, the right edge 96 becomes 57.6 and then 57, and the
        // width is 29.
        EXPECT_EQ(wxRect(o->x_l, o->y_o, o->x_r - o->x_l, o->y_u - o->y_o), f.objekt);
        if (f.hintergrund) {
            EXPECT_NE(dynamic_cast<Pic_Obj*>(neu[0]), nullptr);
            EXPECT_EQ(wxRect(neu[0]->x_l, neu[0]->y_o, neu[0]->x_r, neu[0]->y_u), wxRect(0, 0, 1440, 816));
            // The background must not be selectable, or it would get in the way of the objects
            // lying on it.
            EXPECT_EQ(neu[0]->get_Selectable(), 0);
        }
        // An empty page stays empty, but for the background.
        EXPECT_EQ(objekte(zv.get_Seite(1)).size(), f.hintergrund ? 1u : 0u);
        // The source keeps its pages and objects.
        EXPECT_EQ(quelle->get_Seitenverwaltung()->count_Seiten(), 3);
        EXPECT_EQ(objekte(a).size(), 1u);
    }
}

// The width allows a factor of 1024 / 480 = 2.13 and the height 768 / 272 = 2.82. The smaller one
// is used for both, so the height becomes 272 * 1024 / 480 = 580 and the rest of the page below
// stays free.
TEST_F(Seitenkonvertierung_Test, ControllerToTouchKeepsTheAspectRatio)
{
    auto quelle = neues(tmp.file("q"));
    quelle->get_GlobaleEinstellungen()->format_FO = 1;
    Anzeigeseite* a = seite(*quelle, 3, 480, 272, "A");
    auto ziel = neues(tmp.file("z"));
    Anzeigeseite* t = seite(*ziel, 0, 1024, 768, "T");
    EXPECT_EQ(berechne_Ziel(*finde_Konvertierung(1006), a, t), wxRect(0, 0, 1024, 580));
}

// The page grows by 3, from 480 to 1440, so the text's corner moves from 10 to 30. Its box stays
// 100 by 20, and the font is scaled by 2.4, not by 3.
TEST_F(Seitenkonvertierung_Test, ControllerTextsGetTheirFontsScaledOnInterfaceDevicePages)
{
    auto quelle = neues(tmp.file("q"));
    quelle->get_GlobaleEinstellungen()->format_FO = 1;
    Anzeigeseite* a = seite(*quelle, 3, 480, 272, "A");
    auto* text = new CAN_Qztech_Text("Text");
    text->x_l = 10;
    text->y_o = 10;
    text->x_r = 110;
    text->y_u = 30;
    text->Text = "Hallo";
    ASSERT_TRUE(a->get_aktuelle_Liste()->add_Objekt(text, false));
    // What an interface-device page makes of the text without the scaling.
    auto vergleich = neues(tmp.file("v"));
    Anzeigeseite* v = seite(*vergleich, 2, 1440, 816, "V");
    // Adding the clone turns it into the class of the new page's family, so this gives the font
    // before any scaling. The original stays on the source page for the conversion.
    ASSERT_TRUE(v->get_aktuelle_Liste()->add_Objekt(text->clone(), false));
    auto* ungescaled = dynamic_cast<Pontor_Obj*>(v->get_aktuelle_Liste()->first);
    ASSERT_NE(ungescaled, nullptr);
    // Without a font description there would be nothing to compare, so this is checked before
    // get_font_desc is used.
    ASSERT_TRUE(ungescaled->has_font_desc());

    auto ziel = neues(tmp.file("z"));
    ASSERT_EQ(konvertiere_Seiten(*finde_Konvertierung(1005), *quelle, *ziel, nullptr), 1);
    const std::vector<Objekt*> neu = objekte(ziel->get_Seitenverwaltung()->get_Seite(0));
    ASSERT_EQ(neu.size(), 2u);
    auto* t = dynamic_cast<Pontor_Obj*>(neu[1]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->get_font_desc(), Pontor_Schrift_skaliert(ungescaled->get_font_desc(), 2.4f));
    // A text moves with the group and keeps its size; its font grows instead.
    EXPECT_EQ(wxRect(t->x_l, t->y_o, t->x_r, t->y_u), wxRect(30, 30, 130, 50));
}

// The picture is loaded into the project first and its file deleted afterwards, so the conversion
// can only take it from memory. The new object must hold the very same encoded bytes, not a
// picture saved anew, and also show the decoded colour.
TEST_F(Seitenkonvertierung_Test, BackgroundPictureComesFromTheProjectsBytes)
{
    auto quelle = neues(tmp.file("q"));
    GlobaleEinstellungen& e = *quelle->get_GlobaleEinstellungen();
    e.format_FO = 1;
    wxImage rot(480, 272);
    rot.SetRGB(wxRect(0, 0, 480, 272), 200, 0, 0);
    const wxString pfad = tmp.file("hg.png");
    ASSERT_TRUE(rot.SaveFile(pfad, wxBITMAP_TYPE_PNG));
    e.qz_background = pfad;
    quelle->get_Hintergrundverwaltung()->load_Bilder(tmp.file("q"), true);
    // The file is gone: the bytes the project holds are the picture.
    wxRemoveFile(pfad);
    seite(*quelle, 3, 480, 272, "A");
    auto ziel = neues(tmp.file("z"));
    ASSERT_EQ(konvertiere_Seiten(*finde_Konvertierung(1005), *quelle, *ziel, nullptr), 1);
    auto* b = dynamic_cast<Pic_Obj*>(ziel->get_Seitenverwaltung()->get_Seite(0)->get_aktuelle_Liste()->first);
    ASSERT_NE(b, nullptr);
    // The bytes are held through a pointer, which has to be set before the next line looks at
    // them.
    ASSERT_TRUE(b->image_data);
    EXPECT_EQ(*b->image_data, quelle->get_Hintergrundverwaltung()->Bilddaten);
    EXPECT_EQ(b->image.GetRed(1, 1), 200);
}

// Two data files are loaded into the source, each with a key file of the same name beside it.
// After the copy the target must list both data files and have all four files in its own
// subfolder, without any page having been converted.
TEST_F(Seitenkonvertierung_Test, FunctionDataAndKeyFilesAreCopied)
{
    auto quelle = neues(tmp.file("q"));
    const wxString a = schreibe_dat(tmp.file("q"), "Regler.dat", 137);
    const wxString b = schreibe_dat(tmp.file("q"), "Modul.dat", 136);
    int nummer = 0;
    for (const wxString& d : {a, b}) {
        // The loader gets the address of a copy, so whatever it writes there cannot disturb the
        // counter.
        int numb = ++nummer;
        ASSERT_TRUE(quelle->get_TreeVerwaltung()->load_dat_Datei(d, false, &numb));
        wxFileName c(d);
        c.SetExt("cry");
        // The file is closed at the end of each pass, so its contents are on disk before the copy
        // reads them.
        wxFile f(c.GetFullPath(), wxFile::write);
        ASSERT_TRUE(f.Write("key " + c.GetName()));
    }
    auto ziel = neues(tmp.file("z"));
    kopiere_Funktionsdaten(*quelle, *ziel, nullptr);
    wxArrayString pfade;
    // Asks the target project itself, so the data files have to be registered there and not merely
    // lie in the folder.
    ziel->get_dat_Liste(pfade, nullptr);
    ASSERT_EQ(pfade.size(), 2u);
    for (const char* name : {"Regler", "Modul"}) {
        EXPECT_TRUE(wxFileName::FileExists(tmp.file(wxString("z/HV-Vazarizi/") + name + ".dat"))) << name;
        EXPECT_EQ(hvtest::read_file(tmp.file(wxString("z/HV-Vazarizi/") + name + ".cry")),
                  std::string("key ") + name);
    }
}

}

}  // namespace Seitenkonvertierung_test
