#include "support/ordnerinhalt.h"
#include "Basis/Exportordner.h"
#include "support/temp_dir.h"
#include <filesystem>

namespace fs = std::filesystem;

namespace hvtest {

std::map<std::string, std::string> read_tree(const wxString& ordner)
{
    // An export's replaced folder goes on a thread of its own; the tree is
    // compared as it is once that is done.
    Exportordner::warte_auf_Entfernen();
    std::map<std::string, std::string> r;
    const fs::path basis(std::string(ordner.fn_str()));
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(basis)) {
        const std::string name = e.path().lexically_relative(basis).generic_string();
        if (e.is_symlink())
            r[name + "@"] = fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            r[name + "/"] = "";
        else
            r[name] = read_file(wxString(e.path().c_str(), wxConvFile));
    }
    return r;
}

}  // namespace hvtest
