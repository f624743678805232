#pragma once
// Every test program runs on a home folder of its own: the settings file, the
// recent-projects list and everything else the program keeps below the user's
// home then live in a fresh temporary folder, never in the real user's one.
#include <string>

namespace hvtest {
class PrivateHome
{
public:
    // Creates the folder and points HOME and XDG_CONFIG_HOME at it. Call it
    // first in main(), before the toolkit starts.
    PrivateHome();
    // Restores both variables and removes the folder with everything in it.
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
};

// The home folder the test program was started with ("" when HOME was unset),
// and the private one it runs on ("" before PrivateHome was set up).
const std::string& original_home();
const std::string& private_home();
}
