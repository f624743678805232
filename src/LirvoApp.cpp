#include "LirvoApp.h"
#include "Basis/Wartezeiger.h"
#include "Basis/Dateizugang.h"
#include "Basis/Systemschrift.h"
#include "IPC.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Eigene/Programmbilder.h"
#include "registry/Registry.h"
#include "Basis/Meldungsbox.h"
#include "DalvinDatDatei/DatDatei.h"
#include <cstdlib>
#include <wx/stdpaths.h>
#include <wx/filename.h>
#include <wx/dir.h>
#include <wx/fs_mem.h>
#include <wx/filesys.h>
#include <wx/utils.h>
#include <wx/msgdlg.h>
#include <wx/file.h>
#include <wx/xml/xml.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uilocale.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <set>
#include "Objekt/Pic_Obj.h"
#include "Hauptfenster/Eigene/Bitmapressourcen.h"
#include "Basis/uebersetzt.h"
#include "Basis/Fortschritt.h"
#include "Basis/XmlSchreiber.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <strings.h>

Hauptfenster_mein* pHauptfenster = nullptr;

const int ID_OPEN_PENDING = wxNewId();
wxDEFINE_EVENT(EVT_OPEN_PENDING, wxCommandEvent);

void zeige_DatMeldung_Box(const DatMeldung& m) { zeige_Meldung(m.text, m.titel, wxOK | wxICON_WARNING); }

int LirvoApp_Dateiabgabe::count_modal_Dialoge() { return app ? app->modal_count() : 0; }

void LirvoApp_Dateiabgabe::add_dropped_files(const wxArrayString& namen)
{
    if (app)
        app->add_dropped_files(namen);
}

void LirvoApp_Dateiabgabe::open_files()
{
    if (!app)
        return;
    wxEvtHandler* ziel = app->GetTopWindow() ? app->GetTopWindow()->GetEventHandler() : app;
    ziel->QueueEvent(new wxCommandEvent(EVT_OPEN_PENDING, ID_OPEN_PENDING));
}

namespace {
// The page drop targets hand dropped files to whichever application object runs.
Dateiabgabe& programm_Dateiabgabe()
{
    static LirvoApp_Dateiabgabe programm(nullptr);
    programm = LirvoApp_Dateiabgabe(dynamic_cast<LirvoApp*>(wxTheApp));
    return programm;
}

struct Dateiabgabe_Registrierung
{
    Dateiabgabe_Registrierung() { Seitendrop::set_Programm_Dateiabgabe(programm_Dateiabgabe); }
} dateiabgabe_registrierung;
}

wxIMPLEMENT_APP_NO_MAIN(LirvoApp);

wxBEGIN_EVENT_TABLE(LirvoApp, wxApp)
    EVT_COMMAND(ID_OPEN_PENDING, EVT_OPEN_PENDING, LirvoApp::on_open_files)
wxEND_EVENT_TABLE()

namespace {
// -1: no status chosen; main() then returns the toolkit's result.
int g_exit_status = -1;

// Adds a file to the memory file system, replacing one of the same name
// (the preloading may run again, e.g. in tests).
void put_memory_file(const wxString& name, const void* data, size_t len)
{
    static std::set<wxString> added;
    if (!added.insert(name).second)
        wxMemoryFSHandler::RemoveFile(name);
    wxMemoryFSHandler::AddFile(name, data, len);
}

wxString with_slash(const wxString& dir)
{
    if (dir.empty() || dir.EndsWith("/"))
        return dir;
    return dir + "/";
}
}


// ---------------------------------------------------------------------------
// Pure rules, testable without an application object

wxString choose_data_dir(const wxString& program_dir, const wxString& working_dir)
{
    const wxString dir = with_slash(program_dir);
    if (!dir.empty() && wxDirExists(dir + "font"))
        return dir;
    const wxString cwd = with_slash(working_dir);
    if (!cwd.empty() && wxDirExists(cwd + "font"))
        return cwd;
    // An installed program (<prefix>/bin) keeps its data in <prefix>/share/hv-vazarizi;
    // found from the program's own place, so a tree installed below any prefix or
    // DESTDIR runs as it is.
    if (!dir.empty()) {
        wxFileName installed = wxFileName::DirName(dir, wxPATH_UNIX);
        installed.RemoveLastDir();
        installed.AppendDir("share");
        installed.AppendDir("hv-vazarizi");
        const wxString share = with_slash(installed.GetPath(wxPATH_GET_SEPARATOR, wxPATH_UNIX));
        if (wxDirExists(share + "font"))
            return share;
    }
    return cwd;
}

CatalogChoice catalogs_for_language(const wxString& code)
{
    struct Row
    {
        const char* code;
        wxLanguage language;
        const char* catalogs[4];
    };
    // The toolkit's canonical name of each of these languages is its code.
    static const Row rows[] = {
        {"en", wxLANGUAGE_ENGLISH, {"en", "vantrel", "qztech", nullptr}},
        {"fr", wxLANGUAGE_FRENCH, {"fr", "fr_sys", "vantrel", "qztech"}},
        {"it", wxLANGUAGE_ITALIAN, {"it", "it_sys", "vantrel", "qztech"}},
        {"es", wxLANGUAGE_SPANISH, {"es", "es_sys", "vantrel", "qztech"}},
        {"nl", wxLANGUAGE_DUTCH, {"nl", "nl_sys", "vantrel", "qztech"}},
        {"cs", wxLANGUAGE_CZECH, {"cs", "cs_sys", "vantrel", "qztech"}},
        {"hu", wxLANGUAGE_HUNGARIAN, {"hu", "hu_sys", "vantrel", "qztech"}},
        {"ro", wxLANGUAGE_ROMANIAN, {"ro", "ro_sys", "vantrel", "qztech"}},
    };
    CatalogChoice out;
    for (const Row& r : rows) {
        if (code == r.code) {
            out.language = r.language;
            out.canonical = r.code;
            for (const char* c : r.catalogs)
                if (c)
                    out.catalogs.push_back(c);
            return out;
        }
    }
    // "de" and every unknown code: German source texts plus the German system catalog.
    out.catalogs.push_back("de_sys");
    return out;
}

namespace {
// The language the settings name: the user's, else the system-wide one; empty
// when neither names one.
wxString gespeicherte_Sprache()
{
    const wxString lang = Registry().read_string("lang");
    return lang.empty() ? Registry("HKLM").read_string("lang") : lang;
}
}  // namespace

wxString resolve_start_language()
{
    wxString lang = Registry().read_string("lang");
    if (!lang.empty())
        return lang;
    lang = gespeicherte_Sprache();
    if (lang.empty())
        lang = "de";
    Registry().write_string("lang", lang);
    return lang;
}

// ---------------------------------------------------------------------------

LirvoApp::LirvoApp() = default;
LirvoApp::~LirvoApp() = default;

int LirvoApp::exit_status_for(int toolkit_result)
{
    return g_exit_status >= 0 ? g_exit_status : (toolkit_result < 0 ? 1 : toolkit_result);
}

void LirvoApp::set_exit_status(int status) { g_exit_status = status; }


bool LirvoApp::Initialize(int& argc, wxChar** argv)
{
    if (!wxApp::Initialize(argc, argv))
        return false;
    toolkit_opengl_environment_back();  // the display is open
    return true;
}

bool LirvoApp::OnInit()
{
    register_image_handlers();
    set_data_dir();
    // The main window's own pictures are decoded while the toolkit loads its
    // theme for the first font.
    lies_PNG_voraus(Programmbilder::get_Startbilder());
    // So is the toolkit's table of languages, in which the locale looks the
    // system's language up; nothing reads it before the locale is made.
    std::future<void> sprachtabelle =
        std::async(std::launch::async, [] { wxUILocale::GetLanguageInfo(wxLANGUAGE_GERMAN); });

    Standardschrift = Vorgabeschrift();

    bool already_preloaded = false;
    pending_files.Clear();

    sprachtabelle.wait();
    load_translations();
    // Problems found while reading function data files are shown in message boxes.
    set_DatMeldungsanzeige(zeige_DatMeldung_Box);

    pHauptfenster = new Hauptfenster_mein(nullptr);
    SetTopWindow(pHauptfenster);

    if (!parse_command_line(already_preloaded))
        return false;
    if (!start_single_instance())
        return false;

    if (!pHauptfenster->IsShown())
        pHauptfenster->Show();
    count_modal_dialogs();

    if (already_preloaded) {
        wxLogNull quiet;
        open_pending_files();
    } else {
        preload_when_idle();
    }

    if (wxGetenv("HV_BENCH_STARTUP"))
        end_start_when_idle();
    return true;
}

void LirvoApp::end_start_when_idle()
{
    Bind(wxEVT_IDLE, &LirvoApp::on_idle_for_benchmark, this);
}

void LirvoApp::on_idle_for_benchmark(wxIdleEvent& event)
{
    event.Skip();
    // A load asks in boxes whose event loops idle as well: the window it loads
    // into must outlive it.
    if (preloading_pending || opening_files > 0 || modal_hook.count > 0) {
        event.RequestMore();
        return;
    }
    if (!pHauptfenster)
        return;
    Unbind(wxEVT_IDLE, &LirvoApp::on_idle_for_benchmark, this);
    // A project opened for the benchmark is closed without saving: the close's
    // question would wait for a click.
    set_Meldungsbox([](const wxString&, const wxString&, long) { return int(wxNO); });
    pHauptfenster->Close();
}

void LirvoApp::preload_when_idle()
{
    // The files are read on a thread of their own meanwhile; the first idle
    // moment puts them into the memory file system.
    start_preload();
    preloading_pending = true;
    Bind(wxEVT_IDLE, &LirvoApp::on_first_idle, this);
}

void LirvoApp::on_first_idle(wxIdleEvent& event)
{
    event.Skip();
    Unbind(wxEVT_IDLE, &LirvoApp::on_first_idle, this);
    wxLogNull quiet;
    finish_preload();
    preloading_pending = false;
    open_pending_files();
}

int LirvoApp::OnExit() { return wxApp::OnExit(); }


void LirvoApp::count_modal_dialogs() { modal_hook.registriere(); }

int LirvoApp::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // While a modal dialog is open every key belongs to it (Ctrl+Z, Ctrl+V and
    // Escape included): the page behind it must not undo, paste or drop its
    // selection, and no object a dialog is editing may be freed underneath it.
    if (modal_hook.count > 0)
        return Event_Skip;
    if (type == wxEVT_KEY_DOWN && pHauptfenster) {
        wxKeyEvent& key = static_cast<wxKeyEvent&>(event);
        if (key.ControlDown() || key.GetKeyCode() == WXK_ESCAPE) {
            pHauptfenster->on_key_down(key);
            // A key the main window took is done: the toolkit would otherwise
            // make a character of it for the focused window, and a text page's
            // directory runs Ctrl+Z, Ctrl+Y and Ctrl+V again from its characters.
            return key.GetSkipped() ? Event_Ignore : Event_Processed;
        }
    } else if (type == wxEVT_KEY_UP && pHauptfenster) {
        pHauptfenster->forward_key_up(static_cast<wxKeyEvent&>(event));
    }
    return Event_Skip;
}

void LirvoApp::register_image_handlers()
{
    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);
}

void LirvoApp::set_data_dir()
{
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxString dir = exe.GetVolume() + (exe.GetVolume().empty() ? "" : wxFileName::GetVolumeSeparator()) +
                         exe.GetPath(wxPATH_GET_SEPARATOR, wxPATH_UNIX);
    Datenverzeichnis = choose_data_dir(dir, wxGetCwd());
    Pic_Obj::set_Datenverzeichnis(Datenverzeichnis);
}

namespace {
const char* const OPENGL_SCHALTER = "GDK_GL";
bool opengl_schalter_gesetzt = false;
}  // namespace

void toolkit_without_opengl()
{
    if (std::getenv(OPENGL_SCHALTER))
        return;
    opengl_schalter_gesetzt = ::setenv(OPENGL_SCHALTER, "disable", 0) == 0;
}

void toolkit_opengl_environment_back()
{
    if (opengl_schalter_gesetzt)
        ::unsetenv(OPENGL_SCHALTER);
    opengl_schalter_gesetzt = false;
}

std::vector<Umgebungswert> toolkit_message_environment(const wxString& code, const char* (*lies)(const char*))
{
    // An unknown code starts in German, as its catalogs do.
    const std::string sprache = catalogs_for_language(code).language == wxLANGUAGE_UNKNOWN ? "de" : code.ToStdString();
    std::vector<Umgebungswert> r{{"LANGUAGE", sprache}};
    auto ist_C = [](const char* v) { return !v || !*v || std::strcmp(v, "C") == 0 || std::strcmp(v, "POSIX") == 0; };
    const char* alle = lies("LC_ALL");
    if (alle && *alle)
        return r;  // the user's own choice for every category stays
    const char* meldungen = lies("LC_MESSAGES");
    if (ist_C(meldungen && *meldungen ? meldungen : lies("LANG")))
        r.push_back({"LC_MESSAGES", "C.UTF-8"});
    return r;
}

void toolkit_messages_in_program_language()
{
    wxString code;
    {
        // Without an application object the toolkit's standard paths (where the
        // settings file lies) assert before giving the same answer.
        const wxAssertHandler_t vorher = wxSetAssertHandler(nullptr);
        wxLogNull still;
        code = gespeicherte_Sprache();
        wxSetAssertHandler(vorher);
    }
    for (const Umgebungswert& u : toolkit_message_environment(code, [](const char* n) -> const char* { return std::getenv(n); }))
        ::setenv(u.name, u.wert.c_str(), 1);
}

void ensure_utf8_ctype()
{
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0))
        return;
    if (!setlocale(LC_CTYPE, "C.UTF-8"))
        setlocale(LC_CTYPE, "en_US.UTF-8");
}

namespace {
// Finds the catalogs in the data directory only: the toolkit's own loader
// would list every language folder of the system for each catalog it adds.
class Katalogleser : public wxFileTranslationsLoader
{
public:
    explicit Katalogleser(const wxString& ordner) : ordner(ordner) {}

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString sprachen;
        wxDir dir(ordner);
        if (!wxDirExists(ordner) || !dir.IsOpened())
            return sprachen;
        wxString name;
        for (bool ok = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); ok; ok = dir.GetNext(&name)) {
            const wxString basis = ordner + "/" + name + "/";
            if (wxFileExists(basis + domain + ".mo") || wxFileExists(basis + "LC_MESSAGES/" + domain + ".mo"))
                sprachen.push_back(name);
        }
        return sprachen;
    }

private:
    wxString ordner;
};
}  // namespace

std::unique_ptr<wxLocale> load_catalogs(const wxString& code, const wxString& data_dir)
{
    auto loc = std::make_unique<wxLocale>();
    {
        wxLogNull quiet;  // a system without the default locale installed still starts
        loc->Init(wxLANGUAGE_DEFAULT, wxLOCALE_DONT_LOAD_DEFAULT);
    }
    ensure_utf8_ctype();  // the locale just set may be plain "C"
    wxTranslations* translations = wxTranslations::Get();
    wxASSERT_MSG(translations, "no wxTranslations object from locale");
    if (!translations)
        return loc;
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(data_dir + "lang");
    translations->SetLoader(new Katalogleser(data_dir + "lang"));
    const CatalogChoice choice = catalogs_for_language(code);
    if (choice.language != wxLANGUAGE_UNKNOWN)
        translations->SetLanguage(choice.language);
    wxLogNull quiet;  // a missing catalog leaves the German source texts
    for (const wxString& catalog : choice.catalogs)
        translations->AddCatalog(catalog, wxLANGUAGE_ENGLISH_US);
    // The toolkit's own labels (stock buttons, the file dialog's filter) come from
    // its catalog, which the data directory carries for every language.
    translations->AddStdCatalog();
    return loc;
}

Konsolenkataloge::~Konsolenkataloge()
{
    if (!locale)
        wxTranslations::Set(nullptr);
}

std::unique_ptr<Konsolenkataloge> load_catalogs_console(const wxString& code, const wxString& data_dir)
{
    auto kataloge = std::make_unique<Konsolenkataloge>();
    const CatalogChoice choice = catalogs_for_language(code);
    // Following the environment, the toolkit looks the languages of LANGUAGE
    // and of the locale variables up in its table; known without it only when
    // LANGUAGE is main()'s and no locale variable names a language (unset,
    // "C", "POSIX", or the "C.UTF-8" main() sets for a plain "C").
    bool ohne_Sprache = true;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* w = std::getenv(name);
        const std::string v = w ? w : "";
        ohne_Sprache = ohne_Sprache && (v.empty() || v == "C" || v == "POSIX" || v == "C.UTF-8");
    }
    const char* sprachen = std::getenv("LANGUAGE");
    if (choice.language == wxLANGUAGE_UNKNOWN &&
        !(ohne_Sprache && sprachen && std::string(sprachen) == choice.canonical)) {
        kataloge->locale = load_catalogs(code, data_dir);
        return kataloge;
    }
    {
        wxLogNull quiet;  // a system without the default locale installed still starts
        // The C locale of the environment, which the default locale sets.
        wxUILocale::UseDefault();
    }
    ensure_utf8_ctype();  // the locale just set may be plain "C"
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(data_dir + "lang");
    translations->SetLoader(new Katalogleser(data_dir + "lang"));
    // A language set is the one each catalog is taken in (or in its base
    // language), as the toolkit takes it. A locale that follows the
    // environment takes the first language of LANGUAGE the catalog has, which
    // main() sets to "de" there: the language is set for the catalogs and
    // taken back after them. The language of the source texts is not given:
    // it only decides whether a catalog not found counts as loaded.
    translations->SetLanguage(wxString(choice.canonical));
    wxLogNull quiet;  // a missing catalog leaves the German source texts
    for (const wxString& catalog : choice.catalogs)
        translations->AddCatalog(catalog, wxLANGUAGE_UNKNOWN);
    // The toolkit's own catalog as AddStdCatalog adds it: its versioned name
    // first, which no data directory has, then the plain one. Following the
    // environment, the versioned name counts as loaded in the source texts'
    // language (US English, which no preferred language comes before), and
    // the plain one is not looked for.
    if (choice.language != wxLANGUAGE_UNKNOWN &&
        !translations->AddCatalog("wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION),
                                  wxLANGUAGE_UNKNOWN))
        translations->AddCatalog("wxstd", wxLANGUAGE_UNKNOWN);
    if (choice.language == wxLANGUAGE_UNKNOWN)
        translations->SetLanguage(wxString());
    return kataloge;
}

void LirvoApp::load_translations() { locale = load_catalogs(resolve_start_language(), Datenverzeichnis); }

// ---------------------------------------------------------------------------
// Preloading of symbol pictures and page templates into the memory file system

int LirvoApp::count_files(const wxString& folder, const wxString& pattern, int& counter)
{
    wxDir dir(folder);
    if (!wxDirExists(folder) || !dir.IsOpened())
        return counter;
    wxString name;
    for (bool ok = dir.GetFirst(&name, pattern, wxDIR_FILES); ok; ok = dir.GetNext(&name))
        ++counter;
    return counter;
}

int LirvoApp::count_symbol_files(const wxString& folder, int& counter)
{
    count_files(folder, "*.png", counter);
    wxDir dir(folder);
    if (!wxDirExists(folder) || !dir.IsOpened())
        return counter;
    wxString name;
    for (bool ok = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); ok; ok = dir.GetNext(&name))
        count_symbol_files(folder + "/" + name, counter);
    return counter;
}

// What the preloading reads on its own thread: the files for the memory file
// system in their order, and how far it is (for the progress while the main
// thread waits for it).
struct LirvoApp::Preload
{
    wxString data_dir;
    std::atomic<int> total{0};
    std::atomic<int> done{0};
    std::atomic<bool> templates{false};
    std::vector<std::pair<wxString, std::string>> files;
};

namespace {
std::unique_ptr<LirvoApp::Preload> g_preload;
std::future<void> g_preload_read;
}  // namespace

void LirvoApp::read_symbol_tree(Preload& p, const wxString& folder)
{
    wxDir dir(folder);
    if (!wxDirExists(folder) || !dir.IsOpened())
        return;
    wxString name;
    for (bool ok = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); ok; ok = dir.GetNext(&name))
        read_symbol_tree(p, folder + "/" + name);
    read_symbol_files(p, folder);
}

void LirvoApp::read_symbol_files(Preload& p, const wxString& folder)
{
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    const wxString base = wxFileName::DirName(folder).GetPath(wxPATH_GET_SEPARATOR, wxPATH_UNIX);
    wxString name;
    for (bool ok = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); ok; ok = dir.GetNext(&name)) {
        const wxString ext = wxFileName(name).GetExt();
        if (ext != "png" && ext != "svg")
            continue;
        std::string bytes;
        wxFile f;
        if (oeffne_Datei(f, base + name)) {
            const wxFileOffset len = f.Length();
            if (len > 0) {
                bytes.resize(size_t(len));
                const ssize_t got = f.Read(&bytes[0], size_t(len));
                bytes.resize(got > 0 ? size_t(got) : 0);
            }
        }
        p.files.emplace_back(base + name, std::move(bytes));
        // SVG pictures are loaded but not counted: the position may pass 100.
        ++p.done;
    }
}

void LirvoApp::read_templates(Preload& p)
{
    p.templates = true;
    p.files.emplace_back("Vorlagen/dummy.xml", "dummytext");
    const wxString folder = p.data_dir + "Vorlagen";
    wxDir dir(folder);
    if (!wxDirExists(folder) || !dir.IsOpened())
        return;
    wxString name;
    for (bool ok = dir.GetFirst(&name, "*.xml", wxDIR_FILES); ok; ok = dir.GetNext(&name)) {
        wxXmlDocument doc;
        std::vector<uint8_t> bytes;
        if (doc.Load(folder + "/" + name, "UTF-8") && !xml_bytes(doc, 2, bytes))
            bytes.clear();
        p.files.emplace_back("Vorlagen/" + name, std::string(bytes.begin(), bytes.end()));
        ++p.done;
    }
}

void LirvoApp::start_preload()
{
    if (g_preload_read.valid())
        g_preload_read.wait();
    g_preload = std::make_unique<Preload>();
    g_preload->data_dir = Datenverzeichnis;
    Preload* p = g_preload.get();
    g_preload_read = std::async(std::launch::async, [p] {
        wxLogNull quiet;  // broken templates and unreadable pictures are not reported
        int total = 0;
        count_symbol_files(p->data_dir + "Symbols", total);
        count_files(p->data_dir + "Vorlagen", "*.xml", total);
        p->total = total;
        read_symbol_tree(*p, p->data_dir + "Symbols");
        read_templates(*p);
    });
}

void LirvoApp::finish_preload()
{
    static bool handler_added = false;
    if (!handler_added) {
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
        handler_added = true;
    }
    if (!g_preload_read.valid())
        start_preload();
    using namespace std::chrono_literals;
    if (g_preload_read.wait_for(0s) != std::future_status::ready) {
        // One progress for both steps; it shows only when the preloading takes long.
        Wartezeiger busy;
        Fortschritt dlg(_("Laden"), _("Symbole werden geladen."), pHauptfenster);
        bool templates = false;
        while (g_preload_read.wait_for(20ms) != std::future_status::ready) {
            const int total = std::max(g_preload->total.load(), 1);
            // Short of the end until the last file is read.
            const int position = std::min(g_preload->done * 100 / total, Fortschritt::MAXIMUM - 1);
            if (!templates && g_preload->templates) {
                templates = true;
                dlg.Update(position, _("Vorlagen werden geladen."));
            } else {
                dlg.Update(position);
            }
        }
    }
    g_preload_read.get();
    for (const auto& [name, bytes] : g_preload->files)
        put_memory_file(name, bytes.data(), bytes.size());
    g_preload.reset();
}

void LirvoApp::load_symbols_and_templates()
{
    start_preload();
    finish_preload();
}

// ---------------------------------------------------------------------------
// Waiting project files

namespace {
void show_not_opened(const wxString& path)
{
    zeige_Meldung(wxString::Format(uebersetzt("Die Datei %s konnte nicht geöffnet werden!"), path), "HV-Vazarizi",
                  wxOK | wxICON_EXCLAMATION);
}
}

int LirvoApp::open_pending_files()
{
    if (modal_hook.count > 0) {
        pending_files.Clear();
        refused_files.Clear();
        return 0;
    }
    // A load may show a box, whose event loop idles meanwhile.
    struct Laeuft
    {
        int& zahl;
        explicit Laeuft(int& zahl) : zahl(zahl) { ++zahl; }
        ~Laeuft() { --zahl; }
    } laeuft(opening_files);
    const wxArrayString refused = refused_files;
    refused_files.Clear();
    for (const wxString& entry : refused)
        show_not_opened(entry);
    int opened = 0;
    // Opening may yield and let a hand-over add files; work on a copy.
    const wxArrayString files = pending_files;
    pending_files.Clear();
    for (size_t i = 0; i < files.size(); ++i) {
        // Between two files the window shows the one opened first. After the
        // last the main loop paints it: a yield there disabled and enabled
        // every window, and the toolkit styled each of them anew both times.
        if (i > 0)
            wxSafeYield();
        const wxString& entry = files[i];
        wxFileName fn(entry);
        if (!entry.empty() && fn.IsOk() && fn.FileExists()) {
            fn.MakeAbsolute();
            if (pHauptfenster)
                pHauptfenster->open_Projekt(fn.GetFullPath(), false);
            ++opened;
        } else {
            show_not_opened(entry);
        }
    }
    return opened;
}

void LirvoApp::on_open_files(wxCommandEvent&)
{
    // Before the start-up's preloading the files wait for it (it opens them).
    if (!preloading_pending)
        open_pending_files();
    if (wxFrame* frame = dynamic_cast<wxFrame*>(GetTopWindow())) {
        frame->Iconize(false);
        frame->Raise();
    }
}

void LirvoApp::add_dropped_files(const wxArrayString& paths)
{
    for (const wxString& path : paths) {
        wxFileName fn(path);
        if (!path.empty() && fn.IsOk() && fn.GetExt() == "xml" && fn.FileExists())
            pending_files.Add(path);
        else
            show_not_opened(path);
    }
}

void LirvoApp::set_pending_files(const wxString& joined) { pending_files = split_file_list(joined); }
