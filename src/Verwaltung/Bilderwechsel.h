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
#include <wx/string.h>
#include <cstdint>
#include <set>
#include <vector>

class Bilderwechsel
{
public:
    Bilderwechsel(const wxString& projektordner, const wxString& projektdatei);
    ~Bilderwechsel();  // a change that was not completed is undone

    // Makes the save's folder (empty); false when it cannot be made.
    bool vorbereiten();
    // Where the pages store their pictures: the base folder to hand to them in
    // place of the project folder.
    wxString basis() const { return zwischen; }

    enum class Ergebnis
    {
        ok,
        symbols_gesperrt,  // "Symbols" takes no new pictures or keeps its old ones
        images_gesperrt,   // the same for "Images"
        fehler,            // the save's folder could not be written
    };
    // After the pages: puts the new pictures beside the old ones and leaves the
    // note for those that must wait for the project file (bytes: the new file).
    Ergebnis einordnen(const std::vector<uint8_t>& projektdatei_bytes);
    // After the project file was replaced: the waiting pictures take their
    // place, the pictures no longer named and "Images" go.
    void abschliessen();

    // Finishes or drops what an interrupted save left beside the project file;
    // also takes back the pictures an older save set aside ("Symbols~alt",
    // "Images~alt") where their names are missing.
    static void wiederherstellen(const wxString& projektordner, const wxString& projektdatei);

private:
    void verwerfen();

    // A folder of pictures: "Symbols" or "Images".
    struct Ordner
    {
        wxString name;
        wxString alt;                     // the project's folder
        wxString neu;                     // where the pages put this save's pictures
        std::set<wxString> namen;         // every picture name of the new file
        std::vector<wxString> beigelegt;  // names moved in that were not there
    };
    wxString hv, zwischen, projektdatei;
    std::vector<Ordner> ordner;
    bool fertig = false;
};
