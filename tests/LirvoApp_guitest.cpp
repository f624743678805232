// The start-up changes the environment and lets the toolkit fork only while the
// process has no thread of ours: the C library's environment is not safe to
// change while another thread reads it, and a fork copies another thread's held
// locks into a child that can never free them (seen as a crash in getenv and as
// a child that spun for good under the sanitizers).
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace LirvoApp_guitest {

namespace {
std::string q(const wxString& s)
{
    return "'" + std::string(s.utf8_str()) + "'";
}
}

TEST(Programmstart, NoThreadOfOursRunsWhileTheEnvironmentChangesOrTheToolkitForks)
{
    hvtest::TempDir home;
    home.write(".HV-Vazarizi", "export_on_save=0\n");
    const wxString projekt =
        home.write("p/demo/demo.xml", "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/>"
                                      "<Netzwerk_Einstellungen/><datFiles/><Seiten/></HV-Lirvo>");
    // The preloaded library comes ahead of the sanitizers' run-time in the sanitizer tree.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asan_options = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    struct Fall
    {
        const char* name;
        std::string argumente;
    };
    // Without a session bus the toolkit forks its launcher during its start.
    for (const Fall& f :
         {Fall{"a window start until idle", ""}, Fall{"a batch load and save", "-c --load_save " + q(projekt)}}) {
        SCOPED_TRACE(f.name);
        const std::string cmd = "env -u DBUS_SESSION_BUS_ADDRESS HOME=" + q(home.path()) +
                                " HV_BENCH_STARTUP=1 ASAN_OPTIONS='" + asan_options +
                                "' LD_PRELOAD='" HV_BIN_DIR "/hv_umgebungswache.so' timeout 120 '" HV_BIN_DIR
                                "/HV-Vazarizi' " +
                                f.argumente + " 2>" + q(home.file("err.txt"));
        const int rc = std::system(cmd.c_str());
        const std::string fehler = hvtest::read_file(home.file("err.txt"));
        ASSERT_TRUE(WIFEXITED(rc)) << fehler;
        EXPECT_EQ(WEXITSTATUS(rc), 0) << fehler;
        EXPECT_EQ(fehler.find("umgebungswache"), std::string::npos) << fehler;
    }
}

}  // namespace LirvoApp_guitest
