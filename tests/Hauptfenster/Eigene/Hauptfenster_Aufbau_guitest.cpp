/*
 * Builds the main window from a settings file written for the test and checks what the constructor
 * makes of it: menus, toolbar, language mark, recent projects, start panel, pictures and icons.
 * open_with writes the file, points the registry at it and only then creates the window, so
 * settings have to be given before construction. Later changes go through Registry or
 * LetzteProjekte and are read back from the window, the panel or the file. Registry paths, message
 * box callback and data folder are global, so they are put back after use.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Programmbilder.h"
#include "Hauptfenster/Befehle/Projektbefehle.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Hauptfenster/Eigene/My_Startpanel.h"
#include "Objekt/dialog_hook.h"
#include "LirvoApp.h"
#include "Basis/Meldungsbox.h"
#include "registry/Registry.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"
#include <wx/filedlg.h>
#include <wx/fileconf.h>
#include <wx/wfstream.h>

namespace Hauptfenster_Aufbau_guitest {

namespace {
// Holds at most one window at a time in w. A test that opens several must destroy the current one
// and reset w before the next open_with; TearDown takes care of the last.
class MainWindowConstruction : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    // Must stay below dir, because members are initialised in the order of their declaration and
    // this one uses dir.
    wxString user = dir.file("user.ini");
    Hauptfenster_mein* w = nullptr;

    void open_with(const std::string& settings)
    {
        dir.write("user.ini", settings);
        // Both paths lead into the temporary folder, which keeps the user's real settings out of
        // the test. This has to happen before the window is created, as its constructor already
        // reads them.
        Registry::set_file_paths(user, dir.file("system.ini"));
        w = new Hauptfenster_mein(nullptr);
    }
    void TearDown() override
    {
        if (w)
            w->Destroy();
        // Destroy only queues a top-level window for deletion. Running the events lets the window
        // go while the registry still points at the test's file.
        hvtest::pump_events();
        // The callbacks set by the tests refer to their local variables, so none may remain for
        // the next test.
        set_Meldungsbox({});
        Registry::set_file_paths("", "");
    }
    wxMenu* datei() { return w->teile().menubar->GetMenu(0); }
    // Lists the recent entries of the menu as slot and label, such as "4:/q/D.xml". wxID_FILE1 is
    // 5051, so subtracting 5050 gives slots 1 to 9. Empty slots are skipped but the numbers are
    // kept, which makes gaps visible.
    std::vector<wxString> recent_labels()
    {
        std::vector<wxString> out;
        for (int id = wxID_FILE1; id <= wxID_FILE9; ++id)
            if (wxMenuItem* item = datei()->FindChildItem(id))
                out.push_back(wxString::Format("%d:", id - 5050) + item->GetItemLabelText());
        return out;
    }
    // Reads a value from the settings file itself. The shared registry is closed first, so the
    // answer comes from the disk and not from an object still open in memory. A missing key and an
    // empty one both give an empty text.
    wxString stored(const wxString& key)
    {
        Registry::close_shared();
        wxFileInputStream in(user);
        wxFileConfig cfg(in);
        return cfg.Read("/" + key, "");
    }
};
}

TEST_F(MainWindowConstruction, EmptySettingsGiveTheStartState)
{
    open_with("");
    EXPECT_EQ(w->GetTitle(), "HV-Vazarizi");
    EXPECT_FALSE(w->IsMaximized());
    EXPECT_EQ(w->teile().fenster_aktiv, static_cast<wxWindow*>(w->teile().startpanel));
    wxMenuBar* bar = w->teile().menubar;
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    EXPECT_EQ(bar->GetMenuLabelText(0), "Datei");
    EXPECT_EQ(bar->GetMenuLabelText(4), "Hilfe");
    // The second and third menus have nothing to act on in the start state and are greyed out.
    EXPECT_FALSE(bar->IsEnabledTop(1));
    EXPECT_FALSE(bar->IsEnabledTop(2));
    EXPECT_EQ(bar->FindItem(1004), nullptr);  // setup wizard export
    // These four conversions appear only with the setting CCETE=1, while 1005 and 1007 below are
    // there without it.
    for (int id : {1006, 1008, 1009, 1010})
        EXPECT_EQ(bar->FindItem(id), nullptr) << id;
    for (int id : {1005, 1007})
        EXPECT_NE(bar->FindItem(id), nullptr) << id;
    EXPECT_FALSE(w->has_alle_Konvertierungen());
    EXPECT_TRUE(bar->FindItem(1011)->IsChecked());
    EXPECT_TRUE(recent_labels().empty());
    // the last item of "Datei" is the separator before the (empty) recent list
    EXPECT_TRUE(datei()->FindItemByPosition(datei()->GetMenuItemCount() - 1)->IsSeparator());
    wxToolBar* tb = w->teile().toolbar;
    // The window takes these three tools out of the bar, which is why the picture test counts 28
    // tools and not 31.
    for (int id : {1032, 1043, 1044})
        EXPECT_EQ(tb->FindById(id), nullptr) << id;
    EXPECT_EQ(tb->GetToolShortHelp(1001), "Exportieren - Lirvo");
    EXPECT_EQ(tb->GetToolShortHelp(1000), wxString::FromUTF8("Exportieren - alle Geräte"));
    EXPECT_EQ(tb->GetToolShortHelp(1025), "Funktionsdaten austauschen...");
    EXPECT_EQ(w->teile().statusbar->GetFieldsCount(), 3);
}

// The bar shows its tools' pictures only; at the window's default width of 1024 pixels
// the last tools do not fit, and the bar's menu of them showed each as a blank entry:
// it shows a tool's label, which only the grid tool had. Every tool names itself there
// with its tip, where it has no label of its own.
TEST_F(MainWindowConstruction, EveryToolHasALabelForTheBarsMenuOfToolsThatDoNotFit)
{
    open_with("");
    // The window has to be shown and its events handled before its size is compared with the
    // default width.
    w->Show();
    hvtest::pump_events();
    EXPECT_EQ(w->GetSize().x, 1024);
    wxToolBar* tb = w->teile().toolbar;
    int werkzeuge = 0;
    for (size_t i = 0; i < tb->GetToolsCount(); ++i) {
        const wxToolBarToolBase* t = tb->GetToolByPos(int(i));
        // Separators and embedded controls are not tools with a picture, so no label is expected
        // of them.
        if (t->IsSeparator() || t->IsControl())
            continue;
        ++werkzeuge;
        SCOPED_TRACE(t->GetId());
        // Tool 1035 keeps its own label Raster. For the others the label must equal the short help
        // text.
        EXPECT_EQ(t->GetLabel(), t->GetId() == 1035 ? wxString("Raster") : t->GetShortHelp());
    }
    // Guards the loop: if it skipped nearly everything, the label checks would pass without having
    // tested much.
    EXPECT_GT(werkzeuge, 20);
}

TEST_F(MainWindowConstruction, MenuLabelsAndShortcuts)
{
    open_with("");
    // Positions 6, 9, 13, 16 and 18 are not in the table, but they count, so an item added or
    // removed above shifts the rows after it.
    struct Fall {
        int position;
        const char* label;
    } faelle[] = {{0, "Neues Projekt...\tCtrl-P"},        {1, "Projekt laden...\tCtrl-O"},
                  {2, "Projekt schließen\tCtrl-F4"},      {3, "Projekt speichern\tCtrl-S"},
                  {4, "Projekt speichern unter..."},     {5, "Projektverzeichnis öffnen..."},
                  {7, "Projekteinstellungen..."},        {8, "Meldungen erstellen/bearbeiten"},
                  {10, "Veraltete Objekte aktualisieren"}, {11, "Funktionsdaten laden...\tCtrl-D"},
                  {12, "Funktionsdaten austauschen..."},  {14, "Exportieren"},
                  {15, "Konvertieren"},                   {17, "Grundeinstellungen..."},
                  {19, "Beenden"}};
    for (const auto& f : faelle) {
        wxString label = datei()->FindItemByPosition(f.position)->GetItemLabel();
        // Brings the two spellings of the shortcut, with plus or with minus, to one form, so that
        // the comparison does not depend on which of them the menu returns.
        label.Replace("Ctrl+", "Ctrl-");
        EXPECT_EQ(label, wxString::FromUTF8(f.label)) << f.position;
    }
    EXPECT_EQ(w->teile().menubar->FindItem(1017)->GetItemLabelText(), wxString::FromUTF8("Čeština"));
}

TEST_F(MainWindowConstruction, SettingsKeepOptionalItemsOnlyForExactlyOne)
{
    // Each setting switches its items on with the text 1 alone. The rows with true and 2 for
    // SETUP_WIZ_QZ leave item 1004 out, and the last row shows that the two settings work
    // independently.
    struct Fall {
        const char* settings;
        bool setup;
        bool alle;
    } faelle[] = {{"SETUP_WIZ_QZ=1\nCCETE=1\n", true, true},
                  {"SETUP_WIZ_QZ=true\nCCETE=0\n", false, false},
                  {"SETUP_WIZ_QZ=2\nCCETE=1\n", false, true}};
    for (const auto& f : faelle) {
        open_with(f.settings);
        EXPECT_EQ(w->teile().menubar->FindItem(1004) != nullptr, f.setup) << f.settings;
        EXPECT_EQ(w->has_alle_Konvertierungen(), f.alle) << f.settings;
        EXPECT_EQ(w->teile().menubar->FindItem(1009) != nullptr, f.alle) << f.settings;
        w->Destroy();
        // Cleared so that neither the next round nor TearDown touches the destroyed window. The
        // events then complete the deletion before another window is built.
        w = nullptr;
        hvtest::pump_events();
    }
}

TEST_F(MainWindowConstruction, LanguageSettingChecksExactlyOneItem)
{
    // An empty setting and the code da, for which there is no menu item, both fall back to German,
    // item 1011.
    struct Fall {
        const char* lang;
        int id;
    } faelle[] = {{"", 1011}, {"de", 1011}, {"da", 1011}, {"en", 1012}, {"fr", 1013}, {"it", 1014},
                  {"es", 1015}, {"nl", 1016}, {"cs", 1017}, {"hu", 1018}, {"ro", 1019}};
    for (const auto& f : faelle) {
        open_with(std::string("lang=") + f.lang + "\n");
        // Compares all nine items in each round, so a second mark is noticed as well as a missing
        // one.
        for (int id = 1011; id <= 1019; ++id)
            EXPECT_EQ(w->teile().menubar->FindItem(id)->IsChecked(), id == f.id) << f.lang << " " << id;
        w->Destroy();
        w = nullptr;
        hvtest::pump_events();
    }
}

TEST_F(MainWindowConstruction, MaximisedFlagAndRecentItemsFromFilledSettings)
{
    // Slot 3 is left out on purpose: the fourth project has to keep its number in the menu and on
    // the panel instead of moving up.
    open_with("MainFrame_max=2\nfile1=/p/A.xml\nfile2=/p/B.xml\nfile4=/q/D.xml\n");
    EXPECT_TRUE(w->fensterplatz().position().maximised);
    EXPECT_EQ(recent_labels(), (std::vector<wxString>{"1:/p/A.xml", "2:/p/B.xml", "4:/q/D.xml"}));
    My_Startpanel* sp = w->teile().startpanel;
    EXPECT_EQ(sp->get_Versionstext(), "HV-Vazarizi 1.31.0");
    EXPECT_TRUE(sp->get_Link(1)->IsShown());
    EXPECT_EQ(sp->get_Link(1)->GetLabel(), "A");
    // The link for the empty slot exists but is hidden, because a later slot is filled. The next
    // test shows that slots after the last filled one get no link object.
    EXPECT_FALSE(sp->get_Link(3)->IsShown());
    EXPECT_TRUE(sp->get_Link(4)->IsShown());
    EXPECT_EQ(sp->get_Link(4)->GetToolTipText(), "/q/D.xml");
}

TEST_F(MainWindowConstruction, RecentLinksAreMadeOnlyForProjectsAndKeepTheirSlotOrder)
{
    open_with("");
    My_Startpanel* sp = w->teile().startpanel;
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(sp->get_Link(k), nullptr) << k;

    // Only slot 3 is filled. The refresh makes links 1 to 3 so that they stand in slot order,
    // hides the first two and makes none for slot 4.
    Registry().write_string("file3", "/p/C.xml");
    sp->update_Dateiliste();
    ASSERT_NE(sp->get_Link(3), nullptr);
    EXPECT_TRUE(sp->get_Link(3)->IsShown());
    EXPECT_EQ(sp->get_Link(3)->GetLabel(), "C");
    for (int k : {1, 2}) {
        ASSERT_NE(sp->get_Link(k), nullptr) << k;
        EXPECT_FALSE(sp->get_Link(k)->IsShown()) << k;
    }
    EXPECT_EQ(sp->get_Link(4), nullptr);

    // Below the panel's other texts, in slot order.
    std::vector<wxWindow*> spalte;
    for (wxSizerItem* item : sp->GetSizer()->GetChildren())
        if (item->GetWindow())
            spalte.push_back(item->GetWindow());
    // Ensures that stepping back three places from the end stays inside the list.
    ASSERT_GE(spalte.size(), 3u);
    EXPECT_EQ(std::vector<wxWindow*>(spalte.end() - 3, spalte.end()),
              (std::vector<wxWindow*>{sp->get_Link(1), sp->get_Link(2), sp->get_Link(3)}));

    // Now slot 1 is filled and slot 3 emptied. The links already made are used again: the first is
    // shown with its new path, and the third is hidden.
    Registry().write_string("file3", "");
    Registry().write_string("file1", "/p/A.xml");
    sp->update_Dateiliste();
    EXPECT_TRUE(sp->get_Link(1)->IsShown());
    EXPECT_EQ(sp->get_Link(1)->GetToolTipText(), "/p/A.xml");
    EXPECT_FALSE(sp->get_Link(3)->IsShown());
}

TEST_F(MainWindowConstruction, RecentListOrderRules)
{
    // All nine slots are filled, so each new path has to push one out unless it is already listed
    // or there is a gap.
    open_with("file1=/a\nfile2=/b\nfile3=/c\nfile4=/d\nfile5=/e\nfile6=/f\nfile7=/g\nfile8=/h\nfile9=/i\n");
    LetzteProjekte letzte;
    letzte.add_Projekt("/c", datei());  // slot 3 moves to the top
    const char* erwartet[] = {"/c", "/a", "/b", "/d", "/e", "/f", "/g", "/h", "/i"};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(letzte.get_Pfad(k), erwartet[k - 1]) << k;
    // The list was c, a, b, d, e, f, g, h, i. Putting /neu in front moves each path one slot down,
    // and /i falls off the end.
    letzte.add_Projekt("/neu", datei());  // a tenth path drops the oldest
    EXPECT_EQ(letzte.get_Pfad(1), "/neu");
    EXPECT_EQ(letzte.get_Pfad(9), "/h");
    EXPECT_EQ(recent_labels().front(), "1:/neu");
    EXPECT_EQ(recent_labels().size(), 9u);

    letzte.remove_Eintrag(4, datei());  // the gap stays until the next add
    EXPECT_EQ(letzte.get_Pfad(4), "");
    EXPECT_EQ(recent_labels().size(), 8u);
    // Slots 1 to 3 come first, so the fourth label is the one after the gap. It still carries the
    // number 5.
    EXPECT_EQ(recent_labels()[3], "5:/d");
    letzte.add_Projekt("/x", datei());
    // Slot 4, which held /b, is empty. Adding /x moves the first three paths down one slot and so
    // fills the gap; /d to /h keep their slots, and no path is lost.
    const char* danach[] = {"/x", "/neu", "/c", "/a", "/d", "/e", "/f", "/g", "/h"};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(letzte.get_Pfad(k), danach[k - 1]) << k;
    // Looks at the settings file to confirm that the new order was written and not merely kept in
    // memory.
    EXPECT_EQ(stored("file1"), "/x");
}

// The start panel's links run the main window's commands: the new-project
// dialog, the file dialog of the project to open, and the recent project of
// the link's own slot (both recent files are missing, so the message names
// the one that was asked for).
TEST_F(MainWindowConstruction, StartPanelLinksRunTheMainWindowCommands)
{
    // Two missing files in slots 1 and 3 with slot 2 empty: a link that counted visible entries
    // instead of slots would open the wrong one, and the message would name another file.
    open_with(std::string("file1=") + dir.file("eins.xml").utf8_string() +
              "\nfile3=" + dir.file("drei.xml").utf8_string() + "\n");
    My_Startpanel* sp = w->teile().startpanel;
    // Searches the panel's children by their visible text and returns null if there is no such
    // link. The click helper then reports that as a failure.
    auto link_mit = [sp](const wxString& text) -> wxHyperlinkCtrl* {
        for (wxWindow* kind : sp->GetChildren())
            if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(kind); link && link->GetLabel() == text)
                return link;
        return nullptr;
    };
    auto klick = [](wxHyperlinkCtrl* link) {
        ASSERT_NE(link, nullptr);
        // Sends the event a real click would cause. ProcessEvent handles it at once, so the
        // command has finished when the helper returns and its effects can be checked directly.
        wxHyperlinkEvent ev(link, link->GetId(), link->GetURL());
        link->GetEventHandler()->ProcessEvent(ev);
    };

    int neu = 0;
    Projektbefehle::set_Neues_Projekt_Dialog([&](wxWindow*, const wxString&, const wxString&, Neues_Projekt_Wahl&) {
        ++neu;
        return false;
    });
    klick(link_mit("Neues Projekt..."));
    // TearDown resets the message box but not this dialog, and the callback refers to the local
    // counter, so it is removed here.
    Projektbefehle::set_Neues_Projekt_Dialog({});
    EXPECT_EQ(neu, 1);
    EXPECT_FALSE(w->has_Projekt());

    std::vector<wxString> dateidialoge;
    {
        // The hook exists only within this block, so it is gone before the click on the recent
        // project. Cancel ends the file dialog without a project.
        objtest::DialogHook hook([&](wxDialog* d) {
            if (auto* f = dynamic_cast<wxFileDialog*>(d))
                dateidialoge.push_back(f->GetMessage());
            return int(wxID_CANCEL);
        });
        klick(link_mit("Projekt laden..."));
        EXPECT_EQ(hook.calls, 1);
    }
    EXPECT_EQ(dateidialoge, (std::vector<wxString>{wxString::FromUTF8("Projektdatei wählen")}));
    EXPECT_FALSE(w->has_Projekt());

    std::vector<wxString> meldungen;
    set_Meldungsbox([&](const wxString& text, const wxString& caption, long) {
        meldungen.push_back(caption + ": " + text);
        // Answering No keeps the entry in the list and ends the command with this one message.
        return wxNO;
    });
    klick(sp->get_Link(3));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], wxString::FromUTF8("HV-Vazarizi Message 1.021: Die Datei \"") + dir.file("drei.xml") +
                                wxString::FromUTF8("\" existiert nicht!\nMöchten Sie den Verweis aus der Liste der "
                                                   "letzten Projekte entfernen?"));
}

TEST_F(MainWindowConstruction, MissingRecentFileMayBeRemoved)
{
    open_with(std::string("file1=") + dir.file("fehlt.xml").utf8_string() + "\nfile2=/b\n");
    std::vector<wxString> captions;
    // The callback refers to this variable, so changing it between the two calls changes the
    // answer without setting a new callback.
    int antwort = wxNO;
    set_Meldungsbox([&](const wxString&, const wxString& caption, long) {
        captions.push_back(caption);
        return antwort;
    });
    wxCommandEvent ev(wxEVT_MENU, wxID_FILE1);
    w->open_recent_Projekt(ev);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "HV-Vazarizi Message 1.021");
    // After No the path is still in its slot; the same command answered with Yes then empties it
    // and hides the link.
    EXPECT_EQ(LetzteProjekte().get_Pfad(1), dir.file("fehlt.xml"));
    antwort = wxYES;
    w->open_recent_Projekt(ev);
    EXPECT_EQ(LetzteProjekte().get_Pfad(1), "");
    EXPECT_FALSE(w->teile().startpanel->get_Link(1)->IsShown());
    // The second project keeps slot 2, as removing an entry does not close the gap.
    EXPECT_EQ(recent_labels(), (std::vector<wxString>{"2:/b"}));
}

TEST(Startpanel, DisplayNameIsTheFileNameWithoutExtension)
{
    // A dot in a folder name does not count as the start of an extension, as Anlage.alt shows, and
    // only the last extension is cut off: b.c.xml becomes b.c.
    struct Fall {
        const char* pfad;
        const char* name;
    } faelle[] = {{"/home/planer/Anlage.alt/Heizung.xml", "Heizung"},
                  {"/home/planer/Anlage.alt/Heizung", "Heizung"},
                  {"Lueftung.xml", "Lueftung"},
                  {"/a/b.c.xml", "b.c"}};
    for (const auto& f : faelle)
        EXPECT_EQ(My_Startpanel::Anzeigename(f.pfad), f.name) << f.pfad;
}

TEST_F(MainWindowConstruction, EveryToolShowsItsPicture)
{
    open_with("");
    // The handler for ICO files must be registered by the time the window has been built.
    EXPECT_NE(wxImage::FindHandler(wxBITMAP_TYPE_ICO), nullptr);
    wxToolBar* bar = w->teile().toolbar;
    int tools = 0;
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(int(i));
        // Leaves out separators and controls, which have no picture and must not enter the count
        // below.
        if (!tool->IsButton())
            continue;
        ++tools;
        const wxBitmap bmp = tool->GetNormalBitmap();
        ASSERT_TRUE(bmp.IsOk()) << tool->GetId();
        EXPECT_EQ(bmp.GetSize(), wxSize(24, 24)) << tool->GetId();
    }
    EXPECT_EQ(tools, 28);  // 31 less the three the window removes
    // The picture came from the file, not the stock placeholder.
    const wxImage undo = bar->FindById(wxID_UNDO)->GetNormalBitmap().ConvertToImage();
    const wxImage datei(Datenverzeichnis + "res/tool_undo.png");
    ASSERT_TRUE(datei.IsOk());
    // Compares the colour bytes, three for each of the 24 x 24 pixels, 1728 in all.
    EXPECT_EQ(memcmp(undo.GetData(), datei.GetData(), 24 * 24 * 3), 0);
}

TEST_F(MainWindowConstruction, ToolPicturesReadAheadAreTheFilesPictures)
{
    // As the start-up does: the pictures decoded ahead, then the window built.
    const std::vector<wxString> bilder = Programmbilder::get_Startbilder();
    EXPECT_EQ(bilder.size(), 8u + 31u);  // the icon's sizes and every tool picture
    // Has to run before the window is built, since the point is that the window then uses the
    // pictures already decoded.
    lies_PNG_voraus(bilder);
    open_with("");
    wxToolBar* bar = w->teile().toolbar;
    const struct
    {
        int id;
        const char* datei;
    } tools[] = {
        {1020, "tool_new"}, {wxID_UNDO, "tool_undo"}, {1001, "tool_export_touch"}, {1042, "tool_center_horizontal"}};
    for (const auto& t : tools) {
        const wxImage bild = bar->FindById(t.id)->GetNormalBitmap().ConvertToImage();
        const wxImage datei(Datenverzeichnis + "res/" + t.datei + ".png");
        ASSERT_TRUE(datei.IsOk()) << t.datei;
        // The sizes must agree before the bytes are compared, or memcmp could read past the end of
        // the smaller picture.
        ASSERT_EQ(bild.GetSize(), datei.GetSize()) << t.datei;
        EXPECT_EQ(memcmp(bild.GetData(), datei.GetData(), size_t(24 * 24 * 3)), 0) << t.datei;
        // wxImage keeps transparency in a separate block, which is absent for a picture without
        // it. Both must agree on that before the block is read, one byte per pixel.
        ASSERT_EQ(bild.HasAlpha(), datei.HasAlpha()) << t.datei;
        if (datei.HasAlpha()) {
            EXPECT_EQ(memcmp(bild.GetAlpha(), datei.GetAlpha(), size_t(24 * 24)), 0) << t.datei;
        }
    }
}

TEST_F(MainWindowConstruction, MissingToolPicturesLeaveToolsWithoutPictureAndAreReported)
{
    // The data folder is global. It is set to the empty temporary folder for the construction only
    // and restored before the last check, so that later tests find their pictures again.
    const wxString saved = Datenverzeichnis;
    Datenverzeichnis = dir.path() + "/";
    {
        hvtest::ExpectAssert erwartet;
        open_with("");
        // One assertion for each of the 31 tool pictures, so the three tools that the window
        // removes are counted here too.
        EXPECT_EQ(erwartet.seen(), 31);
    }
    Datenverzeichnis = saved;
    EXPECT_FALSE(w->teile().toolbar->FindById(1020)->GetNormalBitmap().IsOk());
}

TEST_F(MainWindowConstruction, WindowHasTheProgramIconInEightSizes)
{
    open_with("");
    const wxIconBundle icons = w->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 8u);
    // The order counts as well: the icons are compared by index, from the smallest to the largest.
    const int sizes[] = {16, 32, 48, 64, 96, 128, 192, 256};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(icons.GetIconByIndex(i).GetWidth(), sizes[i]);
        EXPECT_EQ(icons.GetIconByIndex(i).GetHeight(), sizes[i]);
    }
}

TEST_F(MainWindowConstruction, ProgramIconsAreThePicturesTheBuildRendered)
{
    open_with("");
    const wxIconBundle icons = w->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 8u);
    // The first and the last icon, 16 and 256 pixels wide, stand for the eight. The width read
    // from the icon also selects the file to compare with.
    for (size_t i : {size_t(0), size_t(7)}) {
        const wxIcon icon = icons.GetIconByIndex(i);
        const int n = icon.GetWidth();
        const wxImage datei(wxString::Format("%sres/hv_vazarizi_%d.png", Datenverzeichnis, n));
        ASSERT_TRUE(datei.IsOk()) << n;
        // The icon goes through a bitmap to become an image, because only an image gives access to
        // its bytes.
        const wxImage bild = wxBitmap(icon).ConvertToImage();
        ASSERT_EQ(bild.GetSize(), datei.GetSize());
        EXPECT_EQ(memcmp(bild.GetData(), datei.GetData(), size_t(n) * size_t(n) * 3), 0) << n;
        // Transparency is required on both sides, not just equal, as the comparison below reads
        // both blocks with one byte per pixel.
        ASSERT_TRUE(bild.HasAlpha() && datei.HasAlpha());
        EXPECT_EQ(memcmp(bild.GetAlpha(), datei.GetAlpha(), size_t(n) * size_t(n)), 0) << n;
    }
}

}  // namespace Hauptfenster_Aufbau_guitest
