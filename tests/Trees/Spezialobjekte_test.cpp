// The special-objects file as the trees read it: once as long as it stays as
// it was, again as soon as it may have changed.
#include <gtest/gtest.h>
#include <wx/intl.h>
#include <tuple>
#include <vector>
#include "Trees/Spezialobjekte.h"
#include "support/temp_dir.h"

namespace {

using Zeile = std::tuple<int, int, int, int, wxString>;

std::vector<Zeile> zeilen(const std::vector<Spezialobjekt>& objekte)
{
    std::vector<Zeile> r;
    for (const Spezialobjekt& z : objekte)
        r.emplace_back(z.knoten, z.index, z.subindex, z.sperre, z.name);
    return r;
}

// The file's table and how many files the call read.
struct Lesung
{
    const char* fehler;
    std::vector<Zeile> tabelle;
    int gelesen;
};

Lesung lies(const wxString& pfad)
{
    const int vorher = Spezialobjekte_Lesungen();
    std::vector<Spezialobjekt> objekte;
    const char* fehler = lies_Spezialobjekte(pfad, objekte);
    return {fehler, zeilen(objekte), Spezialobjekte_Lesungen() - vorher};
}

}  // namespace

TEST(Spezialobjekte, AFileThatStaysAsItWasIsReadOnce)
{
    hvtest::TempDir ordner;
    ASSERT_EQ(lies(ordner.write("andere.txt", "Spez_Obj 05 1234 01 0 Andere\r\n")).gelesen, 1);
    // The shipped file, written long before the test runs.
    const wxString pfad = wxString(HV_SOURCE_DIR) + "/data/Spez_Bez.txt";
    const std::vector<Zeile> erwartet = {
        {0x3E, 0x2F01, 0, 0, wxGetTranslation("Bildschirmhelligkeit")},
        {0x3E, 0x2F01, 1, 0, wxGetTranslation("Wartezeit Bildschirmschoner")},
        {0x3E, 0x2F01, 2, 0, wxGetTranslation("Tastenton")},
        {0x3E, 0x2F02, 0, 1, wxGetTranslation("Softwarestand Anzeige")},
        {0x3E, 0x2F03, 0, 1, wxGetTranslation("Busknoten Anzeige")},
    };
    const Lesung erste = lies(pfad);
    EXPECT_EQ(erste.fehler, nullptr);
    EXPECT_EQ(erste.tabelle, erwartet);
    EXPECT_EQ(erste.gelesen, 1);
    for (int i = 0; i < 2; ++i) {
        const Lesung wieder = lies(pfad);
        EXPECT_EQ(wieder.fehler, nullptr);
        EXPECT_EQ(wieder.tabelle, erwartet);
        EXPECT_EQ(wieder.gelesen, 0) << "call " << i + 2;
    }
}

TEST(Spezialobjekte, AFileWrittenJustNowIsReadEachTime)
{
    hvtest::TempDir ordner;
    // Written again at the same size, within the tick of the change time.
    const struct
    {
        const char* inhalt;
        std::vector<Zeile> tabelle;
    } faelle[] = {
        {"Spez_Obj 05 1234 01 0 Erster\r\n", {{5, 0x1234, 1, 0, "Erster"}}},
        {"Spez_Obj 06 4321 02 1 Zweit2\r\n", {{6, 0x4321, 2, 1, "Zweit2"}}},
        {"; Kommentar ohne Objekt       \r\n", {}},
    };
    for (const auto& f : faelle) {
        const Lesung l = lies(ordner.write("Spez_Bez.txt", f.inhalt));
        EXPECT_EQ(l.fehler, nullptr) << f.inhalt;
        EXPECT_EQ(l.tabelle, f.tabelle) << f.inhalt;
        EXPECT_EQ(l.gelesen, 1) << f.inhalt;
    }
}
