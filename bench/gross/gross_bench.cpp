// Large projects: whether load, save and export grow in proportion to the
// pages and objects. For each family (touch and controller pages of five
// objects, "regler60" controller pages of 60 objects as the controller
// benchmark has them, empty text pages, the interface device's pages of 12
// objects of its benchmark's kinds (so that 5,000 of them stay below the
// largest project file), "pontor" without and "pontorbild" with picture
// files) and each page count asked for, a generated
// project is run through the whole program, "-c --load_save" without and
// with the export on save, beside its floor: the XML document's own load and
// save of the same file, timed in turns in the same run. Each figure is also
// given per page, and the cost per page at the largest count against that at
// the smallest. Peak memory is that of the program's run beside that of a
// process which starts the toolkit and loads and saves the same file as an
// XML document (this benchmark itself with "--xml-boden <file>"). The
// export's SHA-256 (the project folder's device files, the controller file's
// random IV undone) shows that a change leaves the output as it was.
// "objekte" is one touch page of many objects, loaded and saved in the
// process beside the XML floor; "start" opens the project to an idle main
// window (HV_BENCH_STARTUP, which closes it without saving), beside the
// program's start without a project plus the XML load.
// HV_BENCH_PROGRAMM names another build's program to run in place of this one's.
// "--erzeuge <family> <pages> <folder>" only writes the project into the folder.
// Needs a display:
//   xvfb-run -a build/bench/bench_gross [runs] [touch|regler|regler60|text|pontor|pontorbild|objekte|start] [pages ...]
// Without a family every family runs at 1,000 and 5,000 pages (text pages
// also at 20,000, "regler60" and "pontorbild" at 1,000 only), the one page at 1,000 and 5,000 objects,
// the opening at 1,000 pages.
#include "../familienbench.h"
#include "../morsk/morsk_seiten.h"
#include "../pontor/pontor_seiten.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"

namespace {

using hvbench::platziert;

// Five objects of a touch page: a link area, a bus value, a button and two shapes.
void touch_Seite(Projekt& p, int s, int seiten, int objekte)
{
    p.get_Seitenverwaltung()->create_Seite(0, 800, 480, false, *wxWHITE, p.get_GlobaleEinstellungen());
    Objektliste* liste = hvbench::letzte_Seite(p)->get_aktuelle_Liste();
    for (int o = 0; o < objekte; ++o) {
        const int x = (o % 40) * 20, y = (o / 40) % 24 * 20;
        Objekt* obj;
        switch (o % 5) {
        case 0: {
            auto* l = platziert(new LinkObj(), x, y, 18, 18);
            l->Ziel = (s + 1) % seiten + 1;
            obj = l;
            break;
        }
        case 1:
            obj = platziert(new CAN_Obj(o % 62 + 1, 0x2000 + o % 100, 1, "Wert", 0, -1, 0, "Wert", -1, -1, -1), x, y,
                            18, 18);
            break;
        case 2:
            obj = platziert(new Button_Obj_Lirvo(o % 62 + 1, 0x3000 + o % 100, 1, "Taste", 0, 140, 0, 4, -1, -1, -1), x,
                            y, 18, 18);
            break;
        case 3: obj = platziert<Objekt>(new Circle_Obj(), x, y, 18, 18); break;
        default: obj = platziert<Objekt>(new Rectangle_Obj(), x, y, 18, 18); break;
        }
        liste->add_Objekt(obj, false);
    }
}

// Five objects of a controller page: a bus value, a button, a text, a link area, a shape.
void regler_Seite(Projekt& p, int s, int seiten)
{
    p.get_Seitenverwaltung()->create_Seite(3, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen());
    Objektliste* liste = hvbench::letzte_Seite(p)->get_aktuelle_Liste();
    liste->add_Objekt(
        platziert(new CAN_Qztech_Obj(s % 62 + 1, 0x2000, 1, "Wert", 0, -1, 0, "Wert", -1, -1, -1), 4, 4, 38, 20),
        false);
    liste->add_Objekt(
        platziert(new Button_Obj_Morsk(s % 62 + 1, 0x3000, 1, "Taste", 0, -1, 4, -1, -1, -1), 50, 4, 38, 30), false);
    liste->add_Objekt(new CAN_Qztech_Text(4, 40, 42, 56, wxString::Format("Text %d", s), 0), false);
    auto* l = platziert(new LinkObj(), 50, 40, 38, 20);
    l->Ziel = (s + 1) % seiten + 1;
    liste->add_Objekt(l, false);
    liste->add_Objekt(platziert<Objekt>(new Rectangle_Obj(), 100, 4, 38, 24), false);
}

void text_Seite(Projekt& p)
{
    p.get_Seitenverwaltung()->create_Seite(4, 128, 64, false, *wxWHITE, p.get_GlobaleEinstellungen());
}

// The project "name" of the family's pages.
wxString erzeuge_Familie(hvbench::Familienprojekt& u, const wxString& name, const std::string& f, int seiten)
{
    if (f == "objekte")  // one page of `seiten` objects
        return u.erzeuge(name, 1, [&](Projekt& p, int s) { touch_Seite(p, s, 1, seiten); });
    const wxString aus = f == "regler60" ? u.tmp.write("bilder/aus.png", morskbench::png(0)) : wxString();
    const wxString ein = f == "regler60" ? u.tmp.write("bilder/ein.png", morskbench::png(1)) : wxString();
    return u.erzeuge(name, seiten, [&](Projekt& p, int s) {
        if (f == "touch")
            touch_Seite(p, s, seiten, 5);
        else if (f == "regler")
            regler_Seite(p, s, seiten);
        else if (f == "regler60")
            morskbench::regler60_Seite(p, s, seiten, aus, ein);
        else if (f == "pontor" || f == "pontorbild")
            pontorbench::fuelle(p, s, seiten, f == "pontorbild", 2);
        else
            text_Seite(p);
    });
}

struct Lauf
{
    double ms = 0;
    long kb = 0;  // peak resident memory
};

// One process run of `befehl` (through the shell), its time and its peak
// memory as /usr/bin/time reports it: a child forked from this process would
// count this process's own memory at the fork in its peak.
Lauf laufe_Prozess(const std::string& befehl)
{
    static const std::string bericht = std::string(wxFileName::CreateTempFileName("hvbench").utf8_str());
    Lauf l;
    l.ms = hvbench::stoppe([&] {
        const std::string zeile = "/usr/bin/time -f %M -o '" + bericht + "' " + befehl + " >/dev/null 2>&1";
        if (std::system(zeile.c_str()) != 0)
            std::fprintf(stderr, "bench: the run failed: %s\n", befehl.c_str());
    });
    if (std::FILE* f = std::fopen(bericht.c_str(), "r")) {
        if (std::fscanf(f, "%ld", &l.kb) != 1)
            l.kb = 0;
        std::fclose(f);
    }
    return l;
}

std::string q(const wxString& s)
{
    return "'" + std::string(s.utf8_str()) + "'";
}

struct Figuren
{
    int seiten;
    double ls, ls_boden, ex;
    long kb, kb_boden;
};

std::string selbst;

// The program to run: the build's own, or HV_BENCH_PROGRAMM (e.g. a copy of an
// earlier build, to measure before and after in one sitting).
wxString Programm()
{
    const char* p = std::getenv("HV_BENCH_PROGRAMM");
    return p && *p ? wxString::FromUTF8(p) : wxString(HV_BIN_DIR "/HV-Vazarizi");
}

// The family's project of `seiten` pages, run `laeufe` times each way.
Figuren miss_Familie(const char* familie, int seiten, int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString name = wxString::Format("%s%d", familie, seiten);
    const std::string f = familie;
    const wxString datei = erzeuge_Familie(u, name, f, seiten);
    const wxString home_ohne = u.tmp.file("home_ohne"), home_mit = u.tmp.file("home_mit");
    wxFileName::Mkdir(home_ohne);
    wxFileName::Mkdir(home_mit);
    u.tmp.write("home_ohne/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    u.tmp.write("home_mit/.HV-Vazarizi", "export_on_save=1\nAnzahlBackups=0\nlang=de\n");
    const wxString programm = Programm();
    const std::string ohne = "env HOME=" + q(home_ohne) + " " + q(programm) + " -c --load_save " + q(datei);
    const std::string mit = "env HOME=" + q(home_mit) + " " + q(programm) + " -c --load_save " + q(datei);
    const std::string boden = q(selbst) + " --xml-boden " + q(datei);
    std::vector<double> t_ohne, t_mit, t_boden;
    long kb = 0, kb_boden = 0;
    for (int i = 0; i < laeufe; ++i) {
        const Lauf a = laufe_Prozess(ohne);
        t_ohne.push_back(a.ms);
        kb = std::max(kb, a.kb);
        t_mit.push_back(laufe_Prozess(mit).ms);
        t_boden.push_back(hvbench::xml_Boden(datei));
        kb_boden = std::max(kb_boden, laufe_Prozess(boden).kb);
    }
    Figuren z{seiten,
              hvbench::median(t_ohne),
              hvbench::median(t_boden),
              hvbench::median(t_mit) - hvbench::median(t_ohne),
              kb,
              kb_boden};
    const wxString ordner = wxFileName(datei).GetPath();
    hvbench::Dateien aus = hvbench::lies_Ausgabe(ordner, {"LIRVO/", "Morsk/", "tfo/", "Pontor/"});
    morskbench::ohne_IV(aus);
    if (f == "text") {
        // The text file's IV and check value are new for every export: only its length is compared.
        for (auto& d : aus)
            d.second = std::to_string(d.second.size());
    }
    std::printf("%s, %d pages: -c --load_save %.0f ms (%.3f ms a page); floor (XML load + save) %.0f ms; ratio "
                "%.2fx\n",
                familie, seiten, z.ls, z.ls / seiten, z.ls_boden, z.ls / z.ls_boden);
    std::printf("%s, %d pages: export on save %.0f ms (%.3f ms a page)\n", familie, seiten, z.ex, z.ex / seiten);
    std::printf("%s, %d pages: peak memory %.0f MB; floor (toolkit + XML load + save) %.0f MB; %.3f MB a page "
                "beyond the floor\n",
                familie, seiten, z.kb / 1024.0, z.kb_boden / 1024.0, (z.kb - z.kb_boden) / 1024.0 / seiten);
    std::printf("%s, %d pages: export output (%zu files) SHA-256: %s\n", familie, seiten, aus.size(),
                hvbench::sha256(aus).c_str());
    std::fflush(stdout);
    return z;
}

void vergleiche(const char* familie, const std::vector<Figuren>& f)
{
    if (f.size() < 2)
        return;
    const Figuren &a = f.front(), &b = f.back();
    const double ls = (b.ls / b.seiten) / (a.ls / a.seiten), ex = (b.ex / b.seiten) / (a.ex / a.seiten);
    std::printf("%s: cost a page at %d against %d pages: load + save %.2fx, export %.2fx; total load + save %.2fx "
                "for %.0fx the pages\n",
                familie, b.seiten, a.seiten, ls, ex, b.ls / a.ls, double(b.seiten) / a.seiten);
}

// One touch page of `objekte` objects, loaded and saved in the process.
void miss_Objekte(int objekte, int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString datei = erzeuge_Familie(u, "objekte", "objekte", objekte);
    const hvbench::Laden_Speichern z = hvbench::miss_Laden_Speichern(u, datei, laeufe);
    std::printf("one touch page of %d objects: load %.1f + save %.1f = %.1f ms; floor (XML load %.1f + save %.1f) "
                "%.1f ms; ratio %.2fx\n",
                objekte, z.laden, z.speichern, z.beide(), z.xml_laden, z.xml_speichern, z.boden(),
                z.beide() / z.boden());
    std::fflush(stdout);
}

// Opening a project to an idle main window against the start without a
// project plus the XML document's load of the same file.
void miss_Start(const char* familie, int seiten, int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString datei = erzeuge_Familie(u, wxString::Format("start%s%d", familie, seiten), familie, seiten);
    const wxString home = u.tmp.file("home");
    wxFileName::Mkdir(home);
    u.tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    const std::string start = "env HOME=" + q(home) + " HV_BENCH_STARTUP=1 " + q(Programm());
    laufe_Prozess(start);  // the first start writes the settings
    std::vector<double> mit, ohne, xml;
    for (int i = 0; i < laeufe; ++i) {
        mit.push_back(laufe_Prozess(start + " " + q(datei)).ms);
        ohne.push_back(laufe_Prozess(start).ms);
        xml.push_back(hvbench::stoppe([&] {
            wxXmlDocument doc;
            doc.Load(datei, "UTF-8");
        }));
    }
    const double m = hvbench::median(mit), o = hvbench::median(ohne), x = hvbench::median(xml);
    std::printf("open %s, %d pages, to an idle window: %.0f ms; floor (start %.0f + XML load %.0f) %.0f ms; ratio "
                "%.2fx\n",
                familie, seiten, m, o, x, o + x, m / (o + x));
    std::fflush(stdout);
}

int laufe(int laeufe, const std::string& familie, std::vector<int> seiten)
{
    std::printf("Large projects, median of %d runs\n", laeufe);
    const bool alle = familie.empty();
    for (const char* f : {"touch", "regler", "regler60", "text", "pontor", "pontorbild"}) {
        if (!alle && familie != f)
            continue;
        std::vector<int> n = seiten;
        if (n.empty())
            n = f == std::string("text")                                         ? std::vector<int>{1000, 5000, 20000}
                : f == std::string("regler60") || f == std::string("pontorbild") ? std::vector<int>{1000}
                                                                                 : std::vector<int>{1000, 5000};
        std::vector<Figuren> figuren;
        for (int s : n)
            figuren.push_back(miss_Familie(f, s, laeufe));
        vergleiche(f, {figuren[0], figuren[std::min<size_t>(1, figuren.size() - 1)]});
        if (figuren.size() > 2)
            vergleiche(f, {figuren[1], figuren.back()});
    }
    if (alle || familie == "objekte")
        for (int s : seiten.empty() ? std::vector<int>{1000, 5000} : seiten)
            miss_Objekte(s, laeufe);
    if (alle || familie == "start")
        for (const char* f : {"touch", "regler60"})
            for (int s : seiten.empty() ? std::vector<int>{1000} : seiten)
                miss_Start(f, s, laeufe);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    selbst = argv[0];
    if (argc == 3 && std::string(argv[1]) == "--xml-boden") {
        // The memory floor: the toolkit started, the file loaded and saved as an XML document.
        char* wx_argv[] = {argv[0], nullptr};
        return hvbench::mit_wx(1, wx_argv, [&](int) {
            wxXmlDocument doc;
            doc.Load(wxString::FromUTF8(argv[2]), "UTF-8");
            wxFileOutputStream datei_aus(wxString::FromUTF8(argv[2]) + ".floor");
            wxBufferedOutputStream aus(datei_aus, 1 << 16);
            return doc.Save(aus, 2) ? 0 : 1;
        });
    }
    if (argc == 5 && std::string(argv[1]) == "--erzeuge") {
        // Only the project, copied into a folder of its own (for a profiler's runs).
        char* wx_argv[] = {argv[0], nullptr};
        return hvbench::mit_wx(1, wx_argv, [&](int) {
            hvbench::Familienprojekt u;
            const wxString datei = erzeuge_Familie(u, argv[2], argv[2], std::atoi(argv[3]));
            const std::string befehl = "cp -r " + q(wxFileName(datei).GetPath()) + " " + q(argv[4]);
            return std::system(befehl.c_str()) == 0 ? 0 : 1;
        });
    }
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string familie = argc > 2 ? argv[2] : "";
    std::vector<int> seiten;
    for (int i = 3; i < argc; ++i)
        seiten.push_back(std::atoi(argv[i]));
    char* wx_argv[] = {argv[0], nullptr};
    return hvbench::mit_wx(1, wx_argv, [&](int) { return laufe(laeufe, familie, seiten); });
}
