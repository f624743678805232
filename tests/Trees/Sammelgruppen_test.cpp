// The group digit of a description line names one of the five outer groups
// a function offers; the digit comes from a file, so a digit past them (up to
// F) must name no group in any tree rather than a slot behind the array.
#include <gtest/gtest.h>
#include "Objekt/Gruppe_Obj.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Verwaltung/projekt_testhilfen.h"
#include <functional>
#include <memory>
#include <vector>

namespace {

class Sammelgruppen : public hvtest::ProjektTest
{
protected:
    // Five outer groups, then traps where a slot past them would be read.
    Sammelgruppen() { neu(); }
    ~Sammelgruppen() override { loesche(); }
    void neu()
    {
        loesche();
        for (auto& g : gruppen)
            g = new Gruppe_Obj("g");
    }
    void loesche()
    {
        for (auto& g : gruppen) {
            delete g;
            g = nullptr;
        }
    }
    std::vector<int> kinderzahlen() const
    {
        std::vector<int> r;
        for (Gruppe_Obj* g : gruppen)
            r.push_back(g->count_Childs());
        return r;
    }
    Gruppe_Obj* gruppen[16] = {};
};

}  // namespace

TEST_F(Sammelgruppen, AGroupDigitPastTheOuterGroupsNamesNone)
{
    using Aufruf = std::function<void(const wxString& zeile)>;
    Lirvo_Tree lirvo(nullptr);
    Morsk_Tree morsk(nullptr);
    Pontor_Tree pontor(nullptr);
    const struct
    {
        const char* was;
        Aufruf aufruf;
    } faelle[] = {
        {"touch switch",
         [&](const wxString& z) {
             lirvo.add_Schalter_Item(z, "Ein", 5, 1, 140, "p", lirvo.GetRootItem(), gruppen, 3, 1, 2, 3);
         }},
        {"touch parameter",
         [&](const wxString& z) {
             lirvo.add_Parameter_Group(z, 5, 1, 140, "p", lirvo.GetRootItem(), true, gruppen, 0, 1, 2, 3);
         }},
        {"controller switch",
         [&](const wxString& z) {
             wxString zeile = z, text2 = "Ein";
             morsk.add_Schalter_Item(zeile, text2, 5, 1, 140, "p", morsk.GetRootItem(), gruppen, 3, 1, 2, 3);
         }},
        {"controller parameter",
         [&](const wxString& z) {
             wxString zeile = z;
             morsk.add_Parameter_Group(zeile, 5, 1, 140, "p", morsk.GetRootItem(), true, gruppen, 0, 1, 2, 3);
         }},
        {"interface-device switch",
         [&](const wxString& z) {
             pontor.add_Schalter_Item(z, "Ein", 5, 1, 140, "p", pontor.GetRootItem(), gruppen, 3, 1, 2, 3);
         }},
        {"interface-device parameter",
         [&](const wxString& z) {
             pontor.add_Parameter_Group(z, 5, 1, 140, "p", pontor.GetRootItem(), true, gruppen, 0, 1, 2, 3);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const char* ziffer : {"6", "9", "F", "f"})
            f.aufruf(wxString::Format("X\t2a00\t1\t%s\tPumpe", ziffer));
        EXPECT_EQ(kinderzahlen(), std::vector<int>(16, 0));
        // The fifth group is the last one a line can name.
        f.aufruf("X\t2a00\t1\t5\tPumpe");
        std::vector<int> erwartet(16, 0);
        erwartet[4] = kinderzahlen()[4];
        EXPECT_GT(erwartet[4], 0);
        EXPECT_EQ(kinderzahlen(), erwartet);
        neu();
    }
}
