#include "Verschlusselung/CryptPaket.h"
#include <cryptopp/aes.h>
#include <cryptopp/hmac.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>
#include <cstring>

namespace {
const uint8_t MAGIC[CryptPaket::MAGIC_LAENGE] = {'H', 'V', 'C', 'T', '0', '1'};

struct Schluessel_CryptPaket
{
    uint8_t aes[32];
    uint8_t iv[16];
    uint8_t mac[32];
};

Schluessel_CryptPaket ableiten(const std::string& passwort, const uint8_t* salz)
{
    uint8_t roh[80];
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
    kdf.DeriveKey(roh, sizeof roh, 0, reinterpret_cast<const CryptoPP::byte*>(passwort.data()), passwort.size(),
                  salz, CryptPaket::SALZ_LAENGE, CryptPaket::ITERATIONEN);
    Schluessel_CryptPaket s;
    std::memcpy(s.aes, roh, 32);
    std::memcpy(s.iv, roh + 32, 16);
    std::memcpy(s.mac, roh + 48, 32);
    return s;
}

void tag_berechnen(const Schluessel_CryptPaket& s, const uint8_t* daten, size_t laenge,
                   uint8_t tag[CryptPaket::TAG_LAENGE])
{
    CryptoPP::HMAC<CryptoPP::SHA1> hmac(s.mac, sizeof s.mac);
    hmac.CalculateDigest(tag, daten, laenge);
}
}

std::vector<uint8_t> encrypt_CFB_HMAC(const std::string& passwort, const uint8_t* daten, size_t laenge,
                                      const uint8_t* salz)
{
    using namespace CryptPaket;
    std::vector<uint8_t> paket(MAGIC_LAENGE + SALZ_LAENGE + laenge + TAG_LAENGE);
    std::memcpy(paket.data(), MAGIC, MAGIC_LAENGE);
    uint8_t* salzziel = paket.data() + MAGIC_LAENGE;
    if (salz) {
        std::memcpy(salzziel, salz, SALZ_LAENGE);
    } else {
        CryptoPP::AutoSeededRandomPool rng;
        rng.GenerateBlock(salzziel, SALZ_LAENGE);
    }
    Schluessel_CryptPaket s = ableiten(passwort, salzziel);
    if (laenge) {
        CryptoPP::CFB_Mode<CryptoPP::AES>::Encryption cfb(s.aes, sizeof s.aes, s.iv);
        cfb.ProcessData(paket.data() + MAGIC_LAENGE + SALZ_LAENGE, daten, laenge);
    }
    tag_berechnen(s, paket.data(), paket.size() - TAG_LAENGE, paket.data() + paket.size() - TAG_LAENGE);
    return paket;
}

bool decrypt_CFB_HMAC(const std::string& passwort, const uint8_t* paket, size_t laenge, std::vector<uint8_t>& ausgabe)
{
    using namespace CryptPaket;
    ausgabe.clear();
    if (!paket || laenge < MINDESTLAENGE || std::memcmp(paket, MAGIC, MAGIC_LAENGE) != 0)
        return false;
    Schluessel_CryptPaket s = ableiten(passwort, paket + MAGIC_LAENGE);
    uint8_t tag[TAG_LAENGE];
    tag_berechnen(s, paket, laenge - TAG_LAENGE, tag);
    if (!CryptoPP::VerifyBufsEqual(tag, paket + laenge - TAG_LAENGE, TAG_LAENGE))
        return false;
    const size_t n = laenge - MINDESTLAENGE;
    ausgabe.resize(n);
    if (n) {
        CryptoPP::CFB_Mode<CryptoPP::AES>::Decryption cfb(s.aes, sizeof s.aes, s.iv);
        cfb.ProcessData(ausgabe.data(), paket + MAGIC_LAENGE + SALZ_LAENGE, n);
    }
    return true;
}
