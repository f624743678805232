#pragma once
// The controller's and the text pages' device files as they stay from one
// export to the next: each export ciphers them with a random IV, so their
// ciphered parts are deciphered and the IV zeroed before files are compared.
#include "Anzeigeseite/morsk_dekoder.h"
#include "Anzeigeseite/tfo_dekoder.h"
#include "Geraetedateien/Morsk_Seitendatei.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace hvtest {

// The controller device file: its head and tables deciphered, the IV zeroed.
inline void ohne_IV(std::string& inhalt)
{
    if (inhalt.size() < reglerdatei::TABELLEN_AN)
        return;
    const std::array<uint8_t, 32> schluessel = reglerdatei::Schluessel();
    auto* d = reinterpret_cast<uint8_t*>(inhalt.data());
    const uint8_t* iv = d + reglerdatei::IV_AN;
    const std::vector<uint8_t> kopf = entschluessele(d + reglerdatei::DATEIKOPF_AN, 16, iv, schluessel.data());
    const size_t dict = le::u16(kopf.data() + 10), dic2 = le::u16(kopf.data() + 12);
    if (reglerdatei::TABELLEN_AN + dict + dic2 > inhalt.size())
        return;
    const std::vector<uint8_t> t1 = entschluessele(d + reglerdatei::TABELLEN_AN, dict, iv, schluessel.data());
    const std::vector<uint8_t> t2 = entschluessele(d + reglerdatei::TABELLEN_AN + dict, dic2, iv, schluessel.data());
    std::memcpy(d + reglerdatei::DATEIKOPF_AN, kopf.data(), kopf.size());
    std::memcpy(d + reglerdatei::TABELLEN_AN, t1.data(), t1.size());
    std::memcpy(d + reglerdatei::TABELLEN_AN + dict, t2.data(), t2.size());
    std::memset(d + reglerdatei::IV_AN, 0, 16);
}

// The text pages' device file likewise: its file header and page table
// deciphered, the IV and the check value over it zeroed; the page data stay
// as the export compressed them.
inline void ohne_IV_Tfo(std::string& inhalt)
{
    Tfo_Datei f;
    std::string fehler;
    const std::vector<uint8_t> d(inhalt.begin(), inhalt.end());
    if (!dekodiere_Tfo(d, reglerdatei::Schluessel(), f, fehler)) {
        ADD_FAILURE() << "tfo: " << fehler;
        return;
    }
    std::memset(inhalt.data(), 0, 4);
    std::memset(inhalt.data() + 268, 0, 16);
    std::memcpy(inhalt.data() + 284, f.dateikopf.data(), f.dateikopf.size());
    std::memcpy(inhalt.data() + 300, f.tabelle.data(), f.tabelle.size());
}

}  // namespace hvtest
