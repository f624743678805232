// The whole output of one fixture project, held against checked-in SHA-256
// sums: a page of every family that makes new pages, each holding one object
// of every registered class, saved and exported with command 1000. Every file
// the save and the export leave in the project folder is summed, by its path.
// A change of the code's shape must leave all of them as they were; a change
// that means to alter an output updates daten/goldene_exporte.txt on purpose
// (the failure message prints the new list).
//
// Two things vary from one run to the next and are taken out before summing:
// the random IV of the controller's and the text pages' device files (their
// ciphered parts are deciphered and the IV zeroed, as their own tests read
// them), and the names of
// the pictures the save writes into "Symbols", which follow the objects'
// places in memory (each becomes "Symb#<n>" by its first mention in the
// project file, in its name and wherever a text file names it).
#include "projekt_testhilfen.h"
#include "support/projektfenster.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Anzeigeseite/geraetedateien_ohne_IV.h"
#include "Anzeigeseite/webseiten_testhilfen.h"
#include "Basis/Dateiwahl.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "support/wx_asserts.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/palette.h>

namespace {

using Dateien = std::map<std::string, std::string>;

std::string lies(const wxString& pfad)
{
    std::ifstream f(pfad.fn_str(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every plain file below the folder, by its path relative to it ('/').
void sammle(const wxString& ordner, const wxString& relativ, Dateien& dateien)
{
    wxDir dir(ordner);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool weiter = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); weiter;
         weiter = dir.GetNext(&name))
        dateien[(relativ + name).ToStdString()] = lies(ordner + "/" + name);
    for (bool weiter = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_HIDDEN); weiter;
         weiter = dir.GetNext(&name))
        sammle(ordner + "/" + name, relativ + name + "/", dateien);
}

using hvtest::ohne_IV;
using hvtest::ohne_IV_Tfo;

std::string sha256(const std::string& bytes)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    CryptoPP::StringSource(
        bytes, true, new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex;
}

// The project folder's path stands in the project file and in the files
// made from it, so the fixture is always made in the same folder; a lock keeps
// two test runs on one machine (other checkouts, say) out of each other's way.
const char* const FESTER_ORDNER = "/tmp/hv-goldene-exporte";

// A picture whose file is the same byte for byte at every run: a GIF of a
// palette of four colours (the GIF writer quantizes pictures without one).
wxString schreibe_festes_gif(const wxString& pfad, int w, int h)
{
    const unsigned char r[4] = {0, 255, 10, 200}, g[4] = {0, 255, 120, 40}, b[4] = {0, 255, 200, 40};
    wxImage bild(w, h);
    bild.SetPalette(wxPalette(4, r, g, b));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = (x / 16 + y / 16) % 4;
            bild.SetRGB(x, y, r[i], g[i], b[i]);
        }
    EXPECT_TRUE(bild.SaveFile(pfad, wxBITMAP_TYPE_GIF));
    return pfad;
}

// The SHA-256 of every file below the folder, one line each with its path,
// the varying parts taken out (see above).
std::string Summenliste(const wxString& ordner)
{
    Dateien gelesen;
    sammle(ordner, "", gelesen);
    const std::regex symbol("Symb[0-9]+");
    std::map<std::string, std::string> neue_Namen;
    const std::string& projektdatei = gelesen["gold.xml"];
    for (std::sregex_iterator i(projektdatei.begin(), projektdatei.end(), symbol), e; i != e; ++i)
        neue_Namen.emplace(i->str(), "Symb#" + std::to_string(neue_Namen.size() + 1));
    const auto umbenannt = [&](const std::string& text) {
        std::string out;
        std::sregex_iterator i(text.begin(), text.end(), symbol), e;
        size_t bis = 0;
        for (; i != e; ++i) {
            out += text.substr(bis, size_t(i->position()) - bis);
            const auto n = neue_Namen.find(i->str());
            out += n != neue_Namen.end() ? n->second : "Symb?";
            bis = size_t(i->position() + i->length());
        }
        return out + text.substr(bis);
    };
    Dateien dateien;
    for (auto& [name, inhalt] : gelesen) {
        if (wxString(name).EndsWith(".qzd"))
            ohne_IV(inhalt);
        else if (wxString(name).EndsWith(".tfo"))
            ohne_IV_Tfo(inhalt);
        else if (wxString(name).EndsWith(".xml") || wxString(name).EndsWith(".html"))
            inhalt = umbenannt(inhalt);
        dateien[umbenannt(name)] = inhalt;
    }
    std::string liste;
    for (const auto& [name, inhalt] : dateien)
        liste += sha256(inhalt) + "  " + name + "\n";
    return liste;
}

class GoldeneExporte : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        hvtest::ProjektTest::SetUp();
        sperre = open("/tmp/hv-goldene-exporte.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        ASSERT_GE(sperre, 0);
        ASSERT_EQ(flock(sperre, LOCK_EX), 0);
        wxFileName::Rmdir(FESTER_ORDNER, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(wxString(FESTER_ORDNER) + "/gold", 0777, wxPATH_MKDIR_FULL));
    }
    void TearDown() override
    {
        set_Dateiwahl(nullptr);
        wxFileName::Rmdir(FESTER_ORDNER, wxPATH_RMDIR_RECURSIVE);
        if (sperre >= 0)
            close(sperre);
        hvtest::ProjektTest::TearDown();
    }
    int sperre = -1;
};

TEST_F(GoldeneExporte, EveryFileOfTheFixtureProjectIsUnchanged)
{
    const wxString ordner = wxString(FESTER_ORDNER) + "/gold";
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(ordner, "gold"), nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    // A new online schema asks for its picture.
    const wxString gif = schreibe_festes_gif(wxString(FESTER_ORDNER) + "/schema.gif", 160, 120);
    set_Dateiwahl([gif](const Dateiwahl_Frage&, wxString& pfad) {
        pfad = gif;
        return true;
    });

    const std::vector<wxString> typen = get_registrierte_Objekttypen();
    ASSERT_GT(typen.size(), 30u);
    int seiten = 0;
    for (const Familie* f : Familie::alle()) {
        if (Seitenverwaltung::kann_erzeugen(f->nummer)) {
            ASSERT_TRUE(sv->create_Seite(f->nummer, f->breite, f->hoehe, f->transparent, *wxWHITE,
                                         p.get_GlobaleEinstellungen()))
                << f->name;
        } else if (f->typ && wxString(f->typ) == "Oriel_Mon_Seite") {
            // A monitoring page is made from its picture.
            auto* m = new Oriel_Mon_Seite(
                wxDefaultPosition, webtest::schreibe_png(wxString(FESTER_ORDNER) + "/monitor.png", 300, 200), &p);
            m->set_Name("Heizung");
            m->set_Systemnr("12-34");
            ASSERT_TRUE(sv->add_Seite(m, true));
        } else {
            continue;
        }
        Anzeigeseite* seite = sv->get_Seite(sv->count_Seiten() - 1);
        ASSERT_NE(seite, nullptr);
        ++seiten;
        // One default object of every class, in rows of twelve, each a little
        // apart and inside the smallest page.
        int i = 0;
        for (const wxString& typ : typen) {
            wxXmlNode element(wxXML_ELEMENT_NODE, "Objekt");
            element.AddAttribute("Objekt_Typ", typ);
            Objekt* o = create_Objekt_from_xml(&element, ordner, false, nullptr);
            if (!o)
                continue;
            const int x = 2 + (i % 12) * 10, y = 2 + (i / 12) * 12;
            o->x_l = x, o->y_o = y, o->x_r = x + 8, o->y_u = y + 10;
            seite->get_aktuelle_Liste()->add_Objekt(o, false);
            ++i;
        }
        // And a group of two shapes, which the device files flatten.
        auto* g = new Gruppe_Obj("Gruppe");
        int x = 2;
        for (const char* typ : {"Rectangle_Obj", "Circle_Obj"}) {
            wxXmlNode element(wxXML_ELEMENT_NODE, "Objekt");
            element.AddAttribute("Objekt_Typ", typ);
            Objekt* o = create_Objekt_from_xml(&element, ordner, false, nullptr);
            ASSERT_NE(o, nullptr);
            o->x_l = x, o->y_o = 80, o->x_r = x + 16, o->y_u = 96;
            g->add_Child(o, true);
            x += 20;
        }
        g->x_l = 2, g->y_o = 80, g->x_r = 38, g->y_u = 96;
        seite->get_aktuelle_Liste()->add_Objekt(g, false);
    }
    ASSERT_GE(seiten, 6);

    // Objects a page cannot take are refused with a message as they are put
    // on it; the save and the export have nothing to say.
    boxen.clear();
    // An interface-device button made without a font draws its text without
    // one, which the toolkit notes as an assertion; that is all it may note.
    hvtest::ExpectAssert ohne_Schrift;
    ASSERT_TRUE(p.save_xml("", nullptr));
    ASSERT_TRUE(sv->export_Seiten(Familie::EXPORT_ALLE, p.get_Projektordner(), *p.get_GlobaleEinstellungen(), nullptr));
    for (const hvtest::Box& b : boxen)
        ADD_FAILURE() << b.caption << ": " << b.text;
    if (ohne_Schrift.seen() > 0) {
        EXPECT_TRUE(ohne_Schrift.last_message().Contains("m_font.IsNull()")) << ohne_Schrift.last_message();
    }

    const std::string erwartet = lies(HV_SOURCE_DIR "/tests/Verwaltung/daten/goldene_exporte.txt");
    EXPECT_EQ(Summenliste(ordner), erwartet) << "the new list:\n" << Summenliste(ordner);

    // The command line opens, saves and exports the same project, with a
    // display and with none (then without the toolkit's window system at all):
    // the same bytes.
    const wxString home = wxString(FESTER_ORDNER) + "/home";
    ASSERT_TRUE(wxFileName::Mkdir(home, 0777, wxPATH_MKDIR_FULL));
    {
        wxFFile f(home + "/.HV-Vazarizi", "w");
        ASSERT_TRUE(f.Write("lang=de\nexport_on_save=1\nAnzahlBackups=0\n"));
    }
    Dateien vorher;
    sammle(ordner, "", vorher);
    std::string nach_Lauf[2];
    for (const bool mit_Display : {true, false}) {
        // Each run starts from the files the test wrote.
        wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE);
        for (const auto& [name, inhalt] : vorher) {
            const wxFileName datei(ordner + "/" + wxString::FromUTF8(name));
            ASSERT_TRUE(wxFileName::Mkdir(datei.GetPath(), 0777, wxPATH_MKDIR_FULL));
            wxFFile f(datei.GetFullPath(), "wb");
            ASSERT_TRUE(f.Write(inhalt.data(), inhalt.size()) == inhalt.size());
        }
        const std::string cmd = std::string(mit_Display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ") + "HOME='" +
                                home.ToStdString() + "' timeout 120 '" HV_BIN_DIR "/HV-Vazarizi' -c --load_save '" +
                                (ordner + "/gold.xml").ToStdString() + "' 2>'" + (home + "/err.txt").ToStdString() +
                                "'";
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 0) << lies(home + "/err.txt");
        nach_Lauf[mit_Display] = Summenliste(ordner);
    }
    EXPECT_EQ(nach_Lauf[0], nach_Lauf[1]);
}

}
