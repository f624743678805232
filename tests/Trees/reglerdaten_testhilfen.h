#pragma once
// Fixture of the controller data import tests: image writes addressed by block
// kind and record of the device's layout, this program's own description files
// in a temporary data folder, and an import into the touch, interface-device,
// controller and text-page trees.
#include "../Verwaltung/projekt_testhilfen.h"
#include "Basis/Datenverzeichnis.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Trees/Lirvo_Tree.h"
#include "Trees/Morsk_Tree.h"
#include "Trees/Pontor_Tree.h"
#include "Trees/Reglerdaten_Import.h"
#include "Trees/TextFo_Tree.h"
#include "baum_testhilfen.h"
#include "reglerdaten_bild.h"
#include "registry/Registry.h"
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
        Registry().write_string("DefDatei_Klartext", "1");
        alt = Datenverzeichnis;
        Datenverzeichnis = tmp.file("daten") + "/";
        wxFileName::Mkdir(tmp.file("daten"), 0777, wxPATH_MKDIR_FULL);
        for (const char* d : {"Fkt_Bez_Morsk", "Can_Objekte_Morsk"})
            tmp.write(wxString("daten/") + d + ".txt",
                      hvtest::read_file(wxString(HV_SOURCE_DIR "/data/Beschreibungen/") + d + ".txt"));
        lirvo = new Lirvo_Tree(rahmen, nullptr);
        morsk = new Morsk_Tree(rahmen, nullptr);
        pontor = new Pontor_Tree(rahmen, nullptr);
        textfo = new TextFo_Tree(rahmen, nullptr);
    }
    void TearDown() override
    {
        Datenverzeichnis = alt;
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
    wxTreeItemId kind(const wxTreeCtrl& t, const wxTreeItemId& e, const wxString& text)
    {
        for (const wxTreeItemId& k : kinder(t, e))
            if (t.GetItemText(k) == text)
                return k;
        ADD_FAILURE() << "no item " << text << " under " << t.GetItemText(e);
        return wxTreeItemId();
    }
    // Follows a path of item texts from the data file's item.
    wxTreeItemId pfad(const wxTreeCtrl& t, std::initializer_list<const char*> texte)
    {
        wxTreeItemId i = kinder(t, t.GetRootItem()).back();
        for (const char* s : texte)
            if (i.IsOk())
                i = kind(t, i, U(s));
        return i;
    }

    Lirvo_Tree* lirvo = nullptr;
    Morsk_Tree* morsk = nullptr;
    Pontor_Tree* pontor = nullptr;
    TextFo_Tree* textfo = nullptr;
    std::unique_ptr<DatDatei> dat;
    wxString projektordner;  // the import's project folder (none: no wiring plan)
    wxString alt;
};

}  // namespace reglertest
