#pragma once
// Reading outside files and changing the project's folders without being led
// astray: a FIFO or a device under a file's name would block the reader
// forever or feed it endless bytes, and a symbolic link planted in a project
// would let a removal, a replacement or a copy reach files outside it.
#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>
#include <memory>
#include <string>
#include <vector>

struct stat;
struct timespec;

// A path's bytes for the system's calls, as the toolkit's file name
// conversion (fn_str) makes them; a path of ASCII characters, the same bytes
// in every encoding a locale of the C library uses, is copied at once (the
// conversion took thousands of instructions a path, for every file a save
// looks at and writes).
wxCharBuffer systempfad(const wxString& pfad);
// The other way: a name from the system as the toolkit's conversion reads it.
wxString aus_Systempfad(const char* pfad);

// Opens a file for reading only when it is a regular file (a FIFO, a device or
// a folder is refused without waiting for a writer). `links`: false refuses a
// symbolic link under the name too. The descriptor (close-on-exec, blocking
// again), or -1 with errno set (EINVAL: not a regular file). `stand`, where
// given, takes the opened file's state.
int oeffne_zum_Lesen(const wxString& pfad, bool links = true, struct stat* stand = nullptr);

// Reads up to n bytes from the descriptor, over short reads and
// interruptions; the number read (fewer at the file's end or on a failure).
size_t lies_bis(int fd, void* ziel, size_t n);

// Whether the regular file at `pfad` (not a link) holds exactly `bytes`: read
// once, a byte beyond their length, so that a longer file shows in that byte.
bool haelt_genau(const wxString& pfad, const std::vector<unsigned char>& bytes);

// The bytes of a project's file read during this run, while they are held:
// a save that compares the same bytes with the same file, unchanged since,
// need not read it again (it does so for every picture of a project). The
// file's state is that of the read (`stand`, from its descriptor): device,
// inode, size and both times. A file changed within a moment before the read
// (`gelesen_um`) is not remembered, as a change right after the read could
// leave the same times. Main thread only.
void merke_Gelesenes(const wxString& pfad, const struct stat& stand, const struct timespec& gelesen_um,
                     const std::shared_ptr<const std::vector<unsigned char>>& bytes);
// Whether `bytes` are the very bytes remembered from the regular file at
// `pfad` (not a link), which is as it was when they were read.
bool hat_gelesene_Bytes(const wxString& pfad, const std::vector<unsigned char>& bytes);

// The same as a toolkit file, closed by it; false (the file left closed) when
// the name is no regular file.
bool oeffne_Datei(wxFile& datei, const wxString& pfad, bool links = true);

// The same for a file that must lie inside the folder `ordner` (a project's
// own copy): `pfad` names a place below `ordner`, and neither the file nor a
// folder between `ordner` and it may be a symbolic link (errno ELOOP), so a
// link unpacked into the folder never brings in a file from elsewhere.
// `ordner` itself is taken however it is reached; an empty one, a `pfad`
// outside it or a "." or ".." on the way is refused (EINVAL).
int oeffne_zum_Lesen_in(const wxString& ordner, const wxString& pfad, struct stat* stand = nullptr);
// While one lives (on the main thread), oeffne_zum_Lesen_in keeps the folder of
// the file it opened last and opens the next file of the same folder from it.
class Oeffnungsrunde
{
public:
    Oeffnungsrunde();
    ~Oeffnungsrunde();
    Oeffnungsrunde(const Oeffnungsrunde&) = delete;
    Oeffnungsrunde& operator=(const Oeffnungsrunde&) = delete;
};
bool oeffne_Datei_in(wxFile& datei, const wxString& ordner, const wxString& pfad);

// Copies a regular file with its permissions, overwriting a file at `nach`;
// a symbolic link at either name is refused, never followed. False when
// nothing or not everything was copied.
bool kopiere_Datei(const wxString& von, const wxString& nach);

// A regular file's whole content; false when it cannot be opened as one (see
// oeffne_zum_Lesen) or reading fails.
bool lies_Datei(const wxString& pfad, std::string& inhalt, bool links = true);

// A picture from a regular file, read through oeffne_zum_Lesen; false when
// the file is none or holds no picture of that type. `index` as the toolkit's.
bool lade_Bild(wxImage& bild, const wxString& pfad, wxBitmapType typ = wxBITMAP_TYPE_ANY, int index = -1);
// The same of any type, the file's bytes left in `inhalt`.
bool lade_Bild_mit_Datei(wxImage& bild, const wxString& pfad, std::string& inhalt);

// Empty when the name leads to a file of a folder; else the message why the
// file is not opened: the name, or a symbolic link on the way to its file,
// lies in /dev or /proc, whose entries are the system's devices and processes
// (standard input among them). What the program makes beside such a name (a
// project folder, a listing) would land among them, or beside a link that
// stands for another file than the one read.
wxString pruefe_Dateiort(const wxString& pfad);

// True when the name leads to a regular file, through links as the toolkit's
// FileExists does, with the path's bytes made by systempfad.
bool ist_Datei(const wxString& pfad);
// True when the name is a symbolic link (whatever it points to).
bool ist_Verweis(const wxString& pfad);
// True when the name itself is a folder: a symbolic link to one is not.
bool ist_eigener_Ordner(const wxString& pfad);
