#pragma once
// A text file read whole into lines and written back whole: reading detects the
// encoding from the byte-order mark, writing puts the mark of the chosen encoding
// first and replaces the file in one step (a temporary file renamed over it), so
// a failed write never leaves a half file behind.
#include <wx/fontenc.h>
#include <wx/strconv.h>
#include <wx/textfile.h>
#include <string>

class HVTextFile : public wxTextFile
{
public:
    HVTextFile() = default;
    explicit HVTextFile(const wxString& name) : wxTextFile(name) {}
    ~HVTextFile() override = default;

    // Reads the file with automatic encoding detection (a byte-order mark of
    // UTF-8, UTF-16 or UTF-32 in either order; else UTF-8, else Windows-1252).
    bool Lesen(const wxString& name);
    // Starts an empty buffer for a file that Write creates, without touching the disk.
    void Neu(const wxString& name);

    // Writes every line with the given line end (wxTextFileType_None: each line's
    // own) in the encoding, after its byte-order mark. False when the file could
    // not be written; the previous file is then as it was.
    bool Write(wxTextFileType typ, wxFontEncoding kodierung);
    // The whole file as bytes, as Write puts it on disk.
    std::string Bytes(wxTextFileType typ, wxFontEncoding kodierung) const;
    // The byte-order mark of the encoding (none for a single-byte one).
    static std::string BOM(wxFontEncoding kodierung);
};

// A line in the encoding; characters the encoding cannot carry are left out.
std::string kodiere_Zeile(const wxString& zeile, wxFontEncoding kodierung);
