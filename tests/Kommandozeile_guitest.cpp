// The windowless command-line actions end the program with a meaningful exit status.
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <cstdio>
#include <sys/wait.h>

namespace {
struct RunResult
{
    int status;
    std::string err;
};

RunResult run_program(const hvtest::TempDir& home, const std::string& args)
{
    const std::string cmd = "HOME='" + std::string(home.path().utf8_str()) + "' '" HV_BIN_DIR "/HV-Vazarizi' " +
                            args + " 2>'" + std::string(home.file("err.txt").utf8_str()) + "'";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, hvtest::read_file(home.file("err.txt"))};
}
}

TEST(CommandLineRun, GenerateTxtIsNotAvailableYet)
{
    hvtest::TempDir home;
    const RunResult r = run_program(home, "-g data.dat");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("-g (generate_txt) is not available in this build."), std::string::npos) << r.err;
}

TEST(CommandLineRun, LoadSaveOfAProjectThatCannotBeOpenedFails)
{
    hvtest::TempDir home;
    const wxString p = home.write("p.xml", "<x/>");
    const RunResult r = run_program(home, "-ls '" + std::string(p.utf8_str()) + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("was not opened and saved."), std::string::npos) << r.err;
}
