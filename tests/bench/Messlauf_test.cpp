// The benchmarks' report of a failed run (bench/messlauf.h, bench/familienbench.h):
// a run that failed is printed as what ran, its exit status and its error
// text, never as a time or a ratio, and the benchmark's exit status says so.
#include <gtest/gtest.h>
#include "../../bench/familienbench.h"
#include "support/temp_dir.h"

namespace {

struct Messlauf : ::testing::Test
{
    hvtest::TempDir tmp;
    void SetUp() override { hvbench::alle_Fehlschlaege() = 0; }
    void TearDown() override { hvbench::alle_Fehlschlaege() = 0; }

    // A figure of the load + save benchmark whose program run was `befehl`,
    // printed as the benchmarks print it.
    std::string drucke_Lauf(const std::string& befehl, const std::string& ausgabe,
                            const std::vector<std::string>& erwartet = {})
    {
        hvbench::Laden_Speichern z;
        z.laden = hvbench::laufe_Befehl(z.befund, befehl, ausgabe, erwartet).zeit;
        z.pugi_laden = z.xml_laden = {1, 1};
        z.pugi_schreiben = z.xml_speichern = {2, 2};
        ::testing::internal::CaptureStdout();
        hvbench::drucke_Kommandozeile("whole run", 100, z);
        return ::testing::internal::GetCapturedStdout();
    }
};

struct Fall
{
    const char* name;
    std::string befehl;  // %a: the output file
    bool schreibt;       // whether the output file is there before the run
    std::string zeile;   // the line printed, exactly ("" when the figure is printed)
};

TEST_F(Messlauf, AFailedRunIsPrintedAsItsFailureWithoutTimeOrRatio)
{
    const std::string aus = std::string(tmp.file("projekt.xml").utf8_str());
    const std::string alt = std::string(tmp.file("alt.xml").utf8_str());
    tmp.write("alt.xml", "<a/>");
    // The file's time lies well before the run: not written by it.
    const timespec lange_her[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, alt.c_str(), lange_her, 0), 0);
    const Fall faelle[] = {
        {"refused file", "echo 'HV-Vazarizi: x.xml was not opened and saved.' >&2; exit 1", false,
         "whole run, 100 pages: FAILED: echo 'HV-Vazarizi: x.xml was not opened and saved.' >&2; exit 1 (exit "
         "status 1): HV-Vazarizi: x.xml was not opened and saved.\n"},
        {"status without text", "exit 3", false,
         "whole run, 100 pages: FAILED: exit 3 (exit status 3): no error text\n"},
        {"message on the error output", "echo 'HV-Vazarizi Message 1.007: Datei fehlt' >&2", false,
         "whole run, 100 pages: FAILED: echo 'HV-Vazarizi Message 1.007: Datei fehlt' >&2 (exit status 0): "
         "HV-Vazarizi Message 1.007: Datei fehlt\n"},
        {"output not there", "true", false,
         "whole run, 100 pages: FAILED: true (exit status 0): no output: " + aus + " is not there\n"},
        {"output not written", "true", true,
         "whole run, 100 pages: FAILED: true (exit status 0): no output: " + alt + " was not written\n"},
        {"killed", "kill -9 $$", false, "whole run, 100 pages: FAILED: kill -9 $$ (exit status 137): no error text\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hvbench::alle_Fehlschlaege() = 0;
        const std::string gedruckt = drucke_Lauf(f.befehl, f.schreibt ? alt : aus);
        EXPECT_EQ(gedruckt, f.zeile);
        EXPECT_EQ(gedruckt.find("ratio"), std::string::npos);
        EXPECT_EQ(gedruckt.find(" ms"), std::string::npos);
        EXPECT_EQ(hvbench::alle_Fehlschlaege(), 1);
    }
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(hvbench::ende_mit_Fehlschlaegen(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "runs failed (1 failures told): their figures are not given\n");
}

TEST_F(Messlauf, ARunThatWroteItsOutputIsPrintedWithItsFloorsAndRatios)
{
    const std::string aus = std::string(tmp.file("projekt.xml").utf8_str());
    const std::string gedruckt = drucke_Lauf("echo '<a/>' > " + hvbench::in_Hochkommas(aus), aus);
    EXPECT_EQ(gedruckt.find("FAILED"), std::string::npos) << gedruckt;
    EXPECT_NE(gedruckt.find("whole run, 100 pages: "), std::string::npos) << gedruckt;
    EXPECT_NE(gedruckt.find("  pugixml floor (load 1.0 + indented print, durable write 2.0 ms) 3.0 ms (processor "
                            "3.0 ms); ratio "),
              std::string::npos)
        << gedruckt;
    EXPECT_NE(gedruckt.find("  toolkit floor (XML load 1.0 + save 2.0 ms) 3.0 ms (processor 3.0 ms); ratio "),
              std::string::npos)
        << gedruckt;
    EXPECT_EQ(hvbench::alle_Fehlschlaege(), 0);
    EXPECT_EQ(hvbench::ende_mit_Fehlschlaegen(), 0);
}

// A question the run answers itself is named as expected and passes; any
// other message beside it still fails the run, and only that one is told.
TEST_F(Messlauf, AnExpectedMessagePassesAndAnyOtherStillFails)
{
    const std::string aus = std::string(tmp.file("projekt.xml").utf8_str());
    const std::string schreibe = "echo '<a/>' > " + hvbench::in_Hochkommas(aus) + "; ";
    const std::string frage = "printf 'HV-Vazarizi Message 1.039: Objekte fehlen.\\nDennoch?\\n"
                              "HV-Vazarizi Message 1.039: Ja\\n' >&2; ";
    const std::vector<std::string> erwartet{"HV-Vazarizi Message 1.039: "};
    EXPECT_EQ(drucke_Lauf(schreibe + frage, aus, erwartet).find("FAILED"), std::string::npos);
    EXPECT_EQ(hvbench::alle_Fehlschlaege(), 0);
    const std::string anders = "echo 'HV-Vazarizi: the export was not completely written.' >&2";
    const std::string gedruckt = drucke_Lauf(schreibe + frage + anders, aus, erwartet);
    EXPECT_EQ(gedruckt, "whole run, 100 pages: FAILED: " + schreibe + frage + anders +
                            " (exit status 0): HV-Vazarizi: the export was not completely written.\n");
    EXPECT_EQ(hvbench::alle_Fehlschlaege(), 1);
}

// A step of the benchmark's own process fails when it returns false or tells
// a message (a message box, the log) while it runs; the same failure in every
// run is told once.
TEST_F(Messlauf, AStepInTheProcessFailsOnFalseOrOnAMessage)
{
    hvbench::Laden_Speichern z;
    for (int i = 0; i < 3; ++i)
        hvbench::miss_Schritt(z.befund, "the program's load of p.xml", [] { return false; });
    hvbench::miss_Schritt(z.befund, "the program's save of p.xml", [] {
        hvbench::gemeldet() += "1.012: Die Datei konnte nicht geschrieben werden.\n";
        return true;
    });
    hvbench::miss_Schritt(z.befund, "pugixml's load of p.xml", [] { return true; });
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(hvbench::drucke_Laden_Speichern("touch", 100, z));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "touch, 100 pages, load + save: FAILED: the program's load of p.xml: it reported a failure\n"
              "touch, 100 pages, load + save: FAILED: the program's save of p.xml: 1.012: Die Datei konnte nicht "
              "geschrieben werden.\n");
    EXPECT_EQ(hvbench::alle_Fehlschlaege(), 4);
    EXPECT_TRUE(hvbench::gemeldet().empty());
}

}  // namespace
