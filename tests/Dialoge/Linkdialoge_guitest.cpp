// The link password dialog and the line style dialog.
#include <gtest/gtest.h>
#include "Dialoge/Linie_prop_mein.h"
#include "Dialoge/Mylink_prop.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Objektliste.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"

namespace Linkdialoge_guitest {

TEST(LinkDialog, FieldIsMaskedLimitedAndFollowsTheTick)
{
    Mylink_prop d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Berechtigung");
    EXPECT_EQ(d.get_label_Laenge()->GetLabel(), "Maximal 24 Zeichen");
    EXPECT_TRUE(d.get_text_Passwort()->HasFlag(wxTE_PASSWORD));
    EXPECT_FALSE(d.get_text_Passwort()->IsEnabled());
    EXPECT_EQ(d.get_PW(), "");
    d.set_Berechtigung(2);
    EXPECT_TRUE(d.get_check_Passwort()->GetValue());
    EXPECT_TRUE(d.get_text_Passwort()->IsEnabled());
    // A ticked box gives 3, for a stored 2 too.
    EXPECT_EQ(d.get_Berechtigung(), 3);
    d.get_text_Passwort()->SetValue(wxString('a', 24));
    d.get_text_Passwort()->AppendText("b");  // a 25th character is refused
    EXPECT_EQ(d.get_PW(), wxString('a', 24));

    // Clearing the tick disables the field but keeps the text.
    d.get_check_Passwort()->SetValue(false);
    wxCommandEvent klick(wxEVT_CHECKBOX, d.get_check_Passwort()->GetId());
    klick.SetEventObject(d.get_check_Passwort());
    klick.SetInt(0);
    d.get_check_Passwort()->GetEventHandler()->ProcessEvent(klick);
    EXPECT_FALSE(d.get_text_Passwort()->IsEnabled());
    EXPECT_EQ(d.get_Berechtigung(), 0);
    EXPECT_FALSE(d.get_PW().empty());
    d.set_Berechtigung(0);
    EXPECT_FALSE(d.get_text_Passwort()->IsEnabled());
}

TEST(LinkDialog, LinkAreaOpensEmptyAndStoresOnlyTheDigest)
{
    objtest::Testseite seite;
    LinkObj l;
    l.Berechtigung = 3;
    l.set_PW("alt");
    {
        objtest::DialogHook hook([](wxDialog* d) {
            auto* dlg = dynamic_cast<Mylink_prop*>(d);
            EXPECT_TRUE(dlg && dlg->get_check_Passwort()->GetValue());
            EXPECT_TRUE(dlg && dlg->get_PW().empty());
            return wxID_OK;
        });
        bearbeite_Eigenschaften(l, seite.aktuell);
        EXPECT_EQ(hook.calls, 1);
    }
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);
    EXPECT_EQ(l.PW_Digest, link_password_digest("alt"));
    {
        objtest::DialogHook hook([](wxDialog* d) {
            static_cast<Mylink_prop*>(d)->get_text_Passwort()->SetValue("neu");
            return wxID_CANCEL;
        });
        bearbeite_Eigenschaften(l, seite.aktuell);
    }
    EXPECT_EQ(l.PW_Digest, link_password_digest("alt"));
    {
        objtest::DialogHook hook([](wxDialog* d) {
            auto* dlg = static_cast<Mylink_prop*>(d);
            dlg->set_Berechtigung(0);
            dlg->get_text_Passwort()->SetValue("neu");
            return wxID_OK;
        });
        bearbeite_Eigenschaften(l, seite.aktuell);
    }
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    EXPECT_EQ(l.Berechtigung, 0);
    EXPECT_EQ(l.PW_Digest, link_password_digest("neu"));
}

TEST(LinieDialog, RangesAreCheckedLineWidthFirst)
{
    Linie_prop_mein d(nullptr);
    EXPECT_EQ(d.GetTitle(), "Eigenschaften - Linie");
    struct Fall { const char* linie; const char* rand; bool ok; const char* warnung; };
    const Fall faelle[] = {
        {"5", "0", true, ""},
        {"0", "11", false, "Wert muss zwischen 1 und 20 liegen"},
        {"21", "2", false, "Wert muss zwischen 1 und 20 liegen"},
        {"", "2", false, "Wert muss zwischen 1 und 20 liegen"},
        {"20", "11", false, "Wert muss zwischen 0 und 10 liegen"},
        {"3x", "1", false, "Wert muss zwischen 1 und 20 liegen"},
    };
    for (const Fall& f : faelle) {
        Linie_prop_mein dlg(nullptr);
        dlg.get_text_line_with()->ChangeValue(f.linie);
        dlg.get_text_boarder_with()->ChangeValue(f.rand);
        const bool ok = dlg.check_range(dlg.get_text_line_with(), LINIE_LINE_WITH_MIN, LINIE_LINE_WITH_MAX) &&
                        dlg.check_range(dlg.get_text_boarder_with(), LINIE_BOARDER_WITH_MIN, LINIE_BOARDER_WITH_MAX);
        EXPECT_EQ(ok, f.ok) << f.linie << "/" << f.rand;
        EXPECT_EQ(dlg.get_last_warning(), f.warnung);
    }
}

TEST(LinieDialog, PropertiesTakeOverAfterOkOnly)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    objtest::Testseite seite;
    Linie_Obj l{wxString()};
    l.line_colour = *wxRED;
    l.boarder_colour = *wxBLACK;
    {
        objtest::DialogHook hook([](wxDialog* d) {
            auto* dlg = static_cast<Linie_prop_mein*>(d);
            EXPECT_EQ(dlg->get_line_with(), 10);
            EXPECT_EQ(dlg->get_boarder_with(), 1);
            dlg->set_line_with(3);
            return wxID_CANCEL;
        });
        bearbeite_Eigenschaften(l, seite.aktuell);
    }
    EXPECT_EQ(l.line_with, 10);
    EXPECT_EQ(Registry().read_string("Line_prop_line_with"), "");
    {
        objtest::DialogHook hook([](wxDialog* d) {
            auto* dlg = static_cast<Linie_prop_mein*>(d);
            dlg->set_line_with(3);
            dlg->set_line_colour(*wxBLUE);
            return wxID_OK;
        });
        bearbeite_Eigenschaften(l, seite.aktuell);
    }
    EXPECT_EQ(l.line_with, 3);
    EXPECT_EQ(l.line_colour, *wxBLUE);
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    EXPECT_EQ(Registry().read_string("Line_prop_line_colour"), "rgb(0, 0, 255)");
    Registry::close_shared();
    Registry::set_file_paths("", "");
}

}  // namespace Linkdialoge_guitest
