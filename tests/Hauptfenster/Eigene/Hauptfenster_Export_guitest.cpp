// The export commands of the main window write the touch display's folder and
// say when something could not be written.
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "hauptfenster_testhilfen.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/imagpng.h>

using hvtest::befehl;
using hvtest::HauptfensterTest;

TEST_F(HauptfensterTest, TouchExportCommandWritesTheLirvoFolder)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    projekt_mit({});
    for (int i = 0; i < 2; ++i)
        seiten()->add_Seite(new Lirvo_Seite(wxDefaultPosition, 0, projekt(), -1), false);
    wxFileName::Mkdir(projekt()->get_Projektordner(), 0777, wxPATH_MKDIR_FULL);
    const wxString lirvo = projekt()->get_Projektordner() + "/LIRVO";
    befehl(w, 1001);
    EXPECT_FALSE(Exportbefehle::is_fehlgeschlagen());
    for (const char* f : {"1.raw", "2.raw", "3.raw", "settings.ct", "messages.ct"})
        EXPECT_TRUE(wxFileExists(lirvo + "/" + f)) << f;
    EXPECT_FALSE(wxFileExists(lirvo + "/4.raw"));

    // A broken export folder is reported, and the run counts as failed.
    wxFileName::Rmdir(lirvo, wxPATH_RMDIR_RECURSIVE);
    wxFile(lirvo, wxFile::write).Write("kein Ordner");
    boxen.clear();
    befehl(w, 1000);
    EXPECT_TRUE(Exportbefehle::is_fehlgeschlagen());
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.032");
}
