#pragma once
// Replacing a file so that it is never seen half written: the new content goes
// into a temporary file of a unique name, created exclusively beside the target
// (a link or file planted under any name is never opened), is made durable and
// then renamed over the target. A failure anywhere leaves the target as it was
// and the temporary file removed. A target that is a FIFO, a device or a socket
// is never replaced: nothing is written, and the failure is EINVAL.
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class SichereDatei
{
public:
    // What the new file's permissions become.
    enum class Rechte
    {
        wie_bisher,  // those of the replaced file; for a new file `rechte` less the umask
        genau,       // exactly `rechte`, whatever the umask or the replaced file
    };

    // Creates the temporary file; ok() tells whether that worked.
    explicit SichereDatei(const wxString& ziel, int rechte = 0666, Rechte art = Rechte::wie_bisher);
    ~SichereDatei();  // an unfinished file is removed
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    bool ok() const { return fd >= 0 && fehlercode == 0; }
    // Appends bytes; false (and every later call false) on any error.
    bool schreibe(const void* daten, size_t n);
    // Makes the content durable, sets the permissions, closes and renames the
    // file over the target. False when any of it failed; the target is then
    // untouched.
    bool abschliessen();
    // The errno of the first failure (0 when none).
    int fehler() const { return fehlercode; }
    // The target was left alone as a FIFO, a device or a socket (fehler() EINVAL).
    bool ziel_keine_Datei() const { return keine_Datei; }
    const wxString& temporaer() const { return tmp; }

private:
    void verwerfen();
    bool scheitern(int e);
    bool pruefe_Ziel();

    wxString ziel, tmp;
    int fd = -1;
    int rechte;
    Rechte art;
    int fehlercode = 0;
    bool keine_Datei = false;
};

// Writes bytes to a file through SichereDatei; false on failure.
bool schreibe_Datei_sicher(const wxString& pfad, const std::vector<uint8_t>& bytes, int rechte = 0666,
                           SichereDatei::Rechte art = SichereDatei::Rechte::wie_bisher);

// Six letters or digits, fresh for every call: the unique part of the names of
// temporary files and folders, which are then created exclusively.
wxString zufallsteil();

// Makes the entries of a folder (a rename, a new or removed file) durable.
bool sichere_Ordner(const wxString& ordner);

// Every step that changes a file on disk (creating, writing, syncing, renaming,
// removing) reports itself here; tests count the steps to stop a process at
// each of them. Empty by default.
using Dateischritt_Beobachter = std::function<void()>;
void set_Dateischritt_Beobachter(Dateischritt_Beobachter beobachter);
void dateischritt();

// Writes bytes to a new file with plain checked writes (created exclusively:
// an entry of that name makes it fail); nothing is made durable: for files a
// later step syncs.
bool schreibe_Datei_einfach(const wxString& pfad, const std::vector<uint8_t>& bytes);

// Where a save's pictures go. A save that stages its pictures takes a folder
// for the time of the save: the pictures written there are plain writes, and
// the save makes them durable together (or keeps the picture already in the
// project when it has the same name and bytes). Anywhere else a picture is
// written durably on its own.
class Bildablage
{
public:
    virtual ~Bildablage() = default;
    // Whether pictures for `ordner` are taken here.
    virtual bool nimmt(const wxString& ordner) const = 0;
    // Puts the picture `name` of `ordner`; false when it could not be written.
    virtual bool lege_ab(const wxString& ordner, const wxString& name, const std::vector<uint8_t>& bytes) = 0;
};
// The staging of the running save (none: nullptr); used on the window thread.
void set_Bildablage(Bildablage* ablage);
// A picture file `name` of a save in `ordner` (made when missing): through the
// running save's staging when it takes that folder, else durably on its own.
bool schreibe_Bild(const wxString& ordner, const wxString& name, const std::vector<uint8_t>& bytes);
