#pragma once
// Launcher of outside programs: the controller simulator and the simulator manager
// (both Windows programs run under wine) and the desktop's opener for files and
// folders. Programs are started without waiting; one child-process object per
// running program is kept, and the last program of each kind is remembered so that
// it can be ended before the next one of that kind starts.
#include <wx/process.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/utils.h>
#include <functional>
#include <vector>

class Hauptfenster_mein;
class wxWindow;
class Prozessverwaltung;

// The argument vector of a program to start: element 0 is the program, every further
// element is passed as exactly one argument (no shell, no splitting at blanks).
using Argumente = std::vector<wxString>;

// The arguments as wxExecute takes them: UTF-8 (the encoding of file names
// here), null-terminated.
class Argumentvektor
{
public:
    explicit Argumentvektor(const Argumente& argumente);
    const char* const* argv() const { return zeiger.data(); }

private:
    std::vector<wxCharBuffer> puffer;
    std::vector<const char*> zeiger;
};

// Program file names inside the simulator folder.
extern const char* const Morsk_Simulator_Datei;   // "Morsk-Simulator.exe"
extern const char* const Brastow_Simulator_Datei; // "Brastow-Simulator.exe"
extern const char* const Kalvo_Manager_Datei;     // "Kalvo-Manager.exe"

// Device type of the room module: only the module simulator takes its data file.
constexpr int Geraetetyp_Raummodul = 136;

// The simulator program for a device type, from the folder (ending with a separator).
// The module simulator serves type 136 when it exists; every other case gets the
// controller simulator, and for type 136 the data file is emptied (the controller
// simulator cannot read a room module's data). An empty folder gives an empty program.
wxString Simulator_Programm(int typ, const wxString& ordner, wxString& datendatei,
                            const std::function<bool(const wxString&)>& exists);

// "wine", program, "*HV-Vazarizi", page file, and the data file when it is not empty.
Argumente Simulator_Argumente(const wxString& programm, const wxString& seitendatei,
                              const wxString& datendatei);

// "wine", folder + "Kalvo-Manager.exe", then every data file of a type the manager
// simulates (followed by "gui" when it is the chosen one), the page file, and
// "DummySim" when no data file was chosen.
Argumente Simulatorverwaltung_Argumente(const wxString& seitendatei, const wxArrayString& datendateien,
                                        const wxArrayInt& typen, const wxString& ordner,
                                        const wxString& gewaehlt);

// Whether the simulator manager simulates a device of this type.
bool Simulatorverwaltung_kennt_Typ(int typ);

// "xdg-open", path.
Argumente Extern_Argumente(const wxString& pfad);

// The arguments as one readable line, each one in double quotes (for messages and logs only).
wxString Argumente_als_Text(const Argumente& argumente);

// One started program; tells its launcher when it has ended.
class MyProcess : public wxProcess
{
public:
    MyProcess(const wxString& befehl, Prozessverwaltung* verwaltung);

    ~MyProcess() override;
    void OnTerminate(int pid, int status) override;

    // How many process objects exist now.
    static int Anzahl();

    wxString Befehl;                // the command line it was started with (readable form)
    Prozessverwaltung* Verwaltung;  // not owned; null once the launcher is gone
    // Called with the exit status when the program ends with one that is not 0 by itself
    // (not when the launcher ended it).
    std::function<void(int)> Fehlschlag;
};

class Prozessverwaltung
{
public:
    explicit Prozessverwaltung(Hauptfenster_mein* hauptfenster);
    ~Prozessverwaltung();
    Prozessverwaltung(const Prozessverwaltung&) = delete;
    Prozessverwaltung& operator=(const Prozessverwaltung&) = delete;

    // Starts the program asynchronously; returns its process id, 0 when the start failed.
    int start_Prozess(const Argumente& argumente, const wxExecuteEnv* umgebung = nullptr,
                      std::function<void(int)> fehlschlag = {});
    // Forgets the id among the remembered ones; sends SIGTERM only to a program this
    // launcher started and that has not ended yet. True when the signal was delivered.
    bool kill_Prozess(int pid);
    // Unlists the process, forgets its id among the remembered ones and deletes it.
    void remove_Prozess(MyProcess* prozess);

    // Starts the simulator for one device's page file; datendatei may be emptied (type 136).
    // False when nothing started: the program file is missing or wine does not start;
    // `fehler`, when given, then holds the message for the user naming what is missing.
    bool start_Simulator(int typ, const wxString& seitendatei, wxString& datendatei, const wxString& ordner,
                         wxString* fehler = nullptr);
    // Starts the simulator manager in its folder; false, with the message in `fehler`,
    // when wine does not start it.
    bool start_Simulatorverwaltung(const wxString& seitendatei, const wxArrayString& datendateien,
                                   const wxArrayInt& typen, const wxString& ordner, const wxString& gewaehlt,
                                   wxString* fehler = nullptr);
    // Opens a local file or folder with the desktop's default program. False when
    // the opener (xdg-open) cannot be found in the search path or does not start;
    // fehlschlag is called later with its exit status when it starts but fails.
    bool open_extern(const wxString& pfad, std::function<void(int)> fehlschlag = {});

    // Opens a web or mail address with the desktop's default program and tells the
    // user, in a box over `eltern`, when the opener is missing, does not start or fails.
    void open_Adresse(const wxString& adresse, wxWindow* eltern);

    int get_Simulator_PID() const { return Simulator_PID; }
    int get_Extern_PID() const { return Extern_PID; }
    int get_Verwaltung_PID() const { return Verwaltung_PID; }
    // Number of started programs that have not ended yet.
    size_t laufende_Prozesse() const { return Prozesse.size(); }
    // Whether pid belongs to a listed (started, not yet ended) program.
    bool is_gelistet(int pid) const;

private:
    // The id to remember after a start: -1 when the program did not start or has
    // already ended (and been unlisted) before the start returned.
    int merken(int pid) const;
    void vergessen(int pid);

    Hauptfenster_mein* Hauptfenster;
    std::vector<MyProcess*> Prozesse;
    int Simulator_PID = -1;
    int Extern_PID = -1;
    int Verwaltung_PID = -1;
};
