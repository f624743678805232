// Large projects: whether load, save and export grow in proportion to the
// pages and objects. For each family (touch and controller pages of five
// objects, "regler60" controller pages of 60 objects as the controller
// benchmark has them, empty text pages, the interface device's pages of 12
// objects of its benchmark's kinds (so that 5,000 of them stay below the
// largest project file), "pontor" without and "pontorbild" with picture
// files, the online schema's and the web monitoring's pages of
// bench_webseiten, "schema" and "monitoring", and "textobjekte", text pages of
// 20 lines as bench_textfo has them) and each page count asked for, a generated
// project is run through the whole program, "-c --load_save" without and
// with the export on save, beside its floors, timed in turns in the same run,
// wall and processor time: a whole process of pugixml's load, indented print
// and durable write of the same file (bench_pugi_prozess, which links pugixml
// alone) followed by the empty process linked with exactly the program's
// libraries (bench_leerer_prozess: the binding every program on the toolkit
// pays at its start), run as one command as the program is; and the XML
// document's own load and save of it in this process. The ratio to the
// whole-process floor is checked against its bound (5x for the web families,
// 3x for the others, and 1.3x the empty process alone for a project of one
// page). Each figure is also given per page, and the cost per page at the
// largest count against that at the smallest. Peak memory is that of the
// program's run beside that of a process which starts the toolkit and loads
// and saves the same file as an XML document (this benchmark itself with
// "--xml-boden <file>"), and of pugixml's process. A run that failed is
// printed as its failure. The
// export's SHA-256 (the project folder's device files, the controller file's
// random IV undone) shows that a change leaves the output as it was.
// "objekte" is one touch page of many objects, loaded and saved in the
// process beside both floors; "start" opens the project to an idle main
// window (HV_BENCH_STARTUP, which closes it without saving), beside the
// program's start without a project plus pugixml's load, and plus the XML load.
// HV_BENCH_PROGRAMM names another build's program to run in place of this one's.
// "--erzeuge <family> <pages> <folder>" only writes the project into the folder.
// HV_BENCH_OHNE_EXPORT=1 leaves out the runs with the export on save. Beside
// the export's SHA-256 the saved project's is printed: the project file and
// the program's folder beside it, the project's own path, the generating
// run's temporary folder and the names the picture copies take from their
// objects' addresses blanked, as these differ from run to run.
// Needs a display; the figures of the bounds are taken on one core:
//   xvfb-run -a taskset -c N build/bench/bench_gross [runs] [touch|regler|regler60|text|textobjekte|pontor|pontorbild|schema|monitoring|objekte|start] [pages ...]
// Without a family every family runs at 1,000 and 5,000 pages (text pages
// also at 20,000, "regler60", "pontorbild", "schema" and "monitoring" at 1,000 only), the one page at 1,000 and 5,000 objects,
// the opening at 1,000 pages.
#include "../familienbench.h"
#include "../morsk/morsk_seiten.h"
#include "../pontor/pontor_seiten.h"
#include "../textfo/textfo_seiten.h"
#include "../webseiten/webseiten_seiten.h"
#include "Basis/Datenverzeichnis.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include <regex>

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

// The project "name" of the family's pages; the web pages' picture files go
// below `bilder` (the temporary folder's when empty).
wxString erzeuge_Familie(hvbench::Familienprojekt& u, const wxString& name, const std::string& f, int seiten,
                         wxString bilder = wxString())
{
    if (f == "objekte")  // one page of `seiten` objects
        return u.erzeuge(name, 1, [&](Projekt& p, int s) { touch_Seite(p, s, 1, seiten); });
    if (bilder.empty())
        bilder = u.tmp.path();
    // The monitoring pages' web export, which every save writes, copies its style sheet and script from there.
    Datenverzeichnis = HV_DATA_DIR "/";
    if (f == "schema") {
        const std::vector<wxString> gifs = webseitenbench::Seitenbilder(bilder + "/bilder_gif", seiten, 800, 600, true);
        return u.erzeuge(name, seiten, [&](Projekt& p, int s) { webseitenbench::Onlineschema(p, s, gifs[size_t(s)]); });
    }
    if (f == "monitoring") {
        const std::vector<wxString> pngs =
            webseitenbench::Seitenbilder(bilder + "/bilder_png", seiten, 1024, 768, false);
        return u.erzeuge(name, seiten, [&](Projekt& p, int s) { webseitenbench::Monitoring(p, s, pngs[size_t(s)]); });
    }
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
        else if (f == "textobjekte")
            textfobench::fuelle(p, s, seiten);
        else
            text_Seite(p);
    });
}

struct Lauf
{
    hvbench::Zeit zeit;
    long kb = 0;  // peak resident memory
};

// One process run of `befehl` (through the shell), its times and its peak
// memory as /usr/bin/time reports it: a child forked from this process would
// count this process's own memory at the fork in its peak. A failed run
// (bench/messlauf.h: its status, its error output, `ausgabe` not written)
// goes into `b`.
Lauf laufe_Prozess(hvbench::Befund& b, const std::string& befehl, const std::string& ausgabe = "",
                  const std::vector<std::string>& erwartet = {})
{
    static const std::string bericht = std::string(wxFileName::CreateTempFileName("hvbench").utf8_str());
    Lauf l;
    l.zeit = hvbench::laufe_Befehl(b, "/usr/bin/time -f %M -o '" + bericht + "' " + befehl, ausgabe, erwartet).zeit;
    if (std::FILE* f = std::fopen(bericht.c_str(), "r")) {
        if (std::fscanf(f, "%ld", &l.kb) != 1)
            l.kb = 0;
        std::fclose(f);
    }
    return l;
}

std::string q(const wxString& s)
{
    return hvbench::in_Hochkommas(hvbench::u8(s));
}

struct Figuren
{
    int seiten;
    hvbench::Laden_Speichern ls;  // the whole run in `laden`, beside the toolkit's floor
    hvbench::Zeit boden, leer;    // pugixml's process followed by the empty one; the empty one alone
    std::string gespeichert;      // gespeichert_sha256 after the first run without the export
    double ex;
    long kb, kb_boden, kb_pugi;
    hvbench::Befund ex_befund;  // the runs with the export on save
    bool ok() const { return ls.befund.ok(); }
    bool ex_ok() const { return ok() && ex_befund.ok(); }
};

std::string selbst;

// The export asks whether to export objects the loaded function data lack
// (there are none loaded), and the run without a window answers yes itself.
const std::string FREMDE_OBJEKTE = "HV-Vazarizi Message 1.039: ";

// The program to run: the build's own, or HV_BENCH_PROGRAMM (e.g. a copy of an
// earlier build, to measure before and after in one sitting).
wxString Programm()
{
    const char* p = std::getenv("HV_BENCH_PROGRAMM");
    return p && *p ? wxString::FromUTF8(p) : wxString(HV_BIN_DIR "/HV-Vazarizi");
}

// The floors' programs, beside this benchmark.
std::string Nachbar(const char* name)
{
    return q(wxFileName(wxString::FromUTF8(selbst)).GetPath() + "/" + name);
}

// The bound of a whole run against its whole-process floor.
double Schranke(const std::string& familie)
{
    return familie == "schema" || familie == "monitoring" ? 5.0 : 3.0;
}

// The saved project's bytes that stay the same from run to run: the project
// file and the files of the program's folder beside it, with the folder's
// path, the generating run's temporary folder and the address-made names of
// the picture copies ("0_94512661598496.png") blanked.
std::string gespeichert_sha256(const wxString& datei)
{
    const wxString ordner = wxFileName(datei).GetPath();
    // The generating run's temporary folder, where the controller pages' source pictures lie, too.
    static const std::regex adressname("[0-9]+_[0-9]{6,}|hvtest-[A-Za-z0-9]{6}");
    const std::string pfad = hvbench::u8(ordner);
    const auto blank = [&](std::string t) {
        for (size_t i = t.find(pfad); i != std::string::npos; i = t.find(pfad, i))
            t.replace(i, pfad.size(), "<folder>");
        return std::regex_replace(t, adressname, "N");
    };
    // Names blanked alike (the copies of one folder) are told apart by their
    // place among them in the order of their bytes, not of their old names.
    std::vector<std::pair<std::string, std::string>> dateien;
    for (auto& [name, inhalt] : hvbench::lies_Ausgabe(ordner, {"HV-Vazarizi/", hvbench::u8(wxFileName(datei).GetFullName())}))
        dateien.emplace_back(blank(name),
                             name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0 ? blank(inhalt) : inhalt);
    std::sort(dateien.begin(), dateien.end());
    hvbench::Dateien aus;
    for (size_t i = 0; i < dateien.size(); ++i)
        aus[dateien[i].first + "#" + std::to_string(i)] = std::move(dateien[i].second);
    return hvbench::sha256(aus);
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
    const std::string pugi = Nachbar("bench_pugi_prozess") + " " + q(datei);
    const std::string leer = Nachbar("bench_leerer_prozess");
    Figuren z{seiten, {}, {}, {}, {}, 0, 0, 0, 0, {}};
    hvbench::Befund& b = z.ls.befund;
    hvbench::Zeitreihe t_ohne, t_mit, t_boden, t_leer, xml_laden, xml_speichern;
    const char* oe = std::getenv("HV_BENCH_OHNE_EXPORT");
    const bool mit_export = !(oe && *oe && std::string(oe) != "0");
    for (int i = 0; i < laeufe; ++i) {
        const Lauf a = laufe_Prozess(b, ohne, hvbench::u8(datei));
        t_ohne.add(a.zeit);
        z.kb = std::max(z.kb, a.kb);
        if (i == 0)
            z.gespeichert = gespeichert_sha256(datei);
        if (mit_export)
            t_mit.add(laufe_Prozess(z.ex_befund, mit, hvbench::u8(datei), {FREMDE_OBJEKTE}).zeit);
        t_boden.add(laufe_Prozess(b, pugi + " && " + leer, hvbench::u8(datei) + ".pugi").zeit);
        t_leer.add(laufe_Prozess(b, leer).zeit);
        wxXmlDocument doc;
        xml_laden.add(hvbench::xml_Laden(b, datei, doc));
        xml_speichern.add(hvbench::xml_Speichern(b, datei, doc));
        z.kb_boden = std::max(z.kb_boden, laufe_Prozess(b, boden).kb);
        z.kb_pugi = std::max(z.kb_pugi, laufe_Prozess(b, pugi).kb);
    }
    z.ls.laden = t_ohne.median();
    z.boden = t_boden.median(), z.leer = t_leer.median();
    z.ls.xml_laden = xml_laden.median(), z.ls.xml_speichern = xml_speichern.median();
    z.ex = mit_export ? t_mit.median().wand - z.ls.laden.wand : 0;
    const wxString ordner = wxFileName(datei).GetPath();
    hvbench::Dateien aus = hvbench::lies_Ausgabe(ordner, {"LIRVO/", "Morsk/", "tfo/", "Pontor/", "Onlineschema_Quendel/", "Oriel_Monitoring/"});
    morskbench::ohne_IV(aus);
    if (f == "text" || f == "textobjekte") {
        // The text file's IV and check value are new for every export: only its length is compared.
        for (auto& d : aus)
            d.second = std::to_string(d.second.size());
    }
    const std::string was = std::string(familie) + ", " + std::to_string(seiten) + " pages";
    hvbench::drucke_oder_Fehlschlag(was, b, [&] {
        const hvbench::Zeit& ls = z.ls.laden;
        std::printf("%s: -c --load_save %s (%.3f ms a page)\n", was.c_str(), hvbench::ms(ls).c_str(),
                    ls.wand / seiten);
        const double grenze = seiten == 1 ? 1.3 : Schranke(f);
        const hvbench::Zeit& gegen = seiten == 1 ? z.leer : z.boden;
        std::printf("  whole-process floor (pugixml's process %.1f + the empty linked process %.1f ms) %s; %s\n",
                    z.boden.wand - z.leer.wand, z.leer.wand, hvbench::ms(z.boden).c_str(),
                    hvbench::Verhaeltnis(ls, z.boden).c_str());
        std::printf("  against the empty linked process alone: %s\n", hvbench::Verhaeltnis(ls, z.leer).c_str());
        std::printf("  bound %.1fx the %s: %s\n", grenze, seiten == 1 ? "empty linked process" : "whole-process floor",
                    ls.wand <= grenze * gegen.wand ? "reached" : "NOT reached");
        std::printf("  toolkit floor (XML load %.1f + save %.1f ms in this process) %s; %s\n", z.ls.xml_laden.wand,
                    z.ls.xml_speichern.wand, hvbench::ms(z.ls.xml()).c_str(),
                    hvbench::Verhaeltnis(ls, z.ls.xml()).c_str());
        std::printf("%s: peak memory %.0f MB; floor (toolkit + XML load + save) %.0f MB, %.3f MB a page beyond it; "
                    "pugixml's process %.0f MB\n",
                    was.c_str(), z.kb / 1024.0, z.kb_boden / 1024.0, (z.kb - z.kb_boden) / 1024.0 / seiten,
                    z.kb_pugi / 1024.0);
        std::printf("%s: saved project SHA-256: %s\n", was.c_str(), z.gespeichert.c_str());
    });
    // The export's time is that of the run with it less that of the run without.
    if (z.ok() && mit_export)
        hvbench::drucke_oder_Fehlschlag(was + ", export on save", z.ex_befund, [&] {
            std::printf("%s: export on save %.0f ms (%.3f ms a page)\n", was.c_str(), z.ex, z.ex / seiten);
            std::printf("%s: export output (%zu files) SHA-256: %s\n", was.c_str(), aus.size(),
                        hvbench::sha256(aus).c_str());
        });
    return z;
}

void vergleiche(const char* familie, const std::vector<Figuren>& f)
{
    if (f.size() < 2 || !f.front().ok() || !f.back().ok())
        return;
    const Figuren &a = f.front(), &b = f.back();
    const double a_ls = a.ls.laden.wand, b_ls = b.ls.laden.wand;
    const double ls = (b_ls / b.seiten) / (a_ls / a.seiten);
    const std::string ex = a.ex == 0 || b.ex == 0 ? std::string("not measured")
                           : a.ex_ok() && b.ex_ok() ? wxString::Format("%.2fx", (b.ex / b.seiten) / (a.ex / a.seiten))
                                                          .ToStdString()
                                                    : std::string("not given (a run failed)");
    std::printf("%s: cost a page at %d against %d pages: load + save %.2fx, export %s; total load + save %.2fx "
                "for %.0fx the pages\n",
                familie, b.seiten, a.seiten, ls, ex.c_str(), b_ls / a_ls, double(b.seiten) / a.seiten);
}

// One touch page of `objekte` objects, loaded and saved in the process.
void miss_Objekte(int objekte, int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString datei = erzeuge_Familie(u, "objekte", "objekte", objekte);
    const hvbench::Laden_Speichern z = hvbench::miss_Laden_Speichern(u, datei, laeufe);
    const std::string was = "one touch page of " + std::to_string(objekte) + " objects";
    hvbench::drucke_oder_Fehlschlag(was, z.befund, [&] {
        std::printf("%s: load %.1f + save %.1f ms = %s\n", was.c_str(), z.laden.wand, z.speichern.wand,
                    hvbench::ms(z.beide()).c_str());
        hvbench::drucke_Boeden(z, z.beide());
    });
}

// Opening a project to an idle main window against the start without a
// project plus the XML document's load of the same file, and plus pugixml's.
void miss_Start(const char* familie, int seiten, int laeufe)
{
    hvbench::Familienprojekt u;
    const wxString datei = erzeuge_Familie(u, wxString::Format("start%s%d", familie, seiten), familie, seiten);
    const wxString home = u.tmp.file("home");
    wxFileName::Mkdir(home);
    u.tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    const std::string start = "env HOME=" + q(home) + " HV_BENCH_STARTUP=1 " + q(Programm());
    hvbench::Befund b;
    laufe_Prozess(b, start);  // the first start writes the settings
    hvbench::Zeitreihe mit, ohne, xml, pugi;
    for (int i = 0; i < laeufe; ++i) {
        mit.add(laufe_Prozess(b, start + " " + q(datei)).zeit);
        ohne.add(laufe_Prozess(b, start).zeit);
        wxXmlDocument doc;
        xml.add(hvbench::xml_Laden(b, datei, doc));
        hvbench::Pugiboden p;
        std::string fehler;
        pugi.add(hvbench::miss_Schritt(b, "pugixml's load of " + hvbench::u8(datei),
                                       [&] { return p.lade(hvbench::u8(datei), fehler); }));
    }
    const hvbench::Zeit m = mit.median(), o = ohne.median(), x = xml.median(), pl = pugi.median();
    const std::string was = "open " + std::string(familie) + ", " + std::to_string(seiten) + " pages, to an idle window";
    hvbench::drucke_oder_Fehlschlag(was, b, [&] {
        std::printf("%s: %s\n", was.c_str(), hvbench::ms(m).c_str());
        std::printf("  floor (start %.0f + pugixml load %.0f ms) %s; %s\n", o.wand, pl.wand,
                    hvbench::ms(o + pl).c_str(), hvbench::Verhaeltnis(m, o + pl).c_str());
        std::printf("  floor (start %.0f + XML load %.0f ms) %s; %s\n", o.wand, x.wand, hvbench::ms(o + x).c_str(),
                    hvbench::Verhaeltnis(m, o + x).c_str());
    });
}

int laufe(int laeufe, const std::string& familie, std::vector<int> seiten)
{
    std::printf("Large projects, median of %d runs\n", laeufe);
    const bool alle = familie.empty();
    for (const char* f :
         {"touch", "regler", "regler60", "text", "textobjekte", "pontor", "pontorbild", "schema", "monitoring"}) {
        if (!alle && familie != f)
            continue;
        std::vector<int> n = seiten;
        const bool tausend = f == std::string("regler60") || f == std::string("pontorbild") ||
                             f == std::string("schema") || f == std::string("monitoring");
        if (n.empty())
            n = f == std::string("text") ? std::vector<int>{1000, 5000, 20000}
                : tausend                ? std::vector<int>{1000}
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
        // Only the project, copied into a folder of its own (for a profiler's
        // runs); the web pages' picture files are written into that folder.
        char* wx_argv[] = {argv[0], nullptr};
        return hvbench::mit_wx(1, wx_argv, [&](int) {
            hvbench::Familienprojekt u;
            const wxString ziel = wxString::FromUTF8(argv[4]);
            const bool bilder = std::string(argv[2]) == "schema" || std::string(argv[2]) == "monitoring";
            const wxString datei = erzeuge_Familie(u, argv[2], argv[2], std::atoi(argv[3]), bilder ? ziel : wxString());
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
