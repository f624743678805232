/*
 * Gives a test a folder that goes when its object does, and helpers to read files, make special
 * nodes and cap the file size. The folder's path is set once in the constructor, and file, write
 * and the destructor build on it.
 */
#include "support/temp_dir.h"
#include "Basis/Exportordner.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fstream>
#include <sstream>

namespace hvtest {
TempDir::TempDir()
{
    wxString tmpl = wxFileName::GetTempDir() + "/hvtest-XXXXXX";
    // mkdtemp() replaces the X characters in place, so it needs a writable buffer, and the final
    // name is read back from there.
    std::string buf(tmpl.utf8_str());
    char* made = mkdtemp(buf.data());
    EXPECT_NE(made, nullptr) << "mkdtemp failed";
    path_ = wxString::FromUTF8(buf.c_str());
}

TempDir::~TempDir()
{
    // Not while an export's replaced folder in it is still being removed.
    Exportordner::warte_auf_Entfernen();
    if (!path_.empty())
        wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::file(const wxString& name) const { return path_ + "/" + name; }

wxString TempDir::write(const wxString& name, const std::string& bytes) const
{
    wxString full = file(name);
    wxFileName fn(full);
    // Makes the folders in between, so a name like "a/b.txt" works in an empty directory.
    wxFileName::Mkdir(fn.GetPath(), 0755, wxPATH_MKDIR_FULL);
    std::ofstream out(std::string(full.utf8_str()), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "could not write " << full.utf8_str();
    return full;
}

std::string read_file(const wxString& path)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool mache_Knoten(const wxString& pfad, bool geraet)
{
    // The device number counts only for the character device, which ordinary users may usually not
    // create; the result is then false.
    return ::mknod(pfad.fn_str(), (geraet ? S_IFCHR : S_IFIFO) | 0600, geraet ? makedev(1, 3) : 0) == 0;
}

bool mit_Dateigrenze(size_t grenze, const std::function<void()>& f)
{
    struct rlimit alt;
    if (getrlimit(RLIMIT_FSIZE, &alt) != 0)
        return false;
    struct rlimit neu = alt;
    // Only the soft limit is lowered, since a process may raise that again up to its hard limit
    // without privileges.
    neu.rlim_cur = grenze;
    // Ignored, the signal no longer ends the process: a write beyond the limit fails with an error
    // that f can observe.
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &neu) != 0) {
        std::signal(SIGXFSZ, signal_vorher);
        return false;
    }
    f();
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal_vorher);
    return true;
}
}
