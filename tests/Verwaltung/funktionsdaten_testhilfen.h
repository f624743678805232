#pragma once
// Function data files for the tests of adding and exchanging them: .dat files
// written by the fixture maker from a readable description, and a stand-in for
// the controller data import that shows what such a file holds in the touch
// tree, as the real import will: the file's item with its bus node, its values
// and its functions.
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include "Verwaltung/TreeVerwaltung.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <initializer_list>

namespace hvtest {

// A value of the file: index and subindex.
struct Testwert
{
    int index, subindex;
};
// A function of the file: id, type and subindex.
struct Testfunktion
{
    int fkt_id, fkt_typ, subindex;
};

// The fixture text of a current-generation file (device 135) of a bus node
// with these values (4-byte entries from image byte 40: index u16, subindex u8)
// and functions (4-byte entries from byte 120: id, type, subindex).
inline wxString dat_Text(int knoten, std::initializer_list<Testwert> werte,
                         std::initializer_list<Testfunktion> funktionen = {}, const wxString& zusatz = "")
{
    wxString t = wxString::Format("device 135\nu8 24 %d\n", knoten);
    int a = 40;
    for (const Testwert& w : werte) {
        t += wxString::Format("u16 %d %d\nu8 %d %d\n", a, w.index, a + 2, w.subindex);
        a += 4;
    }
    a = 120;
    for (const Testfunktion& f : funktionen) {
        t += wxString::Format("u8 %d %d\nu8 %d %d\nu8 %d %d\n", a, f.fkt_id, a + 1, f.fkt_typ, a + 2, f.subindex);
        a += 4;
    }
    return t + zusatz;
}

// Writes the file (and the key files its description names).
inline wxString schreibe_dat_Datei(const wxString& pfad, const wxString& text)
{
    DatFixture fx;
    wxString fehler;
    EXPECT_TRUE(lese_DatFixture(text, fx, fehler)) << fehler;
    wxFileName::Mkdir(wxFileName(pfad).GetPath(), 0777, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
    return pfad;
}

// A file of this node is refused by the stand-in import, as a file the real
// import cannot analyse.
constexpr int UNLESBARER_KNOTEN = 255;

// The stand-in import: values are touch values named "Wert <index hex>",
// functions fktObjekt items named "Funktion <id>" (subindex above 127 as the
// controller's functions have them).
inline const char* test_Import(const Baumliste& baeume, TreeVerwaltung*, DatDatei* dat, const wxString& pfad,
                               int* dat_numb, int, int, wxString&)
{
    myTrees* baum = baeume[0];
    const DatEeprom& e = dat->get_Eeprom();
    const int knoten = e.GetEepromData(24, DatEeprom::U8);
    if (knoten == UNLESBARER_KNOTEN)
        return "invalid File";
    const wxString name = wxFileName(pfad).GetFullName();
    Wert_Vorlage d;
    d.art = Wert_Vorlage::DATEI;
    d.pfad = pfad;
    d.dat_numb = *dat_numb;
    d.can_knoten = knoten;
    d.dev_id = dat->get_Device();
    const Katalogitem datei = baum->append_Item(baum->GetRootItem(), name, 26, true, &d);
    for (int a = 40; e.GetEepromData(a, DatEeprom::U16) != 0; a += 4) {
        Wert_Vorlage v;
        v.art = Wert_Vorlage::WERT;
        v.can_knoten = knoten;
        v.can_index = e.GetEepromData(a, DatEeprom::U16);
        v.can_subindex = e.GetEepromData(a + 2, DatEeprom::U8);
        v.dat_numb = *dat_numb;
        v.dev_id = dat->get_Device();
        v.bezeichnung = wxString::Format("Wert %04x", v.can_index);
        v.sperre = 10;
        baum->append_Item(datei, v.bezeichnung, 5, false, &v);
    }
    for (int a = 120; e.GetEepromData(a, DatEeprom::U8) != 0; a += 4) {
        const int id = e.GetEepromData(a, DatEeprom::U8);
        auto* f = new fktObjekt(wxString::Format("Funktion %d", id), name, *dat_numb, id,
                                e.GetEepromData(a + 1, DatEeprom::U8), e.GetEepromData(a + 2, DatEeprom::U8), knoten,
                                dat->get_Device());
        baum->AppendItem(datei, f->get_Bezeichnung(), 17, 17, f);
    }
    return nullptr;
}

// Registers the stand-in import while it lives.
class Test_Import
{
public:
    Test_Import() { registriere_Reglerdaten_Import(&test_Import); }
    ~Test_Import() { registriere_Reglerdaten_Import(nullptr); }
    Test_Import(const Test_Import&) = delete;
    Test_Import& operator=(const Test_Import&) = delete;
};

}
