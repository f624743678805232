#pragma once
// The common part of the device families' benchmarks: a generated project of
// one family, its load and save timed in turns with two floors (pugixml's
// load, indented print and durable write of the same file, bench/pugiboden.h;
// the toolkit's XML document alone loading it and saving it through a
// buffered file stream), wall and processor time, and its export timed in
// turns with its floor (the same files,
// names and bytes, written into a fresh folder with each file made durable,
// then its folders). Each benchmark fills the pages its own way and prints
// the figures with `drucke_*`. The export's files are also summed up as one
// SHA-256 (names and bytes), so that a change can be shown to leave them
// byte for byte as they were. A figure whose runs failed is printed as the
// failure (bench/messlauf.h), and the benchmark ends with a non-zero status.
// Needs a display: xvfb-run -a build/bench/<name> [runs]
#include <cryptopp/sha.h>
#include "support/projektfenster.h"
#include <fcntl.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/buffer.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Exportordner.h"
#include "Basis/Meldungsbox.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include "messlauf.h"
#include "pugiboden.h"

namespace hvbench {

inline std::string u8(const wxString& s)
{
    return std::string(s.utf8_str());
}

template <class T>
T* platziert(T* o, int x, int y, int w, int h)
{
    o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
    return o;
}

// A project folder of its own with settings that ask nothing: no export on
// save, no backups, every message answered with OK and told to the step that
// runs, which fails with it.
struct Familienprojekt
{
    hvtest::TempDir tmp;
    wxFrame* rahmen = new wxFrame(nullptr, wxID_ANY, "bench");
    Familienprojekt()
    {
        Registry::set_file_paths(tmp.write("cfg/user.ini", "export_on_save=0\nAnzahlBackups=0\n"),
                                 tmp.file("cfg/system.ini"));
        set_Meldungsbox([](const wxString& text, const wxString& titel, long) {
            gemeldet() += u8(titel) + ": " + u8(text) + "\n";
            return int(wxOK);
        });
    }
    ~Familienprojekt()
    {
        Exportordner::warte_auf_Entfernen();
        rahmen->Destroy();
        Registry::set_file_paths("", "");
    }

    std::unique_ptr<Projekt> neues_Projekt(const wxString& datei)
    {
        const wxFileName fn(datei);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(fn.GetPath(), fn.GetName()), nullptr);
    }

    // A project "name" of `seiten` pages in a folder of its own: `seite(p, s)`
    // appends page s (0-based) with its objects. Saved once; returns the
    // project file.
    wxString erzeuge(const wxString& name, int seiten, const std::function<void(Projekt&, int)>& seite)
    {
        if (!wxFileName::DirExists(tmp.file(name)))
            wxFileName::Mkdir(tmp.file(name));
        auto p = neues_Projekt(tmp.file(name + "/" + name + ".xml"));
        for (int s = 0; s < seiten; ++s)
            seite(*p, s);
        Befund b;
        miss_Schritt(b, "the first save of the generated project " + u8(name), [&] { return p->save_xml("", nullptr); });
        drucke_Fehlschlaege(stdout, u8(name), b);
        return p->get_Projektdatei();
    }
};

// The last page of the project (just appended).
inline Anzeigeseite* letzte_Seite(Projekt& p)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    return sv->get_Seite(sv->count_Seiten() - 1);
}

// The program's load and save of a project file beside its two floors, each
// as the median of its runs, wall and processor time.
struct Laden_Speichern
{
    Zeit laden, speichern, pugi_laden, pugi_schreiben, xml_laden, xml_speichern;
    Befund befund;
    Zeit beide() const { return laden + speichern; }
    Zeit pugi() const { return pugi_laden + pugi_schreiben; }
    Zeit xml() const { return xml_laden + xml_speichern; }
};

// The toolkit's floor: the XML document's load of `datei`.
inline Zeit xml_Laden(Befund& b, const wxString& datei, wxXmlDocument& doc)
{
    return miss_Schritt(b, "the toolkit's XML load of " + u8(datei), [&] { return doc.Load(datei, "UTF-8"); });
}

// The toolkit's floor: the document saved beside `datei` through a buffered file stream.
inline Zeit xml_Speichern(Befund& b, const wxString& datei, const wxXmlDocument& doc)
{
    return miss_Schritt(b, "the toolkit's XML save of " + u8(datei) + ".floor", [&] {
        wxFileOutputStream datei_aus(datei + ".floor");
        wxBufferedOutputStream aus(datei_aus, 1 << 16);
        return datei_aus.IsOk() && doc.Save(aus, 2) && aus.Close();
    });
}

// The pugixml floor: `datei` loaded, printed and written durably beside it.
inline void pugi_Boden(Befund& b, const wxString& datei, Zeit& laden, Zeit& schreiben)
{
    Pugiboden doc;
    std::string fehler;
    bool ok = false;
    laden = stoppe_beide([&] { ok = doc.lade(u8(datei), fehler); });
    if (ok)
        schreiben = stoppe_beide([&] { ok = doc.schreibe(u8(datei) + ".pugi", fehler); });
    if (!ok)
        b.fehlgeschlagen({"pugixml's load and durable write of " + u8(datei), Fehlschlag::KEIN_STATUS, fehler});
}

// The program's load of `datei` into the fresh project `p`.
inline Zeit Programm_laden(Befund& b, Projekt& p, const wxString& datei)
{
    return miss_Schritt(b, "the program's load of " + u8(datei), [&] { return p.load_xml(datei, nullptr, false); });
}

inline Zeit Programm_speichern(Befund& b, Projekt& p)
{
    return miss_Schritt(b, "the program's save of " + u8(p.get_Projektdatei()),
                        [&] { return p.save_xml("", nullptr); });
}

// The runs of both floors of one file, one of each at a time; their medians go into a figure.
struct Boeden
{
    Zeitreihe pugi_laden, pugi_schreiben, xml_laden, xml_speichern;
    void miss(Befund& b, const wxString& datei)
    {
        Zeit pl, ps;
        pugi_Boden(b, datei, pl, ps);
        pugi_laden.add(pl);
        pugi_schreiben.add(ps);
        wxXmlDocument doc;
        xml_laden.add(xml_Laden(b, datei, doc));
        xml_speichern.add(xml_Speichern(b, datei, doc));
    }
    void in(Laden_Speichern& z) const
    {
        z.pugi_laden = pugi_laden.median(), z.pugi_schreiben = pugi_schreiben.median();
        z.xml_laden = xml_laden.median(), z.xml_speichern = xml_speichern.median();
    }
};

// Load (into a fresh project) and save (of a loaded one) of the project file,
// in turns with pugixml's load and durable write and with the XML document's
// own load and its save through a buffered file stream: a busy moment of the
// machine falls on the program and on its floors alike. Medians.
inline Laden_Speichern miss_Laden_Speichern(Familienprojekt& u, const wxString& datei, int laeufe)
{
    Laden_Speichern z;
    auto gespeichert = u.neues_Projekt(datei);
    Programm_laden(z.befund, *gespeichert, datei);
    Zeitreihe laden, speichern;
    Boeden boeden;
    for (int i = 0; i < laeufe; ++i) {
        {
            auto p = u.neues_Projekt(datei);
            laden.add(Programm_laden(z.befund, *p, datei));
        }
        speichern.add(Programm_speichern(z.befund, *gespeichert));
        boeden.miss(z.befund, datei);
    }
    z.laden = laden.median(), z.speichern = speichern.median();
    boeden.in(z);
    return z;
}

// "ratio 2.10x (processor 1.90x)": the program's time against a floor's.
inline std::string Verhaeltnis(const Zeit& programm, const Zeit& boden)
{
    char z[96];
    std::snprintf(z, sizeof z, "ratio %.2fx (processor %.2fx)", programm.wand / boden.wand,
                  programm.prozessor / boden.prozessor);
    return z;
}

// "12.3 ms (processor 11.0 ms)"
inline std::string ms(const Zeit& z)
{
    char t[96];
    std::snprintf(t, sizeof t, "%.1f ms (processor %.1f ms)", z.wand, z.prozessor);
    return t;
}

// The two floors' lines of a program figure `programm`.
inline void drucke_Boeden(const Laden_Speichern& z, const Zeit& programm)
{
    std::printf("  pugixml floor (load %.1f + indented print, durable write %.1f ms) %s; %s\n", z.pugi_laden.wand,
                z.pugi_schreiben.wand, ms(z.pugi()).c_str(), Verhaeltnis(programm, z.pugi()).c_str());
    std::printf("  toolkit floor (XML load %.1f + save %.1f ms) %s; %s\n", z.xml_laden.wand, z.xml_speichern.wand,
                ms(z.xml()).c_str(), Verhaeltnis(programm, z.xml()).c_str());
}

// Prints the load + save figure beside its floors, or its failures. True when it worked.
inline bool drucke_Laden_Speichern(const char* was, int seiten, const Laden_Speichern& z)
{
    return drucke_oder_Fehlschlag(std::string(was) + ", " + std::to_string(seiten) + " pages, load + save", z.befund,
                                  [&] {
                                      std::printf("%s, %d pages: load %.1f + save %.1f ms = %s\n", was, seiten,
                                                  z.laden.wand, z.speichern.wand, ms(z.beide()).c_str());
                                      drucke_Boeden(z, z.beide());
                                  });
}

// The first save of a project just loaded (a fresh one in every run: what a
// load leaves for its first save, e.g. pictures not yet encoded, is paid
// there), in turns with pugixml's print and durable write and with the XML
// document's save of the same file. Medians; the loads are not timed.
inline Laden_Speichern miss_erstes_Speichern(Familienprojekt& u, const wxString& datei, int laeufe)
{
    Laden_Speichern z;
    Zeitreihe speichern;
    Boeden boeden;
    for (int i = 0; i < laeufe; ++i) {
        {
            auto p = u.neues_Projekt(datei);
            Programm_laden(z.befund, *p, datei);
            speichern.add(Programm_speichern(z.befund, *p));
        }
        boeden.miss(z.befund, datei);
    }
    z.speichern = speichern.median();
    boeden.in(z);
    return z;
}

inline bool drucke_erstes_Speichern(const char* was, int seiten, const Laden_Speichern& z)
{
    return drucke_oder_Fehlschlag(
        std::string(was) + ", first save after a load, " + std::to_string(seiten) + " pages", z.befund, [&] {
            std::printf("%s, first save after a load, %d pages: %s\n", was, seiten, ms(z.speichern).c_str());
            std::printf("  pugixml floor (indented print, durable write) %s; %s\n", ms(z.pugi_schreiben).c_str(),
                        Verhaeltnis(z.speichern, z.pugi_schreiben).c_str());
            std::printf("  toolkit floor (XML save) %s; %s\n", ms(z.xml_speichern).c_str(),
                        Verhaeltnis(z.speichern, z.xml_speichern).c_str());
        });
}

// The whole run of the program with `schalter` (e.g. "-c --load_save") on
// the project file, in a home of its own that answers the export question
// with no, in turns with both floors of the same file. Medians; the run's
// time is in `laden` (start, load, save, exit).
inline Laden_Speichern miss_Kommandozeile(Familienprojekt& u, const wxString& programm, const wxString& schalter,
                                          const wxString& datei, int laeufe)
{
    const wxString home = u.tmp.file("home");
    wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    u.tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    const std::string befehl = "HOME=" + in_Hochkommas(u8(home)) + " " + in_Hochkommas(u8(programm)) + " " +
                               u8(schalter) + " " + in_Hochkommas(u8(datei));
    Laden_Speichern z;
    Zeitreihe lauf;
    Boeden boeden;
    for (int i = 0; i < laeufe; ++i) {
        lauf.add(laufe_Befehl(z.befund, befehl, u8(datei)).zeit);
        boeden.miss(z.befund, datei);
    }
    z.laden = lauf.median();
    boeden.in(z);
    return z;
}

inline bool drucke_Kommandozeile(const char* was, int seiten, const Laden_Speichern& z)
{
    return drucke_oder_Fehlschlag(std::string(was) + ", " + std::to_string(seiten) + " pages", z.befund, [&] {
        std::printf("%s, %d pages: %s\n", was, seiten, ms(z.laden).c_str());
        drucke_Boeden(z, z.laden);
    });
}

// Files by their paths below a folder.
using Dateien = std::map<std::string, std::string>;

// The files below `ordner` whose paths start with one of `praefixe`.
inline Dateien lies_Ausgabe(const wxString& ordner, const std::vector<std::string>& praefixe)
{
    Dateien aus;
    for (auto& [name, inhalt] : hvtest::read_tree(ordner)) {
        if (name.back() == '/' || name.back() == '@')
            continue;
        for (const std::string& p : praefixe)
            if (name.rfind(p, 0) == 0) {
                aus[name] = std::move(inhalt);
                break;
            }
    }
    return aus;
}

// One SHA-256 over the files' names and bytes, in hex.
inline std::string sha256(const Dateien& dateien)
{
    CryptoPP::SHA256 h;
    for (const auto& [name, inhalt] : dateien) {
        const uint64_t laengen[2] = {name.size(), inhalt.size()};
        h.Update(reinterpret_cast<const CryptoPP::byte*>(laengen), sizeof laengen);
        h.Update(reinterpret_cast<const CryptoPP::byte*>(name.data()), name.size());
        h.Update(reinterpret_cast<const CryptoPP::byte*>(inhalt.data()), inhalt.size());
    }
    CryptoPP::byte d[CryptoPP::SHA256::DIGESTSIZE];
    h.Final(d);
    std::string hex;
    char z[3];
    for (CryptoPP::byte c : d) {
        std::snprintf(z, sizeof z, "%02x", c);
        hex += z;
    }
    return hex;
}

inline bool sync_Pfad(const std::string& pfad, int flags)
{
    const int fd = ::open(pfad.c_str(), flags | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// The export's floor: the same files written below `ziel` (a fresh folder),
// each made durable before it is closed, then every folder they lie in.
inline bool schreibe_dauerhaft(const wxString& ziel, const Dateien& dateien)
{
    const std::string basis(ziel.utf8_str());
    std::set<std::string> ordner{basis};
    bool ok = true;
    for (const auto& [name, inhalt] : dateien) {
        const std::string pfad = basis + "/" + name;
        const std::string o = pfad.substr(0, pfad.rfind('/'));
        if (!ordner.count(o)) {
            wxFileName::Mkdir(wxString::FromUTF8(o), 0777, wxPATH_MKDIR_FULL);
            ordner.insert(o);
        }
        std::FILE* f = std::fopen(pfad.c_str(), "wb");
        ok = f && std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size() && ok;
        ok = f && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0 && ok;
        ok = f && std::fclose(f) == 0 && ok;
    }
    for (const std::string& o : ordner)
        ok = sync_Pfad(o, O_RDONLY | O_DIRECTORY) && ok;
    return ok;
}

struct Exportzeiten
{
    double export_ms, boden_ms;
    size_t dateien, bytes;
    std::string sha;
    Befund befund;
    double verhaeltnis() const { return export_ms / boden_ms; }
};

// Turns an export's files into the form whose SHA-256 is printed: an export
// that writes something random (a fresh cipher IV) undoes it here, so that
// the sum shows its content alone.
using Dateiform = std::function<void(Dateien&)>;

// `exportiere()` writes the export into the project folder (true when it
// worked); its files are those below `projektordner` starting with one of
// `praefixe`. Timed in turns with writing the same files durably, medians.
// Each run waits for the replaced folder to be gone (untimed).
inline Exportzeiten miss_Export(Familienprojekt& u, const std::function<bool()>& exportiere,
                                const wxString& projektordner, const std::vector<std::string>& praefixe, int laeufe,
                                const Dateiform& form = nullptr)
{
    Befund b;
    const std::string was = "the export into " + u8(projektordner);
    miss_Schritt(b, was, exportiere);
    Exportordner::warte_auf_Entfernen();
    const Dateien ausgabe = lies_Ausgabe(projektordner, praefixe);
    if (ausgabe.empty())
        b.fehlgeschlagen({was, Fehlschlag::KEIN_STATUS, "no output: no files below " + u8(projektordner)});
    std::vector<double> zeiten, boden;
    for (int i = 0; i < laeufe; ++i) {
        zeiten.push_back(miss_Schritt(b, was, exportiere).wand);
        Exportordner::warte_auf_Entfernen();
        const wxString ziel = u.tmp.file(wxString::Format("boden%d", i));
        boden.push_back(miss_Schritt(b, "the floor's durable write into " + u8(ziel),
                                     [&] { return schreibe_dauerhaft(ziel, ausgabe); })
                            .wand);
        wxFileName::Rmdir(ziel, wxPATH_RMDIR_RECURSIVE);
    }
    size_t bytes = 0;
    for (const auto& d : ausgabe)
        bytes += d.second.size();
    Dateien letzte = lies_Ausgabe(projektordner, praefixe);
    if (form)
        form(letzte);
    return {median(zeiten), median(boden), ausgabe.size(), bytes, sha256(letzte), std::move(b)};
}

inline bool drucke_Export(const char* was, const Exportzeiten& z)
{
    return drucke_oder_Fehlschlag(was, z.befund, [&] {
        std::printf("%s: %.1f ms; floor (the same %zu files, %zu bytes, written durably) %.1f ms; ratio %.2fx\n",
                    was, z.export_ms, z.dateien, z.bytes, z.boden_ms, z.verhaeltnis());
        std::printf("%s output SHA-256: %s\n", was, z.sha.c_str());
    });
}

// The export command `befehl` of the project's pages into its folder.
inline std::function<bool()> Exportbefehl(Projekt& p, int befehl)
{
    return [&p, befehl] {
        return p.get_Seitenverwaltung()->export_Seiten(befehl, p.get_Projektordner(), *p.get_GlobaleEinstellungen(),
                                                       nullptr);
    };
}

// The pages of a family's project: the second argument ([runs [pages]]), else `vorgabe`.
inline int seiten_aus(int argc, char** argv, int vorgabe)
{
    return argc > 2 ? std::max(1, std::atoi(argv[2])) : vorgabe;
}

// Problems go to standard error: a log window would wait for a click. Errors
// and warnings are also told to the step that runs (gemeldet), which fails.
class Meldelog : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel stufe, const wxString& text) override
    {
        const std::string t = u8(text);
        std::fprintf(stderr, "%s\n", t.c_str());
        if (stufe <= wxLOG_Warning)
            gemeldet() += t + "\n";
    }
};

// Starts the toolkit without a main loop, runs `lauf(runs)` and shuts down.
// Ends with a non-zero status when a run failed.
inline int mit_wx(int argc, char** argv, const std::function<int(int)>& lauf, int laeufe_vorgabe = 7)
{
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : laeufe_vorgabe;
    wxApp::SetInstance(new wxApp);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv) || !wxTheApp->CallOnInit())
        return 2;
    delete wxLog::SetActiveTarget(new Meldelog);
    wxInitAllImageHandlers();
    const int rc = lauf(laeufe);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ende_mit_Fehlschlaegen(rc);
}

}  // namespace hvbench
