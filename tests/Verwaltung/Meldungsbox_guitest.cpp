// Without a window no modal dialog waits, also one that bypasses the program's
// message function: a message dialog takes the answer of the message function,
// any other dialog is cancelled.
#include "Basis/Meldungsbox.h"
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/settings.h>
#include <wx/button.h>
#include <algorithm>
#include <vector>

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

namespace {
// Shows the dialog modally as the program does and, once it is up, notes its width
// and the width its title needs in the title bar, then answers it.
struct Titelmessung : wxModalDialogHook
{
    int breite = 0, titel = 0;
    wxString caption;
    std::vector<wxString> knoepfe;
    int antwort;
    explicit Titelmessung(int antwort = wxID_OK) : antwort(antwort) { Register(); }
    bool geplant = false;
    int Enter(wxDialog* d) override
    {
        // A generic message box passes here before and after it is built.
        if (geplant || !d->GetHandle())
            return wxID_NONE;
        geplant = true;
        wxTheApp->CallAfter([this, d] {
            breite = d->GetSize().GetWidth();
            caption = d->GetTitle();
            wxFont f = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
            f.MakeBold();
            d->GetTextExtent(caption, &titel, nullptr, nullptr, nullptr, &f);
            sammle_Knoepfe(d);
            d->EndModal(antwort);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    void sammle_Knoepfe(wxWindow* w)
    {
        for (wxWindow* k : w->GetChildren()) {
            if (auto* b = dynamic_cast<wxButton*>(k))
                knoepfe.push_back(b->GetLabel());
            sammle_Knoepfe(k);
        }
    }
};
}

// A box with a short text and a dialog with a long object name in its title are
// wide enough for their whole title beside the title bar's buttons.
TEST(Dialogtitel, MessageBoxesAndDialogsAreAsWideAsTheirTitle)
{
    {
        Titelmessung m;
        EXPECT_EQ(zeige_Meldung("Nein.", Meldungstitel("1.018"), wxOK | wxICON_ERROR), wxOK);
        EXPECT_EQ(m.caption, "HV-Vazarizi Message 1.018");
        EXPECT_GE(m.breite, m.titel + 100);
        EXPECT_EQ(m.knoepfe, std::vector<wxString>{"OK"});
    }
    {
        // A question answers as the toolkit's box did, its buttons in the program's language.
        Titelmessung m(wxID_NO);
        EXPECT_EQ(zeige_Meldung("Speichern?", Meldungstitel("1.039"), wxYES_NO), wxNO);
        EXPECT_GE(m.breite, m.titel + 100);
        std::sort(m.knoepfe.begin(), m.knoepfe.end());
        EXPECT_EQ(m.knoepfe, (std::vector<wxString>{"Ja", "Nein"}));
    }
    {
        Titelmessung m;
        wxDialog dlg(nullptr, wxID_ANY,
                     "Eigenschaften - Vorlauftemperatur Heizkreis 2 Obergeschoss Nordflügel Sollwert");
        dlg.SetSize(200, 120);
        EXPECT_EQ(dlg.ShowModal(), wxID_OK);
        EXPECT_GE(m.breite, m.titel + 100);
    }
}
