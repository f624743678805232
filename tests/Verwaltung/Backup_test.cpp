/*
 * Runs the backup made at each save against a small project in a temporary folder and looks at
 * what lies on disk afterwards. The tests set the clock, so each backup folder's name is known in
 * advance, and write the number to keep into the registry that create_Backup's trimming follows. A
 * save copies the project file and its picture folder into a folder named after the second and
 * then leaves only the newest ones. Further tests cover links inside the backup folder, file modes
 * and the removal of clear-text secrets from the copied project file.
 */
#include "Verwaltung/Backup.h"
#include "verwaltung_testhilfen.h"
#include "support/ordnerinhalt.h"
#include "Objekt/Linkpasswort.h"
#include <wx/xml/xml.h>
#include <sys/stat.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <algorithm>
#include <map>
#include <string>

namespace Backup_test {

namespace {

class Backups : public hvtest::VerwaltungsTest
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base fixture's has to be called by
        // hand.
        VerwaltungsTest::SetUp();
        tmp.write("proj/demo.xml", "<HV-Lirvo/>");
        tmp.write("proj/HV-Vazarizi/Symbols/Symb1.png", "png");
        tmp.write("proj/HV-Vazarizi/a.dat", "dat");
        // The name has no extension; the backup still has to pick up proj/demo.xml.
        pfad = wxFileName(tmp.file("proj"), "demo");
    }
    // The entries of "Backup", sorted.
    std::vector<wxString> eintraege() const
    {
        std::vector<wxString> e;
        wxDir d(tmp.file("proj/Backup"));
        wxString name;
        // wxDIR_HIDDEN is needed for names that begin with a dot. A folder is read in no fixed
        // order, hence the sort before any comparison.
        for (bool ok = d.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_FILES | wxDIR_HIDDEN); ok;
             ok = d.GetNext(&name))
            e.push_back(name);
        std::sort(e.begin(), e.end());
        return e;
    }
    // Second 1 gives the folder 20261217080001. Success is expected here, so a test that wants a
    // refused backup has to set the clock and call create_Backup itself.
    void speichern_um(int sekunde)
    {
        uhr = wxDateTime(17, wxDateTime::Dec, 2026, 8, 0, sekunde);
        EXPECT_EQ(create_Backup(pfad), 0);
    }
    void setze(const char* wert) { Registry().write_string("AnzahlBackups", wert); }

    wxFileName pfad;
};

TEST_F(Backups, SixSavesLeaveTheFiveNewest)
{
    // No number is set, so the default of five applies: the sixth save pushes out the folder of
    // second 1.
    for (int s = 1; s <= 6; ++s)
        speichern_um(s);
    const std::vector<wxString> erwartet = {"20261217080002", "20261217080003", "20261217080004",
                                            "20261217080005", "20261217080006"};
    EXPECT_EQ(eintraege(), erwartet);
    const wxString b = tmp.file("proj/Backup/20261217080006/");
    EXPECT_EQ(hvtest::read_file(b + "demo.xml"), "<HV-Lirvo/>");
    EXPECT_EQ(hvtest::read_file(b + "HV-Vazarizi/Symbols/Symb1.png"), "png");
    EXPECT_EQ(hvtest::read_file(b + "HV-Vazarizi/a.dat"), "dat");
}

TEST_F(Backups, TimeStampFormat)
{
    EXPECT_EQ(backup_Zeitstempel(wxDateTime(3, wxDateTime::Feb, 2027, 4, 5, 6)), "20270203040506/");
}

TEST_F(Backups, NumberToKeep)
{
    struct Fall
    {
        const char* wert;
        // Text that is no number, and a negative one, fall back to 5, while "0" is a real value
        // that must not be taken for a missing one.
        unsigned long anzahl;
    } faelle[] = {{"", 5}, {"abc", 5}, {"-2", 5}, {"0", 0}, {"2", 2}, {"12", 12}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        setze(f.wert);
        EXPECT_EQ(get_Anzahl_Backups(), f.anzahl);
    }
}

TEST_F(Backups, ZeroRemovesEveryBackupAndMakesNone)
{
    // These two are made under the default number, so that there is something for the zero to
    // remove.
    speichern_um(1);
    speichern_um(2);
    setze("0");
    speichern_um(3);
    EXPECT_TRUE(eintraege().empty());
}

TEST_F(Backups, AWordKeepsFive)
{
    setze("abc");
    for (int s = 1; s <= 7; ++s)
        speichern_um(s);
    EXPECT_EQ(eintraege().size(), 5u);
}

TEST_F(Backups, OnlyEntriesStartingWithANumberCount)
{
    // Of these three only 123 counts as a backup. After the first save two numbers stand, 123 and
    // the new one, which is allowed; the second save makes three, and the smallest has to go.
    tmp.write("proj/Backup/alt/x.txt", "x");
    tmp.write("proj/Backup/.versteckt/x.txt", "x");
    tmp.write("proj/Backup/123/x.txt", "x");
    setze("2");
    speichern_um(1);
    speichern_um(2);
    // 123 is the smallest number and went first.
    const std::vector<wxString> erwartet = {".versteckt", "20261217080001", "20261217080002", "alt"};
    EXPECT_EQ(eintraege(), erwartet);
}

TEST_F(Backups, TwoSavesInOneSecondShareTheFolder)
{
    speichern_um(1);
    tmp.write("proj/demo.xml", "<neu/>");
    speichern_um(1);
    EXPECT_EQ(eintraege().size(), 1u);
    // The copy is overwritten with the newer project file.
    EXPECT_EQ(hvtest::read_file(tmp.file("proj/Backup/20261217080001/demo.xml")), "<neu/>");
}

TEST_F(Backups, ProjectWithoutPictureFolder)
{
    entferne_Eintrag(tmp.file("proj/HV-Vazarizi"));
    speichern_um(1);
    EXPECT_TRUE(wxFileName::FileExists(tmp.file("proj/Backup/20261217080001/demo.xml")));
    EXPECT_FALSE(wxFileName::DirExists(tmp.file("proj/Backup/20261217080001/HV-Vazarizi")));
}

TEST_F(Backups, ALinkedFolderIsNotFollowedWhenOldBackupsGo)
{
    tmp.write("draussen/wichtig.txt", "bleibt");
    tmp.write("proj/Backup/1/x.txt", "x");
    // The old backup 1 holds a link to a folder outside. With one backup kept, folder 1 is
    // deleted, and the deletion must remove the link itself without descending into its target.
    ASSERT_EQ(symlink(tmp.file("draussen").utf8_str(), tmp.file("proj/Backup/1/link").utf8_str()), 0);
    setze("1");
    speichern_um(1);
    EXPECT_EQ(eintraege(), std::vector<wxString>{"20261217080001"});
    EXPECT_EQ(hvtest::read_file(tmp.file("draussen/wichtig.txt")), "bleibt");
}

// A backup folder of this very second planted as a link to a folder outside:
// the backup is refused and nothing is written where the link points.
TEST_F(Backups, ALinkedBackupFolderOfTheSameSecondIsRefused)
{
    tmp.write("draussen/demo.xml", "fremd");
    tmp.write("proj/Backup/20261217080000/demo.xml", "<HV-Lirvo/>");
    ASSERT_EQ(symlink(tmp.file("draussen").utf8_str(), tmp.file("proj/Backup/20261217080001").utf8_str()), 0);
    uhr = wxDateTime(17, wxDateTime::Dec, 2026, 8, 0, 1);
    wxLogNull still;
    EXPECT_EQ(create_Backup(pfad), -1);
    // The whole tree is compared, so both an overwritten demo.xml and any added file would show.
    // The link's own entry also stays in place.
    EXPECT_EQ(hvtest::read_tree(tmp.file("draussen")), (std::map<std::string, std::string>{{"demo.xml", "fremd"}}));
    EXPECT_EQ(eintraege(), (std::vector<wxString>{"20261217080000", "20261217080001"}));
}

TEST_F(Backups, CopyFolderLeavesExistingFilesAndFailsOnAMissingSource)
{
    // The target already has an a.dat with other content. Copying counts as successful but leaves
    // that file alone, unlike the project file, which a second save in the same second overwrites.
    tmp.write("ziel/a.dat", "alt");
    EXPECT_EQ(copy_Verzeichnis(tmp.file("proj/HV-Vazarizi/"), tmp.file("ziel/")), 0);
    EXPECT_EQ(hvtest::read_file(tmp.file("ziel/a.dat")), "alt");
    EXPECT_EQ(hvtest::read_file(tmp.file("ziel/Symbols/Symb1.png")), "png");
    EXPECT_EQ(copy_Verzeichnis(tmp.file("fehlt/"), tmp.file("ziel2/")), -1);
}

}

namespace {

// The mask 07777 cuts off the file type bits, leaving the permissions to compare. A file that
// cannot be examined gives -1, which matches no mode.
int modus(const wxString& pfad)
{
    struct stat st;
    return ::stat(pfad.utf8_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

TEST_F(Backups, TheCopyKeepsTheProjectFilesMode)
{
    const wxString datei = tmp.file("proj/demo.xml");
    int sekunde = 0;
    // Each mode gets its own second and thus a new folder, so no mode can be left over from an
    // earlier copy. 0664 would lose its group write bit under a umask of 022 if the mode were only
    // passed at creation.
    for (int m : {0600, 0640, 0664}) {
        SCOPED_TRACE(m);
        ASSERT_EQ(::chmod(datei.utf8_str(), mode_t(m)), 0);
        speichern_um(++sekunde);
        const wxString kopie = tmp.file(wxString::Format("proj/Backup/2026121708000%d/demo.xml", sekunde));
        EXPECT_EQ(hvtest::read_file(kopie), "<HV-Lirvo/>");
        EXPECT_EQ(modus(kopie), m);
    }
}

TEST_F(Backups, ClearTextSecretsThatTheLoaderDropsAreNotCarriedIntoTheBackup)
{
    // Marks a digest already in the file, so the test can tell that it is kept and not replaced by
    // one made from the PW beside it.
    const std::string digest_alt(128, 'a');
    // The cases are a link with only a PW, a link nested in a group with both PW and PW_Digest,
    // and a text object whose PW is no link password and must survive, as must the page's
    // passwort.
    tmp.write("proj/demo.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<HV-Lirvo Version=\"1.4\" FTP_Addr=\"ftp.example\" FTP_PORT=\"21\" FTP_UserName=\"nutzer\" "
              "FTP_PW=\"Geheim-4711\" FTP_Pfad=\"/x\">\n"
              "  <Seiten>\n"
              "    <Seite_0 passwort=\"12\">\n"
              "      <Objekte>\n"
              "        <Objekt_0 Objekt_Typ=\"LinkObj\" Berechtigung=\"3\" PW=\"Linkgeheim\"/>\n"
              "        <Objekt_1 Objekt_Typ=\"Gruppe_Obj\">\n"
              "          <Objekt_0 Objekt_Typ=\"Link_Obj_TextFo\" PW_Digest=\"" + digest_alt + "\" PW=\"Zweitgeheim\"/>\n"
              "        </Objekt_1>\n"
              "        <Objekt_2 Objekt_Typ=\"Text_Obj\" PW=\"kein Link\"/>\n"
              "      </Objekte>\n"
              "    </Seite_0>\n"
              "  </Seiten>\n"
              "</HV-Lirvo>\n");
    ASSERT_EQ(::chmod(tmp.file("proj/demo.xml").utf8_str(), 0600), 0);
    speichern_um(1);
    const wxString kopie = tmp.file("proj/Backup/20261217080001/demo.xml");
    const std::string text = hvtest::read_file(kopie);
    // The raw text is searched, not the parsed attributes, so a secret left anywhere in the file
    // would be found.
    for (const char* geheim : {"nutzer", "Geheim-4711", "FTP_UserName", "FTP_PW", "Linkgeheim", "Zweitgeheim"})
        EXPECT_EQ(text.find(geheim), std::string::npos) << geheim;
    EXPECT_EQ(modus(kopie), 0600);
    wxXmlDocument doc(kopie);
    ASSERT_TRUE(doc.IsOk());
    const wxXmlNode* root = doc.GetRoot();
    // What is no secret stays as it was.
    EXPECT_EQ(root->GetAttribute("FTP_Addr"), "ftp.example");
    EXPECT_EQ(root->GetAttribute("FTP_Pfad"), "/x");
    // Steps down from the root through Seiten and Seite_0 to Objekte. Taking first children works
    // because wxXmlDocument by default drops text nodes made only of blanks.
    const wxXmlNode* objekte = root->GetChildren()->GetChildren()->GetChildren();
    const wxXmlNode* link = objekte->GetChildren();
    // The old password becomes the digest the loader makes of it.
    EXPECT_EQ(link->GetAttribute("PW_Digest"), digest_to_hex(link_password_digest("Linkgeheim")));
    EXPECT_EQ(link->GetAttribute("Berechtigung"), "3");
    EXPECT_FALSE(link->HasAttribute("PW"));
    const wxXmlNode* innen = link->GetNext()->GetChildren();
    EXPECT_EQ(innen->GetAttribute("PW_Digest"), wxString(digest_alt));
    EXPECT_FALSE(innen->HasAttribute("PW"));
    EXPECT_EQ(link->GetNext()->GetNext()->GetAttribute("PW"), "kein Link");
    EXPECT_EQ(objekte->GetParent()->GetAttribute("passwort"), "12");
}

// Of a file whose secrets are taken out, the rest comes into the backup as the
// program writes it: the texts of an element of an unknown kind with every blank.
TEST_F(Backups, TheTextsOfAFileWithSecretsComeIntoTheBackupAsTheyWere)
{
    // Builds the same document with or without an extra attribute, so the expected result is the
    // input minus just that attribute. The long runs of blanks and the mixed content would show
    // any trimming or re-indenting.
    const auto datei = [](const std::string& geheim) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<HV-Lirvo Version=\"1.4\"" + geheim + " FTP_Pfad=\"/x\">\n"
               "  <Seiten>\n"
               "    <Seite_0>\n"
               "      <Objekte>\n"
               "        <Objekt_0 Objekt_Typ=\"Zeiger_Obj\">\n"
               "          <Notiz>" + std::string(1500, ' ') + "\n  Text</Notiz>\n"
               "          <Leer>" + std::string(959, ' ') + "</Leer>\n"
               "          <Gemischt>  vorne\n            <b/>  hinten</Gemischt>\n"
               "        </Objekt_0>\n"
               "      </Objekte>\n"
               "    </Seite_0>\n"
               "  </Seiten>\n"
               "</HV-Lirvo>\n";
    };
    EXPECT_EQ(backup_Inhalt(datei(" FTP_PW=\"Geheim-4711\"")), datei(""));
}

TEST_F(Backups, AFileWithoutSuchSecretsIsCopiedByteForByte)
{
    // The double blank, the tab and the missing indentation would not survive parsing and writing
    // again, so equality shows that the text was passed through untouched.
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Lirvo  Version=\"1.4\" "
                             "FTP_Addr=\"a\"><x PW_Digest=\"0\"/>\t</HV-Lirvo>\n";
    EXPECT_EQ(backup_Inhalt(text), text);
    // Not a readable document: nothing can be told apart, it is kept as it is.
    const std::string kaputt = "<HV-Lirvo FTP_PW=\"x\"";
    EXPECT_EQ(backup_Inhalt(kaputt), kaputt);
}

}  // namespace

}  // namespace Backup_test
