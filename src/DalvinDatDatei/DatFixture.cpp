#include "DalvinDatDatei/DatFixture.h"
#include "DalvinDatDatei/Bytes.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <functional>

namespace {
bool zahl(const wxString& s, long long& v)
{
    return s.StartsWith("0x") || s.StartsWith("0X") ? s.Mid(2).ToLongLong(&v, 16) : s.ToLongLong(&v, 10);
}

bool hex_bytes(const wxString& s, std::vector<uint8_t>& out)
{
    wxString h;
    for (wxUniChar c : s)
        if (c != ' ')
            h += c;
    if (h.length() % 2)
        return false;
    out.clear();
    for (size_t i = 0; i < h.length(); i += 2) {
        unsigned long b;
        if (!h.Mid(i, 2).ToULong(&b, 16))
            return false;
        out.push_back(static_cast<uint8_t>(b));
    }
    return true;
}
}

bool lese_DatFixture(const wxString& text, DatFixture& fx, wxString& fehler)
{
    fx = DatFixture();
    long long version = -1, groesse = -1;
    std::vector<uint8_t> iv;
    // Image writes run after the settings, in their order.
    std::vector<std::function<bool(std::vector<uint8_t>&)>> schreiben;
    wxStringTokenizer zeilen(text, "\n");
    int nr = 0;
    while (zeilen.HasMoreTokens()) {
        ++nr;
        wxString z = zeilen.GetNextToken();
        int kommentar = z.Find('#');
        if (kommentar != wxNOT_FOUND)
            z = z.Left(static_cast<size_t>(kommentar));
        z.Trim(true).Trim(false);
        if (z.empty())
            continue;
        wxArrayString w = wxStringTokenize(z, " \t\r", wxTOKEN_STRTOK);
        const wxString cmd = w[0].Lower();
        auto fail = [&](const wxString& was) {
            fehler = wxString::Format("line %d: %s", nr, was);
            return false;
        };
        std::vector<long long> n;
        for (size_t i = 1; i < w.size(); ++i) {
            long long v;
            n.push_back(zahl(w[i], v) ? v : LLONG_MIN);
        }
        auto arg = [&](size_t i, long long& v) { return i < n.size() && (v = n[i]) != LLONG_MIN; };
        long long a = 0, b = 0, c = 0;
        if (cmd == "device" && arg(0, a)) {
            fx.dat.device = static_cast<int>(a);
        } else if (cmd == "model" && arg(0, a)) {
            fx.dat.model = static_cast<int>(a);
        } else if (cmd == "version" && arg(0, a)) {
            version = a;
        } else if (cmd == "size" && arg(0, a) && a > 0 && a <= 16 * 1024 * 1024) {
            groesse = a;
        } else if (cmd == "form" && w.size() == 2) {
            const wxString f = w[1].Lower();
            fx.dat.komprimiert = f == "compressed" || f == "encrypted-compressed";
            fx.dat.verschluesselt = f == "encrypted" || f == "encrypted-compressed";
            if (!fx.dat.komprimiert && !fx.dat.verschluesselt && f != "plain")
                return fail("unknown form " + f);
        } else if (cmd == "lock" && w.size() == 1) {
            fx.dat.sperren = true;
        } else if (cmd == "key" && w.size() >= 2) {
            if (!hex_bytes(z.Mid(3), fx.dat.schluessel))
                return fail("bad hex key");
        } else if (cmd == "iv" && w.size() >= 2) {
            if (!hex_bytes(z.Mid(2), iv) || iv.size() != 16)
                return fail("iv needs 16 hex bytes");
        } else if (cmd == "keyfile" && w.size() == 2) {
            fx.schluesseldateien.push_back({w[1], false});
        } else if (cmd == "cryfile" && w.size() == 2) {
            fx.schluesseldateien.push_back({w[1], true});
        } else if ((cmd == "u8" || cmd == "s8" || cmd == "u16" || cmd == "s16" || cmd == "u32" || cmd == "s32") &&
                   arg(0, a) && arg(1, b)) {
            const size_t breite = cmd.EndsWith("8") ? 1 : cmd.EndsWith("16") ? 2 : 4;
            const int zeile = nr;
            schreiben.push_back([=, &fehler](std::vector<uint8_t>& bild) {
                if (a < 0 || static_cast<size_t>(a) + breite > bild.size()) {
                    fehler = wxString::Format("line %d: address outside the image", zeile);
                    return false;
                }
                for (size_t i = 0; i < breite; ++i)
                    bild[static_cast<size_t>(a) + i] = static_cast<uint8_t>(static_cast<unsigned long long>(b) >> (8 * i));
                return true;
            });
        } else if (cmd == "fill" && arg(0, a) && arg(1, b) && arg(2, c)) {
            const int zeile = nr;
            schreiben.push_back([=, &fehler](std::vector<uint8_t>& bild) {
                if (a < 0 || b < 0 || static_cast<size_t>(a + b) > bild.size()) {
                    fehler = wxString::Format("line %d: fill outside the image", zeile);
                    return false;
                }
                std::fill(bild.begin() + a, bild.begin() + a + b, static_cast<uint8_t>(c));
                return true;
            });
        } else if ((cmd == "bytes" || cmd == "text16") && arg(0, a) && w.size() >= 3) {
            const wxString rest = z.Mid(z.find(w[1]) + w[1].length()).Trim(false);
            std::vector<uint8_t> daten;
            if (cmd == "bytes") {
                if (!hex_bytes(rest, daten))
                    return fail("bad hex bytes");
            } else {
                for (wxUniChar ch : rest) {
                    const unsigned v = ch.GetValue();
                    if (v > 0xFFFF)
                        return fail("text16 takes characters of the basic plane only");
                    daten.push_back(static_cast<uint8_t>(v));
                    daten.push_back(static_cast<uint8_t>(v >> 8));
                }
                daten.push_back(0);
                daten.push_back(0);
            }
            const int zeile = nr;
            schreiben.push_back([=, &fehler](std::vector<uint8_t>& bild) {
                if (a < 0 || static_cast<size_t>(a) + daten.size() > bild.size()) {
                    fehler = wxString::Format("line %d: bytes outside the image", zeile);
                    return false;
                }
                std::copy(daten.begin(), daten.end(), bild.begin() + a);
                return true;
            });
        } else {
            return fail("cannot read \"" + z + "\"");
        }
    }
    if (groesse < 0)
        groesse = get_Eeprom_Groesse(fx.dat.device, fx.dat.model, version < 0 ? 0 : static_cast<int>(version));
    if (groesse <= 0) {
        fehler = wxString::Format("device %d has no known image size: give \"size\"", fx.dat.device);
        return false;
    }
    fx.dat.abbild.assign(static_cast<size_t>(groesse), 0);
    if (version >= 0) {
        if (fx.dat.abbild.size() < EEPROM_VERSION_ADRESSE + 2) {
            fehler = "image too small for the version word";
            return false;
        }
        le::put16(&fx.dat.abbild[EEPROM_VERSION_ADRESSE], static_cast<uint16_t>(version));
    }
    for (auto& s : schreiben)
        if (!s(fx.dat.abbild))
            return false;
    if ((fx.dat.sperren || fx.dat.verschluesselt || !fx.schluesseldateien.empty()) &&
        (fx.dat.schluessel.size() < DATENSCHLUESSEL_MIN || fx.dat.schluessel.size() > DATENSCHLUESSEL_MAX)) {
        fehler = "a locked or encrypted file and key files need a key of 16 to 64 bytes";
        return false;
    }
    fx.dat.iv = iv;
    return true;
}

bool schreibe_DatFixture(const DatFixture& fx, const wxString& dat_pfad, wxString& fehler)
{
    std::vector<uint8_t> bytes = erzeuge_dat(fx.dat);
    if (bytes.empty()) {
        fehler = "the description cannot be written";
        return false;
    }
    if (!schreibe_Datei_sicher(dat_pfad, bytes)) {
        fehler = "cannot write " + dat_pfad;
        return false;
    }
    const wxString ordner = wxFileName(dat_pfad).GetPath();
    for (const auto& k : fx.schluesseldateien) {
        wxFileName fn(k.name);
        if (!fn.IsAbsolute())
            fn.MakeAbsolute(ordner);
        const std::string material = k.programm ? get_Schluesselmaterial_Programm() : get_Schluesselmaterial_Standard();
        if (!schreibe_Schluesseldatei(fn.GetFullPath(), material, fx.dat.schluessel)) {
            fehler = "cannot write " + fn.GetFullPath();
            return false;
        }
    }
    return true;
}
