// Which dialog every object class opens: one default object of every
// registered class (and a group) on a page of every family that takes it,
// its "Eigenschaften..." and "Dimensionen..." run as the editor runs them,
// every modal dialog that shows is named by its class and title and
// cancelled, and every message is listed. Held against a checked-in listing;
// a change meant to alter which dialog a class opens updates
// daten/eigenschaftsdialoge.txt on purpose (the failure message prints the new
// listing).
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Menue.h"
#include "support/gui_helpers.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Anzeigeseite/klassenseiten.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "Basis/Dateiwahl.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "support/wx_asserts.h"
#include "dialog_hook.h"
#include <cstdlib>
#include <memory>

namespace {

class Eigenschaftsdialoge : public hvtest::ProjektTest
{
};

TEST_F(Eigenschaftsdialoge, EveryClassOnEveryFamilyOpensTheListedDialog)
{
    seitentest::Klassenprojekt k(rahmen, "ed");
    ASSERT_GE(k.seiten.size(), 6u);
    seitentest::Testumgebung& umgebung = k.umgebung;
    std::string gezeigt;  // every dialog and file choice that showed, in order
    // From here on a file choice is listed and cancelled like a dialog.
    set_Dateiwahl([&gezeigt](const Dateiwahl_Frage& f, wxString&) {
        gezeigt += "    file choice \"" + std::string(f.titel.utf8_str()) + "\"\n";
        return false;
    });

    // Every dialog that shows is cancelled.
    objtest::DialogHook hook([&](wxDialog* d) {
        gezeigt += "    dialog " + objtest::klassenname(*d) + " \"" + std::string(d->GetTitle().utf8_str()) + "\"\n";
        return int(wxID_CANCEL);
    });

    std::string liste;
    for (const auto& [familie, seite] : k.seiten) {
        Objektliste* L = seite->get_aktuelle_Liste();
        const Familie* f = familie;
        Anzeigeseite* s = seite;
        seitentest::fuer_jede_Klasse(
            s, k.ordner, [&] { boxen.clear(); },
            [&](const wxString& typ) {
                L->clear_Undo();
                const std::string kopf = "== " + std::string(f->name) + " / " + std::string(typ.utf8_str());
                SCOPED_TRACE(kopf);
                liste += kopf + "\n";
                // The two entries as the context menu runs them; where the menu has
                // no "Eigenschaften..." the object directory still opens the
                // class's dialog through bearbeite_Eigenschaften.
                const auto fuehre_aus = [&](const std::string& titel, int id) {
                    boxen.clear();
                    gezeigt.clear();
                    umgebung.menue.clear();
                    // An interface-device button made without a font draws its
                    // preview text without one, which the toolkit notes; listed.
                    hvtest::ExpectAssert ohne_Schrift;
                    hvtest::Testeditor editor(*s);
                    editor->show_Kontextmenu(true);
                    const seitentest::Menueeintrag* e = umgebung.eintrag(id);
                    if (e && e->label == uebersetzt(titel == "Eigenschaften" ? "Eigenschaften..." : "Dimensionen...") &&
                        e->enabled) {
                        liste += titel + " (menu)\n";
                        editor->get_Kontextmenu().waehle(id);
                    } else if (titel == "Eigenschaften") {
                        liste += titel + " (direct)\n";
                        bearbeite_Eigenschaften(*L->get_Objekt(0), L);
                    } else {
                        return;
                    }
                    liste += gezeigt;
                    if (ohne_Schrift.seen() > 0) {
                        EXPECT_TRUE(ohne_Schrift.last_message().Contains("m_font.IsNull()"))
                            << ohne_Schrift.last_message();
                        liste += "    toolkit: no font\n";
                    }
                    for (const hvtest::Box& b : boxen)
                        liste += "    message " + std::string(b.caption.utf8_str()) + ": " +
                                 std::string(b.text.utf8_str()) + "\n";
                    liste += "    undo " + std::to_string(L->count_Undo()) + "\n";
                    L->Auswahl = 0;
                };
                fuehre_aus("Eigenschaften", 25);
                fuehre_aus("Dimensionen", 24);
            });
    }
    set_Dateiwahl(nullptr);
    const std::string erwartet = seitentest::lies_Datei(HV_SOURCE_DIR "/tests/Objekt/daten/eigenschaftsdialoge.txt");
    EXPECT_EQ(liste, erwartet) << "the new listing:\n" << liste;
}

}
