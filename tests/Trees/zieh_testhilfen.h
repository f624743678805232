#pragma once
// Drags and loads for the tree tests: a new text page, a prototype handed to
// a page's drop target as the toolkit does on release, and a function-data
// fixture offered to a tree's loader.
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Trees/myTrees.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <gtest/gtest.h>
#include <vector>

namespace baumtest {

// The prototype's drag data goes to the target's data object, then the target
// takes the drop at (x, y).
inline wxDragResult lasse_fallen(AnzeigeseiteDropTarget& ziel, Objekt* prototyp, int x, int y)
{
    DadaDrag sender(prototyp);
    const wxDataFormat format = sender.GetPreferredFormat();
    std::vector<char> bytes(sender.GetDataSize(format));
    sender.GetDataHere(format, bytes.data());
    EXPECT_TRUE(ziel.get_DadaDrag()->SetData(format, bytes.size(), bytes.data()));
    return ziel.drop_Daten(x, y, wxDragCopy);
}

// A new text page (128 x 64) at the end of the project; null when it cannot be made.
inline TextFo_Seite* neue_Textseite(Projekt& p)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    if (!sv->create_Seite(4, 128, 64, true, *wxWHITE, p.get_GlobaleEinstellungen()))
        return nullptr;
    return dynamic_cast<TextFo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
}

// Writes the fixture's data file to `pfad` and offers it to the tree with
// the data-file number `numb`; the tree's answer.
inline bool lade_Fixture(myTrees& baum, const wxString& beschreibung, const wxString& pfad, int numb)
{
    DatFixture fx;
    wxString fehler;
    EXPECT_TRUE(lese_DatFixture(beschreibung, fx, fehler)) << fehler;
    EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
    DatDatei dat;
    EXPECT_TRUE(dat.load_dat_File(pfad, false));
    return baum.load_Funktionsdaten(&dat, pfad, &numb);
}

}  // namespace baumtest
