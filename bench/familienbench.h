#pragma once
// The common part of the device families' benchmarks: a generated project of
// one family, its load and save timed in turns with the floor (the toolkit's
// XML document alone loading the same file and saving it through a buffered
// file stream), and its export timed in turns with its floor (the same files,
// names and bytes, written into a fresh folder with each file made durable,
// then its folders). Each benchmark fills the pages its own way and prints
// the figures with `drucke_*`. The export's files are also summed up as one
// SHA-256 (names and bytes), so that a change can be shown to leave them
// byte for byte as they were.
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

namespace hvbench {

inline double jetzt_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

template <class F>
double stoppe(const F& f)
{
    const double t0 = jetzt_ms();
    f();
    return jetzt_ms() - t0;
}

template <class T>
T* platziert(T* o, int x, int y, int w, int h)
{
    o->x_l = x, o->y_o = y, o->x_r = x + w, o->y_u = y + h;
    return o;
}

// A project folder of its own with settings that ask nothing: no export on
// save, no backups, every message answered with OK.
struct Familienprojekt
{
    hvtest::TempDir tmp;
    wxFrame* rahmen = new wxFrame(nullptr, wxID_ANY, "bench");
    Familienprojekt()
    {
        Registry::set_file_paths(tmp.write("cfg/user.ini", "export_on_save=0\nAnzahlBackups=0\n"),
                                 tmp.file("cfg/system.ini"));
        set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxOK); });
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
        if (!p->save_xml("", nullptr))
            std::fprintf(stderr, "bench: %s was not saved\n", static_cast<const char*>(name.utf8_str()));
        return p->get_Projektdatei();
    }
};

// The last page of the project (just appended).
inline Anzeigeseite* letzte_Seite(Projekt& p)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    return sv->get_Seite(sv->count_Seiten() - 1);
}

struct Laden_Speichern
{
    double laden, speichern, xml_laden, xml_speichern;
    double beide() const { return laden + speichern; }
    double boden() const { return xml_laden + xml_speichern; }
};

// Load (into a fresh project) and save (of a loaded one) of the project file,
// in turns with the XML document's own load and its save through a buffered
// file stream: a busy moment of the machine falls on the program and on its
// floor alike. Medians.
inline Laden_Speichern miss_Laden_Speichern(Familienprojekt& u, const wxString& datei, int laeufe)
{
    auto gespeichert = u.neues_Projekt(datei);
    gespeichert->load_xml(datei, nullptr, false);
    const wxXmlDocument vorlage(datei, "UTF-8");
    std::vector<double> laden, speichern, xml_laden, xml_speichern;
    for (int i = 0; i < laeufe; ++i) {
        {
            auto p = u.neues_Projekt(datei);
            laden.push_back(stoppe([&] { p->load_xml(datei, nullptr, false); }));
        }
        speichern.push_back(stoppe([&] {
            if (!gespeichert->save_xml("", nullptr))
                std::fprintf(stderr, "bench: the save failed\n");
        }));
        xml_laden.push_back(stoppe([&] {
            wxXmlDocument doc;
            doc.Load(datei, "UTF-8");
        }));
        xml_speichern.push_back(stoppe([&] {
            wxFileOutputStream datei_aus(datei + ".floor");
            wxBufferedOutputStream aus(datei_aus, 1 << 16);
            vorlage.Save(aus, 2);
        }));
    }
    return {median(laden), median(speichern), median(xml_laden), median(xml_speichern)};
}

struct Erstes_Speichern
{
    double speichern, xml_speichern;
};

// The first save of a project just loaded (a fresh one in every run: what a
// load leaves for its first save, e.g. pictures not yet encoded, is paid
// there), in turns with the XML document's save of the same file through a
// buffered file stream. Medians.
inline Erstes_Speichern miss_erstes_Speichern(Familienprojekt& u, const wxString& datei, int laeufe)
{
    const wxXmlDocument vorlage(datei, "UTF-8");
    std::vector<double> speichern, xml;
    for (int i = 0; i < laeufe; ++i) {
        {
            auto p = u.neues_Projekt(datei);
            p->load_xml(datei, nullptr, false);
            speichern.push_back(stoppe([&] {
                if (!p->save_xml("", nullptr))
                    std::fprintf(stderr, "bench: the save failed\n");
            }));
        }
        xml.push_back(stoppe([&] {
            wxFileOutputStream datei_aus(datei + ".floor");
            wxBufferedOutputStream aus(datei_aus, 1 << 16);
            vorlage.Save(aus, 2);
        }));
    }
    return {median(speichern), median(xml)};
}

inline void drucke_erstes_Speichern(const char* was, int seiten, const Erstes_Speichern& z)
{
    std::printf("%s, first save after a load, %d pages: %.1f ms; floor (XML save) %.1f ms; ratio %.2fx\n", was, seiten,
                z.speichern, z.xml_speichern, z.speichern / z.xml_speichern);
}

// The XML floor of one file taken once: the document loaded and saved
// through a buffered file stream beside it.
inline double xml_Boden(const wxString& datei)
{
    return stoppe([&] {
        wxXmlDocument doc;
        doc.Load(datei, "UTF-8");
        wxFileOutputStream datei_aus(datei + ".floor");
        wxBufferedOutputStream aus(datei_aus, 1 << 16);
        doc.Save(aus, 2);
    });
}

struct Kommandozeile
{
    double lauf, boden;
};

// The whole run of the program with `schalter` (e.g. "-c --load_save") on
// the project file, in a home of its own that answers the export question
// with no, in turns with the XML floor of the same file. Medians.
inline Kommandozeile miss_Kommandozeile(Familienprojekt& u, const wxString& programm, const wxString& schalter,
                                        const wxString& datei, int laeufe)
{
    const wxString home = u.tmp.file("home");
    wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    u.tmp.write("home/.HV-Vazarizi", "export_on_save=0\nAnzahlBackups=0\nlang=de\n");
    const std::string befehl(
        ("HOME='" + home + "' '" + programm + "' " + schalter + " '" + datei + "' >/dev/null 2>&1").utf8_str());
    std::vector<double> lauf, boden;
    for (int i = 0; i < laeufe; ++i) {
        lauf.push_back(stoppe([&] {
            if (std::system(befehl.c_str()) != 0)
                std::fprintf(stderr, "bench: the run %s failed\n", static_cast<const char*>(schalter.utf8_str()));
        }));
        boden.push_back(xml_Boden(datei));
    }
    return {median(lauf), median(boden)};
}

inline void drucke_Laden_Speichern(const char* was, int seiten, const Laden_Speichern& z)
{
    std::printf("%s, %d pages: load %.1f + save %.1f = %.1f ms; floor (XML load %.1f + save %.1f) %.1f ms; "
                "ratio %.2fx\n",
                was, seiten, z.laden, z.speichern, z.beide(), z.xml_laden, z.xml_speichern, z.boden(),
                z.beide() / z.boden());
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
    if (!exportiere())
        std::fprintf(stderr, "bench: the export failed\n");
    Exportordner::warte_auf_Entfernen();
    const Dateien ausgabe = lies_Ausgabe(projektordner, praefixe);
    std::vector<double> zeiten, boden;
    for (int i = 0; i < laeufe; ++i) {
        zeiten.push_back(stoppe([&] {
            if (!exportiere())
                std::fprintf(stderr, "bench: the export failed\n");
        }));
        Exportordner::warte_auf_Entfernen();
        const wxString ziel = u.tmp.file(wxString::Format("boden%d", i));
        boden.push_back(stoppe([&] {
            if (!schreibe_dauerhaft(ziel, ausgabe))
                std::fprintf(stderr, "bench: the floor's files could not be written\n");
        }));
        wxFileName::Rmdir(ziel, wxPATH_RMDIR_RECURSIVE);
    }
    size_t bytes = 0;
    for (const auto& d : ausgabe)
        bytes += d.second.size();
    Dateien letzte = lies_Ausgabe(projektordner, praefixe);
    if (form)
        form(letzte);
    return {median(zeiten), median(boden), ausgabe.size(), bytes, sha256(letzte)};
}

inline void drucke_Export(const char* was, const Exportzeiten& z)
{
    std::printf("%s: %.1f ms; floor (the same %zu files, %zu bytes, written durably) %.1f ms; ratio %.2fx\n", was,
                z.export_ms, z.dateien, z.bytes, z.boden_ms, z.verhaeltnis());
    std::printf("%s output SHA-256: %s\n", was, z.sha.c_str());
}

// The export command `befehl` of the project's pages into its folder.
inline std::function<bool()> Exportbefehl(Projekt& p, int befehl)
{
    return [&p, befehl] {
        return p.get_Seitenverwaltung()->export_Seiten(befehl, p.get_Projektordner(), *p.get_GlobaleEinstellungen(),
                                                       nullptr);
    };
}

// Starts the toolkit without a main loop, runs `lauf(runs)` and shuts down.
// Problems go to standard error: a log window would wait for a click.
inline int mit_wx(int argc, char** argv, const std::function<int(int)>& lauf, int laeufe_vorgabe = 7)
{
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : laeufe_vorgabe;
    wxApp::SetInstance(new wxApp);
    int wx_argc = 1;
    char* wx_argv[] = {argv[0], nullptr};
    if (!wxEntryStart(wx_argc, wx_argv) || !wxTheApp->CallOnInit())
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    const int rc = lauf(laeufe);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}

}  // namespace hvbench
