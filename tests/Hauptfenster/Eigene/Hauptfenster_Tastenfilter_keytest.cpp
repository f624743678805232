// The application's key filter with a modal dialog open: real key presses (sent
// through the X server, as a user types them) belong to the dialog and never
// reach the page behind it, even when the page had the focus before the dialog
// opened and the dialog was never clicked.
#include "seitentastentest.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "../../Objekt/dialog_hook.h"
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/utils.h>
#include <functional>

using namespace hvtest;

namespace {

// Notes the key codes of the key-downs that reach the dialog or any window in it.
void merke_Tasten(wxWindow* fenster, std::vector<int>& codes)
{
    fenster->Bind(wxEVT_KEY_DOWN, [&codes](wxKeyEvent& e) {
        codes.push_back(e.GetKeyCode());
        e.Skip();
    });
    for (wxWindow* kind : fenster->GetChildren())
        merke_Tasten(kind, codes);
}

class Tastenfilter : public Seitentastentest
{
protected:
    Rectangle_Obj* rechteck = nullptr;

    void SetUp() override
    {
        Seitentastentest::SetUp();
        rechteck = new Rectangle_Obj();
        ASSERT_TRUE(L()->add_Objekt(rechteck, true));
        ASSERT_TRUE(L()->add_Objekt(new Rectangle_Obj(), true));
        L()->select_Objekt(0, false, false);
        ASSERT_EQ(L()->Auswahl, 0);
    }

    // Opens the rectangle's dialog like its "Eigenschaften..." command and runs
    // `im_dialog` inside the dialog's modal loop, without clicking into the
    // dialog: the page keeps the focus it had. Returns the modal-dialog count
    // the application saw while the dialog was open.
    int mit_offenem_Dialog(const std::function<void(wxDialog*)>& im_dialog)
    {
        EXPECT_TRUE(give_focus(hvtest::fenster_von(s)));
        wxDialog* dialog = nullptr;
        objtest::DialogHook merker([&](wxDialog* d) {
            dialog = d;
            return wxID_NONE;  // shown as usual
        });
        int gezaehlt = -1;
        w->CallAfter([&] {
            ASSERT_TRUE(dialog);
            warte_bis([&] { return dialog->IsShownOnScreen(); });
            gezaehlt = wxGetApp().modal_count();
            im_dialog(dialog);
            if (dialog->IsModal())
                dialog->EndModal(wxID_ABORT);  // whatever happened, the test goes on
        });
        bearbeite_Eigenschaften(*rechteck, L());
        return gezaehlt;
    }
};

}

TEST_F(Tastenfilter, UndoAndPasteInTheShapeDialogLeaveTheEditedRectangleAlive)
{
    // A copied object waits on the page's clipboard (Ctrl+C on the page).
    ASSERT_TRUE(give_focus(hvtest::fenster_von(s)));
    druecke({'c', wxMOD_CONTROL});
    Objektliste* liste = L();
    const int schritte = liste->count_Undo();

    const int gezaehlt = mit_offenem_Dialog([&](wxDialog* dialog) {
        druecke({'z', wxMOD_CONTROL});
        druecke({'v', wxMOD_CONTROL});
        mit_Schatten_OK(dialog);
    });
    EXPECT_EQ(gezaehlt, 1);
    // Neither the undo nor the paste reached the page: the rectangle was never
    // freed, and the dialog's change is one step on the list it was opened for.
    ASSERT_EQ(L(), liste);
    EXPECT_EQ(L()->count_Objekte(), 2);
    EXPECT_EQ(L()->first, rechteck);
    EXPECT_EQ(rechteck->schatten, 1);
    EXPECT_EQ(L()->count_Undo(), schritte + 1);
}

TEST_F(Tastenfilter, KeysPressedWithTheDialogOpenActInTheDialogOnly)
{
    const struct
    {
        Taste taste;
        bool schliesst;  // the dialog closes with "Abbrechen"
    } faelle[] = {
        {{'z', wxMOD_CONTROL}, false},  // the page would undo
        {{'a', wxMOD_CONTROL}, false},  // the page would select every object
        {{WXK_ESCAPE, wxMOD_NONE}, true},  // the page would drop its selection; the
                                           // dialog takes Escape before its key-down
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste.code);
        Objektliste* liste = L();
        const int schritte = liste->count_Undo();
        int ergebnis = -1;
        std::vector<int> im_Dialog;
        mit_offenem_Dialog([&](wxDialog* dialog) {
            merke_Tasten(dialog, im_Dialog);
            druecke(f.taste);
            ergebnis = dialog->IsModal() ? -1 : dialog->GetReturnCode();
        });
        EXPECT_EQ(ergebnis, f.schliesst ? wxID_CANCEL : -1);
        EXPECT_EQ(std::count(im_Dialog.begin(), im_Dialog.end(), f.taste.gemeldet()), f.schliesst ? 0 : 1)
            << "the dialog's own key handling saw the key";
        EXPECT_EQ(L(), liste);
        EXPECT_EQ(L()->count_Objekte(), 2);
        EXPECT_EQ(L()->count_Undo(), schritte);
        EXPECT_EQ(L()->Auswahl, 0);
    }
}

TEST_F(Tastenfilter, NoKeyHandlerOfTheMainWindowReachesThePageWhileADialogIsOpen)
{
    // Whoever passes keys on to the main window (another filter, the page
    // list): with a dialog open the page behind it stays as it is.
    Objektliste* liste = L();
    const int schritte = liste->count_Undo();
    mit_offenem_Dialog([&](wxDialog*) {
        for (int code : {int('Z'), int('A'), int(WXK_ESCAPE)}) {
            wxKeyEvent unten(wxEVT_KEY_DOWN);
            unten.m_keyCode = code;
            unten.SetControlDown(code != WXK_ESCAPE);
            w->on_key_down(unten);
            EXPECT_TRUE(unten.GetSkipped());
            wxKeyEvent oben(wxEVT_KEY_UP);
            oben.m_keyCode = code;
            w->forward_key_up(oben);
        }
    });
    EXPECT_EQ(L(), liste);
    EXPECT_EQ(L()->count_Objekte(), 2);
    EXPECT_EQ(L()->count_Undo(), schritte);
    EXPECT_EQ(L()->Auswahl, 0);
}
