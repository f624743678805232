// The object list's message when a page refuses an object.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include "Objekt/Objektliste.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"

using objtest::DialogHook;
using objtest::Testseite;
using objtest::Zaehlobjekt;

TEST(ObjektlisteMeldung, RefusedObjectShowsTheMessageAndChangesNothing)
{
    Testseite seite;
    // Goes in while seite.antwort still has its default, so the refusal below meets a list with
    // one selected object whose state can be compared.
    seite.aktuell->add_Objekt(new Zaehlobjekt(0, 0, 1, 1), false);
    seite.antwort = 0;
    wxString caption, text;
    DialogHook hook([&](wxDialog* d) {
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(d)) {
            caption = m->GetTitle();
            text = m->GetMessage();
        }
        return wxID_OK;
    });
    Zaehlobjekt refused(0, 0, 1, 1);
    // refused lives on the stack, so add_Objekt must neither link nor delete an object it turns
    // down. The flag true asks for an undo step, and none may be filed here.
    EXPECT_FALSE(seite.aktuell->add_Objekt(&refused, true));
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(caption, "HV-Vazarizi Message 3.006");
    EXPECT_EQ(text, wxString::FromUTF8("Achtung, es konnten nicht alle Elemente auf dieser Seite eingefügt werden!"));
    EXPECT_EQ(seite.aktuell->count_Objekte(), 1);
    EXPECT_EQ(seite.aktuell->Auswahl, 0);
    EXPECT_EQ(seite.aktuell->vorherige_Auswahl, -1);
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);
}

TEST(ObjektlisteMeldung, PartlyAcceptedObjectIsAddedAfterTheMessage)
{
    Testseite seite;
    // Unlike the 0 above, -1 still brings up the message once, but the object goes in and its undo
    // step is filed.
    seite.antwort = -1;
    DialogHook hook([](wxDialog*) { return wxID_OK; });
    EXPECT_TRUE(seite.aktuell->add_Objekt(new Zaehlobjekt(0, 0, 1, 1), true));
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(seite.aktuell->count_Objekte(), 1);
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}
