#pragma once
// The cipher, digest and random functions the program takes from crypto++,
// as one table of functions. The program opens crypto++ only with its first
// use of them: it is a module of its own beside the program (hv_krypto.so,
// built from Kryptomodul.cpp), so that a start, and every run from the
// command line, does not load and bind the library (some 8,000 symbols,
// 2 ms of every process). The tests and the build's tools link the same
// functions in (hvkrypto_direkt).
// crypto++ stays the distribution's shared library: the module links it.
#include <cstddef>
#include <cstdint>
#include <string>

// A stretch of bytes to digest.
struct Bytestueck
{
    const uint8_t* daten;
    size_t laenge;
};

struct Kryptotafel
{
    // The layout's number and size: a module of another layout is refused.
    unsigned fassung;
    size_t groesse;
    // n random bytes (crypto++'s AutoSeededRandomPool).
    void (*zufall)(uint8_t* ziel, size_t n);
    // The SHA-256 digest of the stretches one after the other.
    void (*sha256)(const Bytestueck* stuecke, size_t anzahl, uint8_t aus[32]);
    void (*whirlpool)(const uint8_t* daten, size_t n, uint8_t aus[64]);
    void (*hmac_sha1)(const uint8_t* schluessel, size_t schluessellaenge, const uint8_t* daten, size_t n,
                      uint8_t aus[20]);
    void (*pbkdf2_hmac_sha256)(uint8_t* aus, size_t laenge, const uint8_t* passwort, size_t passwortlaenge,
                               const uint8_t* salz, size_t salzlaenge, unsigned iterationen);
    // Whole 16-byte blocks of AES (key of 16, 24 or 32 bytes) from ein to aus,
    // which may be the same: in CBC mode with `kette` (16 bytes, carried on
    // to the next call), else in ECB mode.
    void (*aes_bloecke)(bool verschluesseln, const uint8_t* schluessel, size_t schluessellaenge, uint8_t* kette,
                        const uint8_t* ein, uint8_t* aus, size_t laenge);
    // AES-256 in CFB mode over any number of bytes.
    void (*aes_cfb)(bool verschluesseln, const uint8_t schluessel[32], const uint8_t iv[16], const uint8_t* ein,
                    uint8_t* aus, size_t n);
    // Whether two ranges are equal, in a time that does not tell where they differ.
    bool (*gleich)(const uint8_t* a, const uint8_t* b, size_t n);
};

constexpr unsigned KRYPTO_FASSUNG = 1;

// The table. In the program (Kryptolader.cpp) the module's, opened at the
// first call: a module that cannot be opened ends the program with a message
// on standard error, as a missing library ends it at its start. Linked in
// (Kryptomodul.cpp) everywhere else.
const Kryptotafel& krypto();

// Where the program looks for its module: beside the program, else at
// `installiert` below the program's folder (the install's place, from the
// build). The first of them that exists; empty when none does.
std::string kryptomodul_pfad(const std::string& ordner, const char* installiert);
// The module's place for this program; empty when there is none (a broken install).
std::string kryptomodul_pfad();
// In the program: whether its module is where it looks for it; says so on
// standard error when not. A start without it ends as one without a library.
bool Kryptomodul_vorhanden();

// n random bytes.
void fuelle_zufaellig(uint8_t* ziel, size_t n);
// The SHA-256 digest of a range.
void calc_SHA256(const uint8_t* daten, size_t laenge, uint8_t ausgabe[32]);
