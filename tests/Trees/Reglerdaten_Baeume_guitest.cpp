// Every item the controller data import leaves in the four trees that take it:
// text, pictures, boldness, the prototype's class, its drag bytes and its
// project-file form, in tree order, held against the checked-in SHA-256 of
// each tree's listing. The test's folder and the picture names a switch group
// makes from its address in memory read the same at every run.
#include "reglerdaten_testhilfen.h"
#include "baum_abdruck.h"

namespace Reglerdaten_Baeume_guitest {

namespace {

using namespace reglertest;

using baumtest::Abdruck;
using baumtest::abdruck;

}  // namespace

// Each device goes into trees of its own.
class Reglerdatenbaeume : public Reglerdaten
{
protected:
    void neue_Baeume()
    {
        lirvo = baumtest::neuer_Baum<Lirvo_Tree>(rahmen);
        morsk = baumtest::neuer_Baum<Morsk_Tree>(rahmen);
        pontor = baumtest::neuer_Baum<Pontor_Tree>(rahmen);
        textfo = baumtest::neuer_Baum<TextFo_Tree>(rahmen);
    }
};

// Three devices that take every part of the import: the functions of every
// kind with their values, parameters, switches and groups (device 135), the
// bus inputs and outputs (141), the Mirsa devices (143).
TEST_F(Reglerdatenbaeume, EveryItemOfTheFourTreesIsUnchanged)
{
    struct Fall
    {
        const char* geraet;
        Bildtext bild;
        // Items and SHA-256 of the touch, controller, interface-device and
        // text-page trees.
        Abdruck erwartet[4];
    };
    // The parameters' fixed texts read "<name> Text" (before: "<name>
    // Bezeichnung", as their designation values) and the value-change groups
    // stand their values between the buttons: the touch, controller and
    // interface-device sums changed with them.
    const Fall faelle[] = {
        {"135",
         geraet_gross(),
         {{5090, "a90bbb037d60961047cdc795bca6a37138758e6e528941d343420fd6b31788e2"},
          {5112, "3e05a17f678e16b9347eda5a978f9ae0b4aadda46d8cfa6316a6d27fffa631c2"},
          {5322, "14ab9e3b9109a031e3157477e1d472a7e776f0ba21735191b0104a827fe1a408"},
          {4293, "24033690b57da9055e9f46beb8c44c2b865fcd07377fd125de80c63421add5ac"}}},
        {"141",
         bus_141(),
         {{154, "dfb345226767fcbc6bf29cea1385c94ce54f77acd3a7ce8b50017e017f41108d"},
          {151, "eda504060823b14f487f393025cbab568fdbd3497195ec0deedcb86d6b50f4eb"},
          {361, "97ab1334f790dc7f3c1b514e704daba78e5bcd3d67fb1a570c86ae9bb66955fe"},
          {120, "abd8e60c082f953a654cb83b601bab801a332f5866ce69892660d470877d509c"}}},
        {"143",
         mirsa_143(),
         {{250, "08660b2b4b33139eb02ed173a49df6f970bc9306f72e2be71437a92f2e9cbc8f"},
          {248, "310354a743070c01b510e01b800a4076e52ce509c08f1847a7ce94936bcbcba8"},
          {458, "45410c1004c0c50a54593e2e9c6ea9c97e765449dd9fb108d52f2564d3d5b18b"},
          {205, "2eed18cde1d80f538ea197d823115b0937deea78b0e3d6dd0d46cd55dd67b3cf"}}},
    };
    for (const Fall& f : faelle) {
        neue_Baeume();
        ASSERT_EQ(importiere(f.bild.text), nullptr) << f.geraet;
        const myTrees* baeume[4] = {lirvo, morsk, pontor, textfo};
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(std::string("device ") + f.geraet + ", tree " + std::to_string(b));
            const Abdruck a = abdruck(*baeume[b], tmp.path());
            EXPECT_EQ(a.anzahl, f.erwartet[b].anzahl);
            EXPECT_EQ(a.sha, f.erwartet[b].sha);
        }
    }
}

namespace {

// The designations ("... Bezeichnung") that two children of one item share,
// with the path to them.
void doppelte(const myTrees& t, const Katalogitem& i, const std::string& pfad, std::vector<std::string>& aus)
{
    std::vector<wxString> gesehen;
    for (const Katalogitem& k : kinder(t, i)) {
        const wxString text = t.GetItemText(k);
        if (text.EndsWith(" Bezeichnung") && std::find(gesehen.begin(), gesehen.end(), text) != gesehen.end())
            aus.push_back(pfad + " > " + text.utf8_string());
        gesehen.push_back(text);
        doppelte(t, k, pfad + " > " + text.utf8_string(), aus);
    }
}

}  // namespace

// No two items under one item read the same designation: a parameter's fixed text is
// "<name> Text", its designation value "<name> Bezeichnung". Before, both
// read "<name> Bezeichnung" in the touch, controller and interface-device trees.
TEST_F(Reglerdatenbaeume, NoTwoItemsOfOneBranchReadTheSame)
{
    for (const Bildtext& b : {geraet_gross(), bus_141(), mirsa_143()}) {
        neue_Baeume();
        ASSERT_EQ(importiere(b.text), nullptr);
        const myTrees* baeume[4] = {lirvo, morsk, pontor, textfo};
        for (const myTrees* t : baeume) {
            std::vector<std::string> gleich;
            doppelte(*t, t->GetRootItem(), "", gleich);
            EXPECT_EQ(gleich, std::vector<std::string>{});
        }
    }
    // The items of one parameter in the controller tree, in their order.
    const Katalogitem p = pfad(*morsk, {"CAN-Bus", "Sendeintervall"});
    ASSERT_TRUE(p.IsOk());
    EXPECT_EQ(texte(*morsk, p),
              U({"Sendeintervall Text", "Sendeintervall Bezeichnung", "Sendeintervall Wert", "Sendeintervall"}));
    EXPECT_EQ(morsk->get_Objekt(kind(*morsk, p, "Sendeintervall Text"))->get_Bezeichnung(), "Sendeintervall Text");
}

// The control that shows a tree lists exactly what its catalogue holds, item
// for item, after the import has filled the catalogue step by step.
TEST_F(Reglerdatenbaeume, TheControlsShowEveryItemOfTheirCatalogues)
{
    for (const Bildtext& b : {geraet_gross(), bus_141(), mirsa_143()}) {
        ASSERT_EQ(importiere(b.text), nullptr);
        const myTrees* baeume[4] = {lirvo, morsk, pontor, textfo};
        for (const myTrees* baum : baeume) {
            const Baumansicht* ansicht = nullptr;
            for (wxWindow* w : rahmen->GetChildren())
                if (auto* a = dynamic_cast<Baumansicht*>(w); a && &a->get_Baum() == baum)
                    ansicht = a;
            ASSERT_NE(ansicht, nullptr);
            const Abdruck gezeigt = abdruck(*ansicht, tmp.path());
            const Abdruck gehalten = abdruck(*baum, tmp.path());
            EXPECT_GT(gehalten.anzahl, 100);
            EXPECT_EQ(gezeigt.anzahl, gehalten.anzahl);
            EXPECT_EQ(gezeigt.sha, gehalten.sha);
        }
    }
}

}  // namespace Reglerdaten_Baeume_guitest
