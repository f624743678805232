// The touch-display tree's loader of the old controller (device 128): date
// and time, inputs, outputs, network inputs, functions with their time
// programs and parameters, and messages, named by the function-name file or
// by the controller's own user designations.
#include "Familien/Lirvo/Altgeraet_Lader.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Trees/Baumobjekte.h"
#include "registry/Registry.h"

namespace {

wxString zahl(int n)
{
    return wxString::Format("%d", n);
}

// Reads the byte or throws the given failure text.
int byte_oder(const DatEeprom& e, int offset, const char* fehler)
{
    int b = 0;
    if (!lies_Bildbyte(e, offset, b))
        throw fehler;
    return b;
}

// The controller's character set of user designations.
wxUniChar Benutzerzeichen(int b)
{
    switch (b) {
    case 0x01: return ' ';
    case 0x7F: return wxUniChar(0xB0);  // °
    case 0x80: return wxUniChar(0xE4);  // ä
    case 0x81: return wxUniChar(0xF6);  // ö
    case 0x82: return wxUniChar(0xFC);  // ü
    default: return wxUniChar(b);       // the other bytes above 0x82 as Latin-1
    }
}

class Regler
{
public:
    explicit Regler(Altgeraet_Lader& lader) : l(lader) {}

    void lies_Benutzerbezeichnungen()
    {
        for (int j = 0; j < 16; ++j) {
            benutzer[j].clear();
            for (int i = 0; i < 13; ++i)
                benutzer[j] += Benutzerzeichen(Bildbyte(l.bild, 0x1900 + 13 * j + i));
        }
    }

    // The text of a designation byte: a user designation or the file's text
    // of `code`, then the index (D - 1) mod 10 when it is not 0.
    wxString Bezeichnung(bool benutzerbz, int d, const wxString& code)
    {
        wxString text;
        if (benutzerbz) {
            if (d == 161)
                return "------------";
            if (d > 161)
                throw "Error Benutzerbz";
            text = benutzer[d > 0 ? (d - 1) / 10 : 0];
        } else {
            wxString zeile;
            if (l.dateien.finde_Namenszeile(code, zeile))
                lies_Bezeichnungstext(zeile, code, text);
        }
        // A designation byte 0 names the entry without an index.
        const int r = d > 0 ? (d - 1) % 10 : 0;
        if (r != 0)
            text += " " + zahl(r);
        return text;
    }

    // The count digit of a count line, or the failure text.
    int Anzahl(const wxString& code, size_t spalte, const char* fehler)
    {
        wxString zeile;
        int n = 0;
        if (!l.dateien.finde_Namenszeile(code, zeile) || !lies_Anzahlziffer(zeile, spalte, n))
            throw fehler;
        return n;
    }

    void Datum_Uhrzeit(const Katalogitem& datei)
    {
        const Katalogitem zweig = l.zweig(datei, uebersetzt("Datum/Uhrzeit"), true);
        // Sample texts of the clock values: before, value, after (null: unchanged).
        struct Beispiel
        {
            int index;
            const char *vor, *text, *nach;
        };
        static const Beispiel beispiele[] = {
            {0x2011, nullptr, "45", nullptr},
            {0x2012, nullptr, "09", ":"},
            {0x2013, nullptr, wxTRANSLATE("Normalzeit:"), nullptr},
            {0x2014, nullptr, "20", "."},
            {0x2015, nullptr, "02", "."},
            {0x2016, "2", "014", nullptr},
        };
        for (CAN_Obj* w : l.scan("DuU_00", 1, ":", zweig))
            for (const Beispiel& b : beispiele)
                if (b.index == w->can_index) {
                    if (b.vor)
                        w->VorText = b.vor;
                    w->Text = uebersetzt(b.text);
                    if (b.nach)
                        w->NachText = b.nach;
                }
    }

    void Eingaenge(const Katalogitem& datei, bool s_c_o)
    {
        const Katalogitem zweig = l.zweig(datei, uebersetzt("Eingänge"), true);
        const char* const fehler = "Interner Error, Eingangsdefinitionen";
        for (int n = 1; n <= 16; ++n) {
            const int basis = 0x1B00 + 16 * (n - 1);
            const int b0 = byte_oder(l.bild, basis, fehler);
            const int b1 = byte_oder(l.bild, basis + 1, fehler);
            const int d = byte_oder(l.bild, basis + 3, fehler);
            const int c = byte_oder(l.bild, basis + 4, fehler) & 0x0F;
            const int t = b0 & 0x0F, a = b0 >> 4;
            int b = b1 >> 5;
            if (b == 6 || b == 7)
                b = 1;
            if (t == 0)
                continue;
            const int x = (a == 3 || a == 4 || a == 5) ? b : a;
            const int anzahl = Anzahl(wxString::Format("Eing_Anzahl_Bez_%i_%i", t, x), 20, "Error #Bezeichner");
            const wxString bez =
                Bezeichnung(c == anzahl, d, wxString::Format("Eing_%i_%i_%i_%02d", t, x, c, (d + 9) / 10));
            const Katalogitem item = l.zweig(zweig, wxString::Format("%d: ", n) + bez, false);
            l.scan("Ein_00", n, ": " + bez, item);
            if (s_c_o)
                l.scan("Ein_01", n, ": " + bez, item);
        }
    }

    void Ausgaenge(const Katalogitem& datei)
    {
        const Katalogitem zweig = l.zweig(datei, uebersetzt("Ausgänge"), true);
        const char* const fehler = "Interner Error, Ausgangsdefinitionen";
        for (int n = 1; n <= 14; ++n) {
            const int basis = 0x1C00 + 16 * (n - 1);
            const int t = byte_oder(l.bild, basis, fehler) & 0x0F;
            const int d = byte_oder(l.bild, basis + 3, fehler);
            const int c = byte_oder(l.bild, basis + 4, fehler) & 0x0F;
            if (t == 0 || t == 4)
                continue;
            const int anzahl = Anzahl(wxString::Format("Ausg_Anzahl_Bez_%i", t), 18, "Error #AusBezeichner");
            const wxString bez = Bezeichnung(c == anzahl, d, wxString::Format("Ausg_%i_%i_%02d", t, c, (d + 9) / 10));
            l.scan("Aus_00", n, ": " + bez, l.zweig(zweig, wxString::Format("%d: ", n) + bez, false));
            // An output of kind 3 also takes the next output's record.
            if (t == 3)
                ++n;
        }
        for (int n = 15; n <= 16; ++n) {
            const wxString name = uebersetzt("Ausgang ") + zahl(n) + uebersetzt(" (analog)");
            l.scan("Ana_00", n, ": " + name + " ", l.zweig(zweig, wxString::Format("%d: ", n) + name, false));
        }
    }

    void Meldungen(const Katalogitem& datei)
    {
        const Katalogitem zweig = l.zweig(datei, uebersetzt("Meldungen"), true);
        const char* const fehler = "Interner Error, Ausgangsdefinitionen";
        for (int m = 1; m <= 8; ++m) {
            const int basis = 0x1880 + 16 * (m - 1);
            const int d = byte_oder(l.bild, basis + 12, fehler);
            const int b13 = byte_oder(l.bild, basis + 13, fehler);
            if ((b13 & 0x1F) == 0)
                continue;
            const int g = (b13 >> 5) & 0x03;
            const wxString bez = Bezeichnung(g == 1, d, wxString::Format("Meld_%i_%02d", g, (d + 9) / 10));
            l.scan("Mel_00", m, ": " + bez + " ", l.zweig(zweig, bez, false));
        }
    }

    void Funktionen(const Katalogitem& datei);

private:
    wxString Funktionsbezeichnung(int k, int d);
    void Zeitprogramme(int f, const wxString& kopf, const Katalogitem& item, int fkt_id, int k);
    void Parameter(int f, const wxString& kopf, const Katalogitem& item, int fkt_id, int k);

    Altgeraet_Lader& l;
    wxString benutzer[16];
};

wxString Regler::Funktionsbezeichnung(int k, int d)
{
    const wxString code = wxString::Format("Funktion %i, # Spez. Bezeichner: ", k);
    wxString zeile;
    if (!l.dateien.finde_Namenszeile(code, zeile))
        throw "Unbekannte Fkt";
    int s = 0;
    if (!parse_hex_byte(zeile.Mid(code.length(), 2), &s))
        throw "Error";
    if (10 * s < d)
        return Bezeichnung(true, d - 10 * s, wxString());
    return Bezeichnung(false, d, wxString::Format("Fkt_%i_%i", k, (d + 9) / 10));
}

void Regler::Funktionen(const Katalogitem& datei)
{
    const Katalogitem zweig = l.zweig(datei, uebersetzt("Funktionen"), true);
    for (int f = 1; f <= 44; ++f) {
        const int basis = 0x1D00 + 8 * (f - 1);
        const int k = Bildbyte(l.bild, basis);
        if (k == 0)
            break;
        const int d = Bildbyte(l.bild, basis + 1);
        const int id = Bildbyte(l.bild, basis + 3);
        const wxString bez = Funktionsbezeichnung(k, d);
        auto* fkt = new fktObjekt(bez, l.get_Name(), l.get_dat_numb(), id, k, f, l.knoten, 128);
        const Katalogitem item = l.get_Baum().AppendItem(zweig, bez, 3, 3, fkt);
        l.scan(wxString::Format("Fkt_%02d", k), f, ": " + bez, item, id, k);
        Zeitprogramme(f, ": " + bez + " ", item, id, k);
        Parameter(f, ": " + bez + " ", item, id, k);
    }
}

void Regler::Zeitprogramme(int f, const wxString& kopf, const Katalogitem& item, int id, int k)
{
    // The kinds whose bits are set in 0x802A have time programs.
    if (k > 15 || !((0x802A >> k) & 1))
        return;
    int b = 0;
    lies_Bildbyte(l.bild, 0x100 + 128 * (f - 1), b);
    const int fenster = b & 0x0F, programme = (b >> 4) & 0x07;
    const bool solltemp = (b & 0x80) != 0;
    for (int z = 1; z <= programme; ++z) {
        const wxString p = kopf + uebersetzt("Zeitprog") + " " + zahl(z) + " ";
        l.wert(0x2020 + z, 0, f, p + uebersetzt("Wochentagszuordnung"), item, id, k);
        for (int w = 1; w <= fenster; ++w) {
            const wxString fw = p + uebersetzt("Zeitfenster") + " " + zahl(w) + " ";
            const int i = 3 * (z - 1) + w;
            l.wert(0x2030 + i, 0, f, fw + uebersetzt("Ein"), item, id, k);
            l.wert(0x2040 + i, 0, f, fw + uebersetzt("Aus"), item, id, k);
            if (solltemp)
                l.wert(0x2050 + i, 0, f, fw + uebersetzt("Solltemp"), item, id, k);
        }
    }
}

void Regler::Parameter(int f, const wxString& kopf, const Katalogitem& item, int id, int k)
{
    const int block = 0x100 + 128 * (f - 1);
    auto byte = [&](int i) {
        int b = 0;
        lies_Bildbyte(l.bild, block + i, b);
        return b;
    };
    auto wert = [&](int index, int sperre, const wxString& text) {
        l.wert(index, sperre, f, kopf + text, item, id, k);
    };
    auto nr = [](const char* text, int i) { return uebersetzt(text) + " " + zahl(i) + " "; };
    const int c = byte(0);
    switch (k) {
    case 0x0A:
        for (int i = 1; i <= c; ++i) {
            wert(0x34D0 + i, 1, nr(wxTRANSLATE("Digitaleingang"), i) + uebersetzt("Bezeichnung"));
            wert(0x34E0 + i, 1, nr(wxTRANSLATE("Digitaleingang"), i) + uebersetzt("Status"));
        }
        break;
    case 0x0B: {
        const wxString ergebnis = uebersetzt("Ergebnis wenn Freigabe=Aus");
        if (byte(6) != 0) {
            wert(0x350D, 1, ergebnis);
            wert(0x350F, 0, ergebnis + " " + uebersetzt("Offset"));
        } else {
            wert(0x350D, 0, ergebnis);
        }
        for (int i = 1; i <= c; ++i) {
            const wxString a = nr(wxTRANSLATE("Analogeingang"), i);
            wert(0x3550 + i, 1, a + uebersetzt("Bezeichnung"));
            if (byte(62 + 2 * i) != 0) {
                wert(0x3560 + i, 1, a + uebersetzt("Wert"));
                wert(0x3520 + i, 0, a + uebersetzt("Offset") + " ");
                wert(0x3570 + i, 1, a + uebersetzt("Wert+Offset") + " ");
            } else {
                wert(0x3560 + i, 0, a + uebersetzt("Wert"));
            }
        }
        break;
    }
    case 0x11:
        for (int i = 1; i <= c; ++i) {
            wert(0x3850 + i, 1, nr(wxTRANSLATE("Zählereingang"), i) + uebersetzt("Bezeichnung"));
            wert(0x3860 + i, 1, nr(wxTRANSLATE("Zählereingang"), i) + uebersetzt("Status"));
        }
        break;
    case 0x15:
        for (int i = 1; i <= (c & 0x07); ++i) {
            const wxString fe = nr(wxTRANSLATE("Fenster"), i);
            wert(0x3A30 + i, 0, fe + uebersetzt("Einschaltzeit") + " 1");
            wert(0x3A40 + i, 0, fe + uebersetzt("Einschaltzeit") + " 2");
            wert(0x3A50 + i, 0, fe + uebersetzt("Ausschaltzeit") + " 1");
            wert(0x3A60 + i, 0, fe + uebersetzt("Ausschaltzeit") + " 2");
        }
        break;
    case 0x16:
        for (int i = 1; i <= c; ++i)
            wert(0x3AB0 + i, 0, uebersetzt("Stufe") + " " + zahl(i));
        break;
    default: break;
    }
}

}  // namespace

const char* Lirvo_Tree::load_Regler(DatDatei* dat, wxFileName& pfad, int* dat_numb)
{
    const bool s_c_o = Registry().read_string("S_C_O") == "1";
    try {
        Altgeraet_Lader l(*this, dat, pfad, dat_numb);
        if (!l.ist_Geraet({128}))
            return "invalid File";
        const Katalogitem datei = l.datei_Item(0x1A00);
        Regler r(l);
        r.lies_Benutzerbezeichnungen();
        r.Datum_Uhrzeit(datei);
        r.Eingaenge(datei, s_c_o);
        Expand(GetRootItem());
        r.Ausgaenge(datei);
        l.netzwerkeingaenge(datei, 0x1AC0, "Nwe_00", 0x1AE0, "Nwe_00");
        r.Funktionen(datei);
        r.Meldungen(datei);
    } catch (const char* fehler) {
        return fehler;
    }
    return nullptr;
}
