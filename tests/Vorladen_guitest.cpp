// Preloading symbol pictures and page templates into the memory file system.
#include <gtest/gtest.h>
#include "LirvoApp.h"
#include "Basis/Meldungsbox.h"
#include "support/temp_dir.h"
#include <wx/filesys.h>
#include <wx/stream.h>
#include <vector>

namespace {
// The bytes of a memory file, or nullopt-like "<missing>" when it is not there.
std::string memory_file(const wxString& name)
{
    // An empty file gives "", so a caller can tell it from one that is not there.
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> f(fs.OpenFile("memory:" + name));
    if (!f)
        return "<missing>";
    // The stream belongs to the wxFSFile, so f has to outlive every read from it.
    wxInputStream* in = f->GetStream();
    std::string out;
    char buf[256];
    while (in->CanRead()) {
        in->Read(buf, sizeof buf);
        // Only the bytes of the last read count: 600 bytes arrive as 256, 256 and 88, and the rest
        // of the buffer is stale.
        out.append(buf, in->LastRead());
        // CanRead can still be true at the end of the data; a read that brings nothing ends the
        // loop.
        if (in->LastRead() == 0)
            break;
    }
    return out;
}
}

TEST(Preloading, SymbolsAtAnyDepthAndTemplatesLandInMemory)
{
    hvtest::TempDir data;
    const wxString set = data.path() + "/Symbols/Symbolset/";
    data.write("Symbols/Symbolset/Kessel.png", "png-1");
    data.write("Symbols/Symbolset/Heizung/Pumpe.png", "png-2");
    data.write("Symbols/Symbolset/Heizung/Tief/Ventil.svg", "<svg/>");
    data.write("Symbols/Oben.png", "png-3");
    data.write("Symbols/Symbolset/Gross.PNG", "upper case extension is not a symbol");
    data.write("Symbols/Symbolset/Notiz.txt", "no picture");
    data.write("Vorlagen/Seite.xml", "<?xml version=\"1.0\"?><Vorlage><a b=\"1\"/></Vorlage>");
    data.write("Vorlagen/kaputt.xml", "<Vorlage><a>");
    data.write("Vorlagen/nicht.txt", "<x/>");

    // The data directory is global to the program, so each test that changes it puts the old value
    // back. It is set with a closing slash, which TempDir's path lacks.
    const wxString saved = Datenverzeichnis;
    Datenverzeichnis = data.path() + "/";
    LirvoApp::load_symbols_and_templates();
    Datenverzeichnis = saved;

    // Symbols are stored under their full path, templates further down under the short name
    // "Vorlagen/" plus file name.
    EXPECT_EQ(memory_file(set + "Kessel.png"), "png-1");
    EXPECT_EQ(memory_file(set + "Heizung/Pumpe.png"), "png-2");
    EXPECT_EQ(memory_file(set + "Heizung/Tief/Ventil.svg"), "<svg/>");
    EXPECT_EQ(memory_file(data.path() + "/Symbols/Oben.png"), "png-3");
    EXPECT_EQ(memory_file(set + "Gross.PNG"), "<missing>");
    EXPECT_EQ(memory_file(set + "Notiz.txt"), "<missing>");

    // No such file was written above: the loading itself adds this entry.
    EXPECT_EQ(memory_file("Vorlagen/dummy.xml"), "dummytext");
    // A template is not copied byte for byte but parsed and written anew, which adds the encoding,
    // the indentation and the final line break.
    EXPECT_EQ(memory_file("Vorlagen/Seite.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vorlage>\n  <a b=\"1\"/>\n</Vorlage>\n");
    EXPECT_EQ(memory_file("Vorlagen/kaputt.xml"), "");  // present, without bytes
    EXPECT_EQ(memory_file("Vorlagen/nicht.txt"), "<missing>");
}

TEST(Preloading, ReadsTheDataDirectoryOfItsStartAndPutsTheFilesInWhenFinished)
{
    // Two directories with differently named files show which one was read.
    hvtest::TempDir erstes, zweites;
    erstes.write("Symbols/Erstes.png", "png-erstes");
    zweites.write("Symbols/Zweites.png", "png-zweites");
    const wxString saved = Datenverzeichnis;
    Datenverzeichnis = erstes.path() + "/";
    LirvoApp::start_preload();
    // The reading runs on its own thread: the memory file system gets the
    // files only when the preloading is finished.
    Datenverzeichnis = zweites.path() + "/";
    EXPECT_EQ(memory_file(erstes.path() + "/Symbols/Erstes.png"), "<missing>");
    LirvoApp::finish_preload();
    EXPECT_EQ(memory_file(erstes.path() + "/Symbols/Erstes.png"), "png-erstes");
    // The directory was changed before the finish, yet nothing of the second one is there: the
    // start had already settled what is read.
    EXPECT_EQ(memory_file(zweites.path() + "/Symbols/Zweites.png"), "<missing>");
    // Finished without a start, it reads the data directory of that moment.
    LirvoApp::finish_preload();
    // Restored only here, because the second finish still reads the global directory.
    Datenverzeichnis = saved;
    EXPECT_EQ(memory_file(zweites.path() + "/Symbols/Zweites.png"), "png-zweites");
}

TEST(Preloading, CountsOnlyPngPictures)
{
    hvtest::TempDir data;
    data.write("Symbols/a.png", "x");
    data.write("Symbols/s/b.png", "x");
    data.write("Symbols/s/t/c.png", "x");
    data.write("Symbols/s/t/d.svg", "x");
    int counter = 0;
    // Three of the four files count, one at each depth; d.svg does not, although the loading takes
    // SVG symbols too.
    EXPECT_EQ(LirvoApp::count_symbol_files(data.path() + "/Symbols", counter), 3);
    // A counter of its own, so that the 3 from the first call cannot reach this result.
    int none = 0;
    EXPECT_EQ(LirvoApp::count_symbol_files(data.path() + "/missing", none), 0);
}

TEST(Preloading, AtStartUpWaitsForTheFirstIdleMomentAndThenOpensTheWaitingFiles)
{
    hvtest::TempDir data;
    data.write("Symbols/Leerlauf.png", "png-idle");
    std::vector<wxString> boxen;
    // The handler refers to the local boxen, so it has to be removed before the test ends.
    set_Meldungsbox([&](const wxString& text, const wxString&, long) {
        boxen.push_back(text);
        return int(wxOK);
    });
    const wxString saved = Datenverzeichnis;
    Datenverzeichnis = data.path() + "/";
    LirvoApp& app = wxGetApp();
    // This file is never written: the message about it is the sign that the opening was tried.
    const wxString fehlt = data.file("fehlt.xml");

    app.preload_when_idle();
    EXPECT_TRUE(app.is_preloading_pending());
    EXPECT_EQ(memory_file(data.path() + "/Symbols/Leerlauf.png"), "<missing>");
    // A file handed over before the preloading waits for it.
    app.set_pending_files(fehlt);
    wxCommandEvent abgabe(EVT_OPEN_PENDING, ID_OPEN_PENDING);
    // Called directly instead of through the event queue, so its effect can be checked at once: no
    // message, and the file stays in the list.
    app.on_open_files(abgabe);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(app.get_pending_files().size(), 1u);

    // One idle round, run by hand, does both steps: it preloads and then opens the waiting file.
    app.ProcessIdle();
    Datenverzeichnis = saved;
    // Taken out before the checks, since the ASSERT below leaves the test at once when it fails.
    set_Meldungsbox(nullptr);
    EXPECT_FALSE(app.is_preloading_pending());
    EXPECT_EQ(memory_file(data.path() + "/Symbols/Leerlauf.png"), "png-idle");
    // Then the waiting file was taken up (it does not exist: its message).
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], wxString::Format(wxString::FromUTF8("Die Datei %s konnte nicht geöffnet werden!"), fehlt));
    EXPECT_TRUE(app.get_pending_files().empty());
}
