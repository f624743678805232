// Fuzz target: the translation memory's readers. One input is taken as a memory
// file (loaded, written back and read again, which must give the same texts),
// as an import file to recognise, and as a translator file inserted into a
// small memory. Questions are answered from the input's first byte.
#include "fuzz_common.h"
#include "Basis/Meldungsbox.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include <wx/msgdlg.h>
#include <cstdlib>

namespace {
uint8_t g_antworten = 0;

// Equal as the file carries them: a character UTF-16 cannot carry (a lone
// surrogate read from UTF-32) is left out when written.
bool gleich(const wxString& a, const wxString& b)
{
    return kodiere_Zeile(a, wxFONTENCODING_UTF16LE) == kodiere_Zeile(b, wxFONTENCODING_UTF16LE);
}

bool gleich(const Speichertext& a, const Speichertext& b, const wxArrayString& spalten)
{
    if (!gleich(a.Kommentar, b.Kommentar) || a.max_Laenge != b.max_Laenge)
        return false;
    for (const wxString& s : spalten)
        if (!s.StartsWith("[") && !gleich(a.get(s), b.get(s)))
            return false;
    return true;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    setenv("HOME", std::string(fuzz::ordner().utf8_str()).c_str(), 1);
    set_Meldungsbox([](const wxString&, const wxString&, long stil) {
        g_antworten = static_cast<uint8_t>((g_antworten >> 1) | (g_antworten << 7));
        return (stil & wxYES_NO) ? ((g_antworten & 1) ? wxYES : wxNO) : wxOK;
    });
    set_Uebernahmefrage([](int, int& antwort, bool& ueberschreiben) {
        antwort = g_antworten % 3;
        ueberschreiben = (g_antworten & 4) != 0;
        return (g_antworten & 8) == 0;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    g_antworten = laenge ? daten[0] : 0;
    const wxString pfad = fuzz::als_datei(daten, laenge, "eingabe.csv");

    Uebersetzungsspeicher s;
    if (s.load_Datei(laenge % 2 == 0, "de", pfad) && s.is_geladen()) {
        const wxString kopie = fuzz::ordner() + "/kopie.csv";
        size_t ausgelassen = 0;
        if (!s.export_Speicher_nach(kopie, &ausgelassen))
            __builtin_trap();  // the scratch folder is writable
        const uint8_t vorher = g_antworten;
        Uebersetzungsspeicher wieder;
        if (!wieder.load_Datei(false, "de", kopie) || wieder.get_Anzahl_Texte() + ausgelassen != s.get_Anzahl_Texte())
            __builtin_trap();  // what the store wrote it reads back
        size_t j = 0;
        for (size_t i = 0; i < s.get_Anzahl_Texte(); ++i) {
            if (!s.Texte[i].is_darstellbar())
                continue;
            if (!gleich(s.Texte[i], wieder.Texte[j++], s.Spalten))
                __builtin_trap();
        }
        g_antworten = vorher;
    }

    bool speicher = false, uebersetzer = false;
    Uebersetzungsspeicher pruefer;
    pruefer.check_Importdatei(pfad, speicher, uebersetzer);

    Uebersetzungsspeicher klein;
    if (klein.load_Datei(false, "de", fuzz::ordner() + "/leer.csv")) {
        for (int i = 0; i < 4; ++i) {
            Speichertext t(&klein.Spalten, i == 3 ? -1 : 3 + i);
            t.Uebersetzungen["de"] = wxString::Format("T%d", i % 2);
            t.Uebersetzungen["en"] = i == 1 ? "x" : "";
            klein.Texte.push_back(t);
        }
        klein.import_Uebersetzerdatei(pfad, (laenge & 1) != 0, (laenge & 2) != 0);
        if (speicher && s.is_geladen())
            klein.merge_Speicher(s, "de", (laenge & 4) != 0, nullptr);
    }
    return 0;
}
