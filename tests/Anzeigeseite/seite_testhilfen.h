/*
 * Builds a page in a real window and drives it with synthetic events. SeitenTest puts a Testseite
 * into a Seitenfenster; its input helpers all end in zustellen, which hands the event to that
 * window or, while no window shows the page, to an editor the page keeps itself. What the page
 * asks of or reports to the main window goes to Testumgebung, which answers from fields the test
 * fills and records the rest. Kasten is the object to be placed, hit and dragged, with corner
 * codes and extents that a test can work out by hand.
 */
#pragma once
// A concrete page for window tests, an object with corner handles, a recording
// main-window stand-in and helpers that inject mouse and key events.
#include "Anzeigeseite/Fenster/Fensterflaechen.h"
#include "Objekt/Eigenschaftsdialog.h"
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/Seitenfenster.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Menue.h"
#include <memory>
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include "support/gui_helpers.h"
#include "Trees/baum_testhilfen.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"

namespace seitentest {

// The main window as the format transfer sees it: tool 1034 pressed or not,
// and its enabled state.
class Werkzeugleiste : public Seitenumgebung
{
public:
    bool gedrueckt = false;
    int aktiviert = -1;  // -1 never set, else 0 / 1
    bool is_Werkzeug_an(int w) override { return w == FORMAT_UEBERTRAGEN && gedrueckt; }
    void enable_Werkzeug(int w, bool an) override
    {
        if (w == FORMAT_UEBERTRAGEN)
            aktiviert = an;
    }
    void set_Werkzeug_an(int w, bool an) override
    {
        if (w == FORMAT_UEBERTRAGEN)
            gedrueckt = an;
    }
};

// A box with 8 x 8 corner handles; it draws itself and so measures its extent.
class Kasten : public Objekt, public CAN_attributes
{
public:
    int dialoge = 0;
    Kasten(int x, int y, int w, int h, const wxString& name = wxString()) : Objekt(x, y, x + w, y + h, name, nullptr)
    {
        // The shown extent is preset, so that it is valid before the first draw; draw and load_xml
        // set it again.
        shown_x_l = x;
        shown_x_r = x + w;
    }
    Kasten() : Kasten(0, 0, 50, 50) {}
    // The copy takes over the dialoge count as well, so a clone starts from its source's number
    // and not from 0.
    Objekt* clone() override { return new Kasten(*this); }
    int get_Position_mode() override { return 1; }
    bool has_Menuepunkt(Menuepunkt p) override
    {
        return Objekt::has_Menuepunkt(p) || ist_Sperrstufe(p) || p == Menuepunkt::Gesperrt || ist_Benutzersperre(p) ||
               p == Menuepunkt::Im_Baum_suchen || p == Menuepunkt::Eigenschaften;
    }
    // Returns 3 for the upper left corner, 4 upper right, 5 lower left and 6 lower right;
    // elsewhere the base class decides. Both limits count: for a corner at (10, 20) the point (14,
    // 16) still hits, (15, 16) does not. In a box so small that the handles overlap, the first
    // match in this order wins.
    int hit_handles(int x, int y) override
    {
        auto near = [](int a, int b) { return a - 4 <= b && b <= a + 4; };
        int m = 0;
        if (near(x_l, x) && near(y_o, y))
            m = 3;
        else if (near(x_r, x) && near(y_o, y))
            m = 4;
        else if (near(x_l, x) && near(y_u, y))
            m = 5;
        else if (near(x_r, x) && near(y_u, y))
            m = 6;
        if (m) {
            // The position is saved before a corner is reported, so it is the one from before any
            // resizing that follows.
            save_Position();
            return m;
        }
        return Objekt::hit_handles(x, y);
    }
    // The box is widened by the 4 pixels that the handles stick out, otherwise the outer part of a
    // handle would miss the object.
    bool hit_test(int x, int y) override { return x_l - 4 <= x && x <= x_r + 4 && y_o - 4 <= y && y <= y_u + 4; }
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override
    {
        shown_x_l = x_l;
        shown_x_r = x_r;
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        // Pasted boxes may span the whole integer range before they are fitted.
        auto spanne = [](int32_t von, int32_t bis) { return int(std::min<int64_t>(int64_t(bis) - von, INT32_MAX)); };
        // The spans are taken in 64 bits and capped: from -2000000000 to 2000000000 the difference
        // of 4000000000 becomes 2147483647, where a 32-bit subtraction would overflow.
        dc.DrawRectangle(x_l, y_o, spanne(x_l, x_r), spanne(y_o, y_u));
        if (selected)
            draw_selection_frame(dc, true, true, false);
    }
    void save_xml(XmlZiel e, bool top, const wxString& p, Vorlagendaten* v) override
    {
        // Both bases are called with false for top; the type name is added here, and only if the
        // caller asked for it.
        Objekt::save_xml(e, false, p, v);
        CAN_attributes::save_xml(e, false, p, v);
        if (top)
            e->AddAttribute("Objekt_Typ", "Testkasten");
    }
    void load_xml(XmlKnoten e, const wxString& p, bool f, Objekt_Ladekontext* k) override
    {
        Objekt::load_xml(e, p, f, k);
        CAN_attributes::load_xml(e, p, f, k);
        shown_x_l = x_l;
        shown_x_r = x_r;
    }
};
// Its properties "dialog" counts how often the editor opened it.
inline const Eigenschaftsdialog_Eintrag kasten_dialog(+[](Kasten& k, Objektliste*) { ++k.dialoge; });

// One entry of a context menu as it was shown.
struct Menueeintrag
{
    int id;
    bool separator_before;
    bool check;
    bool enabled;
    bool checked;
    wxString label;
    std::vector<Menueeintrag> sub;
};

// Stands in for the main window. The test sets werkzeuge, erste, baum, ansicht and
// verzeichnisbereich before the page asks for them; these pointers are not owned and have to
// outlive their use. The other fields hold what the page reported, with only the latest text per
// status field and the latest canvas size.
class Testumgebung : public Seitenumgebung, public Verzeichnisbereich
{
public:
    std::map<int, wxString> status;
    std::set<int> werkzeuge;
    std::vector<Menueeintrag> menue;
    int menues = 0;
    int zoom_ins = 0, zoom_outs = 0;
    wxSize canvas;
    Anzeigeseite* erste = nullptr;
    myTrees* baum = nullptr;
    Baumansicht* ansicht = nullptr;          // the control that shows baum, if any
    wxWindow* verzeichnisbereich = nullptr;  // where the object directories are made

    void set_Statustext(int f, const wxString& t) override { status[f] = t; }
    wxWindow* get_ObjVerz_Bereich() override { return verzeichnisbereich; }
    void zoom_in() override { ++zoom_ins; }
    void zoom_out() override { ++zoom_outs; }
    void resize_Canvas(int w, int h) override { canvas = wxSize(w, h); }
    bool is_Werkzeug_an(int w) override { return werkzeuge.count(w) > 0; }
    void show_Kontextmenu(Anzeigeseite*, Menue& m) override
    {
        // The menu is copied into plain entries at once, so a test can look at it after the call.
        // Only the last menu is kept, while menues counts them all.
        ++menues;
        menue = lesen(m);
    }
    myTrees* get_Tree() override { return baum; }
    myTrees* get_Tree_for_Seite_index(int) override { return baum; }
    // As the main window does: the item selected in the control that shows it.
    void waehle_Baumitem(const Katalogitem& item, bool) override
    {
        if (ansicht)
            ansicht->SelectItem(ansicht->get_Ansichtsitem(item));
    }
    Anzeigeseite* get_erste_Seite() override { return erste; }

    static std::vector<Menueeintrag> lesen(const Menue& m) { return lesen(m.get_Eintraege()); }
    static std::vector<Menueeintrag> lesen(const std::vector<Menue::Eintrag>& eintraege)
    {
        std::vector<Menueeintrag> v;
        // A separator gives no entry of its own but marks the next one. Entry, separator,
        // separator, entry yields two entries, the second marked; a separator at the very end
        // leaves no trace.
        bool sep = false;
        for (const Menue::Eintrag& it : eintraege) {
            if (it.art == Menue::Eintrag::trenner) {
                sep = true;
                continue;
            }
            const bool check = it.art == Menue::Eintrag::haken || it.art == Menue::Eintrag::auswahl;
            // A plain entry is reported as unchecked even if its gesetzt is on, since only check
            // and radio kinds can show it.
            Menueeintrag e{it.id, sep, check, it.an, check && it.gesetzt, Menue::Beschriftung(it), {}};
            if (it.mit_Untermenue)
                e.sub = lesen(it.untermenue);
            v.push_back(e);
            sep = false;
        }
        return v;
    }
    // Searches the top level only, so an entry of a submenu has to be looked up through sub. The
    // pointer goes stale when the next menu is shown.
    const Menueeintrag* eintrag(int id) const
    {
        for (const auto& e : menue)
            if (e.id == id)
                return &e;
        return nullptr;
    }
    std::vector<int> ids() const
    {
        std::vector<int> v;
        for (const auto& e : menue)
            v.push_back(e.id);
        return v;
    }
};

// A page that leaves drawing to the standard layers and lets the test choose its answers: familie
// serves as both page type and tree type, and nimmt_an decides whether elements are accepted. The
// counters record calls; redraws counts full redraws, not those of the overlay alone.
class Testseite : public Anzeigeseite
{
public:
    int familie = -1;
    bool nimmt_an = true;
    int redraws = 0;
    mutable int seitenmenues = 0;
    std::vector<int> link_updates;

    Testseite(Seitenumgebung* u, int w = 480, int h = 272) : Anzeigeseite(wxDefaultPosition, wxSize(w, h), nullptr)
    {
        set_Umgebung(u);
        set_Groesse(w, h);
    }
    ~Testseite() override = default;
    int check_element_supported(Objekt*&) override { return 1; }
    void redraw_all(bool s, bool f) override
    {
        ++redraws;
        // The background goes first, as the overlay has to lie on top of it.
        draw_background_layer(s);
        draw_overlay_layer(s, f);
    }
    void redraw_overlay(bool s, bool f) override { draw_overlay_layer(s, f); }
    void draw_thumbnail(bool) override {}
    Seitenlisteneintraege page_menu_entries() const override
    {
        ++seitenmenues;
        return {};
    }
    int get_Seitentyp() override { return familie; }
    int get_Tree_Typ() override { return familie; }
    void draw_background_layer(bool s) override { draw_background_standard(s); }
    void draw_overlay_layer(bool s, bool f) override { draw_overlay_standard(s, f); }
    void add_new_Seite(const wxString&) override {}
    bool can_add_element(Objekt*) override { return nimmt_an; }
    void update_links(Objekt*, int seiten) override { link_updates.push_back(seiten); }

    Objektliste* liste() { return get_aktuelle_Liste(); }
    void setze_Hintergrund(const wxBitmap& b) { Hintergrundbild = b; }
    Objekt* auswahl() { return liste()->get_Objekt(liste()->Auswahl); }
    Kasten* add(Kasten* k)
    {
        liste()->add_Objekt(k, false);
        liste()->renumber_Objekte();
        liste()->select_Objekt(-1, false, true);
        return k;
    }

    // The editor of the window that shows the page; while none does, one of
    // the page's own, as a window would make it.
    Seiteneditor* editor()
    {
        // The window is asked on every call, so its editor takes over as soon as one shows the
        // page. The page's own editor is made once and kept, because press, move and release must
        // meet the same state.
        if (Seiteneditor* e = hvtest::editor_von(this))
            return e;
        if (!eigener_Editor)
            eigener_Editor = Seiteneditor::fuer(*this);
        return eigener_Editor.get();
    }

    // ---- injected input (window pixels) ----
    // Through the window that shows the page, as the toolkit hands them on;
    // to the page's own editor while none does.
    void zustellen(wxEvent& e)
    {
        // ProcessEvent runs the handlers before it returns, so a test can check the result
        // directly without pumping events.
        if (wxWindow* fenster = hvtest::fenster_von(this)) {
            e.SetEventObject(fenster);
            fenster->GetEventHandler()->ProcessEvent(e);
        } else {
            e.SetEventObject(nullptr);
            reiche_an_Editor(*editor(), e);
        }
    }
    void maus(wxEventType typ, int x, int y, bool links, bool strg = false, bool alt = false)
    {
        wxMouseEvent e(typ);
        e.SetPosition(wxPoint(x, y));
        // An event made by hand has no button down. The state must be set for a motion to count as
        // dragging, and is false on release because the button is up by then.
        e.m_leftDown = links;
        e.SetControlDown(strg);
        e.SetAltDown(alt);
        zustellen(e);
    }
    void druecken(int x, int y, bool strg = false, bool alt = false) { maus(wxEVT_LEFT_DOWN, x, y, true, strg, alt); }
    void ziehen(int x, int y, bool strg = false, bool alt = false) { maus(wxEVT_MOTION, x, y, true, strg, alt); }
    void loslassen(int x, int y, bool strg = false, bool alt = false) { maus(wxEVT_LEFT_UP, x, y, false, strg, alt); }
    void klicken(int x, int y, bool strg = false)
    {
        druecken(x, y, strg);
        loslassen(x, y, strg);
    }
    // Sends a press, two moves and a release. From (10, 10) to (30, 50) the first move goes to
    // (20, 30), so the editor sees movement under way before the end point.
    void drag(int x0, int y0, int x1, int y1, bool alt = false)
    {
        druecken(x0, y0, false, alt);
        ziehen((x0 + x1) / 2, (y0 + y1) / 2, false, alt);
        ziehen(x1, y1, false, alt);
        loslassen(x1, y1, false, alt);
    }
    void rechtsklick(int x, int y) { maus(wxEVT_RIGHT_DOWN, x, y, false); }
    void taste(wxEventType typ, int code, bool strg = false, bool shift = false)
    {
        wxKeyEvent e(typ);
        e.m_keyCode = code;
        e.SetControlDown(strg);
        e.SetShiftDown(shift);
        zustellen(e);
    }
    // Sends key down and key up but no character event, so a handler for wxEVT_CHAR is not
    // reached.
    void tippen(int code, bool strg = false)
    {
        taste(wxEVT_KEY_DOWN, code, strg);
        taste(wxEVT_KEY_UP, code, strg);
    }
    void menue(int id) { editor()->get_Kontextmenu().waehle(id); }

private:
    // As a member of the derived class it is destroyed before the Anzeigeseite base, so the editor
    // goes while the base of its page still exists.
    std::unique_ptr<Seiteneditor> eigener_Editor;
};

// The toolkit's PNG of the picture, as the exports write it.
inline std::string png_Bytes(const wxImage& bild)
{
    // The PNG handler must be registered with wxImage beforehand; without it SaveFile fails and
    // the expectation reports it.
    wxMemoryOutputStream aus;
    EXPECT_TRUE(bild.SaveFile(aus, wxBITMAP_TYPE_PNG));
    std::string s(aus.GetSize(), '\0');
    aus.CopyTo(s.data(), s.size());
    return s;
}

// Gives left, top, right, bottom, not width and height: Kasten(10, 20, 50, 50) yields {10, 20, 60,
// 70}.
inline std::vector<int> rect(Objekt* o)
{
    return {o->x_l, o->y_o, o->x_r, o->y_u};
}

// A frame holding one test page with a recording main-window stand-in.
class SeitenTest : public ::testing::Test
{
protected:
    wxFrame* frame = nullptr;
    Testumgebung umgebung;
    Testseite* seite = nullptr;
    Seitenfenster* fenster = nullptr;

    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Seite", wxDefaultPosition, wxSize(800, 600));
        seite = new Testseite(&umgebung);
        fenster = new Seitenfenster(frame);
        fenster->zeige(seite);
        fenster->Show();
        // Set after the window has taken the page, so every test starts from the same editor
        // state.
        seite->get_Editorzustand().Raster = false;
        seite->get_Editorzustand().Alt_gedrueckt = false;
        seite->get_Editorzustand().Shift_gedrueckt = false;
        seite->get_Editorzustand().Zieh_Status = 0;
    }
    void TearDown() override
    {
        // The page is deleted here by hand, while umgebung, to which it points, is a member of the
        // fixture and still alive. Destroy only schedules the frame for deletion; pumping the
        // events lets it happen before the next test.
        delete seite;
        frame->Destroy();
        hvtest::pump_events();
    }
    Objektliste* L() { return seite->liste(); }
};

}
