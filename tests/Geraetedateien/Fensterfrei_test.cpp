// The device-file writers stay free of windows: the build's layer check
// refuses a window header in their folder, included directly or through a
// project header, and leaves the folders above them alone.
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <sys/wait.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The check run on a tree of its own: the real architecture page and the
// given source files; its exit code and what it printed.
std::pair<int, std::string> pruefe(const std::vector<std::pair<const char*, const char*>>& dateien)
{
    hvtest::TempDir tmp;
    // The real page is copied in, so the check works with the rules the project itself uses and
    // not with a set made up for the test.
    tmp.write("docs/architektur.md", hvtest::read_file(HV_SOURCE_DIR "/docs/architektur.md"));
    for (const auto& [name, inhalt] : dateien)
        tmp.write(wxString("src/") + name, inhalt);
    // The quotes keep paths with spaces in one piece. Error output is dropped, so only what the
    // check prints to standard output is compared.
    const std::string befehl = "python3 '" HV_SOURCE_DIR "/tools/layering/check-layers' '" +
                               std::string(tmp.path().utf8_str()) + "' 2>/dev/null";
    FILE* aus = ::popen(befehl.c_str(), "r");
    if (!aus)
        return {-1, "popen failed"};
    std::string text;
    char puffer[4096];
    // Appends exactly n bytes because fread does not terminate the buffer. The loop ends when
    // nothing more arrives, and only then is the pipe closed.
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, aus)) > 0;)
        text.append(puffer, n);
    const int status = ::pclose(aus);
    // pclose returns a wait status, not the exit code. A process ended by a signal gives -1, which
    // no case expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

}  // namespace

// Each case gets its own tree and is compared by exit code and by the exact text. The text
// includes the line of the include in the folder's own file and, for an indirect one, the chain of
// headers: Probe.h:2 is named although wx/frame.h is included two headers further down.
TEST(Fensterfrei, AWindowHeaderInTheDeviceFileFolderFailsTheCheck)
{
    const struct
    {
        const char* fall;
        std::vector<std::pair<const char*, const char*>> dateien;
        int rc;
        const char* ausgabe;
    } faelle[] = {
        {"toolkit headers without windows",
         {{"Geraetedateien/Probe.h", "#pragma once\n#include <wx/string.h>\n#include <wx/image.h>\n"}},
         0,
         ""},
        {"a window header directly",
         {{"Geraetedateien/Probe.cpp", "#include <wx/window.h>\n"}},
         1,
         "src/Geraetedateien/Probe.cpp:1: reaches <wx/window.h>, a window header the window-free folder "
         "\"Geraetedateien\" may not include\n"},
        {"a pattern of the list",
         {{"Geraetedateien/Probe.cpp", "// drawing\n#  include <wx/dcmemory.h>\n"}},
         1,
         "src/Geraetedateien/Probe.cpp:2: reaches <wx/dcmemory.h>, a window header the window-free folder "
         "\"Geraetedateien\" may not include\n"},
        {"through project headers of a lower layer",
         {{"Geraetedateien/Probe.h", "#pragma once\n#include \"Basis/Hilfe.h\"\n"},
          {"Basis/Hilfe.h", "#pragma once\n#include \"Basis/Zeichnen.h\"\n"},
          {"Basis/Zeichnen.h", "#pragma once\n#include <wx/frame.h>\n"}},
         1,
         "src/Geraetedateien/Probe.h:2: reaches <wx/frame.h> through \"Basis/Hilfe.h\" through "
         "\"Basis/Zeichnen.h\", a window header the window-free folder \"Geraetedateien\" may not include\n"},
        {"the pages' window side above may use windows",
         {{"Anzeigeseite/Fenster/Seite.cpp", "#include \"Geraetedateien/Probe.h\"\n#include <wx/dialog.h>\n"},
          {"Geraetedateien/Probe.h", "#pragma once\n"}},
         0,
         ""},
    };
    for (const auto& f : faelle) {
        // Expectations, not assertions, are used below, so a failing case is reported under its
        // name and the remaining ones still run.
        const auto [rc, ausgabe] = pruefe(f.dateien);
        EXPECT_EQ(rc, f.rc) << f.fall;
        EXPECT_EQ(ausgabe, f.ausgabe) << f.fall;
    }
}
