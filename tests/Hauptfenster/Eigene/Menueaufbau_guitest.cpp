// The main window's menu bar, tool bar and page-list context menu, whole, in a
// few situations (no project, a project with pages of several families, the
// export states switched, the exchange of function data allowed or not, the
// settings that hide items, English): every menu, item and tool with its id,
// label, accelerator, help, kind, check and enable state, held against a
// checked-in listing. A change meant to alter them updates
// daten/menueaufbau.txt on purpose (the failure message prints the new listing).
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "LirvoApp.h"
#include "registry/Registry.h"
#include "support/gui_helpers.h"
#include "../../Verwaltung/verwaltung_testhilfen.h"
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace {

// The listing is collected in UTF-8, the encoding of the checked-in file, so that umlauts compare
// byte for byte.
std::string utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

// A text in quotes with its tab and line breaks made visible.
std::string zitat(wxString s)
{
    // Backslashes are doubled first. Done last, this would also double the ones put in for tabs
    // and line breaks, and a tab would come out as \\t instead of \t.
    s.Replace("\\", "\\\\");
    s.Replace("\t", "\\t");
    s.Replace("\n", "\\n");
    return "\"" + utf8(s) + "\"";
}

const char* art(wxItemKind k)
{
    switch (k) {
    case wxITEM_NORMAL:
        return "normal";
    case wxITEM_CHECK:
        return "check";
    case wxITEM_RADIO:
        return "radio";
    case wxITEM_SEPARATOR:
        return "separator";
    default:
        return "other";
    }
}

// A short checksum of a picture's pixels and alpha, so that a tool keeps its picture.
std::string bildsumme(const wxBitmap& bmp)
{
    // An invalid bitmap cannot be converted, so a tool without a picture is listed as "none".
    if (!bmp.IsOk())
        return "none";
    const wxImage bild = bmp.ConvertToImage();
    // An FNV-1a hash: each byte is xored in, then the sum is multiplied. The mask keeps it at 32
    // bits where unsigned long has 64, so the listing is the same on both.
    unsigned long h = 2166136261u;
    auto mische = [&](unsigned char c) { h = ((h ^ c) * 16777619u) & 0xFFFFFFFFu; };
    const size_t n = size_t(bild.GetWidth()) * bild.GetHeight();
    // wxImage keeps three colour bytes per pixel in one block and the alpha bytes, one per pixel,
    // in another; a 20x10 picture gives 600 bytes here and up to 200 more below.
    for (size_t i = 0; i < n * 3; ++i)
        mische(bild.GetData()[i]);
    if (bild.HasAlpha())
        for (size_t i = 0; i < n; ++i)
            mische(bild.GetAlpha()[i]);
    // The size stands beside the sum because the hash runs over a flat row of bytes and does not
    // see where a pixel row ends.
    return wxString::Format("%dx%d %08lx", bild.GetWidth(), bild.GetHeight(), h).ToStdString();
}

// Appends one line per item to aus and calls itself for submenus, with four more blanks of indent
// at each level. The text order follows the menu order, so a moved item shows up as a difference
// too.
void schreibe_Menue(const wxMenu& menue, const std::string& einzug, std::string& aus)
{
    for (const wxMenuItem* item : menue.GetMenuItems()) {
        if (item->IsSeparator()) {
            aus += einzug + "---\n";
            continue;
        }
        // An id the toolkit gave out differs from window to window.
        const std::string id = item->GetId() < 0 ? "auto" : std::to_string(item->GetId());
        aus += einzug + id + " " + zitat(item->GetItemLabel());
        if (!item->GetHelp().empty())
            aus += " help " + zitat(item->GetHelp());
        aus += item->IsSubMenu() ? " submenu" : std::string(" ") + art(item->GetKind());
        // The check state is asked for only on checkable items, as wxWidgets does not allow the
        // question for others.
        if (item->IsCheckable())
            aus += item->IsChecked() ? " [x]" : " [ ]";
        if (!item->IsEnabled())
            aus += " disabled";
        aus += "\n";
        if (item->IsSubMenu())
            schreibe_Menue(*item->GetSubMenu(), einzug + "    ", aus);
    }
}

// Each schreibe call adds a section to liste, and a test compares the whole text once at its end.
// The window belongs to wxWidgets, so w is just a pointer to it and is cleared by schliesse.
class MainWindowMenus : public hvtest::VerwaltungsTest
{
protected:
    Hauptfenster_mein* w = nullptr;
    std::string liste;

    void TearDown() override
    {
        // The window goes first, while what the base class set up for it still stands.
        schliesse();
        VerwaltungsTest::TearDown();
    }
    void schliesse()
    {
        if (!w)
            return;
        // Destroy puts off the deletion of a top-level window until events are handled, hence the
        // pump below. With w cleared, a second call does nothing, so TearDown may follow a test
        // that has already closed its window.
        w->Destroy();
        w = nullptr;
        hvtest::pump_events();
    }
    // A new window on these settings, shown.
    void neues_Fenster(const std::string& einstellungen)
    {
        // The order matters: the old window is closed before its settings file is replaced, and
        // the new file and paths are in place before the constructor runs. The file is written
        // whole, so no setting carries over from the window before.
        schliesse();
        tmp.write("cfg/user.ini", "export_on_save=0\n" + einstellungen);
        Registry::set_file_paths(tmp.file("cfg/user.ini"), tmp.file("cfg/system.ini"));
        w = new Hauptfenster_mein(nullptr);
        w->Show();
        hvtest::pump_events();
    }
    std::string ohne_Ordner(const wxString& s)
    {
        wxString t = s;
        // The temporary folder has another name in each run and would otherwise make the listing
        // differ.
        t.Replace(tmp.path(), "<tmp>");
        return utf8(t);
    }
    // The menu bar and the tool bar as an update pass leaves them.
    void schreibe(const std::string& lage)
    {
        hvtest::pump_events();
        // Runs the update handlers of the window and its children at once, so that the enable and
        // check states are current instead of waiting for idle time.
        w->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        std::string aus = "== " + lage + "\n";
        wxMenuBar* mb = w->teile().menubar;
        for (size_t m = 0; m < mb->GetMenuCount(); ++m) {
            aus += "menu " + zitat(mb->GetMenuLabel(m)) + (mb->IsEnabledTop(m) ? "" : " disabled") + "\n";
            schreibe_Menue(*mb->GetMenu(m), "    ", aus);
        }
        aus += "tools\n";
        wxToolBar* tb = w->teile().toolbar;
        for (size_t i = 0; i < tb->GetToolsCount(); ++i) {
            const wxToolBarToolBase* t = tb->GetToolByPos(int(i));
            if (t->IsSeparator()) {
                aus += "    ---\n";
                continue;
            }
            // A control placed in the tool bar has no picture or tool kind of its own, so its
            // label, enable state and, for a check box, its value are listed instead.
            if (t->IsControl()) {
                const wxControl* c = t->GetControl();
                aus += "    control " + zitat(c->GetLabel());
                if (const auto* box = dynamic_cast<const wxCheckBox*>(c))
                    aus += box->GetValue() ? " [x]" : " [ ]";
                aus += c->IsEnabled() ? "\n" : " disabled\n";
                continue;
            }
            aus += "    " + std::to_string(t->GetId()) + " " + art(t->GetKind());
            if (!t->GetLabel().empty())
                aus += " label " + zitat(t->GetLabel());
            aus += " tip " + zitat(t->GetShortHelp());
            if (!t->GetLongHelp().empty())
                aus += " help " + zitat(t->GetLongHelp());
            aus += " picture " + bildsumme(t->GetNormalBitmap());
            if (t->CanBeToggled())
                aus += t->IsToggled() ? " [x]" : " [ ]";
            if (!t->IsEnabled())
                aus += " disabled";
            aus += "\n";
        }
        liste += ohne_Ordner(aus);
    }
    // The page list's context menu for a click on entry k, or on no entry (-1).
    void schreibe_Seitenlistenmenue(const std::string& lage, int k)
    {
        wxListCtrl* l = w->teile().seitenliste;
        // Two pixels inside the lower right corner, a spot for a click beside the entries. For an
        // entry the point moves to the middle of its icon: an icon of 32x32 at (4, 2) gives (20,
        // 18).
        wxPoint punkt(l->GetClientSize().x - 2, l->GetClientSize().y - 2);
        if (k >= 0) {
            wxRect r;
            // A failed assertion leaves just this helper and the test runs on; the section is then
            // missing from liste.
            ASSERT_TRUE(l->GetItemRect(k, r, wxLIST_RECT_ICON));
            punkt = r.GetPosition() + wxPoint(r.width / 2, r.height / 2);
        }
        // The menu is filled for the point and then read through menu(), so nothing here waits for
        // a user to close a popup.
        w->seitenlistenteil().fuelle_Menue(punkt);
        std::string aus = "== page list menu, " + lage + "\n";
        schreibe_Menue(*w->seitenlistenteil().menue(), "    ", aus);
        liste += ohne_Ordner(aus);
    }
    void oeffne_Projekt()
    {
        // The order of the pages counts: zeige_Seite(1) and zeige_Seite(3) in the test below mean
        // Seite_1 and Seite_3 of this text.
        const std::string projekt =
            "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
            "<datFiles/><Seiten>"
            "<Seite_0 Typ=\"Lirvo_Seite\" Name=\"Start\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
            "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0>"
            "<Seite_1 Typ=\"Morsk_Seite\" Name=\"qzd 1\" SeitenNr=\"1\" UID=\"2\" Resolution_X=\"430\" "
            "Resolution_Y=\"242\"><Objekte/></Seite_1>"
            "<Seite_2 Typ=\"Pontor_Seite\" Name=\"Keller\" SeitenNr=\"1\" UID=\"3\" Resolution_X=\"120\" "
            "Resolution_Y=\"60\"><Objekte/></Seite_2>"
            "<Seite_3 Typ=\"TextFo_Seite\" Name=\"Text\" SeitenNr=\"1\" UID=\"4\"><Objekte/></Seite_3>"
            "</Seiten></HV-Lirvo>";
        ASSERT_TRUE(w->open_Projekt(tmp.write("p/Anlage/Anlage.xml", projekt), false));
    }
    // A project of the two web families, their pages on a picture of their own.
    void oeffne_Webprojekt()
    {
        // The picture is saved into this folder before the project file is written, so the folder
        // and its parents have to exist already.
        ASSERT_TRUE(wxFileName::Mkdir(tmp.file("p/Web"), 0777, wxPATH_MKDIR_FULL));
        const wxString bild = tmp.file("p/Web/bild.png");
        ASSERT_TRUE(wxImage(20, 10).SaveFile(bild, wxBITMAP_TYPE_PNG));
        const std::string pfad = utf8(bild);
        const std::string projekt =
            "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/>"
            "<datFiles/><Seiten>"
            "<Seite_0 Typ=\"Onlineschema_Quendel\" Name=\"Schema\" SeitenNr=\"1\" UID=\"1\" Grafikpfad=\"" +
            pfad + "\"><Objekte/></Seite_0>"
            "<Seite_1 Typ=\"Oriel_Mon_Seite\" Name=\"Mon\" Systemnr=\"4711\" UID=\"2\" Grafikpfad=\"" +
            pfad + "\"><Objekte/></Seite_1></Seiten></HV-Lirvo>";
        ASSERT_TRUE(w->open_Projekt(tmp.write("p/Web/Web.xml", projekt), false));
    }
    void zeige_Seite(int index)
    {
        Projekt* p = w->get_Projektverwaltung()->get_current_Projekt();
        // The index counts pages from 0. It is not the entry number in the page list, which has an
        // entry ahead of the first page.
        p->set_current_Seite_index(index);
        w->update_Ansicht();
        w->show_Tree();
    }
};

}

TEST_F(MainWindowMenus, MenusToolsAndPageListMenuAsListed)
{
    neues_Fenster("lang=de\n");
    schreibe("no project");
    schreibe_Seitenlistenmenue("no project", -1);

    neues_Fenster("lang=de\nSETUP_WIZ_QZ=1\nCCETE=1\n");
    schreibe("no project, every item switched on");

    oeffne_Projekt();
    schreibe("four families, the touch page shown");
    for (int k = 0; k < w->teile().seitenliste->GetItemCount(); ++k)
        schreibe_Seitenlistenmenue("entry " + std::to_string(k), k);
    schreibe_Seitenlistenmenue("no entry", -1);
    zeige_Seite(3);
    schreibe("the text page shown");
    zeige_Seite(1);
    schreibe("the controller page shown");

    // The export states build on one another: all off, then one family on, then all on and one off
    // again. Moving a call changes what the later sections show.
    w->enable_export(false, familien::ALLE);
    schreibe("every export off");
    w->enable_export(true, familien::MORSK);
    schreibe("the controller's export on");
    w->enable_export(true, familien::ALLE);
    w->enable_export(false, familien::LIRVO);
    schreibe("every export on but the touch display's");
    w->enable_dat_exchange(true);
    schreibe("function data exchange allowed");
    w->enable_dat_exchange(false);
    schreibe("function data exchange not allowed");

    {
        // The locale lives until the end of this block. The window is therefore closed inside it
        // and not left to TearDown, which would run after the translations have gone.
        std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
        neues_Fenster("lang=en\nSETUP_WIZ_QZ=1\nCCETE=1\n");
        schreibe("English, no project");
        oeffne_Projekt();
        schreibe("English, four families");
        schliesse();
    }

    // One comparison for all sections, so that a failure prints the complete new listing and not
    // just the first section that differs.
    const std::string erwartet = hvtest::read_file(HV_SOURCE_DIR "/tests/Hauptfenster/Eigene/daten/menueaufbau.txt");
    EXPECT_EQ(liste, erwartet) << "the new listing:\n" << liste;
}

// The page list's menu on the pages of the web families, which offer their own
// entries without separators.
TEST_F(MainWindowMenus, WebPagesPageListMenuAsListed)
{
    neues_Fenster("lang=de\n");
    oeffne_Webprojekt();
    // Two pages give three entries, because the entry for a new page comes first.
    ASSERT_EQ(w->teile().seitenliste->GetItemCount(), 3);
    for (int k = 0; k < w->teile().seitenliste->GetItemCount(); ++k)
        schreibe_Seitenlistenmenue("entry " + std::to_string(k), k);
    // Entry 0 is the new-page entry, entry 1 the online schema and entry 2 the monitoring page.
    // Changing the background is offered for the schema but not for the monitoring page.
    EXPECT_EQ(liste, "== page list menu, entry 0\n"
                     "    1 \"Einfügen\" normal\n"
                     "== page list menu, entry 1\n"
                     "    4 \"Umbenennen...\" normal\n"
                     "    7 \"Hintergrund ändern...\" normal\n"
                     "== page list menu, entry 2\n"
                     "    4 \"Umbenennen...\" normal\n");
}
