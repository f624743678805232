// A project save puts the pictures of value-dependent pictures into
// "HV-Vazarizi/Images", and a load of the project finds them there once the
// chosen files are gone.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <functional>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <memory>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include "Basis/SichereDatei.h"

namespace Projekt_Wertbild_guitest {

namespace {

std::string png(int w, int h)
{
    wxImage img(w, h);
    img.SetRGB(wxRect(0, 0, w, h), 10, 200, 30);
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

class ProjektWertbild : public hvtest::ProjektTest
{
protected:
    hvtest::Testfamilien familien;
};

}  // namespace

TEST_F(ProjektWertbild, SaveCopiesThePicturesIntoImagesAndLoadReadsThemBack)
{
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    wxString kopie;
    {
        Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        auto* seite = new hvtest::Familienseite(&p, 0, 0, -1, 1024, 768);
        p.add_Seite(seite, false);
        auto* t = new Toggle_Img_Obj();
        t->x_r = 30, t->y_u = 20;
        t->Pfad[0] = tmp.write("bilder/aus.png", png(3, 2));
        t->load_Images(wxString(), nullptr);
        seite->get_aktuelle_Liste()->add_Objekt(t, false);
        ASSERT_TRUE(p.save_xml("", nullptr));
        kopie = wxString::Format("0_%zu.png", reinterpret_cast<size_t>(t));
        EXPECT_EQ(t->APfad[0], kopie);
    }
    EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Images/" + kopie)), png(3, 2));
    wxArrayString dateien;
    EXPECT_EQ(wxDir::GetAllFiles(tmp.file("p/HV-Vazarizi/Images"), &dateien), 1u);
    wxXmlDocument doc(tmp.file("p/demo.xml"));
    ASSERT_TRUE(doc.IsOk());
    wxXmlNode* objekt = nullptr;
    std::vector<wxXmlNode*> offen{doc.GetRoot()};
    while (!offen.empty()) {
        wxXmlNode* e = offen.back();
        offen.pop_back();
        for (wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
            offen.push_back(c);
        if (e->GetAttribute("Objekt_Typ") == "Toggle_Img_Obj")
            objekt = e;
    }
    ASSERT_NE(objekt, nullptr);
    ASSERT_NE(objekt->GetChildren(), nullptr);
    EXPECT_EQ(objekt->GetChildren()->GetChildren()->GetAttribute("APfad"), kopie);

    // The page reads its objects with the project folder.
    wxRemoveFile(tmp.file("bilder/aus.png"));
    std::unique_ptr<Objekt> o(create_Objekt_from_xml(objekt, tmp.file("p"), false, nullptr));
    EXPECT_TRUE(captions().empty());
    auto* t = dynamic_cast<Toggle_Img_Obj*>(o.get());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->Bilder[0]);
    EXPECT_EQ(std::string(t->Bilder[0]->begin(), t->Bilder[0]->end()), png(3, 2));
    EXPECT_EQ(t->image.GetWidth(), 3);
}

namespace {
// The controller page family itself, not the test families.
class ReglerseiteWertbild : public hvtest::ProjektTest
{
};

int oeffne(Toggle_Img_Obj& t, Objektliste* liste, std::function<int(MyToggle_Obj_prop&)> antwort)
{
    return objtest::beantworte<MyToggle_Obj_prop>([&] { bearbeite_Eigenschaften(t, liste); }, antwort);
}
}  // namespace

TEST_F(ReglerseiteWertbild, OnAControllerPageNoGifAndAChosenPictureWinsOverTheProjectCopy)
{
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen()));
    auto* s = dynamic_cast<Morsk_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    ASSERT_TRUE(s);
    auto* t = new Toggle_Img_Obj();
    t->x_r = t->y_u = 20;
    t->Pfad[0] = tmp.file("weg/alt.png");
    t->APfad[0] = "0_1.png";
    t->Pfad[1] = tmp.file("weg/auch.png");
    t->APfad[1] = "1_1.png";
    tmp.write("p/HV-Vazarizi/Images/0_1.png", png(2, 2));
    tmp.write("p/HV-Vazarizi/Images/1_1.png", png(4, 4));
    s->get_aktuelle_Liste()->add_Objekt(t, false);
    const wxString neu = tmp.write("neu.png", png(5, 5));
    bool gif = true;
    oeffne(*t, s->get_aktuelle_Liste(), [&](MyToggle_Obj_prop& d) {
        objtest::DialogHook datei([&](wxDialog* f) {
            auto* datei_dlg = dynamic_cast<wxFileDialog*>(f);
            gif = !datei_dlg || datei_dlg->GetWildcard().Contains("*.gif");
            return int(wxID_CANCEL);
        });
        wxCommandEvent e;
        d.on_load_image(e);
        d.image_paths[0] = neu;
        d.image_changed[1] = true;
        return int(wxID_OK);
    });
    EXPECT_FALSE(gif);
    EXPECT_TRUE(captions().empty());
    EXPECT_EQ(t->Pfad[0], neu);
    EXPECT_EQ(std::string(t->Bilder[0]->begin(), t->Bilder[0]->end()), png(5, 5));
    // Entry 1's chosen file is gone: its copy in the project folder stands in.
    EXPECT_EQ(std::string(t->Bilder[1]->begin(), t->Bilder[1]->end()), png(4, 4));
}

namespace {

// A noisy picture: its PNG bytes grow with its size.
std::string rauschen(int w, int h)
{
    wxImage img(w, h);
    uint32_t z = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            z = z * 1103515245u + 12345u;
            img.SetRGB(x, y, z >> 24, z >> 16, z >> 8);
        }
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

struct Dateistand
{
    ino_t inode;
    timespec geaendert;
};

Dateistand stand(const wxString& pfad)
{
    struct stat st = {};
    EXPECT_EQ(::stat(pfad.utf8_str(), &st), 0) << pfad;
    return {st.st_ino, st.st_mtim};
}

// The controller project "demo" in p with one page.
class ReglerBilder : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        ASSERT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
        liste = sv->get_Seite(sv->count_Seiten() - 1)->get_aktuelle_Liste();
    }
    void TearDown() override
    {
        set_Dateischritt_Beobachter(nullptr);
        p.reset();
        ProjektTest::TearDown();
    }
    // A value-dependent picture of one entry showing the file `datei`.
    Toggle_Img_Obj* neues_Bild(const wxString& datei)
    {
        auto* t = new Toggle_Img_Obj();
        t->x_r = t->y_u = 20;
        t->Pfad[0] = datei;
        t->load_Images(wxString(), nullptr);
        liste->add_Objekt(t, false);
        return t;
    }
    wxString kopie(const Toggle_Img_Obj* t) const
    {
        return tmp.file(wxString::Format("p/HV-Vazarizi/Images/0_%zu.png", reinterpret_cast<size_t>(t)));
    }

    std::unique_ptr<Projekt> p;
    Objektliste* liste = nullptr;
};

}  // namespace

// A save puts no picture into its own folder whose name and bytes the project
// has already: the project's file stays as it was (same file, same time), and
// nothing of it is written, synced or moved. Pictures of the same bytes under
// other names share one file.
TEST_F(ReglerBilder, UnchangedPicturesAreNotWrittenAgainAndEqualBytesShareOneFile)
{
    const wxString gruen = tmp.write("bilder/gruen.png", png(3, 2));
    Toggle_Img_Obj* a = neues_Bild(gruen);
    Toggle_Img_Obj* b = neues_Bild(gruen);
    Toggle_Img_Obj* c = neues_Bild(tmp.write("bilder/rot.png", png(4, 4)));
    ASSERT_TRUE(p->save_xml("", nullptr));
    for (Toggle_Img_Obj* t : {a, b})
        EXPECT_EQ(hvtest::read_file(kopie(t)), png(3, 2));
    EXPECT_EQ(hvtest::read_file(kopie(c)), png(4, 4));
    EXPECT_EQ(stand(kopie(a)).inode, stand(kopie(b)).inode);
    EXPECT_NE(stand(kopie(a)).inode, stand(kopie(c)).inode);

    std::vector<Dateistand> vorher;
    for (Toggle_Img_Obj* t : {a, b, c})
        vorher.push_back(stand(kopie(t)));
    // At every file step of the second save its folder holds no picture.
    const wxString zwischen = tmp.file("p/HV-Vazarizi/Speichern~neu/HV-Vazarizi/Images");
    int schritte = 0, mit_Bild = 0;
    set_Dateischritt_Beobachter([&] {
        ++schritte;
        wxArrayString d;
        if (wxFileName::DirExists(zwischen) && wxDir::GetAllFiles(zwischen, &d) > 0)
            ++mit_Bild;
    });
    ASSERT_TRUE(p->save_xml("", nullptr));
    set_Dateischritt_Beobachter(nullptr);
    EXPECT_GT(schritte, 0);
    EXPECT_EQ(mit_Bild, 0);
    int i = 0;
    for (Toggle_Img_Obj* t : {a, b, c}) {
        SCOPED_TRACE(i);
        const Dateistand jetzt = stand(kopie(t));
        EXPECT_EQ(jetzt.inode, vorher[i].inode);
        EXPECT_EQ(jetzt.geaendert.tv_sec, vorher[i].geaendert.tv_sec);
        EXPECT_EQ(jetzt.geaendert.tv_nsec, vorher[i].geaendert.tv_nsec);
        ++i;
    }
    wxArrayString dateien;
    EXPECT_EQ(wxDir::GetAllFiles(tmp.file("p/HV-Vazarizi/Images"), &dateien), 3u);
    EXPECT_FALSE(wxFileName::DirExists(tmp.file("p/HV-Vazarizi/Speichern~neu")));
}

// A picture that cannot be written (the file size limit stands in for a full
// disk) fails the save: the project file and its pictures stay those of the
// save before.
TEST_F(ReglerBilder, ASaveWhosePictureCannotBeWrittenFailsAndLeavesTheOldProject)
{
    Toggle_Img_Obj* t = neues_Bild(tmp.write("bilder/klein.png", png(3, 2)));
    ASSERT_TRUE(p->save_xml("", nullptr));
    const std::string datei = hvtest::read_file(tmp.file("p/demo.xml"));
    const std::string gross = rauschen(200, 200);
    ASSERT_GT(gross.size(), 100000u);
    t->Pfad[0] = tmp.write("bilder/gross.png", gross);
    t->load_Images(wxString(), nullptr);

    struct rlimit alt = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit eng = alt;
    eng.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const bool gespeichert = p->save_xml("", nullptr);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal_vorher);

    EXPECT_FALSE(gespeichert);
    EXPECT_FALSE(boxen.empty());
    EXPECT_EQ(hvtest::read_file(tmp.file("p/demo.xml")), datei);
    EXPECT_EQ(hvtest::read_file(kopie(t)), png(3, 2));
    wxArrayString dateien;
    EXPECT_EQ(wxDir::GetAllFiles(tmp.file("p/HV-Vazarizi/Images"), &dateien), 1u);
    EXPECT_FALSE(wxFileName::DirExists(tmp.file("p/HV-Vazarizi/Speichern~neu")));
}

namespace {
// The colour of a picture's pixel, as 0xRRGGBB.
unsigned farbe(const wxImage& bild, int x, int y)
{
    return unsigned(bild.GetRed(x, y)) << 16 | unsigned(bild.GetGreen(x, y)) << 8 | bild.GetBlue(x, y);
}

std::string gefuellt(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage img(w, h);
    img.SetRGB(wxRect(0, 0, w, h), r, g, b);
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}
}  // namespace

// A project's load decodes each picture once however many objects keep a
// copy of it: the objects whose copies hold equal bytes share those bytes,
// each shows its own preview entry's picture, and a save after the load
// writes every copy with the bytes it had.
TEST_F(ReglerBilder, ObjectsWithEqualPicturesShareThemAfterALoadAndSaveThemAsTheyWere)
{
    const std::string gruen = gefuellt(3, 2, 10, 200, 30), rot = gefuellt(4, 4, 250, 0, 0);
    const wxString g = tmp.write("bilder/gruen.png", gruen), r = tmp.write("bilder/rot.png", rot);
    Toggle_Img_Obj* a = neues_Bild(g);
    Toggle_Img_Obj* b = neues_Bild(g);
    b->Pfad[1] = r;
    b->preview = 1;
    b->load_Images(wxString(), nullptr);
    neues_Bild(r);
    ASSERT_TRUE(p->save_xml("", nullptr));
    const std::vector<std::string> kopien = {hvtest::read_file(kopie(a)), hvtest::read_file(kopie(b))};
    ASSERT_EQ(kopien[0], gruen);
    // Only the project's copies are left to read.
    wxRemoveFile(g);
    wxRemoveFile(r);
    p.reset();

    Projekt q(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    ASSERT_NO_THROW(q.load_xml(tmp.file("p/demo.xml"), nullptr, false));
    EXPECT_TRUE(captions().empty());
    Objektliste* l = q.get_Seitenverwaltung()->get_Seite(0)->get_aktuelle_Liste();
    auto* qa = dynamic_cast<Toggle_Img_Obj*>(l->get_Objekt(0));
    auto* qb = dynamic_cast<Toggle_Img_Obj*>(l->get_Objekt(1));
    auto* qc = dynamic_cast<Toggle_Img_Obj*>(l->get_Objekt(2));
    ASSERT_TRUE(qa && qb && qc);
    for (const Bilddaten* d : {&qa->Bilder[0], &qb->Bilder[0], &qb->Bilder[1], &qc->Bilder[0]})
        ASSERT_TRUE(*d);
    EXPECT_EQ(std::string(qa->Bilder[0]->begin(), qa->Bilder[0]->end()), gruen);
    EXPECT_EQ(std::string(qb->Bilder[1]->begin(), qb->Bilder[1]->end()), rot);
    // Before, every object read and decoded its own copy into bytes of its own.
    EXPECT_EQ(qa->Bilder[0].get(), qb->Bilder[0].get());
    EXPECT_EQ(qb->Bilder[1].get(), qc->Bilder[0].get());
    EXPECT_NE(qa->Bilder[0].get(), qc->Bilder[0].get());
    // Each shows its preview entry: b the red picture of its entry 1.
    ASSERT_EQ(qa->image.GetSize(), wxSize(3, 2));
    EXPECT_EQ(farbe(qa->image, 2, 1), 0x0AC81Eu);
    ASSERT_EQ(qb->image.GetSize(), wxSize(4, 4));
    EXPECT_EQ(farbe(qb->image, 3, 3), 0xFA0000u);
    EXPECT_EQ(qc->orig_width, 4);

    // A new save writes every object's copy with its bytes.
    wxFileName::Rmdir(tmp.file("p/HV-Vazarizi/Images"), wxPATH_RMDIR_RECURSIVE);
    ASSERT_TRUE(q.save_xml("", nullptr));
    for (Toggle_Img_Obj* t : {qa, qb, qc})
        for (int i = 0; i < t->anz && !t->Pfad[i].empty(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Images/" + t->Kopiename(i))),
                      std::string(t->Bilder[i]->begin(), t->Bilder[i]->end()));
        }
    EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Images/" + qb->Kopiename(1))), rot);
}

}  // namespace Projekt_Wertbild_guitest
