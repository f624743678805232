// The command line: text listing of a function data file, open (and save) a
// project without the window, or project files to open after the start-up.
#include "LirvoApp.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "IPC.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Hauptfenster/Befehle/Projektfragen.h"
#include "Hauptfenster/Befehle/Exportbefehle.h"
#include "Hauptfenster/Eigene/LetzteProjekte.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Basis/Dateizugang.h"
#include "Basis/Meldungsbox.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Konstanten.h"
#include "Basis/SichereDatei.h"
#include "Basis/Systemschrift.h"
#include "Trees/Reglerdaten_Import.h"
#include "Verwaltung/TreeVerwaltung.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Projektverwaltung.h"
#include "registry/Registry.h"
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/msgout.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {
// Collects what the parser writes (its error message) instead of printing it.
class Parsermeldung : public wxMessageOutput
{
public:
    wxString text;
    void Output(const wxString& s) override { text += s; }
};

// An argument that asks for -c, -g or -ls in any of their forms, found without
// the parser, which stops at the first error: a value or further switches may
// be attached ("-gdaten.dat", "-cl"), a long form may carry "=value".
bool names_batch_action(const wxString& arg)
{
    for (const char* lang : {"--autoconvert", "--generate_txt", "--load_save"})
        if (arg == lang || arg.StartsWith(wxString(lang) + "="))
            return true;
    return arg.StartsWith("-c") || arg.StartsWith("-g") || arg.StartsWith("-ls");
}
}  // namespace

CommandLineRequest parse_arguments(int argc, const wxString* argv)
{
    static const wxCmdLineEntryDesc desc[] = {
        {wxCMD_LINE_OPTION, "g", "generate_txt",
         "write the text listing of a function data file (.dat) beside it, without a window", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_SWITCH, "c", "autoconvert", "convert a project of an older version while opening it (-l, -ls)",
         wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_OPTION, "l", "load", "open a project in the window", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_OPTION, "ls", "load_save", "open a project and save it again, without a window",
         wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_SWITCH, "h", "help", "print this help and exit", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
        {wxCMD_LINE_SWITCH, nullptr, "version", "print the program's name and version and exit", wxCMD_LINE_VAL_NONE,
         0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "file to load", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    std::vector<wxChar*> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(const_cast<wxChar*>(argv[i].wc_str()));
    args.push_back(nullptr);
    wxCmdLineParser parser(desc);
    parser.SetCmdLine(argc, args.data());
    CommandLineRequest req;
    for (int i = 1; i < argc && argv[i] != "--"; ++i)
        req.batch = req.batch || names_batch_action(argv[i]);
    Parsermeldung meldung;
    wxMessageOutput* vorher = wxMessageOutput::Set(&meldung);
    const int ergebnis = parser.Parse(false);
    wxMessageOutput::Set(vorher);
    if (ergebnis == -1) {
        req.action = CommandLineRequest::HELP;
        req.message = parser.GetUsageString();
        return req;
    }
    if (ergebnis != 0) {
        req.action = CommandLineRequest::PARSE_ERROR;
        req.message = meldung.text + parser.GetUsageString();
        return req;
    }
    if (parser.Found("version")) {
        req.action = CommandLineRequest::VERSION;
        return req;
    }
    req.autoconvert = parser.Found("c");
    wxString value;
    if (parser.Found("ls", &value) && !value.empty()) {
        req.action = CommandLineRequest::LOAD_SAVE;
        req.path = value;
    } else if (parser.Found("l", &value) && !value.empty()) {
        req.action = CommandLineRequest::LOAD;
        req.path = value;
    } else if (parser.Found("g", &value) && !value.empty()) {
        req.action = CommandLineRequest::GENERATE_TXT;
        req.path = value;
    } else if (parser.GetParamCount() > 0) {
        req.action = CommandLineRequest::FILES;
        for (size_t i = 0; i < parser.GetParamCount(); ++i)
            req.files.Add(parser.GetParam(i));
    }
    return req;
}

namespace {
// The answer counts as given only once it is written: standard output may be a
// full disk or a file that cannot grow, which shows at the latest when it is
// flushed.
int antworte(const wxString& text)
{
    errno = 0;
    if (std::fputs(text.utf8_str(), stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    const int fehler = errno;
    std::fprintf(stderr, "HV-Vazarizi: the answer could not be written to standard output: %s\n",
                 fehler ? std::strerror(fehler) : "write error");
    return 1;
}
}  // namespace

int answer_without_window(const CommandLineRequest& req)
{
    switch (req.action) {
    case CommandLineRequest::HELP: return antworte(req.message);
    case CommandLineRequest::VERSION:
        return antworte(wxString::Format("%s %s\n", wxString(Produktname), Programmversion));
    case CommandLineRequest::PARSE_ERROR:
        if (!req.batch)
            return -1;
        std::fputs(req.message.utf8_str(), stderr);
        return 2;
    default: return -1;
    }
}

namespace {
// The application object of a run that needs no window: it opens no display
// and does the one job, whose result is the exit status.
class Konsolenlauf : public wxAppConsole
{
public:
    // `toolkit_still`: the job names an argument the toolkit cannot convert, of
    // which the toolkit would warn first, calling it ignored.
    explicit Konsolenlauf(std::function<int()> auftrag, bool toolkit_still = false)
        : auftrag(std::move(auftrag)), toolkit_still(toolkit_still)
    {
        if (toolkit_still)
            wxLog::EnableLogging(false);
    }

    bool OnInit() override
    {
        if (toolkit_still)
            wxLog::EnableLogging(true);
        LirvoApp::set_exit_status(auftrag());
        return false;
    }

private:
    std::function<int()> auftrag;
    bool toolkit_still;
};

// -g in the language of the settings.
int generate_txt_console(const wxString& pfad)
{
    LirvoApp::set_data_dir();
    const std::unique_ptr<Konsolenkataloge> kataloge = load_catalogs_console(resolve_start_language(), Datenverzeichnis);
    const int status = generate_txt(pfad);
    Registry::close_shared();
    return status;
}

// -c --load_save without a window: the project opened, its old links asked for
// (the answers taken as a run without a window takes them), saved and, when
// the settings ask for it, exported; every message on the error output.
int load_save_console(const CommandLineRequest& req)
{
    LirvoApp::set_data_dir();
    LirvoApp::register_image_handlers();
    // The font new texts start with, as the window's start takes it.
    Standardschrift = Vorgabeschrift();
    const std::unique_ptr<Konsolenkataloge> kataloge = load_catalogs_console(resolve_start_language(), Datenverzeichnis);
    set_ohne_Fenster(true);
    // Problems found while reading function data files are told as the window's boxes tell them.
    set_DatMeldungsanzeige(zeige_DatMeldung_Box);
    // The symbols and templates come when the project first looks for them.
    setze_Vorladen(&LirvoApp::load_symbols_and_templates);
    const int status = load_save(req.path, req.autoconvert);
    setze_Vorladen(nullptr);
    Registry::close_shared();
    return status;
}

// GTK takes these options off the command line when it starts, before the
// program parses it; a command line that holds one is parsed after that.
bool is_toolkit_option(const wxString& arg)
{
    for (const char* option : {"--display", "--class", "--name", "--gtk-", "--gdk-", "--g-fatal-warnings"})
        if (arg.StartsWith(option))
            return true;
    return false;
}

// An argument's bytes for a message: ASCII as it is, every other byte as "\xHH".
wxString as_escaped_bytes(const char* bytes)
{
    wxString s;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes); *p; ++p)
        s += (*p >= 0x20 && *p < 0x7F) ? wxString(wxUniChar(*p)) : wxString::Format("\\x%02X", unsigned(*p));
    return s;
}
}  // namespace

int load_save(const wxString& path, bool autoconvert)
{
    const std::string name(path.utf8_str());
    // The project model has no window to tell.
    Projektverwaltung projekte(nullptr, nullptr);
    bool saved = false;
    // The folders the settings keep are full names, as the window's are.
    const wxString voll = Projektverwaltung::volle_Projektdatei(path);
    try {
        if (!autoconvert && projekte.find_Projekt(path) >= 0)
            return 1;
        if (!autoconvert)
            Registry().write_string("lastXML_laden", wxFileName(voll).GetPath());
        const int position = projekte.load_Projekt(path, nullptr, autoconvert);
        if (Projektverwaltung::hat_alte_Linkberechtigungen())
            frage_Linkberechtigungen(projekte, position, nullptr);
        Projekt* p = projekte.get_current_Projekt();
        if (p && p->get_Seitenverwaltung() && p->get_Seitenverwaltung()->count_Seiten() > 0) {
            p->set_current_Seite_index(0);
            // The window shows the first page when a project opens, which brings it
            // into line with the project's display format; a save from the command
            // line writes what a save after opening writes.
            // Shown nowhere, it is drawn for what it fits alone.
            Anzeigeseite* erste = p->get_Seitenverwaltung()->get_Seite(0);
            erste->apply_Format();
            const Anzeigeseite::Nur_Vermessen nur_vermessen;
            erste->redraw_all(false, false);
        }
        if (!autoconvert)
            LetzteProjekte().add_Projekt(voll, nullptr);
        bool export_fehlgeschlagen = false;
        saved = p && speichere_mit_Export(projekte, -1, nullptr, [&](int befehl) {
                    export_fehlgeschlagen = !Exportbefehle::exportiere_Projekt(projekte, befehl, nullptr);
                });
        // The export on save, and the web pages that every save writes after the project file.
        if (saved && (export_fehlgeschlagen || p->is_Ausgabe_fehlgeschlagen())) {
            std::fprintf(stderr, "HV-Vazarizi: the export of %s was not completely written.\n", name.c_str());
            return 1;
        }
    } catch (const wxArrayString& zeilen) {
        std::fprintf(stderr, "HV-Vazarizi: open_Projekt %s: %s\n", name.c_str(),
                     static_cast<const char*>(wxJoin(zeilen, '\n', '\0').utf8_str()));
    }
    if (!saved)
        std::fprintf(stderr, "HV-Vazarizi: %s was not opened and saved.\n", name.c_str());
    return saved ? 0 : 1;
}

int generate_txt(const wxString& path)
{
    // The listing is written beside the name given, which must lead to a file of a folder.
    const wxString abgelehnt = pruefe_Dateiort(path);
    if (!abgelehnt.empty()) {
        std::fprintf(stderr, "HV-Vazarizi: %s\n", static_cast<const char*>(abgelehnt.utf8_str()));
        return 1;
    }
    // The listing needs no window; the caller's mode is back when it is written.
    const bool ohne_fenster_vorher = is_ohne_Fenster();
    set_ohne_Fenster(true);
    const DatMeldungsanzeige vorher = get_DatMeldungsanzeige();
    set_DatMeldungsanzeige(zeige_DatMeldung_Box);
    wxFileName datei(path);
    datei.MakeAbsolute();
    DatDatei dat;
    int status = 1;  // the loader has written why
    if (dat.load_dat_File(datei.GetFullPath()) && entschluessle_Reglerdaten(dat, datei.GetFullPath(), true)) {
        // No trees: the import makes the listing alone.
        Reglerdaten_Auftrag auftrag;
        auftrag.verzeichnis = Datenverzeichnis;
        auftrag.dat = &dat;
        auftrag.pfad = datei.GetFullPath();
        auftrag.listing = true;
        const Reglerdaten_Ergebnis e = import_Reglerdaten(auftrag);
        status = 0;
        // What was listed before a failure is kept.
        if (!e.listing.empty()) {
            const wxString ziel = Listingpfad(auftrag.pfad);
            if (!schreibe_Datei_sicher(ziel, std::vector<uint8_t>(e.listing.begin(), e.listing.end()))) {
                std::fprintf(stderr, "HV-Vazarizi: %s could not be written.\n",
                             static_cast<const char*>(ziel.utf8_str()));
                status = 1;
            }
        }
        if (e.fehler) {
            std::fprintf(stderr, "HV-Vazarizi: %s: %s\n", static_cast<const char*>(auftrag.pfad.utf8_str()), e.fehler);
            status = 1;
        } else if (e.listing.empty()) {
            // The function model of the devices 142 and 146 fills trees only: a
            // run that was asked for a listing and wrote none has failed.
            std::fprintf(stderr, "HV-Vazarizi: %s: no listing is made for the function data of device %d.\n",
                         static_cast<const char*>(auftrag.pfad.utf8_str()), dat.get_Device());
            status = 1;
        }
    }
    set_DatMeldungsanzeige(vorher);
    set_ohne_Fenster(ohne_fenster_vorher);
    return status;
}

wxAppConsole* create_console_app(int argc, char** argv)
{
    // The arguments as the toolkit converts them. One it cannot convert (a file
    // name that is not valid in the system's encoding) it would drop; here it
    // stays in its escaped form, so that the parse sees every argument.
    std::vector<wxString> args;
    wxString unlesbar;
    bool toolkit_option = false;
    for (int i = 0; i < argc; ++i) {
        const wxWCharBuffer w = wxConvLocal.cMB2WC(argv[i]);
        args.push_back(w ? wxString(w) : as_escaped_bytes(argv[i]));
        if (!w && unlesbar.empty())
            unlesbar = args.back();
        toolkit_option = toolkit_option || (i > 0 && is_toolkit_option(args.back()));
    }
    const CommandLineRequest req = parse_arguments(int(args.size()), args.data());
    if (!unlesbar.empty() && req.batch) {
        return new Konsolenlauf(
            [unlesbar] {
                std::fprintf(stderr,
                             "HV-Vazarizi: the argument %s is not valid in the system's character encoding; no file "
                             "of that name can be opened.\n",
                             static_cast<const char*>(unlesbar.utf8_str()));
                return 1;
            },
            true);
    }
    switch (req.action) {
    case CommandLineRequest::GENERATE_TXT:
        return new Konsolenlauf([path = req.path] { return generate_txt_console(path); });
    case CommandLineRequest::LOAD_SAVE: return new Konsolenlauf([req] { return load_save_console(req); });
    case CommandLineRequest::PARSE_ERROR:
        if (toolkit_option || !req.batch)
            return nullptr;
        [[fallthrough]];
    case CommandLineRequest::HELP:
    case CommandLineRequest::VERSION: return new Konsolenlauf([req] { return answer_without_window(req); });
    default: return nullptr;
    }
}

bool LirvoApp::parse_command_line(bool& already_preloaded)
{
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    const CommandLineRequest req = parse_arguments(int(args.size()), args.data());
    const int status = answer_without_window(req);
    if (status >= 0) {
        set_exit_status(status);
        return false;
    }

    switch (req.action) {
    case CommandLineRequest::LOAD_SAVE:
        // main() runs -c --load_save without a window (create_console_app); this
        // start got here anyway, and stays without a window until it ends.
        set_ohne_Fenster(true);
        load_symbols_and_templates();
        already_preloaded = true;
        set_exit_status(load_save(req.path, req.autoconvert));
        return false;
    case CommandLineRequest::LOAD:
        load_symbols_and_templates();
        already_preloaded = true;
        pHauptfenster->open_Projekt(req.path, req.autoconvert);
        pHauptfenster->Show();
        return true;
    case CommandLineRequest::GENERATE_TXT:
        // main() runs -g without a window (create_console_app); this start got
        // here anyway, and stays without a window until it ends.
        set_ohne_Fenster(true);
        set_exit_status(generate_txt(req.path));
        return false;
    case CommandLineRequest::FILES:
        for (const wxString& f : req.files)
            pending_files.Add(f);
        return true;
    case CommandLineRequest::PARSE_ERROR:
        // A window run starts as if no arguments had been given.
        std::fputs(req.message.utf8_str(), stderr);
        return true;
    case CommandLineRequest::HELP:
    case CommandLineRequest::VERSION:  // answered above
    case CommandLineRequest::NONE: return true;
    }
    return true;
}

bool LirvoApp::start_single_instance()
{
    instance_checker = std::make_unique<wxSingleInstanceChecker>();
    const bool created = instance_checker->CreateDefault();
    const wxString service = get_ipc_service_name();

    if (created && instance_checker->IsAnotherRunning()) {
        if (pending_files.empty())
            return true;
        // The running instance works in a folder of its own: it is told full names.
        const wxString folder = wxGetCwd();
        wxArrayString names;
        for (const wxString& f : pending_files)
            names.Add(absolute_for_hand_over(f, folder));
        // Only a list the running instance has taken ends this start; in every other
        // case (no instance, busy, no clear answer, the list not taken) this start
        // opens its files itself.
        if (hand_over_files(service, names) == HandOver::DELIVERED) {
            set_exit_status(0);
            return false;
        }
        return true;
    }

    ipc_server = std::make_unique<IPCServer>(hand_over_handlers());
    if (!ipc_server->create(service)) {
        wxMessageBox("IPC service could not be created.", "HV-Vazarizi", wxOK | wxICON_EXCLAMATION);
        set_exit_status(1);
        return false;
    }
    return true;
}

IPCHandlers LirvoApp::hand_over_handlers()
{
    IPCHandlers handlers;
    handlers.busy = [this]() { return dynamic_cast<wxFrame*>(GetTopWindow()) && modal_hook.count > 0; };
    handlers.deliver = [this](const wxArrayString& files) {
        for (const wxString& f : files)
            pending_files.Add(f);
        if (wxWindow* top = GetTopWindow()) {
            wxCommandEvent* ev = new wxCommandEvent(EVT_OPEN_PENDING, ID_OPEN_PENDING);
            top->GetEventHandler()->QueueEvent(ev);
        }
    };
    // Reported when the files are opened, not inside the connection's callback.
    handlers.refuse = [this](const wxArrayString& files) {
        for (const wxString& f : files)
            refused_files.Add(f);
    };
    handlers.raise = [this]() {
        if (wxFrame* frame = dynamic_cast<wxFrame*>(GetTopWindow())) {
            frame->Iconize(false);
            frame->Raise();
        }
    };
    return handlers;
}
