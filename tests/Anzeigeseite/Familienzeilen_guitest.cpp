// The head of every family's row (number, name, tree, stored "Typ", loader and
// maker) and what its maker builds: a new page of its family with its tree,
// its default name and the ID it was given.
#include <gtest/gtest.h>
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Familie.h"
#include "support/gui_helpers.h"
#include <wx/frame.h>
#include <string>

namespace Familienzeilen_guitest {

namespace {

struct Kopfzeile
{
    int nummer;
    std::string name;
    int baum;
    bool baum_erzeuger;
    const char* typ;
    bool erzeuger;
    std::string seitenname;
    std::string vorschau;
};

const Kopfzeile kopfzeilen[] = {
    {0, "Lirvo", 0, true, "Lirvo_Seite", true, "Lirvo %d", "Lirvo"},
    {1, "Quendel", 1, true, "Onlineschema_Quendel", true, "", "Online. Quendel"},
    {2, "Pontor", 2, true, "Pontor_Seite", true, "Pontor %d", "Pontor (%i)"},
    {3, "Morsk", 3, true, "Morsk_Seite", true, "qzd %d", "qzd (%i)"},
    {4, "TextFo", 4, true, "TextFo_Seite", true, "tfo %d", "tfo (%i)"},
    {-1, "Oriel", -1, false, "Oriel_Mon_Seite", false, "", "Oriel Mon."},
};

TEST(Familienzeilen, EveryRowStartsWithItsHead)
{
    for (const Kopfzeile& k : kopfzeilen) {
        SCOPED_TRACE(k.name);
        const Familie* f = Familie::finde(k.nummer);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->nummer, k.nummer);
        EXPECT_EQ(f->name, k.name);
        EXPECT_EQ(f->baum, k.baum);
        EXPECT_EQ(f->baum_erzeuger != nullptr, k.baum_erzeuger);
        EXPECT_EQ(std::string(f->typ), k.typ);
        EXPECT_NE(f->lader, nullptr);
        EXPECT_EQ(f->erzeuger != nullptr, k.erzeuger);
        EXPECT_EQ(f->seitenname, k.seitenname);
        EXPECT_EQ(f->vorschau, k.vorschau);
    }
}

// The makers of the families whose new pages need no picture file: the page
// reports its family and tree, takes the ID and is named after its number.
TEST(Familienzeilen, TheMakerBuildsAPageOfItsFamily)
{
    struct Fall
    {
        int nummer;
        const char* name;
        int breite, hoehe;  // its size with no project
    };
    const Fall faelle[] = {
        {0, "Lirvo 5", 1024, 768},
        {2, "Pontor 5", 300, 200},
        {3, "qzd 5", 430, 242},
        {4, "tfo 5", 300, 200},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Familie* f = Familie::finde(fall.nummer);
        ASSERT_NE(f, nullptr);
        Anzeigeseite* s = f->erzeuger(nullptr, 5, 17, 300, 200, false, *wxRED);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->get_Seitentyp(), fall.nummer);
        EXPECT_EQ(s->get_Tree_Typ(), f->baum);
        EXPECT_EQ(s->get_Name(), fall.name);
        EXPECT_EQ(s->get_SeitenNr(), 5);
        EXPECT_EQ(s->get_UID(), 17);
        EXPECT_EQ(s->get_Groesse(), wxSize(fall.breite, fall.hoehe));
        delete s;
    }
}

}  // namespace

}  // namespace Familienzeilen_guitest
