#include "DalvinDatDatei/Datenschluessel.h"
#include "Basis/Dateizugang.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Basis/SichereDatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/AES.h"
#include "Verschlusselung/CryptPaket.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "Basis/uebersetzt.h"
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <algorithm>
#include <cstring>
#include <mutex>

uint32_t berechne_Sperrwort(const std::vector<uint8_t>& schluessel)
{
    uint8_t d[64];
    calc_Whirlpool(schluessel.data(), schluessel.size(), d);
    uint32_t w = le::u32(d + 60);
    return w ? w : 1;
}

void berechne_Datenschluessel_AES(const std::vector<uint8_t>& schluessel, uint8_t aes[32])
{
    uint8_t d[64];
    calc_Whirlpool(schluessel.data(), schluessel.size(), d);
    std::memcpy(aes, d, 32);
}

namespace {
// The last key file read. A load reads the same file for the decryption and
// again for the lock word; the packet's key derivation is slow on purpose, so
// the same packet under the same material gives the key it gave before.
struct Schluesselablage
{
    std::string material;
    std::vector<uint8_t> paket, schluessel;
};
std::mutex ablage_sperre;
Schluesselablage ablage;

void leere(std::vector<uint8_t>& v)
{
    std::fill(v.begin(), v.end(), 0);
    v.clear();
}
}  // namespace

void vergiss_Schluesselablage()
{
    std::lock_guard<std::mutex> sperre(ablage_sperre);
    ablage.material.clear();
    leere(ablage.paket);
    leere(ablage.schluessel);
}

bool lese_Schluesseldatei(const wxString& pfad, const std::string& material, std::vector<uint8_t>& schluessel)
{
    schluessel.clear();
    wxLogNull still;  // failures are reported by the result
    wxFile f;
    if (!oeffne_Datei(f, pfad))
        return false;
    wxFileOffset n = f.Length();
    if (n <= 0 || n > 4096)
        return false;
    std::vector<uint8_t> roh(static_cast<size_t>(n));
    if (f.Read(roh.data(), roh.size()) != static_cast<ssize_t>(roh.size()))
        return false;
    std::lock_guard<std::mutex> sperre(ablage_sperre);
    if (!ablage.schluessel.empty() && ablage.material == material && ablage.paket == roh) {
        schluessel = ablage.schluessel;
        return true;
    }
    std::vector<uint8_t> klar;
    if (!decrypt_CFB_HMAC(material, roh.data(), roh.size(), klar))
        return false;
    if (klar.size() < DATENSCHLUESSEL_MIN || klar.size() > DATENSCHLUESSEL_MAX)
        return false;
    ablage.material = material;
    leere(ablage.paket);
    leere(ablage.schluessel);
    ablage.paket = roh;
    ablage.schluessel = klar;
    schluessel.swap(klar);
    return true;
}

bool schreibe_Schluesseldatei(const wxString& pfad, const std::string& material,
                              const std::vector<uint8_t>& schluessel)
{
    if (schluessel.size() < DATENSCHLUESSEL_MIN || schluessel.size() > DATENSCHLUESSEL_MAX)
        return false;
    // Key files are private to the user.
    return schreibe_Datei_sicher(pfad, encrypt_CFB_HMAC(material, schluessel.data(), schluessel.size()),
                                 wxS_IRUSR | wxS_IWUSR);
}

wxString get_qzkey_Verzeichnis()
{
    return wxStandardPaths::Get().GetDocumentsDir() + "/Harvel/qzkey";
}

wxString erste_Datei(const wxString& ordner, const wxString& muster)
{
    wxLogNull still;
    if (ordner.empty() || !wxDir::Exists(ordner))
        return wxString();
    wxDir d(ordner);
    wxString name;
    if (!d.IsOpened() || !d.GetFirst(&name, muster, wxDIR_FILES))
        return wxString();
    return ordner + "/" + name;
}

bool suche_Datenschluessel(const wxString& dat_pfad, wxString& schluessel_pfad, wxString& ziel_pfad)
{
    wxFileName fn(dat_pfad);
    wxFileName cry(fn);
    cry.SetExt("cry");
    if (cry.FileExists()) {
        schluessel_pfad = cry.GetFullPath();
        ziel_pfad.clear();
        return true;
    }
    schluessel_pfad = erste_Datei(fn.GetPath(), "*.key");
    if (schluessel_pfad.empty())
        schluessel_pfad = erste_Datei(get_qzkey_Verzeichnis(), "*.key");
    return !schluessel_pfad.empty();
}

namespace {
// Decrypts the data part in place: 16-byte IV, then AES-256-CBC blocks.
bool entschluesseln(DatEeprom& e, const std::vector<uint8_t>& schluessel)
{
    std::vector<uint8_t>& d = e.get_Daten();
    if (d.size() < 32 || d.size() % 16 != 0)
        return false;
    uint8_t aes[32];
    berechne_Datenschluessel_AES(schluessel, aes);
    AES_Kontext ctx;
    if (init_AES(&ctx, d.data(), aes, 32, true) != 0)
        return false;
    std::vector<uint8_t> klar(d.size() - 16);
    if (decrypt_AES(&ctx, d.data() + 16, klar.data(), klar.size()) != 0)
        return false;
    if (!e.komprimiert) {
        if (klar.size() < e.abbildgroesse)
            return false;
        klar.resize(e.abbildgroesse);
    }
    d.swap(klar);
    e.verschluesselt = false;
    return true;
}
}

namespace {
void melde_fehlerhafte_Daten(DatDatei& dat, bool anzeigen)
{
    dat.melden("1.058",
               wxString::Format(uebersetzt("Die Daten der Datei %s sind fehlerhaft."),
                                wxFileName(dat.get_Pfad()).GetFullName()),
               anzeigen);
}
}  // namespace

bool entpacke_Daten(DatDatei& dat, bool anzeigen)
{
    if (dat.get_Eeprom().decompress())
        return true;
    melde_fehlerhafte_Daten(dat, anzeigen);
    return false;
}

bool apply_Datenschluessel(int modus, bool anzeigen, DatDatei* dat, const wxString& schluessel_pfad,
                           const wxString& ziel_pfad)
{
    if (!dat)
        return false;
    const wxString name = wxFileName(dat->get_Pfad()).GetFullName();
    wxString pfad = schluessel_pfad;
    wxString ziel = ziel_pfad;
    const wxString endung = wxFileName(pfad).GetExt().Lower();
    if (!pfad.empty() && endung != "key" && endung != "cry" && !suche_Datenschluessel(pfad, pfad, ziel))
        pfad.clear();
    if (pfad.empty()) {
        dat->melden("1.055", wxString::Format(uebersetzt("Für die Datei %s wurde kein Datenschlüssel gefunden."), name),
                    anzeigen);
        return false;
    }
    const bool ist_key = wxFileName(pfad).GetExt().Lower() == "key";
    std::vector<uint8_t> schluessel;
    const std::string material = ist_key ? get_Schluesselmaterial_Standard() : get_Schluesselmaterial_Programm();
    if (!lese_Schluesseldatei(pfad, material, schluessel)) {
        dat->melden("1.056",
                    wxString::Format(uebersetzt("Die Schlüsseldatei %s kann nicht gelesen werden."),
                                     wxFileName(pfad).GetFullName()),
                    anzeigen);
        return false;
    }
    DatEeprom& e = dat->get_Eeprom();
    const uint32_t sperrwort = berechne_Sperrwort(schluessel);
    bool passt;
    if (modus == 1)
        passt = !e.verschluesselt || dat->get_Header().schluesselpruefung == sperrwort;
    else
        passt = e.verschluesselt || e.komprimiert || !e.is_locked() || e.get_Sperrwort() == sperrwort;
    if (!passt) {
        dat->melden("1.057", wxString::Format(uebersetzt("Der Datenschlüssel passt nicht zur Datei %s."), name),
                    anzeigen);
        return false;
    }
    bool daten_ok = true;
    bool geprueft = false;  // decompress checks the image's CRC itself
    if (modus == 1 && e.verschluesselt)
        daten_ok = entschluesseln(e, schluessel);
    if (daten_ok && e.komprimiert)
        daten_ok = geprueft = e.decompress();
    if (daten_ok && !geprueft && !e.verschluesselt)
        daten_ok = calc_CRC32(e.get_Daten().data(), e.get_Daten().size()) == e.abbild_crc &&
                   e.get_Groesse() == e.abbildgroesse;
    // A locked image can only be checked once it is readable.
    if (daten_ok && modus == 0 && e.is_locked() && e.get_Sperrwort() != sperrwort) {
        dat->melden("1.057", wxString::Format(uebersetzt("Der Datenschlüssel passt nicht zur Datei %s."), name),
                    anzeigen);
        return false;
    }
    if (!daten_ok || e.verschluesselt) {
        melde_fehlerhafte_Daten(*dat, anzeigen);
        return false;
    }
    if (ist_key && !ziel.empty() &&
        !schreibe_Schluesseldatei(ziel, get_Schluesselmaterial_Programm(), schluessel)) {
        dat->melden("1.059",
                    wxString::Format(uebersetzt("Der Datenschlüssel konnte nicht in %s gespeichert werden."), ziel),
                    anzeigen);
        return false;
    }
    return true;
}
