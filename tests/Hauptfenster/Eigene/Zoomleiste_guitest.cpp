// The zoom bar of the real main window on an opened project: after a page
// switch the slider's thumb is painted where the shown page's zoom puts it.
#include "hauptfenster_testhilfen.h"
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/utils.h>
#include <dlfcn.h>

namespace Zoomleiste_guitest {

using hvtest::HauptfensterTest;

namespace {

// Where GTK puts the slider's thumb, and where it stood at the slider's last
// paint. The toolkit's functions are looked up at run time, so the tests need
// no build settings of their own for them.
class Schiebermaler
{
public:
    explicit Schiebermaler(wxSlider* schieber) : widget(schieber->GetHandle())
    {
        bereich = reinterpret_cast<Bereich>(dlsym(RTLD_DEFAULT, "gtk_range_get_slider_range"));
        auto verbinden = reinterpret_cast<Verbinden>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
        trennen = reinterpret_cast<Trennen>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
        if (bereich && verbinden && trennen) {
            handler = verbinden(widget, "draw", reinterpret_cast<void*>(&Schiebermaler::gemalt), this, nullptr, 0);
            lage = verbinden(widget, "size-allocate", reinterpret_cast<void*>(&Schiebermaler::gelegt_neu), this,
                             nullptr, 0);
        }
    }
    ~Schiebermaler()
    {
        for (unsigned long h : {handler, lage})
            if (h)
                trennen(widget, h);
    }
    bool bereit() const { return handler && lage; }
    int daumen() const
    {
        int anfang = 0, ende = 0;
        bereich(widget, &anfang, &ende);
        return anfang;
    }
    int gemalter_Daumen = -1;
    int gelegt = 0;  // allocations of the slider

private:
    using Bereich = void (*)(void*, int*, int*);
    using Verbinden = unsigned long (*)(void*, const char*, void*, void*, void*, int);
    using Trennen = void (*)(void*, unsigned long);
    static int gemalt(void*, void*, void* selbst)
    {
        auto* m = static_cast<Schiebermaler*>(selbst);
        m->gemalter_Daumen = m->daumen();
        return 0;  // the slider's own drawing follows
    }
    static void gelegt_neu(void*, void*, void* selbst) { ++static_cast<Schiebermaler*>(selbst)->gelegt; }
    void* widget;
    Bereich bereich = nullptr;
    Trennen trennen = nullptr;
    unsigned long handler = 0;
    unsigned long lage = 0;
};

class Zoomleiste : public HauptfensterTest
{
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        const std::string projekt =
            "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
            "<datFiles/><Seiten>"
            "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
            "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0>"
            "<Seite_1 Typ=\"Lirvo_Seite\" Name=\"Keller\" passwort=\"\" SeitenNr=\"2\" UID=\"2\" "
            "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_1>"
            "</Seiten></HV-Lirvo>";
        ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", projekt), false));
    }
    wxSlider* schieber() { return w->teile().zoom_Schieber; }
    // The zoom bar's button right of the slider, clicked.
    void zoom_ein()
    {
        wxWindowList& geschwister = schieber()->GetParent()->GetChildren();
        auto it = geschwister.Find(schieber());
        ASSERT_TRUE(it && it->GetNext());
        auto* knopf = dynamic_cast<wxBitmapButton*>(it->GetNext()->GetData());
        ASSERT_TRUE(knopf);
        wxCommandEvent klick(wxEVT_BUTTON, knopf->GetId());
        klick.SetEventObject(knopf);
        knopf->GetEventHandler()->ProcessEvent(klick);
    }
    // A double click on the page's entry in the page list.
    void wechsle_zu(int seite)
    {
        wxListCtrl* liste = w->teile().seitenliste;
        wxListEvent aktiviert(wxEVT_LIST_ITEM_ACTIVATED, liste->GetId());
        aktiviert.SetEventObject(liste);
        aktiviert.m_itemIndex = seite + 1;
        liste->GetEventHandler()->ProcessEvent(aktiviert);
    }
    // Runs the window's events until the condition holds; gives up after two
    // seconds (the toolkit lays out and paints on its own clock) and answers
    // whether it held.
    template <class Bedingung>
    bool bis(Bedingung bedingung)
    {
        for (int i = 0; i < 100; ++i) {
            hvtest::pump_events(2);
            if (bedingung())
                return true;
            wxMilliSleep(20);
        }
        return false;
    }
};

}

TEST_F(Zoomleiste, AfterAPageSwitchTheSliderIsPaintedAtTheShownPagesZoom)
{
    Schiebermaler maler(schieber());
    ASSERT_TRUE(maler.bereit());
    ASSERT_TRUE(bis([&] { return maler.gelegt > 0 && maler.gemalter_Daumen == maler.daumen(); }));
    const int bei_100 = maler.daumen();
    for (int i = 0; i < 12; ++i)
        zoom_ein();
    ASSERT_EQ(schieber()->GetValue(), 220);
    ASSERT_TRUE(bis([&] { return maler.daumen() != bei_100 && maler.gemalter_Daumen == maler.daumen(); }));
    const int bei_220 = maler.daumen();

    const struct
    {
        int seite;
        int wert;
        int daumen;
    } wechsel[] = {{1, 100, bei_100}, {0, 220, bei_220}, {1, 100, bei_100}, {0, 220, bei_220}};
    for (const auto& s : wechsel) {
        SCOPED_TRACE(s.seite);
        wechsle_zu(s.seite);
        EXPECT_EQ(w->teile().zoom_Text->GetValue(), wxString::Format("%d", s.wert));
        EXPECT_EQ(schieber()->GetValue(), s.wert);
        // GTK moves the thumb, and the slider is painted there
        EXPECT_TRUE(bis([&] { return maler.daumen() == s.daumen; }));
        EXPECT_TRUE(bis([&] { return maler.gemalter_Daumen == s.daumen; }));
    }
}

}
