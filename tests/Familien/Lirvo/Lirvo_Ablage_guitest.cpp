// Every prototype of the touch-display tree dropped on a touch page the way a drop
// does it (its binary form rebuilt by its class, moved to the drop point),
// drawn in the device fonts, and opening its property dialog on a double
// click. Runs with the data directory the build assembled.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <functional>
#include "Dialoge/MyObj_prop.h"
#include "Dialoge/Mytxt_prop.h"
#include "Dialoge/myrechteck_prop.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Symbol.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Dragformat.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Lirvo/Lirvo_Klassen.h"
#include "Basis/Meldungsbox.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "Anzeigeseite/seitenziel.h"
#include "Objekt/dialog_hook.h"

namespace Lirvo_Ablage_guitest {

namespace {

void alle_Prototypen(const myTrees& t, const Katalogitem& e, std::vector<Objekt*>& r)
{
    if (auto* o = dynamic_cast<Objekt*>(t.GetItemData(e)))
        r.push_back(o);
    Kinderlauf c;
    for (Katalogitem k = t.GetFirstChild(e, c); k.IsOk(); k = t.GetNextChild(e, c))
        alle_Prototypen(t, k, r);
}

class LirvoAblage : public seitentest::SeitenTest
{
protected:
    std::unique_ptr<AnzeigeseiteDropTarget> ziel;

    void SetUp() override
    {
        SeitenTest::SetUp();
        seite->set_Seitendrop(new Seitendrop(seite, Lirvo_Dropregeln()));
        ziel = seitentest::ziel_der_Seite(*seite);
        Seitendrop::dragged_Objekt = nullptr;
        Seitendrop::marked_Ziel = -1;
        Seitendrop::marked_Ziel_Wert = false;
        // The shipped pictures of the data directory the build assembled.
        vorher = Pic_Obj::get_Datenverzeichnis();
        Pic_Obj::set_Datenverzeichnis(HV_DATA_DIR);
        set_Meldungsbox([this](const wxString& text, const wxString&, long) {
            meldungen.push_back(text);
            return int(wxOK);
        });
    }
    void TearDown() override
    {
        set_Meldungsbox(nullptr);
        Pic_Obj::set_Datenverzeichnis(vorher);
        SeitenTest::TearDown();
    }
    wxString vorher;
    std::vector<wxString> meldungen;
    // The tree's drag data handed to the page, as the toolkit does on release.
    wxDragResult drop(Objekt* prototyp, int x, int y) { return drop_auf(ziel.get(), prototyp, x, y); }
    static wxDragResult drop_auf(AnzeigeseiteDropTarget* ziel, Objekt* prototyp, int x, int y)
    {
        DadaDrag sender(prototyp);
        const wxDataFormat f = sender.GetPreferredFormat();
        EXPECT_EQ(f.GetId(), get_Dragkennung(*find_Dragformat(typeid(*prototyp))));
        std::vector<char> bytes(sender.GetDataSize(f));
        sender.GetDataHere(f, bytes.data());
        ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data());
        return ziel->drop_Daten(x, y, wxDragCopy);
    }
};

}  // namespace

TEST_F(LirvoAblage, EveryPrototypeLandsOnATouchPageAsItsClass)
{
    // A real touch page with the drop target it installs itself.
    auto* touch = new Lirvo_Seite(wxDefaultPosition, 1, nullptr, -1);
    auto touch_ziel = seitentest::ziel_der_Seite(*touch);
    ASSERT_NE(touch_ziel, nullptr);
    auto L = [touch] { return touch->get_aktuelle_Liste(); };
    auto drop = [&touch_ziel](Objekt* p, int x, int y) { return drop_auf(touch_ziel.get(), p, x, y); };
    Lirvo_Tree baum(nullptr);
    std::vector<Objekt*> prototypen;
    alle_Prototypen(baum, baum.GetRootItem(), prototypen);
    // Link, text, line, two shapes, five internal texts, two pictures, three
    // page links and the special objects of the shipped designation file.
    ASSERT_EQ(prototypen.size(), 20u);
    int i = 0;
    for (Objekt* p : prototypen) {
        // Each on a free spot of its own, so nothing merges.
        const int x = 10 + (i % 5) * 90, y = 10 + (i / 5) * 60;
        ++i;
        SCOPED_TRACE(p->get_Bezeichnung().utf8_string());
        const int vorher = L()->count_Objekte();
        drop(p, x, y);
        auto* bild = dynamic_cast<Pic_Obj*>(p);
        // The up/down pair lands as two pictures.
        ASSERT_EQ(L()->count_Objekte(), vorher + (bild && bild->Type == 1 ? 2 : 1));
        Objekt* neu = L()->get_Objekt(L()->count_Objekte() - 1);
        EXPECT_EQ(typeid(*neu), typeid(*p));
        EXPECT_NE(neu, p);
        // A line's rectangle is its points' box widened by the handles.
        const bool linie = dynamic_cast<Linie_Obj*>(p) != nullptr;
        if (linie)
            EXPECT_NEAR(neu->x_l, x, 10);
        else
            EXPECT_EQ((std::vector<int>{neu->x_l, neu->y_o}), (std::vector<int>{x, y}));
        EXPECT_EQ(neu->Sondertype, p->Sondertype);
        if (!bild) {
            EXPECT_EQ(neu->Bezeichnung, p->Bezeichnung);
        }
        // Texts follow their drawn text once the page is drawn; shapes keep their size.
        if (!bild && !linie && !dynamic_cast<CAN_Text*>(p)) {
            EXPECT_EQ(neu->x_r - neu->x_l, p->x_r - p->x_l);
        }
        if (auto* t = dynamic_cast<CAN_Text*>(p)) {
            EXPECT_EQ(dynamic_cast<CAN_Text*>(neu)->Text, t->Text);
        }
        if (auto* c = dynamic_cast<CAN_Obj*>(p)) {
            auto* n = dynamic_cast<CAN_Obj*>(neu);
            EXPECT_EQ(n->can_knoten, c->can_knoten);
            EXPECT_EQ(n->can_index, c->can_index);
            EXPECT_EQ(n->Sperre, c->Sperre);
        }
    }
    EXPECT_EQ(L()->count_Objekte(), 21);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    // The pair and the indicator carry the shipped pictures.
    for (int i = 0; i < L()->count_Objekte(); ++i)
        if (auto* b = dynamic_cast<Pic_Obj*>(L()->get_Objekt(i))) {
            EXPECT_EQ(b->x_r - b->x_l, 80) << b->Pfad;
        }
    touch->redraw_all(false, false);
    // Texts took the extent of their drawn pixel-font text.
    for (Objekt* o = L()->first; o; o = o->get_next())
        if (dynamic_cast<CAN_Text*>(o)) {
            EXPECT_GT(o->shown_x_r - o->shown_x_l, 10) << o->Bezeichnung;
            EXPECT_GT(o->y_u - o->y_o, 10) << o->Bezeichnung;
        }
}

TEST_F(LirvoAblage, TextsDrawInTheDeviceFont)
{
    CAN_Text t("T", 0);
    t.Text = "15:34";
    t.font_colour = 0xF800;
    wxBitmap bmp(200, 80, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    t.x_l = 10;
    t.y_o = 10;
    t.draw(dc, false, false, false);
    dc.SelectObject(wxNullBitmap);
    const wxImage img = bmp.ConvertToImage();
    int rot = 0;
    for (int y = 0; y < 80; ++y)
        for (int xx = 0; xx < 200; ++xx)
            if (img.GetRed(xx, y) > 200 && img.GetGreen(xx, y) < 60)
                ++rot;
    EXPECT_GT(rot, 20) << "red glyph pixels";
    EXPECT_EQ(t.shown_x_l, 10);
    EXPECT_GT(t.x_r, 40);
    // Touch size 0 is 28 pixels high.
    EXPECT_EQ(t.y_u - t.y_o, 28);
}

TEST_F(LirvoAblage, DoubleClickOpensTheMatchingDialog)
{
    struct Fall
    {
        std::function<Objekt*()> neu;
        std::function<bool(wxDialog*)> passt;
    };
    const Fall faelle[] = {
        {[] {
             auto* t = new CAN_Text("Frei", 0);
             t->Sondertype = 100;
             return t;
         },
         [](wxDialog* d) { return dynamic_cast<Mytxt_prop*>(d) != nullptr; }},
        {[] { return new CAN_Text("Zeit", 0); }, [](wxDialog* d) { return dynamic_cast<MyObj_prop*>(d) != nullptr; }},
        {[] { return new CAN_Obj(1, 0x2000, 1, "W", 0, 140, 0, "", -1, -1, -1); },
         [](wxDialog* d) { return dynamic_cast<MyObj_prop*>(d) != nullptr; }},
    };
    for (const Fall& f : faelle) {
        Objekt* o = f.neu();
        o->x_l = 20;
        o->y_o = 20;
        L()->add_Objekt(o, false);
        seite->redraw_all(false, false);
        bool geoeffnet = false;
        objtest::DialogHook hook([&](wxDialog* d) {
            geoeffnet = f.passt(d);
            return int(wxID_CANCEL);
        });
        seite->druecken(25, 25);
        seite->loslassen(25, 25);
        seite->druecken(25, 25);
        seite->maus(wxEVT_LEFT_DCLICK, 25, 25, true);
        seite->loslassen(25, 25);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_TRUE(geoeffnet) << o->Bezeichnung;
        L()->clear_all();
    }
}

}  // namespace Lirvo_Ablage_guitest
