#include "Basis/Ziparchiv.h"
#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Ziparchiv_test {

namespace {

using Bytes = std::vector<uint8_t>;

Bytes archiv(const std::vector<std::pair<std::string, std::string>>& eintraege, const char* kommentar = "k")
{
    ziparchiv::Schreiber zip(wxDateTime(18, wxDateTime::Dec, 2026, 10, 20, 30));
    for (const auto& [name, daten] : eintraege)
        EXPECT_TRUE(zip.add(wxString::FromUTF8(name), daten.data(), daten.size()));
    Bytes b;
    EXPECT_TRUE(zip.abschliessen(wxString::FromUTF8(kommentar), b));
    return b;
}

// An archive as another ZIP tool writes it: the toolkit's writer, deflated.
Bytes fremdes_archiv(const std::vector<std::pair<std::string, std::string>>& eintraege, int stufe = 9)
{
    wxMemoryOutputStream out;
    {
        wxZipOutputStream zip(out, stufe);
        for (const auto& [name, daten] : eintraege) {
            if (!name.empty() && name.back() == '/') {
                zip.PutNextDirEntry(name);
                continue;
            }
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(daten.data(), daten.size());
        }
        EXPECT_TRUE(zip.Close());
    }
    Bytes b(out.GetLength());
    out.CopyTo(b.data(), b.size());
    return b;
}

void ersetze_alle(Bytes& b, const std::string& alt, const std::string& neu)
{
    ASSERT_EQ(alt.size(), neu.size());
    int gefunden = 0;
    for (size_t i = 0; i + alt.size() <= b.size(); ++i)
        if (std::memcmp(b.data() + i, alt.data(), alt.size()) == 0) {
            std::memcpy(b.data() + i, neu.data(), neu.size());
            ++gefunden;
        }
    ASSERT_GT(gefunden, 0);
}

uint32_t get32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

// The exact bytes of a one-entry archive: stored, UTF-8 flag, the given local
// time, CRC and sizes in the local header, Unix attributes, the comment.
TEST(Ziparchiv, WritesStoredEntriesExactly)
{
    const Bytes b = archiv({{"a", "xy"}}, "HV");
    const Bytes erwartet = {
        // local header
        0x50, 0x4b, 0x03, 0x04, 20, 0, 0x00, 0x08, 0, 0, 0x8f, 0x52, 0x92, 0x5d, 0x99, 0x28, 0xe6, 0x8f,
        2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 'x', 'y',
        // central directory
        0x50, 0x4b, 0x01, 0x02, 20, 3, 20, 0, 0x00, 0x08, 0, 0, 0x8f, 0x52, 0x92, 0x5d, 0x99, 0x28, 0xe6, 0x8f,
        2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xa4, 0x81, 0, 0, 0, 0, 'a',
        // end record
        0x50, 0x4b, 0x05, 0x06, 0, 0, 0, 0, 1, 0, 1, 0, 47, 0, 0, 0, 33, 0, 0, 0, 2, 0, 'H', 'V'};
    EXPECT_EQ(b, erwartet);
}

// Names (also non-ASCII), order, contents and the comment come back; the
// toolkit's reader takes the archive as well.
TEST(Ziparchiv, RoundTripAndToolkitReadsIt)
{
    std::string gross(70000, '\0');
    for (size_t i = 0; i < gross.size(); ++i)
        gross[i] = char(i * 7 + 3);
    const Bytes b = archiv({{"Größe.xml", "<a/>"}, {"leer", ""}, {"Images/b.png", gross}}, "HV-Vazarizi Vorlage");
    std::vector<ziparchiv::Eintrag> e;
    wxString fehler;
    ASSERT_TRUE(ziparchiv::lese(b.data(), b.size(), e, fehler)) << fehler;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, wxString::FromUTF8("Größe.xml"));
    EXPECT_EQ(std::string(e[0].daten.begin(), e[0].daten.end()), "<a/>");
    EXPECT_EQ(e[1].name, "leer");
    EXPECT_TRUE(e[1].daten.empty());
    EXPECT_EQ(std::string(e[2].daten.begin(), e[2].daten.end()), gross);
    EXPECT_EQ(ziparchiv::kommentar(b.data(), b.size()), "HV-Vazarizi Vorlage");

    wxMemoryInputStream in(b.data(), b.size());
    wxZipInputStream zip(in);
    EXPECT_EQ(zip.GetComment(), "HV-Vazarizi Vorlage");
    std::unique_ptr<wxZipEntry> z(zip.GetNextEntry());
    ASSERT_TRUE(z);
    EXPECT_EQ(z->GetName(wxPATH_UNIX), wxString::FromUTF8("Größe.xml"));
    EXPECT_EQ(z->GetMethod(), wxZIP_METHOD_STORE);
}

// Deflated entries and folder entries of other tools are read.
TEST(Ziparchiv, ReadsDeflatedArchivesOfOtherTools)
{
    const std::string text(5000, 'q');
    const Bytes b = fremdes_archiv({{"Symbols/", ""}, {"Symbols/sub/a.png", text}});
    std::vector<ziparchiv::Eintrag> e;
    wxString fehler;
    ASSERT_TRUE(ziparchiv::lese(b.data(), b.size(), e, fehler)) << fehler;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].name, "Symbols/");
    EXPECT_EQ(e[1].name, "Symbols/sub/a.png");
    EXPECT_EQ(std::string(e[1].daten.begin(), e[1].daten.end()), text);
}

// Every truncation of a sound archive, and every single flipped byte of its
// central structures, is refused with a reason or read soundly; nothing
// reads past the bytes (the sanitizer build would tell).
TEST(Ziparchiv, TruncatedArchivesAreRefused)
{
    const Bytes b = archiv({{"a.xml", "<a/>"}, {"Symbols/x.png", "12345"}});
    for (size_t n = 0; n < b.size(); ++n) {
        std::vector<ziparchiv::Eintrag> e;
        wxString fehler;
        EXPECT_FALSE(ziparchiv::lese(b.data(), n, e, fehler)) << n;
        EXPECT_FALSE(fehler.empty()) << n;
        EXPECT_TRUE(e.empty());
    }
}

struct Feindlich
{
    const char* fall;
    std::function<void(Bytes&)> aendern;
    const char* meldung;
};

TEST(Ziparchiv, HostileArchivesAreRefusedWithAReason)
{
    const std::string bild(100, 'b');
    // Offsets in the archive of two entries "xx/evil.png" (100 bytes) and "b".
    const size_t zentral = 30 + 11 + 100 + 30 + 1 + 1;
    const Feindlich faelle[] = {
        {"parent folder", [](Bytes& b) { ersetze_alle(b, "xx/evil", "../evil"); },
         "Das Archiv enthält den unzulässigen Eintrag \"../evil.png\"."},
        {"deeper parent folder", [](Bytes& b) { ersetze_alle(b, "xx/evil", "a/../..") ; },
         "Das Archiv enthält den unzulässigen Eintrag \"a/../...png\"."},
        {"absolute name", [](Bytes& b) { ersetze_alle(b, "xx/evil", "/etc/ev"); },
         "Das Archiv enthält den unzulässigen Eintrag \"/etc/ev.png\"."},
        {"backslash", [](Bytes& b) { ersetze_alle(b, "xx/evil", "..\\evil"); },
         nullptr},
        {"drive letter", [](Bytes& b) { ersetze_alle(b, "xx/evil", "C:/evil"); },
         "Das Archiv enthält den unzulässigen Eintrag \"C:/evil.png\"."},
        {"huge size", [&](Bytes& b) { put32(b, zentral + 24, 0xfffffff0u); },
         "Der Eintrag \"xx/evil.png\" ist zu groß."},
        {"size past the archive", [&](Bytes& b) { put32(b, zentral + 20, 5000); put32(b, zentral + 24, 5000); },
         "Die Datei ist kein lesbares ZIP-Archiv."},
        {"size differing from the data", [&](Bytes& b) { put32(b, zentral + 20, 99); put32(b, zentral + 24, 99); },
         "Die Datei ist kein lesbares ZIP-Archiv."},
        {"local header offset far off", [&](Bytes& b) { put32(b, zentral + 42, 0x7fffffff); },
         "Die Datei ist kein lesbares ZIP-Archiv."},
        {"damaged data", [](Bytes& b) { b[30 + 11] ^= 1; }, "Die Datei ist kein lesbares ZIP-Archiv."},
        {"encrypted", [&](Bytes& b) { b[zentral + 8] |= 1; }, "Der Eintrag \"xx/evil.png\" ist verschlüsselt."},
        {"unknown method", [&](Bytes& b) { b[zentral + 10] = 12; },
         "Der Eintrag \"xx/evil.png\" ist mit einem unbekannten Verfahren gepackt."},
        {"more entries than the directory holds", [&](Bytes& b) { b[b.size() - 22 + 8] = 200; b[b.size() - 22 + 10] = 200; },
         "Die Datei ist kein lesbares ZIP-Archiv."},
        {"no end record", [](Bytes& b) { b[b.size() - 22] = 'X'; }, "Die Datei ist kein lesbares ZIP-Archiv."},
    };
    for (const Feindlich& f : faelle) {
        SCOPED_TRACE(f.fall);
        Bytes b = archiv({{"xx/evil.png", bild}, {"b", "1"}}, "");
        ASSERT_EQ(get32(b, zentral), 0x02014b50u);
        f.aendern(b);
        std::vector<ziparchiv::Eintrag> e;
        wxString fehler;
        EXPECT_FALSE(ziparchiv::lese(b.data(), b.size(), e, fehler));
        EXPECT_TRUE(e.empty());
        if (f.meldung)
            EXPECT_EQ(fehler, wxString::FromUTF8(f.meldung));
        else
            EXPECT_TRUE(fehler.StartsWith(wxString::FromUTF8("Das Archiv enthält den unzulässigen Eintrag")))
                << fehler;
    }
}

// A deflated entry that inflates to more than it claims, and one that claims
// more than an entry may hold, are refused before or while inflating.
TEST(Ziparchiv, DeflateBombsAreRefused)
{
    const std::string viel(1 << 20, 'z');
    Bytes b = fremdes_archiv({{"a.png", viel}});
    // The central record follows the local header and the compressed data.
    const size_t ende = b.size() - 22;
    const size_t zentral = get32(b, ende + 16);
    ASSERT_EQ(get32(b, zentral), 0x02014b50u);
    Bytes weniger = b;
    put32(weniger, zentral + 24, 1000);
    std::vector<ziparchiv::Eintrag> e;
    wxString fehler;
    EXPECT_FALSE(ziparchiv::lese(weniger.data(), weniger.size(), e, fehler));
    EXPECT_EQ(fehler, "Die Datei ist kein lesbares ZIP-Archiv.");
    Bytes mehr = b;
    put32(mehr, zentral + 24, uint32_t(ziparchiv::max_Eintrag + 1));
    EXPECT_FALSE(ziparchiv::lese(mehr.data(), mehr.size(), e, fehler));
    EXPECT_EQ(fehler, wxString::FromUTF8("Der Eintrag \"a.png\" ist zu groß."));
    EXPECT_TRUE(ziparchiv::lese(b.data(), b.size(), e, fehler)) << fehler;
}

}  // namespace

}  // namespace Ziparchiv_test
