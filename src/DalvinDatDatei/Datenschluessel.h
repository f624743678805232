#pragma once
#include <wx/string.h>
#include <cstdint>
#include <string>
#include <vector>

class DatDatei;

// Data keys of locked and encrypted function data files. A data key is 16 to 64
// bytes. ".key" files (from the maker) hold it under the standard key material,
// ".cry" files (written by the program beside its copies) under the program's own
// key material; both are packets of encrypt_CFB_HMAC. docs/dat-format.md.
constexpr size_t DATENSCHLUESSEL_MIN = 16;
constexpr size_t DATENSCHLUESSEL_MAX = 64;

// The lock word that a data key opens (never 0).
uint32_t berechne_Sperrwort(const std::vector<uint8_t>& schluessel);
// The AES-256 key with which the key encrypts a data part.
void berechne_Datenschluessel_AES(const std::vector<uint8_t>& schluessel, uint8_t aes[32]);

// Reads a key file with the given material; false when it is missing, damaged,
// made with other material or holds a key of a wrong length. The last key read
// is kept: the same file content under the same material gives it again
// without the slow key derivation.
bool lese_Schluesseldatei(const wxString& pfad, const std::string& material, std::vector<uint8_t>& schluessel);
// Forgets (and overwrites) the kept key.
void vergiss_Schluesselablage();
// Writes a key file (through a temporary file and a rename); false on any failure.
bool schreibe_Schluesseldatei(const wxString& pfad, const std::string& material,
                              const std::vector<uint8_t>& schluessel);

// The user's key folder: "qzkey" in the folder "Harvel" of the documents folder.
wxString get_qzkey_Verzeichnis();
// The first file of a folder matching the pattern (as the listing yields it), or "".
wxString erste_Datei(const wxString& ordner, const wxString& muster);
// The key of a data file when none is named: the ".cry" file of the same name beside
// it (the key target is then emptied: nothing is written), else the first "*.key"
// beside it, else the first "*.key" in the user's key folder. False when none exists.
bool suche_Datenschluessel(const wxString& dat_pfad, wxString& schluessel_pfad, wxString& ziel_pfad);

// Applies the data key of a file: mode 1 decrypts an encrypted data part, mode 0
// checks the key against the lock word of a locked image; then a compressed image is
// decompressed and the image's CRC checked. The key path names a ".key" or ".cry"
// file; a path to any other file (the data file itself) searches the key with
// suche_Datenschluessel; an empty path means that no key was found. After success with a ".key" file the key is written to the
// key target path as a ".cry" file (not when the target is empty). Failures record the
// messages 1.055 to 1.059 on the file, shown when `anzeigen` is true.
bool apply_Datenschluessel(int modus, bool anzeigen, DatDatei* dat, const wxString& schluessel_pfad,
                           const wxString& ziel_pfad);
// Decompresses a compressed data part (DatEeprom::decompress); damaged data
// records message 1.058 on the file, shown when `anzeigen` is true.
bool entpacke_Daten(DatDatei& dat, bool anzeigen);
