/*
 * Starts external programs and keeps track of them until they end. Free functions build the
 * argument lists; start_Prozess runs one asynchronously and lists a MyProcess for it in Prozesse.
 * When the program ends, the toolkit calls OnTerminate, which has the object unlisted, its id
 * forgotten and the object deleted. Simulator_PID, Verwaltung_PID and Extern_PID each hold the
 * program of one role, or -1, and a new start in a role first ends the one before it.
 */
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include "Basis/Konstanten.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/weakref.h>
#include <wx/window.h>
#include <algorithm>
#include <memory>

const char* const Morsk_Simulator_Datei = "Morsk-Simulator.exe";
const char* const Brastow_Simulator_Datei = "Brastow-Simulator.exe";
const char* const Kalvo_Manager_Datei = "Kalvo-Manager.exe";

// The folder is joined to the file name as it is, so it must end with a separator. The result is
// empty when the folder is empty. The file test is passed in, which lets the choice be made
// without a real disk.
wxString Simulator_Programm(int typ, const wxString& ordner, wxString& datendatei,
                            const std::function<bool(const wxString&)>& exists)
{
    wxString steuerung, modul;
    if (!ordner.empty()) {
        steuerung = ordner + Morsk_Simulator_Datei;
        modul = ordner + Brastow_Simulator_Datei;
    }
    // A room module uses its own simulator if that file exists. Otherwise it falls back to the
    // other program, and the caller's datendatei is emptied so that no data file is passed along.
    if (typ == Geraetetyp_Raummodul && !modul.empty() && exists(modul))
        return modul;
    if (typ == Geraetetyp_Raummodul)
        datendatei.clear();
    return steuerung;
}

Argumente Simulator_Argumente(const wxString& programm, const wxString& seitendatei,
                              const wxString& datendatei)
{
    Argumente a{"wine", programm, "*HV-Vazarizi", seitendatei};
    // Left out when empty, because an empty string in the list would still reach the program as an
    // argument.
    if (!datendatei.empty())
        a.push_back(datendatei);
    return a;
}

bool Simulatorverwaltung_kennt_Typ(int typ)
{
    // Not a plain range: 138 and 144 lie between the listed numbers but are refused.
    switch (typ) {
    case 135: case 136: case 137: case 139: case 140:
    case 141: case 142: case 143: case 145: case 146:
        return true;
    default:
        return false;
    }
}

Argumente Simulatorverwaltung_Argumente(const wxString& seitendatei, const wxArrayString& datendateien,
                                        const wxArrayInt& typen, const wxString& ordner,
                                        const wxString& gewaehlt)
{
    Argumente a{"wine", ordner + Kalvo_Manager_Datei};
    // A data file without a type is left out rather than read past the end of the types.
    const size_t n = std::min(datendateien.size(), typen.size());
    // With the files a, b, c and the types 135, 138, n is 2: a is passed on, b is dropped for its
    // type and c has no type.
    for (size_t i = 0; i < n; ++i) {
        if (!Simulatorverwaltung_kennt_Typ(typen[i]))
            continue;
        a.push_back(datendateien[i]);
        // The word "gui" must directly follow the file it belongs to.
        if (datendateien[i] == gewaehlt)
            a.push_back("gui");
    }
    a.push_back(seitendatei);
    if (gewaehlt.empty())
        a.push_back("DummySim");
    return a;
}

Argumentvektor::Argumentvektor(const Argumente& argumente)
{
    puffer.reserve(argumente.size());
    // puffer keeps the UTF-8 texts alive that zeiger points into, so this object must exist for as
    // long as the pointers are used. The pointers are taken in a second pass, once puffer is
    // complete.
    for (const wxString& a : argumente)
        puffer.push_back(a.utf8_str());
    for (const wxCharBuffer& b : puffer)
        zeiger.push_back(b.data());
    // wxExecute finds the end of the list by this null pointer.
    zeiger.push_back(nullptr);
}

Argumente Extern_Argumente(const wxString& pfad) { return Argumente{"xdg-open", pfad}; }

// A readable form, kept as the Befehl of a MyProcess. The start itself uses the separate
// arguments, so the quoting here has no effect on it.
wxString Argumente_als_Text(const Argumente& argumente)
{
    wxString s;
    for (size_t i = 0; i < argumente.size(); ++i) {
        if (i)
            s += ' ';
        if (i == 0) {
            s += argumente[i];
            continue;
        }
        wxString arg = argumente[i];
        // Backslashes come first: a"b turns into a\"b. In the other order the backslash added for
        // the quote would be doubled as well.
        arg.Replace("\\", "\\\\");
        arg.Replace("\"", "\\\"");
        s += '"' + arg + '"';
    }
    return s;
}

// ---- MyProcess ----

namespace {
int g_prozess_objekte = 0;
}

// No event handler is given to wxProcess; the end of the program is dealt with by the OnTerminate
// override.
MyProcess::MyProcess(const wxString& befehl, Prozessverwaltung* verwaltung)
    : wxProcess(nullptr, wxID_ANY), Befehl(befehl), Verwaltung(verwaltung)
{
    ++g_prozess_objekte;
}

MyProcess::~MyProcess() { --g_prozess_objekte; }

int MyProcess::Anzahl() { return g_prozess_objekte; }

void MyProcess::OnTerminate(int pid, int status)
{
    // Copied before the object is deleted below, since Fehlschlag is its member. Status 0 leaves
    // melden empty, so nothing is reported.
    const std::function<void(int)> melden = status != 0 ? Fehlschlag : std::function<void(int)>();
    if (Verwaltung)
        Verwaltung->remove_Prozess(this);  // deletes this
    else
        delete this;  // the launcher is gone; nobody else knows this object
    // Reported once the toolkit's child-process handling has returned: the report may show a box.
    if (melden && wxTheApp)
        wxTheApp->CallAfter([melden, status] { melden(status); });
}

// ---- Prozessverwaltung ----

Prozessverwaltung::Prozessverwaltung(Hauptfenster_mein* hauptfenster) : Hauptfenster(hauptfenster) {}

Prozessverwaltung::~Prozessverwaltung()
{
    // The programs keep running. The toolkit still holds each process object and
    // calls it when its program ends, so the objects must not be deleted here: they
    // are cut loose and delete themselves then.
    for (MyProcess* p : Prozesse)
        p->Verwaltung = nullptr;
    Prozesse.clear();
}

// Returns the process id, or 0 if nothing was started. In that case fehlschlag is not called; the
// caller has to go by the result.
int Prozessverwaltung::start_Prozess(const Argumente& argumente, const wxExecuteEnv* umgebung,
                                     std::function<void(int)> fehlschlag)
{
    if (argumente.empty() || argumente[0].empty())
        return 0;

    const Argumentvektor argv(argumente);

    auto* prozess = new MyProcess(Argumente_als_Text(argumente), this);
    // Set before wxExecute for the same reason as the listing below: the end may be reported
    // during that call.
    prozess->Fehlschlag = std::move(fehlschlag);
    // Listed before the start: a program that ends at once is reported from inside
    // wxExecute already, and is then unlisted and deleted there.
    Prozesse.push_back(prozess);
    const long pid = wxExecute(argv.argv(), wxEXEC_ASYNC, prozess, umgebung);
    if (pid <= 0) {
        // Nothing was started and nothing will report back for this object.
        Prozesse.erase(std::remove(Prozesse.begin(), Prozesse.end(), prozess), Prozesse.end());
        delete prozess;
        return 0;
    }
    return int(pid);
}

bool Prozessverwaltung::is_gelistet(int pid) const
{
    if (pid <= 0)
        return false;
    return std::any_of(Prozesse.begin(), Prozesse.end(), [pid](const MyProcess* p) { return p->GetPid() == pid; });
}

// A program that ended inside wxExecute is no longer listed. Its id, say 4711, becomes -1 here;
// stored as it is, it would stay behind, because vergessen has already run for it.
int Prozessverwaltung::merken(int pid) const { return is_gelistet(pid) ? pid : -1; }

void Prozessverwaltung::vergessen(int pid)
{
    if (Simulator_PID == pid)
        Simulator_PID = -1;
    if (Extern_PID == pid)
        Extern_PID = -1;
    if (Verwaltung_PID == pid)
        Verwaltung_PID = -1;
}

bool Prozessverwaltung::kill_Prozess(int pid)
{
    // Done before the test, so the role is freed even when the program has already ended.
    vergessen(pid);
    // Never 0 or a negative id (those signal whole process groups), and never a
    // program that has ended: its id may already belong to someone else.
    if (!is_gelistet(pid))
        return false;
    // A program ended here has not failed by itself.
    for (MyProcess* p : Prozesse)
        if (p->GetPid() == pid)
            p->Fehlschlag = nullptr;
    // This only asks the program to end. Its object stays listed until OnTerminate reports the
    // end.
    return wxProcess::Kill(pid, wxSIGTERM) == wxKILL_OK;
}

void Prozessverwaltung::remove_Prozess(MyProcess* prozess)
{
    if (!prozess)
        return;
    Prozesse.erase(std::remove(Prozesse.begin(), Prozesse.end(), prozess), Prozesse.end());
    // The id is read from the object, so this must come before the delete.
    if (prozess->GetPid() > 0)
        vergessen(int(prozess->GetPid()));
    delete prozess;
}

bool Prozessverwaltung::start_Simulator(int typ, const wxString& seitendatei, wxString& datendatei,
                                        const wxString& ordner, wxString* fehler)
{
    // The old program is ended before the new one is looked for, so it is gone even if this start
    // fails.
    if (Simulator_PID != -1)
        kill_Prozess(Simulator_PID);
    const wxString programm =
        Simulator_Programm(typ, ordner, datendatei, [](const wxString& f) { return wxFileExists(f); });
    // Tested here because the program started is wine: it would start even without the file, and
    // start_Prozess would report success.
    if (programm.empty() || !wxFileExists(programm)) {
        if (fehler)
            *fehler = wxString::Format(uebersetzt("Der Simulator kann nicht gestartet werden: die Datei \"%s\" "
                                                  "wurde nicht gefunden."),
                                       programm.empty() ? wxString(Morsk_Simulator_Datei) : programm);
        return false;
    }
    const Argumente argumente = Simulator_Argumente(programm, seitendatei, datendatei);
    const int pid = start_Prozess(argumente);
    Simulator_PID = merken(pid);
    if (pid <= 0 && fehler)
        *fehler = wxString::Format(uebersetzt("Der Simulator kann nicht gestartet werden: das Programm \"%s\" "
                                              "ließ sich nicht starten."),
                                   argumente[0]);
    // True means that the program was started, not that it is still running; Simulator_PID may
    // already be -1.
    return pid > 0;
}

bool Prozessverwaltung::start_Simulatorverwaltung(const wxString& seitendatei, const wxArrayString& datendateien,
                                                  const wxArrayInt& typen, const wxString& ordner,
                                                  const wxString& gewaehlt, wxString* fehler)
{
    if (Verwaltung_PID != -1)
        kill_Prozess(Verwaltung_PID);
    wxExecuteEnv umgebung;  // empty variable map: the environment is inherited
    // Sets the working directory of the new program to the folder that also holds it.
    umgebung.cwd = ordner;
    const Argumente argumente = Simulatorverwaltung_Argumente(seitendatei, datendateien, typen, ordner, gewaehlt);
    const int pid = start_Prozess(argumente, &umgebung);
    Verwaltung_PID = merken(pid);
    if (pid <= 0 && fehler)
        *fehler = wxString::Format(uebersetzt("Der Simulator kann nicht gestartet werden: das Programm \"%s\" "
                                              "ließ sich nicht starten."),
                                   argumente[0]);
    return pid > 0;
}

bool Prozessverwaltung::open_extern(const wxString& pfad, std::function<void(int)> fehlschlag)
{
    if (Extern_PID != -1)
        kill_Prozess(Extern_PID);
    const Argumente argumente = Extern_Argumente(pfad);
    wxPathList suchpfad;
    suchpfad.AddEnvList("PATH");
    // If xdg-open is not on the path, the method returns before a process object is made, and
    // fehlschlag is not called.
    if (suchpfad.FindAbsoluteValidPath(argumente[0]).empty())
        return false;
    const int pid = start_Prozess(argumente, nullptr, std::move(fehlschlag));
    Extern_PID = merken(pid);
    return pid > 0;
}

void Prozessverwaltung::open_Adresse(const wxString& adresse, wxWindow* eltern)
{
    const wxString text = wxString::Format(uebersetzt("Die Adresse %s konnte nicht geöffnet werden."), adresse);
    const wxString titel = Produkttitel;
    // The callback runs after this method has returned, when the window may be gone. The weak
    // reference then yields null and the box appears without a parent; texts and title are
    // captured as copies.
    wxWeakRef<wxWindow> ziel(eltern);
    const bool gestartet = open_extern(adresse, [text, titel, ziel](int status) {
        zeige_Meldung(text + "\n" +
                          wxString::Format(
                              uebersetzt("Das Programm für die Adresse (xdg-open) endete mit dem Status %d."), status),
                      titel, wxOK | wxICON_WARNING, ziel.get());
    });
    // This box and the one in the callback exclude each other: the callback needs a program that
    // was started and ended with a status other than 0.
    if (!gestartet)
        zeige_Meldung(text + "\n" +
                          uebersetzt("Es konnte kein Programm für die Adresse gestartet werden (xdg-open aus dem "
                                     "Paket \"xdg-utils\")."),
                      titel, wxOK | wxICON_WARNING, eltern);
}
