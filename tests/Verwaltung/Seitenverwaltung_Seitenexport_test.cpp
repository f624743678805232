// The export run of a project's touch pages: its output file by file, and what
// is left when a file of it cannot be written.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Basis/Exportordner.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/ordnerinhalt.h"
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <cerrno>
#include <map>
#include <memory>
#include <string>

namespace Seitenverwaltung_Seitenexport_test {

namespace {

// Gives the first 16 hex digits of the SHA-256, that is 8 of its 32 bytes. The true makes the
// source push all its data through within the constructor, so hex is complete on the next line;
// the source also deletes the filters chained to it. The false asks for lower case, as in the
// expected tables.
std::string Pruefsumme(const std::string& d)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    CryptoPP::StringSource(d, true, new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex),
                                                                                         false)));
    return hex.substr(0, 16);
}

using Summen = std::map<std::string, std::string>;

// The checksum of every file below the folder by its relative path.
Summen Pruefsummen(const wxString& ordner)
{
    Summen r;
    // Folders come with a slash at the end and get an empty sum, so a folder that appears or
    // vanishes changes the map too.
    for (const auto& [name, bytes] : hvtest::read_tree(ordner))
        r[name] = name.back() == '/' ? "" : Pruefsumme(bytes);
    return r;
}

// insert keeps the value of a where both maps have the key, so b can add entries but not replace
// them.
Summen mit(Summen a, const Summen& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// A real project with ten pages, exported into its own folder. The checksums rest on everything
// SetUp draws: a changed position, colour or link there changes the expected tables.
class TouchExportlauf : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        projekt = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        // Ten touch pages, each with a rectangle of its own; page 1 links to
        // page 2, which has a password, page 3 links forward.
        Seitenverwaltung* sv = projekt->get_Seitenverwaltung();
        for (int i = 1; i <= 10; ++i) {
            ASSERT_TRUE(sv->create_Seite(0, 1024, 768, false, *wxWHITE, nullptr));
            // create_Seite only reports success; the new page is the last of the list.
            auto* s = dynamic_cast<Lirvo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
            ASSERT_TRUE(s);
            s->set_Name(wxString::Format("Seite %d", i));
            auto* r = new Rectangle_Obj();
            // Page 1 gets 20,30 to 220,130 and page 10 gets 200,300 to 400,400, so no two pages
            // look the same and a swapped file shows in its checksum.
            r->x_l = 20 * i, r->y_o = 30 * i, r->x_r = 20 * i + 200, r->y_u = 30 * i + 100;
            add(s, r);
            // The target does not exist yet when this link is made, and it gets its password later
            // still. That works because the export looks the password up when it writes the link.
            if (i == 1)
                add(s, link(2, 0));
            if (i == 2)
                s->set_passwort("1029");
            if (i == 3)
                add(s, link(-1, 102));
        }
        // What an earlier export and the user left in "LIRVO".
        tmp.write("p/LIRVO/12.raw", "alt");
        // This file and the one in the subfolder appear in both expected tables with the same
        // sums, whereas the old 12.raw is gone after the first run.
        tmp.write("p/LIRVO/liesmich.txt", "bleibt");
        tmp.write("p/LIRVO/alt/8.raw", "bleibt im Unterordner");
    }
    void TearDown() override
    {
        // The hook is static and its lambda refers to locals of the test. A test that stops at a
        // failed ASSERT would otherwise leave it set for the next one.
        Exportordner::Stoerung = nullptr;
        projekt.reset();
        ProjektTest::TearDown();
    }
    static LinkObj* link(int ziel, int sondertype)
    {
        auto* l = new LinkObj();
        l->x_l = l->y_o = 10;
        l->x_r = 60;
        l->y_u = 40;
        l->Ziel = ziel;
        l->Sondertype = sondertype;
        return l;
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this one, not its
    // caller.
    static void add(Anzeigeseite* s, Objekt* o) { ASSERT_TRUE(s->get_aktuelle_Liste()->add_Objekt(o, false)); }
    bool exportiere(int befehl)
    {
        return projekt->get_Seitenverwaltung()->export_Seiten(befehl, tmp.file("p"), einstellungen(), nullptr);
    }
    GlobaleEinstellungen& einstellungen() { return *projekt->get_GlobaleEinstellungen(); }
    // The picture lies beside the folder "p", not in it, so it does not turn up in the checksums.
    // The setting stays in the project, and every later run of the test uses it.
    void mit_Startbild()
    {
        wxImage start(1024, 768, false);
        start.SetRGB(wxRect(0, 0, 1024, 768), 40, 120, 200);
        ASSERT_TRUE(start.SaveFile(tmp.file("start.png"), wxBITMAP_TYPE_PNG));
        einstellungen().Default_Startpage = tmp.file("start.png");
    }

    std::unique_ptr<Projekt> projekt;
};

}  // namespace

// The files of the export, compared with the output of the export as it wrote
// in place (taken before the export went through a fresh folder).
TEST_F(TouchExportlauf, OutputStaysAsItWas)
{
    // Ten pages give pictures 2 to 11, since number 1 is the start page. The table serves both
    // runs: a start picture leaves the page pictures as they are.
    const Summen bilder = {
        {"HV-Vazarizi/", ""},
        {"HV-Vazarizi/10.png", "9b5f94c8fc3644c3"},
        {"HV-Vazarizi/11.png", "86a8bef9b20c8391"},
        {"HV-Vazarizi/2.png", "f8b4daf649b358d4"},
        {"HV-Vazarizi/3.png", "bd9384bf22772f57"},
        {"HV-Vazarizi/4.png", "ce23ff588681b343"},
        {"HV-Vazarizi/5.png", "c85953fb9c94b306"},
        {"HV-Vazarizi/6.png", "6944f6b9bde7adaa"},
        {"HV-Vazarizi/7.png", "7cb1405dcdef5b51"},
        {"HV-Vazarizi/8.png", "c6c25ee0ebf032e3"},
        {"HV-Vazarizi/9.png", "3c7511fd18ebb599"},
    };
    ASSERT_TRUE(exportiere(1001));
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Pruefsummen(tmp.file("p")), mit(bilder, {
        {"LIRVO/", ""},
        {"LIRVO/1.raw", "96be07cb8999b168"},
        {"LIRVO/10.raw", "c9a7886e2d1c0c3e"},
        {"LIRVO/11.raw", "dcac0359d91414fe"},
        {"LIRVO/2.raw", "e346c523a7f81fdb"},
        {"LIRVO/3.raw", "d8e2c7c0b81cbbb5"},
        {"LIRVO/4.raw", "a9de2acaec1eba47"},
        {"LIRVO/5.raw", "3bf8eff09779461a"},
        {"LIRVO/6.raw", "5c918b1f0806087d"},
        {"LIRVO/7.raw", "e05abd559d32ea11"},
        {"LIRVO/8.raw", "d263b1fbe181770a"},
        {"LIRVO/9.raw", "1057c368cfd59813"},
        {"LIRVO/alt/", ""},
        {"LIRVO/alt/8.raw", "283e05c426a2adfe"},
        {"LIRVO/liesmich.txt", "6fd568b5b9d04ebe"},
        {"LIRVO/messages.ct", "5f70bf18a0860070"},
        {"LIRVO/settings.ct", "832b21af45535ef6"},
    }));

    // The picture takes a file of its own, so the run now writes 1.raw to 12.raw instead of 1.raw
    // to 11.raw. All .raw sums change, while settings.ct and messages.ct keep theirs.
    mit_Startbild();
    ASSERT_TRUE(exportiere(1000));
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Pruefsummen(tmp.file("p")), mit(bilder, {
        {"HV-Vazarizi/user_def.png", "a8db8b9036d88c49"},
        {"LIRVO/", ""},
        {"LIRVO/1.raw", "4c33a1e1bddd83c4"},
        {"LIRVO/10.raw", "980c8d5ad43fea1d"},
        {"LIRVO/11.raw", "11c8f6980c8fe15a"},
        {"LIRVO/12.raw", "14bfd281b6e70a2c"},
        {"LIRVO/2.raw", "370df7c96e403e42"},
        {"LIRVO/3.raw", "a1ebc83a51be3870"},
        {"LIRVO/4.raw", "d8e36697fd14bbce"},
        {"LIRVO/5.raw", "b98d266ef0be0e21"},
        {"LIRVO/6.raw", "508cdcc9f3d147ed"},
        {"LIRVO/7.raw", "39d0e3b4516ac3f5"},
        {"LIRVO/8.raw", "0a3521fadb24b3b9"},
        {"LIRVO/9.raw", "cb6c8bc06d6a59e1"},
        {"LIRVO/alt/", ""},
        {"LIRVO/alt/8.raw", "283e05c426a2adfe"},
        {"LIRVO/liesmich.txt", "6fd568b5b9d04ebe"},
        {"LIRVO/messages.ct", "5f70bf18a0860070"},
        {"LIRVO/settings.ct", "832b21af45535ef6"},
    }));
}

// A file of the run that cannot be written: the previous export and
// everything beside it stay as they were, and one message names the file.
TEST_F(TouchExportlauf, FailedFileLeavesThePreviousExportAsItWas)
{
    mit_Startbild();
    // The cases need a finished export: it is the state to be preserved, and the files they
    // replace must exist. The start picture makes user_def.png one of them.
    ASSERT_TRUE(exportiere(1001));
    ASSERT_TRUE(boxen.empty());
    const wxString p = tmp.file("p");
    const wxString nicht_geschrieben = "Fehler beim Exportieren!\nDie Datei oder der Ordner \"%s\" konnte nicht "
                                       "geschrieben werden.";
    // Exactly one of ordner and voll is filled in, and the empty one selects the other way of
    // failing. schritt counts only together with voll.
    struct Fall
    {
        const char* ordner;      // a folder in place of a file of the export
        const char* voll;        // or the file that meets a full disk
        Exportordner::Schritt schritt;
        const char* caption;
        wxString text;
    };
    const Fall faelle[] = {
        {"HV-Vazarizi/user_def.png", "", {}, "2.008", wxString::Format(nicht_geschrieben, p + "/HV-Vazarizi/user_def.png")},
        {"LIRVO/messages.ct", "", {}, "1.035",
         "Fehler beim Speichern des Projekts!\nKeine Schreibrechte zum Erstellen der Datei \"messages.ct\"vorhanden."
         "\n\nBitte speichern Sie das Projekt in einem anderen Pfad(Datei -> Projekt speichern unter...)."},
        {"LIRVO/7.raw", "", {}, "2.008", wxString::Format(nicht_geschrieben, p + "/LIRVO/7.raw")},
        {"", "LIRVO/9.raw", Exportordner::Schritt::Datei, "2.008", wxString::Format(nicht_geschrieben, p + "/LIRVO/9.raw")},
        {"", "HV-Vazarizi/6.png", Exportordner::Schritt::Datei, "2.008",
         wxString::Format(nicht_geschrieben, p + "/HV-Vazarizi/6.png")},
        {"", "LIRVO", Exportordner::Schritt::Austausch, "2.008", wxString::Format(nicht_geschrieben, p + "/LIRVO")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ordner) + f.voll);
        // The real obstacle: the file goes first, since no folder can be made under a name that is
        // taken.
        if (*f.ordner)
            ASSERT_TRUE(wxRemoveFile(p + "/" + f.ordner) && wxFileName::Mkdir(p + "/" + f.ordner));
        else
            Exportordner::Stoerung = [&](Exportordner::Schritt s, const wxString& pfad) {
                // The hook is asked for each step with its full path. 0 lets the step go on, and
                // an errno value makes it fail, so only the one file of the case meets the full
                // disk.
                return s == f.schritt && pfad == p + "/" + f.voll ? ENOSPC : 0;
            };
        // Taken after the obstacle is in place, so the comparison also proves that the failed run
        // left the obstacle alone.
        const auto vorher = Pruefsummen(p);
        boxen.clear();
        EXPECT_FALSE(exportiere(1001));
        EXPECT_EQ(Pruefsummen(p), vorher);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, wxString("HV-Vazarizi Message ") + f.caption);
        EXPECT_EQ(boxen[0].text, f.text);
        Exportordner::Stoerung = nullptr;
        // Only the folder is taken away; the file it replaced stays missing, as no run in this
        // loop succeeds. Two cases must therefore not name the same file in ordner.
        if (*f.ordner) {
            ASSERT_TRUE(wxFileName::Rmdir(p + "/" + f.ordner));
        }
    }
    // Without obstacles the same project exports again, so the failed runs left nothing behind
    // that blocks a later one.
    boxen.clear();
    EXPECT_TRUE(exportiere(1001));
    EXPECT_TRUE(boxen.empty());
}

// Each character of the target page's password keeps its place in the link
// record; one the dialog would not take gives 0.
TEST_F(TouchExportlauf, PasswordCharactersKeepTheirPlaces)
{
    // get_Seite counts from 0, so this is page 2, the target of the link on page 1.
    dynamic_cast<Lirvo_Seite*>(projekt->get_Seitenverwaltung()->get_Seite(1))->set_passwort("1x2 9");
    ASSERT_TRUE(exportiere(1001));
    // Page 1 is written to 2.raw, behind the start page, and its link record carries the target's
    // password.
    const std::string d = hvtest::read_file(tmp.file("p/LIRVO/2.raw"));
    ASSERT_EQ(d.size(), 1720064u);
    // The password starts at the fifth byte shown, one byte per character: "1x2 9" becomes 1, 0,
    // 2, 0, 9. Leaving out the x and the space would give 1, 2, 9 instead. The length 16 is needed
    // because the literal contains zero bytes.
    EXPECT_EQ(d.substr(1583940 + 8, 16), std::string("\x03\x00\x01\x00\x01\x00\x02\x00\x09\x00\x00\x00\x00\x00\x00\x00", 16));
}

}  // namespace Seitenverwaltung_Seitenexport_test
