#pragma once
// A translation memory filled in place for the tests: the eleven languages
// with comment and length as columns, and texts given as rows.
#include "Basis/Konstanten.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include <initializer_list>
#include <utility>

namespace hvtest {

struct Speicherzeile
{
    int max_laenge;
    std::initializer_list<std::pair<const char*, const char*>> texte;
    const char* kommentar = "";
};

inline void fuelle_Speicher(Uebersetzungsspeicher& speicher, std::initializer_list<Speicherzeile> zeilen)
{
    speicher.Spalten.clear();
    for (const auto& paar : Sprachpaare)
        speicher.Spalten.Add(paar.code);
    speicher.Spalten.Add(CSV_Kommentar);
    speicher.Spalten.Add(CSV_Laenge);
    speicher.Texte.clear();
    for (const Speicherzeile& z : zeilen) {
        Speichertext t(&speicher.Spalten, z.max_laenge);
        for (const auto& [code, text] : z.texte)
            t.Uebersetzungen[code] = wxString::FromUTF8(text);
        t.Kommentar = wxString::FromUTF8(z.kommentar);
        speicher.Texte.push_back(t);
    }
}

}  // namespace hvtest
