// The interface-device objects' property dialogs reached from the page as the
// user reaches them: the selected object's double click on an interface-device
// page of a project opens the dialog of its class, and OK after an edit files
// one undo step in the page's list.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include <gtest/gtest.h>
#include <functional>
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Objekt/dialog_hook.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"

namespace Pontor_Objektdialoge_guitest {

namespace {

class PontorObjektdialoge : public hvtest::Seitenprojekt
{
protected:
    void SetUp() override
    {
        Seitenprojekt::SetUp();
        neues_Projekt(2, 800, 600, false);
        s = dynamic_cast<Pontor_Seite*>(seite);
        ASSERT_TRUE(s);
    }
    Pontor_Seite* s = nullptr;
};

// Sets the text field of the dialog of class D and confirms; a dialog of
// another class is cancelled.
template <class D>
int setze_Text(wxDialog* d, const wxString& text)
{
    auto* dlg = dynamic_cast<D*>(d);
    EXPECT_NE(dlg, nullptr);
    if (!dlg)
        return int(wxID_CANCEL);
    dlg->set_Text(text);
    return int(wxID_OK);
}

}  // namespace

TEST_F(PontorObjektdialoge, DoubleClickOpensTheDialogOfTheClassAndOkIsOneUndoStep)
{
    struct Fall
    {
        const char* name;
        std::function<Objekt*()> neu;
        bool knopf;  // the button dialog, else the text dialog
    };
    const Fall faelle[] = {
        {"Text", [] { return new Pontor_Obj(20, 20, 80, 40, "Uhrzeit", nullptr); }, false},
        {"Freitext",
         [] {
             auto* t = new Pontor_Obj(20, 20, 80, 40, "Frei", nullptr);
             t->Sondertype = 100;
             return t;
         },
         false},
        {"Wert", [] { return new CAN_Pontor_Obj(17, 0x2010, 4, "Vorlauf", 0, 135, "12,5", "T", 2, 9, 15); }, false},
        {"Knopf",
         [] {
             // A button is drawn in its font, as one from the tree is given.
             auto* b = new Button_Obj_Pontor(3, 0x2010, 2, "Knopf", 0, 135, 0, 3, 1, 2, 3);
             b->font = wxFont(wxFontInfo(12).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
             return b;
         },
         true},
        {"Link",
         [] {
             auto* l = new PontorLinkObj();
             l->set_Mode(2);
             l->Text = "Hier";
             return l;
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Objekt* o = f.neu();
        Objektliste* L = s->get_aktuelle_Liste();
        ASSERT_TRUE(L->add_Objekt(o, false));
        L->clear_Undo();
        L->select_Objekt(L->count_Objekte() - 1, false, true);
        L->vorherige_Auswahl = -1;
        objtest::DialogHook hook([&](wxDialog* d) {
            return f.knopf ? setze_Text<MyPontor_button_prop>(d, "Neu") : setze_Text<MyPontor_Obj_prop>(d, "Neu");
        });
        wxMouseEvent doppel(wxEVT_LEFT_DCLICK);
        Seiteneditor::fuer(*s)->on_left_dclick(Mauseingabe_aus(doppel));
        EXPECT_EQ(hook.calls, 1);
        Objektliste* nachher = s->get_aktuelle_Liste();
        EXPECT_EQ(nachher->count_Undo(), 1);
        ASSERT_EQ(nachher->get_Objekt(nachher->count_Objekte() - 1), o);
        EXPECT_EQ(dynamic_cast<Text_attributes&>(*o).Text, "Neu");
        nachher->clear_all();
    }
}

}  // namespace Pontor_Objektdialoge_guitest
