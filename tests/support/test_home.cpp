/*
 * Moves the process onto a temporary home folder and back again through two environment variables.
 * The constructor saves the old values in file-wide variables, which the destructor and the
 * accessor functions read. All instances share that state, so only one should live at a time.
 */
#include "support/test_home.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace hvtest {
namespace {
std::string g_original_home;
std::string g_original_config;
bool g_had_home = false;
bool g_had_config = false;
std::string g_private_home;

void restore(const char* name, bool had, const std::string& value)
{
    // A variable that was unset is removed again, because an empty value is not the same as none.
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}
}

PrivateHome::PrivateHome()
{
    if (const char* h = std::getenv("HOME")) {
        g_had_home = true;
        g_original_home = h;
    }
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) {
        g_had_config = true;
        g_original_config = c;
    }
    std::string muster = (std::filesystem::temp_directory_path() / "hvtest-home-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        std::perror("hvtest: no private home folder");
        std::exit(2);
    }
    g_private_home = name.data();
    const std::string config = g_private_home + "/.config";
    std::filesystem::create_directory(config);
    setenv("HOME", g_private_home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

PrivateHome::~PrivateHome()
{
    restore("HOME", g_had_home, g_original_home);
    restore("XDG_CONFIG_HOME", g_had_config, g_original_config);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(g_private_home, ignored);
    g_private_home.clear();
}

const std::string& original_home() { return g_original_home; }
const std::string& private_home() { return g_private_home; }
}
