#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "support/temp_dir.h"
#include "support/wx_asserts.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <cstdlib>

namespace DatDatei_test {

namespace {
const std::vector<uint8_t> SCHLUESSEL = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE,
                                         0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

std::vector<uint8_t> muster_abbild(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>((i * 7) ^ (i >> 8));
    v[34] = v[35] = v[36] = v[37] = 0;  // unlocked
    return v;
}

DatBeschreibung beschreibung(bool kompr, bool verschl, bool sperren, int device = 135, size_t n = 4096)
{
    DatBeschreibung b;
    b.device = device;
    b.model = 2;
    b.abbild = muster_abbild(n);
    b.komprimiert = kompr;
    b.verschluesselt = verschl;
    b.sperren = sperren;
    b.schluessel = SCHLUESSEL;
    return b;
}

std::string as_string(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

wxString ladetext(const wxString& name)
{
    return wxString::Format(wxString::FromUTF8("Die Datei %s konnte nicht geladen werden.\nDas Dateiformat ist "
                                               "fehlerhaft oder wird nicht unterstützt.\n"),
                            name);
}

// Header field patch that keeps the header's own check value right.
void patch32(std::vector<uint8_t>& f, size_t off, uint32_t v)
{
    le::put32(&f[off], v);
    le::put32(&f[28], calc_CRC32(f.data(), 28));
}

// Loads a file and applies keys as the program does: decrypt, decompress, unlock.
bool lade_vollstaendig(DatDatei& d, const wxString& pfad, const wxString& schluessel, const wxString& ziel)
{
    if (!d.load_dat_File(pfad, false))
        return false;
    if (d.get_Eeprom().verschluesselt && !apply_Datenschluessel(1, false, &d, schluessel, ziel))
        return false;
    if (d.get_Eeprom().komprimiert && !d.get_Eeprom().decompress())
        return false;
    if (d.get_Eeprom().is_locked() && !apply_Datenschluessel(0, false, &d, schluessel, ziel))
        return false;
    return true;
}
}

TEST(DatDatei, EveryFormLoadsToTheImage)
{
    hvtest::TempDir dir;
    struct Fall { bool kompr, verschl, sperren; };
    const Fall faelle[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, false},
                           {false, false, true},  {true, false, true},  {false, true, true},  {true, true, true}};
    wxString key = dir.file("daten.key");
    ASSERT_TRUE(schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), SCHLUESSEL));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.kompr << f.verschl << f.sperren);
        DatBeschreibung b = beschreibung(f.kompr, f.verschl, f.sperren);
        wxString pfad = dir.write("f.dat", as_string(erzeuge_dat(b)));
        DatDatei d;
        ASSERT_TRUE(d.load_dat_File(pfad, false));
        EXPECT_EQ(d.get_Device(), 135);
        EXPECT_EQ(d.get_Model(), 2);
        EXPECT_EQ(d.get_Eeprom().verschluesselt, f.verschl);
        EXPECT_EQ(d.get_Eeprom().komprimiert, f.kompr);
        DatDatei voll;
        ASSERT_TRUE(lade_vollstaendig(voll, pfad, key, ""));
        std::vector<uint8_t> erwartet = b.abbild;
        if (f.sperren)
            le::put32(&erwartet[34], berechne_Sperrwort(SCHLUESSEL));
        EXPECT_EQ(voll.get_Eeprom().get_Daten(), erwartet);
        EXPECT_EQ(voll.get_Eeprom().is_locked(), f.sperren);
        EXPECT_TRUE(voll.get_Meldungen().empty());
    }
}

TEST(DatDatei, HeaderIsWrittenFieldByField)
{
    DatBeschreibung b = beschreibung(false, false, false, 129, 1024);
    b.model = 7;
    auto f = erzeuge_dat(b);
    ASSERT_EQ(f.size(), 32u + 1024u);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "HVFD");
    EXPECT_EQ(le::u16(&f[4]), 1);
    EXPECT_EQ(le::u16(&f[6]), 129);
    EXPECT_EQ(f[8], 7);
    EXPECT_EQ(f[9], 0);
    EXPECT_EQ(le::u32(&f[12]), 1024u);
    EXPECT_EQ(le::u32(&f[16]), 1024u);
    EXPECT_EQ(le::u32(&f[20]), calc_CRC32(b.abbild.data(), 1024));
    EXPECT_EQ(le::u32(&f[24]), 0u);
    EXPECT_EQ(le::u32(&f[28]), calc_CRC32(f.data(), 28));
    auto k = erzeuge_dat(beschreibung(true, true, false));
    EXPECT_EQ(k[9], 3);
    EXPECT_EQ(le::u32(&k[24]), berechne_Sperrwort(SCHLUESSEL));
}

TEST(DatDatei, DamagedFilesFailWithTheMessage)
{
    hvtest::TempDir dir;
    const auto gut = erzeuge_dat(beschreibung(false, false, false));
    const auto kompr = erzeuge_dat(beschreibung(true, false, false));
    struct Fall { const char* name; std::vector<uint8_t> bytes; const char* problem; };
    std::vector<Fall> faelle;
    faelle.push_back({"leer", {}, "Dateikopf unvollständig."});
    faelle.push_back({"kopf", std::vector<uint8_t>(gut.begin(), gut.begin() + 31), "Dateikopf unvollständig."});
    auto magie = gut; magie[0] = 'X';
    faelle.push_back({"magie", magie, "Unbekannte Dateikennung."});
    auto kopfcrc = gut; kopfcrc[8] ^= 1;
    faelle.push_back({"kopfcrc", kopfcrc, "Dateikopf fehlerhaft (Prüfsumme)."});
    auto version = gut; patch32(version, 4, 2);
    faelle.push_back({"version", version, "Dateiformatversion 2 wird nicht unterstützt."});
    auto kurz = gut; kurz.pop_back();
    faelle.push_back({"kurz", kurz, "Datenlänge 4096 stimmt nicht mit der Dateigröße überein."});
    auto crc = gut; crc[100] ^= 0xFF;
    faelle.push_back({"crc", crc, "Prüfsumme der Daten fehlerhaft."});
    auto flags = gut; flags[9] = 4; le::put32(&flags[28], calc_CRC32(flags.data(), 28));
    faelle.push_back({"flags", flags, "Unbekannte Kennzeichen im Dateikopf."});
    auto groesse = erzeuge_dat(beschreibung(false, false, false, 129, 2048));
    faelle.push_back({"geraet", groesse, "Abbildgröße 2048 passt nicht zu Gerät 129."});
    auto kkurz = std::vector<uint8_t>(kompr.begin(), kompr.begin() + 40);
    patch32(kkurz, 16, 8);
    faelle.push_back({"kkurz", kkurz, "Komprimierte Daten unvollständig."});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        wxString pfad = dir.write(wxString(f.name) + ".dat", as_string(f.bytes));
        DatDatei d;
        EXPECT_FALSE(d.load_dat_File(pfad, false));
        ASSERT_EQ(d.get_Meldungen().size(), 1u);
        EXPECT_EQ(d.get_Meldungen()[0].titel, "HV-Vazarizi Message 1.054");
        EXPECT_EQ(d.get_Meldungen()[0].text,
                  ladetext(wxString(f.name) + ".dat") + "\n" + wxString::FromUTF8(f.problem));
        EXPECT_EQ(d.get_Eeprom().get_Groesse(), 0u);
    }
    DatDatei d;
    EXPECT_FALSE(d.load_dat_File(dir.file("fehlt.dat"), false));
    EXPECT_EQ(d.get_Meldungen()[0].text,
              ladetext("fehlt.dat") + "\n" + wxString::FromUTF8("Die Datei kann nicht gelesen werden."));
}

TEST(DatDatei, LoaderShowsThroughTheInstalledDisplayOnlyWhenAsked)
{
    static int gezeigt = 0;
    gezeigt = 0;
    set_DatMeldungsanzeige([](const DatMeldung&) { ++gezeigt; });
    DatDatei d;
    EXPECT_FALSE(d.load_dat_Puffer(nullptr, 0, "x.dat", false));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_FALSE(d.load_dat_Puffer(nullptr, 0, "x.dat", true));
    EXPECT_EQ(gezeigt, 1);
    set_DatMeldungsanzeige(nullptr);
}

TEST(DatDatei, BadZlibFailsDecompress)
{
    auto f = erzeuge_dat(beschreibung(true, false, false));
    f[32 + 16 + 5] ^= 0x55;  // inside the deflate stream
    DatDatei d;
    ASSERT_TRUE(d.load_dat_Puffer(f.data(), f.size(), "z.dat"));
    EXPECT_FALSE(d.get_Eeprom().decompress());
    ASSERT_EQ(d.get_Eeprom().get_Fehler().size(), 1u);
    EXPECT_EQ(d.get_Eeprom().get_Fehler()[0], "Komprimierte Daten fehlerhaft.");
    EXPECT_TRUE(d.get_Eeprom().komprimiert);
    // A wrong CRC behind an intact stream is caught as well.
    auto g = erzeuge_dat(beschreibung(true, false, false));
    patch32(g, 20, 12345);
    ASSERT_TRUE(d.load_dat_Puffer(g.data(), g.size(), "z.dat"));
    EXPECT_FALSE(d.get_Eeprom().decompress());
}

TEST(Datenschluessel, MessagesOfTheKeyStep)
{
    hvtest::TempDir dir;
    const auto verschl = erzeuge_dat(beschreibung(true, true, false));
    const auto gesperrt = erzeuge_dat(beschreibung(false, false, true));
    wxString key = dir.file("gut.key");
    ASSERT_TRUE(schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), SCHLUESSEL));
    std::vector<uint8_t> anderer(SCHLUESSEL);
    anderer[0] ^= 1;
    wxString falsch = dir.file("falsch.key");
    ASSERT_TRUE(schreibe_Schluesseldatei(falsch, get_Schluesselmaterial_Standard(), anderer));
    wxString fremd = dir.file("fremd.key");  // made with the program's material: unreadable as ".key"
    ASSERT_TRUE(schreibe_Schluesseldatei(fremd, get_Schluesselmaterial_Programm(), SCHLUESSEL));
    // Right key, but the image's CRC in the header does not match.
    auto beschaedigt = erzeuge_dat(beschreibung(true, true, false));
    patch32(beschaedigt, 20, 99);

    struct Fall { const char* name; const std::vector<uint8_t>* datei; int modus; wxString schluessel; wxString ziel;
                  const char* nummer; const char* text; };
    const wxString ohne_ordner = dir.file("gibtsnicht/x.cry");
    const Fall faelle[] = {
        {"kein", &verschl, 1, "", "", "1.055", "Für die Datei d.dat wurde kein Datenschlüssel gefunden."},
        {"unlesbar", &verschl, 1, fremd, "", "1.056", "Die Schlüsseldatei fremd.key kann nicht gelesen werden."},
        {"falsch1", &verschl, 1, falsch, "", "1.057", "Der Datenschlüssel passt nicht zur Datei d.dat."},
        {"falsch0", &gesperrt, 0, falsch, "", "1.057", "Der Datenschlüssel passt nicht zur Datei d.dat."},
        {"daten", &beschaedigt, 1, key, "", "1.058", "Die Daten der Datei d.dat sind fehlerhaft."},
        {"ziel", &verschl, 1, key, ohne_ordner, "1.059", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DatDatei d;
        ASSERT_TRUE(d.load_dat_Puffer(f.datei->data(), f.datei->size(), dir.file("d.dat")));
        EXPECT_FALSE(apply_Datenschluessel(f.modus, false, &d, f.schluessel, f.ziel));
        ASSERT_EQ(d.get_Meldungen().size(), 1u);
        EXPECT_EQ(d.get_Meldungen()[0].titel, wxString("HV-Vazarizi Message ") + f.nummer);
        const wxString text = f.text ? wxString::FromUTF8(f.text)
                                     : wxString::FromUTF8("Der Datenschlüssel konnte nicht in ") + ohne_ordner +
                                           wxString::FromUTF8(" gespeichert werden.");
        EXPECT_EQ(d.get_Meldungen()[0].text, text);
    }
    EXPECT_FALSE(apply_Datenschluessel(1, false, nullptr, key, ""));
}

TEST(Datenschluessel, SearchOrderAndCryWrittenAfterKeySuccess)
{
    hvtest::TempDir quelle, projekt;
    wxString dat = quelle.write("regler.dat", as_string(erzeuge_dat(beschreibung(false, true, true))));
    // No key at all beside the file (the user's key folder may hold one: only the
    // folder's result is compared then).
    wxString k, z = "ziel";
    bool gefunden = suche_Datenschluessel(dat, k, z);
    if (gefunden) {
        EXPECT_TRUE(k.StartsWith(get_qzkey_Verzeichnis()));
    }
    // A "*.key" file of any name beside the file is taken; the target stays.
    wxString key = quelle.file("irgendwas.key");
    ASSERT_TRUE(schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), SCHLUESSEL));
    z = projekt.file("regler.cry");
    ASSERT_TRUE(suche_Datenschluessel(dat, k, z));
    EXPECT_EQ(k, key);
    EXPECT_EQ(z, projekt.file("regler.cry"));
    // Applying it through the data file's path writes the ".cry" under the program's material.
    DatDatei d;
    ASSERT_TRUE(d.load_dat_File(dat, false));
    ASSERT_TRUE(apply_Datenschluessel(1, false, &d, dat, projekt.file("regler.cry")));
    ASSERT_TRUE(apply_Datenschluessel(0, false, &d, dat, projekt.file("regler.cry")));
    std::vector<uint8_t> gelesen;
    ASSERT_TRUE(lese_Schluesseldatei(projekt.file("regler.cry"), get_Schluesselmaterial_Programm(), gelesen));
    EXPECT_EQ(gelesen, SCHLUESSEL);
    EXPECT_FALSE(lese_Schluesseldatei(projekt.file("regler.cry"), get_Schluesselmaterial_Standard(), gelesen));
    // The ".cry" of the same name beside the file wins over every ".key"; nothing is written then.
    ASSERT_TRUE(wxCopyFile(projekt.file("regler.cry"), quelle.file("regler.cry")));
    z = projekt.file("neu.cry");
    ASSERT_TRUE(suche_Datenschluessel(dat, k, z));
    EXPECT_EQ(k, quelle.file("regler.cry"));
    EXPECT_TRUE(z.empty());
    DatDatei e;
    ASSERT_TRUE(e.load_dat_File(dat, false));
    ASSERT_TRUE(apply_Datenschluessel(1, false, &e, dat, projekt.file("neu.cry")));
    EXPECT_FALSE(wxFileName::FileExists(projekt.file("neu.cry")));
    // Key files are private to the user.
    wxStructStat st;
    ASSERT_EQ(wxStat(projekt.file("regler.cry"), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(get_qzkey_Verzeichnis().EndsWith("/Harvel/qzkey"));
}

// The kept key answers only the same file content under the same material:
// a file rewritten with another key, a damaged file and other material are
// read afresh.
TEST(Datenschluessel, KeptKeyFollowsTheFileContent)
{
    hvtest::TempDir dir;
    std::vector<uint8_t> anderer(SCHLUESSEL);
    anderer.push_back(0x77);
    const wxString key = dir.file("k.key");
    std::vector<uint8_t> gelesen;
    for (const bool vergessen : {false, true}) {
        SCOPED_TRACE(vergessen);
        ASSERT_TRUE(schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), SCHLUESSEL));
        ASSERT_TRUE(lese_Schluesseldatei(key, get_Schluesselmaterial_Standard(), gelesen));
        EXPECT_EQ(gelesen, SCHLUESSEL);
        ASSERT_TRUE(lese_Schluesseldatei(key, get_Schluesselmaterial_Standard(), gelesen));
        EXPECT_EQ(gelesen, SCHLUESSEL);
        EXPECT_FALSE(lese_Schluesseldatei(key, get_Schluesselmaterial_Programm(), gelesen));
        EXPECT_TRUE(gelesen.empty());
        if (vergessen)
            vergiss_Schluesselablage();
        ASSERT_TRUE(schreibe_Schluesseldatei(key, get_Schluesselmaterial_Standard(), anderer));
        ASSERT_TRUE(lese_Schluesseldatei(key, get_Schluesselmaterial_Standard(), gelesen));
        EXPECT_EQ(gelesen, anderer);
        std::string bytes = hvtest::read_file(key);
        bytes[bytes.size() / 2] ^= 1;
        dir.write("k.key", bytes);
        EXPECT_FALSE(lese_Schluesseldatei(key, get_Schluesselmaterial_Standard(), gelesen));
        EXPECT_TRUE(gelesen.empty());
    }
}

TEST(DatEeprom, TypedReadsAndBounds)
{
    DatBeschreibung b = beschreibung(false, false, false, 129, 1024);
    const uint8_t werte[] = {0xFE, 0x80, 0x01, 0x7F, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(werte), std::end(werte), b.abbild.begin() + 100);
    auto f = erzeuge_dat(b);
    DatDatei d;
    ASSERT_TRUE(d.load_dat_Puffer(f.data(), f.size(), "r.dat"));
    const DatEeprom& e = d.get_Eeprom();
    struct Fall { int adresse, typ, wert; };
    const Fall faelle[] = {
        {100, 0, -2}, {100, 1, 254}, {100, 2, static_cast<int16_t>(0x80FE)}, {100, 3, 0x80FE},
        {101, 4, static_cast<int32_t>(0xFF7F0180u)}, {101, 5, static_cast<int32_t>(0xFF7F0180u)},
        {1023, 1, b.abbild[1023]}, {1022, 3, b.abbild[1022] | (b.abbild[1023] << 8)},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(e.GetEepromData(c.adresse, c.typ), c.wert) << c.adresse << "/" << c.typ;
    EXPECT_TRUE(e.get_Fehler().empty());
    // Outside the image: 0 and a problem, never a read past the buffer.
    const Fall draussen[] = {{1024, 1, 0}, {1023, 3, 0}, {1021, 5, 0}, {-1, 0, 0}, {0x7FFFFFFF, 4, 0}};
    for (const Fall& c : draussen)
        EXPECT_EQ(e.GetEepromData(c.adresse, c.typ), 0);
    EXPECT_EQ(e.get_Fehler().size(), 5u);
    {
        hvtest::ExpectAssert erwartet;
        EXPECT_EQ(e.GetEepromData(100, 6), 0);
        EXPECT_EQ(e.GetEepromData(100, -1), 0);
        EXPECT_EQ(erwartet.seen(), 2);
    }
    EXPECT_EQ(e.get_Eeprom_ptr(100), e.get_Daten().data() + 100);
    EXPECT_EQ(e.get_Eeprom_ptr(1024), nullptr);
    EXPECT_EQ(e.get_Eeprom_ptr(-5), nullptr);
    EXPECT_EQ(e.get_Rest(1000), 24u);
}

TEST(DatEeprom, HexLinesVersionAndLock)
{
    DatBeschreibung b = beschreibung(false, false, false, 129, 1024);
    for (int i = 0; i < 32; ++i)
        b.abbild[64 + i] = static_cast<uint8_t>(i * 8 + 1);
    b.abbild[32] = 0x09;
    b.abbild[33] = 0x01;
    auto f = erzeuge_dat(b);
    DatDatei d;
    ASSERT_TRUE(d.load_dat_Puffer(f.data(), f.size(), "h.dat"));
    const DatEeprom& e = d.get_Eeprom();
    EXPECT_EQ(e.get_hex_line(3), "0109111921293139414951596169717981899199A1A9B1B9C1C9D1D9E1E9F1F9");
    EXPECT_EQ(e.get_hex_line(32).length(), 64u);
    EXPECT_EQ(e.get_hex_line(33), "");
    EXPECT_EQ(e.get_hex_line(0), "");
    EXPECT_EQ(e.get_Layoutversion(), 0x0109u);
    EXPECT_FALSE(e.is_locked());
    DatBeschreibung g = beschreibung(false, false, true, 129, 1024);
    auto h = erzeuge_dat(g);
    ASSERT_TRUE(d.load_dat_Puffer(h.data(), h.size(), "h.dat"));
    EXPECT_TRUE(d.get_Eeprom().is_locked());
    EXPECT_EQ(d.get_Eeprom().get_Sperrwort(), berechne_Sperrwort(SCHLUESSEL));
}

TEST(DatFixture, DescriptionRoundTripsThroughTheLoader)
{
    hvtest::TempDir dir;
    const wxString text = wxString::FromUTF8(
        "# a locked, compressed and encrypted controller file\n"
        "device 146\nmodel 1\nversion 7\n"
        "form encrypted-compressed\nlock\n"
        "key 00112233445566778899aabbccddeeff\n"
        "iv 0f0e0d0c0b0a09080706050403020100\n"
        "u32 256 0x20F   # program number\n"
        "u8 25520 42\n"
        "s16 4416 -2\n"
        "bytes 300 DE AD BE EF\n"
        "fill 400 4 0x55\n"
        "text16 0x5D06 Fühler\n"
        "keyfile daten.key\ncryfile regler.cry\n");
    DatFixture fx;
    wxString fehler;
    ASSERT_TRUE(lese_DatFixture(text, fx, fehler)) << fehler;
    ASSERT_TRUE(schreibe_DatFixture(fx, dir.file("regler.dat"), fehler)) << fehler;
    DatDatei d;
    ASSERT_TRUE(lade_vollstaendig(d, dir.file("regler.dat"), dir.file("regler.dat"), "")) ;
    const DatEeprom& e = d.get_Eeprom();
    EXPECT_EQ(d.get_Device(), 146);
    EXPECT_EQ(d.get_Model(), 1);
    EXPECT_EQ(e.get_Groesse(), 0x8400u);
    EXPECT_EQ(e.get_Layoutversion(), 7u);
    EXPECT_EQ(e.GetEepromData(256, 5), 0x20F);
    EXPECT_EQ(e.GetEepromData(25520, 1), 42);
    EXPECT_EQ(e.GetEepromData(4416, 2), -2);
    EXPECT_EQ(e.GetEepromData(300, 5), static_cast<int32_t>(0xEFBEADDEu));
    EXPECT_EQ(e.GetEepromData(400, 5), 0x55555555);
    EXPECT_EQ(e.GetEepromData(0x5D06 + 2, 3), 0xFC);  // 'ü'
    EXPECT_EQ(e.GetEepromData(0x5D06 + 12, 3), 0);
    EXPECT_TRUE(e.is_locked());
    EXPECT_TRUE(wxFileName::FileExists(dir.file("daten.key")));
    // The same description gives the same file (fixed IV); the tool writes it too.
    DatFixture fx2;
    ASSERT_TRUE(lese_DatFixture(text, fx2, fehler));
    EXPECT_EQ(erzeuge_dat(fx2.dat), erzeuge_dat(fx.dat));
    EXPECT_EQ(as_string(erzeuge_dat(fx.dat)), hvtest::read_file(dir.file("regler.dat")));
    dir.write("beschreibung.txt", std::string(text.utf8_str()));
    const wxString cmd = wxString(HV_BIN_DIR) + "/hv_datfixture '" + dir.file("beschreibung.txt") + "' '" +
                         dir.file("tool.dat") + "'";
    ASSERT_EQ(std::system(cmd.utf8_str()), 0);
    EXPECT_EQ(hvtest::read_file(dir.file("tool.dat")), hvtest::read_file(dir.file("regler.dat")));
}

TEST(DatFixture, ErrorsNameTheLine)
{
    struct Fall { const char* text; const char* fehler; };
    const Fall faelle[] = {
        {"device 135\nfoo 1\n", "line 2: cannot read \"foo 1\""},
        {"device 129\nu8 1024 1\n", "line 2: address outside the image"},
        {"device 77\n", "device 77 has no known image size: give \"size\""},
        {"device 129\nlock\n", "a locked or encrypted file and key files need a key of 16 to 64 bytes"},
        {"device 129\nform zip\n", "line 2: unknown form zip"},
    };
    for (const Fall& f : faelle) {
        DatFixture fx;
        wxString fehler;
        EXPECT_FALSE(lese_DatFixture(f.text, fx, fehler));
        EXPECT_EQ(fehler, f.fehler);
    }
}

}  // namespace DatDatei_test
