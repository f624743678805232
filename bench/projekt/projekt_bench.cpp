// Loading and saving generated projects of 25, 50, 100 and 200 touch pages with
// 50 touch objects each (link areas, bus values, buttons, texts, shapes, lines
// and groups), beside the floor: the toolkit's XML document alone loading the
// same file and saving it through a buffered file stream, in the same run.
// Prints the medians, the ratio to the floor and the time per page (growth);
// with the program beside it also the whole command-line run "-ls" of the
// 100-page project against the same floor.
// Needs a display: xvfb-run -a build/bench/bench_projekt [runs]
#include <wx/app.h>
#include <wx/buffer.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Button_Obj_Lirvo.h"
#include "Objekt/CAN_Obj.h"
#include "Objekt/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace {

constexpr int OBJEKTE = 50;

double jetzt_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

template <class T>
T* platziert(T* o, int x, int y, int w, int h)
{
    o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
    return o;
}

// The 50 objects of page s: 8 link areas, 12 bus values, 10 buttons, 6 texts,
// 6 shapes, 4 lines and 4 groups of two shapes.
void fuelle(Objektliste* liste, int s, int seiten)
{
    for (int o = 0; o < OBJEKTE; ++o) {
        const int x = (o % 8) * 120 + 10, y = (o / 8) * 110 + 10;
        Objekt* obj;
        if (o < 8) {
            auto* l = platziert(new LinkObj(), x, y, 60, 30);
            l->Ziel = (s + o) % seiten + 1;
            obj = l;
        } else if (o < 20) {
            obj = platziert(
                new CAN_Obj(o % 62 + 1, 0x2000 + o, 1, wxString::Format("Wert %d", o), 0, -1, 0, "Wert", -1, -1, -1), x,
                y, 100, 30);
        } else if (o < 30) {
            obj = platziert(new Button_Obj_Lirvo(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, 140, 0, 4, -1, -1, -1), x, y,
                            100, 70);
        } else if (o < 36) {
            obj = platziert(new CAN_Text(wxString::Format("Text %d auf Seite %d", o, s), 0), x, y, 100, 20);
        } else if (o < 42) {
            obj = o % 2 ? platziert<Objekt>(new Circle_Obj(), x, y, 80, 80)
                        : platziert<Objekt>(new Rectangle_Obj(), x, y, 80, 60);
        } else if (o < 46) {
            auto* linie = platziert(new Linie_Obj("Linie"), x, y, 100, 40);
            linie->points.resize(3);
            for (int k = 0; k < 3; ++k) {
                linie->points[k].x = x + 50 * k;
                linie->points[k].y = y + (k % 2) * 40;
                linie->points[k].state = 1;
            }
            obj = linie;
        } else {
            auto* g = new Gruppe_Obj("");
            g->set_IsTemp(4);
            g->add_Child(platziert(new Rectangle_Obj(), x, y, 40, 20), true);
            g->add_Child(platziert(new Circle_Obj(), x + 50, y, 30, 30), true);
            obj = g;
        }
        liste->add_Objekt(obj, false);
    }
}

struct Umgebung
{
    hvtest::TempDir tmp;
    wxFrame* rahmen = new wxFrame(nullptr, wxID_ANY, "bench");
    Umgebung()
    {
        Registry::set_file_paths(tmp.write("cfg/user.ini", "export_on_save=0\nAnzahlBackups=0\n"),
                                 tmp.file("cfg/system.ini"));
        set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxOK); });
    }
    ~Umgebung()
    {
        rahmen->Destroy();
        Registry::set_file_paths("", "");
    }

    std::unique_ptr<Projekt> neues_Projekt(const wxString& datei)
    {
        const wxFileName fn(datei);
        return std::make_unique<Projekt>(rahmen, rahmen, wxFileName(fn.GetPath(), fn.GetName()), nullptr, nullptr);
    }

    // The project of `seiten` touch pages in a folder of its own, made and saved once.
    wxString erzeuge(int seiten)
    {
        const wxString name = wxString::Format("p%d", seiten);
        if (!wxFileName::DirExists(tmp.file(name)))
            wxFileName::Mkdir(tmp.file(name));
        auto p = neues_Projekt(tmp.file(name + "/" + name + ".xml"));
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        for (int s = 0; s < seiten; ++s) {
            sv->create_Seite(0, 1024, 768, false, *wxWHITE, nullptr);
            fuelle(sv->get_Seite(s)->get_aktuelle_Liste(), s, seiten);
        }
        if (!p->save_xml("", nullptr))
            std::fprintf(stderr, "bench_projekt: %s was not saved\n", static_cast<const char*>(name.utf8_str()));
        return p->get_Projektdatei();
    }
};

struct Zeile
{
    int seiten;
    double laden, speichern, xml_laden, xml_speichern;
};

// The four figures taken in turns, so that a busy moment of the machine falls
// on the project and on its floor alike.
Zeile miss_Projekt(Umgebung& u, int seiten, int laeufe)
{
    const wxString datei = u.erzeuge(seiten);
    auto gespeichert = u.neues_Projekt(datei);
    gespeichert->load_xml(datei, nullptr, false);
    const wxXmlDocument vorlage(datei, "UTF-8");
    std::vector<double> laden, speichern, xml_laden, xml_speichern;
    for (int i = 0; i < laeufe; ++i) {
        {
            auto p = u.neues_Projekt(datei);
            const double t0 = jetzt_ms();
            p->load_xml(datei, nullptr, false);
            laden.push_back(jetzt_ms() - t0);
        }
        double t0 = jetzt_ms();
        gespeichert->save_xml("", nullptr);
        speichern.push_back(jetzt_ms() - t0);
        // A load parses the file into a document and lets the document go, as
        // the project's load does with its own.
        t0 = jetzt_ms();
        {
            wxXmlDocument doc;
            doc.Load(datei, "UTF-8");
        }
        xml_laden.push_back(jetzt_ms() - t0);
        t0 = jetzt_ms();
        {
            wxFileOutputStream datei_aus(datei + ".floor");
            wxBufferedOutputStream aus(datei_aus, 1 << 16);
            vorlage.Save(aus, 2);
        }
        xml_speichern.push_back(jetzt_ms() - t0);
    }
    return {seiten, median(laden), median(speichern), median(xml_laden), median(xml_speichern)};
}

// The floor of one project file: its XML document loaded and let go, then
// loaded and saved through a buffered file stream.
double xml_Boden(const wxString& datei)
{
    const double t0 = jetzt_ms();
    wxXmlDocument doc;
    doc.Load(datei, "UTF-8");
    wxFileOutputStream datei_aus(datei + ".floor");
    wxBufferedOutputStream aus(datei_aus, 1 << 16);
    doc.Save(aus, 2);
    aus.Close();
    return jetzt_ms() - t0;
}

// The whole command-line run "-ls" of the program on the project, in a home of
// its own that answers the export question with no, in turns with the floor.
// Returns the medians of both.
std::pair<double, double> miss_Kommandozeile(Umgebung& u, const wxString& programm, const wxString& datei, int laeufe)
{
    const wxString home = u.tmp.file("home");
    wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    u.tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    const wxString befehl = "HOME='" + home + "' '" + programm + "' -ls '" + datei + "' >/dev/null 2>&1";
    const std::string b(befehl.utf8_str());
    std::vector<double> lauf, boden;
    for (int i = 0; i < laeufe; ++i) {
        const double t0 = jetzt_ms();
        if (std::system(b.c_str()) != 0)
            std::fprintf(stderr, "bench_projekt: the -ls run failed\n");
        lauf.push_back(jetzt_ms() - t0);
        boden.push_back(xml_Boden(datei));
    }
    return {median(lauf), median(boden)};
}

int laufe(int laeufe)
{
    Umgebung u;
    std::printf("Project load and save, %d touch objects a page, median of %d runs (ms)\n", OBJEKTE, laeufe);
    std::printf("%6s %9s %9s %9s | %9s %9s %9s | %6s | %9s\n", "pages", "load", "save", "both", "XML load", "XML save",
                "XML both", "ratio", "both/page");
    std::vector<Zeile> zeilen;
    for (int seiten : {25, 50, 100, 200}) {
        const Zeile z = miss_Projekt(u, seiten, seiten >= 200 ? std::max(3, laeufe / 2) : laeufe);
        zeilen.push_back(z);
        const double beide = z.laden + z.speichern, xml = z.xml_laden + z.xml_speichern;
        std::printf("%6d %9.1f %9.1f %9.1f | %9.1f %9.1f %9.1f | %5.2fx | %9.3f\n", seiten, z.laden, z.speichern, beide,
                    z.xml_laden, z.xml_speichern, xml, beide / xml, beide / seiten);
    }
    const double je_seite_25 = (zeilen.front().laden + zeilen.front().speichern) / zeilen.front().seiten;
    const double je_seite_200 = (zeilen.back().laden + zeilen.back().speichern) / zeilen.back().seiten;
    std::printf("growth: time a page at 200 pages / at 25 pages = %.2f (1.00 is linear)\n", je_seite_200 / je_seite_25);

    const wxString programm = HV_BIN_DIR "/HV-Vazarizi";
    if (wxFileName::FileExists(programm)) {
        const auto [ls, xml] = miss_Kommandozeile(u, programm, u.tmp.file("p100/p100.xml"), laeufe);
        std::printf("whole run -ls of 100 pages: %.1f ms, %.2fx the XML floor's %.1f ms\n", ls, ls / xml, xml);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    wxApp::SetInstance(new wxApp);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv) || !wxTheApp->CallOnInit())
        return 2;
    // Problems go to standard error: a log window would wait for a click at the end.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int rc = laufe(laeufe);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
