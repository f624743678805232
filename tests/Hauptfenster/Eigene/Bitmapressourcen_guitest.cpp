/*
 * Checks how pictures are found, decoded and scaled: by name through GetBitmapResource, by path
 * through lade_PNG with its reading ahead, and for a screen factor through Icon_fuer_Bildschirm.
 * One test loads the pictures of the real data directory; the ScratchRes tests point the global
 * Datenverzeichnis at a temporary folder and write their own files there. Those files are plain
 * rectangles of differing sizes, so the size of a result tells which file, or which state of a
 * file, it came from. Failed loads are recognised by an empty bitmap together with one recorded
 * assertion.
 */
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "LirvoApp.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"
#include <wx/imagbmp.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

namespace {
// The report GetBitmapResource gives for a picture that cannot be had, as the
// test's assertion handler records it (function: condition (message)).
std::string report_for(const wxString& name)
{
    // Compared as a whole string, so a change to the wording or to the function name in the report
    // has to be repeated here.
    return "GetBitmapResource: \"Assert failure\" (Bitmap resource \"" + name.ToStdString() +
           "\" could not be loaded.)";
}

// A picture that is not empty: at least one pixel is drawn.
bool has_visible_pixel(const wxBitmap& bmp)
{
    // A picture without an alpha channel counts as visible at its first pixel; with one, a single
    // pixel above zero is enough. Fully transparent pictures therefore fail.
    const wxImage img = bmp.ConvertToImage();
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x)
            if (!img.HasAlpha() || img.GetAlpha(x, y) > 0)
                return true;
    return false;
}

// Image file of the given type and size, as bytes.
std::string image_bytes(int w, int h, wxBitmapType type)
{
    wxImage img(w, h);
    img.SetRGB(wxRect(0, 0, w, h), 200, 40, 40);
    wxMemoryOutputStream out;
    // Saving needs a handler for the type to be registered, which for ICO is ensured by SetUp of
    // the fixture below.
    EXPECT_TRUE(img.SaveFile(out, type));
    // CopyTo writes into memory that already exists, so the string gets its full length first.
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// Points the data directory at a scratch folder for one test.
class ScratchRes : public ::testing::Test
{
protected:
    hvtest::TempDir dir;
    // Taken when the fixture is constructed, before SetUp replaces the global.
    wxString saved = Datenverzeichnis;
    void SetUp() override
    {
        // Registered only when absent, since the handler list belongs to the whole process and
        // outlives the test; wxImage takes ownership of the new handler.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
            wxImage::AddHandler(new wxICOHandler);
        // The closing slash is needed because file names are appended directly, as in
        // Datenverzeichnis + "res/".
        Datenverzeichnis = dir.path() + "/";
    }
    // Runs after a failed assertion too, so later tests in the same process find the real data
    // directory again.
    void TearDown() override { Datenverzeichnis = saved; }
    void put(const wxString& file, const std::string& bytes) { dir.write("res/" + file, bytes); }
};
}

TEST(Bitmapressourcen, EveryToolAndTreePictureOfTheDataDirectoryLoads)
{
    // The data directory of the build (set by the test main).
    const char* const tools[] = {
        "tool_new", "tool_open", "tool_save", "tool_close", "tool_dat_load", "tool_dat_exchange",
        "tool_validate", "tool_export", "tool_export_touch", "tool_export_Pontor", "tool_export_textfo",
        "tool_export_Morsk", "tool_undo", "tool_redo", "tool_copy", "tool_paste", "tool_change_backg",
        "tool_template_save", "tool_template_edit", "tool_template_paste", "tool_transfer_formatting",
        "tool_grid", "tool_selectable", "tool_align_left", "tool_align_right", "tool_align_bottom",
        "tool_align_top", "tool_center_vertical", "tool_center_horizontal", "tool_distribute_vertical",
        "tool_distribute_horizontal"};
    const char* const trees[] = {
        "tree_root", "tree_link", "tree_text", "tree_unlocked_extern", "tree_unlocked_intern",
        "tree_locked_extern", "tree_locked_intern", "tree_line", "tree_rechteck", "tree_kreis",
        "tree_symbole", "tree_ev", "tree_av", "tree_par", "tree_in", "tree_out", "tree_mirsa", "tree_fkt",
        "tree_fix", "tree_trell", "tree_can", "tree_sys", "tree_unlocked_extern_grp",
        "tree_locked_extern_grp", "tree_knob", "tree_button", "tree_dat", "tree_liste", "tree_vorlage",
        "tree_quendel_trell", "tree_pontor_intern", "tree_quendel_nw", "tree_textlink", "tree_url_link",
        "tree_vor", "tree_zurueck", "tree_animated_image", "tree_animated_text", "tree_spacer",
        "tree_linie", "tree_quendel_dat", "tree_quendel_can"};
    // These counts make a name dropped from or added to the lists a deliberate change.
    ASSERT_EQ(std::size(tools), 31u);
    ASSERT_EQ(std::size(trees), 42u);
    // The count runs on across tests, so only the difference at the end tells whether loading
    // these pictures raised a report.
    const int before = hvtest::assertion_count();
    for (const char* name : tools) {
        const wxBitmap bmp = GetBitmapResource(name);
        ASSERT_TRUE(bmp.IsOk()) << name;
        EXPECT_EQ(bmp.GetSize(), wxSize(24, 24)) << name;
        EXPECT_TRUE(has_visible_pixel(bmp)) << name;
    }
    for (const char* name : trees) {
        const wxBitmap bmp = GetBitmapResource(name);
        ASSERT_TRUE(bmp.IsOk()) << name;
        EXPECT_EQ(bmp.GetSize(), wxSize(16, 16)) << name;
        EXPECT_TRUE(has_visible_pixel(bmp)) << name;
    }
    EXPECT_EQ(hvtest::assertion_count(), before);
    // The program icon and the other SVG pictures the main window reads by file name.
    for (const char* svg : {"hv_vazarizi.svg", "zoom_fit.svg", "zoom_in.svg", "zoom_out.svg",
                            "hauptf_neue_seite.svg"})
        EXPECT_TRUE(wxFileExists(Datenverzeichnis + "res/" + svg)) << svg;
}

TEST_F(ScratchRes, MissingPictureGivesEmptyBitmapAndReportWithTheName)
{
    // Has to exist before the call, so that the report is counted here as expected.
    hvtest::ExpectAssert erwartet;
    const wxBitmap bmp = GetBitmapResource("gibt_es_nicht_xyz");
    EXPECT_FALSE(bmp.IsOk());
    EXPECT_EQ(erwartet.seen(), 1);
    EXPECT_EQ(erwartet.last_message().ToStdString(), report_for("gibt_es_nicht_xyz"));
}

TEST_F(ScratchRes, OnlyTheFirstExistingFormatIsTried)
{
    // The three good pictures differ in size, which shows the format chosen: 30x20 is the PNG,
    // 12x34 the BMP and 16x16 the ICO.
    const std::string png = image_bytes(30, 20, wxBITMAP_TYPE_PNG);
    const std::string bmp = image_bytes(12, 34, wxBITMAP_TYPE_BMP);
    const std::string ico = image_bytes(16, 16, wxBITMAP_TYPE_ICO);
    const std::string kaputt = "not a picture at all";
    const struct
    {
        const char* name;
        // Only "bad" and null have a meaning of their own; another text just asks for the good
        // picture of that column.
        const char* ico;   // file contents, null for no file
        const char* bmp;
        const char* png;
        wxSize size;       // (0, 0): empty result with a report
    } cases[] = {
        {"png_only", nullptr, nullptr, "png", {30, 20}},
        {"bmp_only", nullptr, "bmp", nullptr, {12, 34}},
        {"bmp_before_png", nullptr, "bmp", "png", {12, 34}},
        {"ico_before_png", "ico", nullptr, "png", {16, 16}},
        {"ico_before_bmp", "ico", "bmp", nullptr, {16, 16}},
        {"damaged_ico_hides_png", "bad", nullptr, "png", {0, 0}},
        {"damaged_ico_hides_bmp", "bad", "bmp", "png", {0, 0}},
        {"damaged_bmp_hides_png", nullptr, "bad", "png", {0, 0}},
        {"damaged_png", nullptr, nullptr, "bad", {0, 0}},
    };
    // Example: damaged_bmp_hides_png writes the unreadable text as .bmp beside a good 30x20 .png.
    // The result must still be empty with one report, because the existing BMP is chosen before
    // its content is known and the PNG is no fallback.
    auto bytes = [&](const char* which, const std::string& good) {
        return std::string(which) == "bad" ? kaputt : good;
    };
    for (const auto& c : cases) {
        if (c.ico)
            put(wxString(c.name) + ".ico", bytes(c.ico, ico));
        if (c.bmp)
            put(wxString(c.name) + ".bmp", bytes(c.bmp, bmp));
        if (c.png)
            put(wxString(c.name) + ".png", bytes(c.png, png));
        // New for each case, so the count starts at zero. The case names differ as well, which
        // keeps files of earlier cases from being found.
        hvtest::ExpectAssert erwartet;
        const wxBitmap got = GetBitmapResource(c.name);
        if (c.size == wxSize(0, 0)) {
            EXPECT_FALSE(got.IsOk()) << c.name;
            EXPECT_EQ(erwartet.seen(), 1) << c.name;
            EXPECT_EQ(erwartet.last_message().ToStdString(), report_for(c.name)) << c.name;
        } else {
            ASSERT_TRUE(got.IsOk()) << c.name;
            EXPECT_EQ(got.GetSize(), c.size) << c.name;
            EXPECT_EQ(got.GetScaleFactor(), 1.0) << c.name;  // the test screen has factor 1
            EXPECT_EQ(erwartet.seen(), 0) << c.name;
        }
    }
}

TEST_F(ScratchRes, EveryCallReadsTheFileAgain)
{
    // The same name gives 10x10 and, after overwriting, 20x8; a bitmap kept from the first call
    // would fail the second check.
    put("wechselnd.png", image_bytes(10, 10, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(GetBitmapResource("wechselnd").GetSize(), wxSize(10, 10));
    put("wechselnd.png", image_bytes(20, 8, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(GetBitmapResource("wechselnd").GetSize(), wxSize(20, 8));
}

TEST_F(ScratchRes, PictureReadAheadIsTakenOnceThenTheFileIsReadAgain)
{
    const wxString voraus = dir.path() + "/res/voraus.png";
    const wxString kaputt = dir.path() + "/res/kaputt.png";
    const wxString anderes = dir.path() + "/res/anderes.png";
    put("voraus.png", image_bytes(10, 10, wxBITMAP_TYPE_PNG));
    put("kaputt.png", "not a picture at all");
    put("anderes.png", image_bytes(3, 3, wxBITMAP_TYPE_PNG));
    // One path holds a good picture and the other undecodable text, to cover both outcomes of
    // reading ahead.
    lies_PNG_voraus({voraus, kaputt});
    // Not read ahead: read from its file (and the reading ahead is done then).
    EXPECT_EQ(lade_PNG(anderes).GetSize(), wxSize(3, 3));
    // Overwritten only after the load above has waited for the reading ahead; earlier, the new
    // content could have been picked up instead. From here on, 10x10 can only come from memory and
    // 20x8 only from the file.
    put("voraus.png", image_bytes(20, 8, wxBITMAP_TYPE_PNG));
    put("kaputt.png", image_bytes(7, 5, wxBITMAP_TYPE_PNG));

    // The picture decoded ahead, as the file was then; after that the file as it is.
    EXPECT_EQ(lade_PNG(voraus).GetSize(), wxSize(10, 10));
    // The first call used up the stored picture, so this one goes to the file.
    EXPECT_EQ(lade_PNG(voraus).GetSize(), wxSize(20, 8));
    // A file that did not decode ahead is read as usual.
    EXPECT_EQ(lade_PNG(kaputt).GetSize(), wxSize(7, 5));
    // The tool pictures take the same way.
    lies_PNG_voraus({voraus});
    // Loaded for its waiting again: voraus.png must be decoded at 20x8 before the next line
    // replaces it with 4x4.
    EXPECT_EQ(lade_PNG(anderes).GetSize(), wxSize(3, 3));
    put("voraus.png", image_bytes(4, 4, wxBITMAP_TYPE_PNG));
    // The name resolves to the path that was read ahead, so the stored 20x8 is handed out once and
    // the following call sees the 4x4 file.
    EXPECT_EQ(GetBitmapResource("voraus").GetSize(), wxSize(20, 8));
    EXPECT_EQ(GetBitmapResource("voraus").GetSize(), wxSize(4, 4));
}

TEST(Bitmapressourcen, IconIsScaledByTheScreenFactor)
{
    // The edge length is multiplied by the factor and cut to whole pixels: 15 * 1.5 = 22.5 gives
    // 22. At 0.5 the 16 pixels stay, although 8 would be the product.
    const struct
    {
        int seite;
        double faktor;
        int pixel;
    } cases[] = {
        {16, 1.0, 16}, {16, 2.0, 32}, {15, 1.5, 22},  // 22.5 truncated
        {16, 0.5, 16},                                 // never shrunk
    };
    for (const auto& c : cases) {
        wxImage img(c.seite, c.seite);
        const wxBitmap bmp = Icon_fuer_Bildschirm(img, c.faktor);
        ASSERT_TRUE(bmp.IsOk());
        EXPECT_EQ(bmp.GetSize(), wxSize(c.pixel, c.pixel)) << c.faktor;
        // The bitmap carries the factor asked for even where the pixels were left alone, as at
        // 0.5.
        EXPECT_EQ(bmp.GetScaleFactor(), c.faktor);
        if (c.faktor >= 1) {
            // The logical width follows from the truncated pixels, so 22 / 1.5 is about 14.67 and
            // not 15; hence the comparison as floating point with a tolerance.
            EXPECT_NEAR(bmp.GetLogicalWidth(), c.pixel / c.faktor, 1e-9) << c.faktor;
        }
    }
}
