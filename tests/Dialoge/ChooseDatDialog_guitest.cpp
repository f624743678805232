/*
 * Constructs the file-choosing dialog without ever showing it and checks what the constructor
 * leaves behind. Layout is read from the top-level sizer by item position, and the chosen path
 * through the dialog's own accessors. Selections are set directly on the choice control, so no
 * modal loop is needed.
 */
#include <gtest/gtest.h>
#include "Dialoge/ChooseDatDialog.h"
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
wxArrayString two_files()
{
    // The order counts: entry 0 is expected as the preselection, entry 1 after SetSelection(1).
    wxArrayString a;
    a.Add("C:\\P\\Regler.dat");
    a.Add("C:\\P\\Raummodul.dat");
    return a;
}
}

TEST(ChooseDatDialog, MeldungAuswahlUndKnoepfe)
{
    ChooseDatDialog dlg(nullptr, two_files(), wxID_ANY, L"Simulator wählen",
                        L"Folgenden Simulator mit der Funktionsübersicht starten:");
    EXPECT_EQ(dlg.GetTitle(), L"Simulator wählen");
    wxSizer* box = dlg.GetSizer();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetItemCount(), 3u);

    // The size_t cast picks the index overload; a bare 0 could also be a null window or sizer
    // pointer.
    auto* text = dynamic_cast<wxStaticText*>(box->GetItem(size_t(0))->GetWindow());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel(), L"Folgenden Simulator mit der Funktionsübersicht starten:");
    // Masking first lets the item carry other flags, while both of these must be set.
    EXPECT_EQ(box->GetItem(size_t(0))->GetFlag() & (wxALL | wxEXPAND), wxALL | wxEXPAND);

    EXPECT_EQ(box->GetItem(size_t(1))->GetWindow(), dlg.get_Auswahl());
    EXPECT_EQ(dlg.get_Auswahl()->GetCount(), 2u);
    EXPECT_EQ(dlg.get_Auswahl()->GetSelection(), 0);
    EXPECT_EQ(dlg.get_Auswahl_Text(), "C:\\P\\Regler.dat");

    EXPECT_TRUE(box->GetItem(size_t(2))->IsSizer());
    EXPECT_EQ(box->GetItem(size_t(2))->GetProportion(), 1);
    auto* ok = dynamic_cast<wxButton*>(dlg.FindWindow(5100));
    auto* cancel = dynamic_cast<wxButton*>(dlg.FindWindow(5101));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(ok->GetLabel().empty());  // stock labels
}

TEST(ChooseDatDialog, OhneMeldungKeinText)
{
    ChooseDatDialog dlg(nullptr, two_files());
    ASSERT_EQ(dlg.GetSizer()->GetItemCount(), 2u);
    // Without a message the choice moves up from position 1 to 0.
    EXPECT_EQ(dlg.GetSizer()->GetItem(size_t(0))->GetWindow(), dlg.get_Auswahl());
}

TEST(ChooseDatDialog, AndereAuswahlUndLeereListe)
{
    ChooseDatDialog dlg(nullptr, two_files());
    dlg.get_Auswahl()->SetSelection(1);
    EXPECT_EQ(dlg.get_Auswahl_Text(), "C:\\P\\Raummodul.dat");

    ChooseDatDialog leer(nullptr, wxArrayString());  // no assertion, nothing selected
    EXPECT_EQ(leer.get_Auswahl()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(leer.get_Auswahl_Text(), "");
}
