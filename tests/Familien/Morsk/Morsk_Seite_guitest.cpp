// The controller page: identity, size and background from the project's
// format, its project-file element, the legacy background picture, the
// admission of objects with its conversion table and messages, links when a
// page goes, fitting objects, page copies, and the controller objects dropped
// from their drag data.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Anzeigeseite/seitenziel.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "registry/Registry.h"
#include "Dialoge/MyMorsk_button_prop.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/dialog_hook.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Verwaltung/Hintergrundverwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "support/gui_helpers.h"
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <functional>
#include <typeinfo>
#include "morsk_seite_testhilfen.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"

namespace Morsk_Seite_guitest {

using namespace morskseitentest;

TEST_F(MorskSeite, ThumbnailAndPageMenu)
{
    Morsk_Seite* s = neue_Seite();
    s->draw_thumbnail(true);
    EXPECT_TRUE(s->get_thumbnail_image().IsOk());
    Menue menu;
    seitenmenue::fuelle_auf_der_Seite(menu, s->page_menu_entries());
    std::vector<int> ids;
    // Separators are entered as -1, so the comparison covers the grouping of the entries as well
    // as their order.
    for (const Menue::Eintrag& i : menu.get_Eintraege())
        ids.push_back(i.art == Menue::Eintrag::trenner ? -1 : i.id);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, -1, 4, 7, -1, 5}));
}

TEST_F(MorskSeite, ControllerObjectsDroppedFromTheirDragData)
{
    Morsk_Seite* s = neue_Seite();
    auto ziel = seitentest::ziel_der_Seite(*s);
    ASSERT_TRUE(ziel);
    // Held by a plain pointer first, because the values below are not constructor arguments. The
    // table takes ownership further down.
    auto* knopf = new Button_Obj_Morsk(3, 0x2010, 2, "Knopf", 0, 135, 3, -1, -1, -1);
    knopf->m_farbschema = 2;
    knopf->font_aktiv = 10;
    knopf->Text2 = "Aus";
    struct Fall
    {
        const char* name;
        std::unique_ptr<Objekt> prototyp;
        const std::type_info* klasse;
        int dialog;  // 0 none, 1 text and value dialog, 2 button dialog
    };
    // The order matters: each case adds one object to the empty page, so the button ends at list
    // index 2 and the selector at index 3, where the checks after the loop look for them.
    Fall faelle[] = {
        {"text", std::make_unique<CAN_Qztech_Text>("Text"), &typeid(CAN_Qztech_Text), 1},
        {"value", std::make_unique<CAN_Qztech_Obj>(5, 0x2010, 2, "Wert", 0, 135, 1, "w", -1, -1, -1),
         &typeid(CAN_Qztech_Obj), 1},
        {"button", std::unique_ptr<Objekt>(knopf), &typeid(Button_Obj_Morsk), 2},
        {"selector", std::make_unique<Qztech_Sel_File>(0), &typeid(Qztech_Sel_File), 1},
        {"accept area", std::make_unique<wiz_accept_Obj>("fertig", 0), &typeid(wiz_accept_Obj), 0},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Sender and receiver are joined without a real drag: the prototype is written into a byte
        // buffer, the buffer is handed to the data object of the drop target, and drop_Daten then
        // builds the new object from it. The prototype itself never reaches the page.
        DadaDrag sender(f.prototyp.get());
        const wxDataFormat format = sender.GetPreferredFormat();
        std::vector<char> bytes(sender.GetDataSize(format));
        sender.GetDataHere(format, bytes.data());
        ASSERT_TRUE(ziel->get_DadaDrag()->SetData(format, bytes.size(), bytes.data()));
        // The count before the drop is also the index of the object that the drop appends.
        const int vorher = s->get_aktuelle_Liste()->count_Objekte();
        ziel->drop_Daten(40, 50, wxDragCopy);
        ASSERT_EQ(s->get_aktuelle_Liste()->count_Objekte(), vorher + 1);
        Objekt* o = s->get_aktuelle_Liste()->get_Objekt(vorher);
        ASSERT_TRUE(o);
        // typeid demands the exact class, where a dynamic_cast would accept a derived one too.
        EXPECT_EQ(typeid(*o), *f.klasse);
        EXPECT_EQ(o->x_l, 40);
        EXPECT_EQ(o->y_o, 50);
        s->redraw_all(false, false);
        // The extent is compared only for the cases with the text and value dialog. It is read
        // after the redraw above, since drawing is what sets the shown edges.
        if (auto* t = dynamic_cast<CAN_Qztech_Text*>(o); t && f.dialog == 1) {
            // Drawn in the controller font: the extent is the glyphs' width.
            int breite = 0;
            for (wxUniChar c : t->get_Anzeigetext())
                breite += get_glyph_width_Qztech(int(t->get_pixel_font()), uint16_t(c.GetValue()));
            // With an empty text the sum would be 0 and the comparison below could pass without
            // anything drawn.
            EXPECT_GT(breite, 0);
            EXPECT_EQ(t->shown_x_r - t->shown_x_l, breite);
        }
        int dialoge = 0;
        // Stands in for the user: it notes which dialog was about to open and answers Cancel. If
        // none opens, the 0 stays, which is what the accept area expects.
        objtest::DialogHook hook([&](wxDialog* d) {
            if (dynamic_cast<MyMorsk_canobj_prop*>(d))
                dialoge = 1;
            else if (dynamic_cast<MyMorsk_button_prop*>(d))
                dialoge = 2;
            return int(wxID_CANCEL);
        });
        // The dropped object is selected; the first click of the double click
        // leaves no earlier selection to return to.
        ASSERT_EQ(s->get_aktuelle_Liste()->Auswahl, vorher);
        s->get_aktuelle_Liste()->vorherige_Auswahl = -1;
        // The event has no position set, while the dropped objects lie at (40, 50). The dialog
        // therefore has to come from the selection and not from a hit under the mouse, which is
        // why the selection is checked first.
        wxMouseEvent doppel(wxEVT_LEFT_DCLICK);
        Seiteneditor::fuer(*s)->on_left_dclick(Mauseingabe_aus(doppel));
        EXPECT_EQ(dialoge, f.dialog);
    }
    // The drag data keep what the user set on a button and a selector's name.
    auto* b = dynamic_cast<Button_Obj_Morsk*>(s->get_aktuelle_Liste()->get_Objekt(2));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->m_farbschema, 2);
    EXPECT_EQ(b->font_aktiv, 10);
    EXPECT_EQ(b->Text2, "Aus");
    auto* f = dynamic_cast<Qztech_Sel_File*>(s->get_aktuelle_Liste()->get_Objekt(3));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Text, wxString::FromUTF8("Funktionsdaten auswählen"));
    EXPECT_EQ(f->nodeMode, 2);
}

}  // namespace Morsk_Seite_guitest
