// The change of a command: one step however often it is told, none when it
// is never told, and taken back whole when it ends unfinished.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include "Objekt/Aenderung.h"
#include "Objekt/Objektliste.h"
#include "objekt_testhilfen.h"

namespace Aenderung_test {

using objtest::Testseite;
using objtest::Zaehlobjekt;

namespace {

// Counts how often the directory was rebuilt from the list.
struct Verzeichnis : ObjVerzSchnittstelle
{
    int neu_aufgebaut = 0;
    void Append(Objekt*, Objektliste*, bool) override {}
    void select_Objekt(Objekt*) override {}
    void remove_Objekt(Objekt*) override {}
    void move_Objekt_first(Objekt*) override {}
    void move_Objekt_last(Objekt*) override {}
    void set_Objektliste(Objektliste*) override { ++neu_aufgebaut; }
};

// A page with the objects a (at x 0) and b (at x 20).
struct Seite : ::testing::Test
{
    Testseite seite;
    int vorher = 0;
    void SetUp() override
    {
        vorher = Zaehlobjekt::lebend;
        for (const char* name : {"a", "b"}) {
            auto* o = new Zaehlobjekt(name[0] == 'a' ? 0 : 20, 0, 10, 10);
            o->Bezeichnung = name;
            ASSERT_TRUE(liste().add_Objekt(o, false));
        }
    }
    void TearDown() override
    {
        seite.aktuell->clear_all();
        EXPECT_EQ(Zaehlobjekt::lebend, vorher);
        Objektliste::set_max_Undo_Schritte(Objektliste::max_Undo_Schritte_Standard);
    }
    Objektliste& liste() { return *seite.aktuell; }
    static std::string inhalt(const Objektliste* l)
    {
        std::string s;
        for (Objekt* o = l->first; o; o = o->get_next())
            s += o->Bezeichnung.utf8_string() + std::to_string(o->x_l) + " ";
        return s + "sel " + std::to_string(l->Auswahl);
    }
    // The whole chain from the oldest snapshot on, each as the x of its first
    // object, the current one in brackets.
    std::string kette() const
    {
        const Objektliste* s = seite.aktuell;
        while (s->Undo)
            s = s->Undo;
        std::string k;
        for (; s; s = s->Redo) {
            const std::string x = s->first ? std::to_string(s->first->x_l) : "-";
            k += (s == seite.aktuell ? "[" + x + "]" : x) + " ";
        }
        return k;
    }
    Objektliste* vorbereitet()
    {
        auto* v = new Objektliste();
        liste().copy_into(v);
        return v;
    }
};

using AenderungTest = Seite;

TEST_F(AenderungTest, OneStepHoweverOftenToldAndNoneUntold)
{
    // The tellings in order: 'v' a snapshot taken now, 'p' one prepared
    // before the command changed anything.
    struct Fall
    {
        const char* tellings;
        int schritte;
    } faelle[] = {{"", 0}, {"v", 1}, {"vvv", 1}, {"p", 1}, {"pvv", 1}, {"vp", 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tellings);
        const std::string davor = inhalt(&liste());
        Objektliste* snapshot = vorbereitet();
        {
            Aenderung aenderung(&liste());
            for (const char* t = f.tellings; *t; ++t) {
                if (*t == 'p') {
                    aenderung.vorher(snapshot);
                    snapshot = nullptr;
                } else {
                    aenderung.vorher();
                }
                liste().first->x_l += 5;
            }
            EXPECT_EQ(aenderung.erfolgt(), f.schritte > 0);
            aenderung.fertig();
        }
        if (snapshot) {
            snapshot->clear_all();
            delete snapshot;
        }
        EXPECT_EQ(liste().count_Undo(), f.schritte);
        EXPECT_EQ(liste().count_Redo(), 0);
        if (f.schritte > 0) {
            // The step is the state before the first change.
            liste().undo();
            EXPECT_EQ(inhalt(&liste()), davor);
            liste().redo();
        }
        liste().clear_Undo();
        // Only the two objects of the page remain: a dropped snapshot is freed.
        EXPECT_EQ(Zaehlobjekt::lebend - vorher, 2);
    }
}

TEST_F(AenderungTest, EndedUnfinishedPutsTheObjectsBackAndLeavesNoStep)
{
    Objektliste::set_max_Undo_Schritte(3);
    // History 1 2 [3] 4: a full history below, a redo step above.
    for (int x = 1; x <= 4; ++x) {
        liste().first->x_l = x;
        if (x < 4)
            als_ein_Schritt(&liste(), [] {});
    }
    liste().undo();
    Objektliste::set_max_Undo_Schritte(2);
    liste().select_Objekt(1, false, false);
    Verzeichnis verz;
    seite.model = &verz;
    const std::string kette_davor = kette(), inhalt_davor = inhalt(&liste());
    const int lebend_davor = Zaehlobjekt::lebend;
    ASSERT_EQ(kette_davor, "1 2 [3] 4 ");

    // A command that stops halfway, by returning or by throwing.
    for (bool werfen : {false, true}) {
        SCOPED_TRACE(werfen ? "throws" : "returns");
        Objektliste* vor_dem_Befehl = seite.aktuell;
        auto befehl = [&] {
            Aenderung aenderung(&liste());
            aenderung.vorher();
            liste().first->x_l = 77;
            liste().remove_Objekt(1, true);
            liste().select_Objekt(-1, false, false);
            // Filed: the oldest step went, the redo step is gone from the chain.
            EXPECT_EQ(kette(), "2 3 [77] ");
            if (werfen)
                throw std::runtime_error("halfway");
        };
        if (werfen)
            EXPECT_THROW(befehl(), std::runtime_error);
        else
            befehl();
        EXPECT_EQ(seite.aktuell, vor_dem_Befehl);
        EXPECT_EQ(inhalt(&liste()), inhalt_davor);
        EXPECT_EQ(kette(), kette_davor);
        EXPECT_EQ(Zaehlobjekt::lebend, lebend_davor);
    }
    EXPECT_EQ(verz.neu_aufgebaut, 2);
    seite.model = nullptr;
    liste().redo();
    EXPECT_EQ(liste().first->x_l, 4);
}

TEST_F(AenderungTest, UnfinishedWithoutAStepAndOnNoListChangeNothing)
{
    Verzeichnis verz;
    seite.model = &verz;
    {
        Aenderung ungesagt(&liste());
        liste().first->x_l = 3;
    }
    EXPECT_EQ(liste().first->x_l, 3);
    {
        Aenderung ohne_liste(nullptr);
        ohne_liste.vorher(vorbereitet());
        ohne_liste.vorher();
        EXPECT_TRUE(ohne_liste.erfolgt());
        liste().first->x_l = 4;
    }
    EXPECT_EQ(liste().first->x_l, 4);
    EXPECT_EQ(liste().count_Undo(), 0);
    EXPECT_EQ(verz.neu_aufgebaut, 0);
    EXPECT_EQ(Zaehlobjekt::lebend - vorher, 2);
    seite.model = nullptr;
}

}  // namespace

}  // namespace Aenderung_test
