// The throttled progress with the toolkit's own dialog, on a clock of the test's own.
#include <gtest/gtest.h>
#include "Basis/Fortschritt.h"
#include "Basis/Meldungsbox.h"
#include <wx/frame.h>
#include <wx/progdlg.h>

namespace {

// Finds a dialog that is hidden as well as one that is shown; null means that none exists.
wxGenericProgressDialog* offener_Dialog()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxGenericProgressDialog*>(w))
            return d;
    return nullptr;
}

TEST(Fortschrittsdialog, AppearsLateWithTheLatestMessageKeepsItsPaceAndHidesAtTheEnd)
{
    auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Test");
    rahmen->Show();
    long long jetzt = 1000;
    {
        // The clock is read through a reference, so setting jetzt moves time; the work starts at
        // 1000.
        Fortschritt f("Laden", "Symbole werden geladen.", rahmen, [&] { return jetzt; });
        f.Update(50, "Vorlagen werden geladen.");
        EXPECT_EQ(offener_Dialog(), nullptr);

        // 300 ms after the start the dialog opens, with the message kept from the earlier update
        // since this one brings none.
        jetzt = 1300;
        f.Update(60);
        wxGenericProgressDialog* d = offener_Dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->IsShown());
        EXPECT_EQ(d->GetTitle(), "Laden");
        EXPECT_EQ(d->GetMessage(), "Vorlagen werden geladen.");
        EXPECT_EQ(d->GetValue(), 60);
        EXPECT_FALSE(rahmen->IsEnabled()) << "the dialog keeps the other windows disabled";

        // Only 50 ms after the last display the value stays at 60, but the message is kept and
        // appears with the 80 at 1400.
        jetzt = 1350;
        f.Update(70, "Lade Seite: Eins");
        EXPECT_EQ(d->GetValue(), 60);
        jetzt = 1400;
        f.Update(80);
        EXPECT_EQ(d->GetValue(), 80);
        EXPECT_EQ(d->GetMessage(), "Lade Seite: Eins");
        // The final value gets through after 1 ms and hides the dialog.
        jetzt = 1401;
        f.Update(100, "Erfolgreich");
        EXPECT_FALSE(d->IsShown());
    }
    EXPECT_EQ(offener_Dialog(), nullptr);
    EXPECT_TRUE(rahmen->IsEnabled());
    rahmen->Destroy();
}

TEST(Fortschrittsdialog, ARunWithoutAWindowShowsNone)
{
    // The switch outlives this block, so it is set back below before the second run.
    set_ohne_Fenster(true);
    long long jetzt = 1000;
    {
        Fortschritt f("Laden", "Symbole werden geladen.", nullptr, [&] { return jetzt; });
        jetzt = 2000;
        f.Update(60);
        EXPECT_EQ(offener_Dialog(), nullptr);
        EXPECT_FALSE(f.ist_sichtbar());
        f.Update(100);
    }
    set_ohne_Fenster(false);
    // Declared before f, so the clock's variable is still there when f is destroyed.
    long long spaeter = 1000;
    Fortschritt f("Laden", "Symbole werden geladen.", nullptr, [&] { return spaeter; });
    spaeter = 2000;
    f.Update(60);
    EXPECT_NE(offener_Dialog(), nullptr) << "with a window again, the dialog appears";
    f.Update(100);
}

}  // namespace
