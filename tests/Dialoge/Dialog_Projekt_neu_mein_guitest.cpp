// The new-project dialog: its controls and accessors, and the OK check that
// creates the parent folder, the project folder and the empty project file,
// with the numbered messages of every failure.
#include <gtest/gtest.h>
#include "Dialoge/Dialog_Projekt_neu_mein.h"
#include "../Verwaltung/verwaltung_testhilfen.h"
#include <wx/dir.h>
#include <wx/filefn.h>

namespace Dialog_Projekt_neu_mein_guitest {

namespace {

const char* const Text_1024 = "Der von Ihnen gew\xC3\xA4hlte Pfad existiert nicht! Soll dieser erzeugt werden?";
const char* const Text_1025 = "Der angegebene Pfad konnte nicht erzeugt werden, da keine Schreibrechte vorhanden sind.\n\n"
                              "Bitte speichern Sie das Projekt in einem andern Pfad.";
const char* const Text_1026 = "Ein Verzeichnis mit dem Projektnamen existiert bereits! Bitte w\xC3\xA4hlen Sie einen "
                              "anderen Projektnamen";
const char* const Text_1027 = "Das Projektverzeichnis konnte nicht erzeugt werden!\nKeine Schreibrechte auf angegebenen "
                              "Ordner vorhanden.\n\nBitte speichern Sie das Projekt in einem andern Pfad.";
const char* const Text_1028 = "Das Projekt konnte nicht erzeugt werden";

class ProjektNeuDialog : public hvtest::VerwaltungsTest
{
protected:
    // Clicks OK as far as the dialog's own check: true when the event goes on
    // to the toolkit's default handling (the dialog closes with wxID_OK).
    bool ok_klicken(Dialog_Projekt_neu_mein& d)
    {
        wxCommandEvent e(wxEVT_BUTTON, wxID_OK);
        e.SetEventObject(d.button_OK);
        d.on_OK(e);
        return e.GetSkipped();
    }
    // Names of the entries of a folder, sorted.
    static wxArrayString eintraege(const wxString& ordner)
    {
        wxArrayString namen;
        wxDir dir(ordner);
        wxString n;
        for (bool da = dir.GetFirst(&n); da; da = dir.GetNext(&n))
            namen.Add(n);
        namen.Sort();
        return namen;
    }
};

TEST_F(ProjektNeuDialog, ControlsAndAccessors)
{
    Dialog_Projekt_neu_mein d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Projekt neu...");
    EXPECT_EQ(d.label_Projektname->GetLabel(), "Projektname:");
    EXPECT_EQ(d.label_Verzeichnis->GetLabel(), "Verzeichnis:");
    EXPECT_EQ(d.text_Projektname->GetValue(), "");
    EXPECT_EQ(d.dirPicker_Verzeichnis->GetPath(), "");
    EXPECT_FALSE(d.dirPicker_Verzeichnis->HasTextCtrl());
    EXPECT_EQ(d.button_OK->GetId(), wxID_OK);
    EXPECT_EQ(d.button_Cancel->GetId(), wxID_CANCEL);
    EXPECT_FALSE(d.HasFlag(wxRESIZE_BORDER));

    d.set_Titel(wxString::FromUTF8("Bitte neuen Projektname und Projektpfad w\xC3\xA4hlen:"));
    EXPECT_EQ(d.GetTitle(), wxString::FromUTF8("Bitte neuen Projektname und Projektpfad w\xC3\xA4hlen:"));
    d.set_Verzeichnis(tmp.path());
    const wxFileName v = d.get_Verzeichnis();
    EXPECT_TRUE(v.IsDir());
    EXPECT_EQ(v.GetFullPath(), tmp.path() + "/");
    d.text_Projektname->SetValue(" Anlage 1 ");
    EXPECT_EQ(d.get_Projektname(), " Anlage 1 ");
}

TEST_F(ProjektNeuDialog, OkCreatesFolderAndEmptyProjectFileThenCloses)
{
    Dialog_Projekt_neu_mein d(nullptr);
    d.set_Verzeichnis(tmp.path());
    d.text_Projektname->SetValue("Anlage");
    d.Show();
    wxCommandEvent e(wxEVT_BUTTON, wxID_OK);
    e.SetEventObject(d.button_OK);
    d.button_OK->GetEventHandler()->ProcessEvent(e);
    EXPECT_TRUE(boxen.empty());
    EXPECT_FALSE(d.IsShown());  // the default OK handling ended the dialog
    const wxString ordner = tmp.path() + "/Anlage";
    ASSERT_TRUE(wxDirExists(ordner));
    EXPECT_EQ(eintraege(ordner), wxArrayString(1, "Anlage.xml"));
    EXPECT_EQ(wxFileName::GetSize(ordner + "/Anlage.xml"), 0u);
}

TEST_F(ProjektNeuDialog, FailuresShowTheirMessageAndKeepTheDialogOpen)
{
    struct Fall
    {
        const char* name;
        const char* pfad;      // below the temporary folder; "-" for an empty path
        const char* vorhanden; // a folder made beforehand, or null
        std::vector<int> antworten;
        std::vector<const char*> nummern;
        std::vector<const char*> texte;
        bool schliesst;
        const char* erzeugt;   // a project file that must exist afterwards, or null
        const char* fehlt;     // a folder that must not exist afterwards, or null
    };
    const Fall faelle[] = {
        {"", "p", "p", {}, {"1.026"}, {Text_1026}, false, nullptr, nullptr},
        {"alt", "p", "p/alt", {}, {"1.026"}, {Text_1026}, false, nullptr, "p/alt/alt.xml"},
        {"neu", "fehlt", nullptr, {wxNO}, {"1.024"}, {Text_1024}, false, nullptr, "fehlt"},
        {"neu", "a/b/c", nullptr, {wxYES}, {"1.024"}, {Text_1024}, true, "a/b/c/neu/neu.xml", nullptr},
        {"neu", "-", nullptr, {wxYES}, {"1.024", "1.025"}, {Text_1024, Text_1025}, false, nullptr, nullptr},
        {"x/neu", "p", "p", {}, {"1.027"}, {Text_1027}, false, nullptr, "p/x"},
        {"sub/neu", "p", "p/sub", {}, {"1.028"}, {Text_1028}, false, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        hvtest::TempDir ort;
        if (f.vorhanden) {
            ASSERT_TRUE(wxFileName::Mkdir(ort.file(f.vorhanden), 0777, wxPATH_MKDIR_FULL));
        }
        boxen.clear();
        antworten = f.antworten;
        Dialog_Projekt_neu_mein d(nullptr);
        d.set_Verzeichnis(std::string(f.pfad) == "-" ? wxString() : ort.file(f.pfad));
        d.text_Projektname->SetValue(f.name);
        EXPECT_EQ(ok_klicken(d), f.schliesst) << f.name << " in " << f.pfad;
        ASSERT_EQ(boxen.size(), f.nummern.size()) << f.name << " in " << f.pfad;
        for (size_t i = 0; i < boxen.size(); ++i) {
            EXPECT_EQ(boxen[i].caption, wxString("HV-Vazarizi Message ") + f.nummern[i]);
            EXPECT_EQ(boxen[i].text, wxString::FromUTF8(f.texte[i]));
            if (std::string(f.nummern[i]) == "1.024")
                EXPECT_EQ(boxen[i].stil, wxYES_NO | wxYES_DEFAULT | wxICON_WARNING);
            else
                EXPECT_EQ(boxen[i].stil, wxOK | wxICON_ERROR);
        }
        if (f.erzeugt) {
            EXPECT_TRUE(wxFileExists(ort.file(f.erzeugt))) << f.erzeugt;
        }
        if (f.fehlt) {
            EXPECT_FALSE(wxFileName::Exists(ort.file(f.fehlt))) << f.fehlt;
        }
    }
}

TEST_F(ProjektNeuDialog, FolderLeftByAFailedAttemptStaysAndIsReportedNextTime)
{
    // A name through an existing folder: the project folder is made, its file
    // cannot be, and OK again finds the folder.
    ASSERT_TRUE(wxMkdir(tmp.file("sub")));
    Dialog_Projekt_neu_mein d(nullptr);
    d.set_Verzeichnis(tmp.path());
    d.text_Projektname->SetValue("sub/neu");
    EXPECT_FALSE(ok_klicken(d));
    EXPECT_TRUE(wxDirExists(tmp.file("sub/neu")));
    EXPECT_FALSE(ok_klicken(d));
    ASSERT_EQ(captions().size(), 2u);
    EXPECT_EQ(captions()[0], "HV-Vazarizi Message 1.028");
    EXPECT_EQ(captions()[1], "HV-Vazarizi Message 1.026");

    // A missing folder created after Yes stays when the project folder then fails.
    antworten = {wxYES};
    boxen.clear();
    d.set_Verzeichnis(tmp.file("neu/tief"));
    d.text_Projektname->SetValue("a/b");
    EXPECT_FALSE(ok_klicken(d));
    EXPECT_EQ(captions(), (std::vector<wxString>{"HV-Vazarizi Message 1.024", "HV-Vazarizi Message 1.027"}));
    EXPECT_TRUE(wxDirExists(tmp.file("neu/tief")));
}

TEST_F(ProjektNeuDialog, FolderThatCannotBeMadeReportsMissingWriteRights)
{
    // A file where a folder of the chain should be: creating fails even for the
    // superuser, which folder rights would not stop.
    tmp.write("datei", "x");
    Dialog_Projekt_neu_mein d(nullptr);
    d.text_Projektname->SetValue("Anlage");
    antworten = {wxYES};
    d.set_Verzeichnis(tmp.file("datei/neu"));
    EXPECT_FALSE(ok_klicken(d));
    d.set_Verzeichnis(tmp.path());
    d.text_Projektname->SetValue("datei/Anlage");
    EXPECT_FALSE(ok_klicken(d));
    EXPECT_EQ(captions(), (std::vector<wxString>{"HV-Vazarizi Message 1.024", "HV-Vazarizi Message 1.025",
                                                 "HV-Vazarizi Message 1.027"}));
    EXPECT_EQ(boxen[1].text, wxString::FromUTF8(Text_1025));
    EXPECT_EQ(boxen[2].text, wxString::FromUTF8(Text_1027));
}

}  // namespace

}  // namespace Dialog_Projekt_neu_mein_guitest
