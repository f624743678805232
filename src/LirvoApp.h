#pragma once
// The application object: start-up sequence, waiting project files, modal-dialog
// count and the key filter of the main window.
#include "Basis/Datenverzeichnis.h"
#include "Anzeigeseite/Seitendrop.h"
#include <wx/app.h>
#include <wx/intl.h>
#include "Basis/Modalzaehler.h"
#include <wx/arrstr.h>
#include <wx/snglinst.h>
#include <memory>
#include <string>
#include <vector>

class Hauptfenster_mein;
class LirvoApp;
class IPCServer;
struct IPCHandlers;
class Fortschritt;

// The one main window; dialogs and other modules reach it through this pointer.
extern Hauptfenster_mein* pHauptfenster;

wxDECLARE_EVENT(EVT_OPEN_PENDING, wxCommandEvent);
extern const int ID_OPEN_PENDING;


// The data directory rule: the program's own directory when it holds a folder
// "font", else the working directory when it holds one, else the installed data
// folder <program directory>/../share/hv-vazarizi when it holds one, else the
// working directory. The result ends with "/".
wxString choose_data_dir(const wxString& program_dir, const wxString& working_dir);

// Which catalogs a language code loads, and which language the translations take.
struct CatalogChoice
{
    wxLanguage language = wxLANGUAGE_UNKNOWN;  // wxLANGUAGE_UNKNOWN: follow the locale
    // The toolkit's name of `language` (the canonical name of its table of
    // languages); for wxLANGUAGE_UNKNOWN "de", the language main() gives the
    // locale's message language then (toolkit_message_environment).
    const char* canonical = "de";
    std::vector<wxString> catalogs;
};
CatalogChoice catalogs_for_language(const wxString& code);

// The program's German source texts are UTF-8: character conversion must be UTF-8
// even when the system's locale is plain "C" (otherwise texts with umlauts vanish).
void ensure_utf8_ctype();

// GTK takes its message language (the file chooser, the stock buttons, its own
// menus) from the environment when the toolkit starts, not from the program's
// language: the environment main() gives it so that GTK speaks the language of
// this start ("lang" in the settings, as the catalogs choose it). Variables to
// set, in order; the C library ignores the language list under the plain "C"
// message locale, which then becomes "C.UTF-8".
struct Umgebungswert
{
    const char* name;
    std::string wert;
};
std::vector<Umgebungswert> toolkit_message_environment(const wxString& code, const char* (*lies)(const char*));
// Called once at the top of main(), before any thread starts and before the toolkit
// starts; reads the settings without logging and without an application object.
void toolkit_messages_in_program_language();

// The program draws nothing with OpenGL: the toolkit is told before it opens
// the display, which spares it probing the display's OpenGL visuals (about a
// third of a start on a plain X server). A setting the user made stays. Called
// again once the toolkit is up, it takes back what it set, so that programs
// started from here get the environment the user gave. Both run while the
// process has no thread of ours: the C library's environment is not safe to
// change while another thread reads it.
void toolkit_without_opengl();
void toolkit_opengl_environment_back();

// Creates the locale and adds the catalogs of a language code from data_dir + "lang".
std::unique_ptr<wxLocale> load_catalogs(const wxString& code, const wxString& data_dir);

// For a run without a window: the catalogs and the C locale load_catalogs
// gives, without the toolkit's table of languages, which its locale builds to
// look the system's language and the languages' names up (12 M instructions,
// a third of a command-line start after the binding). The names are the
// program's own, and the language a locale that follows the environment takes
// is the one main() put there; where the environment leaves it open (a
// locale that follows a message language of the user's own), the locale of
// load_catalogs is made. The translations end with the object.
struct Konsolenkataloge
{
    Konsolenkataloge() = default;
    Konsolenkataloge(const Konsolenkataloge&) = delete;
    Konsolenkataloge& operator=(const Konsolenkataloge&) = delete;
    ~Konsolenkataloge();
    std::unique_ptr<wxLocale> locale;  // the toolkit's locale, where it is made
};
std::unique_ptr<Konsolenkataloge> load_catalogs_console(const wxString& code, const wxString& data_dir);

// Reads "lang" in user scope; on a first start takes the system-wide value (or "de")
// and writes it to the user's settings. Returns the language of this start.
wxString resolve_start_language();


// What the command line asks for; exactly one action runs.
struct CommandLineRequest
{
    enum Action
    {
        NONE,
        LOAD_SAVE,
        LOAD,
        GENERATE_TXT,
        FILES,
        PARSE_ERROR,
        HELP,
        VERSION
    };
    Action action = NONE;
    wxString path;          // with LOAD_SAVE, LOAD, GENERATE_TXT
    bool autoconvert = false;
    wxArrayString files;    // with FILES
    // The command line names -c, -g or -ls, which batch jobs give: nobody is
    // there to answer, so a parse error ends the program instead of starting
    // the window.
    bool batch = false;
    // With PARSE_ERROR the parser's message and the usage; with HELP the usage.
    wxString message;
};
// Parses the program's arguments (argv[0] is the program); prints nothing.
CommandLineRequest parse_arguments(int argc, const wxString* argv);
// The function data file listing (-g): "<name>.txt" beside the file, written
// by the controller data import without any window; messages go to standard
// error. Returns the exit status: 0 when the listing was written, 1 when the
// file does not load, the import fails or the listing cannot be written.
int generate_txt(const wxString& path);
// Opens the project file, saves it and, when the settings ask for it, runs the
// export on save (-c --load_save), with no window: the model has nobody to tell
// and every message goes to standard error. Returns the exit status: 0 when
// the project was opened and saved with everything written, else 1.
int load_save(const wxString& path, bool autoconvert);
// The answers that need neither a window nor the settings: help and version on
// standard output (status 0; 1, with the reason on standard error, when they
// could not be written there), a parse error of a batch command line with the
// usage on standard error (status 2). Returns the exit status, or -1 when the
// request is none of these (a window run's parse error among them).
int answer_without_window(const CommandLineRequest& req);
// For a command line that needs no window (-g, -c --load_save, --help, --version, a run without
// a window whose arguments do not parse or cannot be read): the console
// application object that main() installs instead of LirvoApp, so that no
// display is opened; null for every other command line.
wxAppConsole* create_console_app(int argc, char** argv);

// The application object's file hand-over to the page drop targets (the same
// open event the second start of the program posts).
class LirvoApp_Dateiabgabe : public Dateiabgabe
{
public:
    explicit LirvoApp_Dateiabgabe(LirvoApp* app) : app(app) {}
    int count_modal_Dialoge() override;
    void add_dropped_files(const wxArrayString& namen) override;
    void open_files() override;

private:
    LirvoApp* app;
};

class LirvoApp : public wxApp
{
public:
    LirvoApp();
    ~LirvoApp() override;

    // The toolkit's start, then what must wait for it and still come before
    // any thread of ours: the environment back as the user gave it. The
    // system's font configuration is read by the toolkit's font library on a
    // thread of its own; a read of ours beside it would only read it twice.
    bool Initialize(int& argc, wxChar** argv) override;
    // Starts with the read-ahead of the project the start opens: the first
    // moment the toolkit knows its main thread.
    bool OnInit() override;
    int OnExit() override;
    // Stops a project read-ahead still running (every end comes here, also a
    // start that handed its files to the running instance, without OnExit).
    int FilterEvent(wxEvent& event) override;

    static void set_data_dir();
    // The picture formats the program reads.
    static void register_image_handlers();
    void load_translations();
    // Preloading of every symbol picture and page template of the data directory into
    // the memory file system; works on globals only, so it needs no application object.
    // One progress covers both (total: the PNG symbols and the templates).
    // The files are read on a thread of their own (start_preload, with the data
    // directory of that moment) and put into the memory file system by the main
    // thread (finish_preload, which waits for the reading: with the busy cursor
    // and the progress when it is not done yet).
    static void load_symbols_and_templates();
    static void start_preload();
    static void finish_preload();
    static int count_files(const wxString& folder, const wxString& pattern, int& counter);
    static int count_symbol_files(const wxString& folder, int& counter);
    struct Preload;
    static void read_symbol_tree(Preload& p, const wxString& folder);
    static void read_symbol_files(Preload& p, const wxString& folder);
    static void read_templates(Preload& p);
    // The start-up's preloading, at the first idle moment once the main window is
    // shown; the waiting project files are opened after it. Files handed over
    // before then wait for it.
    void preload_when_idle();
    bool is_preloading_pending() const { return preloading_pending; }
    // The start-up benchmark's end (HV_BENCH_STARTUP): at the first idle moment
    // with the preloading done, no waiting file being opened and no dialog
    // open, the main window is closed, a project opened for it without saving.
    void end_start_when_idle();

    bool parse_command_line(bool& already_preloaded);
    bool start_single_instance();
    // What the single-instance service does with a hand-over in this instance.
    IPCHandlers hand_over_handlers();

    int open_pending_files();
    void on_open_files(wxCommandEvent& event);
    void add_dropped_files(const wxArrayString& paths);
    void set_pending_files(const wxString& joined);
    const wxArrayString& get_pending_files() const { return pending_files; }
    int modal_count() const { return modal_hook.count; }
    // Registers the modal-dialog counter with the toolkit (the last step of the start-up).
    void count_modal_dialogs();

    // Exit status for main(): what the start-up chose when it ended the program
    // before the main loop, else the toolkit's own result.
    static int exit_status_for(int toolkit_result);
    static void set_exit_status(int status);

private:
    ModalDialogHook modal_hook;
    std::unique_ptr<wxLocale> locale;
    wxArrayString pending_files;
    // Handed-over names that name no project file here; reported with the next opening.
    wxArrayString refused_files;
    std::unique_ptr<wxSingleInstanceChecker> instance_checker;
    std::unique_ptr<IPCServer> ipc_server;
    bool preloading_pending = false;
    int opening_files = 0;  // open_pending_files runs

    void on_first_idle(wxIdleEvent& event);
    void on_idle_for_benchmark(wxIdleEvent& event);

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(LirvoApp);
