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

namespace {

std::string png(int w, int h, unsigned char rot)
{
    wxImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetRGB(x, y, rot, 20, 30);
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

Bilddaten bytes(const std::string& s)
{
    return std::make_shared<const std::vector<unsigned char>>(s.begin(), s.end());
}

std::string als_text(const Bilddaten& b)
{
    return b ? std::string(b->begin(), b->end()) : std::string();
}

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

std::vector<wxString> attribute(const wxXmlNode* e)
{
    std::vector<wxString> namen;
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext())
        namen.push_back(a->GetName());
    return namen;
}

const wxXmlNode* kind(const wxXmlNode* e, int k)
{
    const wxXmlNode* c = e->GetChildren();
    while (c && k-- > 0)
        c = c->GetNext();
    return c;
}

wxString id(const Toggle_Img_Obj& t)
{
    return wxString::Format("%zu", reinterpret_cast<size_t>(&t));
}

bool im_Speicher(const wxString& name, std::string* inhalt = nullptr)
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> f(fs.OpenFile("memory:" + name));
    if (!f)
        return false;
    if (inhalt) {
        inhalt->clear();
        char b[4096];
        while (true) {
            f->GetStream()->Read(b, sizeof b);
            const size_t n = f->GetStream()->LastRead();
            if (!n)
                break;
            inhalt->append(b, n);
        }
    }
    return true;
}

// An object with two pictures taken from files of the folder.
std::unique_ptr<Toggle_Img_Obj> mit_Bildern(const hvtest::TempDir& dir)
{
    auto t = std::make_unique<Toggle_Img_Obj>();
    t->x_r = 40, t->y_u = 30;
    t->Pfad[0] = dir.write("a.b/aus.png", png(4, 3, 200));
    t->Pfad[1] = dir.write("ein.svg",
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
                           "height=\"10\" fill=\"#00f\"/></svg>");
    t->load_Images(wxString(), nullptr);
    return t;
}

}  // namespace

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
    t.Objekt::scatter(erwartet);
    t.CAN_attributes::scatter(erwartet);
    t.Toggle_Basis::scatter(erwartet);
    t.Pic_Obj::scatter(erwartet);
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
    EXPECT_EQ(t->APfad[0], n0);
    // The dot of the folder "a.b" is no extension: the name's comes from the file name.
    const wxString ordner = projekt.path() + "/HV-Vazarizi/Images/";
    EXPECT_EQ(hvtest::read_file(ordner + n0), png(4, 3, 200));
    EXPECT_EQ(hvtest::read_file(ordner + n1), als_text(t->Bilder[1]));
    wxArrayString dateien;
    EXPECT_EQ(wxDir::GetAllFiles(ordner, &dateien), 2u);

    // An existing copy of the same name is left as it is.
    ASSERT_TRUE(wxFileName::FileExists(ordner + n0));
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
    EXPECT_EQ(n->image.GetWidth(), 4);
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
    auto* l = new wxXmlNode(wxXML_ELEMENT_NODE, "Irgendwie");
    for (int i = 0; i < 12; ++i) {
        auto* c = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::Format("X%d", i));
        c->AddAttribute("value", wxString::Format("%d", 100 + i));
        c->AddAttribute("Pfad", wxString::Format("/nirgends/%d.png", i));
        c->AddAttribute("APfad", wxString::Format("%d.png", i));
        l->AddChild(c);
    }
    e.AddChild(l);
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
    t.APfad[0] = "../../0_1.png";  // reduced to its file name
    projekt.write("HV-Vazarizi/Images/0_1.png", png(2, 2, 9));
    t.Pfad[1] = "/nirgends/ein.png";
    t.APfad[1] = "1_1.png";
    Meldungen m;
    t.load_Images(projekt.path(), nullptr);
    EXPECT_EQ(als_text(t.Bilder[0]), png(2, 2, 9));
    ASSERT_EQ(m.boxen.size(), 1u);
    EXPECT_EQ(m.boxen[0].second, "HV-Vazarizi Message 1.068");
    EXPECT_EQ(m.boxen[0].first, "Das Bild \"/nirgends/ein.png\" (Originalname) bzw. \"1_1.png\" (Name im "
                                "Projektverzeichnis) konnte nicht geladen werden!\nBitte erneut laden.");
    EXPECT_EQ(t.Bilder[1], Toggle_Img_Obj::Platzhalter_PNG());
    // Entry 2 has no path: the placeholder without a message.
    EXPECT_EQ(t.Bilder[2], Toggle_Img_Obj::Platzhalter_PNG());
    EXPECT_EQ(t.image.GetWidth(), 80);
    EXPECT_EQ(t.image.GetAlpha()[0], 2);
    EXPECT_EQ(t.image.GetAlpha()[80], 3);

    // A missing in-memory file falls through to the disk and is forgotten.
    t.memory[0] = "gibt_es_nicht.png";
    t.load_Img(0, projekt.path(), nullptr);
    EXPECT_TRUE(t.memory[0].empty());
    EXPECT_EQ(als_text(t.Bilder[0]), png(2, 2, 9));

    // Without a project folder no path at the root is tried.
    t.Pfad[0] = "/nirgends/x.png";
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
    EXPECT_EQ(t.get_Img_Pfad(0, projekt.path()), projekt.path() + "/HV-Vazarizi/Images/0_7.png");
    wxRemoveFile(projekt.path() + "/HV-Vazarizi/Images/0_7.png");
    EXPECT_EQ(t.get_Img_Pfad(0, projekt.path()), "");
    t.Bilder[0] = bytes("x");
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
    dc.SelectObject(wxNullBitmap);
    wxImage bild = bmp.ConvertToImage();
    auto farbe = [&](int x, int y) {
        return wxColour(bild.GetRed(x, y), bild.GetGreen(x, y), bild.GetBlue(x, y));
    };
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
    EXPECT_EQ(farbe(30, 35), wxColour(200, 20, 30));
}

TEST(Toggle_Img_Obj, ValidityLabelUnlessNamesOrPlain)
{
    Toggle_Img_Obj t;
    t.x_l = 0, t.y_o = 0, t.x_r = 100, t.y_u = 40;
    t.gueltig = 0;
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

namespace {
int oeffne(Toggle_Img_Obj& t, Objektliste* liste, std::function<int(MyToggle_Obj_prop&)> antwort)
{
    return objtest::beantworte<MyToggle_Obj_prop>([&] { bearbeite_Eigenschaften(t, liste); }, antwort);
}
}  // namespace

TEST(ToggleImgProperties, PictureModeFilledFromTheObjectAndCancelChangesNothing)
{
    hvtest::TempDir dir;
    objtest::Testseite seite;
    auto* t = new Toggle_Img_Obj();
    t->x_r = 20, t->y_u = 20;
    t->anz = 3, t->preview = 1, t->can_bez = "Wert";
    t->values[0] = 10, t->values[1] = 20;
    t->Pfad[1] = dir.write("b.png", png(5, 5, 100));
    t->load_Images(wxString(), nullptr);
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    const Bilddaten alt = t->Bilder[1];
    EXPECT_EQ(oeffne(*t, seite.aktuell,
                     [&](MyToggle_Obj_prop& d) {
                         EXPECT_EQ(d.get_dialog_mode(), 0);
                         EXPECT_EQ(d.get_anz(), 3);
                         EXPECT_EQ(d.get_preview(), 1);
                         EXPECT_EQ(d.get_value(1), 20);
                         EXPECT_EQ(d.image_paths[1], t->Pfad[1]);
                         EXPECT_EQ(d.state_images[1].GetWidth(), 5);
                         EXPECT_TRUE(d.button_load_image->IsShown());
                         EXPECT_FALSE(d.choice_link->IsShown());
                         d.image_paths[0] = "/x.png";
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_TRUE(t->Pfad[0].empty());
    EXPECT_EQ(t->Bilder[1], alt);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // OK without a change adds no undo step.
    oeffne(*t, seite.aktuell, [](MyToggle_Obj_prop&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    EXPECT_EQ(t->Bilder[1], alt);
}

TEST(ToggleImgProperties, OkReloadsChangedEntriesWithOneUndoStep)
{
    hvtest::TempDir dir;
    objtest::Testseite seite;
    auto* t = new Toggle_Img_Obj();
    t->x_r = 20, t->y_u = 20;
    t->anz = 5;
    t->values[3] = 33;
    t->Pfad[1] = dir.write("b.png", png(5, 5, 100));
    t->Pfad[3] = dir.write("d.png", png(3, 3, 1));
    t->load_Images(wxString(), nullptr);
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    const Bilddaten d_alt = t->Bilder[3];
    // The file of entry 1 changes on disk and is chosen again.
    dir.write("b.png", png(6, 6, 50));
    const wxString neu = dir.write("neu.png", png(7, 7, 70));
    oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
        // The last two states go; the others keep their places.
        wxCommandEvent e;
        for (int i = 0; i < 4; ++i)
            d.on_next_state(e);
        d.on_remove_state(e);
        d.on_remove_state(e);
        EXPECT_EQ(d.get_anz(), 3);
        d.image_changed[1] = true;
        d.image_paths[0] = neu;
        d.image_paths[3] = "/egal.png";
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    auto* n = dynamic_cast<Toggle_Img_Obj*>(seite.aktuell->first);
    ASSERT_EQ(n, t);
    EXPECT_EQ(t->anz, 3);
    EXPECT_EQ(t->Pfad[0], neu);
    EXPECT_EQ(als_text(t->Bilder[0]), png(7, 7, 70));
    EXPECT_EQ(als_text(t->Bilder[1]), png(6, 6, 50));
    // Entries from the new count on are not touched, nor their thresholds.
    EXPECT_EQ(t->Bilder[3], d_alt);
    EXPECT_EQ(t->values[3], 33);
    EXPECT_TRUE(t->rerender);
    EXPECT_EQ(t->image.GetWidth(), 7);
}

TEST(ToggleImgProperties, GifOfferedOnlyOffTheControllerPages)
{
    // Without a page the pictures may be GIF files.
    objtest::Testseite seite;
    auto* t = new Toggle_Img_Obj();
    seite.aktuell->set_first(t);
    bool gif = false;
    oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
        objtest::DialogHook datei([&](wxDialog* f) {
            auto* datei_dlg = dynamic_cast<wxFileDialog*>(f);
            gif = datei_dlg && datei_dlg->GetWildcard().Contains("*.gif");
            return int(wxID_CANCEL);
        });
        wxCommandEvent e;
        d.on_load_image(e);
        return int(wxID_CANCEL);
    });
    EXPECT_TRUE(gif);
}

TEST(ToggleImgProperties, TheFirstPictureShownGivesTheObjectItsSize)
{
    hvtest::TempDir dir;
    // A picture chosen for another state than the shown one leaves the
    // empty frame as it was; one for the shown state sizes it like the
    // picture, in the same undo step.
    const struct
    {
        int zustand;
        int breite, hoehe;
    } faelle[] = {{1, 20, 20}, {0, 7, 9}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zustand);
        objtest::Testseite seite;
        auto* t = new Toggle_Img_Obj();
        t->x_l = 5, t->y_o = 6, t->x_r = 25, t->y_u = 26;
        seite.aktuell->set_first(t);
        ASSERT_FALSE(t->zeigt_Bild());
        const wxString datei = dir.write("sieben.png", png(7, 9, 10));
        oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
            d.image_paths[f.zustand] = datei;
            return int(wxID_OK);
        });
        EXPECT_EQ(t->Pfad[f.zustand], datei);
        EXPECT_EQ(t->x_l, 5);
        EXPECT_EQ(t->y_o, 6);
        EXPECT_EQ(t->x_r, 5 + f.breite);
        EXPECT_EQ(t->y_u, 6 + f.hoehe);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
        auto* vorher = dynamic_cast<Toggle_Img_Obj*>(seite.aktuell->Undo->first);
        ASSERT_TRUE(vorher);
        EXPECT_EQ(vorher->x_r, 25);
        EXPECT_EQ(vorher->Pfad[f.zustand], "");
    }
}
