// The cipher table: where the program looks for its module, and that the
// module the build puts beside the program gives what the linked-in table gives.
#include <gtest/gtest.h>
#include "Verschlusselung/Krypto.h"
#include "support/temp_dir.h"
#include <dlfcn.h>
#include <cstring>
#include <string>
#include <vector>

namespace Krypto_test {

namespace {

std::string hex(const uint8_t* d, size_t n)
{
    static const char z[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += z[d[i] >> 4];
        s += z[d[i] & 15];
    }
    return s;
}

std::vector<uint8_t> bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + std::strlen(text));
}

// The module's table, opened as the program opens it.
const Kryptotafel* modultafel(unsigned fassung)
{
    void* modul = ::dlopen(HV_BIN_DIR "/hv_krypto.so", RTLD_NOW | RTLD_LOCAL);
    if (!modul) {
        ADD_FAILURE() << ::dlerror();
        return nullptr;
    }
    using Tafelgeber = const Kryptotafel* (*)(unsigned);
    const auto geber = reinterpret_cast<Tafelgeber>(::dlsym(modul, "hv_kryptotafel"));
    if (!geber) {
        ADD_FAILURE() << "no hv_kryptotafel in the module";
        return nullptr;
    }
    return geber(fassung);
}

}  // namespace

TEST(Kryptomodul, BesideTheProgramFirstThenTheInstalledPlace)
{
    hvtest::TempDir d;
    const std::string bin = std::string(d.path().utf8_str()) + "/bin";
    const char* const installiert = "../lib/hv-vazarizi/hv_krypto.so";
    const std::string beside = bin + "/hv_krypto.so";
    const std::string unten = bin + "/" + installiert;
    // Neither place holds it; then the installed one; then both.
    EXPECT_EQ(kryptomodul_pfad(bin, installiert), "");
    d.write("lib/hv-vazarizi/hv_krypto.so", "");
    d.write("bin/HV-Vazarizi", "");
    EXPECT_EQ(kryptomodul_pfad(bin, installiert), unten);
    d.write("bin/hv_krypto.so", "");
    EXPECT_EQ(kryptomodul_pfad(bin, installiert), beside);
    // A program whose folder is unknown finds none, not one of the working folder.
    EXPECT_EQ(kryptomodul_pfad("", "hv_krypto.so"), "");
    // The program of this build finds the module the build put beside it.
    EXPECT_EQ(kryptomodul_pfad(HV_BIN_DIR, installiert), HV_BIN_DIR "/hv_krypto.so");
}

TEST(Kryptomodul, TheModuleGivesWhatTheLinkedFunctionsGive)
{
    EXPECT_EQ(modultafel(KRYPTO_FASSUNG + 1), nullptr);
    const Kryptotafel* m = modultafel(KRYPTO_FASSUNG);
    ASSERT_NE(m, nullptr);
    const Kryptotafel& d = krypto();
    ASSERT_NE(m, &d);
    EXPECT_EQ(m->fassung, KRYPTO_FASSUNG);
    EXPECT_EQ(m->groesse, sizeof(Kryptotafel));

    // SHA-256 over stretches: FIPS 180-2's "abc" in two pieces, and nothing.
    const std::vector<uint8_t> a = bytes("a"), bc = bytes("bc");
    const Bytestueck stuecke[2] = {{a.data(), a.size()}, {bc.data(), bc.size()}};
    for (const Kryptotafel* t : {m, &d}) {
        uint8_t h[32];
        t->sha256(stuecke, 2, h);
        EXPECT_EQ(hex(h, 32), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        t->sha256(nullptr, 0, h);
        EXPECT_EQ(hex(h, 32), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    }

    const std::vector<uint8_t> text = bytes("The quick brown fox jumps over the lazy dog, twice: the quick brown fox.");
    const std::vector<uint8_t> schluessel = bytes("0123456789abcdef0123456789abcdef");  // 32 bytes
    const std::vector<uint8_t> iv = bytes("fedcba9876543210");
    struct Ergebnis
    {
        std::string whirlpool, hmac, pbkdf2, ecb, cbc, cbc_kette, cbc_zurueck, cfb, cfb_zurueck;
        bool gleich, ungleich;
    };
    auto rechne = [&](const Kryptotafel& t) {
        Ergebnis e;
        uint8_t w[64], h[20], k[80];
        t.whirlpool(text.data(), text.size(), w);
        e.whirlpool = hex(w, 64);
        t.hmac_sha1(schluessel.data(), schluessel.size(), text.data(), text.size(), h);
        e.hmac = hex(h, 20);
        t.pbkdf2_hmac_sha256(k, sizeof k, schluessel.data(), 7, iv.data(), iv.size(), 1000);
        e.pbkdf2 = hex(k, sizeof k);
        // Whole blocks, in place for ECB; CBC in two calls, its chain carried.
        std::vector<uint8_t> b(text.begin(), text.begin() + 64);
        for (size_t laenge : {size_t(16), size_t(24), size_t(32)}) {
            std::vector<uint8_t> x = b;
            t.aes_bloecke(true, schluessel.data(), laenge, nullptr, x.data(), x.data(), x.size());
            e.ecb += hex(x.data(), x.size()) + "/";
        }
        std::vector<uint8_t> c(64), kette(iv.begin(), iv.end());
        t.aes_bloecke(true, schluessel.data(), 32, kette.data(), b.data(), c.data(), 32);
        t.aes_bloecke(true, schluessel.data(), 32, kette.data(), b.data() + 32, c.data() + 32, 32);
        e.cbc = hex(c.data(), c.size());
        e.cbc_kette = hex(kette.data(), 16);
        std::vector<uint8_t> zurueck(64);
        kette.assign(iv.begin(), iv.end());
        t.aes_bloecke(false, schluessel.data(), 32, kette.data(), c.data(), zurueck.data(), 64);
        e.cbc_zurueck = hex(zurueck.data(), zurueck.size());
        std::vector<uint8_t> f(text.size()), g(text.size());
        t.aes_cfb(true, schluessel.data(), iv.data(), text.data(), f.data(), f.size());
        e.cfb = hex(f.data(), f.size());
        t.aes_cfb(false, schluessel.data(), iv.data(), f.data(), g.data(), g.size());
        e.cfb_zurueck = hex(g.data(), g.size());
        e.gleich = t.gleich(text.data(), text.data(), text.size());
        std::vector<uint8_t> anders = text;
        anders.back() ^= 1;
        e.ungleich = t.gleich(text.data(), anders.data(), text.size());
        return e;
    };
    const Ergebnis vom_Modul = rechne(*m), gelinkt = rechne(d);
    EXPECT_EQ(vom_Modul.whirlpool, gelinkt.whirlpool);
    EXPECT_EQ(vom_Modul.hmac, gelinkt.hmac);
    EXPECT_EQ(vom_Modul.pbkdf2, gelinkt.pbkdf2);
    EXPECT_EQ(vom_Modul.ecb, gelinkt.ecb);
    EXPECT_EQ(vom_Modul.cbc, gelinkt.cbc);
    EXPECT_EQ(vom_Modul.cbc_kette, vom_Modul.cbc.substr(96));  // the last cipher block
    EXPECT_EQ(vom_Modul.cbc_kette, gelinkt.cbc_kette);
    EXPECT_EQ(vom_Modul.cbc_zurueck, hex(text.data(), 64));
    EXPECT_EQ(vom_Modul.cfb, gelinkt.cfb);
    EXPECT_EQ(vom_Modul.cfb_zurueck, hex(text.data(), text.size()));
    EXPECT_TRUE(vom_Modul.gleich);
    EXPECT_FALSE(vom_Modul.ungleich);

    // Random bytes: 32 of them are not all the same, and two draws differ.
    uint8_t r1[32] = {}, r2[32] = {};
    m->zufall(r1, sizeof r1);
    m->zufall(r2, sizeof r2);
    EXPECT_NE(hex(r1, 32), hex(r2, 32));
    EXPECT_NE(hex(r1, 32), std::string(64, '0'));
}

}  // namespace Krypto_test
