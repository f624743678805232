// Hostile project folders saved from the command line ("-c --load_save"): a
// symbolic link planted where the save or an export removes, replaces or
// copies files never leads out of the project, and a FIFO named as a picture
// is refused instead of blocking the load.
#include <gtest/gtest.h>
#include "DalvinDatDatei/DatFixture.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Projektordner_Verweise_test {

namespace {

using Baum = std::map<std::string, std::string>;

struct Lauf
{
    int status;  // 124: the run did not end within the limit
    std::string err;
};

Lauf lade_speichere(const hvtest::TempDir& home, const wxString& datei)
{
    const std::string cmd =
        "HOME='" + std::string(home.path().utf8_str()) + "' timeout 60 '" HV_BIN_DIR "/HV-Vazarizi' -c --load_save '" +
        std::string(datei.utf8_str()) + "' 2>'" + std::string(home.file("err.txt").utf8_str()) + "' </dev/null";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt"))};
}

const char* const TOUCHPROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
    "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0></Seiten></HV-Lirvo>";

const char* const PONTORPROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"Pontor_Seite\" Name=\"Keller\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"120\" "
    "Resolution_Y=\"60\"><Objekte/></Seite_0></Seiten></HV-Lirvo>";

const char* const MORSKPROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"Morsk_Seite\" Name=\"qzd 1\" SeitenNr=\"1\" UID=\"1\" Resolution_X=\"430\" "
    "Resolution_Y=\"242\"><Objekte/></Seite_0></Seiten></HV-Lirvo>";

const char* const TEXTPROJEKT =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"TextFo_Seite\" Name=\"Text\" SeitenNr=\"1\" UID=\"1\"><Objekte/></Seite_0></Seiten>"
    "</HV-Lirvo>";

// Files outside the project that must survive whatever the project's links do:
// names that begin with digits, as backups do, a folder and a private file.
void lege_Fremdes_an(const hvtest::TempDir& home)
{
    home.write("draussen/2019_photos/urlaub.jpg", "Foto");
    home.write("draussen/2020_taxes", "Steuer");
    home.write("draussen/20190101000000/demo.xml", "alt");
    home.write("draussen/5.raw", "fremde Seite");
    home.write("draussen/index.html", "fremde Webseite");
    home.write("draussen/geheim", "privat");
    ASSERT_EQ(::chmod(home.file("draussen/geheim").fn_str(), 0600), 0);
}

void verweise(const hvtest::TempDir& home, const wxString& ziel, const wxString& name)
{
    ASSERT_EQ(::symlink(home.file(ziel).fn_str(), home.file(name).fn_str()), 0) << name;
}

bool ist_Verweis(const wxString& pfad)
{
    struct stat st;
    return ::lstat(pfad.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

// A "Backup" that links elsewhere is neither filled nor rotated: the save goes
// on without a backup and says why.
TEST(ProjektordnerVerweise, BackupThatLinksOutOfTheProjectIsNotRotated)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\nAnzahlBackups=1\n");
    const wxString datei = home.write("p/demo/demo.xml", TOUCHPROJEKT);
    lege_Fremdes_an(home);
    const Baum vorher = hvtest::read_tree(home.file("draussen"));
    verweise(home, "draussen", "p/demo/Backup");
    const Lauf r = lade_speichere(home, datei);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Die Sicherung wurde nicht angelegt: " + std::string(home.file("p/demo/Backup").utf8_str()) +
                         " ist ein symbolischer Link."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(hvtest::read_tree(home.file("draussen")), vorher);
    EXPECT_TRUE(ist_Verweis(home.file("p/demo/Backup")));
    EXPECT_NE(hvtest::read_file(datei).find("v=\"1.31.0\""), std::string::npos) << "saved";
}

// A link in the picture folder goes into the backup as the link it is, never as
// the content it points to; a linked folder is not entered.
TEST(ProjektordnerVerweise, BackupKeepsLinksOfThePictureFolderAsLinks)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    const wxString datei = home.write("p/demo/demo.xml", TOUCHPROJEKT);
    home.write("p/demo/HV-Vazarizi/Symbols/eigen.png", "eigenes Bild");
    lege_Fremdes_an(home);
    const Baum vorher = hvtest::read_tree(home.file("draussen"));
    verweise(home, "draussen/geheim", "p/demo/HV-Vazarizi/geheim.png");
    verweise(home, "draussen", "p/demo/HV-Vazarizi/Ablage");
    const Lauf r = lade_speichere(home, datei);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(hvtest::read_tree(home.file("draussen")), vorher);
    Baum backup = hvtest::read_tree(home.file("p/demo/Backup"));
    ASSERT_EQ(backup.size(), 7u) << r.err;
    const std::string stempel = backup.begin()->first;  // "YYYYMMDDhhmmss/"
    ASSERT_EQ(stempel.size(), 15u) << stempel;
    EXPECT_EQ(backup,
              (Baum{{stempel, ""},
                    {stempel + "demo.xml", TOUCHPROJEKT},
                    {stempel + "HV-Vazarizi/", ""},
                    {stempel + "HV-Vazarizi/Ablage@", std::string(home.file("draussen").fn_str())},
                    {stempel + "HV-Vazarizi/Symbols/", ""},
                    {stempel + "HV-Vazarizi/Symbols/eigen.png", "eigenes Bild"},
                    {stempel + "HV-Vazarizi/geheim.png@", std::string(home.file("draussen/geheim").fn_str())}}));
}

// The save's picture folders: a linked "HV-Vazarizi" or "Symbols" is refused
// with the save's own message; a linked "Images", which a save without
// pictures there removes, goes as the link itself.
TEST(ProjektordnerVerweise, SaveNeverWorksInALinkedPictureFolder)
{
    struct Fall
    {
        const char* verweis;
        int status;
        const char* meldung;  // empty: none
    };
    const Fall faelle[] = {
        {"HV-Vazarizi", 1,
         "HV-Vazarizi Message 1.049: Fehler beim Speichern des Projekts!\nKeine Schreibrechte zum Erstellen des "
         "Ordners HV-Vazarizi"},
        {"HV-Vazarizi/Symbols", 1,
         "HV-Vazarizi Message 1.048: Fehler beim Speichern des Projekts!\nKeine Schreibrechte zum Erstellen des "
         "Ordners Symbols"},
        {"HV-Vazarizi/Images", 0, ""},
        {"HV-Vazarizi/Speichern~neu", 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verweis);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        const wxString datei = home.write("p/demo/demo.xml", TOUCHPROJEKT);
        ASSERT_TRUE(wxFileName::Mkdir(home.file("p/demo/HV-Vazarizi"), 0777));
        lege_Fremdes_an(home);
        const Baum vorher = hvtest::read_tree(home.file("draussen"));
        if (std::string(f.verweis) == "HV-Vazarizi") {
            ASSERT_TRUE(wxFileName::Rmdir(home.file("p/demo/HV-Vazarizi")));
        }
        verweise(home, "draussen", wxString("p/demo/") + f.verweis);
        const Lauf r = lade_speichere(home, datei);
        EXPECT_EQ(r.status, f.status) << r.err;
        if (*f.meldung) {
            EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        }
        EXPECT_EQ(hvtest::read_tree(home.file("draussen")), vorher);
        if (f.status == 0) {
            EXPECT_FALSE(wxFileName::Exists(home.file(wxString("p/demo/") + f.verweis), wxFILE_EXISTS_NO_FOLLOW));
        }
    }
}

// Pages of the families that export with every save, each with its picture in
// the project folder.
std::string Webprojekt(const char* typ)
{
    return std::string("<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
                       "<datFiles/><Seiten><Seite_0 Typ=\"") +
           typ + "\" Name=\"Schema\" SeitenNr=\"1\" UID=\"1\" Filename=\"schema.png\" Systemnr=\"7\"><Objekte/></Seite_0></Seiten></HV-Lirvo>";
}

// An export folder that links elsewhere, or a link in the way to it, is
// refused: the export is reported as not written, and what the link points to
// stays as it was.
TEST(ProjektordnerVerweise, ExportIntoALinkedDeviceFolderIsRefused)
{
    struct Fall
    {
        std::string projekt;
        const char* ordner;     // made in the project first, when not empty
        const char* verweis;    // the link, in the project folder
        std::string meldung;    // on standard error; {p}: the project folder
        bool export_lauf;       // the families' export run, which reports its failure in the exit status
    };
    const char* const geschrieben = " konnte nicht geschrieben werden.\n";
    const char* const exportfehler = "HV-Vazarizi Message 2.008: Fehler beim Exportieren!\nDie Datei oder der Ordner ";
    const Fall faelle[] = {
        {TOUCHPROJEKT, "", "LIRVO",
         "HV-Vazarizi Message 1.032: Fehler beim Speichern des Projekts!\nOrdner \"LIRVO\" konnte nicht erstellt "
         "werden!\n",
         true},
        {PONTORPROJEKT, "", "Pontor", "HV-Vazarizi Message 4.005: Die Datei {p}/Pontor" + std::string(geschrieben), true},
        {MORSKPROJEKT, "", "Morsk", exportfehler + std::string("\"{p}/Morsk\"") + geschrieben, true},
        {TEXTPROJEKT, "", "tfo", exportfehler + std::string("\"{p}/tfo\"") + geschrieben, true},
        {Webprojekt("Onlineschema_Quendel"), "", "Onlineschema_Quendel",
         "HV-Vazarizi Message 3.007: Die Datei {p}/Onlineschema_Quendel" + std::string(geschrieben), false},
        {Webprojekt("Onlineschema_Quendel"), "Onlineschema_Quendel", "Onlineschema_Quendel/Schema 1",
         "HV-Vazarizi Message 3.007: Die Datei {p}/Onlineschema_Quendel/Schema 1" + std::string(geschrieben), false},
        {Webprojekt("Oriel_Mon_Seite"), "", "Oriel_Monitoring",
         "HV-Vazarizi Message 4.005: Die Datei {p}/Oriel_Monitoring" + std::string(geschrieben), false},
        {Webprojekt("Oriel_Mon_Seite"), "Oriel_Monitoring", "Oriel_Monitoring/Schema 1",
         "HV-Vazarizi Message 4.005: Die Datei {p}/Oriel_Monitoring/Schema 1" + std::string(geschrieben), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verweis);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=1\n");
        const wxString datei = home.write("p/demo/demo.xml", f.projekt);
        ASSERT_TRUE(wxImage(8, 4).SaveFile(home.file("p/demo/schema.png"), wxBITMAP_TYPE_PNG));
        if (*f.ordner) {
            ASSERT_TRUE(wxFileName::Mkdir(home.file(wxString("p/demo/") + f.ordner), 0777));
        }
        lege_Fremdes_an(home);
        const Baum vorher = hvtest::read_tree(home.file("draussen"));
        verweise(home, "draussen", wxString("p/demo/") + f.verweis);
        const Lauf r = lade_speichere(home, datei);
        if (f.export_lauf) {
            EXPECT_EQ(r.status, 1) << r.err;
        }
        std::string meldung = f.meldung;
        const size_t stelle = meldung.find("{p}");
        if (stelle != std::string::npos) {
            meldung.replace(stelle, 3, std::string(home.file("p/demo").utf8_str()));
        }
        EXPECT_NE(r.err.find(meldung), std::string::npos) << meldung << "\n---\n" << r.err;
        EXPECT_EQ(hvtest::read_tree(home.file("draussen")), vorher);
        EXPECT_TRUE(ist_Verweis(home.file(wxString("p/demo/") + f.verweis)));
    }
}

// A web page whose picture is a FIFO (the online schema and the monitoring
// page, by "Filename" and by "Grafikpfad"): the load refuses it as a picture
// it cannot find, at once, instead of waiting for a writer.
TEST(ProjektordnerVerweise, FifoAsPictureIsRefusedWithoutBlocking)
{
    struct Fall
    {
        const char* typ;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Onlineschema_Quendel", "Onlineschema konnte nicht erzeugt werden. Grafik 1 nicht gefunden"},
        {"Oriel_Mon_Seite", "Oriel Monitoring Seite konnte nicht erzeugt werden. Grafik 1 nicht gefunden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        ASSERT_TRUE(wxFileName::Mkdir(home.file("p/demo"), 0777, wxPATH_MKDIR_FULL));
        ASSERT_EQ(::mkfifo(home.file("p/demo/schema.gif").fn_str(), 0600), 0);
        const wxString datei = home.write(
            "p/demo/demo.xml",
            std::string("<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
                        "<datFiles/><Seiten><Seite_0 Typ=\"") +
                f.typ + "\" Name=\"Schema\" SeitenNr=\"1\" UID=\"1\" Filename=\"schema.gif\" Grafikpfad=\"" +
                std::string(home.file("p/demo/schema.gif").utf8_str()) + "\"><Objekte/></Seite_0></Seiten></HV-Lirvo>");
        const Lauf r = lade_speichere(home, datei);
        ASSERT_NE(r.status, 124) << "the run hung\n" << r.err;
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "HV-Vazarizi: open_Projekt " + std::string(datei.utf8_str()) + ": " + f.meldung +
                             "\nHV-Vazarizi: " + std::string(datei.utf8_str()) + " was not opened and saved.\n");
    }
}

// A picture the project names by its copy in the picture folder is read only
// from inside the project: a link there (as an unpacked archive can hold, at
// the file or at the folder) is refused as a picture that cannot be found, and
// the outside picture never reaches the saved copy.
TEST(ProjektordnerVerweise, LinkedPictureCopyIsNotRead)
{
    struct Fall
    {
        const char* verweis;  // in the project folder
        const char* ziel;     // in the home folder
        int status;
    };
    const Fall faelle[] = {
        {"HV-Vazarizi/Symbols/link.png", "draussen/privat.png", 0},
        // The save then refuses the linked folder on its own (1.048).
        {"HV-Vazarizi/Symbols", "draussen", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verweis);
        hvtest::TempDir home;
        home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
        const wxString datei = home.write(
            "p/demo/demo.xml",
            "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
            "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
            "Hintergrund_als_PIC=\"JA\"><Objekte><Objekt_0 Objekt_Typ=\"Pic_Obj\" x_l=\"10\" y_o=\"10\" x_r=\"15\" "
            "y_u=\"13\" Pfad=\"/nirgends/bild.png\" Type=\"0\" AlternativPfad=\"link.png\"/></Objekte></Seite_0>"
            "</Seiten></HV-Lirvo>");
        ASSERT_TRUE(wxFileName::Mkdir(home.file("p/demo/HV-Vazarizi/Symbols"), 0777, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(home.file("draussen"), 0777));
        wxImage privat(5, 3);
        privat.SetRGB(wxRect(0, 0, 5, 3), 200, 10, 10);
        ASSERT_TRUE(privat.SaveFile(home.file("draussen/privat.png"), wxBITMAP_TYPE_PNG));
        // What a linked folder would offer under the stored name.
        ASSERT_TRUE(privat.SaveFile(home.file("draussen/link.png"), wxBITMAP_TYPE_PNG));
        if (std::string(f.verweis) == "HV-Vazarizi/Symbols") {
            ASSERT_TRUE(wxFileName::Rmdir(home.file("p/demo/HV-Vazarizi/Symbols")));
        }
        verweise(home, f.ziel, wxString("p/demo/") + f.verweis);
        const Baum vorher = hvtest::read_tree(home.file("draussen"));
        const Lauf r = lade_speichere(home, datei);
        EXPECT_EQ(r.status, f.status) << r.err;
        EXPECT_NE(r.err.find("HV-Vazarizi Message 1.052: Das Bild \"bild.png\" (Originalname) bzw. \"link.png\" (Name "
                             "im Projektverzeichnis) konnte nicht geladen werden!\nBitte erneut laden.\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(hvtest::read_tree(home.file("draussen")), vorher);
        if (f.status != 0)
            continue;
        // The saved copy is the placeholder, not the outside picture.
        wxXmlDocument doc(datei);
        ASSERT_TRUE(doc.IsOk());
        wxString kopie;
        std::vector<const wxXmlNode*> offen{doc.GetRoot()};
        while (!offen.empty()) {
            const wxXmlNode* e = offen.back();
            offen.pop_back();
            for (const wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
                offen.push_back(c);
            if (e->GetAttribute("Objekt_Typ") == "Pic_Obj")
                kopie = e->GetAttribute("AlternativPfad");
        }
        ASSERT_FALSE(kopie.empty()) << r.err;
        wxImage gespeichert;
        ASSERT_TRUE(gespeichert.LoadFile(home.file("p/demo/HV-Vazarizi/Symbols/" + kopie), wxBITMAP_TYPE_PNG));
        EXPECT_EQ(gespeichert.GetSize(), wxSize(80, 80));
        EXPECT_EQ(gespeichert.GetRed(0, 0), 0);
    }
}

// A function data file the project lists is read only from its own folder: a
// link there is refused with the messages of a file that cannot be read, and
// the project keeps its entry.
TEST(ProjektordnerVerweise, LinkedDataFileIsNotRead)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "lang=de\nexport_on_save=0\n");
    ASSERT_TRUE(wxFileName::Mkdir(home.file("p/demo/HV-Vazarizi"), 0777, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(home.file("draussen"), 0777));
    DatFixture fx;
    wxString fehler;
    ASSERT_TRUE(lese_DatFixture("device 142\nversion 7\nu32 256 0x210\nu8 25264 5\n", fx, fehler)) << fehler;
    ASSERT_TRUE(schreibe_DatFixture(fx, home.file("draussen/Regler.dat"), fehler)) << fehler;
    verweise(home, "draussen/Regler.dat", "p/demo/HV-Vazarizi/Regler.dat");
    const wxString datei = home.write(
        "p/demo/demo.xml",
        "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles>"
        "<maxdatFiles max_numb_dat=\"1\"/><dat_File_0 Datei=\"Regler.dat\" dat_numb=\"1\" dev_id=\"142\"/>"
        "</datFiles><Seiten/></HV-Lirvo>");
    const Baum vorher = hvtest::read_tree(home.file("draussen"));
    const Lauf r = lade_speichere(home, datei);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("HV-Vazarizi Message 1.054: Die Datei Regler.dat konnte nicht geladen werden.\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("HV-Vazarizi Message 1.034: Fehler beim Laden der Funktionsdaten \"Regler.dat\".\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(hvtest::read_tree(home.file("draussen")), vorher);
    wxXmlDocument doc(datei);
    ASSERT_TRUE(doc.IsOk());
    std::vector<wxString> eintraege;
    for (const wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext())
        if (n->GetName() == "datFiles")
            for (const wxXmlNode* e = n->GetChildren(); e; e = e->GetNext())
                if (e->HasAttribute("Datei"))
                    eintraege.push_back(wxFileName(e->GetAttribute("Datei")).GetFullName());
    EXPECT_EQ(eintraege, std::vector<wxString>{"Regler.dat"}) << r.err;
}

}  // namespace Projektordner_Verweise_test
