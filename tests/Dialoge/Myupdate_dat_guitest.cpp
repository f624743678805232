// The function data exchange dialog: its warning, question and choice, the
// title and picture the derived class sets, and OK and Cancel with their
// stock identifiers.
#include <gtest/gtest.h>
#include "Basis/Datenverzeichnis.h"
#include "Dialoge/Myupdate_dat.h"
#include <wx/button.h>

TEST(Myupdate_dat, WarnsAsksAndOffersAnEmptyChoice)
{
    Myupdate_dat dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Funktionsdaten austauschen");
    EXPECT_EQ(dlg.text_Achtung->GetLabel(), "Achtung! ");
    EXPECT_EQ(
        dlg.text_Veraendert->GetLabel(),
        wxString::FromUTF8("Bestehende Objekte werden, wenn möglich, verändert und alte Funktionsdaten entfernt!"));
    EXPECT_EQ(dlg.text_Endgueltig->GetLabel(),
              wxString::FromUTF8("Dieser Schritt kann nicht rückgängig gemacht werden."));
    EXPECT_EQ(dlg.text_Frage->GetLabel(), wxString::FromUTF8("Welche Funktionsdaten möchten Sie durch %s ersetzen?"));
    EXPECT_EQ(dlg.choice_Funktionsdaten->GetCount(), 0u);
    EXPECT_EQ(dlg.bitmap_Warnung->GetMinSize(), wxSize(50, 50));
    EXPECT_TRUE(dlg.bitmap_Warnung->GetBitmap().IsOk());
    EXPECT_EQ(dlg.button_OK->GetId(), wxID_OK);
    EXPECT_EQ(dlg.button_Cancel->GetId(), wxID_CANCEL);
    EXPECT_FALSE(dlg.button_OK->GetLabel().empty());  // stock labels

    // Top to bottom: picture and warnings, gap, question, choice, gap, buttons.
    wxSizer* s = dlg.GetSizer();
    ASSERT_EQ(s->GetItemCount(), 6u);
    EXPECT_TRUE(s->GetItem(size_t(0))->IsSizer());
    EXPECT_EQ(s->GetItem(size_t(0))->GetProportion(), 1);
    EXPECT_EQ(s->GetItem(size_t(2))->GetWindow(), dlg.text_Frage);
    EXPECT_EQ(s->GetItem(size_t(3))->GetWindow(), dlg.choice_Funktionsdaten);
    EXPECT_TRUE(s->GetItem(size_t(3))->GetFlag() & wxEXPAND);
    EXPECT_EQ(s->GetItem(size_t(1))->GetMinSize().y, 10);
}

TEST(Myupdate_dat, OpensWithoutItsPicture)
{
    const wxString vorher = Datenverzeichnis;
    Datenverzeichnis = "/gibt/es/nicht/";
    {
        Myupdate_dat dlg(nullptr);
        EXPECT_FALSE(dlg.bitmap_Warnung->GetBitmap().IsOk());
        EXPECT_EQ(dlg.bitmap_Warnung->GetMinSize(), wxSize(50, 50));
    }
    Datenverzeichnis = vorher;
}
