// The logger's online-schema page and the web-monitoring page: picture
// checks, special objects, their project-file elements, and their web pages
// byte for byte (well-formed for xmllint, written with every project save).
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Anzeigeseite/seitenziel.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Familie.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Basis/Exportordner.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include "seite_testhilfen.h"
#include "webseiten_testhilfen.h"
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/fontenum.h>
#include <wx/xml/xml.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include "webseitenprojekt_testhilfen.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"

namespace Webseiten_test {

using namespace webtest;
using seitentest::png_Bytes;

using namespace webseitentest;

// The limit counts the bytes of the file, not its pixels. It is tried on both ways a picture gets
// in: making a page, which reports status -2, and replacing the picture of an existing page, which
// returns false. The two ways use different message numbers. A refused page is still an object
// that the caller has to delete.
TEST_F(Webseiten, PictureOfExactlyTheLimitIsTakenOneByteMoreIsRefused)
{
    const wxString genau = schreibe_gif(tmp.file("genau.gif"), 20, 10, Onlineschema_Quendel::MAX_BILDGROESSE);
    const wxString zu_gross = schreibe_gif(tmp.file("gross.gif"), 30, 15, Onlineschema_Quendel::MAX_BILDGROESSE + 1);
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, genau);
    EXPECT_EQ(s->get_create_status(), 0);
    EXPECT_EQ(s->get_Groesse(), wxSize(20, 10));
    EXPECT_EQ(s->get_Name(), "Onlineschema: genau.gif");
    EXPECT_TRUE(boxen.empty());

    Onlineschema_Quendel* neu = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, zu_gross);
    EXPECT_EQ(neu->get_create_status(), -2);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 3.001");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Die Datei ist zu groß für den Quendel!"));
    delete neu;

    EXPECT_FALSE(s->change_Hintergrund(zu_gross));
    // Index 0 holds the box of the refused creation above, so the list is read from index 1 on.
    EXPECT_EQ(captions_ab(1), std::vector<wxString>{"HV-Vazarizi Message 3.005"});
    // The refused file is 30 x 15, so a page that had taken over any part of it before refusing
    // would show here in its size or its path.
    EXPECT_EQ(s->get_Groesse(), wxSize(20, 10));
    EXPECT_EQ(s->get_Hintergrund_Datei(), genau);
    delete s;
}

// The broken file begins with a real GIF signature, so looking at the first bytes is not enough;
// the refusal has to come from decoding. Creation reports -1 here, apart from the -2 of a file
// that is too large, and the box must contain the full path so the user can tell which file was
// meant.
TEST_F(Webseiten, APictureThatDoesNotDecodeIsRefusedNamingTheFile)
{
    const wxString bild = schreibe_gif(tmp.file("a.gif"), 20, 10);
    const wxString kaputt = tmp.write("kaputt.gif", "GIF89a und sonst nichts");
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, kaputt);
    EXPECT_EQ(s->get_create_status(), -1);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 3.001");
    EXPECT_TRUE(boxen[0].text.Contains(kaputt)) << boxen[0].text;
    delete s;

    Onlineschema_Quendel* t = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, bild);
    EXPECT_FALSE(t->change_Hintergrund(kaputt));
    EXPECT_EQ(boxen.back().caption, "HV-Vazarizi Message 3.005");
    EXPECT_TRUE(boxen.back().text.Contains(kaputt));
    // As with a file that is too large, a failed change leaves the page on its former picture and
    // size.
    EXPECT_EQ(t->get_Hintergrund_Datei(), bild);
    EXPECT_EQ(t->get_Groesse(), wxSize(20, 10));
    delete t;
}

// Both web pages follow the same rules and differ in the message number, so one table of page,
// object factory and caption drives the test. Sondertype 5 and -3 stand for kinds a page may hold
// once, 100 for one it may hold repeatedly. The second half checks which objects a page accepts at
// all.
TEST_F(Webseiten, SpecialObjectsOnlyOnceAndForeignObjectsRefused)
{
    const wxString gif = schreibe_gif(tmp.file("a.gif"), 20, 10);
    const wxString png = schreibe_png(tmp.file("b.png"), 20, 10);
    Onlineschema_Quendel* schema = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, gif);
    auto* mon = new Oriel_Mon_Seite(wxDefaultPosition, png, nullptr);
    ASSERT_EQ(mon->get_create_status(), 0);
    struct Fall
    {
        Webseite* seite;
        std::function<Objekt*()> neu;
        const char* meldung;
    };
    for (const Fall& f : {Fall{schema, [] { return new Quendel_Obj(); }, "HV-Vazarizi Message 3.002"},
                          Fall{mon, [] { return new Oriel_Mon_Obj(); }, "HV-Vazarizi Message 4.003"}}) {
        for (int typ : {5, -3}) {
            std::unique_ptr<Objekt> erstes(f.neu()), zweites(f.neu());
            erstes->Sondertype = typ;
            zweites->Sondertype = typ;
            const size_t vorher = boxen.size();
            // can_add_element only answers the question and does not insert, so the object still
            // belongs to the unique_ptr and is released into the list in the next step.
            ASSERT_TRUE(f.seite->can_add_element(erstes.get()));
            f.seite->get_aktuelle_Liste()->set_first(erstes.release());
            EXPECT_FALSE(f.seite->can_add_element(zweites.get()));
            EXPECT_EQ(captions_ab(vorher), std::vector<wxString>{f.meldung});
            // The objects are freed first and the head is reset after, so the page does not keep a
            // pointer to freed memory and the next type starts with an empty list.
            Objektliste::delete_Objekte(f.seite->get_aktuelle_Liste()->first);
            f.seite->get_aktuelle_Liste()->set_first(nullptr);
        }
        std::unique_ptr<Objekt> hundert(f.neu());
        hundert->Sondertype = 100;
        // The page now holds one object of type 100, and a second one must still be allowed. This
        // object stays in the list until the page is deleted.
        f.seite->get_aktuelle_Liste()->set_first(f.neu());
        f.seite->get_aktuelle_Liste()->first->Sondertype = 100;
        EXPECT_TRUE(f.seite->can_add_element(hundert.get()));

        Objekt* fremd = new Rectangle_Obj();
        // The result has three values: 0 for an object the page cannot hold, 1 for one it can, and
        // -1 for a group that was cut down to its supported children.
        EXPECT_EQ(f.seite->check_element_supported(fremd), 0);
        delete fremd;
        Objekt* eigen = f.neu();
        EXPECT_EQ(f.seite->check_element_supported(eigen), 1);
        delete eigen;
        auto* gemischt = new Gruppe_Obj("g");
        gemischt->add_Child(f.neu(), true);
        gemischt->add_Child(new Rectangle_Obj(), true);
        Objekt* g = gemischt;
        // Of the two children the rectangle is foreign and is taken out of the group, which leaves
        // a count of 1. The check therefore alters the object it is given.
        EXPECT_EQ(f.seite->check_element_supported(g), -1);
        EXPECT_EQ(gemischt->count_Childs(), 1);
        delete g;
        Objekt* leer = new Gruppe_Obj("leer");
        // An empty group has no supported child, so it is refused like a foreign object and not
        // passed as harmless.
        EXPECT_EQ(f.seite->check_element_supported(leer), 0);
        delete leer;
        wxXmlNode element(wxXML_ELEMENT_NODE, "Objekt_0");
        element.AddAttribute("Objekt_Typ", "Neuer");
        Objekt* neuer = new Fremdobjekt(element);
        // An object whose type name is unknown is carried as a Fremdobjekt, and both pages accept
        // it although they refuse a known type of another family.
        EXPECT_EQ(f.seite->check_element_supported(neuer), 1);
        delete neuer;
    }
    delete schema;
    delete mon;
}

// Grafikpfad keeps the place the picture came from, while Filename names the copy inside the
// project folder. The schema number in Filename comes from the argument 3 of save_xml and not from
// the element, which is called Seite_2 to keep the two apart.
TEST_F(Webseiten, OnlineSchemaElementOfTheProjectFile)
{
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("x/anlage.gif"), 20, 10));
    s->set_Titel("Titel");
    s->set_Refresh_Link("Link");
    s->set_Refresh_Zeit(3);
    s->set_UID(7);
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_2");
    s->save_xml(tmp.path(), &e, 3, wxString(), false, nullptr);
    EXPECT_EQ(objtest_attribute(&e), (Attribute{{"Typ", "Onlineschema_Quendel"},
                                                {"Name", "Onlineschema: anlage.gif"},
                                                {"Titel", "Titel"},
                                                {"Grafikpfad", tmp.file("x/anlage.gif").utf8_string()},
                                                {"Filename", "/Onlineschema_Quendel/Schema 3/anlage.gif"},
                                                {"Refresh_Link", "Link"},
                                                {"Grafikpfad_amQuendel", "1"},
                                                {"Refresh_Zeit", "3"},
                                                {"UID", "7"}}));
    // The page has no objects, yet the Objekte element must be there.
    ASSERT_NE(e.GetChildren(), nullptr);
    EXPECT_EQ(e.GetChildren()->GetName(), "Objekte");
    delete s;
}

// Compares the page text as generated in memory, with no folder involved. If this passes and the
// folder test below fails, the cause lies in writing the files. The constant belongs to what
// fuelle_Onlineschema puts on the page, so the two have to change together.
TEST_F(Webseiten, OnlineSchemaExportBytes)
{
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr,
                                                                 schreibe_gif(tmp.file("bild/anlage.gif"), 200, 100));
    fuelle_Onlineschema(*s);
    EXPECT_EQ(Onlineschema_html(s->sammle_Export()), ONLINESCHEMA_HTML);
    delete s;
}

// An export owns the GIF files of its own schema folder: alt.gif has to go. The match is exact in
// case, so ALT.GIF stays, as does the text file. The folder of another schema number is not
// touched.
TEST_F(Webseiten, OnlineSchemaExportFolderPictureAndOtherGifs)
{
    const wxString bild = schreibe_gif(tmp.file("bild/anlage.gif"), 200, 100);
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, bild);
    fuelle_Onlineschema(*s);
    const wxString ordner = tmp.file("p/Onlineschema_Quendel/Schema 2");
    tmp.write("p/Onlineschema_Quendel/Schema 2/alt.gif", "alt");
    tmp.write("p/Onlineschema_Quendel/Schema 2/ALT.GIF", "bleibt");
    tmp.write("p/Onlineschema_Quendel/Schema 2/notiz.txt", "bleibt");
    tmp.write("p/Onlineschema_Quendel/Schema 5/alt.gif", "andere Seite");
    ASSERT_TRUE(s->export_web(tmp.file("p"), 2));
    EXPECT_EQ(hvtest::read_file(ordner + "/Onlineschema.html"), ONLINESCHEMA_HTML);
    EXPECT_EQ(hvtest::read_file(ordner + "/anlage.gif"), hvtest::read_file(bild));
    EXPECT_EQ(gif_Dateien(ordner), (std::vector<wxString>{"ALT.GIF", "Onlineschema.html", "anlage.gif", "notiz.txt"}));
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Onlineschema_Quendel/Schema 5/alt.gif")), "andere Seite");
    // The page now refers to the copy in the project folder. That makes source and target the same
    // file on the next export, which is why a second one follows.
    EXPECT_EQ(s->get_Hintergrund_Datei(), ordner + "/anlage.gif");
    erwarte_wohlgeformt(ordner + "/Onlineschema.html");

    // The next save copies nothing onto itself and leaves the copy whole.
    ASSERT_TRUE(s->export_web(tmp.file("p"), 2));
    EXPECT_EQ(hvtest::read_file(ordner + "/anlage.gif"), hvtest::read_file(bild));
    EXPECT_TRUE(boxen.empty());

    // A picture that cannot be read keeps the reference and the other GIF files.
    tmp.write("p/Onlineschema_Quendel/Schema 3/alt.gif", "alt");
    s->set_Hintergrund_Datei(tmp.file("fehlt/weg.gif"));
    EXPECT_FALSE(s->export_web(tmp.file("p"), 3));
    EXPECT_EQ(s->get_Hintergrund_Datei(), tmp.file("fehlt/weg.gif"));
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Onlineschema_Quendel/Schema 3/alt.gif")), "alt");
    // The failure concerns the picture alone: the page itself is still written, though export_web
    // returns false.
    EXPECT_EQ(hvtest::read_file(tmp.file("p/Onlineschema_Quendel/Schema 3/Onlineschema.html")), ONLINESCHEMA_HTML);
    ASSERT_FALSE(boxen.empty());
    // The box names the target of the copy, in the schema folder, and not the missing source.
    EXPECT_TRUE(boxen.back().text.Contains(tmp.file("p/Onlineschema_Quendel/Schema 3/weg.gif")));

    // Without a project folder (a template being written) nothing is exported.
    EXPECT_TRUE(s->export_web(wxString(), 4));
    delete s;
}

// The exported files take their names from the page, not from the picture: heizung.png comes out
// as Heizung.png beside Heizung.html. The picture is decoded and compared by size here, while the
// style sheet and the script must equal those in the data folder byte for byte.
TEST_F(Webseiten, MonitoringExportBytesAndFiles)
{
    const wxString bild = schreibe_png(tmp.file("bild/heizung.png"), 300, 200);
    auto* s = new Oriel_Mon_Seite(wxDefaultPosition, bild, nullptr);
    ASSERT_EQ(s->get_create_status(), 0);
    fuelle_Monitoring(*s);
    EXPECT_EQ(Monitoring_html(s->sammle_Export()), MONITORING_HTML);
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(s->export_web(tmp.file("p"), 3));
    const wxString ordner = tmp.file("p/Oriel_Monitoring/Schema 3");
    EXPECT_EQ(hvtest::read_file(ordner + "/Heizung.html"), MONITORING_HTML);
    EXPECT_EQ(hvtest::read_file(ordner + "/oriel.css"), hvtest::read_file(Datenverzeichnis + "oriel.css"));
    EXPECT_EQ(hvtest::read_file(ordner + "/oriel.js"), hvtest::read_file(Datenverzeichnis + "oriel.js"));
    wxImage png;
    ASSERT_TRUE(png.LoadFile(ordner + "/Heizung.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(png.GetSize(), wxSize(300, 200));
    erwarte_wohlgeformt(ordner + "/Heizung.html");
    EXPECT_TRUE(boxen.empty());

    // A page name that cannot name a file is reported and writes nothing.
    for (const char* name : {"../weg", "a/b", ".versteckt", ""}) {
        // The four names fail for different reasons: the first climbs out of the folder, the
        // second needs a subfolder, the third makes a hidden file, and the last leaves nothing
        // before the extension.
        s->set_Name(name);
        EXPECT_FALSE(s->export_web(tmp.file("q"), 1)) << name;
        EXPECT_EQ(boxen.back().caption, "HV-Vazarizi Message 4.005");
    }
    EXPECT_FALSE(wxDirExists(tmp.file("q/Oriel_Monitoring/Schema 1")));
    delete s;
}

// A missing system number blocks the web export but must not cost the user the project file.
// save_xml therefore still returns true, one box explains what was left out, and the web page of
// the save before stays as it was.
TEST_F(Webseiten, EmptySystemNumberStillSavesTheProjectAndKeepsTheOldExport)
{
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    auto p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    auto* s = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("bild/h.png"), 300, 200), p.get());
    fuelle_Monitoring(*s);
    ASSERT_TRUE(p->get_Seitenverwaltung()->add_Seite(s, true));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const wxString html = tmp.file("p/Oriel_Monitoring/Schema 1/Heizung.html");
    // The first save sets the reference: without an export on disk the later comparison could not
    // tell kept from missing.
    EXPECT_EQ(hvtest::read_file(html), MONITORING_HTML);

    s->set_Systemnr(wxString());
    boxen.clear();
    ASSERT_TRUE(p->save_xml("", nullptr));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 4.002");
    EXPECT_EQ(boxen[0].text,
              wxString::FromUTF8("Bitte geben Sie Ihre Systemnummer für Seite \"Heizung\" ein!\n(Bearbeiten -> "
                                 "Einstellungen)\n\nProjekt wurde gespeichert, jedoch Erstellen der Ausgabedaten "
                                 "nicht möglich!!!"));
    EXPECT_EQ(hvtest::read_file(html), MONITORING_HTML);
    wxXmlDocument doc(tmp.file("p/demo.xml"));
    ASSERT_TRUE(doc.IsOk());
    // The page list is not assumed to be the first child of the root, so the siblings are walked
    // until it turns up or they run out.
    const wxXmlNode* seiten = doc.GetRoot()->GetChildren();
    while (seiten && seiten->GetName() != "Seiten")
        seiten = seiten->GetNext();
    ASSERT_NE(seiten, nullptr);
    ASSERT_NE(seiten->GetChildren(), nullptr);
    EXPECT_EQ(seiten->GetChildren()->GetAttribute("Typ"), "Oriel_Mon_Seite");
    // The default value separates the cases: an attribute that was not written would read as
    // "fehlt", so an empty result proves it is there and empty.
    EXPECT_EQ(seiten->GetChildren()->GetAttribute("Systemnr", "fehlt"), "");
    EXPECT_EQ(seiten->GetChildren()->GetAttribute("Filename"), "/Oriel_Monitoring/Schema 1/Heizung.png");
}

// Saves both pages, opens the project anew and generates the pages again. Equal bytes show that
// whatever the web pages need survives in the project file and the exported pictures.
TEST_F(Webseiten, ProjectRoundTripOfBothPages)
{
    ASSERT_TRUE(speichere_Webprojekt(rahmen, tmp.file("p"), tmp.file("bild")));
    // The pictures beside the project are gone: the pages load from their exports.
    wxRemoveFile(tmp.file("bild/anlage.gif"));
    wxRemoveFile(tmp.file("bild/h.png"));
    auto p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    p->load_xml(tmp.file("p/demo.xml"), nullptr, false);
    // Pages come back in the order they were saved, the online schema first and the monitoring
    // page as its successor.
    auto* q = dynamic_cast<Onlineschema_Quendel*>(p->get_Seitenverwaltung()->get_erste_Seite());
    ASSERT_NE(q, nullptr);
    auto* m = dynamic_cast<Oriel_Mon_Seite*>(q->get_next_Seite());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Onlineschema_html(q->sammle_Export()), ONLINESCHEMA_HTML);
    EXPECT_EQ(Monitoring_html(m->sammle_Export()), MONITORING_HTML);
    // These type numbers are the ones under which Familie::finde looks up the two families.
    EXPECT_EQ(q->get_Seitentyp(), 1);
    EXPECT_EQ(m->get_Seitentyp(), -1);
    EXPECT_EQ(m->get_Tree_Typ(), -1);
}

// Both web folders of the project below `p`, as they lie on disk.
std::map<std::string, std::string> Webordner(const wxString& p)
{
    // Replaced folders may still be in the course of removal. Waiting first keeps their remains
    // out of the comparison.
    Exportordner::warte_auf_Entfernen();
    // Keys are paths below the project folder, such as Oriel_Monitoring/Schema 2/Heizung.html, and
    // values are file contents, so one comparison of maps finds missing, extra and changed files
    // alike.
    std::map<std::string, std::string> r;
    for (const char* o : {"Onlineschema_Quendel", "Oriel_Monitoring"})
        for (auto& [name, inhalt] : hvtest::read_tree(p + "/" + o))
            r[std::string(o) + "/" + name] = inhalt;
    return r;
}

// Gives the inode number, which tells a folder left in place from a new one under the same name
// even when their contents agree. Nothing at the path gives 0. lstat is used so that a link as the
// last part of a path is not followed.
ino_t Knoten(const wxString& pfad)
{
    struct stat st;
    return ::lstat(pfad.fn_str(), &st) == 0 ? st.st_ino : 0;
}

// Every save writes each page's web folder again. Whatever became of a folder
// between two saves, the next save of the reopened project leaves both
// folders exactly as the export writes them; a folder that already is the
// export stays in place.
TEST_F(Webseiten, EverySaveLeavesTheWebFoldersAsTheExportWritesThem)
{
    // The schema number is the place of the page in the project counted from 1: the online schema
    // is the first page, the monitoring page the second.
    const std::string q = "/Onlineschema_Quendel/Schema 1/", m = "/Oriel_Monitoring/Schema 2/";
    struct Fall
    {
        const char* was;
        std::function<void(const std::string& p)> aendere;
        bool bleiben;  // both folders stay in place
    };
    // Mode wb cuts the file to nothing first, so writing an empty string empties it. The assertion
    // leaves only this lambda, not the test, and it needs the lambda to return void.
    auto schreibe = [](const std::string& pfad, const std::string& inhalt) {
        wxFFile f(wxString::FromUTF8(pfad), "wb");
        ASSERT_TRUE(f.IsOpened());
        f.Write(inhalt.data(), inhalt.size());
    };
    const std::vector<Fall> faelle = {
        {"nothing", [](const std::string&) {}, true},
        {"a page edited by hand", [&](const std::string& p) { schreibe(p + q + "Onlineschema.html", "<html/>"); },
         false},
        {"one byte changed, same size",
         [&](const std::string& p) {
             // One byte is exchanged and the length stays, so comparing file sizes would miss the
             // change.
             std::string html = hvtest::read_file(p + m + "Heizung.html");
             html[0] = 'X';
             schreibe(p + m + "Heizung.html", html);
         },
         false},
        {"the picture gone", [&](const std::string& p) { wxRemoveFile(p + m + "Heizung.png"); }, false},
        {"the style sheet emptied", [&](const std::string& p) { schreibe(p + m + "oriel.css", ""); }, false},
        {"the script a link to the same bytes",
         [&](const std::string& p) {
             // Read through the link, the script has the right bytes. The folder must be replaced
             // all the same, because the export writes a regular file there.
             wxRemoveFile(p + m + "oriel.js");
             ASSERT_EQ(::symlink((Datenverzeichnis + "oriel.js").fn_str(), (p + m + "oriel.js").c_str()), 0);
         },
         false},
        {"another GIF beside the picture", [&](const std::string& p) { schreibe(p + q + "alt.gif", "alt"); }, false},
    };
    for (const Fall& f : faelle) {
        // The description doubles as a folder name, so each case has a project of its own and the
        // descriptions must differ.
        const wxString p = tmp.file(wxString::Format("%s/p", f.was));
        ASSERT_TRUE(speichere_Webprojekt(rahmen, p, tmp.file(wxString::Format("%s/bild", f.was))));
        // The state right after the first save is the reference. The two counts that follow make
        // sure it holds the pictures, since two empty maps would compare equal as well.
        const auto erwartet = Webordner(p);
        ASSERT_EQ(erwartet.count("Oriel_Monitoring/Schema 2/Heizung.png"), 1u);
        ASSERT_EQ(erwartet.count("Onlineschema_Quendel/Schema 1/anlage.gif"), 1u);
        // Taken before the change and compared once directly after it. Editing files inside a
        // folder does not give the folder another inode, so a difference after the save can only
        // come from the save.
        const ino_t q_vorher = Knoten(p + q), m_vorher = Knoten(p + m);
        f.aendere(p.utf8_string());
        const bool ohne_Aenderung = Knoten(p + q) == q_vorher && Knoten(p + m) == m_vorher;
        ASSERT_TRUE(ohne_Aenderung) << f.was;

        // A new project object has no memory of the save before, so whether a folder is kept must
        // be decided from what lies on disk.
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        projekt.load_xml(p + "/demo.xml", nullptr, false);
        boxen.clear();  // the fixture's shape, which the web pages do not take
        ASSERT_TRUE(projekt.save_xml("", nullptr)) << f.was;
        EXPECT_EQ(Webordner(p), erwartet) << f.was;
        // For a damaged folder this asks that at least one of the two was replaced, not which one.
        // The test of two saves in a row below tells them apart.
        EXPECT_EQ(Knoten(p + q) == q_vorher && Knoten(p + m) == m_vorher, f.bleiben) << f.was;
        EXPECT_TRUE(boxen.empty()) << f.was;
    }
}

// A page that changed writes its new page; the files that stayed the same
// are those of the last export, byte for byte.
TEST_F(Webseiten, AChangedMonitoringPageKeepsItsUnchangedFiles)
{
    const wxString p = tmp.file("p");
    ASSERT_TRUE(speichere_Webprojekt(rahmen, p, tmp.file("bild")));
    auto erwartet = Webordner(p);
    Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
    projekt.load_xml(p + "/demo.xml", nullptr, false);
    boxen.clear();  // the fixture's shape, which the web pages do not take
    // Page indexes count from 0 while folders count from 1, so page 1 is the one in Schema 2.
    auto* m = dynamic_cast<Oriel_Mon_Seite*>(projekt.get_Seitenverwaltung()->get_Seite(1));
    ASSERT_NE(m, nullptr);
    m->set_Titel("Heizung <2>");
    ASSERT_TRUE(projekt.save_xml("", nullptr));
    std::string html = MONITORING_HTML;
    // The title is escaped in the page, so the search is for the entity form, which is 17
    // characters long. The loop ends because a replaced title no longer matches, and it covers
    // each place where the title stands.
    for (size_t i; (i = html.find("Heizung &lt;1&gt;")) != std::string::npos;)
        html.replace(i, 17, "Heizung &lt;2&gt;");
    erwartet["Oriel_Monitoring/Schema 2/Heizung.html"] = html;
    EXPECT_EQ(Webordner(p), erwartet);
    EXPECT_TRUE(boxen.empty());
}

// A project saved again finds the web folders of its last save: a folder
// that still is the export stays in place, and whatever became of a page or
// of its folder since is written as the export writes it.
TEST_F(Webseiten, ASaveAfterASaveWritesWhatChangedSince)
{
    // Unlike the test of reopened projects, the same project object saves twice here, so it may
    // rely on what it knows of its last save. Changes come from two sides: files altered on disk
    // behind its back and pages altered in memory. The two flags state for each folder on its own
    // whether it survives.
    const std::string q = "/Onlineschema_Quendel/Schema 1/", m = "/Oriel_Monitoring/Schema 2/";
    struct Fall
    {
        const char* was;
        std::function<void(Projekt& projekt, const std::string& p)> aendere;
        bool q_bleibt, m_bleibt;  // the folder stays in place
    };
    auto schreibe = [](const std::string& pfad, const std::string& inhalt) {
        wxFFile f(wxString::FromUTF8(pfad), "wb");
        ASSERT_TRUE(f.IsOpened());
        f.Write(inhalt.data(), inhalt.size());
    };
    auto seite = [](Projekt& projekt, int i) { return projekt.get_Seitenverwaltung()->get_Seite(i); };
    const std::vector<Fall> faelle = {
        {"nothing", [](Projekt&, const std::string&) {}, true, true},
        {"one byte of a page changed, same size",
         [&](Projekt&, const std::string& p) {
             // As above, the size stays the same, so knowledge of the last save must not stop at
             // file sizes.
             std::string html = hvtest::read_file(p + q + "Onlineschema.html");
             html[0] = 'X';
             schreibe(p + q + "Onlineschema.html", html);
         },
         false, true},
        {"a page gone", [&](Projekt&, const std::string& p) { wxRemoveFile(p + m + "Heizung.html"); }, true, false},
        {"the picture gone", [&](Projekt&, const std::string& p) { wxRemoveFile(p + m + "Heizung.png"); }, true,
         false},
        {"the style sheet emptied", [&](Projekt&, const std::string& p) { schreibe(p + m + "oriel.css", ""); }, true,
         false},
        {"another GIF beside the picture",
         [&](Projekt&, const std::string& p) { schreibe(p + q + "alt.gif", "alt"); }, false, true},
        {"the monitoring page's title",
         [&](Projekt& projekt, const std::string&) {
             dynamic_cast<Oriel_Mon_Seite*>(seite(projekt, 1))->set_Titel("Heizung <2>");
         },
         true, false},
        {"a logger text's prefix",
         [&](Projekt& projekt, const std::string&) {
             // Walks the objects of the first page and changes the prefix of the logger values;
             // texts of another class fail the cast and are left alone. The monitoring folder must
             // not be affected.
             for (Objekt* o = seite(projekt, 0)->get_aktuelle_Liste()->first; o; o = o->get_next())
                 if (auto* w = dynamic_cast<CAN_Quendel_Obj*>(o))
                     w->VorText = "T2: ";
         },
         false, true},
    };
    for (const Fall& f : faelle) {
        const wxString p = tmp.file(wxString::Format("%s/p", f.was));
        ASSERT_TRUE(speichere_Webprojekt(rahmen, p, tmp.file(wxString::Format("%s/bild", f.was))));
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        projekt.load_xml(p + "/demo.xml", nullptr, false);
        boxen.clear();  // the fixture's shape, which the web pages do not take
        ASSERT_TRUE(projekt.save_xml("", nullptr)) << f.was;
        // Reference contents and inodes are taken after the first save of this project object, so
        // that the change and the second save are the only things between the two readings.
        auto erwartet = Webordner(p);
        const ino_t q_vorher = Knoten(p + q), m_vorher = Knoten(p + m);
        f.aendere(projekt, p.utf8_string());

        ASSERT_TRUE(projekt.save_xml("", nullptr)) << f.was;
        auto* qs = dynamic_cast<Onlineschema_Quendel*>(seite(projekt, 0));
        auto* ms = dynamic_cast<Oriel_Mon_Seite*>(seite(projekt, 1));
        ASSERT_TRUE(qs && ms);
        // The two pages are generated anew from the current state and the remaining files come
        // from the reference. One expectation thus serves both kinds of change: a damaged file
        // must be restored, a changed title or prefix must appear.
        erwartet["Onlineschema_Quendel/Schema 1/Onlineschema.html"] = Onlineschema_html(qs->sammle_Export());
        erwartet["Oriel_Monitoring/Schema 2/Heizung.html"] = Monitoring_html(ms->sammle_Export());
        EXPECT_EQ(Webordner(p), erwartet) << f.was;
        EXPECT_EQ(Knoten(p + q) == q_vorher, f.q_bleibt) << f.was;
        EXPECT_EQ(Knoten(p + m) == m_vorher, f.m_bleibt) << f.was;
        EXPECT_TRUE(boxen.empty()) << f.was;
    }
}

// The pictures of a project's web pages are read while the pages are made
// (once decoded ahead on threads). A page refused before it is made leaves
// its picture read; a page made later from the same file, written anew
// since, shows the new picture.
TEST_F(Webseiten, APictureDecodedAheadIsNotTakenOnceItsFileChanged)
{
    const wxString p = tmp.file("p");
    wxFileName::Mkdir(p, 0777, wxPATH_MKDIR_FULL);
    // Both pictures start out at 300 x 200; the file written anew later has another size, which
    // makes an outdated picture easy to spot.
    const wxString a = schreibe_png(tmp.file("bild/a.png"), 300, 200),
                   b = schreibe_png(tmp.file("bild/b.png"), 300, 200);
    {
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        for (const wxString& bild : {a, b}) {
            auto* m = new Oriel_Mon_Seite(wxDefaultPosition, bild, &projekt);
            fuelle_Monitoring(*m);
            m->set_Name(wxFileName(bild).GetName());
            ASSERT_TRUE(projekt.get_Seitenverwaltung()->add_Seite(m, true));
        }
        ASSERT_TRUE(projekt.save_xml("", nullptr));
    }
    // The second page holds groups nested deeper than a page may: it is
    // refused before it is made.
    wxXmlDocument doc(p + "/demo.xml");
    ASSERT_TRUE(doc.IsOk());
    wxXmlNode* seiten = doc.GetRoot()->GetChildren();
    while (seiten && seiten->GetName() != "Seiten")
        seiten = seiten->GetNext();
    ASSERT_TRUE(seiten && seiten->GetChildren() && seiten->GetChildren()->GetNext());
    // The second page is the target, so the first one is still in order when the file is read.
    wxXmlNode* tiefer = seiten->GetChildren()->GetNext();
    // The bound is inclusive, so the loop adds one group more than the limit allows: with a limit
    // of 3 it would run for 0, 1, 2 and 3 and nest four groups.
    for (int i = 0; i <= projektdatei::max_Gruppentiefe; ++i) {
        // Passing the parent to the constructor hangs the new node into the document, which then
        // owns it. Going on from the new node makes the groups nest instead of standing side by
        // side.
        auto* g = new wxXmlNode(tiefer, wxXML_ELEMENT_NODE, "Objekt");
        g->AddAttribute("Objekt_Typ", "Gruppe_Obj");
        tiefer = g;
    }
    ASSERT_TRUE(doc.Save(p + "/demo.xml"));
    {
        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        // The refused load is the point of this block: it may have read the second picture already
        // without ever making a page from it.
        EXPECT_ANY_THROW(projekt.load_xml(p + "/demo.xml", nullptr, false));
    }
    schreibe_png(b, 120, 80);
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, b, nullptr);
    ASSERT_EQ(m->get_create_status(), 0);
    // 300 x 200 here would mean that the picture read during the failed load was used again for a
    // file that has changed since.
    EXPECT_EQ(m->get_Hintergrund_Bitmap().GetSize(), wxSize(120, 80));
    delete m;
}

// A picture whose every pixel differs from its neighbours, a shaded panel in it.
wxImage Anlagenbild(int w, int h)
{
    // The last argument leaves the pixels unset, which is fine because the loops below write each
    // of them.
    wxImage b(w, h, false);
    unsigned char* d = b.GetData();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels lie row by row with three bytes each. The cast to size_t makes the offset
            // computation run in the wide type.
            unsigned char* p = d + (size_t(y) * w + x) * 3;
            // Red grows with x, green with y, and blue mixes both. In a 300 x 200 picture the
            // pixel at 150, 100 gets 127, 127 and 242. The cast keeps the low eight bits, so x =
            // 299 in the top row gives a blue of 43.
            p[0] = (unsigned char)(x * 255 / w), p[1] = (unsigned char)(y * 255 / h), p[2] = (unsigned char)(x ^ y);
        }
    return b;
}

// A monitoring page's picture, shown, previewed and exported from a project
// just loaded, is what it was when the page made its bitmap at once: its
// export is the toolkit's PNG of the picture the file holds. A file that
// already has the form of that PNG (the toolkit's writer with its settings)
// is the export as it is. The first save after the load leaves the folder the
// save before wrote in place.
TEST_F(Webseiten, ALoadedMonitoringPageShowsAndExportsItsPictureAsItsBitmap)
{
    struct Fall
    {
        const char* was;
        const char* datei;
        std::function<wxImage()> bild;  // written with its options
        bool wie_Datei;                 // exported as the file's own bytes
    };
    const std::vector<Fall> faelle = {
        {"the toolkit's own PNG", "h.png", [] { return Anlagenbild(300, 200); }, true},
        {"a PNG with a resolution", "h.png",
         [] {
             wxImage b = Anlagenbild(300, 200);
             // The resolution is stored in the file in addition to the pixels, so the file no
             // longer has the plain form and the export has to be written anew.
             b.SetOption(wxIMAGE_OPTION_RESOLUTIONX, 96);
             b.SetOption(wxIMAGE_OPTION_RESOLUTIONY, 96);
             b.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
             return b;
         },
         false},
        {"a PNG at the highest compression", "h.png",
         [] {
             wxImage b = Anlagenbild(300, 200);
             // The pixels are the same as in the first case and only the compression level
             // differs, which is enough to rule out taking the file as it is.
             b.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 9);
             return b;
         },
         false},
        {"a PNG with alpha", "h.png",
         [] {
             wxImage b = Anlagenbild(300, 200);
             b.InitAlpha();
             // InitAlpha alone gives an opaque picture; one partly transparent pixel makes the
             // alpha channel carry information.
             b.GetAlpha()[7] = 100;
             return b;
         },
         false},
        {"a JPEG", "h.jpg", [] { return Anlagenbild(300, 200); }, false},
        // The form alone decides: other row filters, same chunks and level.
        {"the toolkit's form with other filters", "h.png",
         [] {
             wxImage b = Anlagenbild(300, 200);
             b.SetOption(wxIMAGE_OPTION_PNG_FILTER, 0x10);
             return b;
         },
         true},
    };
    for (const Fall& f : faelle) {
        const wxString p = tmp.file(wxString::Format("%s/p", f.was));
        const wxString quelle = tmp.file(wxString::Format("%s/bild/%s", f.was, f.datei));
        wxFileName::Mkdir(wxFileName(quelle).GetPath(), 0777, wxPATH_MKDIR_FULL);
        // The format follows from the extension, which is why the JPEG case brings a file name of
        // its own.
        ASSERT_TRUE(f.bild().SaveFile(quelle)) << f.was;
        wxImage gelesen;
        ASSERT_TRUE(gelesen.LoadFile(quelle)) << f.was;
        // The reference is the picture after its way through a bitmap, made from the pixels read
        // back from the file. For the JPEG these already differ from the generated ones.
        const wxImage gezeigt = wxBitmap(gelesen).ConvertToImage();
        const std::string datei = hvtest::read_file(quelle);
        // Either the bytes of the source file or a fresh encoding of the shown picture, depending
        // on the case.
        const std::string erwartet = f.wie_Datei ? datei : png_Bytes(gezeigt);
        // The writer gives its own file back, and other bytes of the other filters.
        if (f.was == faelle[0].was) {
            ASSERT_EQ(png_Bytes(gezeigt), datei);
        } else if (f.wie_Datei) {
            // Encoding this picture again must give other bytes than the file has. Otherwise the
            // later match with the file would not show that its bytes were taken over.
            ASSERT_NE(png_Bytes(gezeigt), datei) << f.was;
        }
        {
            wxFileName::Mkdir(p, 0777, wxPATH_MKDIR_FULL);
            Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
            auto* m = new Oriel_Mon_Seite(wxDefaultPosition, quelle, &projekt);
            ASSERT_EQ(m->get_create_status(), 0) << f.was;
            fuelle_Monitoring(*m);
            ASSERT_TRUE(projekt.get_Seitenverwaltung()->add_Seite(m, true));
            ASSERT_TRUE(projekt.save_xml("", nullptr)) << f.was;
        }
        const wxString ordner = p + "/Oriel_Monitoring/Schema 1";
        Exportordner::warte_auf_Entfernen();
        EXPECT_EQ(hvtest::read_file(ordner + "/Heizung.png"), erwartet) << f.was;
        // The folder as the first project left it. The save after the load below must find it up
        // to date and keep it, even where the export was encoded anew and differs from the source
        // picture.
        const ino_t vorher = Knoten(ordner);

        Projekt projekt(hvtest::Fensterseite(rahmen), wxFileName(p, "demo"), nullptr);
        projekt.load_xml(p + "/demo.xml", nullptr, false);
        auto* m = dynamic_cast<Oriel_Mon_Seite*>(projekt.get_Seitenverwaltung()->get_Seite(0));
        ASSERT_NE(m, nullptr) << f.was;
        boxen.clear();
        ASSERT_TRUE(projekt.save_xml("", nullptr)) << f.was;
        Exportordner::warte_auf_Entfernen();
        EXPECT_EQ(hvtest::read_file(ordner + "/Heizung.png"), erwartet) << f.was;
        EXPECT_EQ(Knoten(ordner), vorher) << f.was;
        EXPECT_TRUE(boxen.empty()) << f.was;

        // The preview before the bitmap is made and after it.
        m->draw_thumbnail(true);
        // Copy makes separate pixel data, so drawing the preview again cannot change the one kept
        // for comparison.
        const wxImage vorschau = m->get_thumbnail_image().Copy();
        // Asking for the bitmap comes after the first preview on purpose; in the reverse order the
        // preview without a bitmap would not be covered.
        const wxImage bitmap = m->get_Hintergrund_Bitmap().ConvertToImage();
        EXPECT_EQ(png_Bytes(bitmap), png_Bytes(gezeigt)) << f.was;
        m->draw_thumbnail(true);
        EXPECT_EQ(png_Bytes(m->get_thumbnail_image()), png_Bytes(vorschau)) << f.was;
        // A page made with its bitmap at once, as before.
        auto* sofort = new Oriel_Mon_Seite(wxDefaultPosition, quelle, nullptr);
        (void)sofort->get_Hintergrund_Bitmap();
        sofort->draw_thumbnail(true);
        EXPECT_EQ(png_Bytes(sofort->get_thumbnail_image()), png_Bytes(vorschau)) << f.was;
        delete sofort;
    }
}

// The "font" attributes of a saved project file, in document order.
std::vector<wxString> schriftattribute(const wxString& datei)
{
    std::vector<wxString> r;
    wxXmlDocument doc(datei);
    // A plain lambda cannot call itself by name, hence the std::function. It takes a node's own
    // attribute, then its children, then the next sibling, which yields document order.
    const std::function<void(const wxXmlNode*)> sammle = [&](const wxXmlNode* n) {
        for (; n; n = n->GetNext()) {
            if (n->HasAttribute("font"))
                r.push_back(n->GetAttribute("font"));
            sammle(n->GetChildren());
        }
    };
    // An unreadable file gives an empty list. The caller checks the count first, so this shows as
    // a failure and not as a pass.
    if (doc.IsOk())
        sammle(doc.GetRoot());
    return r;
}

// Texts set in a face this machine does not have keep it in the project file
// and in the web pages, through save, reopen and save again; only drawing
// falls back to an installed face.
TEST_F(Webseiten, AFaceThatIsNotInstalledIsKeptThroughSaveReopenAndExport)
{
    const wxString fremd = "Zzyzx Grotesk";
    // A precondition of the test: on a machine that has this face no fallback would take place.
    ASSERT_FALSE(wxFontEnumerator::IsValidFacename(fremd));
    const auto umstellen = [&](Anzeigeseite& s) {
        for (Objekt* o = s.get_aktuelle_Liste()->first; o; o = o->get_next())
            if (auto* t = dynamic_cast<Text_attributes*>(o); t && t->has_font_desc()) {
                // Only the face name is exchanged in the description, so weight and size remain:
                // DejaVu Sans Bold 10 becomes Zzyzx Grotesk Bold 10, which is what the reopened
                // text must report.
                wxString desc = t->get_font_desc();
                desc.Replace("DejaVu Sans", fremd);
                t->set_font_desc(desc);
            }
    };
    const auto erwartet = [&](std::string html) {
        const std::string alt = "font-family: DejaVu Sans;", neu = "font-family: Zzyzx Grotesk;";
        // The search goes on behind the inserted text, so each place is replaced once.
        for (size_t pos = html.find(alt); pos != std::string::npos; pos = html.find(alt, pos + neu.size()))
            html.replace(pos, alt.size(), neu);
        return html;
    };
    // The two web pages the saves write, the online schema's first.
    const auto html_Dateien = [&] {
        wxArrayString a;
        wxDir::GetAllFiles(tmp.file("p"), &a, "*.html");
        // The order in which a directory is listed is not fixed. Sorted, Onlineschema_Quendel
        // comes before Oriel_Monitoring, and the callers rely on that for index 0 and 1.
        a.Sort();
        return std::vector<wxString>(a.begin(), a.end());
    };
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    {
        auto p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        Onlineschema_Quendel* q = Onlineschema_Quendel::neu_mit_Bild(
            wxDefaultPosition, p.get(), schreibe_gif(tmp.file("bild/anlage.gif"), 200, 100));
        fuelle_Onlineschema(*q);
        umstellen(*q);
        auto* m = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("bild/h.png"), 300, 200), p.get());
        fuelle_Monitoring(*m);
        umstellen(*m);
        ASSERT_TRUE(p->get_Seitenverwaltung()->add_Seite(q, true));
        ASSERT_TRUE(p->get_Seitenverwaltung()->add_Seite(m, true));
        ASSERT_TRUE(p->save_xml("", nullptr));
    }
    const std::vector<wxString> gespeichert = schriftattribute(tmp.file("p/demo.xml"));
    // The count guards the loop after it, which would pass on an empty list. It covers the texts
    // of both pages together.
    ASSERT_EQ(gespeichert.size(), 8u);
    for (const wxString& f : gespeichert)
        EXPECT_TRUE(f.EndsWith(";Zzyzx Grotesk")) << f;
    std::vector<wxString> html = html_Dateien();
    ASSERT_EQ(html.size(), 2u);
    EXPECT_TRUE(html[0].EndsWith("/Onlineschema.html")) << html[0];
    EXPECT_EQ(hvtest::read_file(html[0]), erwartet(ONLINESCHEMA_HTML));
    EXPECT_EQ(hvtest::read_file(html[1]), erwartet(MONITORING_HTML));
    // With the pages removed, the second comparison can only read what the second save wrote.
    for (const wxString& f : html)
        wxRemoveFile(f);

    auto p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    p->load_xml(tmp.file("p/demo.xml"), nullptr, false);
    auto* q = dynamic_cast<Onlineschema_Quendel*>(p->get_Seitenverwaltung()->get_erste_Seite());
    ASSERT_NE(q, nullptr);
    auto* m = dynamic_cast<Oriel_Mon_Seite*>(q->get_next_Seite());
    ASSERT_NE(m, nullptr);
    auto* frei = dynamic_cast<Quendel_Obj*>(q->get_aktuelle_Liste()->first);
    ASSERT_NE(frei, nullptr);
    EXPECT_EQ(frei->get_font_desc(), "Zzyzx Grotesk Bold 10");
    ASSERT_TRUE(p->save_xml("", nullptr));
    // The attributes must match in number, order and text. A fallback face that found its way from
    // drawing into the objects would show here.
    EXPECT_EQ(schriftattribute(tmp.file("p/demo.xml")), gespeichert);
    html = html_Dateien();
    ASSERT_EQ(html.size(), 2u);
    EXPECT_EQ(hvtest::read_file(html[0]), erwartet(ONLINESCHEMA_HTML));
    EXPECT_EQ(hvtest::read_file(html[1]), erwartet(MONITORING_HTML));
}

// Both families are tied to saving through beim_Speichern and offer no export command of their
// own. The families differ in erzeuger: it is null for -1, so code that uses it has to check the
// pointer first.
TEST(Webseitenfamilien, ExportRunsWithTheSaveNotThroughACommand)
{
    for (int nummer : {1, -1}) {
        const Familie* f = Familie::finde(nummer);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->export_befehle.empty());
        EXPECT_NE(f->beim_Speichern, nullptr);
        EXPECT_NE(f->lader, nullptr);
    }
    EXPECT_NE(Familie::finde(1)->erzeuger, nullptr);
    EXPECT_EQ(Familie::finde(-1)->erzeuger, nullptr);
}

namespace {

// Hands the prototype's drag data to the page's target as the toolkit does on release.
wxDragResult lasse_fallen(Anzeigeseite& seite, Objekt* prototyp, int x, int y)
{
    auto ziel = seitentest::ziel_der_Seite(seite);
    DadaDrag sender(prototyp);
    const wxDataFormat f = sender.GetPreferredFormat();
    // The buffer takes its size from the data object itself, for the same format that is then
    // written into it.
    std::vector<char> bytes(sender.GetDataSize(f));
    sender.GetDataHere(f, bytes.data());
    // The target receives a copy of the bytes in its own data object, so the prototype stays with
    // the caller, who may keep it in a unique_ptr or on the stack.
    ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data());
    return ziel->drop_Daten(x, y, wxDragCopy);
}

// Imitates the pointer entering the page during a drag. dragged_Objekt is static and keeps
// pointing to the prototype after the return, so a test must reset it before the prototype is
// gone. The drop target is local to the call, yet the mark it sets outlives it on the object.
void schwebe(Anzeigeseite& seite, Objekt* prototyp, int x, int y)
{
    auto ziel = seitentest::ziel_der_Seite(seite);
    Seitendrop::dragged_Objekt = prototyp;
    ziel->OnEnter(x, y, wxDragCopy);
}

// A snapshot in list order. The pointers are valid only as long as the list keeps these objects,
// so the tests read it again after a drop or an undo.
std::vector<Objekt*> objekte(Anzeigeseite& s)
{
    std::vector<Objekt*> r;
    for (Objekt* o = s.get_aktuelle_Liste()->first; o; o = o->get_next())
        r.push_back(o);
    return r;
}

}  // namespace

// The style of a dropped text comes from the registry, where numbers are stored as padded strings:
// "  255" must arrive as 255 and "   0" as 0. The place comes from the pointer and the zoom, and
// the value's address from the prototype.
TEST_F(Webseiten, ADroppedTextTakesTheStyleRememberedLast)
{
    Registry reg;
    reg.write_string("Quendel_Font", "DejaVu Sans Bold 12");
    reg.write_string("Quendel_transp", "   0");
    reg.write_string("Quendel_Back_Colour", "  255");
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("a.gif"), 400, 300));
    s->set_Zoom(2);
    std::unique_ptr<CAN_Quendel_Obj> p(CAN_Quendel_Obj::CAN_Quendel_Obj_tree(1, 2, 3, "Wert", "XXX"));
    // The result is wxDragNone although the object is placed, so success has to be read from the
    // page and not from this value.
    EXPECT_EQ(lasse_fallen(*s, p.get(), 301, 151), wxDragNone);
    ASSERT_EQ(objekte(*s).size(), 1u);
    auto* w = dynamic_cast<CAN_Quendel_Obj*>(objekte(*s)[0]);
    ASSERT_NE(w, nullptr);
    // Window coordinates are divided by the zoom and rounded down: 301 / 2 gives 150 and 151 / 2
    // gives 75.
    EXPECT_EQ(w->x_l, 150);
    EXPECT_EQ(w->y_o, 75);
    EXPECT_EQ(w->get_font_desc(), "DejaVu Sans Bold 12");
    EXPECT_EQ(w->font_colour, 0u);
    EXPECT_EQ(w->back_colour, 255u);
    EXPECT_EQ(w->invisible, 0u);
    EXPECT_EQ(w->can_knoten, 1);

    // A monitoring page places a second object at the same point beside the first.
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("b.png"), 300, 200), nullptr);
    std::unique_ptr<Oriel_Mon_Obj> t(Oriel_Mon_Obj::Oriel_Mon_Obj_syntax("Text", "Kessel", "", ""));
    lasse_fallen(*m, t.get(), 40, 40);
    lasse_fallen(*m, t.get(), 40, 40);
    EXPECT_EQ(objekte(*m).size(), 2u);
    // An object of another family is refused with the page list's message.
    Rectangle_Obj fremd;
    // The list size stays at two and the box tells why. The rectangle lives on the stack, which
    // works because the drop handles a copy.
    lasse_fallen(*m, &fremd, 10, 10);
    EXPECT_EQ(objekte(*m).size(), 2u);
    EXPECT_EQ(boxen.back().caption, "HV-Vazarizi Message 3.006");
    delete s;
    delete m;
}

// Two texts overlap under the pointer. Hovering must mark the one drawn last, and the drop must
// put the dragged value in its place with its geometry, wording, format and lock, as a single undo
// step.
TEST_F(Webseiten, ADropOnAMarkedTextTakesItsPlaceAndUndoBringsItBack)
{
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("a.gif"), 400, 300));
    auto* unten = text<Quendel_Obj>(100, 100, "DejaVu Sans 20", 0x0000FF);
    unten->Text = "Unten liegt";
    auto* oben = text<Quendel_Obj>(220, 105, "DejaVu Sans 20", 0x00FF00);
    oben->Text = "Oben";
    oben->VorText = "T: ";
    oben->NachText = " K";
    oben->Einheit = 0;
    oben->align = 1;
    oben->Sperre = 1;
    // The rectangle between the texts gives the upper one index 2, so the test also shows that the
    // new object takes over the place in the list and is not put elsewhere.
    setze_Objekte(*s, {unten, new Rectangle_Obj(), oben});
    s->redraw_all(false, false);
    const int mitte_x = (oben->shown_x_l + oben->shown_x_r) / 2, mitte_y = (oben->y_o + oben->y_u) / 2;
    // Makes sure the point really lies within both texts horizontally; otherwise the lower one
    // could not compete for the mark.
    ASSERT_GT(mitte_x, unten->shown_x_l);
    ASSERT_LT(mitte_x, unten->shown_x_r);

    std::unique_ptr<CAN_Quendel_Obj> p(CAN_Quendel_Obj::CAN_Quendel_Obj_tree(5, 6, 7, "Wert", "XXX"));
    schwebe(*s, p.get(), mitte_x, mitte_y);
    EXPECT_TRUE(oben->get_drop_mark());
    EXPECT_FALSE(unten->get_drop_mark());
    // Moving to a point without a text must take the mark away again, and the next call sets it
    // anew for the drop.
    schwebe(*s, p.get(), 5, 5);
    EXPECT_FALSE(oben->get_drop_mark());
    schwebe(*s, p.get(), mitte_x, mitte_y);
    ASSERT_TRUE(oben->get_drop_mark());

    const int undo_vorher = s->get_aktuelle_Liste()->count_Undo();
    // Copied as plain numbers because the drop replaces the object; oben must not be used after
    // it.
    const int32_t l = oben->x_l, r = oben->x_r, o = oben->y_o, u = oben->y_u;
    lasse_fallen(*s, p.get(), mitte_x, mitte_y);
    std::vector<Objekt*> jetzt = objekte(*s);
    ASSERT_EQ(jetzt.size(), 3u);
    EXPECT_EQ(jetzt[0], unten);
    auto* w = dynamic_cast<CAN_Quendel_Obj*>(jetzt[2]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ((std::vector<int32_t>{w->x_l, w->x_r, w->y_o, w->y_u}), (std::vector<int32_t>{l, r, o, u}));
    EXPECT_EQ(w->Text, "Oben");
    EXPECT_EQ(w->VorText, "T: ");
    EXPECT_EQ(w->NachText, " K");
    EXPECT_EQ(w->Einheit, 0);
    EXPECT_EQ(w->align, 1u);
    EXPECT_EQ(w->font_colour, 0x00FF00u);
    EXPECT_EQ(w->get_font_desc(), "DejaVu Sans 20");
    EXPECT_EQ(w->Sperre, 1);
    // The drop leaves no mark behind, so the next drag does not start with an old target.
    EXPECT_EQ(Seitendrop::marked_Ziel, -1);
    // Removing the old text and adding the new one count as one step, so a single undo restores
    // both.
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Undo(), undo_vorher + 1);

    // Undo returns to the page with the marked text and without the dropped one.
    s->get_aktuelle_Liste()->undo();
    jetzt = objekte(*s);
    ASSERT_EQ(jetzt.size(), 3u);
    auto* zurueck = dynamic_cast<Quendel_Obj*>(jetzt[2]);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(dynamic_cast<CAN_Quendel_Obj*>(jetzt[2]), nullptr);
    EXPECT_EQ(zurueck->Text, "Oben");
    EXPECT_FALSE(zurueck->get_drop_mark());

    // A dropped free text keeps its own prefix, suffix and unit flag.
    Objekt* ziel = objekte(*s)[2];
    // After the undo the text is drawn again before the pointer is tested against it at the same
    // centre as before.
    s->redraw_all(false, false);
    std::unique_ptr<Quendel_Obj> frei(Quendel_Obj::Quendel_Obj_syntax("Text", "XXX", "", ""));
    frei->Sondertype = Quendel_Obj::FREITEXT;
    schwebe(*s, frei.get(), mitte_x, mitte_y);
    ASSERT_TRUE(ziel->get_drop_mark());
    lasse_fallen(*s, frei.get(), mitte_x, mitte_y);
    auto* f = dynamic_cast<Quendel_Obj*>(objekte(*s)[2]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->get_Sondertype(), Quendel_Obj::FREITEXT);
    EXPECT_EQ(f->Text, "Oben");
    // The wording still comes from the marked text, but the prefix is empty and the unit flag is
    // 1, not the "T: " and 0 of the text that was there.
    EXPECT_EQ(f->VorText, "");
    EXPECT_EQ(f->Einheit, 1);
    // The static pointer is cleared while the prototype still exists; it would dangle once frei is
    // destroyed at the end of the test.
    Seitendrop::dragged_Objekt = nullptr;
    delete s;
}

// The format travels through the registry: save_Format writes that of the selected text, and
// apply_Format gives it to whatever is selected next. Source and target differ in font, colours
// and alignment, so a value that did not go over is noticed.
TEST_F(Webseiten, FormatTransferBetweenLoggerTexts)
{
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    seitentest::Testumgebung umgebung;
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, &p, schreibe_gif(tmp.file("a.gif"), 400, 300));
    s->set_Umgebung(&umgebung);
    auto* quelle = text<Quendel_Obj>(10, 10, "DejaVu Sans Bold 14", 0x0000FF);
    quelle->invisible = 0;
    quelle->back_colour = 0x00FF00;
    quelle->align = 1;
    auto* ziel = text<CAN_Quendel_Obj>(100, 100, "DejaVu Sans 9", 0);
    setze_Objekte(*s, {quelle, ziel});
    s->get_aktuelle_Liste()->Auswahl = 0;
    s->save_Format();
    Registry reg;
    EXPECT_EQ(reg.read_string("Quendel_Font"), "DejaVu Sans Bold 14");
    // Numbers are padded to four characters: 0x0000FF is 255 and becomes " 255", while 0 becomes "
    // 0".
    EXPECT_EQ(reg.read_string("Quendel_Font_Colour"), " 255");
    EXPECT_EQ(reg.read_string("Quendel_transp"), "   0");
    // The key is looked up in exactly this spelling, so changing it would lose the formats users
    // have stored.
    EXPECT_EQ(reg.read_string("Quendel_allign"), "   1");

    // The tool not pressed: the selected text only enables it.
    s->get_aktuelle_Liste()->Auswahl = 1;
    s->apply_Format();
    EXPECT_EQ(ziel->font_colour, 0u);
    // Pressed: the format goes over in one undo step, and the tool is released
    // when it is set to work once.
    reg.write_string("perm_format_uebernehmen", "0");
    // The environment reports the tools listed here as pressed, which is what lets apply_Format
    // act this time.
    umgebung.werkzeuge.insert(Seitenumgebung::FORMAT_UEBERTRAGEN);
    const int undo = s->get_aktuelle_Liste()->count_Undo();
    s->apply_Format();
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Undo(), undo + 1);
    EXPECT_EQ(ziel->get_font_desc(), "DejaVu Sans Bold 14");
    EXPECT_EQ(ziel->font_colour, 0x0000FFu);
    EXPECT_EQ(ziel->back_colour, 0x00FF00u);
    EXPECT_EQ(ziel->invisible, 0u);
    EXPECT_EQ(ziel->align, 1u);
    delete s;
}

TEST_F(Webseiten, AMoveEndsWhereThePointerLeavesInsideThePicture)
{
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("a.gif"), 1024, 768));
    auto* o = text<Quendel_Obj>(22, 31, "DejaVu Sans 8", 0);
    o->Text = "x";
    o->x_r = 72;
    o->y_u = 41;
    setze_Objekte(*s, {o});
    s->get_aktuelle_Liste()->Auswahl = 0;
    s->set_Zoom(2);
    Editorzustand& z = s->get_Editorzustand();
    std::unique_ptr<Seiteneditor> editor = Seiteneditor::fuer(*s);
    // Builds the state of a move under way: the point where it began, the rectangle at that
    // moment, and the Alt flag. Then it sends the leave event. The full state is set on each call,
    // so the second move does not build on the result of the first.
    auto verlasse = [&](int x, int y, bool alt) {
        z.Edit_Modus = 2;
        z.Start_X = 13;
        z.Start_Y = 7;
        const int start[6] = {22, 31, 72, 41, 22, 30};
        std::copy(start, start + 6, z.Start_Rechteck);
        z.Alt_gedrueckt = alt;
        wxMouseEvent e(wxEVT_LEAVE_WINDOW);
        e.m_x = x;
        e.m_y = y;
        e.SetAltDown(alt);
        reiche_an_Editor(*editor, e);
    };
    verlasse(400, 200, true);
    // At zoom 2 the pointer is at 200, 100 on the page. Less the start 13, 7 that is a shift of
    // 187, 93, which takes the corner 22, 31 to 209, 124. With Alt held it ends at 210, 125, and
    // the width of 50 is kept.
    EXPECT_EQ((std::vector<int32_t>{o->x_l, o->y_o, o->x_r}), (std::vector<int32_t>{210, 125, 260}));
    EXPECT_FALSE(z.Alt_gedrueckt);
    EXPECT_EQ(z.Edit_Modus, 0);

    // Past the left and the bottom edge: moved back onto them.
    verlasse(-100, 1600, false);
    // The pointer is at -50, 800 on the page, which would put the left edge at -41 and the bottom
    // at 834. Both are moved back, to 0 and to the picture height of 768. On the left the shown
    // edge counts, not x_l.
    EXPECT_EQ(o->get_shown_x_l(), 0);
    EXPECT_EQ(o->y_u, 768);
    editor.reset();
    delete s;
}

TEST_F(Webseiten, ThumbnailMarksInvalidValues)
{
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("a.gif"), 400, 300));
    auto* w = text<CAN_Quendel_Obj>(10, 10, "DejaVu Sans 10", 0);
    setze_Objekte(*s, {w});
    // Counts pixels that are clearly red with some tolerance, since scaling blends colours. The
    // first count must be 0: it proves that neither the picture nor a valid value brings red of
    // its own.
    auto rote = [&]() {
        s->draw_thumbnail(true);
        const wxImage& v = s->get_thumbnail_image();
        int n = 0;
        for (int y = 0; y < v.GetHeight(); ++y)
            for (int x = 0; x < v.GetWidth(); ++x)
                n += v.GetRed(x, y) > 200 && v.GetGreen(x, y) < 60 && v.GetBlue(x, y) < 60;
        return n;
    };
    EXPECT_EQ(rote(), 0);
    w->set_gueltig(0);
    EXPECT_GT(rote(), 0);
    delete s;
}

// Two switches can show the grid: the Raster flag and the Alt key. The online schema obeys both,
// the monitoring page only Alt.
TEST_F(Webseiten, TheMonitoringPageDrawsTheGridOnlyWithAlt)
{
    auto grau = [](Anzeigeseite& s) {
        s.draw_background_layer(false);
        // The layer is static and shared by the pages, so it has to be read right after drawing,
        // before another page draws into it.
        const wxImage ebene = Anzeigeseite::get_Hintergrund_Ebene().ConvertToImage();
        // Column 10 carries a grid line, which is drawn in grey 192.
        return ebene.GetRed(10, 5) == 192 && ebene.GetGreen(10, 5) == 192;
    };
    Onlineschema_Quendel* q =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("a.gif"), 25, 25));
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("b.png"), 25, 25), nullptr);
    for (Anzeigeseite* s : {static_cast<Anzeigeseite*>(q), static_cast<Anzeigeseite*>(m)}) {
        Editorzustand& z = s->get_Editorzustand();
        z.Raster = false;
        z.Alt_gedrueckt = false;
        EXPECT_FALSE(grau(*s));
        z.Alt_gedrueckt = true;
        EXPECT_TRUE(grau(*s));
        z.Alt_gedrueckt = false;
        z.Raster = true;
        // The comparison with q states the difference in one line: true for the online schema,
        // false for the monitoring page.
        EXPECT_EQ(grau(*s), s == q);
        // The monitoring page must ignore the flag and not clear it.
        EXPECT_TRUE(z.Raster);
        z.Raster = false;
    }
    delete q;
    delete m;
}

// The online schema lays its background layer as the controller page does:
// the page picture with its transparency mask (masked pixels stay white),
// the grid, while Alt is held, under the objects.
TEST_F(Webseiten, TheOnlineSchemaDrawsItsMaskedPictureAndTheGridUnderTheObjects)
{
    wxImage bild(100, 60);
    bild.SetRGB(wxRect(0, 0, 50, 60), 255, 0, 255);  // the transparent half
    bild.SetRGB(wxRect(50, 0, 50, 60), 10, 120, 200);
    bild.SetMaskColour(255, 0, 255);
    wxImage mit_Palette;
    // A GIF holds at most 256 colours, so the true-colour picture is reduced to a palette before
    // it is saved.
    ASSERT_TRUE(wxQuantize::Quantize(bild, mit_Palette, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE));
    // The palette moves the colours a little: the mask takes the transparent half's.
    mit_Palette.SetMaskColour(mit_Palette.GetRed(0, 0), mit_Palette.GetGreen(0, 0), mit_Palette.GetBlue(0, 0));
    // The expected colour is read from the reduced picture, because the palette may not contain
    // 10, 120, 200 exactly.
    const wxString blau = wxColour(mit_Palette.GetRed(75, 0), mit_Palette.GetGreen(75, 0), mit_Palette.GetBlue(75, 0))
                              .GetAsString(wxC2S_HTML_SYNTAX);
    const wxString datei = tmp.file("maske.gif");
    ASSERT_TRUE(mit_Palette.SaveFile(datei, wxBITMAP_TYPE_GIF));
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, datei);
    ASSERT_EQ(s->get_create_status(), 0);
    auto* r = new Quendel_Obj();
    r->x_l = r->y_o = 5;
    r->x_r = 45;
    r->y_u = 35;
    r->Text = "XXX";
    r->back_colour = 0x203040;
    r->invisible = 0;
    ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(r, false));
    s->get_aktuelle_Liste()->Auswahl = -1;  // the selected object is not in this layer

    // Alt is set just for the one drawing and taken back, so the calls do not influence each
    // other. The result is copied out of the shared layer as an image.
    auto zeichne = [s](bool alt) {
        s->get_Editorzustand().Alt_gedrueckt = alt;
        s->draw_background_layer(false);
        s->get_Editorzustand().Alt_gedrueckt = false;
        return Anzeigeseite::get_Hintergrund_Ebene().ConvertToImage();
    };
    auto farbe = [](const wxImage& e, int x, int y) {
        return wxColour(e.GetRed(x, y), e.GetGreen(x, y), e.GetBlue(x, y)).GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    };
    const wxImage ohne = zeichne(false);
    EXPECT_EQ(farbe(ohne, 20, 50), "#FFFFFF");  // masked, outside the rectangle
    EXPECT_EQ(farbe(ohne, 75, 55), blau);
    const wxImage mit = zeichne(true);
    // A grid drawn over the objects would leave every pixel of its lines grey;
    // under them, the text's frame and letters cover some.
    int gedeckt = 0;
    // The grid lines at x = 10, 20, 30 and 40 cross the text's rectangle, which spans 5 to 45 and
    // 5 to 35. Each is tested over 30 rows, and it is enough that some of these 120 pixels are not
    // grey.
    for (int x = 10; x < 45; x += 10)
        for (int y = 5; y < 35; ++y)
            gedeckt += farbe(mit, x, y) != "#C0C0C0";
    EXPECT_GT(gedeckt, 0);
    // The same masked point was white without Alt; it lies on the line x = 20.
    EXPECT_EQ(farbe(mit, 20, 50), "#C0C0C0");
    // Neither 75 nor 55 falls on a grid line, so the picture shows through here as before, while
    // 70, 45 lies on one and proves that the grid also covers the opaque half.
    EXPECT_EQ(farbe(mit, 75, 55), blau);
    EXPECT_EQ(farbe(mit, 70, 45), "#C0C0C0");
    delete s;
}

}  // namespace Webseiten_test
