#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The program's encrypted packet, used by the description files and the data-key
// files: "HVCT01", a 20-byte random salt, the AES-256-CFB ciphertext and a 20-byte
// HMAC-SHA1 tag over everything before it. Keys and IV are derived from the
// password and the salt with PBKDF2-HMAC-SHA256. See docs/verschluesselung.md.
namespace CryptPaket {
constexpr size_t MAGIC_LAENGE = 6;
constexpr size_t SALZ_LAENGE = 20;
constexpr size_t TAG_LAENGE = 20;
constexpr size_t MINDESTLAENGE = MAGIC_LAENGE + SALZ_LAENGE + TAG_LAENGE;  // 46
constexpr unsigned ITERATIONEN = 1000;
}

// Encrypts a plain byte range with the password (UTF-8 bytes) into a packet. The
// salt is random unless one is given (for reproducible test data).
std::vector<uint8_t> encrypt_CFB_HMAC(const std::string& passwort, const uint8_t* daten, size_t laenge,
                                      const uint8_t* salz = nullptr);
// Opens a packet. False, with the output empty, for a packet shorter than 46 bytes,
// with another signature or whose tag does not match (wrong password or damage).
bool decrypt_CFB_HMAC(const std::string& passwort, const uint8_t* paket, size_t laenge,
                      std::vector<uint8_t>& ausgabe);
