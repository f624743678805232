#include "Verschlusselung/CryptPaket.h"
#include "Verschlusselung/Krypto.h"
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
    krypto().pbkdf2_hmac_sha256(roh, sizeof roh, reinterpret_cast<const uint8_t*>(passwort.data()), passwort.size(),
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
    krypto().hmac_sha1(s.mac, sizeof s.mac, daten, laenge, tag);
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
        fuelle_zufaellig(salzziel, SALZ_LAENGE);
    }
    Schluessel_CryptPaket s = ableiten(passwort, salzziel);
    if (laenge) {
        krypto().aes_cfb(true, s.aes, s.iv, daten, paket.data() + MAGIC_LAENGE + SALZ_LAENGE, laenge);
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
    if (!krypto().gleich(tag, paket + laenge - TAG_LAENGE, TAG_LAENGE))
        return false;
    const size_t n = laenge - MINDESTLAENGE;
    ausgabe.resize(n);
    if (n) {
        krypto().aes_cfb(false, s.aes, s.iv, paket + MAGIC_LAENGE + SALZ_LAENGE, ausgabe.data(), n);
    }
    return true;
}
