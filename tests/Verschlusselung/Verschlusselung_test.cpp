/*
 * Pins the checksums, AES, the password packet and the encrypted text file to fixed results, so
 * that a change of arithmetic or format shows. Each layer feeds the next: known vectors fix the
 * primitives, encrypt_CFB_HMAC makes packets that decrypt_CFB_HMAC has to open, and such packets,
 * written to a temporary folder, are read back through CryptTextFile. An AES context must pass
 * through init_AES before use and carries the CBC chain between calls, so the order of calls
 * matters there.
 */
#include "Verschlusselung/AES.h"
#include "Verschlusselung/CryptPaket.h"
#include "Verschlusselung/CryptTextFile.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <zlib.h>
#include <cstring>
#include <string>
#include <vector>

namespace Verschlusselung_test {

namespace {
// Two digits make one byte: "0a1b" gives {0x0a, 0x1b}. The bound i + 1 < size drops a lone last
// digit and ends at once for an empty string.
std::vector<uint8_t> hex(const std::string& h)
{
    std::vector<uint8_t> v;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        v.push_back(static_cast<uint8_t>(std::stoul(h.substr(i, 2), nullptr, 16)));
    return v;
}
std::string to_hex(const uint8_t* p, size_t n)
{
    static const char* d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}
const uint8_t* bytes(const char* s) { return reinterpret_cast<const uint8_t*>(s); }
}

TEST(Pruefsummen, Crc32CheckValueWithoutFinalInversion)
{
    // 0x340BC6D9 is the bitwise complement of 0xCBF43926, the usual check value for these nine
    // digits. Left uninverted, a result can be handed straight to calc_CRC32_weiter as its start.
    EXPECT_EQ(calc_CRC32(bytes("123456789"), 9), 0x340BC6D9u);
    EXPECT_EQ(calc_CRC32(nullptr, 0), 0xFFFFFFFFu);
    // The inverted value is the usual zlib CRC.
    const char* t = "HV-Vazarizi function data";
    EXPECT_EQ(~calc_CRC32(bytes(t), std::strlen(t)), crc32(0, bytes(t), static_cast<uInt>(std::strlen(t))));
    // Continuing in pieces gives the same value.
    EXPECT_EQ(calc_CRC32_weiter(calc_CRC32(bytes("1234"), 4), bytes("56789"), 5), 0x340BC6D9u);
}

TEST(Pruefsummen, StandardCrc32IsTheInvertedOne)
{
    EXPECT_EQ(calc_CRC32_standard(bytes("123456789"), 9), 0xCBF43926u);
    EXPECT_EQ(calc_CRC32_standard(nullptr, 0), 0u);
    const uint8_t kopf[16] = {'t', 'f', 'o', 0};
    EXPECT_EQ(calc_CRC32_standard(kopf, 16), ~calc_CRC32(kopf, 16));
    EXPECT_EQ(calc_CRC32_standard(kopf, 16), crc32(0, kopf, 16));
}

// The value of the bit-by-bit definition (reflected 0xEDB88320, no final
// inversion) from any start value, over lengths around zlib's word and block
// steps, whole and in pieces.
TEST(Pruefsummen, Crc32MatchesTheBitwiseDefinition)
{
    auto bitweise = [](uint32_t crc, const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            crc ^= p[i];
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? (0xEDB88320u ^ (crc >> 1)) : (crc >> 1);
        }
        return crc;
    };
    // The term i * 131 alone would repeat every 256 bytes; mixing in i >> 9, which steps every 512
    // bytes, keeps neighbouring stretches different.
    std::vector<uint8_t> d(1 << 20);
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<uint8_t>((i * 131) ^ (i >> 9));
    const size_t laengen[] = {1, 3, 7, 8, 15, 31, 32, 33, 255, 4099, d.size()};
    const uint32_t starts[] = {0xFFFFFFFFu, 0u, 0x12345678u};
    for (const uint32_t start : starts)
        for (const size_t n : laengen) {
            SCOPED_TRACE(testing::Message() << std::hex << start << " " << std::dec << n);
            // Starting one byte in takes the data off its word boundary, and n - 1 keeps the range
            // inside the buffer even for n = d.size(). For n = 1 the length is 0 and the start
            // value itself must come back.
            const uint32_t erwartet = bitweise(start, d.data() + 1, n - 1);
            EXPECT_EQ(calc_CRC32_weiter(start, d.data() + 1, n - 1), erwartet);
            // The cut falls at a third: n = 33 gives 11 bytes and then 21, together the 32 checked
            // above. For n = 1 both pieces are empty.
            const size_t teil = n / 3;
            EXPECT_EQ(
                calc_CRC32_weiter(calc_CRC32_weiter(start, d.data() + 1, teil), d.data() + 1 + teil, n - 1 - teil),
                erwartet);
        }
    EXPECT_EQ(calc_CRC32(d.data(), d.size()), bitweise(0xFFFFFFFFu, d.data(), d.size()));
}

TEST(Pruefsummen, WhirlpoolIsoVectors)
{
    uint8_t d[64];
    calc_Whirlpool(nullptr, 0, d);
    EXPECT_EQ(to_hex(d, 64), "19fa61d75522a4669b44e39c1d2e1726c530232130d407f89afee0964997f7a7"
                             "3e83be698b288febcf88e3e03c4f0757ea8964e59b63d93708b138cc42a66eb3");
    calc_Whirlpool(bytes("abc"), 3, d);
    EXPECT_EQ(to_hex(d, 64), "4e2448a4c6f486bb16b6562c73b4020bf3043e3a731bce721ae1b303d97e6d4c"
                             "7181eebdb6c57e277d0e34957114cbd6c797fc9d95d8b582d225292076d4eef5");
}

TEST(AES, KnownAnswerEcb)
{
    // One row for each key length AES allows: 32, 48 and 64 hex digits are 16, 24 and 32 bytes.
    // The plain block is the same in all rows.
    struct Fall { const char* key; const char* ct; };
    const Fall faelle[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    const auto pt = hex("00112233445566778899aabbccddeeff");
    for (const Fall& f : faelle) {
        auto k = hex(f.key);
        AES_Kontext ctx;
        ASSERT_EQ(init_AES(&ctx, nullptr, k.data(), static_cast<int>(k.size()), false), 0);
        uint8_t out[16];
        ASSERT_EQ(encrypt_AES(&ctx, pt.data(), out, 16), 0);
        EXPECT_EQ(to_hex(out, 16), f.ct) << f.key;
        ASSERT_EQ(decrypt_AES(&ctx, out, out, 16), 0);  // in place
        EXPECT_EQ(to_hex(out, 16), "00112233445566778899aabbccddeeff");
    }
}

TEST(AES, KnownAnswerCbcCarriesChainAcrossCalls)
{
    auto k = hex("2b7e151628aed2a6abf7158809cf4f3c");
    auto iv = hex("000102030405060708090a0b0c0d0e0f");
    auto pt = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    AES_Kontext ctx;
    ASSERT_EQ(init_AES(&ctx, iv.data(), k.data(), 16, true), 0);
    uint8_t out[32];
    ASSERT_EQ(encrypt_AES(&ctx, pt.data(), out, 16), 0);
    // The second block comes out right only if the context kept the first cipher block from the
    // call before; starting from the IV again would change the last 16 bytes.
    ASSERT_EQ(encrypt_AES(&ctx, pt.data() + 16, out + 16, 16), 0);
    EXPECT_EQ(to_hex(out, 32), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    // The two calls have moved the chain on, while decryption must begin at the IV, so the context
    // is set up anew.
    ASSERT_EQ(init_AES(&ctx, iv.data(), k.data(), 16, true), 0);
    uint8_t back[32];
    ASSERT_EQ(decrypt_AES(&ctx, out, back, 32), 0);
    EXPECT_EQ(to_hex(back, 32), to_hex(pt.data(), 32));
}

TEST(AES, ReturnCodes)
{
    uint8_t k[32] = {}, buf[32] = {};
    AES_Kontext ctx;
    EXPECT_EQ(init_AES(nullptr, nullptr, k, 16, true), -1);
    EXPECT_EQ(init_AES(&ctx, nullptr, nullptr, 16, true), -1);
    // 20 is a multiple of four and 33 is one past the longest key, so neither a rounding check nor
    // an upper bound alone would reject them all.
    for (int len : {0, 8, 15, 20, 33})
        EXPECT_EQ(init_AES(&ctx, nullptr, k, len, true), -1) << len;
    AES_Kontext leer;
    EXPECT_EQ(encrypt_AES(&leer, buf, buf, 16), -1);
    // A null IV is accepted even in CBC mode, unlike a null key.
    ASSERT_EQ(init_AES(&ctx, nullptr, k, 24, true), 0);
    EXPECT_EQ(encrypt_AES(&ctx, buf, buf, 15), -1);
    EXPECT_EQ(encrypt_AES(&ctx, buf, buf, 17), -1);
    EXPECT_EQ(encrypt_AES(&ctx, buf, buf, 0), 0);
    EXPECT_EQ(decrypt_AES(&ctx, buf, buf, 31), -1);
}

TEST(CryptPaket, RoundTripAndLayout)
{
    const std::string klar = "Zeile 1\r\nZeile 2";
    auto p = encrypt_CFB_HMAC("geheim", bytes(klar.c_str()), klar.size());
    // CFB needs no padding, so a packet is the text's length plus a fixed 46 bytes: these 16
    // characters give 62.
    ASSERT_EQ(p.size(), 46 + klar.size());
    EXPECT_EQ(std::string(p.begin(), p.begin() + 6), "HVCT01");
    std::vector<uint8_t> aus;
    ASSERT_TRUE(decrypt_CFB_HMAC("geheim", p.data(), p.size(), aus));
    EXPECT_EQ(std::string(aus.begin(), aus.end()), klar);
    // Two packets of the same text differ by their salt.
    EXPECT_NE(encrypt_CFB_HMAC("geheim", bytes(klar.c_str()), klar.size()), p);
    // An empty text is exactly 46 bytes and opens to nothing.
    auto leer = encrypt_CFB_HMAC("geheim", nullptr, 0);
    ASSERT_EQ(leer.size(), 46u);
    EXPECT_TRUE(decrypt_CFB_HMAC("geheim", leer.data(), leer.size(), aus));
    EXPECT_TRUE(aus.empty());
}

TEST(CryptPaket, RejectsWrongPasswordTamperingAndShortBuffers)
{
    const std::string klar = "abcdefghij";
    auto p = encrypt_CFB_HMAC("geheim", bytes(klar.c_str()), klar.size());
    // Filled beforehand, so that the check below shows a failed opening emptying the output
    // instead of leaving old bytes.
    std::vector<uint8_t> aus{1, 2, 3};
    EXPECT_FALSE(decrypt_CFB_HMAC("Geheim", p.data(), p.size(), aus));
    EXPECT_TRUE(aus.empty());
    for (size_t i : {size_t(0), size_t(10), size_t(30), p.size() - 1}) {
        auto q = p;
        q[i] ^= 0x01;
        EXPECT_FALSE(decrypt_CFB_HMAC("geheim", q.data(), q.size(), aus)) << i;
    }
    // 45 bytes is one short of the smallest packet, that of an empty text. The next check's 55
    // bytes pass that limit, so there the loss has to be noticed by other means.
    EXPECT_FALSE(decrypt_CFB_HMAC("geheim", p.data(), 45, aus));
    EXPECT_FALSE(decrypt_CFB_HMAC("geheim", p.data(), p.size() - 1, aus));
}

TEST(CryptTextFile, ReadsEncryptedLines)
{
    hvtest::TempDir dir;
    const std::string klar = "erste\tA\r\nzweite \xC3\xBC\r\n\r\nletzte";
    auto p = encrypt_CFB_HMAC("pw", bytes(klar.c_str()), klar.size());
    wxString pfad = dir.write("t.cry", std::string(p.begin(), p.end()));
    CryptTextFile f;
    f.open(pfad, "pw", 0);
    EXPECT_EQ(f.get_line_count(), 4);
    EXPECT_EQ(f.get_first_line(), "erste\tA");
    EXPECT_EQ(f.get_next_line(), wxString::FromUTF8("zweite \xC3\xBC"));
    EXPECT_EQ(f.get_next_line(), "");
    EXPECT_EQ(f.get_next_line(), "letzte");
    // Past the end the answer is an empty string, as it is for the empty third line; only
    // get_line_count tells the two apart.
    EXPECT_EQ(f.get_next_line(), "");
    EXPECT_EQ(f.get_next_line(), "");
    // get_first_line restarts the scan.
    EXPECT_EQ(f.get_first_line(), "erste\tA");
    EXPECT_EQ(f.get_next_line(), wxString::FromUTF8("zweite \xC3\xBC"));
}

TEST(CryptTextFile, WrongTagShortBufferAndPlainText)
{
    hvtest::TempDir dir;
    const std::string klar = "a\r\nb";
    auto p = encrypt_CFB_HMAC("pw", bytes(klar.c_str()), klar.size());
    CryptTextFile f;
    f.open(dir.write("w.cry", std::string(p.begin(), p.end())), "anders", 0);
    EXPECT_EQ(f.get_line_count(), 0);
    EXPECT_EQ(f.get_first_line(), "");
    f.open(dir.write("s.cry", std::string(45, 'x')), "pw", 0);
    EXPECT_EQ(f.get_line_count(), 0);
    // Empty password: the content is the text as read.
    f.open(dir.write("p.txt", "x\r\ny\r\n"), "", 0);
    // The line end after y opens a further, empty line, so two line ends make three lines; a file
    // without a single byte has none.
    EXPECT_EQ(f.get_line_count(), 3);
    EXPECT_EQ(f.get_first_line(), "x");
    f.open(dir.write("e.txt", ""), "", 0);
    EXPECT_EQ(f.get_line_count(), 0);
}

TEST(CryptTextFile, MissingFileThrowsAndHoldsNothing)
{
    hvtest::TempDir dir;
    CryptTextFile f;
    // The good file comes first so that lines are held when the next open fails; the checks after
    // the catch show them gone.
    f.open(dir.write("p.txt", "x\r\ny"), "", 0);
    ASSERT_EQ(f.get_line_count(), 2);
    try {
        f.open(dir.file("fehlt.cry"), "pw", 0);
        FAIL() << "no exception";
    } catch (const char* e) {
        // What is thrown is a plain const char*, which a handler for std::exception would not
        // catch.
        EXPECT_STREQ(e, "File not found");
    }
    EXPECT_EQ(f.get_line_count(), 0);
    EXPECT_EQ(f.get_first_line(), "");
}

TEST(CryptTextFile, LineRecords)
{
    Tabzeile t("KEY\tWert\tmehr");
    // The key is what stands before the first tab. Without a tab it is empty, not the whole line.
    EXPECT_EQ(t.schluessel, "KEY");
    EXPECT_EQ(t.zeile, "KEY\tWert\tmehr");
    EXPECT_EQ(t.next, nullptr);
    EXPECT_EQ(Tabzeile("ohne Tab").schluessel, "");
    Textzeile z("x");
    EXPECT_EQ(z.zeile, "x");
    EXPECT_EQ(z.next, nullptr);
}

TEST(Schluesselmaterial, DefaultPasswordHas41Characters)
{
    EXPECT_EQ(get_Definitionsdatei_Passwort_Vorgabe().length(), 41u);
}

}  // namespace Verschlusselung_test
