#pragma once
#include <wx/string.h>
#include <cstddef>
#include <functional>

namespace hvtest {
// A fresh folder below the system's temporary folder, removed with everything in it
// when the object goes out of scope.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const wxString& path() const { return path_; }
    // path() + "/" + name
    wxString file(const wxString& name) const;
    // Writes bytes to a file below the folder (creating sub-folders); fails the test on error.
    wxString write(const wxString& name, const std::string& bytes) const;
private:
    wxString path_;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string read_file(const wxString& path);

// Makes a FIFO (`geraet` false) or a character device that is what /dev/null
// is under `pfad`, never opening it; false with errno set when it could not be
// made (EPERM: a device takes root).
bool mache_Knoten(const wxString& pfad, bool geraet);

// Runs f while every write that makes a file larger than `grenze` bytes fails
// (EFBIG, without the signal), as on a full disk; false when the limit could
// not be set.
bool mit_Dateigrenze(size_t grenze, const std::function<void()>& f);
}
