// Without a window no modal dialog waits, also one that bypasses the program's
// message function: a message dialog takes the answer of the message function,
// any other dialog is cancelled.
#include "Basis/Meldungsbox.h"
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

TEST(MeldungOhneFensterDialoge, ModalDialogsReturnAtOnce)
{
    set_ohne_Fenster(true);
    testing::internal::CaptureStderr();
    const int frage = wxMessageBox("Dennoch exportieren?", "HV-Vazarizi Message 1.039", wxYES_NO);
    const int hinweis = wxMessageBox("Kein Platz.", "HV-Vazarizi", wxOK);
    wxDialog dlg(nullptr, wxID_ANY, "Passwort");
    const int dialog = dlg.ShowModal();
    const std::string err = testing::internal::GetCapturedStderr();
    set_ohne_Fenster(false);
    EXPECT_EQ(frage, wxYES);
    EXPECT_EQ(hinweis, wxOK);
    EXPECT_EQ(dialog, wxID_CANCEL);
    EXPECT_EQ(err, "HV-Vazarizi Message 1.039: Dennoch exportieren?\n"
                   "HV-Vazarizi Message 1.039: Beantwortet ohne Rückfrage: Ja\n"
                   "HV-Vazarizi: Kein Platz.\n"
                   "Passwort: Ohne Fenster nicht angezeigt.\n");
}
