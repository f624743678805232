// The page's context menu, whole, for one default object of every registered
// class on a page of every family that takes it, for a group and for the
// empty page: labels in order, separators, check and enable states and the
// entries of submenus, held against a checked-in listing. A change meant to
// alter a menu updates daten/kontextmenue.txt on purpose (the failure message
// prints the new listing).
#include "support/gui_helpers.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "seite_testhilfen.h"
#include "klassenseiten.h"

namespace {

void schreibe(const std::vector<seitentest::Menueeintrag>& menue, const std::string& einzug, std::string& aus)
{
    for (const seitentest::Menueeintrag& e : menue) {
        if (e.separator_before)
            aus += einzug + "---\n";
        aus += einzug + std::to_string(e.id) + " \"" + std::string(e.label.utf8_str()) + "\"";
        if (e.check)
            aus += e.checked ? " [x]" : " [ ]";
        if (!e.enabled)
            aus += " disabled";
        aus += "\n";
        schreibe(e.sub, einzug + "    ", aus);
    }
}

class KontextmenueKlassen : public hvtest::ProjektTest
{
};

TEST_F(KontextmenueKlassen, EveryClassOnEveryFamilyShowsTheListedMenu)
{
    seitentest::Klassenprojekt k(rahmen, "km");
    ASSERT_GE(k.seiten.size(), 6u);
    seitentest::Testumgebung& umgebung = k.umgebung;

    std::string liste;
    for (const auto& [familie, seite] : k.seiten) {
        const auto zeige = [&, familie = familie, seite = seite](const std::string& titel, bool fuer_objekt) {
            umgebung.menue.clear();
            hvtest::Testeditor(*seite)->show_Kontextmenu(fuer_objekt);
            liste += "== " + std::string(familie->name) + " / " + titel + "\n";
            schreibe(umgebung.menue, "", liste);
        };
        zeige("(empty page)", false);
        seitentest::fuer_jede_Klasse(
            seite, k.ordner, [&] { boxen.clear(); },
            [&](const wxString& typ) { zeige(std::string(typ.utf8_str()), true); });
    }
    const std::string erwartet = seitentest::lies_Datei(HV_SOURCE_DIR "/tests/Anzeigeseite/daten/kontextmenue.txt");
    EXPECT_EQ(liste, erwartet) << "the new listing:\n" << liste;
}

}
