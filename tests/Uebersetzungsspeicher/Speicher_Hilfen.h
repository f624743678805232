#pragma once
// Helpers of the translation memory tests: a private configuration folder for
// the memory file, answered message boxes and files in UTF-16LE.
#include "Basis/Meldungsbox.h"
#include "support/temp_dir.h"
#include <wx/string.h>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace hvtest {
// UTF-16LE bytes with byte-order mark, from a UTF-16 literal.
inline std::string utf16le(const std::u16string& text, bool bom = true)
{
    std::string aus = bom ? std::string("\xFF\xFE") : std::string();
    for (char16_t c : text) {
        aus += static_cast<char>(c & 0xFF);
        aus += static_cast<char>(c >> 8);
    }
    return aus;
}

// Points HOME at a fresh folder (so the memory file lives in
// <home>/.Harvel/HV-Vazarizi) and records the messages shown, answering each
// with the next queued answer (wxOK / wxYES when none is queued).
class Speicherumgebung
{
public:
    Speicherumgebung()
    {
        alt_home = getenv("HOME") ? getenv("HOME") : "";
        setenv("HOME", std::string(home.path().utf8_str()).c_str(), 1);
        set_Meldungsbox([this](const wxString& text, const wxString& titel, long stil) {
            Meldungen.push_back(text);
            Titel.push_back(titel);
            if (!Antworten.empty()) {
                const int a = Antworten.front();
                Antworten.pop_front();
                return a;
            }
            return (stil & wxYES_NO) ? wxYES : wxOK;
        });
    }
    ~Speicherumgebung()
    {
        set_Meldungsbox(nullptr);
        setenv("HOME", alt_home.c_str(), 1);
    }
    wxString ordner() const { return home.path() + "/.Harvel/HV-Vazarizi"; }
    wxString speicherdatei() const { return ordner() + "/TranslationMemory.csv"; }
    wxString schreibe_Speicher(const std::string& bytes) const
    {
        return home.write(".Harvel/HV-Vazarizi/TranslationMemory.csv", bytes);
    }

    TempDir home;
    std::vector<wxString> Meldungen, Titel;
    std::deque<int> Antworten;

private:
    std::string alt_home;
};
}
