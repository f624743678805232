// The controller simulator's start after the controller export.
#include "Hauptfenster/Eigene/Simulatorstart.h"
#include "Basis/uebersetzt.h"
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

namespace {

constexpr int MORSK_TYP = 135;

}  // namespace

std::vector<Simulatorkandidat> Simulatorkandidaten(const wxArrayString& pfade, const wxArrayInt& typen)
{
    std::vector<Simulatorkandidat> k;
    // The two lists run in parallel, path i with type i, and the shorter one ends the loop: with
    // three paths and two types the third path is left out.
    for (size_t i = 0; i < pfade.size() && i < typen.size(); ++i) {
        // GetName drops the folder and the extension, so /p/Regler.dat is labelled "Regler.dat
        // (Morsk-Simulator)", with .dat put back whatever the file's own ending was.
        const wxString name = wxFileName(pfade[i]).GetName();
        if (typen[i] == MORSK_TYP)
            k.push_back({pfade[i], name + ".dat (Morsk-Simulator)", typen[i]});
        else if (typen[i] == Geraetetyp_Raummodul)
            k.push_back({pfade[i], name + ".dat (Brastow-Simulator)", typen[i]});
    }
    return k;
}

Argumente Winepath_Argumente(const wxString& ordner)
{
    return Argumente{"winepath", "-w", ordner};
}

wxString Windowspfad(const wxString& pfad, const wxString& projektordner, const wxString& windowsform)
{
    wxString p = pfad;
    // The folder goes first, while the path still has its forward slashes; turned slashes would no
    // longer match it. Replace needs a text to look for, hence the test. With folder /h/P and form
    // Z:\h\P, /h/P/a.dat becomes Z:\h\P\a.dat and leaves as Z:\\h\\P\\a.dat.
    if (!projektordner.empty())
        p.Replace(projektordner, windowsform);
    p.Replace("/", "\\");
    p.Replace("\\", "\\\\");
    return p;
}

bool fuehre_aus(const Argumente& argumente, wxArrayString& ausgabe)
{
    if (argumente.empty())
        return false;
    const Argumentvektor argv(argumente);
    wxLogNull ruhe;
    wxProcess prozess;
    prozess.Redirect();
    // A synchronous run gives the exit code, or -1 when the program could not be started, so one
    // test covers both.
    if (wxExecute(argv.argv(), wxEXEC_SYNC, &prozess) != 0)
        return false;
    wxInputStream* aus = prozess.GetInputStream();
    if (!aus)
        return false;
    wxTextInputStream text(*aus);
    while (aus->CanRead() && !aus->Eof()) {
        const wxString zeile = text.ReadLine();
        // An empty read at the end of the stream is not an output line; an empty line with more to
        // follow is kept.
        if (!zeile.empty() || !aus->Eof())
            ausgabe.push_back(zeile);
    }
    return true;
}

bool im_Suchpfad(const wxString& programm)
{
    wxPathList suchpfad;
    suchpfad.AddEnvList("PATH");
    return !suchpfad.FindAbsoluteValidPath(programm).empty();
}

wxString Windowsformen::hole(const wxString& ordner_, const Ausfuehrer& ausfuehren)
{
    if (!windowsform.empty() && ordner == ordner_)
        return windowsform;
    wxArrayString ausgabe;
    if (!ausfuehren(Winepath_Argumente(ordner_), ausgabe) || ausgabe.empty() || ausgabe[0].empty())
        return wxString();
    // Stored only after success, so a failed call keeps the earlier folder's form, and the next
    // call for the failed folder runs winepath again.
    ordner = ordner_;
    windowsform = ausgabe[0];
    return windowsform;
}

bool starte_Simulator(Prozessverwaltung& prozesse, const Simulatorstart& s, Windowsformen& formen, wxString& fehler)
{
    if (s.datendateien.empty())
        return true;
    const bool verwaltung =
        !s.simulatorordner.empty() && wxFileName::FileExists(s.simulatorordner + Kalvo_Manager_Datei);
    const std::vector<Simulatorkandidat> kandidaten = Simulatorkandidaten(s.datendateien, s.typen);
    // Stays empty, with typ 0, when there is no candidate and the manager is there or just one
    // file is given.
    wxString gewaehlt;
    int typ = 0;
    if (kandidaten.empty()) {
        // Without a simulator's data file the simulator alone takes the first of several files.
        if (s.datendateien.size() >= 2 && !verwaltung && !s.typen.empty()) {
            gewaehlt = s.datendateien[0];
            typ = s.typen[0];
        }
    } else {
        // A single candidate is taken without asking; without a chooser several count as declined.
        // A declined or out-of-range choice is no error, so it ends with true and leaves fehler
        // untouched.
        const int i = kandidaten.size() == 1 ? 0 : (s.waehle ? s.waehle(kandidaten) : -1);
        if (i < 0 || size_t(i) >= kandidaten.size())
            return true;
        gewaehlt = kandidaten[size_t(i)].pfad;
        typ = kandidaten[size_t(i)].typ;
    }
    for (const char* programm : {"wine", "winepath"})
        if (!s.gefunden(programm)) {
            fehler = wxString::Format(uebersetzt("Der Simulator kann nicht gestartet werden: das Programm \"%s\" "
                                                 "wurde nicht gefunden."),
                                      programm);
            return false;
        }
    const wxString windows = formen.hole(s.projektordner, s.ausfuehren);
    if (windows.empty()) {
        fehler = wxString::Format(uebersetzt("Der Simulator kann nicht gestartet werden: \"winepath\" hat keinen "
                                             "Windows-Pfad für \"%s\" geliefert."),
                                  s.projektordner);
        return false;
    }
    const auto umschreiben = [&](const wxString& p) { return Windowspfad(p, s.projektordner, windows); };
    const wxString seitendatei = umschreiben(s.seitendatei);
    wxArrayString dateien;
    for (const wxString& d : s.datendateien)
        dateien.push_back(umschreiben(d));
    wxString datei = umschreiben(gewaehlt);
    // The manager gets the whole list with its types plus the chosen file; the simulator gets just
    // the chosen file and its type.
    if (verwaltung)
        return prozesse.start_Simulatorverwaltung(seitendatei, dateien, s.typen, s.simulatorordner, datei, &fehler);
    return prozesse.start_Simulator(typ, seitendatei, datei, s.simulatorordner, &fehler);
}
