#include "DalvinDatDatei/DatDatei.h"
#include "Basis/Dateizugang.h"
#include "DalvinDatDatei/Bytes.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Verschlusselung/Pruefsummen.h"
#include "Basis/uebersetzt.h"
#include <wx/file.h>
#include <wx/log.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <zlib.h>
#include <cstring>

namespace {
const uint8_t DAT_MAGIC[4] = {'H', 'V', 'F', 'D'};
const uint8_t ZLIB_MAGIC[4] = {'H', 'V', 'Z', '1'};
constexpr uint32_t MAX_ABBILD = 16u * 1024u * 1024u;
DatMeldungsanzeige g_anzeige = nullptr;

// The image size a device id demands, or 0 when the header's size is taken.
uint32_t feste_groesse(int geraet)
{
    if (geraet == 128 || (geraet >= 129 && geraet <= 133) || geraet == 142 || geraet == 146)
        return static_cast<uint32_t>(get_Eeprom_Groesse(geraet, 0, 0));
    return 0;
}
}

void set_DatMeldungsanzeige(DatMeldungsanzeige anzeige) { g_anzeige = anzeige; }
DatMeldungsanzeige get_DatMeldungsanzeige() { return g_anzeige; }

// ---- header ----

bool DatHeader::lesen(const uint8_t* p, size_t laenge, wxArrayString& probleme)
{
    if (laenge < GROESSE) {
        probleme.Add(uebersetzt("Dateikopf unvollständig."));
        return false;
    }
    if (std::memcmp(p, DAT_MAGIC, 4) != 0) {
        probleme.Add(uebersetzt("Unbekannte Dateikennung."));
        return false;
    }
    if (calc_CRC32(p, 28) != le::u32(p + 28)) {
        probleme.Add(uebersetzt("Dateikopf fehlerhaft (Prüfsumme)."));
        return false;
    }
    formatversion = le::u16(p + 4);
    device = le::u16(p + 6);
    model = p[8];
    flags = p[9];
    abbildgroesse = le::u32(p + 12);
    datengroesse = le::u32(p + 16);
    abbild_crc = le::u32(p + 20);
    schluesselpruefung = le::u32(p + 24);
    bool ok = true;
    if (formatversion != FORMATVERSION) {
        probleme.Add(
            wxString::Format(uebersetzt("Dateiformatversion %u wird nicht unterstützt."), unsigned(formatversion)));
        ok = false;
    }
    if (flags & ~(KOMPRIMIERT | VERSCHLUESSELT)) {
        probleme.Add(uebersetzt("Unbekannte Kennzeichen im Dateikopf."));
        ok = false;
    }
    if (le::u16(p + 10) != 0) {
        probleme.Add(uebersetzt("Unbekannte Kennzeichen im Dateikopf."));
        ok = false;
    }
    return ok;
}

std::vector<uint8_t> DatHeader::schreiben() const
{
    std::vector<uint8_t> h(GROESSE, 0);
    std::memcpy(h.data(), DAT_MAGIC, 4);
    le::put16(&h[4], formatversion);
    le::put16(&h[6], device);
    h[8] = model;
    h[9] = flags;
    le::put32(&h[12], abbildgroesse);
    le::put32(&h[16], datengroesse);
    le::put32(&h[20], abbild_crc);
    le::put32(&h[24], schluesselpruefung);
    le::put32(&h[28], calc_CRC32(h.data(), 28));
    return h;
}

// ---- EEPROM image ----

bool DatEeprom::decompress()
{
    const wxString fehlertext = uebersetzt("Komprimierte Daten fehlerhaft.");
    if (!komprimiert)
        return true;
    if (daten.size() < 16 || std::memcmp(daten.data(), ZLIB_MAGIC, 4) != 0 ||
        le::u32(&daten[4]) != abbildgroesse || le::u32(&daten[8]) > daten.size() - 16) {
        fehler.Add(fehlertext);
        return false;
    }
    const uLong stromlaenge = le::u32(&daten[8]);
    std::vector<uint8_t> abbild(abbildgroesse);
    uLongf ziel = abbildgroesse;
    int rc = uncompress(abbild.data(), &ziel, daten.data() + 16, stromlaenge);
    if (rc != Z_OK || ziel != abbildgroesse || calc_CRC32(abbild.data(), abbild.size()) != abbild_crc) {
        fehler.Add(fehlertext);
        return false;
    }
    daten.swap(abbild);
    komprimiert = false;
    return true;
}

uint32_t DatEeprom::get_Sperrwort() const
{
    return get_Rest(EEPROM_SPERRWORT_ADRESSE) >= 4 ? le::u32(&daten[EEPROM_SPERRWORT_ADRESSE]) : 0;
}

bool DatEeprom::is_locked() const { return get_Sperrwort() != 0; }

unsigned DatEeprom::get_Layoutversion() const
{
    return get_Rest(EEPROM_VERSION_ADRESSE) >= 2 ? le::u16(&daten[EEPROM_VERSION_ADRESSE]) : 0;
}

wxString DatEeprom::get_hex_line(int zeile) const
{
    static const char HEX[] = "0123456789ABCDEF";
    wxString s;
    if (zeile < 1)
        return s;
    const size_t start = 32u * static_cast<size_t>(zeile - 1);
    for (size_t i = start; i < start + 32 && i < daten.size(); ++i) {
        s += HEX[daten[i] >> 4];
        s += HEX[daten[i] & 0xF];
    }
    return s;
}

size_t DatEeprom::get_Rest(int adresse) const
{
    if (adresse < 0 || static_cast<size_t>(adresse) >= daten.size())
        return 0;
    return daten.size() - static_cast<size_t>(adresse);
}

const uint8_t* DatEeprom::get_Eeprom_ptr(int adresse) const
{
    return get_Rest(adresse) ? daten.data() + adresse : nullptr;
}

int DatEeprom::GetEepromData(int adresse, int typ) const
{
    size_t breite;
    switch (typ) {
    case S8: case U8: breite = 1; break;
    case S16: case U16: breite = 2; break;
    case S32: case U32: breite = 4; break;
    default:
        wxFAIL_MSG("GetEepromData");
        return 0;
    }
    if (get_Rest(adresse) < breite) {
        fehler.Add(wxString::Format(uebersetzt("Lesezugriff außerhalb des EEPROM-Abbilds: Adresse %d, %u Byte."),
                                    adresse, unsigned(breite)));
        return 0;
    }
    const uint8_t* p = daten.data() + adresse;
    switch (typ) {
    case S8: return static_cast<int8_t>(p[0]);
    case U8: return p[0];
    case S16: return static_cast<int16_t>(le::u16(p));
    case U16: return le::u16(p);
    default: return static_cast<int32_t>(le::u32(p));
    }
}

// ---- the file ----

DatDatei::DatDatei() = default;
DatDatei::~DatDatei() = default;

void DatDatei::melden(const wxString& nummer, const wxString& text, bool anzeigen)
{
    DatMeldung m{"HV-Vazarizi Message " + nummer, text};
    meldungen.push_back(m);
    if (anzeigen && g_anzeige)
        g_anzeige(m);
}

bool DatDatei::load_dat_File(const wxString& datei, bool anzeigen, const wxString& innerhalb)
{
    std::vector<uint8_t> roh;
    bool gelesen = false;
    wxLogNull still;  // the problem goes into the message
    wxFile f;
    if (innerhalb.empty() ? oeffne_Datei(f, datei) : oeffne_Datei_in(f, innerhalb, datei)) {
        wxFileOffset n = f.Length();
        if (n >= 0 && static_cast<uint64_t>(n) <= MAX_ABBILD + 2u * 1024u * 1024u) {
            roh.resize(static_cast<size_t>(n));
            gelesen = n == 0 || f.Read(roh.data(), roh.size()) == static_cast<ssize_t>(roh.size());
        }
    }
    if (!gelesen) {
        pfad = datei;
        header = DatHeader();
        eeprom = DatEeprom();
        wxArrayString probleme;
        probleme.Add(uebersetzt("Die Datei kann nicht gelesen werden."));
        return fehlschlag(probleme, anzeigen);
    }
    return load_dat_Puffer(roh.data(), roh.size(), datei, anzeigen);
}

bool DatDatei::load_dat_Puffer(const uint8_t* roh, size_t laenge, const wxString& datei, bool anzeigen)
{
    pfad = datei;
    header = DatHeader();
    eeprom = DatEeprom();
    wxArrayString probleme;
    bool ok = header.lesen(roh, laenge, probleme);
    if (ok) {
        const bool verschl = header.flags & DatHeader::VERSCHLUESSELT;
        const bool kompr = header.flags & DatHeader::KOMPRIMIERT;
        const uint32_t fest = feste_groesse(header.device);
        if (header.abbildgroesse == 0 || header.abbildgroesse > MAX_ABBILD) {
            probleme.Add(wxString::Format(uebersetzt("Ungültige Abbildgröße %u."), unsigned(header.abbildgroesse)));
            ok = false;
        } else if (fest && header.abbildgroesse != fest) {
            probleme.Add(wxString::Format(uebersetzt("Abbildgröße %u passt nicht zu Gerät %d."),
                                          unsigned(header.abbildgroesse), int(header.device)));
            ok = false;
        }
        if (laenge - DatHeader::GROESSE != header.datengroesse) {
            probleme.Add(wxString::Format(uebersetzt("Datenlänge %u stimmt nicht mit der Dateigröße überein."),
                                          unsigned(header.datengroesse)));
            ok = false;
        } else if (verschl && (header.datengroesse < 32 || header.datengroesse % 16 != 0)) {
            probleme.Add(uebersetzt("Verschlüsselte Daten unvollständig."));
            ok = false;
        } else if (!verschl && kompr && header.datengroesse < 16) {
            probleme.Add(uebersetzt("Komprimierte Daten unvollständig."));
            ok = false;
        } else if (!verschl && !kompr && header.datengroesse != header.abbildgroesse) {
            probleme.Add(uebersetzt("Datenlänge passt nicht zur Abbildgröße."));
            ok = false;
        }
        if (ok) {
            eeprom.daten.assign(roh + DatHeader::GROESSE, roh + laenge);
            eeprom.verschluesselt = verschl;
            eeprom.komprimiert = kompr;
            eeprom.abbildgroesse = header.abbildgroesse;
            eeprom.abbild_crc = header.abbild_crc;
            if (!verschl && !kompr && calc_CRC32(eeprom.daten.data(), eeprom.daten.size()) != header.abbild_crc) {
                probleme.Add(uebersetzt("Prüfsumme der Daten fehlerhaft."));
                ok = false;
            }
        }
    }
    if (ok)
        return true;
    return fehlschlag(probleme, anzeigen);
}

wxString Ladefehler_Text(const wxString& pfad, const wxArrayString& probleme)
{
    wxString text =
        wxString::Format(uebersetzt("Die Datei %s konnte nicht geladen werden.\nDas Dateiformat ist fehlerhaft "
                                    "oder wird nicht unterstützt."),
                         wxFileName(pfad).GetFullName());
    text += "\n";
    for (const wxString& p : probleme)
        text += "\n" + p;
    return text;
}

bool DatDatei::fehlschlag(const wxArrayString& probleme, bool anzeigen)
{
    eeprom = DatEeprom();
    melden("1.054", Ladefehler_Text(pfad, probleme), anzeigen);
    return false;
}
