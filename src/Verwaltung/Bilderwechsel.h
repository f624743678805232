#pragma once
// The pictures of a project save. The project file names its pictures in
// "HV-Vazarizi/Symbols" (and "Images"); a save must never leave a project file
// on disk whose pictures are gone. So the pages write their pictures into a
// folder of their own ("HV-Vazarizi/Speichern~neu"), the new pictures are put
// beside the old ones, then the project file is replaced, and only then the
// pictures that the new file no longer names go ("Images" as a whole when the
// pages put nothing there).
//
// A picture whose name the old file uses for other bytes cannot join the old
// ones before the project file is replaced: it waits in the save's folder
// together with a note naming the new project file (its SHA-256). A load that
// finds that note beside the very project file it belongs to finishes the
// move; otherwise the folder of the interrupted save is dropped, as the file on
// disk still names the old pictures.
//
// While the pages store their pictures, the change is the running save's
// picture staging: the pictures go into its folder as plain writes (a picture
// whose name and bytes the project already has is not written at all), and
// `einordnen` makes them durable together before any of them takes its place.
#include "Basis/SichereDatei.h"
#include <wx/string.h>
#include <cstdint>
#include <map>
#include <string>
#include <set>
#include <vector>

class Bilderwechsel : public Bildablage
{
public:
    Bilderwechsel(const wxString& projektordner, const wxString& projektdatei);
    ~Bilderwechsel() override;  // a change that was not completed is undone
    Bilderwechsel(const Bilderwechsel&) = delete;
    Bilderwechsel& operator=(const Bilderwechsel&) = delete;

    // Makes the save's folder (empty) and takes the pictures of the save
    // until `einordnen`; false when it cannot be made.
    bool vorbereiten();
    // Where the pages store their pictures: the base folder to hand to them in
    // place of the project folder.
    wxString basis() const { return zwischen; }

    enum class Ergebnis
    {
        ok,
        symbols_gesperrt,  // "Symbols" takes no new pictures or keeps its old ones
        images_gesperrt,   // the same for "Images"
        fehler,            // the save's folder or a picture in it could not be written
    };
    // After the pages: puts the new pictures beside the old ones and leaves the
    // note for those that must wait for the project file (bytes: the new file).
    Ergebnis einordnen(const std::vector<uint8_t>& projektdatei_bytes);
    // After the project file was replaced: the waiting pictures take their
    // place, the pictures no longer named and "Images" go. A folder is made
    // durable only where its entries changed.
    void abschliessen();
    // The caller made "HV-Vazarizi" or one of its folders for this save: the
    // end of the save makes that durable too.
    void ordner_angelegt() { hv_geaendert = true; }

    // Finishes or drops what an interrupted save left beside the project file;
    // also takes back the pictures an older save set aside ("Symbols~alt",
    // "Images~alt") where their names are missing.
    static void wiederherstellen(const wxString& projektordner, const wxString& projektdatei);

    // The picture staging: the folders where the pages put this save's pictures.
    bool nimmt(const wxString& ordner) const override;
    bool lege_ab(const wxString& ordner, const wxString& name, const std::vector<uint8_t>& bytes) override;

private:
    void verwerfen();
    void gib_Ablage_frei();

    // A folder of pictures: "Symbols" or "Images".
    struct Ordner
    {
        wxString name;
        wxString alt;                     // the project's folder
        wxString neu;                     // where the pages put this save's pictures
        std::set<wxString> namen;         // every picture name of the new file
        std::vector<wxString> beigelegt;  // names moved in that were not there
        std::set<wxString> behalten;      // names whose picture the project has with the same bytes
        bool bereit = false;              // `neu` has been made
        // Files with the bytes of a picture to put: this save's by their
        // bytes, the project's by their sizes (their bytes read when asked).
        std::map<std::string, wxString> geschrieben;
        std::map<size_t, std::vector<wxString>> alte_Groessen;
        std::map<wxString, std::string> alte_Inhalte;
        bool alte_gelesen = false;
        std::set<wxString> verknuepft;  // names put as a link to a file already durable
    };
    // A file of the project or of this save with exactly `bytes`; empty when none.
    wxString gleiche_Datei(Ordner& o, const std::string& bytes);
    wxString hv, zwischen, projektdatei;
    std::vector<Ordner> ordner;
    bool fertig = false;
    bool ablage = false;        // this is the running save's picture staging
    bool ablagefehler = false;  // a picture could not be put into the save's folder
    // The entries of "HV-Vazarizi" itself changed in a way a crash must not
    // undo: a picture folder made or removed, or pictures left waiting.
    bool hv_geaendert = false;
};
