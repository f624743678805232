// Pictures: sizing with the aspect ratio, turning, the XML form, storage in
// the project folder and in memory, lookup and the placeholder, drawing.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <memory>
#include "Objekt/Objektfabrik.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/Meldungsbox.h"
#include "support/temp_dir.h"
#include "objekt_testhilfen.h"

namespace Pic_Obj_test {

namespace {

// A failed save is recorded by EXPECT_TRUE without ending the helper, so the caller still gets
// whatever the stream holds. The vector is sized from the stream first because CopyTo fills at
// most the size it is given.
std::vector<unsigned char> encode(const wxImage& img, wxBitmapType typ)
{
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, typ));
    std::vector<unsigned char> out(s.GetLength());
    s.CopyTo(out.data(), out.size());
    return out;
}

// The left half has red 255, the upper half green 255, and blue is 40 throughout, so the four
// quarters all differ and a wrong turn or mirror shows in the pixels. Halves use integer division:
// a width of 5 gives two red columns and three without red.
wxImage muster(int w, int h)
{
    wxImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetRGB(x, y, x < w / 2 ? 255 : 0, y < h / 2 ? 255 : 0, 40);
    return img;
}

// The drawing is 100 x 50, but only its left half is painted. The right half stays transparent,
// which lets the drawing tests check orientation and see-through parts with one picture.
const std::string svg_text =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">"
    "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#ff0000\"/></svg>";

// Gives "x_l,y_o-x_r,y_u", so one comparison covers all four edges and a failure prints the whole
// rectangle.
std::string rect(const Objekt& o)
{
    return std::to_string(o.x_l) + "," + std::to_string(o.y_o) + "-" + std::to_string(o.x_r) + "," +
           std::to_string(o.y_u);
}

// Collects message boxes for as long as it lives and answers each with wxOK, so the tested code
// runs on without a user. The handler captures this object's address; the destructor takes it out
// before the vector is destroyed, so no later message reaches a dead object.
struct Meldungen
{
    std::vector<std::pair<wxString, wxString>> boxen;
    Meldungen()
    {
        set_Meldungsbox([this](const wxString& t, const wxString& c, long) {
            boxen.emplace_back(t, c);
            return int(wxOK);
        });
    }
    ~Meldungen() { set_Meldungsbox(nullptr); }
};

}  // namespace

// A size of 0 is derived from the other one by the original ratio: 200 x 100 with height 50
// becomes 50 * 200 / 100 = 100 wide. A picture turned by 90 uses the swapped ratio, so height 300
// gives width 150.
TEST(PicGroesse, SetAndFitSizeKeepTheRatio)
{
    struct Fall { int ow, oh, rotation; int x_l, y_o, x_r, y_u; const char* op; int a, b, anchor; const char* erwartet; };
    // The 8 asked for in the second row comes out as 20, the smallest size. In the third row both
    // sizes are given and the 10 x 10 rectangle stays. The "fit3" row shrinks 400 x 200 to 300 x
    // 150 and holds the top-right corner, so x_l moves to 400 - 300 = 100.
    const Fall faelle[] = {
        {200, 100, 0, 0, 0, 200, 100, "set", 0, 50, 0, "0,0-100,50"},
        {64, 64, 0, 0, 0, 64, 64, "set", 8, 0, 0, "0,0-20,20"},
        {80, 80, 0, 3, 4, 13, 14, "set", 80, 80, 0, "3,4-13,14"},
        {200, 100, 90, 0, 0, 100, 200, "set", 0, 300, 0, "0,0-150,300"},
        {400, 200, 0, 0, 0, 400, 200, "fit3", 300, 300, 3, "100,0-400,150"},
        {50, 50, 0, 0, 0, 50, 50, "fit", 100, 100, 0, "0,0-50,50"},
        {50, 50, 0, 0, 0, 50, 50, "fitforce", 100, 100, 0, "0,0-100,100"},
        {0, 0, 0, 5, 5, 45, 45, "set", 0, 50, 0, "5,5-45,55"},  // no original size: no ratio
    };
    for (const Fall& f : faelle) {
        Pic_Obj p;
        p.orig_width = f.ow;
        p.orig_height = f.oh;
        p.Rotation = f.rotation;
        p.x_l = f.x_l; p.y_o = f.y_o; p.x_r = f.x_r; p.y_u = f.y_u;
        const std::string op = f.op;
        // The operation also fixes the expected return value: an unforced fit of a picture that
        // already fits returns false and changes nothing, a forced one enlarges it and returns
        // true. Names other than "set" and "fit" take the forced branch; the corner comes from the
        // anchor column, not from the 3 in "fit3".
        if (op == "set")
            p.set_Size(f.a, f.b, f.anchor);
        else if (op == "fit")
            EXPECT_FALSE(p.fit_Size(f.a, f.b, false, f.anchor));
        else
            EXPECT_TRUE(p.fit_Size(f.a, f.b, true, f.anchor));
        EXPECT_EQ(rect(p), f.erwartet) << op << " " << f.ow << "x" << f.oh;
    }
}

TEST(PicDrehen, TurnsAndMirrors)
{
    Pic_Obj p;
    p.image = muster(100, 50);
    p.x_l = 10; p.y_o = 20; p.x_r = 110; p.y_u = 70;
    // A turn keeps the top-left corner and swaps width and height: 100 x 50 at 10,20 becomes 50 x
    // 100, ending at 60,120.
    p.rotate_right();
    EXPECT_EQ(rect(p), "10,20-60,120");
    EXPECT_EQ(p.Rotation, 90);
    EXPECT_EQ(p.image.GetWidth(), 50);
    // Three more quarter turns complete the circle, so the angle wraps from 270 to 0 instead of
    // reaching 360, and the rectangle is back where it began.
    for (int i = 0; i < 3; ++i)
        p.rotate_right();
    EXPECT_EQ(p.Rotation, 0);
    EXPECT_EQ(rect(p), "10,20-110,70");
    p.rotate_left();
    EXPECT_EQ(p.Rotation, 270);
    // Only the stored angle is changed here, not the pixels. The image is 50 x 100 after the
    // previous left turn, and the next one makes it 100 x 50 again, the size that the byte
    // comparison and the clone check below rely on.
    p.Rotation = 90;
    p.rotate_left();
    EXPECT_EQ(p.Rotation, 0);
    // wxImage shares its pixel data on plain assignment. Copy gives the reference its own data, so
    // mirroring cannot change both sides of the comparison.
    const wxImage vorher = p.image.Copy();
    p.mirror_horizontal();
    EXPECT_EQ(p.MirrorH, 1);
    p.mirror_horizontal();
    EXPECT_EQ(p.MirrorH, 0);
    EXPECT_EQ(0, memcmp(vorher.GetData(), p.image.GetData(), 100 * 50 * 3));
    // Mirroring switches the flag between 0 and 1; a stored value outside these two, such as 7, is
    // kept as it is.
    p.MirrorV = 7;
    p.mirror_vertical();
    EXPECT_EQ(p.MirrorV, 7);
    // A clone turned later leaves the first picture as it was.
    std::unique_ptr<Pic_Obj> k(static_cast<Pic_Obj*>(p.clone()));
    k->rotate_right();
    EXPECT_EQ(p.image.GetWidth(), 100);
}

TEST(PicDrehen, StoredTurnIsAppliedTurnFirstThenMirror)
{
    Pic_Obj p;
    wxImage img = muster(4, 2);
    p.Rotation = 90;
    p.MirrorH = 1;
    p.apply_Rotation_Mirror(img);
    // The order matters: mirroring before the turn would give a picture rotated by 180 degrees
    // against this one, and the four distinct quarters of the pattern make that visible. The
    // comparison covers 2 x 4 pixels of 3 bytes.
    const wxImage erwartet = muster(4, 2).Rotate90(true).Mirror(true);
    ASSERT_EQ(img.GetWidth(), 2);
    EXPECT_EQ(0, memcmp(img.GetData(), erwartet.GetData(), 2 * 4 * 3));
    Pic_Obj q;
    wxImage u = muster(4, 2);
    // A stored angle of 360 must not swap the sides: the 4 x 2 picture stays 4 wide.
    q.Rotation = 360;
    q.apply_Rotation_Mirror(u);
    EXPECT_EQ(u.GetWidth(), 4);
}

TEST(PicHandles, TypesDecideHandles)
{
    struct Fall { int type; int x, y; int mode; };
    // Types 0 and 5 answer with a mode of its own for each corner tried. Type 3 gives 2 in the
    // corner, the same as type 0 gives in the middle, so its corners offer no resizing. A point
    // outside the picture gives 0.
    for (const Fall& f : {Fall{0, 1, 1, 3}, Fall{0, 99, 49, 6}, Fall{3, 1, 1, 2}, Fall{5, 99, 1, 4}, Fall{0, 50, 25, 2},
                          Fall{0, 200, 200, 0}}) {
        Pic_Obj p;
        p.Type = f.type;
        // Both right edges are set to 100, so the hit test sees a 100 x 50 picture whichever of
        // the two it reads.
        p.x_r = p.shown_x_r = 100;
        p.y_u = 50;
        EXPECT_EQ(p.hit_handles(f.x, f.y), f.mode) << f.type;
    }
    // Type 2 has neither the turning entry nor position mode 1; a default-constructed picture has
    // both.
    Pic_Obj zwei;
    zwei.Type = 2;
    EXPECT_EQ(zwei.get_Position_mode(), 0);
    EXPECT_FALSE(zwei.has_Menuepunkt(Menuepunkt::Rechts_drehen));
    Pic_Obj null;
    EXPECT_TRUE(null.has_Menuepunkt(Menuepunkt::Rechts_drehen));
    EXPECT_EQ(null.get_Position_mode(), 1);
}

TEST(PicXml, ExactAttributesAndLegacyTypes)
{
    Pic_Obj p("/x/bild.png", "Bild", 0);
    p.Rotation = 90;
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(e.get(), true, wxString(), nullptr);
    // The order of the attributes is checked as well as their names. No picture was loaded, so
    // there is no "memory" attribute although the project path is empty.
    EXPECT_EQ(objtest::attribute_names(e.get()),
              (std::vector<std::string>{"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung", "simple_bez",
                                        "Selectable", "Pfad", "Type", "AlternativPfad", "Rotation", "MirrorH",
                                        "MirrorV", "Objekt_Typ"}));
    EXPECT_EQ(e->GetAttribute("Rotation"), "90");

    // The element below names no picture, so reading it fails to load one, reports exactly one
    // message and puts in the 80 pixel placeholder. The catcher has to exist before the object is
    // created.
    Meldungen m;
    auto fuenf = objtest::element({{"Objekt_Typ", "Pic_Obj"}, {"Type", "5"}, {"x_r", "30"}, {"y_u", "40"}});
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(fuenf.get(), wxString(), false, nullptr));
    auto* bild = dynamic_cast<Pic_Obj*>(o.get());
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Type, 5);
    EXPECT_EQ(rect(*bild), "0,0-30,40");  // the stored rectangle wins
    EXPECT_EQ(bild->image.GetWidth(), 80);
    ASSERT_EQ(m.boxen.size(), 1u);
}

TEST(PicSpeichern, ProjectFolderMemoryAndPlaceholder)
{
    hvtest::TempDir tmp;
    const wxImage img = muster(6, 4);
    const std::vector<unsigned char> jpeg = encode(img, wxBITMAP_TYPE_JPEG);
    const wxString jpeg_pfad = tmp.write("quelle/foto.jpg", std::string(jpeg.begin(), jpeg.end()));
    const wxString svg_pfad = tmp.write("quelle/zeichnung.svg", svg_text);

    // JPEG: kept byte for byte, stored in the project as PNG that decodes equal.
    Pic_Obj j(jpeg_pfad, "foto", 0);
    ASSERT_EQ(j.load_Image(true, wxString(), nullptr), 0);
    ASSERT_TRUE(j.image_data);
    EXPECT_EQ(*j.image_data, jpeg);
    EXPECT_FALSE(j.is_svg);
    // The rectangle was empty before loading, so it takes the picture's own size. The SVG further
    // down has a rectangle already and keeps it.
    EXPECT_EQ(rect(j), "0,0-6,4");
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    // The test never creates this folder; saving has to make it along with the picture folder
    // below it.
    const wxString projekt = tmp.path() + "/projekt";
    j.save_xml(e.get(), true, projekt, nullptr);
    const wxString name = e->GetAttribute("AlternativPfad");
    EXPECT_TRUE(name.StartsWith("Symb") && name.EndsWith(".png")) << name;
    const wxString gespeichert = projekt + "/HV-Vazarizi/Symbols/" + name;
    wxImage zurueck;
    ASSERT_TRUE(zurueck.LoadFile(gespeichert, wxBITMAP_TYPE_PNG));
    wxImage jpeg_dekodiert;
    {
        // JPEG loses detail, so the reference is the picture decoded from the same bytes and not
        // the pattern itself. PNG loses nothing, so the stored copy must match that reference in
        // every byte.
        wxMemoryInputStream in(jpeg.data(), jpeg.size());
        ASSERT_TRUE(jpeg_dekodiert.LoadFile(in, wxBITMAP_TYPE_JPEG));
    }
    EXPECT_EQ(0, memcmp(zurueck.GetData(), jpeg_dekodiert.GetData(), 6 * 4 * 3));

    // Reading the element back with the original gone finds the project copy.
    ASSERT_TRUE(wxRemoveFile(jpeg_pfad));
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(e.get(), projekt, false, nullptr));
    auto* k = dynamic_cast<Pic_Obj*>(o.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->image.GetWidth(), 6);

    // SVG: stored byte-identical, in the project and in memory.
    Pic_Obj s(svg_pfad, "zeichnung", 0);
    s.x_r = 200;
    s.y_u = 200;
    ASSERT_EQ(s.load_Image(true, wxString(), nullptr), 0);
    EXPECT_TRUE(s.is_svg);
    EXPECT_EQ(s.orig_width, 100);
    EXPECT_EQ(s.orig_height, 50);
    EXPECT_EQ(s.image.GetWidth(), 200);  // rendered stretched to the rectangle
    auto se = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    s.save_xml(se.get(), true, projekt, nullptr);
    EXPECT_TRUE(se->GetAttribute("AlternativPfad").EndsWith(".svg"));
    EXPECT_EQ(hvtest::read_file(projekt + "/HV-Vazarizi/Symbols/" + se->GetAttribute("AlternativPfad")), svg_text);
    // With an empty project path there is no folder to write to: the bytes go into the "memory"
    // attribute and AlternativPfad stays empty.
    auto me = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    s.save_xml(me.get(), true, wxString(), nullptr);
    EXPECT_EQ(me->GetAttributes()->GetNext()->GetName(), "y_o");
    EXPECT_FALSE(me->GetAttribute("memory").empty());
    EXPECT_EQ(me->GetAttribute("AlternativPfad"), "");
    // With the source file gone and no project path given, the "memory" attribute is the only
    // place the picture can come from.
    ASSERT_TRUE(wxRemoveFile(svg_pfad));
    std::unique_ptr<Objekt> mo(create_Objekt_from_xml(me.get(), wxString(), false, nullptr));
    auto* mk = dynamic_cast<Pic_Obj*>(mo.get());
    ASSERT_NE(mk, nullptr);
    EXPECT_TRUE(mk->is_svg);
    // The text form is dropped once it is decoded; from then on the bytes are held in image_data
    // only.
    EXPECT_TRUE(mk->memory.empty());
    ASSERT_TRUE(mk->image_data);
    EXPECT_EQ(std::string(mk->image_data->begin(), mk->image_data->end()), svg_text);

    // Missing picture: black 80 x 80 placeholder, message 1.052, rectangle kept.
    Meldungen m;
    Pic_Obj fehlt("/gibt/es/nicht/weg.png", "weg", 0);
    // The message shows just the file name of the original path, but this alternative name exactly
    // as stored.
    fehlt.AlternativPfad = "../../Symb1.png";
    fehlt.x_r = 33;
    EXPECT_EQ(fehlt.load_Image(true, projekt, nullptr), -1);
    EXPECT_EQ(fehlt.image.GetWidth(), 80);
    EXPECT_EQ(fehlt.image.GetHeight(), 80);
    EXPECT_EQ(fehlt.image.GetRed(40, 40), 0);
    EXPECT_EQ(fehlt.x_r, 33);
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(m.boxen[0].second, "HV-Vazarizi Message 1.052");
    EXPECT_EQ(m.boxen[0].first,
              wxString::FromUTF8("Das Bild \"weg.png\" (Originalname) bzw. \"../../Symb1.png\" (Name im "
                                 "Projektverzeichnis) konnte nicht geladen werden!\nBitte erneut laden."));
    // With false as the first argument the load still returns -1, but no second message appears.
    EXPECT_EQ(fehlt.load_Image(false, projekt, nullptr), -1);
    EXPECT_EQ(m.boxen.size(), 1u);
}

TEST(PicSpeichern, UnwritableFolderIsReported)
{
    hvtest::TempDir tmp;
    // A file where the picture folder should be.
    tmp.write("p/HV-Vazarizi", "x");
    Pic_Obj p;
    // Gives the object picture bytes to save; without them the save would have nothing to write
    // and the error path would not be reached.
    p.store_Image_png(muster(2, 2), &p.image_data);
    wxLogBuffer* puffer = new wxLogBuffer;
    wxLog* alt = wxLog::SetActiveTarget(puffer);
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    p.save_xml(e.get(), true, tmp.path() + "/p", nullptr);
    EXPECT_TRUE(puffer->GetBuffer().Contains("nicht gespeichert")) << puffer->GetBuffer();
    // The previous log target must be back in place before the buffer is deleted, or wxLog would
    // go on writing to freed memory.
    wxLog::SetActiveTarget(alt);
    delete puffer;
    // A picture that could not be written leaves the name empty, so the XML does not point to a
    // file that is not there.
    EXPECT_EQ(e->GetAttribute("AlternativPfad"), "");
}

TEST(PicZeichnen, ScalesSharplyAndFitsAfterCornerDrag)
{
    wxBitmap bmp(300, 300, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    Pic_Obj p;
    p.image = muster(2, 2);
    p.orig_width = 400;
    p.orig_height = 200;
    p.x_l = 0; p.y_o = 0; p.x_r = 300; p.y_u = 300;
    // The fit is carried out by the next draw: the 300 x 300 rectangle takes the 2:1 ratio and
    // becomes 300 x 150. The mark then returns to 0, so it acts only once.
    p.fit_corner = 3;  // bottom-left dragged: the top-right corner stays
    p.draw(dc, false, false, false);
    EXPECT_EQ(rect(p), "0,0-300,150");
    EXPECT_EQ(p.fit_corner, 0);
    // The bitmap has to be released from the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage img = bmp.ConvertToImage();
    EXPECT_EQ(img.GetRed(10, 10), 255);   // top-left quarter: red + green
    EXPECT_EQ(img.GetRed(200, 10), 0);    // nearest neighbour: no blend
    EXPECT_EQ(img.GetGreen(200, 10), 255);
    EXPECT_EQ(img.GetRed(10, 200), 255);  // below the picture: background
    EXPECT_EQ(img.GetGreen(10, 200), 255);
    EXPECT_EQ(img.GetBlue(10, 200), 255);
}

// An SVG picture is rendered again at its drawn size (turned first), and a
// sheet with the picture variants is written as a PNG when HV_PICS_PNG names
// a file, for a look by eye.
TEST(PicZeichnen, SvgRenderedAtItsSizeAndSheetOfVariants)
{
    wxBitmap bmp(520, 220, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const std::vector<unsigned char> svg(svg_text.begin(), svg_text.end());

    Pic_Obj s;
    s.x_l = 10; s.y_o = 10; s.x_r = 110; s.y_u = 60;
    ASSERT_TRUE(s.load_Image_bytes(svg, s.image, &s.is_svg, true, &s.image_data));
    s.Rotation = 90;
    s.x_r = 60; s.y_u = 110;  // turned: 50 x 100, rendered at 100 x 50 and turned
    s.draw(dc, false, false, false);
    EXPECT_EQ(s.image.GetWidth(), 50);
    EXPECT_EQ(s.image.GetHeight(), 100);

    Pic_Obj gross = s;
    gross.Rotation = 0;
    // The copy has the SVG bytes but no rendered image, so drawing must render it afresh at 200 x
    // 100.
    gross.image = wxImage();
    gross.x_l = 80; gross.y_o = 10; gross.x_r = 280; gross.y_u = 110;
    gross.draw(dc, true, false, false);

    Pic_Obj raster;
    raster.image = muster(4, 4);
    raster.orig_width = raster.orig_height = 4;
    raster.x_l = 300; raster.y_o = 10; raster.x_r = 380; raster.y_u = 90;
    raster.mirror_horizontal();
    raster.draw(dc, false, false, true);

    Pic_Obj halb;
    wxImage transparent = muster(2, 2);
    // InitAlpha starts with every pixel opaque; only the top-left one is then made transparent.
    // Stretched to 100 x 100, it covers 400,10 to 450,60, where the check at 420,30 looks.
    transparent.InitAlpha();
    transparent.SetAlpha(0, 0, 0);
    halb.image = transparent;
    halb.x_l = 400; halb.y_o = 10; halb.x_r = 500; halb.y_u = 110;
    halb.Bezeichnung = "halb";
    halb.draw(dc, true, true, false);

    dc.SelectObject(wxNullBitmap);
    const wxImage img = bmp.ConvertToImage();
    // Turned right: the red left half of the drawing is now the top half.
    EXPECT_GT(img.GetRed(35, 30), 200);
    EXPECT_LT(img.GetGreen(35, 30), 60);
    EXPECT_EQ(img.GetGreen(35, 95), 255);  // transparent part shows the page
    // Stretched sharply to 200 x 100: red fills the left half.
    EXPECT_GT(img.GetRed(170, 60), 200);
    EXPECT_LT(img.GetGreen(170, 60), 60);
    EXPECT_EQ(img.GetGreen(200, 60), 255);
    // The transparent pixel lets the page through.
    EXPECT_EQ(img.GetBlue(420, 30), 255);
    if (const char* ziel = std::getenv("HV_PICS_PNG")) {
        EXPECT_TRUE(img.SaveFile(wxString::FromUTF8(ziel), wxBITMAP_TYPE_PNG));
    }
}

TEST(PicSpeichern, RasterBytesAreWrittenAsTheirDecodedPictureInPng)
{
    // What a save writes for kept raster bytes: the picture decoded from them,
    // encoded as PNG; the same for equal bytes held apart or shared, and the
    // new picture's once an object holds other bytes.
    auto als_png = [](const std::vector<unsigned char>& bytes) {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxImage bild;
        EXPECT_TRUE(bild.LoadFile(in, wxBITMAP_TYPE_ANY));
        return encode(bild, wxBITMAP_TYPE_PNG);
    };
    const std::vector<unsigned char> a = encode(muster(6, 4), wxBITMAP_TYPE_JPEG);
    const std::vector<unsigned char> b = encode(muster(5, 7), wxBITMAP_TYPE_JPEG);
    const std::vector<unsigned char> c = encode(muster(6, 4), wxBITMAP_TYPE_BMP);
    // The expected files must differ from each other, or a save that wrote the previous picture
    // again would go unnoticed.
    ASSERT_NE(als_png(a), als_png(b));
    ASSERT_NE(als_png(a), als_png(c));
    const Bilddaten a1 = std::make_shared<const std::vector<unsigned char>>(a);
    // The sequence returns to the same shared bytes, passes equal bytes at another address and
    // then changes to other pictures and back. Reusing an earlier result is right only where the
    // content is equal.
    struct
    {
        Bilddaten bytes;
        const std::vector<unsigned char>* quelle;
    } faelle[] = {
        {a1, &a},
        {std::make_shared<const std::vector<unsigned char>>(a), &a},
        {a1, &a},
        {std::make_shared<const std::vector<unsigned char>>(b), &b},
        {std::make_shared<const std::vector<unsigned char>>(c), &c},
        {a1, &a},
    };
    hvtest::TempDir tmp;
    const wxString projekt = tmp.path() + "/projekt";
    auto gespeichert = [&](Pic_Obj& p) {
        auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
        p.save_xml(e.get(), true, projekt, nullptr);
        const std::string inhalt =
            hvtest::read_file(projekt + "/HV-Vazarizi/Symbols/" + e->GetAttribute("AlternativPfad"));
        return std::vector<unsigned char>(inhalt.begin(), inhalt.end());
    };
    // One object goes through all cases, and only its kept bytes change. Its image stays empty, so
    // the written PNG has to come from those bytes.
    Pic_Obj p;
    for (size_t i = 0; i < std::size(faelle); ++i) {
        p.image_data = faelle[i].bytes;
        EXPECT_EQ(gespeichert(p), als_png(*faelle[i].quelle)) << i;
    }
    // Without kept bytes the picture shown is written.
    Pic_Obj ohne;
    ohne.image = muster(3, 3);
    EXPECT_EQ(gespeichert(ohne), encode(muster(3, 3), wxBITMAP_TYPE_PNG));
}

TEST(PicSuchen, DataDirectorySymbolSetsAndGif)
{
    hvtest::TempDir tmp;
    // A 1 x 1 GIF with one red pixel.
    const unsigned char gif_bytes[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                                       ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    const std::vector<unsigned char> gif(std::begin(gif_bytes), std::end(gif_bytes));
    // The literal is split after \xA4 because the following "c" is a hex digit and would otherwise
    // be read as part of the escape.
    tmp.write(wxString::FromUTF8("daten/Symbols/Schalt\xC3\xA4" "chen_2017/knopf.gif"), std::string(gif.begin(), gif.end()));
    Pic_Obj::set_Datenverzeichnis(tmp.path() + "/daten/");
    // The folder in this path does not exist here; the picture is found by its file name among the
    // symbol sets of the data directory.
    Pic_Obj p("/andere/installation/knopf.gif", "knopf", 3);
    EXPECT_EQ(p.load_Image(true, wxString(), nullptr), 0);
    ASSERT_TRUE(p.image_data);
    EXPECT_EQ(*p.image_data, gif);
    EXPECT_EQ(p.orig_width, 1);
    EXPECT_EQ(rect(p), "0,0-80,80");  // Types 1 to 4 are sized to 80 x 80
    // The data directory is shared by all pictures, so it is emptied again for the tests that
    // follow.
    Pic_Obj::set_Datenverzeichnis(wxString());
}

TEST(PicBinaer, TypeAndPathTravelOnly)
{
    Pic_Obj p("/a/b.png", "b", 4);
    p.Rotation = 90;
    p.MirrorH = 1;
    Objektpuffer b;
    p.scatter_all(b);
    // Type, path and name come back from the buffer, while turn and mirror start at 0. The caller
    // owns the created object.
    std::unique_ptr<Pic_Obj> k(Pic_Obj::create_from_binary(b));
    EXPECT_EQ(k->Type, 4);
    EXPECT_EQ(k->Pfad, "/a/b.png");
    EXPECT_EQ(k->Bezeichnung, "b");
    EXPECT_EQ(k->Rotation, 0);
    EXPECT_EQ(k->MirrorH, 0);

    wxBitmap bmp(muster(5, 3));
    // A picture made from a bitmap takes its size for the rectangle and the original size, and at
    // once holds encoded bytes that decode to the same width.
    Pic_Obj eingefuegt(bmp);
    EXPECT_EQ(rect(eingefuegt), "0,0-5,3");
    EXPECT_EQ(eingefuegt.orig_width, 5);
    wxImage zurueck;
    ASSERT_TRUE(Pic_Obj::decode_raster(*eingefuegt.image_data, zurueck));
    EXPECT_EQ(zurueck.GetWidth(), 5);

    // The corner is remembered only when the second argument is true; with false the mark stays 0.
    eingefuegt.set_Eckenmarke(2, false);
    EXPECT_EQ(eingefuegt.fit_corner, 0);
    eingefuegt.set_Eckenmarke(2, true);
    EXPECT_EQ(eingefuegt.fit_corner, 2);
}

}  // namespace Pic_Obj_test
