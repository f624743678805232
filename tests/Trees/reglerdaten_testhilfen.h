#pragma once
// Fixture of the controller data import tests: image writes addressed by block
// kind and record of the device's layout, this program's own description files
// in a temporary data folder, and an import into the touch, interface-device,
// controller and text-page trees.
#include <gtest/gtest.h>
#include "../Verwaltung/projekt_testhilfen.h"
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Trees/Reglerdaten_Import.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "baum_testhilfen.h"
#include "reglerdaten_bild.h"
#include "reglerdaten_ordner.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <wx/filename.h>
#include <memory>
#include <vector>

namespace reglertest {

using baumtest::kinder;
using baumtest::texte;

class Reglerdaten : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        ordner.anlegen(tmp);
        lirvo = baumtest::neuer_Baum<Lirvo_Tree>(rahmen, eigene_Baeume);
        morsk = baumtest::neuer_Baum<Morsk_Tree>(rahmen, eigene_Baeume);
        pontor = baumtest::neuer_Baum<Pontor_Tree>(rahmen, eigene_Baeume);
        textfo = baumtest::neuer_Baum<TextFo_Tree>(rahmen, eigene_Baeume);
    }
    void TearDown() override
    {
        ordner.zurueckgeben();
        eigene_Baeume.clear();
        ProjektTest::TearDown();
    }

    wxString schreibe(const wxString& text, const wxString& name = "Regler.dat")
    {
        DatFixture fx;
        wxString fehler;
        EXPECT_TRUE(lese_DatFixture(text, fx, fehler)) << fehler;
        const wxString pfad = tmp.file(name);
        EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        return pfad;
    }

    const char* importiere(const wxString& text, bool listing = false, std::string* liste = nullptr)
    {
        const wxString pfad = schreibe(text);
        dat = std::make_unique<DatDatei>();
        EXPECT_TRUE(dat->load_dat_File(pfad, false));
        Reglerdaten_Auftrag a;
        a.baeume[0] = lirvo;
        a.baeume[2] = pontor;
        a.baeume[3] = morsk;
        a.baeume[4] = textfo;
        a.verzeichnis = Datenverzeichnis;
        a.dat = dat.get();
        a.pfad = pfad;
        a.dat_numb = 7;
        a.listing = listing;
        a.projektordner = projektordner;
        const Reglerdaten_Ergebnis e = import_Reglerdaten(a);
        if (liste)
            *liste = e.listing;
        return e.fehler;
    }

    // The child of `e` with this text.
    Katalogitem kind(const myTrees& t, const Katalogitem& e, const wxString& text)
    {
        for (const Katalogitem& k : kinder(t, e))
            if (t.GetItemText(k) == text)
                return k;
        ADD_FAILURE() << "no item " << text << " under " << t.GetItemText(e);
        return Katalogitem();
    }
    // Follows a path of item texts from the data file's item.
    Katalogitem pfad(const myTrees& t, std::initializer_list<const char*> texte)
    {
        Katalogitem i = kinder(t, t.GetRootItem()).back();
        for (const char* s : texte)
            if (i.IsOk())
                i = kind(t, i, U(s));
        return i;
    }

    Lirvo_Tree* lirvo = nullptr;
    Morsk_Tree* morsk = nullptr;
    Pontor_Tree* pontor = nullptr;
    TextFo_Tree* textfo = nullptr;
    baumtest::Baumhalter eigene_Baeume;  // the trees while no window holds them
    std::unique_ptr<DatDatei> dat;
    wxString projektordner;  // the import's project folder (none: no wiring plan)
    Reglerdatenordner ordner;
};

// Device 141 model 1, layout 16: M-Bus, Modbus inputs and outputs, Trell bus.
inline Bildtext bus_141()
{
    Bildtext b(141, 16, 1);
    b.name(0, "Wohnzimmer").name(1, "Bad");
    b.satz(EEP_MBUS_EIN, 0, {1, 1, 0, 1})        // digital: "CANDE_1_01"
        .satz(EEP_MBUS_EIN, 2, {12, 0, 0, 2})    // analog, group = count: user designation 0
        .satz(EEP_MBUS_EIN, 3, {0, 0, 3, 3})     // a kind without designation rule: its number only
        .satz(EEP_MBUS_EIN, 63, {1, 1, 0, 1});   // the last of 64
    b.satz(EEP_MODBUS_EIN, 0, {0, 1, 0, 2});     // "CANAE_00_01"
    b.satz(EEP_MODBUS_AUS, 0, {0, 1, 0, 0})      // not marked, but designated: offered
        .satz(EEP_MODBUS_AUS, 0, {1}, 14)        // digital: "NWDIG_00_01"
        .satz(EEP_MODBUS_AUS, 1, {0, 0, 0, 0})   // nothing at all: left out
        .satz(EEP_MODBUS_AUS, 1, {2}, 14)
        .satz(EEP_MODBUS_AUS, 2, {1, 1, 0, 1})   // analog, no designation line
        .satz(EEP_MODBUS_AUS, 2, {2}, 14);
    b.satz(EEP_TRELL_EIN, 0, {0, 1, 0, 1})       // "TrellEing_1_0_01"
        .satz(EEP_TRELL_EIN, 1, {1, 2, 0, 2})    // "TrellEing_2_1_02"
        .satz(EEP_TRELL_EIN, 2, {4, 1, 0, 2});   // group = count 4: user designation 1
    b.satz(EEP_TRELL_AUS, 0, {0, 1, 0, 1})       // "NWAllg_00_01"
        .satz(EEP_TRELL_AUS, 1, {3, 3, 0, 0});   // not marked: left out
    b.satz(EEP_FESTWERT, 0, {0, 1, 0, 1}).satz(EEP_FESTWERT, 1, {1, 2, 2, 3});
    return b;
}

// Device 143, layout 16: Mirsa devices of types 8, 3, 11 and 10; slot 4 is
// empty, so slot 5 is never read.
inline Bildtext mirsa_143()
{
    Bildtext b(143, 16);
    b.name(0, "Wohnzimmer").name(1, "Bad");
    // Type 8 from the designation file, input-variable records from 66 + 120.
    b.wort(EEP_MIRSA, 0, 0, "s16", 8).wort(EEP_MIRSA, 0, 2, "s32", 2001).satz(EEP_MIRSA, 0, {0, 1, 0}, 6);
    b.satz(EEP_MIRSA, 0, {1}, 186).satz(EEP_MIRSA, 0, {0}, 197).satz(EEP_MIRSA, 0, {0}, 219);
    b.satz(EEP_MIRSA, 0, {0, 1, 0, 2, 6, 0}, 66)    // "Speicher oben"
        .satz(EEP_MIRSA, 0, {0, 1, 0, 1, 0, 0}, 90)  // digital: no correction
        .satz(EEP_MIRSA, 0, {0, 1, 0, 2, 4, 6}, 114) // sensor code 6, group 0: q 33
        .satz(EEP_MIRSA, 0, {1, 1, 3, 2, 4, 6}, 138) // group 1: q 8, key group 0
        .satz(EEP_MIRSA, 0, {5, 1, 0, 2, 4, 6}, 162);// group 5: user designation 1
    // Type 3 with a user designation and a number; basic parameters 2 and 3 hidden.
    b.wort(EEP_MIRSA, 1, 0, "s16", 3).wort(EEP_MIRSA, 1, 2, "s32", 2002).satz(EEP_MIRSA, 1, {1, 0, 2}, 6);
    b.satz(EEP_MIRSA, 1, {1}, 16).satz(EEP_MIRSA, 1, {0, 1, 0, 1, 0, 0}, 68);
    // Type 11 without a designation line: the two characters of its type line.
    b.wort(EEP_MIRSA, 2, 0, "s16", 11).satz(EEP_MIRSA, 2, {0, 2, 0}, 6);
    b.satz(EEP_MIRSA, 2, {0, 1, 0, 4}, 131).satz(EEP_MIRSA, 2, {0, 1, 0, 2}, 166);
    // Type 10: channel 3 of kind 4.
    b.wort(EEP_MIRSA, 3, 0, "s16", 10).satz(EEP_MIRSA, 3, {0, 1, 0, 4}, 185 + 3 * 35);
    b.wort(EEP_MIRSA, 5, 0, "s16", 8);
    return b;
}

}  // namespace reglertest
