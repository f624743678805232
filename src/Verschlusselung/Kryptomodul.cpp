// The functions of Krypto.h, from crypto++: built as the program's module
// (hv_krypto.so, which the program finds by hv_kryptotafel) and, for the
// tests and tools, as a library linked in (hvkrypto_direkt).
#include "Verschlusselung/Krypto.h"
#include <cryptopp/aes.h>
#include <cryptopp/hmac.h>
#include <cryptopp/misc.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>
#include <cryptopp/whrlpool.h>
#include <cstring>

namespace {

void zufall(uint8_t* ziel, size_t n)
{
    CryptoPP::AutoSeededRandomPool rng;
    rng.GenerateBlock(ziel, n);
}

// The pieces go into one running hash in order, so the digest is that of their concatenation: "ab"
// and "c" give the digest of "abc". With anzahl 0 it is the digest of the empty message.
void sha256(const Bytestueck* stuecke, size_t anzahl, uint8_t aus[32])
{
    CryptoPP::SHA256 h;
    for (size_t i = 0; i < anzahl; ++i)
        h.Update(stuecke[i].daten, stuecke[i].laenge);
    h.Final(aus);
}

void whirlpool(const uint8_t* daten, size_t n, uint8_t aus[64])
{
    CryptoPP::Whirlpool h;
    // Empty input may come with a null pointer; the hash then gets a valid address, of which it
    // reads nothing because n is 0.
    static const uint8_t leer = 0;
    h.CalculateDigest(aus, n ? daten : &leer, n);
}

void hmac_sha1(const uint8_t* schluessel, size_t schluessellaenge, const uint8_t* daten, size_t n, uint8_t aus[20])
{
    CryptoPP::HMAC<CryptoPP::SHA1> hmac(schluessel, schluessellaenge);
    hmac.CalculateDigest(aus, daten, n);
}

void pbkdf2_hmac_sha256(uint8_t* aus, size_t laenge, const uint8_t* passwort, size_t passwortlaenge,
                        const uint8_t* salz, size_t salzlaenge, unsigned iterationen)
{
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
    kdf.DeriveKey(aus, laenge, 0, passwort, passwortlaenge, salz, salzlaenge, iterationen);
}

// A null kette ciphers each block on its own (ECB); otherwise it holds the 16-byte CBC chaining
// value and is overwritten with the last ciphertext block, so a further call continues the chain.
// laenge must be a multiple of 16, as the loops take whole blocks: 20 would touch 32 bytes.
void aes_bloecke(bool verschluesseln, const uint8_t* schluessel, size_t schluessellaenge, uint8_t* kette,
                 const uint8_t* ein, uint8_t* aus, size_t laenge)
{
    uint8_t block[16], vorher[16];
    if (verschluesseln) {
        CryptoPP::AES::Encryption aes(schluessel, schluessellaenge);
        for (size_t pos = 0; pos < laenge; pos += 16) {
            std::memcpy(block, ein + pos, 16);
            if (kette)
                for (int i = 0; i < 16; ++i)
                    block[i] ^= kette[i];
            aes.ProcessBlock(block, aus + pos);
            if (kette)
                std::memcpy(kette, aus + pos, 16);
        }
        return;
    }
    CryptoPP::AES::Decryption aes(schluessel, schluessellaenge);
    for (size_t pos = 0; pos < laenge; pos += 16) {
        // The ciphertext block is saved before the output is written: with ein equal to aus it
        // would be lost, yet it is the next chaining value.
        std::memcpy(vorher, ein + pos, 16);
        aes.ProcessBlock(vorher, block);
        if (kette) {
            for (int i = 0; i < 16; ++i)
                block[i] ^= kette[i];
            std::memcpy(kette, vorher, 16);
        }
        std::memcpy(aus + pos, block, 16);
    }
}

// iv is not advanced, so each call starts a new stream; n needs no padding to whole blocks.
void aes_cfb(bool verschluesseln, const uint8_t schluessel[32], const uint8_t iv[16], const uint8_t* ein,
             uint8_t* aus, size_t n)
{
    if (verschluesseln) {
        CryptoPP::CFB_Mode<CryptoPP::AES>::Encryption cfb(schluessel, 32, iv);
        cfb.ProcessData(aus, ein, n);
    } else {
        CryptoPP::CFB_Mode<CryptoPP::AES>::Decryption cfb(schluessel, 32, iv);
        cfb.ProcessData(aus, ein, n);
    }
}

bool gleich(const uint8_t* a, const uint8_t* b, size_t n)
{
    // The time taken does not depend on where the first difference lies.
    return CryptoPP::VerifyBufsEqual(a, b, n);
}

// The values are matched to the fields by position, so their order must follow Kryptotafel.
const Kryptotafel TAFEL = {KRYPTO_FASSUNG, sizeof(Kryptotafel), zufall, sha256, whirlpool, hmac_sha1,
                           pbkdf2_hmac_sha256, aes_bloecke, aes_cfb, gleich};

}  // namespace

// C linkage keeps the name unmangled, as dlsym looks it up by its plain text.
extern "C" __attribute__((visibility("default"))) const Kryptotafel* hv_kryptotafel(unsigned fassung)
{
    return fassung == KRYPTO_FASSUNG ? &TAFEL : nullptr;
}

const Kryptotafel& krypto()
{
    return TAFEL;
}
