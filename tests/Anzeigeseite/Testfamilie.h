#pragma once
// A device family that only the tests register: a small page class and its
// row, with a group in the new-page dialog, one export command with its tool
// and an extra around that tool's export, a tree of its own and a conversion
// of its pages into the touch display's. Everything a family writes lives in
// Testfamilie.cpp; while a Testfamilie object lives, the family is registered.
#include "Anzeigeseite/Familie.h"
#include "Verwaltung/Seitenkonvertierung.h"
#include <memory>
#include <vector>

class Hauptfensterdienste;

namespace hvtest {

class Testfamilie
{
public:
    static constexpr Familien_Id NUMMER{42};
    static constexpr int EXPORTBEFEHL = 1090;
    // Its tree index: its pages, the plain test pages, answer their family number.
    static constexpr int BAUM = 42;
    static constexpr int KONVERTIERUNG = 1091;

    // What the exporter was given, one entry per run.
    struct Lauf
    {
        int befehl;
        int seiten;  // pages of the family it counted
    };
    static inline std::vector<Lauf> laeufe;
    // The tool's extra: what `vorher` handed to `nachher`, and the window.
    static inline std::vector<int> nachher;
    static inline Hauptfensterdienste* nachher_Fenster = nullptr;

    Testfamilie();
    ~Testfamilie();

private:
    std::unique_ptr<Familien_Eintrag> eintrag;
    std::unique_ptr<Werkzeugzusatz_Eintrag> zusatz;
    std::unique_ptr<Konvertierung_Eintrag> konvertierung;
};

}  // namespace hvtest
