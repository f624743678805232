#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Menue.h"
#include "support/gui_helpers.h"
#include "hauptfenster_testhilfen.h"
#include "registry/Registry.h"
#include <wx/dcmemory.h>
#include <algorithm>

using hvtest::befehl;
using hvtest::HauptfensterTest;
using hvtest::Listenseite;

namespace {

// The main window as a page's environment, but its context menu is kept
// for the test to click in instead of popping up.
class Menueumgebung : public Seitenumgebung
{
public:
    explicit Menueumgebung(Hauptfenster_mein* w) : w(w) {}
    Menue* menue = nullptr;
    void show_Kontextmenu(Anzeigeseite*, Menue& m) override { menue = &m; }
    void run_Seitenbefehl(Anzeigeseite* seite, int befehl) override
    {
        w->seitenumgebung().run_Seitenbefehl(seite, befehl);
    }

private:
    Hauptfenster_mein* w;
};

}  // namespace

TEST_F(HauptfensterTest, PageListNumbersPagesAfterTheNewPageEntryWithThumbnails)
{
    projekt_mit({"Heizung", "Lüftung", "Solar"});
    EXPECT_EQ(eintraege(), (std::vector<wxString>{"Neue Seite", "Heizung", wxString::FromUTF8("Lüftung"), "Solar"}));
    EXPECT_FALSE(w->seitenlistenteil().has_neue_Seite_am_Ende());  // three pages fit
    // every thumbnail drawn afresh by the project menu rebuild
    EXPECT_EQ(Listenseite::inhalte, 3);
    const std::vector<wxBitmapBundle>& bilder = projekt()->get_Vorschaubilder();
    ASSERT_EQ(bilder.size(), 4u);
    for (size_t i = 1; i < bilder.size(); ++i)
        EXPECT_EQ(bilder[i].GetDefaultSize(), wxSize(96, 96)) << i;
    EXPECT_FALSE(w->seitenlistenteil().is_Seiteneintrag(0));
    EXPECT_TRUE(w->seitenlistenteil().is_Seiteneintrag(3));
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi - Anlage - [Heizung]");

    // a rebuild for one page draws only that page's content
    Listenseite::inhalte = 0;
    w->update_Seitenliste(false, 1);
    EXPECT_EQ(Listenseite::inhalte, 1);
    w->update_Seitenliste(false, -1);
    EXPECT_EQ(Listenseite::inhalte, 1);

    // activating entry 3 shows page index 2
    wxListEvent aktiv(wxEVT_LIST_ITEM_ACTIVATED);
    aktiv.m_itemIndex = 3;
    w->seitenlistenteil().on_aktiviert(aktiv);
    EXPECT_EQ(projekt()->get_current_Seite_index(), 2);
    EXPECT_EQ(w->teile().fenster_aktiv, hvtest::fenster_von(seite(2)));
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi - Anlage - [Solar]");
    EXPECT_EQ(gewaehlt(), std::vector<int>{3});
}

TEST_F(HauptfensterTest, ManyPagesGetATrailingNewPageEntry)
{
    std::vector<const char*> namen(40, "Seite");
    projekt_mit(namen);
    ASSERT_TRUE(w->seitenlistenteil().has_neue_Seite_am_Ende());
    EXPECT_EQ(w->teile().seitenliste->GetItemCount(), 42);
    EXPECT_EQ(eintraege().back(), "Neue Seite");
    EXPECT_FALSE(w->seitenlistenteil().is_Seiteneintrag(41));
    EXPECT_TRUE(w->seitenlistenteil().is_Seiteneintrag(40));
    EXPECT_EQ(projekt()->get_Vorschaubilder().size(), 42u);
}

// The trailing new-page entry comes exactly when the entries overflow the
// list as the list itself lays them out, at every page count from one page
// to more than could fit the list as bare pictures side by side.
TEST_F(HauptfensterTest, TheTrailingNewPageEntryComesWhenTheListsOwnLayoutOverflows)
{
    projekt_mit({"1"});
    wxListCtrl* l = w->teile().seitenliste;
    const wxSize flaeche = l->GetClientSize();
    const int quadrate = ((flaeche.x + 20) / 96) * ((flaeche.y + 20) / 96);
    ASSERT_GT(quadrate, 2);
    int mit_Ende = 0;
    for (int n = 1; n <= quadrate + 1; ++n) {
        if (n > 1) {
            auto* s = new Listenseite(projekt(), 0, -1, 0);
            s->set_Name(wxString::Format("%d", n));
            seiten()->add_Seite(s, false);
        }
        w->update_Seitenliste(false, -1);
        ASSERT_EQ(l->GetItemCount(), n + 1 + (w->seitenlistenteil().has_neue_Seite_am_Ende() ? 1 : 0));
        // The list's own extent of the new-page entry and the pages.
        if (w->seitenlistenteil().has_neue_Seite_am_Ende()) {
            ++mit_Ende;
            l->DeleteItem(n + 1);
        }
        wxRect r;
        l->GetItemRect(0, r);
        const wxRect ansicht = l->GetViewRect();
        EXPECT_EQ(w->seitenlistenteil().has_neue_Seite_am_Ende(),
                  ansicht.height - 20 > flaeche.y || ansicht.width - 20 > flaeche.x)
            << n << " pages";
    }
    EXPECT_GT(mit_Ende, 0);
    EXPECT_LT(mit_Ende, quadrate);
    w->update_Seitenliste(false, -1);
}

// A page whose thumbnail is a colour of its own: the list's picture tells
// which page's thumbnail an entry shows.
class Farbseite : public Listenseite
{
public:
    Farbseite(Projekt* projekt, int nummer) : Listenseite(projekt, 0, -1), nummer(nummer) {}
    void draw_thumbnail(bool neu) override
    {
        Listenseite::draw_thumbnail(neu);
        Vorschau.SetRGB(wxRect(0, 0, 96, 96), farbe().Red(), farbe().Green(), farbe().Blue());
    }
    wxColour farbe() const { return wxColour(nummer % 256, nummer / 256, 200); }
    const int nummer;
};

class GrosseSeitenliste : public HauptfensterTest
{
protected:
    // A project of `n` coloured pages, shown like an opened project.
    void projekt_mit_Farbseiten(int n)
    {
        w->get_Projektverwaltung()->add_Projekt(tmp.file("p/Anlage/Anlage"));
        for (int i = 0; i < n; ++i) {
            auto* s = new Farbseite(projekt(), i);
            s->set_Name(wxString::Format("Seite %d", i + 1));
            seiten()->add_Seite(s, false);
        }
        projekt()->set_current_Seite_index(0);
        w->update_Projektmenue();
        w->update_Ansicht();
        w->show_Tree();
    }
    // The colour in the middle of the picture entry k shows.
    wxColour bild_von(int k)
    {
        const wxImage b = projekt()->get_Vorschaubilder().at(k).GetBitmap(wxSize(96, 96)).ConvertToImage();
        return wxColour(b.GetRed(48, 48), b.GetGreen(48, 48), b.GetBlue(48, 48));
    }
    // Whether entry k lies in the list's view.
    bool im_Blick(int k)
    {
        wxListCtrl* l = w->teile().seitenliste;
        wxRect r;
        return l->GetItemRect(k, r) && r.Intersects(wxRect(l->GetClientSize()));
    }
    // Scrolls entry k into view and lets the list draw.
    void zeige_Eintrag(int k)
    {
        w->teile().seitenliste->EnsureVisible(k);
        w->teile().seitenliste->Update();
        hvtest::pump_events();
    }
    Farbseite* farbseite(int i) { return static_cast<Farbseite*>(seiten()->get_Seite(i)); }
};

// Opening a project draws the thumbnails of the entries in view only; the
// others are drawn when they come into view, each showing its own page.
TEST_F(GrosseSeitenliste, ThumbnailsAreDrawnAsTheirEntriesComeIntoView)
{
    projekt_mit_Farbseiten(200);
    ASSERT_EQ(projekt()->get_Vorschaubilder().size(), 202u);
    ASSERT_TRUE(im_Blick(1));
    ASSERT_FALSE(im_Blick(150));
    const int gezeichnet = Listenseite::inhalte;
    EXPECT_GT(gezeichnet, 0);
    EXPECT_LT(gezeichnet, 50);
    EXPECT_EQ(bild_von(1), farbseite(0)->farbe());
    EXPECT_TRUE(seiten()->get_Seite(149)->is_thumbnail_due());
    EXPECT_NE(bild_von(150), farbseite(149)->farbe());

    zeige_Eintrag(150);
    ASSERT_TRUE(im_Blick(150));
    EXPECT_FALSE(seiten()->get_Seite(149)->is_thumbnail_due());
    EXPECT_EQ(bild_von(150), farbseite(149)->farbe());
    EXPECT_GT(Listenseite::inhalte, gezeichnet);

    // scrolled through the whole list, every entry shows its own page
    for (int k = 1; k <= 200; k += 5)
        zeige_Eintrag(k);
    zeige_Eintrag(200);
    EXPECT_EQ(Listenseite::inhalte, 200);
    for (int k = 1; k <= 200; ++k)
        EXPECT_EQ(bild_von(k), farbseite(k - 1)->farbe()) << k;
}

// A page changed while its entry is out of view gets its content drawn
// anew when the entry comes into view, even after later rebuilds of the list.
TEST_F(GrosseSeitenliste, AChangedPageOutOfViewIsDrawnAnewWhenShown)
{
    projekt_mit_Farbseiten(200);
    zeige_Eintrag(150);
    zeige_Eintrag(1);
    ASSERT_FALSE(im_Blick(150));
    Listenseite::inhalte = 0;
    w->update_Seitenliste(false, 149);
    w->update_Seitenliste(false, -1);
    EXPECT_EQ(Listenseite::inhalte, 0);
    EXPECT_TRUE(seiten()->get_Seite(149)->is_thumbnail_due());
    zeige_Eintrag(150);
    EXPECT_EQ(Listenseite::inhalte, 1);
    EXPECT_EQ(bild_von(150), farbseite(149)->farbe());
}

// The list's entries as its paint draws them, on the list's background.
wxImage Bild_der_Liste(Hauptfenster_mein* w)
{
    wxListCtrl* l = w->teile().seitenliste;
    const wxSize g = l->GetChildren().front()->GetClientSize();
    wxBitmap b(g, 24);
    {
        wxMemoryDC dc(b);
        dc.SetBackground(wxBrush(l->GetBackgroundColour()));
        dc.Clear();
        w->seitenlistenteil().zeichne(dc, wxRegion(wxRect(g)));
    }
    return b.ConvertToImage();
}

wxColour Farbe_bei(const wxImage& b, int x, int y)
{
    return wxColour(b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y));
}

// Where the toolkit places entry k's picture and label, as its hit test tells.
struct Trefferflaechen
{
    wxRect bild, text;
};

Trefferflaechen Trefferflaechen_von(wxListCtrl* l, int k)
{
    wxRect e;
    l->GetItemRect(k, e);
    Trefferflaechen t;
    for (int y = e.y - 6; y <= e.GetBottom() + 6; ++y)
        for (int x = e.x - 6; x <= e.GetRight() + 6; ++x) {
            int art = 0;
            if (l->HitTest(wxPoint(x, y), art) != k)
                continue;
            wxRect& flaeche = (art & wxLIST_HITTEST_ONITEMICON) ? t.bild : t.text;
            flaeche = flaeche.IsEmpty() ? wxRect(x, y, 1, 1) : flaeche.Union(wxRect(x, y, 1, 1));
        }
    return t;
}

// The list draws the entries a paint touches itself: an entry scrolled into
// view shows its thumbnail and its label where the toolkit's icon view places
// them, and a selected entry's label is highlighted.
TEST_F(GrosseSeitenliste, AnEntryScrolledIntoViewIsDrawnWhereTheToolkitPlacesIt)
{
    projekt_mit_Farbseiten(200);
    seiten()->get_Seite(141)->set_Name("Ein recht langer Name einer Seite");
    w->update_Seitenliste(false, -1);
    wxListCtrl* l = w->teile().seitenliste;
    zeige_Eintrag(144);
    l->SetItemState(142, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    l->SetItemState(140, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    const wxImage bild = Bild_der_Liste(w);
    const wxColour grund = l->GetBackgroundColour();
    for (int k : {140, 141, 142, 144}) {
        SCOPED_TRACE(k);
        const Trefferflaechen t = Trefferflaechen_von(l, k);
        ASSERT_TRUE(wxRect(bild.GetSize()).Contains(t.bild.GetTopLeft() + wxPoint(95, 95)));
        ASSERT_TRUE(wxRect(bild.GetSize()).Contains(t.text));
        // the thumbnail fills the picture's first 96 x 96 pixels
        const wxColour farbe = farbseite(k - 1)->farbe();
        EXPECT_EQ(Farbe_bei(bild, t.bild.x, t.bild.y), farbe);
        EXPECT_EQ(Farbe_bei(bild, t.bild.x + 95, t.bild.y + 95), farbe);
        EXPECT_EQ(Farbe_bei(bild, t.bild.x - 1, t.bild.y + 48), grund);
        EXPECT_EQ(Farbe_bei(bild, t.bild.x + 96, t.bild.y + 48), grund);
        EXPECT_EQ(Farbe_bei(bild, t.bild.x + 48, t.bild.y + 96), grund);
        // the label's text lies in its place, its highlight with the selection
        int schrift = 0;
        for (int y = t.text.y; y <= t.text.GetBottom(); ++y)
            for (int x = t.text.x; x <= t.text.GetRight(); ++x)
                schrift += Farbe_bei(bild, x, y) != Farbe_bei(bild, t.text.x + 1, t.text.y + 1);
        EXPECT_GT(schrift, 20);
        // (the label's last rows may lie under the list's scroll bar)
        int davor = 0;
        for (int y = t.text.y; y <= t.text.GetBottom() - 6; ++y)
            for (int x = t.text.x - 6; x < t.text.x - 2; ++x)
                davor += Farbe_bei(bild, x, y) != grund;
        EXPECT_EQ(davor, 0);
        // the highlight: the label's rectangle two pixels up and left
        const bool markiert = k == 140 || k == 142;
        const int mitte = t.text.y + t.text.height / 2;
        EXPECT_EQ(Farbe_bei(bild, t.text.x - 2, mitte) != grund, markiert);
        EXPECT_EQ(Farbe_bei(bild, t.text.GetRight() - 2, mitte) != grund, markiert);
        EXPECT_EQ(Farbe_bei(bild, t.text.GetRight() - 1, mitte), grund);
        EXPECT_EQ(Farbe_bei(bild, t.text.x + 4, t.text.y - 2) != grund, markiert);
        EXPECT_EQ(Farbe_bei(bild, t.text.x + 4, t.text.y - 3), grund);
    }
}

// Selecting, renaming and activating work on an entry far down a long list.
TEST_F(GrosseSeitenliste, AnEntryFarDownTheListIsSelectedRenamedAndShown)
{
    projekt_mit_Farbseiten(200);
    wxListCtrl* l = w->teile().seitenliste;
    w->markiere_Seitenlisteneintrag(170);
    ASSERT_TRUE(im_Blick(170));
    EXPECT_EQ(l->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 170);
    wxTextCtrl* editor = l->EditLabel(170);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetValue(), "Seite 170");
    editor->SetValue("Umbenannt");
    l->EndEditLabel(false);
    hvtest::pump_events();
    EXPECT_EQ(seiten()->get_Seite(169)->get_Name(), "Umbenannt");
    EXPECT_EQ(l->GetItemText(170), "Umbenannt");
    wxListEvent aktiviert(wxEVT_LIST_ITEM_ACTIVATED, l->GetId());
    aktiviert.SetEventObject(l);
    aktiviert.m_itemIndex = 170;
    l->GetEventHandler()->ProcessEvent(aktiviert);
    EXPECT_EQ(projekt()->get_current_Seite_index(), 169);
    EXPECT_TRUE(im_Blick(170));
    EXPECT_FALSE(seiten()->get_Seite(169)->is_thumbnail_due());
    EXPECT_EQ(bild_von(170), farbseite(169)->farbe());
}

// A double click on an entry in view opens its page and leaves the list where
// it stands: the entry stays under the pointer, so a second double click opens
// the same page.
TEST_F(GrosseSeitenliste, ActivatingAnEntryInViewDoesNotScrollTheList)
{
    projekt_mit_Farbseiten(60);
    wxListCtrl* l = w->teile().seitenliste;
    zeige_Eintrag(40);
    zeige_Eintrag(25);  // the list scrolled back: entry 25 stands at the left
    hvtest::pump_events();
    const int mitte = [&] {
        for (int k = 26; k < 60; ++k)
            if (wxRect r; l->GetItemRect(k, r) && r.GetRight() > l->GetClientSize().x / 2)
                return k;
        return -1;
    }();
    ASSERT_GT(mitte, 0);
    ASSERT_TRUE(im_Blick(mitte + 2));  // not the last entry in view
    const wxPoint sicht = l->GetViewStart();
    wxRect vorher;
    ASSERT_TRUE(l->GetItemRect(mitte, vorher));
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        wxListEvent aktiviert(wxEVT_LIST_ITEM_ACTIVATED, l->GetId());
        aktiviert.SetEventObject(l);
        aktiviert.m_itemIndex = mitte;
        l->GetEventHandler()->ProcessEvent(aktiviert);
        hvtest::pump_events();
        EXPECT_EQ(projekt()->get_current_Seite_index(), mitte - 1);
        EXPECT_EQ(l->GetViewStart().x, sicht.x);
        wxRect nachher;
        ASSERT_TRUE(l->GetItemRect(mitte, nachher));
        EXPECT_EQ(nachher.x, vorher.x);
    }
}

TEST_F(HauptfensterTest, ZoomActsOnTheShownPage)
{
    projekt_mit({"Heizung", "Solar"});
    seite(0)->set_Zoom(0.755);
    w->update_Ansicht();
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "75");  // truncated, not rounded
    w->teile().zoom_Schieber->SetValue(93);
    w->seitenumgebung().zoom_out();
    EXPECT_DOUBLE_EQ(seite(0)->get_Zoom(), 0.9);
    w->seitenumgebung().zoom_out();
    EXPECT_DOUBLE_EQ(seite(0)->get_Zoom(), 0.8);
    EXPECT_EQ(hvtest::fenster_von(seite(0))->GetClientSize(), wxSize(256, 192));
    w->teile().zoom_Text->ChangeValue("450");
    wxCommandEvent enter(wxEVT_TEXT_ENTER);
    w->teile().zoom_Text->GetEventHandler()->ProcessEvent(enter);
    EXPECT_DOUBLE_EQ(seite(0)->get_Zoom(), 4.0);
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "400");
    // each page keeps its own zoom
    wxListEvent aktiv(wxEVT_LIST_ITEM_ACTIVATED);
    aktiv.m_itemIndex = 2;
    w->seitenlistenteil().on_aktiviert(aktiv);
    EXPECT_EQ(w->teile().zoom_Text->GetValue(), "100");
    EXPECT_DOUBLE_EQ(seite(0)->get_Zoom(), 4.0);
}

TEST_F(HauptfensterTest, ContextMenuOffersThePageMenuOnPagesAndPasteElsewhere)
{
    projekt_mit({"Heizung", "Solar"});
    wxListCtrl* l = w->teile().seitenliste;
    auto labels = [&]() {
        std::vector<wxString> t;
        for (wxMenuItem* item : w->seitenlistenteil().menue()->GetMenuItems())
            t.push_back(wxString::Format("%d ", item->GetId()) + item->GetItemLabelText());
        return t;
    };
    wxRect r;
    ASSERT_TRUE(l->GetItemRect(2, r, wxLIST_RECT_ICON));
    w->seitenlistenteil().fuelle_Menue(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
    EXPECT_EQ(labels(), (std::vector<wxString>{"0 Kopieren", wxString::FromUTF8("2 Löschen"), "4 Umbenennen...",
                                               "5 als Startseite festlegen"}));
    ASSERT_TRUE(l->GetItemRect(0, r, wxLIST_RECT_ICON));
    w->seitenlistenteil().fuelle_Menue(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
    EXPECT_EQ(labels(), std::vector<wxString>{wxString::FromUTF8("1 Einfügen")});
    w->seitenlistenteil().fuelle_Menue(wxPoint(l->GetClientSize().x - 2, l->GetClientSize().y - 2));
    EXPECT_EQ(labels(), std::vector<wxString>{wxString::FromUTF8("1 Einfügen")});
}

TEST_F(HauptfensterTest, RenamingTheNewPageEntryIsRefused)
{
    projekt_mit({"Heizung"});
    wxListEvent beginn(wxEVT_LIST_BEGIN_LABEL_EDIT);
    beginn.m_itemIndex = 0;
    w->seitenlistenteil().on_umbenennen_beginnt(beginn);
    EXPECT_FALSE(beginn.IsAllowed());
    beginn.Allow();
    beginn.m_itemIndex = 1;
    w->seitenlistenteil().on_umbenennen_beginnt(beginn);
    EXPECT_TRUE(beginn.IsAllowed());
}

TEST_F(HauptfensterTest, FormatTransferTurnsStickyOnASecondClickAndStopsOnCommands)
{
    projekt_mit({"Heizung"});
    wxToolBar* t = w->teile().toolbar;
    Registry reg;
    reg.write_string("Format_Ueb_Typ", "Rechteck");
    wxCommandEvent klick(wxEVT_MENU, 1034);
    // one click: on for one object
    t->ToggleTool(1034, true);
    Aktion::zu_id(1034)->ausfuehren(*w, klick);
    EXPECT_TRUE(t->GetToolState(1034));
    EXPECT_EQ(reg.read_string("perm_format_uebernehmen"), "");
    ASSERT_TRUE(w->formatuebertragung().timer_aktiv());
    // a second click before the event loop ran the timer: sticky
    t->ToggleTool(1034, false);
    Aktion::zu_id(1034)->ausfuehren(*w, klick);
    EXPECT_TRUE(t->GetToolState(1034));
    EXPECT_EQ(reg.read_string("perm_format_uebernehmen"), "1");
    EXPECT_FALSE(w->formatuebertragung().timer_aktiv());

    // a left click in the page list ends it
    wxMouseEvent links(wxEVT_LEFT_DOWN);
    w->formatuebertragung().on_Mausklick(links);
    EXPECT_FALSE(t->GetToolState(1034));
    EXPECT_EQ(reg.read_string("perm_format_uebernehmen"), "0");
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "");

    // releasing the tool ends it too
    reg.write_string("Format_Ueb_Typ", "Text");
    t->ToggleTool(1034, true);
    Aktion::zu_id(1034)->ausfuehren(*w, klick);
    hvtest::pump_events();
    t->ToggleTool(1034, false);
    Aktion::zu_id(1034)->ausfuehren(*w, klick);
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "");

    // Escape with the tool on only ends the transfer
    t->ToggleTool(1034, true);
    wxKeyEvent esc(wxEVT_KEY_DOWN);
    esc.m_keyCode = WXK_ESCAPE;
    w->on_key_down(esc);
    EXPECT_FALSE(t->GetToolState(1034));
}

// The page's own entries in the canvas's menu (a right click on an empty
// spot) act as in the page list's menu, on the shown page whatever the list
// has selected.
TEST_F(HauptfensterTest, ThePageEntriesOfTheCanvasMenuActOnTheShownPage)
{
    const struct
    {
        int eintrag;
        std::vector<int> antworten;
        std::vector<wxString> namen, meldungen;
        bool an = true;
    } faelle[] = {
        {5, {wxYES}, {"B", "A", "C"}, {"HV-Vazarizi Message 1.048"}},
        // The shown page is never deleted: the entry is offered disabled.
        {2, {}, {"A", "B", "C"}, {}, false},
        {4, {}, {"A", "B", "C"}, {}},
        {0, {}, {"A", "B", "C"}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        projekt_mit({"A", "B", "C"});
        projekt()->set_current_Seite_index(1);
        w->update_Ansicht();
        waehle({3});
        Menueumgebung umgebung(w);
        Listenseite* b = seite(1);
        b->set_Umgebung(&umgebung);
        hvtest::Testeditor editor(*b);
        editor->on_right_down(Mauseingabe{200, 200});
        ASSERT_EQ(umgebung.menue, &editor->get_Kontextmenu());
        ASSERT_NE(umgebung.menue->finde(f.eintrag), nullptr);
        EXPECT_EQ(umgebung.menue->is_an(f.eintrag), f.an);
        // The label edit starts on this entry (its text field may close
        // again at once when another window takes the focus).
        long bearbeitet = -1;
        auto beginn = [&bearbeitet](wxListEvent& e) {
            bearbeitet = e.GetIndex();
            e.Skip();
        };
        w->teile().seitenliste->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, beginn);
        antworten = f.antworten;
        boxen.clear();
        if (f.an)
            umgebung.menue->waehle(f.eintrag);
        hvtest::pump_events();
        EXPECT_EQ(seitennamen(), f.namen);
        EXPECT_EQ(captions(), f.meldungen);
        w->teile().seitenliste->Unbind(wxEVT_LIST_BEGIN_LABEL_EDIT, beginn);
        // Only renaming opens the shown page's label for editing.
        EXPECT_EQ(bearbeitet, f.eintrag == 4 ? 2 : -1);
        if (w->teile().seitenliste->GetEditControl())
            w->teile().seitenliste->EndEditLabel(true);
        if (f.eintrag == 0) {
            // The shown page is in the page clipboard.
            waehle({3});
            wxCommandEvent einfuegen(wxEVT_MENU, 1);
            w->seitenlistenteil().on_Menuebefehl(einfuegen);
            const std::vector<wxString> n = seitennamen();
            ASSERT_EQ(n.size(), 4u);
            EXPECT_EQ(std::count_if(n.begin(), n.end(), [](const wxString& s) { return s.StartsWith("B"); }), 2);
        }
        b->set_Umgebung(nullptr);
        antworten = {wxNO};
        befehl(w, Aktion::id_von("projekt.schliessen"));
        ASSERT_FALSE(w->has_Projekt());
    }
}

// The icon view scrolls sideways only; the ordinary wheel, which the toolkit hands on as
// a step up or down, moved nothing. Down moves the list forward, up back.
TEST_F(HauptfensterTest, TheOrdinaryWheelScrollsThePageList)
{
    std::vector<const char*> namen(40, "Seite");
    projekt_mit(namen);
    hvtest::pump_events();
    wxListCtrl* l = w->teile().seitenliste;
    wxWindow* flaeche = l->GetChildren().front();
    auto drehe = [&](int drehung) {
        wxMouseEvent rad(wxEVT_MOUSEWHEEL);
        rad.m_wheelRotation = drehung;
        rad.m_wheelDelta = 120;
        rad.m_linesPerAction = 3;
        rad.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        rad.SetEventObject(flaeche);
        flaeche->GetEventHandler()->ProcessEvent(rad);
        hvtest::pump_events();
        return l->GetViewStart().x;
    };
    ASSERT_EQ(l->GetViewStart().x, 0);
    EXPECT_EQ(drehe(-120), 3);
    EXPECT_EQ(drehe(-240), 9);
    EXPECT_EQ(drehe(120), 6);
}

namespace {

// An interface-device page whose picture is a colour; its page dialog (the picture
// dialog and the properties dialog alike) gives it another. As a real page's, its
// thumbnail shows the content drawn when it was last drawn anew.
class Bildseite : public Listenseite
{
public:
    Bildseite(Projekt* projekt) : Listenseite(projekt, 0, -1, 2) {}
    void draw_thumbnail(bool neu) override
    {
        Listenseite::draw_thumbnail(neu);
        if (neu)
            inhalt = farbe;
        Vorschau.SetRGB(wxRect(0, 0, 96, 96), inhalt.Red(), inhalt.Green(), inhalt.Blue());
    }
    wxColour inhalt;
    static int bearbeite(Bildseite& s, int)
    {
        s.farbe = wxColour(s.farbe.Red() + 40, 30, 30);
        return 1;
    }
    wxColour farbe{20, 30, 30};
};
const Seitendialog_Eintrag bildseite_dialog(&Bildseite::bearbeite);

}  // namespace

// The page list's "Bild laden..." and "Eigenschaften..." on a page that is not shown
// drew the shown page's thumbnail anew, or none, and left the changed page's as it was.
TEST_F(GrosseSeitenliste, APageChangedFromThePageListGetsItsThumbnailAnewWhenNotShown)
{
    projekt_mit_Farbseiten(2);
    auto* b = new Bildseite(projekt());
    b->set_Name("Bild");
    seiten()->add_Seite(b, false);
    w->update_Seitenliste(true, -1);
    hvtest::pump_events();
    ASSERT_EQ(bild_von(3), b->farbe);
    for (int eintrag : {7, 3}) {  // "Bild laden...", "Eigenschaften..."
        SCOPED_TRACE(eintrag);
        waehle({3});
        wxCommandEvent e(wxEVT_MENU, eintrag);
        w->seitenlistenteil().on_Menuebefehl(e);
        hvtest::pump_events();
        EXPECT_EQ(projekt()->get_current_Seite_index(), 0);
        EXPECT_EQ(bild_von(3), b->farbe);
        EXPECT_EQ(bild_von(1), farbseite(0)->farbe());
    }
}

// The list's least width is the best width the toolkit finds for its entries,
// given once the entries are placed, so that a layout of the window does not
// place and measure every entry again; without entries the list has its own
// least size back.
TEST_F(HauptfensterTest, ThePageListsLeastWidthIsTheToolkitsForItsEntries)
{
    wxListCtrl* l = w->teile().seitenliste;
    const wxSize eigen = l->GetMinSize();
    ASSERT_EQ(eigen, wxSize(-1, 150));
    const std::vector<const char*> viele(40, "Seite");
    const std::vector<const char*> lang = {"Kurz", "Eine sehr lange Bezeichnung der Seite im Heizraum", "Mittel"};
    struct Fall
    {
        const char* was;
        std::vector<const char*> namen;
        int sichtbar;  // the entry scrolled into view before the list is rebuilt
    };
    for (const Fall& f : {Fall{"one page", {"Heizung"}, 0}, Fall{"overflowing", viele, 0},
                          Fall{"a long name", lang, 0}, Fall{"scrolled", viele, 38}}) {
        SCOPED_TRACE(f.was);
        projekt_mit(f.namen);
        if (f.sichtbar > 0) {
            l->EnsureVisible(f.sichtbar);
            w->update_Seitenliste(false, -1);
        }
        hvtest::pump_events();
        const wxSize gegeben = l->GetEffectiveMinSize();
        EXPECT_NE(l->GetMinSize().x, wxDefaultCoord);
        l->SetMinSize(eigen);
        EXPECT_EQ(gegeben, l->GetEffectiveMinSize());
        antworten = {wxNO};
        befehl(w, Aktion::id_von("projekt.schliessen"));
        ASSERT_FALSE(w->has_Projekt());
        EXPECT_EQ(l->GetMinSize(), eigen);
    }
}
