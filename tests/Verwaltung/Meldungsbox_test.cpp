// The program's message function without a window: every message and question
// is written to standard error and returns at once with the answer taken.
#include "Basis/Meldungsbox.h"
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace Meldungsbox_test {

namespace {
// Switches the windowless mode on for one test and off again.
struct OhneFenster
{
    OhneFenster() { set_ohne_Fenster(true); }
    ~OhneFenster() { set_ohne_Fenster(false); }
};
}

TEST(MeldungOhneFenster, AnswerTakenPerQuestion)
{
    struct Fall
    {
        const char* nummer;
        long stil;
        int antwort;
    };
    const Fall faelle[] = {
        {"1.039", wxYES_NO | wxICON_EXCLAMATION, wxYES},  // export all the same
        {"1.067", wxYES_NO | wxICON_WARNING, wxNO},       // a save does not decide about later exports
        {"1.060", wxYES_NO | wxICON_QUESTION, wxNO},      // only -c updates function data
        {"1.064", wxYES_NO | wxICON_ERROR, wxNO},         // nobody types a password
        {"1.045", wxYES_NO | wxICON_WARNING, wxYES},      // others: the default button
        {"1.005", wxYES_NO | wxCANCEL | wxICON_WARNING, wxYES},
        {"1.024", wxYES_NO | wxNO_DEFAULT, wxNO},
        {"1.007", wxOK | wxCANCEL, wxOK},
        {"1.007", wxOK | wxCANCEL | wxCANCEL_DEFAULT, wxCANCEL},
        {"1.046", wxOK | wxICON_ERROR, wxOK},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Antwort_ohne_Fenster(Meldungstitel(f.nummer), f.stil), f.antwort) << f.nummer << " " << f.stil;
}

TEST(MeldungOhneFenster, MessagesAndQuestionsGoToStandardErrorPastTheInstalledBox)
{
    int gezeigt = 0;
    set_Meldungsbox([&gezeigt](const wxString&, const wxString&, long) {
        ++gezeigt;
        return int(wxNO);
    });
    {
        OhneFenster an;
        EXPECT_TRUE(is_ohne_Fenster());
        testing::internal::CaptureStderr();
        EXPECT_EQ(zeige_Meldung("Dennoch exportieren?", Meldungstitel("1.039"), wxYES_NO | wxICON_EXCLAMATION), wxYES);
        EXPECT_EQ(zeige_Meldung(wxString::FromUTF8("Datei läuft über.\nZweite Zeile"), "HV-Vazarizi", wxOK), wxOK);
        EXPECT_EQ(zeige_Meldung("Speichern?", Meldungstitel("1.005"), wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT),
                  wxCANCEL);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "HV-Vazarizi Message 1.039: Dennoch exportieren?\n"
                  "HV-Vazarizi Message 1.039: Beantwortet ohne Rückfrage: Ja\n"
                  "HV-Vazarizi: Datei läuft über.\nZweite Zeile\n"
                  "HV-Vazarizi Message 1.005: Speichern?\n"
                  "HV-Vazarizi Message 1.005: Beantwortet ohne Rückfrage: Abbrechen\n");
    }
    EXPECT_FALSE(is_ohne_Fenster());
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(zeige_Meldung("Dennoch exportieren?", Meldungstitel("1.039"), wxYES_NO), wxNO);
    EXPECT_EQ(gezeigt, 1);
    set_Meldungsbox(nullptr);
}

// The toolkit's own errors ("No space left on device" from a write) would open
// its log dialog: without a window they go to standard error.
TEST(MeldungOhneFenster, ToolkitLogGoesToStandardError)
{
    wxLog* vorher = wxLog::GetActiveTarget();
    {
        OhneFenster an;
        EXPECT_NE(wxLog::GetActiveTarget(), vorher);
        testing::internal::CaptureStderr();
        wxLogError("No space left on device");
        wxLog::FlushActive();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("No space left on device"), std::string::npos);
    }
    EXPECT_EQ(wxLog::GetActiveTarget(), vorher);
}

}  // namespace Meldungsbox_test
