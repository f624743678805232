// The controller data import fills the trees' catalogues with no window at
// all (this binary runs without a display): the same items as the shown
// trees hold (the listings of Reglerdatenbaeume.EveryItemOfTheFourTreesIsUnchanged).
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Trees/Reglerdaten_Import.h"
#include "baum_abdruck.h"
#include "reglerdaten_bild.h"
#include "reglerdaten_ordner.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "../Verwaltung/verwaltung_testhilfen.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <memory>

namespace {

// Adds a folder of controller data to the administration fixture, so the import finds its
// description files without a shown tree.
class Funktionskatalog_ohne_Fenster : public hvtest::VerwaltungsTest
{
protected:
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        // Needs the temporary directory of the base class, so the base is set up first; TearDown
        // runs in the reverse order.
        ordner.anlegen(tmp);
    }
    void TearDown() override
    {
        ordner.zurueckgeben();
        VerwaltungsTest::TearDown();
    }
    reglertest::Reglerdatenordner ordner;
};

}  // namespace

TEST_F(Funktionskatalog_ohne_Fenster, TheControllerImportFillsTheCataloguesAsTheTreesShowedThem)
{
    DatFixture fx;
    wxString fehler;
    // The device goes from its text form to a fixture, then to a file on disk, and is loaded from
    // there. The import thus works on a DatDatei read from a real file.
    ASSERT_TRUE(lese_DatFixture(reglertest::geraet_gross().text, fx, fehler)) << fehler;
    const wxString pfad = tmp.file("Regler.dat");
    ASSERT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
    DatDatei dat;
    ASSERT_TRUE(dat.load_dat_File(pfad, false));

    // A null parent keeps the trees without a window, which is the condition under test.
    auto lirvo = std::make_unique<Lirvo_Tree>(nullptr);
    auto morsk = std::make_unique<Morsk_Tree>(nullptr);
    auto pontor = std::make_unique<Pontor_Tree>(nullptr);
    auto textfo = std::make_unique<TextFo_Tree>(nullptr);
    Reglerdaten_Auftrag a;
    // The slots have a fixed meaning: 2 is the Pontor tree and 3 the Morsk tree, while slot 1 is
    // not set here. The comparison array further down uses another order, so the two must not be
    // mixed up.
    a.baeume[0] = lirvo.get();
    a.baeume[2] = pontor.get();
    a.baeume[3] = morsk.get();
    a.baeume[4] = textfo.get();
    a.verzeichnis = Datenverzeichnis;
    a.dat = &dat;
    a.pfad = pfad;
    a.dat_numb = 7;
    // A null fehler means the import succeeded.
    ASSERT_EQ(import_Reglerdaten(a).fehler, nullptr);

    // Touch, controller, interface-device and text-page trees, as the shown trees listed them.
    const myTrees* baeume[4] = {lirvo.get(), morsk.get(), pontor.get(), textfo.get()};
    // Order of the expected values: Lirvo, Morsk, Pontor, TextFo, the same as in baeume.
    const baumtest::Abdruck erwartet[4] = {{5090, "a90bbb037d60961047cdc795bca6a37138758e6e528941d343420fd6b31788e2"},
                                           {5112, "3e05a17f678e16b9347eda5a978f9ae0b4aadda46d8cfa6316a6d27fffa631c2"},
                                           {5322, "14ab9e3b9109a031e3157477e1d472a7e776f0ba21735191b0104a827fe1a408"},
                                           {4293, "24033690b57da9055e9f46beb8c44c2b865fcd07377fd125de80c63421add5ac"}};
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        const baumtest::Abdruck abdruck = baumtest::abdruck(*baeume[b], tmp.path());
        // The count is compared beside the hash because it shows whether items are missing or
        // added, while a differing hash with an equal count points to changed content.
        EXPECT_EQ(abdruck.anzahl, erwartet[b].anzahl);
        EXPECT_EQ(abdruck.sha, erwartet[b].sha);
    }
}
