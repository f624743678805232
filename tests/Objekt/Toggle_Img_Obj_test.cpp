// The value-dependent picture: defaults, binary and XML forms with the three
// destinations of the picture bytes, copies, loading with its fallbacks and
// message 1.068, the export's picture lookup, drawing and the property command.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <functional>
#include <memory>
#include <unistd.h>
#include "Basis/Meldungsbox.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt_Ladekontext.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Vorlagendaten.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"
#include "support/temp_dir.h"
#include "toggle_img_testhilfen.h"

using namespace toggleimgtest;

TEST(Toggle_Img_Obj, NewObjectDefaults)
{
    Toggle_Img_Obj t;
    EXPECT_EQ(t.Bezeichnung, "animiertes Bild");
    EXPECT_EQ(t.x_l, 0);
    EXPECT_EQ(t.x_r, 0);
    EXPECT_EQ(t.y_u, 0);
    EXPECT_EQ(t.anz, 2);
    EXPECT_EQ(t.typ, 0);
    EXPECT_EQ(t.preview, 0);
    EXPECT_EQ(t.Type, 0);
    // The derived class has its own array Pfad, which hides the single path of Pic_Obj, so the
    // base path has to be named with its class.
    EXPECT_TRUE(t.Toggle_Img_Obj::Pic_Obj::Pfad.EndsWith("/transp.png"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t.values[i], i);
        EXPECT_FALSE(t.Bilder[i]);
        EXPECT_TRUE(t.Pfad[i].empty() && t.APfad[i].empty() && t.memory[i].empty());
        EXPECT_FALSE(t.is_SVG[i]);
    }
    EXPECT_FALSE(t.rerender);
    EXPECT_EQ(t.get_Position_mode(), 1);
    for (int m = 0; m < 30; ++m)
        EXPECT_EQ(t.has_Menuepunkt(Menuepunkt(m)),
                  m == 0 || m == 13 || m == 14 || m == 15 || m == 17 || m == 23 || m == 24 || m == 25)
            << m;
    EXPECT_FALSE(t.has_Bildbefehle());
}

// Checked from both sides: scatter_all must give the bytes of the four part writers in order, and
// the drag format's factory must rebuild an object from them. Entry data set on the source has to
// be gone in the result.
TEST(Toggle_Img_Obj, BinaryFormCarriesThePartsButNoEntries)
{
    Toggle_Img_Obj t;
    t.x_l = 5, t.y_o = 6, t.x_r = 50, t.y_u = 70;
    t.can_knoten = 300, t.can_index = 70000;
    t.typ = 1, t.anz = 4, t.preview = 3, t.can_bez = wxString::FromUTF8("Außentemperatur");
    t.Toggle_Img_Obj::Pic_Obj::Pfad = "/x/transp.png";
    t.Pfad[0] = "/a.png";
    t.Bilder[0] = bytes("x");
    t.values[0] = 77;
    Objektpuffer puffer;
    t.scatter_all(puffer);
    // Objekt part, ten bus ints, typ/anz/preview and the name, Type and path.
    Objektpuffer erwartet;
    // A class-qualified call runs exactly that part's writer without virtual dispatch. The buffers
    // are compared as a whole, so swapping two of these calls would fail the test even though each
    // part is right.
    t.Objekt::scatter(erwartet);
    t.CAN_attributes::scatter(erwartet);
    t.Toggle_Basis::scatter(erwartet);
    t.Pic_Obj::scatter(erwartet);
    // The length is passed on because the integers put zero bytes into the buffer; building the
    // string from the pointer alone would stop at the first of them.
    auto text = [](const Objektpuffer& b) {
        return std::string(static_cast<const char*>(b.GetData()), b.GetDataLen());
    };
    EXPECT_EQ(text(puffer), text(erwartet));
    EXPECT_NE(text(puffer).find(std::string(t.can_bez.utf8_str())), std::string::npos);

    const Dragformat* f = find_Dragformat(typeid(Toggle_Img_Obj));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->nummer, 20);
    EXPECT_EQ(get_Dragkennung(*f), "LIRVO_ID,Toggle_Img_Obj");
    std::unique_ptr<Objekt> o(f->fabrik(puffer));
    auto* n = dynamic_cast<Toggle_Img_Obj*>(o.get());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->x_l, 5);
    EXPECT_EQ(n->y_u, 70);
    EXPECT_EQ(n->can_knoten, 300);
    EXPECT_EQ(n->can_index, 70000);
    EXPECT_EQ(n->typ, 1);
    EXPECT_EQ(n->anz, 4);
    EXPECT_EQ(n->preview, 3);
    EXPECT_EQ(n->can_bez, t.can_bez);
    EXPECT_EQ(n->Toggle_Img_Obj::Pic_Obj::Pfad, "/x/transp.png");
    EXPECT_TRUE(n->Pfad[0].empty());
    EXPECT_FALSE(n->Bilder[0]);
    EXPECT_EQ(n->values[0], 0);
}

TEST(Toggle_Img_Obj, ProjectSaveWritesCopiesIntoImagesAndTheEntryAttributes)
{
    hvtest::TempDir dir, projekt;
    auto t = mit_Bildern(dir);
    t->anz = 3;  // entry 2 without a picture
    t->values[0] = -5;
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    t->save_xml(&e, true, projekt.path(), nullptr);

    const std::vector<wxString> kopf = {"x_l", "y_o", "x_r", "y_u", "Sondertype", "Bezeichnung", "simple_bez",
                                        "Selectable", "can_knoten", "can_index", "can_subindex", "dat_numb",
                                        "fkt_id", "fkt_typ", "dev_id", "anw_sp", "show_unit", "numb_comma",
                                        "anz", "typ", "preview", "can_bez", "Objekt_Typ"};
    EXPECT_EQ(attribute(&e), kopf);
    EXPECT_EQ(e.GetAttribute("Objekt_Typ"), "Toggle_Img_Obj");
    const wxXmlNode* images = e.GetChildren();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetName(), "Images");
    EXPECT_EQ(images->GetAttributes(), nullptr);
    EXPECT_EQ(images->GetNext(), nullptr);
    const std::vector<wxString> eintrag = {"value", "Pfad", "APfad"};
    const wxString n0 = "0_" + id(*t) + ".png", n1 = "1_" + id(*t) + ".svg";
    // Each state below anz gets its node, also the one without a picture: Img_2 is written with an
    // empty APfad and adds no file, which is why three nodes stand against two files.
    for (int i = 0; i < 3; ++i) {
        const wxXmlNode* c = kind(images, i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetName(), wxString::Format("Img_%d", i));
        EXPECT_EQ(attribute(c), eintrag);
    }
    EXPECT_EQ(kind(images, 3), nullptr);
    EXPECT_EQ(kind(images, 0)->GetAttribute("value"), "-5");
    EXPECT_EQ(kind(images, 0)->GetAttribute("Pfad"), t->Pfad[0]);
    EXPECT_EQ(kind(images, 0)->GetAttribute("APfad"), n0);
    EXPECT_EQ(kind(images, 1)->GetAttribute("APfad"), n1);
    EXPECT_EQ(kind(images, 2)->GetAttribute("APfad"), "");
    // Saving also changes the object: the name of the copy is kept in APfad, where a later load or
    // export looks when the original file is gone.
    EXPECT_EQ(t->APfad[0], n0);
    // The dot of the folder "a.b" is no extension: the name's comes from the file name.
    const wxString ordner = projekt.path() + "/HV-Vazarizi/Images/";
    EXPECT_EQ(hvtest::read_file(ordner + n0), png(4, 3, 200));
    EXPECT_EQ(hvtest::read_file(ordner + n1), als_text(t->Bilder[1]));
    wxArrayString dateien;
    EXPECT_EQ(wxDir::GetAllFiles(ordner, &dateien), 2u);

    // An existing copy of the same name is left as it is.
    ASSERT_TRUE(wxFileName::FileExists(ordner + n0));
    // Three other bytes take the place of the picture; if the second save wrote the copy again,
    // the PNG bytes would be back.
    projekt.write("HV-Vazarizi/Images/" + n0, "alt");
    wxXmlNode e2(wxXML_ELEMENT_NODE, "Objekt_0");
    t->save_xml(&e2, false, projekt.path(), nullptr);
    EXPECT_EQ(hvtest::read_file(ordner + n0), "alt");
    EXPECT_FALSE(e2.HasAttribute("Objekt_Typ"));
}

TEST(Toggle_Img_Obj, CopyNameTakesTheExtensionFromTheFileNameOnly)
{
    Toggle_Img_Obj t;
    const wxString i = id(t);
    const struct
    {
        const char* pfad;
        wxString name;
    } faelle[] = {{"", ""},
                  {"C:/Bilder/aus.png", "0_" + i + ".png"},
                  {"/home/u.v/ohne", "0_" + i},
                  {"C:\\a.b\\x.JPG", "0_" + i + ".JPG"},
                  {"/p/a.tar.gz", "0_" + i + ".gz"}};
    // With /home/u.v/ohne the only dot belongs to the folder, so the name ends after the id.
    // a.tar.gz gives just .gz, JPG keeps its capitals, and a backslash separates folders as a
    // slash does, so a.b does not count. An empty path gives an empty name, not a bare number.
    for (const auto& f : faelle) {
        t.Pfad[0] = f.pfad;
        EXPECT_EQ(t.Kopiename(0), f.name) << f.pfad;
    }
}

TEST(Toggle_Img_Obj, ClipboardPutsTheBytesIntoMemoryAndReplacesAnOlderFile)
{
    hvtest::TempDir dir;
    auto t = mit_Bildern(dir);
    const wxString n0 = "0_" + id(*t) + ".png";
    // wxMemoryFSHandler refuses to add a name that is already there and keeps the old content. The
    // save therefore has to take the older file out first, or a second copy of the object would
    // paste stale bytes.
    wxMemoryFSHandler::AddFile(n0, "alt", 3);
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    t->save_xml(&e, true, wxString(), nullptr);
    const wxXmlNode* c = e.GetChildren()->GetChildren();
    EXPECT_EQ(attribute(c), (std::vector<wxString>{"memory", "value", "Pfad", "APfad"}));
    EXPECT_EQ(c->GetAttribute("memory"), n0);
    EXPECT_EQ(c->GetAttribute("APfad"), "");
    std::string inhalt;
    ASSERT_TRUE(im_Speicher(n0, &inhalt));
    EXPECT_EQ(inhalt, png(4, 3, 200));
    EXPECT_TRUE(im_Speicher("1_" + id(*t) + ".svg"));

    // Read back (the paste): the bytes come from memory although the files are gone.
    wxRemoveFile(t->Pfad[0]);
    wxRemoveFile(t->Pfad[1]);
    Meldungen m;
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(&e, wxString(), false, nullptr));
    auto* n = dynamic_cast<Toggle_Img_Obj*>(o.get());
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(m.boxen.empty());
    EXPECT_EQ(als_text(n->Bilder[0]), png(4, 3, 200));
    EXPECT_EQ(als_text(n->Bilder[1]), als_text(t->Bilder[1]));
    EXPECT_TRUE(n->is_SVG[1]);
    EXPECT_TRUE(n->memory[0].empty());
    // The stored rectangle wins over the picture's size.
    EXPECT_EQ(n->x_r, 40);
    EXPECT_EQ(n->y_u, 30);
    // x_r and y_u come back as 40 and 30 from the XML although the PNG is 4 by 3, and image keeps
    // the picture's own width.
    EXPECT_EQ(n->image.GetWidth(), 4);
    // The memory file system is shared by the whole process, so names left behind would be visible
    // to later tests.
    wxMemoryFSHandler::RemoveFile(n0);
    wxMemoryFSHandler::RemoveFile("1_" + id(*t) + ".svg");
}

TEST(Toggle_Img_Obj, TemplateGetsSharedBytesInItsImageListAndReadsThemBack)
{
    hvtest::TempDir dir;
    auto t = mit_Bildern(dir);
    t->anz = 3;
    Vorlagendaten v;
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    t->save_xml(&e, true, wxString(), &v);
    const wxString n0 = "0_" + id(*t) + ".png", n1 = "1_" + id(*t) + ".svg";
    // The list is a chain in state order: n0, then n1, then the end. State 2 has no picture and so
    // adds no link, even though anz is 3.
    const Speicherdatei* d = v.get_Bilddateien();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_Name(), n0);
    EXPECT_EQ(d->get_Bytes(), t->Bilder[0]);
    ASSERT_NE(d->get_next(), nullptr);
    EXPECT_EQ(d->get_next()->get_Name(), n1);
    EXPECT_EQ(d->get_next()->get_next(), nullptr);
    EXPECT_EQ(v.get_Symboldateien(), nullptr);
    const wxXmlNode* c = e.GetChildren()->GetChildren();
    EXPECT_EQ(attribute(c), (std::vector<wxString>{"value", "Pfad", "APfad"}));
    EXPECT_EQ(c->GetAttribute("APfad"), n0);

    wxRemoveFile(t->Pfad[0]);
    Meldungen m;
    Objekt_Ladekontext k;
    k.vorlage = &v;
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(&e, wxString(), false, &k));
    auto* n = dynamic_cast<Toggle_Img_Obj*>(o.get());
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(m.boxen.empty());
    EXPECT_EQ(n->Bilder[0], t->Bilder[0]);  // shared, not copied
    EXPECT_EQ(n->Bilder[2], Toggle_Img_Obj::Platzhalter_PNG());
}

TEST(Toggle_Img_Obj, LoadingReadsTheEntriesAndSkipsPicturesWhenAsked)
{
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    e.AddAttribute("Objekt_Typ", "Toggle_Img_Obj");
    e.AddAttribute("anz", "3");
    // List and entries are found by position, not by name, so Irgendwie and X0 serve as well as
    // Images and Img_0. AddChild hands the nodes to the parent, which frees them.
    auto* l = new wxXmlNode(wxXML_ELEMENT_NODE, "Irgendwie");
    for (int i = 0; i < 12; ++i) {
        auto* c = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("X%d", i));
        c->AddAttribute("value", wxString::Format("%d", 100 + i));
        c->AddAttribute("Pfad", wxString::Format("/nirgends/%d.png", i));
        c->AddAttribute("APfad", wxString::Format("%d.png", i));
        l->AddChild(c);
    }
    e.AddChild(l);
    // The true in the third place makes the load skip the pictures, so paths that lead nowhere do
    // no harm and Bilder stays empty, without even the placeholder.
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(&e, wxString(), true, nullptr));
    auto* n = dynamic_cast<Toggle_Img_Obj*>(o.get());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->anz, 3);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(n->values[i], 100 + i);
        EXPECT_EQ(n->Pfad[i], wxString::Format("/nirgends/%d.png", i));
        EXPECT_FALSE(n->Bilder[i]);
    }
}

TEST(Toggle_Img_Obj, LoadFallsBackToTheProjectCopyThenShowsMessage1068)
{
    hvtest::TempDir projekt;
    Toggle_Img_Obj t;
    t.anz = 3;
    t.preview = 1;
    t.Pfad[0] = projekt.file("weg.png");
    // The lookup goes to HV-Vazarizi/Images/0_1.png inside the project instead of climbing two
    // folders up.
    t.APfad[0] = "../../0_1.png";  // reduced to its file name
    projekt.write("HV-Vazarizi/Images/0_1.png", png(2, 2, 9));
    t.Pfad[1] = "/nirgends/ein.png";
    t.APfad[1] = "1_1.png";
    Meldungen m;
    t.load_Images(projekt.path(), nullptr);
    EXPECT_EQ(als_text(t.Bilder[0]), png(2, 2, 9));
    // One box for three states: state 0 found its copy, state 2 has no path to complain about, and
    // state 1 failed at both places.
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(m.boxen[0].second, "HV-Vazarizi Message 1.068");
    EXPECT_EQ(m.boxen[0].first, "Das Bild \"/nirgends/ein.png\" (Originalname) bzw. \"1_1.png\" (Name im "
                                "Projektverzeichnis) konnte nicht geladen werden!\nBitte erneut laden.");
    EXPECT_EQ(t.Bilder[1], Toggle_Img_Obj::Platzhalter_PNG());
    // Entry 2 has no path: the placeholder without a message.
    EXPECT_EQ(t.Bilder[2], Toggle_Img_Obj::Platzhalter_PNG());
    EXPECT_EQ(t.image.GetWidth(), 80);
    EXPECT_EQ(t.image.GetAlpha()[0], 2);
    // wxImage keeps alpha as one byte per pixel, row after row, so index 80 is the first pixel of
    // the second row in an 80 pixel wide image.
    EXPECT_EQ(t.image.GetAlpha()[80], 3);

    // A missing in-memory file falls through to the disk and is forgotten.
    t.memory[0] = "gibt_es_nicht.png";
    t.load_Img(0, projekt.path(), nullptr);
    EXPECT_TRUE(t.memory[0].empty());
    EXPECT_EQ(als_text(t.Bilder[0]), png(2, 2, 9));

    // Without a project folder no path at the root is tried.
    t.Pfad[0] = "/nirgends/x.png";
    // Joining an empty project folder with the picture folder would give a path starting at the
    // root. The count of 2 shows one new message here, and none from the in-memory case before it.
    t.load_Img(0, wxString(), nullptr);
    EXPECT_EQ(m.boxen.size(), 2u);
}

// The project's copy is read from the project only: a link in its picture
// folder (at the file or at the folder) is refused with message 1.068.
TEST(Toggle_Img_Obj, LinkedProjectCopyIsNotRead)
{
    for (const char* verweis : {"HV-Vazarizi/Images/0_1.png", "HV-Vazarizi/Images"}) {
        SCOPED_TRACE(verweis);
        hvtest::TempDir projekt, draussen;
        draussen.write("0_1.png", png(3, 2, 7));
        ASSERT_TRUE(wxFileName::Mkdir(projekt.file("HV-Vazarizi/Images"), 0777, wxPATH_MKDIR_FULL));
        // Mkdir has just made the folder itself; it has to go before a link can take its name, as
        // symlink fails when the name exists. The parent HV-Vazarizi stays.
        if (std::string(verweis) == "HV-Vazarizi/Images") {
            ASSERT_TRUE(wxFileName::Rmdir(projekt.file(verweis)));
        }
        const wxString ziel = std::string(verweis) == "HV-Vazarizi/Images" ? draussen.path() : draussen.file("0_1.png");
        ASSERT_EQ(::symlink(ziel.fn_str(), projekt.file(verweis).fn_str()), 0);
        Toggle_Img_Obj t;
        t.anz = 1;
        t.Pfad[0] = "/nirgends/ein.png";
        t.APfad[0] = "0_1.png";
        Meldungen m;
        t.load_Images(projekt.path(), nullptr);
        EXPECT_EQ(t.Bilder[0], Toggle_Img_Obj::Platzhalter_PNG());
        ASSERT_EQ(m.boxen.size(), 1u);
        EXPECT_EQ(m.boxen[0].second, "HV-Vazarizi Message 1.068");
    }
}

TEST(Toggle_Img_Obj, PreviewOutsideTheCountShowsThePlaceholder)
{
    hvtest::TempDir dir;
    auto t = mit_Bildern(dir);
    EXPECT_EQ(t->image.GetWidth(), 4);
    EXPECT_EQ(t->orig_width, 4);
    // preview may point past the states in use: the shared Toggle_Basis part clamps a loaded value
    // to 0 to 9 and not to anz. For the picture such a state shows the 80 pixel placeholder, while
    // Toggle_Text_Obj shows the entry's text.
    t->preview = 3;
    t->load_Images(wxString(), nullptr);
    EXPECT_EQ(t->image.GetWidth(), 80);
}

TEST(Toggle_Img_Obj, ImagePathForTheExports)
{
    hvtest::TempDir dir, projekt;
    Toggle_Img_Obj t;
    t.Pfad[0] = dir.write("bild.png", png(1, 1, 1));
    t.APfad[0] = "0_7.png";
    projekt.write("HV-Vazarizi/Images/0_7.png", png(1, 1, 2));
    EXPECT_EQ(t.get_Img_Pfad(10, projekt.path()), "");
    EXPECT_EQ(t.get_Img_Pfad(0, projekt.path()), t.Pfad[0]);
    wxRemoveFile(t.Pfad[0]);
    // The lookup goes down one step at a time: the original file first, then the project copy.
    // Each removal in this test takes away one step.
    EXPECT_EQ(t.get_Img_Pfad(0, projekt.path()), projekt.path() + "/HV-Vazarizi/Images/0_7.png");
    wxRemoveFile(projekt.path() + "/HV-Vazarizi/Images/0_7.png");
    EXPECT_EQ(t.get_Img_Pfad(0, projekt.path()), "");
    t.Bilder[0] = bytes("x");
    // With both files gone but bytes in Bilder, the bare file name is returned without its folder.
    // State 1 has neither bytes nor paths and stays empty.
    EXPECT_EQ(t.get_Img_Pfad(0, projekt.path()), "bild.png");
    EXPECT_EQ(t.get_Img_Pfad(1, projekt.path()), "");
}

TEST(Toggle_Img_Obj, CopiesShareThePictureBytes)
{
    auto* t = new Toggle_Img_Obj();
    t->Bilder[0] = bytes("abc");
    t->Pfad[0] = "p";
    t->values[4] = 44;
    t->can_knoten = 3;
    Objekt* tail = nullptr;
    t->copy_to(tail);
    std::unique_ptr<Objekt> kopie(tail);
    auto* k = dynamic_cast<Toggle_Img_Obj*>(kopie.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Bilder[0], t->Bilder[0]);
    EXPECT_EQ(k->next, nullptr);
    // The original goes first, so reading abc afterwards shows that the bytes live as long as one
    // copy refers to them.
    delete t;
    EXPECT_EQ(als_text(k->Bilder[0]), "abc");
    EXPECT_EQ(k->Pfad[0], "p");
    EXPECT_EQ(k->values[4], 44);
    EXPECT_EQ(k->can_knoten, 3);
}

TEST(Toggle_Img_Obj, DrawsAnEmptyFrameOrThePictureAndTheNameWithTheValue)
{
    wxBitmap bmp(60, 60);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxGREEN_BRUSH);
    dc.Clear();
    Toggle_Img_Obj t;
    t.x_l = 10, t.y_o = 10, t.x_r = 50, t.y_u = 40;
    t.draw(dc, true, false, false);
    EXPECT_EQ(t.Bezeichnung, "animiertes Bild");
    // wxWidgets needs the bitmap released from the DC before its pixels are read, and selected
    // again before the next drawing.
    dc.SelectObject(wxNullBitmap);
    wxImage bild = bmp.ConvertToImage();
    auto farbe = [&](int x, int y) {
        return wxColour(bild.GetRed(x, y), bild.GetGreen(x, y), bild.GetBlue(x, y));
    };
    // The frame is a black line at y 10 with a white one below it; (12, 12) lies just inside the
    // corner at (10, 10). The green background at (30, 25) shows that the frame is not filled.
    EXPECT_EQ(farbe(20, 10), *wxBLACK);
    EXPECT_EQ(farbe(20, 11), *wxWHITE);
    EXPECT_EQ(farbe(12, 12), *wxBLACK);  // corner handle
    EXPECT_EQ(farbe(30, 25), *wxGREEN);  // nothing inside

    hvtest::TempDir dir;
    t.Pfad[0] = dir.write("rot.png", png(4, 3, 200));
    t.can_bez = "Wert";
    t.load_Images(wxString(), nullptr);
    dc.SelectObject(bmp);
    t.draw(dc, false, false, false);
    dc.SelectObject(wxNullBitmap);
    bild = bmp.ConvertToImage();
    EXPECT_EQ(t.Bezeichnung, "animiertes Bild");  // drawing never changes the stored name
    // The PNG is 4 by 3 and (30, 35) lies 20 to the right of and 25 below the corner, so it can
    // show the picture's colour only if the picture is stretched to the frame.
    EXPECT_EQ(farbe(30, 35), wxColour(200, 20, 30));
}

TEST(Toggle_Img_Obj, ValidityLabelUnlessNamesOrPlain)
{
    Toggle_Img_Obj t;
    t.x_l = 0, t.y_o = 0, t.x_r = 100, t.y_u = 40;
    t.gueltig = 0;
    // Draws onto a fresh white bitmap each time, so no red is left from an earlier call, and tells
    // whether a red pixel was found. White drops out because its green and blue are 255; the
    // margins let slightly blended pixels count.
    auto rot_gezeichnet = [&](bool names, bool plain) {
        wxBitmap bmp(100, 40);
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        t.draw(dc, false, names, plain);
        dc.SelectObject(wxNullBitmap);
        const wxImage b = bmp.ConvertToImage();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x)
                if (b.GetRed(x, y) > 200 && b.GetGreen(x, y) < 60 && b.GetBlue(x, y) < 60)
                    return true;
        return false;
    };
    EXPECT_TRUE(rot_gezeichnet(false, false));
    EXPECT_FALSE(rot_gezeichnet(true, false));
    EXPECT_FALSE(rot_gezeichnet(false, true));
}
