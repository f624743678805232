// The blocks of the function kinds 15 to 42 in the controller data import:
// which further parameter lists and input lines a function offers, chosen by
// bytes of its record, with the time programs of kind 15, the date windows of
// kind 25, the lettered units of kind 23 and the numbered entries of the
// kinds 27 and 42.
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Trees/Definitionsdateien.h"
#include "Trees/Reglerimport.h"
#include <algorithm>

namespace {
constexpr int FKT_SATZ_Reglerdaten_Arten = 1024;
constexpr int EINGABESATZ = 11;

// The record offset of input-variable record j's source byte.
constexpr int quelle_von(int j)
{
    return 16 + EINGABESATZ * j;
}

// A line of a kind's list used as a pattern with one name: its first "%s"
// takes the name and "%%" stands for "%"; any other conversion stays as it is,
// so a line of the description file never reaches a real printf. The label (the
// text after the line's last TAB) is taken in the interface language first: the
// controller catalog holds the pattern, not each named label.
wxString mit_Name(const wxString& zeile, const wxString& name)
{
    const size_t tab = zeile.rfind('\t');
    const size_t label = tab == wxString::npos ? 0 : tab + 1;
    const wxString muster = zeile.Left(label) + uebersetzt_Qztech(zeile.Mid(label));
    wxString r;
    r.reserve(muster.length() + name.length());
    bool eingesetzt = false;
    for (size_t i = 0; i < muster.length(); ++i) {
        const wxUniChar c = muster[i];
        if (c == '%' && i + 1 < muster.length()) {
            const wxUniChar n = muster[i + 1];
            if (n == '%') {
                r += '%';
                ++i;
                continue;
            }
            if (n == 's' && !eingesetzt) {
                r += name;
                eingesetzt = true;
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}
}  // namespace

// ---- kind 15: parameter sets, time programs and time windows ----

void Reglerimport::satz_Eingabescan(Funktion& f, int haupt, int spaet, const wxString& ersatz)
{
    const wxString stamm = "FKT_IN_" + f.kk + "_";
    const wxString haupt_code = stamm + wxString::Format("%d", haupt);
    const wxString spaet_code = stamm + wxString::Format("%d", spaet);
    bool verbunden = false;
    int j = 0;
    for (const wxString& z : wertvorlagen[size_t(f.art)]) {
        if (!z.Contains(stamm))
            continue;
        const int quelle = feld(f, quelle_von(j), DatEeprom::S8);
        ++j;
        bool anbieten = false;
        if (z.Contains(spaet_code)) {
            // The late inputs exist from layout version 17 on.
            anbieten = version > 16;
            if (anbieten && quelle != 0)
                verbunden = true;
        } else {
            anbieten = z.Contains(haupt_code);
        }
        wxString zeile = z;
        if (anbieten && eingabe_anbieten(zeile, quelle))
            parameter_Items(zeile, f.i, f.name, f.IN, &f.plaetze, -1, f.fkt_id, f.art);
    }
    if (!verbunden)
        parameterscan(f, "FKT_PAR_" + f.kk + ersatz, f.PAR);
}

void Reglerimport::art_15(Funktion& f)
{
    const int groesse = version < 17 ? 16 * EINGABESATZ : 18 * EINGABESATZ;
    const int k = feld(f, 16 + groesse + 2, DatEeprom::S8);
    const wxString p = "FKT_PAR_" + f.kk;
    if (k > 0) {
        parameterscan(f, p + "_3", f.PAR);
        satz_Eingabescan(f, 3, 5, "_C0");
    }
    if (k > 1) {
        parameterscan(f, p + "_4", f.PAR);
        satz_Eingabescan(f, 4, 6, "_C1");
    }
    if (feld(f, 27, DatEeprom::S8) != 0)
        parameterscan(f, p + "_2", f.PAR);
    zeitprogramme(f, k);
}

void Reglerimport::zeitprogramme(Funktion& f, int k)
{
    const std::vector<wxString>& zeilen = wertvorlagen[size_t(f.art)];
    const wxString stamm = "FKT_PAR_" + f.kk;
    auto code = [&](const char* format, int a, int b) { return (stamm + wxString::Format(format, a, b)).Upper(); };
    for (int t = 1; t <= 7; ++t) {
        const wxString tp_name = f.name + " " + uebersetzt("Zeitprogramm") + wxString::Format(" %d", t);
        const Ids tp = anhaengen(f.PAR, uebersetzt("Zeitprogramm") + wxString::Format(" %d", t), 3, false);
        const wxString tp_code = code("_%x%d", t + 4, 0);
        for (const wxString& z : zeilen)
            if (z.Contains(tp_code))
                schalter_Items(z, uebersetzt_Qztech(z.AfterLast('\t')), f.i, tp_name, tp, &f.plaetze, 3,
                               f.fkt_id, f.art);
        for (int w = 1; w <= 5; ++w) {
            const wxString fe_name = tp_name + " " + uebersetzt("Zeitfenster") + wxString::Format(" %d", w);
            const Ids fe = anhaengen(tp, uebersetzt("Zeitfenster") + wxString::Format(" %d", w), 3, false);
            std::vector<wxString> codes{code("_%x%d", t + 4, w)};
            if (k > 0)
                codes.push_back(code("_%x%x", t + 4, w + 5));
            if (k > 1)
                codes.push_back(code("_%x%x", t + 4, w + 10));
            for (const wxString& c : codes)
                for (const wxString& z : zeilen)
                    if (z.Contains(c))
                        parameter_Items(z, f.i, fe_name, fe, &f.plaetze, -1, f.fkt_id, f.art);
        }
    }
}

// ---- kinds 16, 17, 20, 21, 22 and 25 ----

void Reglerimport::art_16_bis_25(Funktion& f)
{
    const wxString p = "FKT_PAR_" + f.kk;
    auto liste = [&](const char* s) { parameterscan(f, p + s, f.PAR); };
    auto nummeriert = [&](const char* s) { parameterscan(f, p + s, f.PAR, 0); };
    switch (f.art) {
    case 16: {
        const int a = feld(f, 27), b = feld(f, 38), c = feld(f, 98);
        liste(c == 0 ? "_5" : "_6");
        if (c == 0 && b != 0 && a == 0)
            liste("_3");
        else if (a != 0)
            liste("_4");
        break;
    }
    case 17: {
        const int groesse = version < 19 ? 9 * EINGABESATZ : version == 19 ? 10 * EINGABESATZ : 11 * EINGABESATZ;
        if (feld(f, 92 + groesse) != 0) {
            liste("_2");
            nummeriert("_3");
        }
        break;
    }
    case 20: {
        const int s = feld(f, 80);
        if (s == 0 || s == 1)
            liste("_2");
        if (s == 0 || s == 2)
            liste("_3");
        break;
    }
    case 21:
        nummeriert("_2");
        nummeriert("_3");
        break;
    case 22: art_22(f); break;
    case 25:
        nummeriert("_2");
        nummeriert("_3");
        for (int d = 1; d <= 10; ++d) {
            const Ids fenster =
                anhaengen(f.PAR, wxString::Format(uebersetzt("Datumsfenster %d"), d), 3, false);
            parameterscan(f, (p + wxString::Format("_%x", d + 3)).Upper(), fenster);
        }
        break;
    default: break;
    }
}

void Reglerimport::art_22(Funktion& f)
{
    const std::vector<wxString>& zeilen = wertvorlagen[size_t(f.art)];
    const wxString par2 = "FKT_PAR_" + f.kk + "_2";
    const wxString in1 = "FKT_IN_" + f.kk + "_1";
    if (feld(f, 71) == 0)
        parameterscan(f, "FKT_PAR_" + f.kk + "_4", f.PAR);
    const int n = feld(f, 192);
    // The parameter text that the entries other than 1 join to an input line.
    wxString s;
    for (const wxString& z : zeilen)
        if (z.Contains(par2)) {
            s = z.length() > 17 ? z.Mid(17) : wxString();
            break;
        }
    for (int e = 0; e < n; ++e) {
        const int v = feld(f, 455 + e);
        if (v == 1) {
            int gefunden = 0;
            for (const wxString& z : zeilen)
                if (z.Contains(par2) && ++gefunden == e + 1) {
                    parameter_Items(z, f.i, f.name, f.PAR, &f.plaetze, e + 1, f.fkt_id, f.art);
                    break;
                }
            continue;
        }
        const int m = v == 0 ? 2 : v + 5;
        int gefunden = 0;
        for (const wxString& z : zeilen) {
            const wxString verbunden = z.Left(16) + " " + s;
            if (verbunden.Contains(in1) && ++gefunden == m) {
                parameter_Items(verbunden, f.i, f.name, f.PAR, &f.plaetze, e + 1, f.fkt_id, f.art);
                break;
            }
        }
    }
}

// ---- kind 23: lettered units ----

void Reglerimport::art_23(Funktion& f)
{
    const std::vector<wxString>& zeilen = wertvorlagen[size_t(f.art)];
    const int groesse = version < 20 ? 17 * EINGABESATZ : 18 * EINGABESATZ;
    auto breite = [&](int s) { return version >= 7 ? feld(f, 16 + groesse + 116 + s) : 1; };
    auto code = [&](const char* art, const char* format, int slot) {
        return wxString(art) + f.kk + wxString::Format(format, slot);
    };
    // Every line of the kind that, named, holds the code.
    auto liste = [&](const wxString& c, const wxString& name, const Ids& eltern) {
        for (const wxString& z : zeilen) {
            const wxString zeile = mit_Name(z, name);
            if (zeile.Contains(c))
                parameter_Items(zeile, f.i, f.name, eltern, &f.plaetze, -1, f.fkt_id, f.art);
        }
    };
    auto eingaenge = [&](int j, const wxString& name) {
        const wxString c = code("FKT_IN_", "_2%d", j);
        int q = 1;
        for (const wxString& z : zeilen) {
            wxString zeile = mit_Name(z, name);
            if (!zeile.Contains(c))
                continue;
            const int quelle = feld(f, quelle_von(q), DatEeprom::S8);
            ++q;
            if (eingabe_anbieten(zeile, quelle))
                parameter_Items(zeile, f.i, f.name, f.IN, &f.plaetze, -1, f.fkt_id, f.art);
        }
    };
    wxUniChar buchstabe = 'A';
    for (int s = 0; s <= 7; buchstabe = wxUniChar(buchstabe.GetValue() + 1)) {
        const wxString einheit = wxString::Format(" %c", buchstabe);
        liste(code("FKT_PAR_", "_5%d", s), einheit, f.PAR);
        // A width of 0 or less would never leave its slot: such a unit takes one slot.
        const int n = std::max(1, breite(s));
        for (int j = s; j < s + n; ++j) {
            const wxString name = n == 1 ? einheit : wxString::Format(" %c%d", buchstabe, j - s + 1);
            eingaenge(j, name);
            for (const char* fmt : {"_2%d", "_3%d", "_4%d"})
                liste(code("FKT_PAR_", fmt, j), name, f.PAR);
            for (const char* fmt : {"_2%d", "_3%d", "_4%d", "_5%d"})
                liste(code("FKT_OUT_", fmt, j), name, f.OUT);
        }
        s += n;
    }
}

// ---- kinds 27 to 42 ----

void Reglerimport::art_27_bis_42(Funktion& f)
{
    const wxString p = "FKT_PAR_" + f.kk;
    auto liste = [&](const char* s) { parameterscan(f, p + s, f.PAR); };
    switch (f.art) {
    case 27: art_27(f); break;
    case 28:
        if (feld(f, 49) != 0) {
            liste("_2");
            if (feld(f, 181) != 0)
                liste("_5");
        }
        if (feld(f, 60) != 0) {
            liste("_3");
            if (feld(f, 197) != 0)
                liste("_6");
        }
        if (feld(f, 71) != 0) {
            liste("_4");
            if (feld(f, 186) != 0)
                liste("_7");
        }
        break;
    case 29:
        if (feld(f, 71) != 0) {
            liste("_2");
            eingabescan(f, 2, f.IN);
        }
        if (feld(f, 38) != 0) {
            liste("_4");
            eingabescan(f, 3, f.IN);
        } else {
            liste("_3");
        }
        break;
    case 33: {
        const int m = feld(f, 152);
        if (m != 5)
            liste("_2");
        if (m != 5 && m != 6)
            liste("_3");
        break;
    }
    case 34:
        if (feld(f, 60) != 0) {
            liste("_2");
            if (feld(f, 173) != 0)
                liste("_4");
            liste("_3");
            if (feld(f, 174) != 0)
                liste("_5");
            liste("_7");
        }
        if (feld(f, 71) != 0) {
            liste("_6");
            eingabescan(f, 2, f.IN);
        }
        break;
    case 35:
        if (feld(f, 115) != 0)
            liste("_2");
        if (feld(f, 126) != 0)
            liste("_3");
        break;
    case 38:
        if (feld(f, 64) == 0) {
            liste("_2");
            if (feld(f, 68) != 0)
                liste("_4");
        } else {
            liste("_3");
            if (spezial)
                parameterscan(f, "FKT_PAR_SPEZ_" + f.kk + "_3", f.PAR);
        }
        break;
    case 39:
        if (feld(f, 72) != 0)
            liste("_2");
        break;
    case 40: {
        const int groesse = version < 19 ? 12 * EINGABESATZ : 13 * EINGABESATZ;
        if (version <= 6 || feld(f, 34 + groesse) == 1)
            liste("_2");
        break;
    }
    case 41: {
        const char* texte[] = {wxTRANSLATE("Tageswerte"), wxTRANSLATE("Monatswerte"), wxTRANSLATE("Jahreswerte")};
        Ids gruppen[3];
        for (int g = 0; g < 3; ++g)
            gruppen[g] = anhaengen(f.PAR, uebersetzt(texte[g]), 3, false);
        for (int g = 0; g < 3; ++g)
            parameterscan(f, p + wxString::Format("_%d", g + 2), gruppen[g]);
        break;
    }
    case 42: art_42(f); break;
    default: break;
    }
}

void Reglerimport::art_27(Funktion& f)
{
    const wxString p = "FKT_PAR_" + f.kk;
    // A negative count reads as no limit, as in the other numbered lists.
    const int zeilen_a = std::max(0, feld(f, 63));
    const int spalten_b = std::max(0, feld(f, 64));
    parameterscan(f, p + "_2", f.PAR, zeilen_a);
    parameterscan(f, p + "_3", f.PAR, spalten_b);
    // The "_4" lines are rows of ten cells: the first B cells of A rows.
    const wxString raster = p + "_4";
    int spalte = 0, nr = 0;
    for (const wxString& z : wertvorlagen[size_t(f.art)]) {
        if (!z.Contains(raster))
            continue;
        if (spalte < spalten_b)
            parameter_Items(z, f.i, f.name, f.PAR, &f.plaetze, ++nr, f.fkt_id, f.art);
        spalte = spalte == 9 ? 0 : spalte + 1;
        if (nr == zeilen_a * spalten_b)
            break;
    }
}

void Reglerimport::art_42(Funktion& f)
{
    const int k = version >= 21 ? 16 : version >= 18 ? 4 : 3;
    const int n = feld(f, quelle_von(k), DatEeprom::U8);
    const wxString code = "FKT_PAR_" + f.kk + "_2";
    int e = 0;
    for (const wxString& z : wertvorlagen[size_t(f.art)]) {
        if (!z.Contains(code))
            continue;
        // An entry count of 0 walks every line; the walk ends with the record's input records.
        if (quelle_von(e + 4) >= FKT_SATZ_Reglerdaten_Arten)
            break;
        const int quelle = feld(f, quelle_von(e + 4), DatEeprom::S8);
        ++e;
        if (quelle == 0)
            parameter_Items(z, f.i, f.name, f.PAR, &f.plaetze, e, f.fkt_id, f.art);
        if (e == n)
            break;
    }
}
