// Saves killed at every step: a child process saves the project and is
// stopped with SIGKILL at its n-th file step; a load of what is left must find
// every picture the project file names, with the bytes it had.
#include "Verwaltung/Projekt.h"
#include "support/projektfenster.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/SichereDatei.h"
#include "projekt_seiten.h"
#include "projekt_testhilfen.h"
#include <wx/dir.h>
#include <wx/xml/xml.h>
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class Abbruch : public hvtest::ProjektTest
{
protected:
    hvtest::Testfamilien familien;

    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        for (int s = 0; s < 3; ++s) {
            auto* seite = new hvtest::Familienseite(p.get(), 0, s, -1, 1024, 768);
            seite->set_Name(wxString::Format("Seite %d", s));
            p->add_Seite(seite, false);
            seiten.push_back(seite);
            for (int i = 0; i < 3; ++i)
                neues_Bild(seite);
        }
    }
    void TearDown() override
    {
        p.reset();
        ProjektTest::TearDown();
    }

    // A picture of its own bytes; its original's name identifies them.
    Pic_Obj* neues_Bild(Anzeigeseite* seite)
    {
        auto* b = new Pic_Obj(wxString(), wxString(), 0);
        b->x_r = b->y_u = 20;
        b->is_svg = true;
        neue_Bytes(b);
        seite->get_aktuelle_Liste()->add_Objekt(b, false);
        return b;
    }
    // The same object shows another picture: its stored name stays the same.
    void neue_Bytes(Pic_Obj* b)
    {
        const int n = fassung++;
        const wxString name = wxString::Format("bild_%d.svg", n);
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                                "<rect width=\"20\" height=\"20\" fill=\"#" +
                                std::string(wxString::Format("%06x", (n * 2654435761u) & 0xFFFFFF).utf8_str()) +
                                "\"/><!-- " + std::to_string(n) + " --></svg>";
        b->Pfad = "/gibt/es/nicht/" + name;
        b->image_data = std::make_shared<const std::vector<unsigned char>>(svg.begin(), svg.end());
        originale[name] = svg;
    }

    // Saves in a child process that stops at its n-th file step; the child's
    // wait status.
    int speichere_bis(int n)
    {
        const pid_t kind = ::fork();
        if (kind == 0) {
            int schritte = 0;
            set_Dateischritt_Beobachter([&]() {
                if (++schritte == n)
                    ::kill(::getpid(), SIGKILL);
            });
            const bool ok = p->save_xml("", nullptr);
            ::_exit(ok ? 0 : 1);
        }
        EXPECT_GT(kind, 0);
        int status = 0;
        // A guard against a child that hangs, not a timing.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(kind, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > ende) {
                ::kill(kind, SIGKILL);
                ::waitpid(kind, &status, 0);
                ADD_FAILURE() << "the save did not end";
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return status;
    }

    // Loads what is on disk; every picture the project file names is there
    // with its original bytes. Returns the number of pictures named.
    int pruefe()
    {
        const wxString datei = tmp.file("p/demo.xml");
        {
            Projekt q(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
            EXPECT_NO_THROW(q.load_xml(datei, nullptr, false));
        }
        wxXmlDocument doc;
        if (!doc.Load(datei)) {
            ADD_FAILURE() << "no project file";
            return 0;
        }
        int bilder = 0;
        std::vector<const wxXmlNode*> offen{doc.GetRoot()};
        while (!offen.empty()) {
            const wxXmlNode* e = offen.back();
            offen.pop_back();
            for (const wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
                if (c->GetType() == wxXML_ELEMENT_NODE)
                    offen.push_back(c);
            if (e->GetAttribute("Objekt_Typ") != "Pic_Obj")
                continue;
            ++bilder;
            const wxString original = e->GetAttribute("Pfad").AfterLast('/');
            const wxString name = e->GetAttribute("AlternativPfad");
            SCOPED_TRACE(name + " of " + original);
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(hvtest::read_file(tmp.file("p/HV-Vazarizi/Symbols/" + name)), originale[original]);
        }
        EXPECT_TRUE(boxen.empty()) << (boxen.empty() ? wxString() : boxen[0].text);
        return bilder;
    }

    std::unique_ptr<Projekt> p;
    std::vector<Anzeigeseite*> seiten;
    std::map<wxString, std::string> originale;
    int fassung = 0;
};

TEST_F(Abbruch, AKilledSaveNeverLosesAPictureTheProjectFileNames)
{
    ASSERT_TRUE(p->save_xml("", nullptr));
    ASSERT_EQ(pruefe(), 9);
    int toetungen = 0, runde = 0;
    // Four sweeps over every step of the save; the saves build on what the
    // killed ones left. Each round changes the bytes of one picture under its
    // stored name, and every third round a picture is replaced by a new object
    // (which often takes the old one's place in memory, and so its name).
    for (int durchgang = 0; durchgang < 4; ++durchgang) {
        for (int n = 1;; ++n, ++runde) {
            SCOPED_TRACE(testing::Message() << "sweep " << durchgang << ", step " << n);
            Anzeigeseite* seite = seiten[(runde / 3) % seiten.size()];
            Objektliste* liste = seite->get_aktuelle_Liste();
            if (runde % 3 == 2) {
                liste->remove_Objekt(0, true);
                neues_Bild(seite);
            } else {
                neue_Bytes(static_cast<Pic_Obj*>(liste->get_Objekt(runde % 3)));
            }
            const int status = speichere_bis(n);
            EXPECT_EQ(pruefe(), 9);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            ++toetungen;
            if (HasFailure())
                return;
        }
    }
    // A save of this project takes some thirty steps (a picture whose name and
    // bytes the project has already takes none): each was a kill point four times.
    EXPECT_GE(toetungen, 100);
    // What the killed saves left is gone once a save completes.
    ASSERT_TRUE(p->save_xml("", nullptr));
    EXPECT_FALSE(wxFileName::DirExists(tmp.file("p/HV-Vazarizi/Speichern~neu")));
    std::map<wxString, std::string> erwartet;
    for (Anzeigeseite* s : seiten)
        for (Objekt* o = s->get_aktuelle_Liste()->first; o; o = o->get_next())
            erwartet[wxString::Format("Symb%zu.svg", reinterpret_cast<size_t>(o))] =
                originale[static_cast<Pic_Obj*>(o)->Pfad.AfterLast('/')];
    std::map<wxString, std::string> da;
    wxDir d(tmp.file("p/HV-Vazarizi/Symbols"));
    wxString name;
    for (bool ok = d.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); ok; ok = d.GetNext(&name))
        da[name] = hvtest::read_file(tmp.file("p/HV-Vazarizi/Symbols/" + name));
    EXPECT_EQ(da, erwartet);
}

}  // namespace
