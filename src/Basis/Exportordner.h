#pragma once
// One export into a device folder of the project ("LIRVO", "Pontor", "Morsk",
// "tfo"), put in place as a whole. The files are written into a fresh folder
// beside the device folder, which first receives what the export keeps of the
// old folder (every file and sub-folder but the plain files the export command
// replaces); only when every file is written and made durable (each is synced
// while the next ones are written) does the fresh folder take the old one's
// place; the old one is then removed in the background (under a hidden name,
// ".<name>.weg-XXXXXX", which the next export into the same place also clears
// when the program ended before it was gone). An export that fails
// leaves the old folder as it was. Files that belong to the export but live in
// another folder (the page pictures in "HV-Vazarizi") are written beside their
// place and moved in right after the folder.
//
// The object reports nothing itself: a failed step returns false and
// get_Fehler() names the file or folder that could not be written, by the
// name it has in the device folder.
#include <wx/stream.h>
#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Exportordner
{
public:
    // True for the name of a plain file of the old folder that the export replaces.
    using Auswahl = std::function<bool(const wxString& name)>;
    // Writes a file's content; false when the stream failed.
    using Schreiber = std::function<bool(wxOutputStream& aus)>;

    // `ordner`: the device folder (it need not exist yet).
    Exportordner(const wxString& ordner, Auswahl ersetzt);
    // An export that was not put in place is removed.
    ~Exportordner();
    Exportordner(const Exportordner&) = delete;
    Exportordner& operator=(const Exportordner&) = delete;

    // Plain files whose names match the wildcard pattern ("*.raw").
    static Auswahl Muster(const wxString& muster);
    // Plain files whose names match any of the patterns.
    static Auswahl Muster(const std::vector<wxString>& muster);
    // No file: the export only adds and overwrites.
    static Auswahl Keine();

    // Creates the fresh folder and gives it what is kept of the old one. False
    // when that fails; get_Fehler() is the device folder itself when the fresh
    // folder could not be made or the device folder's name is taken by a file
    // or by a symbolic link (which is never followed out of the project).
    bool beginne();
    // Writes the file `name` of the device folder, replacing a kept one.
    bool schreibe(const wxString& name, const std::vector<uint8_t>& bytes);
    bool schreibe(const wxString& name, const Schreiber& schreiber);
    // Writes the file `name` of the folder `ordner` (made when missing) that
    // goes into place with the export.
    bool schreibe_Beilage(const wxString& ordner, const wxString& name, const Schreiber& schreiber);
    // Puts the export in place. False when that failed: unless a file of
    // another folder failed (the device folder is new then), the old folder
    // stays as it was.
    bool uebernehme();

    // Waits until every replaced folder is removed: before the program ends
    // and wherever a whole folder is read that an export wrote into.
    static void warte_auf_Entfernen();

    const wxString& get_Ordner() const { return ordner; }
    const wxString& get_Fehler() const { return fehler; }

    // For tests: the steps that can fail like a full disk or a refused rename.
    enum class Schritt
    {
        Datei,      // a file is written
        Austausch,  // the fresh folder and the old one change places at once
        Beiseite,   // the old folder is renamed aside (no exchange at once)
        Einsetzen,  // the fresh folder takes the device folder's name
        Beilage,    // a file of another folder is moved into place
    };
    // Called before each step with the file or the device folder it is for; a
    // non-zero error number makes the step fail as if the system had returned it.
    static std::function<int(Schritt, const wxString& pfad)> Stoerung;

private:
    struct Beilage
    {
        wxString zwischen, ziel;
    };

    bool misslungen(const wxString& pfad);
    bool schreibe_nach(const wxString& pfad, const wxString& ziel, const Schreiber& schreiber);
    bool setze_ein();
    wxString Zwischenordner(const wxString& ordner);
    void raeume_auf();

    wxString ordner;      // the device folder as the caller named it
    wxString ort;         // the device folder as the system names it
    wxString frisch;      // the fresh folder
    Auswahl ersetzt;
    std::vector<std::pair<wxString, wxString>> zwischenordner;  // folder -> its fresh folder for side files
    std::vector<Beilage> beilagen;
    class Sicherung;
    std::unique_ptr<Sicherung> sicherung;  // syncs the written files meanwhile
    wxString fehler;
    bool begonnen = false;
    bool eingesetzt = false;
};
