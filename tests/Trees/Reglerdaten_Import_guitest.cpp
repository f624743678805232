// The controller data import of the current generation against fixture data
// files of the devices 135, 136, 142 and 146 and this program's own
// description files: the branches in their order, the items of each section,
// the bus addresses of chosen values, the failures, and the text listing of
// the command line.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "../Verwaltung/projekt_testhilfen.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Meldungsbox.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/DatFixture.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "LirvoApp.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/Lirvo/Lirvo_Tree.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Trees/Reglerdaten_Import.h"
#include "Trees/Reglerdaten_Ziel.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "support/deutsche_woerter.h"
#include "Anzeigeseite/seitenziel.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Objekt/Objektliste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/TreeVerwaltung.h"
#include <typeinfo>
#include "mutation_testhilfen.h"
#include "reglerdaten_testhilfen.h"
#include "zieh_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "Objekt/Objekt_xml.h"
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <chrono>
#include <iostream>
#include <set>

#include "reglerdaten_testhilfen.h"

namespace Reglerdaten_Import_guitest {

namespace {

using namespace reglertest;

// Device 135, layout 16: inputs, CAN values, three functions (the fourth
// record empty, the fifth never read), outputs with one of kind 3.
Bildtext geraet_135()
{
    // In these builders satz() writes bytes at the start of a record unless a fourth argument
    // gives an offset inside it, and wort() writes one wider number at an offset. Record numbers
    // count from 0 while the trees show them from 1, so record 2 appears as "3: ...".
    Bildtext b(135, 16);
    // The two user designations are referred to by number from several records below: number 0
    // names the third input and the third CAN analog input, number 1 the fifth output and the
    // third function. Renaming one here changes the expected texts of all of them.
    b.name(0, "Wohnzimmer").name(1, "Bad");
    // The first three bytes of an input choose its designation: group, entry in the group and an
    // appended number. {1, 1, 2} gives "Kollektor 2", and {0, 1, 0} gives "Außentemperatur"
    // without a number.
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0})     // Außentemperatur
        .satz(EEP_EINGANG, 1, {1, 1, 2, 2, 4})  // sensor code 17: q 6, "Kollektor 2"
        .satz(EEP_EINGANG, 1, {17}, 13)
        .satz(EEP_EINGANG, 2, {4, 0, 0, 1, 0})   // group = count: user designation 0
        .satz(EEP_EINGANG, 3, {0, 1, 0, 5, 0});  // no count line: left out
    // CAN records carry the same three designation bytes. The third analog input takes user
    // designation 0 and so reads "3: Wohnzimmer". The first digital output has only its number set
    // and appears as "1:  1" with an empty name, while the second, all zero, must not appear.
    b.satz(EEP_CAN_DIGITAL_EIN, 0, {1, 1, 0, 1})
        .satz(EEP_CAN_ANALOG_EIN, 2, {12, 0, 0, 1})
        .satz(EEP_CAN_DIGITAL_AUS, 0, {0, 0, 1, 0})  // kind 0 but a number: offered
        .satz(EEP_CAN_DIGITAL_AUS, 1, {0, 0, 0, 0})
        .satz(EEP_CAN_ANALOG_AUS, 0, {0, 2, 0, 2});
    // A function record starts with its kind in byte 0, followed by a 32-bit id in bytes 1 to 4
    // and the designation from byte 5. The id 1001 comes back as fkt_id on the objects made for
    // this function, which is how the tests tell the functions' values apart.
    b.satz(EEP_FUNKTION, 0, {1})
        .wort(EEP_FUNKTION, 0, 1, "u32", 1001)
        .satz(EEP_FUNKTION, 0, {0, 1, 0}, 5)
        .satz(EEP_FUNKTION, 0, {3}, 16)
        .satz(EEP_FUNKTION, 0, {0}, 27)
        .satz(EEP_FUNKTION, 0, {1}, 60)
        .satz(EEP_FUNKTION, 0, {1, 0}, 215);
    // This record has no designation bytes at offset 5, and the function is still expected under a
    // name, "2: Handschaltung".
    b.satz(EEP_FUNKTION, 1, {45})
        .wort(EEP_FUNKTION, 1, 1, "u32", 1002)
        .satz(EEP_FUNKTION, 1, {1}, 27)
        .satz(EEP_FUNKTION, 1, {1}, 72);
    // The bytes {1, 1, 2} pick user designation 1 and the number 2, so the function is listed as
    // "3: Bad 2".
    b.satz(EEP_FUNKTION, 2, {7})
        .wort(EEP_FUNKTION, 2, 1, "u32", 1003)
        .satz(EEP_FUNKTION, 2, {1, 1, 2}, 5)
        .satz(EEP_FUNKTION, 2, {1}, 38);
    // Record 3 is left empty and ends the reading, so this filled record must never show up. The
    // "Funktionen" branch is expected to hold three items, not four.
    b.satz(EEP_FUNKTION, 4, {2});
    // Output record 2 is of kind 3 and takes the following record with it. Record 3 holds the same
    // bytes as record 0, so if it were read by mistake the tree would show an extra "4:
    // Heizkreispumpe". Record 1 stays unset and is left out too, which gives the numbers 1, 3 and
    // 5.
    b.satz(EEP_AUSGANG, 0, {0, 1, 0, 1})
        .satz(EEP_AUSGANG, 2, {0, 1, 0, 3})
        .satz(EEP_AUSGANG, 3, {0, 1, 0, 1})  // second terminal of output 3: not read
        .satz(EEP_AUSGANG, 4, {2, 1, 0, 2});
    return b;
}

// Device 136, layout 21: a counter input, two functions, an output of kind 3 last.
Bildtext geraet_136()
{
    Bildtext b(136, 21);
    // The second satz() adds one byte far behind the head of the same record. The input is
    // expected as "1: Wärmemenge".
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 3, 3}).satz(EEP_EINGANG, 0, {26}, 46);
    // Neither function of this device has designation bytes. They are expected as "1: Kaskade" and
    // "2: Wärmepumpe".
    b.satz(EEP_FUNKTION, 0, {11}).satz(EEP_FUNKTION, 0, {9, 7}, 16 + 253 + 4);
    b.satz(EEP_FUNKTION, 1, {14}).satz(EEP_FUNKTION, 1, {2}, 71);
    b.satz(EEP_CAN_ANALOG_AUS, 0, {0, 1, 0, 1});
    // This is the fifth output record, the highest one the fixtures write. The import must list it
    // as "5: Mischer" although no further record is filled behind it.
    b.satz(EEP_AUSGANG, 4, {0, 1, 0, 3});
    return b;
}

}  // namespace

// Checks the names and the order of the branches in two trees. importiere() returns the import's
// error text, or null on success, and the fixture collects message boxes in boxen, so an empty
// list means the import ran silently.
TEST_F(Reglerdaten, Device135BranchesInTheirOrder)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    EXPECT_TRUE(boxen.empty());
    // The element type is spelled out because the tree pointers have different classes, and a bare
    // braced list of them would not deduce a common one.
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
        // An import appends its item behind those already under the root, so the last child is the
        // one just added.
        const Katalogitem d = kinder(*t, t->GetRootItem()).back();
        EXPECT_EQ(t->GetItemText(d), "Regler.dat");
        EXPECT_TRUE(t->IsBold(d));
        EXPECT_EQ(texte(*t, d), U({"Eingänge", "CAN-Bus", "Trell-Bus", "Fixwerte", "Systemwerte", "Mirsa-Geräte",
                                   "Funktionen", "Benutzerdefinierte Bezeichnungen", "Grundeinstellungen", "Version",
                                   "Ausgänge"}));
        EXPECT_EQ(t->get_Devices(), std::vector<int>{135});
    }
}

// With the English interface the branches the program names speak English; the
// basic settings among them.
TEST_F(Reglerdaten, Device135BranchesSpeakTheInterfaceLanguage)
{
    // The catalog is loaded before the import, because the texts checked are those the import puts
    // into the tree. The pointer has to stay alive to the end of the test: destroying a wxLocale
    // restores the previous one.
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    const Katalogitem d = kinder(*lirvo, lirvo->GetRootItem()).back();
    EXPECT_EQ(texte(*lirvo, d), U({"Inputs", "CAN bus", "Trell bus", "Fixed values", "System values",
                                   "Mirsa devices", "Functions", "User-defined designations", "Basic settings",
                                   "Version", "Outputs"}));
}

// With the English interface the labels of the description file (the controller
// catalog) speak English too, next to the program's own texts; the names the
// device data gives (the inputs' user designations) stay as they are.
TEST_F(Reglerdaten, Device135LabelsSpeakTheInterfaceLanguage)
{
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
        SCOPED_TRACE(t->GetItemText(t->GetRootItem()));
        // The first two names come from the description file and are translated. The third is a
        // user designation stored in the device data, so it remains "Wohnzimmer" under an English
        // interface.
        EXPECT_EQ(texte(*t, pfad(*t, {"Inputs"})), U({"1: Outside temperature", "2: Collector 2", "3: Wohnzimmer"}));
        EXPECT_EQ(texte(*t, pfad(*t, {"Inputs", "1: Outside temperature"})),
                  U({"Outside temperature Designation", "Outside temperature Measured value",
                     "Outside temperature Status", "Outside temperature Name"}));
        EXPECT_EQ(texte(*t, pfad(*t, {"CAN bus"})),
                  U({"CAN node", "Send interval", "CAN digital inputs", "CAN analog inputs", "CAN digital outputs",
                     "CAN analog outputs"}));
        EXPECT_EQ(texte(*t, pfad(*t, {"Basic settings"})), U({"Language", "Summer time"}));
    }
}

// Walks one table of paths through three trees and compares the child texts in their exact order.
// A missing, additional or rearranged item fails the comparison.
TEST_F(Reglerdaten, Device135SectionsAndTheirItems)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    struct Fall
    {
        // The path needs at least one entry, since the trace text reads the first one. The strings
        // of the list live as long as the table they are written in, and a copied row still points
        // into that table and must not outlive it.
        std::initializer_list<const char*> pfad;
        std::vector<wxString> texte;
        // The controller and interface-device trees follow a two-state
        // switch with its switch group of the same name.
        std::vector<wxString> mit_Schaltergruppen = {};
    };
    const Fall faelle[] = {
        {{"Eingänge"}, U({"1: Außentemperatur", "2: Kollektor 2", "3: Wohnzimmer"})},
        {{"Eingänge", "1: Außentemperatur"},
         U({"Außentemperatur Bezeichnung", "Außentemperatur Messwert", "Außentemperatur Status",
            "Außentemperatur Name"})},
        {{"CAN-Bus"},
         U({"CAN-Knoten", "Sendeintervall", "CAN-Digitaleingänge", "CAN-Analogeingänge", "CAN-Digitalausgänge",
            "CAN-Analogausgänge"})},
        {{"CAN-Bus", "CAN-Digitaleingänge"}, U({"1: Freigabe"})},
        {{"CAN-Bus", "CAN-Analogeingänge"}, U({"3: Wohnzimmer"})},
        {{"CAN-Bus", "CAN-Digitalausgänge"}, U({"1:  1"})},
        {{"CAN-Bus", "CAN-Analogausgänge"}, U({"1: Leistung CAN"})},
        {{"Funktionen"}, U({"1: Fußbodenheizung", "2: Handschaltung", "3: Bad 2"})},
        {{"Funktionen", "1: Fußbodenheizung"},
         U({"Fußbodenheizung Bezeichnung", "Eingangsvariablen", "Parameter", "Ausgangsvariablen", "Schaltflächen",
            "Fußbodenheizung", "Heizkurve"})},
        {{"Funktionen", "1: Fußbodenheizung", "Eingangsvariablen"}, U({"Außentemperatur", "Raumtemperatur"})},
        {{"Funktionen", "1: Fußbodenheizung", "Parameter"},
         U({"Raumsolltemperatur", "Absenktemperatur", "Steilheit", "Niveau", "Abschaltbedingungen"})},
        {{"Funktionen", "1: Fußbodenheizung", "Parameter", "Abschaltbedingungen"},
         U({"Abschaltung 2", "Abschaltung C", "Abschaltung 3", "Abschaltung D", "Abschaltung 4", "Abschaltung E"})},
        {{"Funktionen", "1: Fußbodenheizung", "Ausgangsvariablen"}, U({"Vorlaufsolltemperatur"})},
        {{"Funktionen", "1: Fußbodenheizung", "Schaltflächen"},
         U({"Quittieren", "Ein", "Party"}),
         U({"Quittieren", "Quittieren", "Ein", "Ein", "Party"})},
        {{"Funktionen", "2: Handschaltung", "Schaltflächen"}, U({"Aus", "Stufe 1", "Hand"})},
        {{"Funktionen", "3: Bad 2", "Parameter"}, U({"Freigabe", "Parameter 3 1"})},
        {{"Benutzerdefinierte Bezeichnungen"}, U({"Wohnzimmer Benutzerbezeichnung", "Bad Benutzerbezeichnung"})},
        {{"Grundeinstellungen"}, U({"Sprache", "Sommerzeit"})},
        {{"Version"}, U({" Softwareversion", " Hardwareversion"})},
        {{"Ausgänge"}, U({"1: Heizkreispumpe", "3: Mischer", "5: Bad"})},
        {{"Ausgänge", "3: Mischer"},
         U({"Mischer Bezeichnung", "Mischer Zustand", "Mischer Handbetrieb", "Mischer Name"})},
    };
    // A path that is not found ends the whole test here, because comparing the children of an
    // invalid item would say nothing. The trace names the branch and the tree of the failing row.
    for (const Fall& f : faelle)
        for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk, pontor}) {
            SCOPED_TRACE(wxString(*f.pfad.begin()) + " in tree " + t->GetItemText(t->GetRootItem()));
            const Katalogitem i = pfad(*t, f.pfad);
            ASSERT_TRUE(i.IsOk());
            // Both conditions are needed: lirvo shows no switch groups, and a row without a second
            // list applies to every tree.
            const bool gruppen = t != lirvo && !f.mit_Schaltergruppen.empty();
            EXPECT_EQ(texte(*t, i), gruppen ? f.mit_Schaltergruppen : f.texte);
        }
}

// Function 1 is a heating circuit (kind 1): the text-page tree offers its
// ready-made group under the function, bound to the function's bus address.
// The other two kinds have no group there.
TEST_F(Reglerdaten, TextPageTreeOffersTheReadyMadeGroupOfAHeatingCircuit)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    const Katalogitem f1 = pfad(*textfo, {"Funktionen", "1: Fußbodenheizung"});
    ASSERT_TRUE(f1.IsOk());
    const std::vector<Katalogitem> k = kinder(*textfo, f1);
    ASSERT_FALSE(k.empty());
    // The group stands last among the children of the function, behind the branches for variables,
    // parameters and switches.
    EXPECT_EQ(textfo->GetItemText(k.back()), U("Heizkreisregelung"));
    auto* g = dynamic_cast<Gruppe_Obj*>(textfo->get_Objekt(k.back()));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count_Childs(), 11);
    // get_Childs() hands out the first child of the group's chain. The cast yields null both for
    // an empty group and for a child of another class, so one assertion covers the two cases.
    auto* kopf = dynamic_cast<Value_Obj_TextFo*>(g->get_Childs());
    ASSERT_NE(kopf, nullptr);
    // The address is that of the function's designation, with subindex 0 for the first function.
    // Node 5 and file number 7 are the values the objects of an importiere() run carry throughout
    // these tests, and fkt_typ repeats the kind from byte 0 of the record.
    EXPECT_EQ(kopf->can_index, 0x280F);
    EXPECT_EQ(kopf->can_knoten, 5);
    EXPECT_EQ(kopf->can_subindex, 0);
    EXPECT_EQ(kopf->dat_numb, 7);
    EXPECT_EQ(kopf->fkt_typ, 1);
    EXPECT_EQ(kopf->dev_id, 135);
    // Compares every child of the two other functions, so the group would be noticed at any
    // position and not just at the end.
    for (const char* f : {"2: Handschaltung", "3: Bad 2"})
        for (const wxString& t : texte(*textfo, pfad(*textfo, {"Funktionen", f})))
            EXPECT_NE(t, U("Heizkreisregelung")) << f;
}

// A value group: its label at (10, 10) with the slot's name, one pixel font
// larger than a text's default, then copies of its values.
TEST_F(Reglerdaten, ValueGroupsCarryTheirLabelAndValues)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    // "Heizkurve" is a node directly under the function, next to the "Parameter" branch, and it
    // carries a group object instead of a single value.
    const Katalogitem i = pfad(*morsk, {"Funktionen", "1: Fußbodenheizung", "Heizkurve"});
    ASSERT_TRUE(i.IsOk());
    auto* g = dynamic_cast<Gruppe_Obj*>(morsk->get_Objekt(i));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count_Childs(), 4);  // label, Raumtemperatur, Steilheit, Niveau
    auto* label = dynamic_cast<CAN_Qztech_Text*>(g->get_Childs());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, "Heizkurve");
    EXPECT_EQ(label->x_l, 10);
    EXPECT_EQ(label->y_o, 10);
    ASSERT_TRUE(label->has_font_number());
    // The expected font is worked out from a newly built text, so a changed default size moves
    // both sides together. One size larger is a difference of 3 in the font number.
    EXPECT_EQ(label->get_pixel_font(), CAN_Qztech_Text(wxString()).get_pixel_font() + 3);
}

// Node, index and subindex of chosen values, in both trees; a record node
// carries its "_01" value.
TEST_F(Reglerdaten, Device135BusAddresses)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    struct Fall
    {
        std::initializer_list<const char*> pfad;
        // A sperre of 10 is expected on values that are only shown and 0 on those that can be set.
        // An fkt_id of -1 means that the value belongs to no function.
        int index, subindex, sperre, fkt_id;
    };
    // The subindex is the zero-based record number for records and functions: "2: Kollektor 2" has
    // 1, "5: Bad" has 4, and the parameter of the third function has 2. Values that exist once per
    // device do not follow this rule, as "Sommerzeit" with subindex 3 shows.
    const Fall faelle[] = {
        {{"Eingänge", "2: Kollektor 2"}, 0x2001, 1, 10, -1},
        {{"Eingänge", "3: Wohnzimmer", "Wohnzimmer Status"}, 0x2002, 2, 10, -1},
        {{"CAN-Bus", "CAN-Analogeingänge", "3: Wohnzimmer"}, 0x2111, 2, 10, -1},
        {{"CAN-Bus", "Sendeintervall"}, 0x2801, 0, 0, -1},
        {{"Funktionen", "1: Fußbodenheizung", "Fußbodenheizung Bezeichnung"}, 0x280F, 0, 10, 1001},
        {{"Funktionen", "3: Bad 2", "Parameter", "Parameter 3 1"}, 0x2073, 2, 0, 1003},
        {{"Funktionen", "1: Fußbodenheizung", "Eingangsvariablen", "Raumtemperatur"}, 0x2201, 0, 0, 1001},
        {{"Funktionen", "1: Fußbodenheizung", "Eingangsvariablen", "Außentemperatur"}, 0x2200, 0, 10, 1001},
        {{"Benutzerdefinierte Bezeichnungen", "Bad Benutzerbezeichnung"}, 0x2900, 1, 10, -1},
        {{"Grundeinstellungen", "Sommerzeit"}, 0x2A01, 3, 0, -1},
        {{"Version", " Hardwareversion"}, 0x2B01, 1, 10, -1},
        {{"Ausgänge", "5: Bad"}, 0x3021, 4, 10, -1},
    };
    for (const Fall& f : faelle)
        for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
            SCOPED_TRACE(wxString::Format("%04X", f.index));
            const Katalogitem i = pfad(*t, f.pfad);
            ASSERT_TRUE(i.IsOk());
            // The trees hold objects of different classes, and the bus address is reached through
            // the base they share. Casting to that base lets one loop check both trees, and a node
            // without an object fails the next assertion as well.
            auto* a = dynamic_cast<CAN_attributes*>(t->get_Objekt(i));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->can_knoten, 5);
            EXPECT_EQ(a->can_index, f.index);
            EXPECT_EQ(a->can_subindex, f.subindex);
            EXPECT_EQ(a->dev_id, 135);
            EXPECT_EQ(a->dat_numb, 7);
            EXPECT_EQ(a->fkt_id, f.fkt_id);
            EXPECT_EQ(t->get_Objekt(i)->Sperre, f.sperre);
        }
}

// Runs the second fixture with a listing requested, so the branches and the start of the text
// output come from the same import.
TEST_F(Reglerdaten, Device136InputsFunctionsAndLastOutput)
{
    std::string liste;
    ASSERT_EQ(importiere(geraet_136().text, true, &liste), nullptr);
    struct Fall
    {
        std::initializer_list<const char*> pfad;
        std::vector<wxString> texte;
    };
    // The empty list for the input variables of "Kaskade" still demands that the branch exists,
    // because the path itself is asserted before its children are compared.
    const Fall faelle[] = {
        {{"Eingänge"}, U({"1: Wärmemenge"})},
        {{"Funktionen"}, U({"1: Kaskade", "2: Wärmepumpe"})},
        {{"Funktionen", "1: Kaskade", "Parameter"},
         U({"Freigabe", "Parameter 2", "Parameter 7", "Parameter 6 1", "Stufe 2", "Stufe 3"})},
        {{"Funktionen", "1: Kaskade", "Eingangsvariablen"}, {}},
        {{"Funktionen", "2: Wärmepumpe", "Parameter"}, U({"Freigabe", "Parameter 3", "Parameter 6"})},
        {{"CAN-Bus", "CAN-Analogausgänge"}, U({"1: Sollwert CAN"})},
        {{"Ausgänge"}, U({"5: Mischer"})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(*f.pfad.begin());
        const Katalogitem i = pfad(*morsk, f.pfad);
        ASSERT_TRUE(i.IsOk());
        EXPECT_EQ(texte(*morsk, i), f.texte);
    }
    // The 14 characters are the device line, its two line breaks and the first two letters of the
    // next heading.
    EXPECT_EQ(liste.substr(0, 14), "DEV_ID 136\n\nEi");
}

// Layout versions and devices the import refuses, and failures of the
// description files: what was added before stays.
TEST_F(Reglerdaten, RefusedFilesAndFailures)
{
    struct Fall
    {
        const char* bild;
        const char* fehler;
        // Two ways of refusing have to be kept apart, although both return the same text: the
        // devices 138 and 144 are turned away without a word to the user, while an unknown layout
        // version of device 135 also opens a message box.
        bool box;
        std::vector<wxString> zweige;  // under the data file's item; empty: no item at all
    };
    // These branches are those of device 135 with layout 16 except for "Mirsa-Geräte", which is
    // not offered for the device and layout pairs accepted below.
    const std::vector<wxString> alle =
        U({"Eingänge", "CAN-Bus", "Trell-Bus", "Fixwerte", "Systemwerte", "Funktionen",
           "Benutzerdefinierte Bezeichnungen", "Grundeinstellungen", "Version", "Ausgänge"});
    // The rows stand at the edges of what is accepted. For device 135 the layouts 2 and 7 load,
    // while 1, 8 and 22 are refused. For device 136 layout 21 still loads.
    const Fall faelle[] = {
        {"device 138\nsize 512\nversion 5\n", "invalid File", false, {}},
        {"device 144\nsize 512\nversion 5\n", "invalid File", false, {}},
        {"device 135\nversion 8\n", "invalid File", true, {}},
        {"device 135\nversion 22\n", "invalid File", true, {}},
        {"device 135\nversion 1\n", "invalid File", true, {}},
        {"device 135\nversion 2\n", nullptr, false, alle},
        {"device 135\nversion 7\n", nullptr, false, alle},
        {"device 137\nversion 9\n", nullptr, false, alle},
        {"device 136\nversion 21\n", nullptr, false, alle},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bild);
        // All rows run in the same trees, so the recorded boxes are emptied and the items under
        // the root counted before each import. The checks below then concern the current row
        // alone.
        boxen.clear();
        const size_t vorher = kinder(*morsk, morsk->GetRootItem()).size();
        // EXPECT_STREQ accepts null pointers and treats two of them as equal, so a successful row
        // with a null error text needs no branch of its own.
        EXPECT_STREQ(importiere(f.bild), f.fehler);
        ASSERT_EQ(boxen.size(), f.box ? 1u : 0u);
        if (f.box) {
            EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.069");
            EXPECT_TRUE(boxen[0].text.StartsWith("Die Datei Regler.dat konnte nicht geladen werden.\n"));
        }
        const std::vector<Katalogitem> d = kinder(*morsk, morsk->GetRootItem());
        // A refused file must not leave even its own item behind, whereas an accepted one adds
        // exactly one item.
        ASSERT_EQ(d.size(), vorher + (f.zweige.empty() ? 0 : 1));
        if (!f.zweige.empty()) {
            EXPECT_EQ(texte(*morsk, d.back()), f.zweige);
        }
    }
}

// Both failures happen after the data file's item was added, and the test pins down how far the
// import got in each case: to the bare item without the bus object file, and to the first CAN
// digital input with a damaged count.
TEST_F(Reglerdaten, DescriptionFileFailuresKeepWhatWasAdded)
{
    // No bus object file: the data file's item alone.
    wxRemoveFile(tmp.file("daten/Can_Objekte_Morsk.txt"));
    // The error comes back as text, and the item of the data file stays in the tree without any
    // branches.
    EXPECT_STREQ(importiere(geraet_135().text), "File not found");
    EXPECT_TRUE(texte(*morsk, kinder(*morsk, morsk->GetRootItem()).back()).empty());

    // A damaged count line of the CAN digital inputs ends the import there.
    tmp.write("daten/Can_Objekte_Morsk.txt",
              hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Can_Objekte_Morsk.txt"));
    // The bus object file has been put back just before, so the second import gets past the first
    // failure and reaches the damaged line.
    std::string namen = hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Fkt_Bez_Morsk.txt");
    // The 18 characters are the 16 of the key, the tab and the digit. Should the key ever
    // disappear from the file, find() returns npos and replace() throws, so the test cannot go on
    // with an undamaged file unnoticed.
    namen.replace(namen.find("CANDE_Anzahl_Bez\t4"), 18, "CANDE_Anzahl_Bez\tX");
    tmp.write("daten/Fkt_Bez_Morsk.txt", namen);
    std::string liste;
    EXPECT_STREQ(importiere(geraet_135().text, true, &liste), "Error #AusBezeichner");
    const Katalogitem d = kinder(*morsk, morsk->GetRootItem()).back();
    // "CAN-Bus" is the last branch, as nothing behind the failing section is added any more.
    EXPECT_EQ(texte(*morsk, d), U({"Eingänge", "CAN-Bus"}));
    EXPECT_EQ(texte(*morsk, pfad(*morsk, {"CAN-Bus", "CAN-Digitaleingänge"})), std::vector<wxString>{});
    // The listing shows the exact place of the stop: the heading of the first digital input was
    // already written, its values were not. What had been collected up to the error is handed out
    // and not thrown away.
    const std::string ende = "CAN-Eingang Digital 1\n";
    EXPECT_EQ(liste.substr(liste.size() - ende.size()), ende);
}

// Function kinds outside the table are passed over; an empty record ends the loop.
TEST_F(Reglerdaten, KindsOutsideTheTableAreIgnored)
{
    Bildtext b(135, 16);
    // 60 lies above the table and -3 below zero. Both bytes are non-zero, so neither counts as an
    // empty record and the loop goes on to the third one, which keeps its number and appears as
    // "3: Warmwasser".
    b.satz(EEP_FUNKTION, 0, {60}).satz(EEP_FUNKTION, 1, {-3}).satz(EEP_FUNKTION, 2, {3});
    ASSERT_EQ(importiere(b.text), nullptr);
    EXPECT_EQ(texte(*morsk, pfad(*morsk, {"Funktionen"})), U({"3: Warmwasser"}));
}

// Devices 142 and 146 go through the function model: its branches under the
// data file's item, no listing.
TEST_F(Reglerdaten, Devices142And146TakeTheModelPath)
{
    for (int g : {142, 146}) {
        SCOPED_TRACE(g);
        std::string liste;
        const wxString bild =
            wxString::Format("device %d\nversion 7\nu32 256 0x210\nu8 %d 5\n", g, g == 146 ? 25520 : 25264);
        // A listing is requested on purpose here. It has to come back empty, while the import
        // itself succeeds.
        EXPECT_EQ(importiere(bild, true, &liste), nullptr);
        EXPECT_TRUE(liste.empty());
        const Katalogitem d = kinder(*morsk, morsk->GetRootItem()).back();
        EXPECT_EQ(morsk->GetItemText(d), "Regler.dat");
        EXPECT_EQ(texte(*morsk, d), U({"Eingänge", "EXT-Eingänge", "Funktionen", "Ausgänge"}));
    }
}

namespace {

// Every item text below an item, at any depth.
void alle_texte(const myTrees& t, const Katalogitem& e, std::vector<wxString>& r)
{
    for (const Katalogitem& k : kinder(t, e)) {
        r.push_back(t.GetItemText(k));
        alle_texte(t, k, r);
    }
}

}  // namespace

// In every language an import of the current generation (device 135 through the
// description files, device 142 through the function model) leaves no German word
// in any tree: a word of the German source texts that the language's catalogs do
// not use themselves. The names the device data gives stay as they are.
TEST_F(Reglerdaten, ImportsShowNoGermanWordInAnyLanguage)
{
    for (const char* code : {"en", "fr", "it", "es", "nl", "cs", "hu", "ro"}) {
        SCOPED_TRACE(code);
        // The listed words are allowed to appear in every language: a user designation from the
        // device data and the stem of the file name "Regler.dat".
        hvtest::Deutschpruefung pruefung(code, {"Wohnzimmer", "Regler"});
        std::unique_ptr<wxLocale> katalog = load_catalogs(code, wxString(HV_DATA_DIR) + "/");
        const std::initializer_list<myTrees*> baeume{lirvo, morsk, pontor, textfo};
        // The trees are not emptied between languages, so the items of earlier rounds are still
        // there in another language. Remembering the number of children per tree keeps them out of
        // the check.
        std::vector<size_t> vorher;
        for (myTrees* t : baeume)
            vorher.push_back(kinder(*t, t->GetRootItem()).size());
        ASSERT_EQ(importiere(geraet_135().text), nullptr);
        ASSERT_EQ(importiere("device 142\nversion 7\nu32 256 0x210\nu8 25264 5\n"), nullptr);
        // The items this language's imports added.
        std::vector<wxString> gezeigt;
        size_t b = 0;
        for (myTrees* t : baeume) {
            const auto k = kinder(*t, t->GetRootItem());
            // vorher was filled in the order of baeume, so b has to advance exactly once per tree.
            // It does so in the loop's start expression, which runs once however many items
            // follow.
            for (size_t i = vorher[b++]; i < k.size(); ++i) {
                gezeigt.push_back(t->GetItemText(k[i]));
                alle_texte(*t, k[i], gezeigt);
            }
        }
        // Without a lower bound the word check would also pass on an import that added next to
        // nothing.
        ASSERT_GT(gezeigt.size(), 100u);
        pruefung.pruefe("tree", gezeigt);
        EXPECT_EQ(pruefung.bericht(), "") << "German words in the trees";
    }
}

// The command line's listing: exact bytes, replaced on a second run.
TEST_F(Reglerdaten, ListingOfTheCommandLine)
{
    Bildtext b(135, 16);
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0});
    const wxString pfad = schreibe(b.text, "Anlage.dat");
    // The listing is compared byte for byte, tabs and blank lines included. "Au\xC3\x9F" is cut
    // off before "entemperatur" because a hex escape takes in every hex digit that follows, and
    // the "e" would become part of it. "Sammelst\xC3\xB6rung" needs no cut, since "r" is not a hex
    // digit.
    const std::string erwartet =
        std::string("DEV_ID 135\n\n"
                    "Eingang 1\n"
                    "Knoten: 5,\tIndex: 2001,\tSubindex: 0,\tBezeichnung: Au\xC3\x9F"
                    "entemperatur Messwert\n"
                    "Knoten: 5,\tIndex: 2002,\tSubindex: 0,\tBezeichnung: Au\xC3\x9F"
                    "entemperatur Status\n"
                    "Knoten: 5,\tIndex: 2004,\tSubindex: 0,\tBezeichnung: Au\xC3\x9F"
                    "entemperatur Name\n"
                    "\n\n"
                    "CAN-Einstellungen\n"
                    "Knoten: 5,\tIndex: 2800,\tSubindex: 0,\tBezeichnung: CAN-Einstellungen CAN-Knoten\n"
                    "Knoten: 5,\tIndex: 2801,\tSubindex: 0,\tBezeichnung: CAN-Einstellungen Sendeintervall\n"
                    "\n\n"
                    "Systemwerte Allgemein\n"
                    "Knoten: 5,\tIndex: 2D00,\tSubindex: 0,\tBezeichnung: Anlage.dat Sammelst\xC3\xB6rung\n"
                    "\n\n"
                    "Systemwerte Zeit\n"
                    "Knoten: 5,\tIndex: 2D10,\tSubindex: 1,\tBezeichnung: Anlage.dat Uhrzeit\n"
                    "Knoten: 5,\tIndex: 2D11,\tSubindex: 1,\tBezeichnung: Anlage.dat Wochentag\n"
                    "\n\n"
                    "Systemwerte Datum\n"
                    "Knoten: 5,\tIndex: 2D20,\tSubindex: 2,\tBezeichnung: Anlage.dat Datum\n"
                    "\n\n"
                    "Systemwerte Sonne\n"
                    "Knoten: 5,\tIndex: 2D30,\tSubindex: 3,\tBezeichnung: Anlage.dat Sonnenaufgang\n"
                    "\n\n"
                    "Benutzerdefinierte Bezeichnungen\n\n\n"
                    "Grundeinstellungen\n"
                    "Knoten: 5,\tIndex: 2A00,\tSubindex: 3,\tBezeichnung: Anlage.dat Sprache\n"
                    "Knoten: 5,\tIndex: 2A01,\tSubindex: 3,\tBezeichnung: Anlage.dat Sommerzeit\n"
                    "\n\n"
                    "Version\n"
                    "Knoten: 5,\tIndex: 2B00,\tSubindex: 0,\tBezeichnung:  Softwareversion\n"
                    "Knoten: 5,\tIndex: 2B01,\tSubindex: 1,\tBezeichnung:  Hardwareversion\n"
                    "\n\n"
                    "\n\n");
    // The listing is written next to the data file under the same name with the ending txt.
    const wxString ziel = tmp.file("Anlage.txt");
    tmp.write("Anlage.txt", "alter Inhalt, viel l\xC3\xA4nger als das neue Listing ...");
    // The first run has to replace foreign content and the second its own output. If a run
    // appended to the file, the comparison of the whole content would fail.
    for (int lauf = 0; lauf < 2; ++lauf) {
        EXPECT_EQ(generate_txt(pfad), 0);
        EXPECT_EQ(hvtest::read_file(ziel), erwartet);
    }
    // A damaged data file: non-zero, its message on standard error.
    tmp.write("Kaputt.dat", "kein Funktionsdatenformat");
    // Each CaptureStderr() needs its GetCapturedStderr() before the next capture starts, because
    // googletest allows one capture of the stream at a time.
    testing::internal::CaptureStderr();
    EXPECT_NE(generate_txt(tmp.file("Kaputt.dat")), 0);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    // A refused file must not leave an empty or half-written listing behind.
    EXPECT_FALSE(wxFileExists(tmp.file("Kaputt.txt")));
}

// The listing runs without a window and leaves that mode as it found it: a
// caller with a window gets its message boxes back afterwards, one without
// stays without, whether the listing was written or the file was refused.
TEST_F(Reglerdaten, TheListingLeavesTheRunWithoutAWindowAsItFoundIt)
{
    Bildtext b(135, 16);
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0});
    const wxString gut = schreibe(b.text, "Anlage.dat");
    const wxString kaputt = tmp.write("Kaputt.dat", "kein Funktionsdatenformat");
    // Two starting modes and two files give four combinations. Starting from both modes matters: a
    // function that simply switched the mode off at its end would pass with one of them and fail
    // with the other.
    for (bool vorher : {false, true}) {
        for (const wxString& pfad : {gut, kaputt}) {
            SCOPED_TRACE(pfad + (vorher ? " without a window" : " with a window"));
            set_ohne_Fenster(vorher);
            testing::internal::CaptureStderr();
            generate_txt(pfad);
            // The captured text is not looked at, but the capture has to be closed before the next
            // round opens a new one.
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(is_ohne_Fenster(), vorher);
        }
    }
    // The mode is not part of the fixture object and the last round leaves it switched on, so it
    // is put back for whatever runs afterwards.
    set_ohne_Fenster(false);
}

// With the English interface the listing's labels come from the controller
// catalog in English; its headings and field names are the listing's fixed
// format and stay as they are.
TEST_F(Reglerdaten, ListingOfTheCommandLineInEnglish)
{
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    Bildtext b(135, 16);
    b.satz(EEP_EINGANG, 0, {0, 1, 0, 1, 0});
    const wxString pfad = schreibe(b.text, "Anlage.dat");
    ASSERT_EQ(generate_txt(pfad), 0);
    const std::string liste = hvtest::read_file(tmp.file("Anlage.txt"));
    // Only the beginning is compared. It contains the contrast that matters: the heading
    // "CAN-Einstellungen" stays German, while the labels right below it start with "CAN settings".
    const std::string anfang = "DEV_ID 135\n\n"
                               "Eingang 1\n"
                               "Knoten: 5,\tIndex: 2001,\tSubindex: 0,\tBezeichnung: Outside temperature Measured value\n"
                               "Knoten: 5,\tIndex: 2002,\tSubindex: 0,\tBezeichnung: Outside temperature Status\n"
                               "Knoten: 5,\tIndex: 2004,\tSubindex: 0,\tBezeichnung: Outside temperature Name\n"
                               "\n\n"
                               "CAN-Einstellungen\n"
                               "Knoten: 5,\tIndex: 2800,\tSubindex: 0,\tBezeichnung: CAN settings CAN node\n"
                               "Knoten: 5,\tIndex: 2801,\tSubindex: 0,\tBezeichnung: CAN settings Send interval\n";
    EXPECT_EQ(liste.substr(0, anfang.size()), anfang);
    // One entry from further down is searched for separately. It joins the untranslated file name
    // to a translated label.
    EXPECT_NE(liste.find("Grundeinstellungen\n"
                         "Knoten: 5,\tIndex: 2A00,\tSubindex: 3,\tBezeichnung: Anlage.dat Language\n"),
              std::string::npos);
}

// Damaged controller data: mutants of the device 135 and 136 fixtures and of
// the largest layout with every function record used (bytes
// of their records changed, the image cut) and of both description files.
// None may crash or throw; a failure is one of the import's own texts, and
// every item stays readable. HV_BAUMFUZZ_SEKUNDEN and HV_BAUMFUZZ_SEED run
// it for a time with a random seed, as for the older devices; the fuzz step's
// fuzz_reglerimport runs the same import on any bytes.
TEST_F(Reglerdaten, MutantsCrashNothing)
{
    // Without the variable the value is 0, which selects a fixed number of mutants from a constant
    // seed, so ordinary runs repeat exactly. With a duration the seed is random, and it is printed
    // so that a failing run can be started again with it.
    const uint64_t sekunden = mutation::umgebungszahl("HV_BAUMFUZZ_SEKUNDEN", 0);
    const uint64_t seed = mutation::umgebungszahl("HV_BAUMFUZZ_SEED", sekunden ? std::random_device()() : 20261217u);
    if (sekunden)
        std::cout << "Reglerdaten mutants: seed " << seed << ", " << sekunden << " s" << std::endl;
    struct Bild
    {
        wxString text;
        std::vector<uint8_t> bytes;
        // Each pair holds a start address and a length in the raw image.
        std::vector<std::pair<int, int>> bereiche;  // records worth damaging
    };
    std::vector<Bild> bilder;
    for (const Bildtext& b : {geraet_135(), geraet_136(), geraet_gross(), bus_141(), mirsa_143()}) {
        Bild x;
        x.text = b.text;
        DatDatei d;
        ASSERT_TRUE(d.load_dat_File(schreibe(b.text), false));
        // The damage is done to the decoded image, not to the fixture's text, so the loader of the
        // text format is not what is being tested.
        x.bytes = d.get_Eeprom().get_Daten();
        uint8_t bl[EEPROM_BLOCKANZAHLEN];
        init_Eeprom_Layout(bl);
        // The block counts have to be set for the device, model and layout version before any
        // address is asked for, because the position of a record follows from them.
        set_Eeprom_Layout(d.get_Device(), d.get_Model(), int(d.get_Eeprom().get_Layoutversion()), bl);
        auto adr = [&](int art, int i) {
            return get_Eeprom_Adresse(bl, d.get_Device(), d.get_Model(), art, i,
                                      int(d.get_Eeprom().get_Layoutversion()));
        };
        // The first 40 bytes of the image are always among the places to damage.
        x.bereiche = {{0, 40}};
        for (int i = 0; i < 5; ++i) {
            x.bereiche.push_back({adr(EEP_FUNKTION, i), 1024});
            x.bereiche.push_back({adr(EEP_EINGANG, i), 48});
            x.bereiche.push_back({adr(EEP_AUSGANG, i), 4});
        }
        // Not every layout has these kinds. A negative address marks a record the layout does not
        // provide, and it must not enter the list, because the start is converted to an unsigned
        // number later.
        for (int art : {EEP_CAN_DIGITAL_EIN, EEP_CAN_ANALOG_EIN, EEP_CAN_DIGITAL_AUS, EEP_CAN_ANALOG_AUS,
                        EEP_BENUTZERBEZ, EEP_MBUS_EIN, EEP_MODBUS_EIN, EEP_MODBUS_AUS, EEP_TRELL_EIN, EEP_TRELL_AUS,
                        EEP_FESTWERT})
            for (int i = 0; i < 3; ++i)
                if (adr(art, i) >= 0)
                    x.bereiche.push_back({adr(art, i), 50});
        for (int i = 0; i < 5; ++i)
            if (adr(EEP_MIRSA, i) >= 0)
                x.bereiche.push_back({adr(EEP_MIRSA, i), 400});
        bilder.push_back(x);
    }
    const std::vector<std::string> objekte =
        mutation::zeilen(hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Can_Objekte_Morsk.txt"));
    const std::vector<std::string> namen =
        mutation::zeilen(hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Fkt_Bez_Morsk.txt"));
    // These are the error texts a damaged file may lead to. A new failure text in the import has
    // to be added here, or the mutants that reach it will fail the test.
    const std::set<std::string> texte_ok = {"invalid File", "File not found", "Error #AusBezeichner", "Unbekannte Fkt",
                                            "Error", "Error #Bezeichner", "Unbekanntes Mirsa-Geraet"};

    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    uint64_t nr = 0;
    // Either the clock or the count of 40 ends the loop. With five images taken in turn, the 40
    // mutants make eight for each image.
    for (; sekunden ? std::chrono::steady_clock::now() < ende : nr < 40; ++nr) {
        // Each mutant gets its own generator from the seed and its number. A reported mutant
        // therefore does not depend on the random numbers the earlier ones used up.
        std::mt19937 rng(uint32_t(seed * 1000003u + nr));
        // Returns a number from 0 to n - 1. n must not be 0, since n - 1 would then wrap around to
        // the largest value.
        auto zahl = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
        const Bild& b = bilder[nr % bilder.size()];
        std::vector<uint8_t> bytes = b.bytes;
        std::vector<std::string> o = objekte, n = namen;
        std::string art;
        // The four values select the damage: 0 changes bytes, 1 changes bytes and cuts the image,
        // 2 damages the description files alone, and 3 combines changed bytes with damaged
        // description files.
        const size_t wahl = zahl(4);
        if (wahl != 2) {
            for (size_t k = 1 + zahl(12); k > 0; --k) {
                // The range is drawn first and the position inside it second. A 4-byte output
                // record is therefore hit as often as a 1024-byte function record, which would
                // otherwise draw nearly all of the damage.
                const auto& r = b.bereiche[zahl(b.bereiche.size())];
                const size_t at = size_t(r.first) + zahl(size_t(r.second));
                // A range may reach beyond the end of the image, since its length is a fixed
                // figure. Positions behind the end are dropped.
                if (at < bytes.size())
                    bytes[at] = uint8_t(zahl(256));
            }
            art += " bytes changed";
        }
        if (wahl == 1) {
            // The new length lies between 0 and the full size, so an empty image and an uncut one
            // both occur.
            bytes.resize(zahl(bytes.size() + 1));
            art += " image cut at " + std::to_string(bytes.size());
        }
        if (wahl >= 2) {
            for (size_t k = 1 + zahl(3); k > 0; --k)
                mutation::beschaedige(o, rng, art);
            for (size_t k = 1 + zahl(3); k > 0; --k)
                mutation::beschaedige(n, rng, art);
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " mutant " + std::to_string(nr) + ":" + art);
        // Both files are written for every mutant, even an undamaged pair, because the previous
        // mutant may have left damaged ones in the same place.
        tmp.write("daten/Can_Objekte_Morsk.txt", mutation::verbinde(o));
        tmp.write("daten/Fkt_Bez_Morsk.txt", mutation::verbinde(n));
        // The trees are emptied so that the count at the end covers this mutant's items alone.
        lirvo->DeleteChildren(lirvo->GetRootItem());
        morsk->DeleteChildren(morsk->GetRootItem());
        const wxString pfad = schreibe(b.text);
        auto d = std::make_unique<DatDatei>();
        // The intact text is loaded first and must succeed. Its bytes are then exchanged for the
        // damaged ones, so that the damage reaches the import directly and cannot be turned away
        // while the file is read.
        ASSERT_TRUE(d->load_dat_File(pfad, false));
        d->get_Eeprom().get_Daten() = bytes;
        Reglerdaten_Auftrag a;
        // The position in baeume stands for the family: 0 is the Lirvo tree, 2 Pontor, 3 Morsk and
        // 4 the text pages. The mutants are imported into two of them.
        a.baeume[0] = lirvo;
        a.baeume[3] = morsk;
        a.verzeichnis = Datenverzeichnis;
        a.dat = d.get();
        a.pfad = pfad;
        a.listing = true;
        try {
            const Reglerdaten_Ergebnis e = import_Reglerdaten(a);
            // The test for null has to come first, because the lookup builds a string from the
            // pointer.
            if (e.fehler) {
                EXPECT_EQ(texte_ok.count(e.fehler), 1u) << e.fehler;
            }
        } catch (...) {
            ADD_FAILURE() << "an exception left the import";
        }
        for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
            size_t items = 0;
            // Visits the tree with a list of open items instead of recursion. Reading the text and
            // the object of every item is the actual check that nothing invalid was left behind.
            std::vector<Katalogitem> offen{t->GetRootItem()};
            while (!offen.empty()) {
                const Katalogitem e = offen.back();
                offen.pop_back();
                for (const Katalogitem& k : kinder(*t, e)) {
                    ++items;
                    (void)t->GetItemText(k);
                    (void)t->get_Objekt(k);
                    offen.push_back(k);
                }
            }
            // The walk counts descendants only, and the root makes up the difference of one.
            EXPECT_EQ(items + 1, t->GetCount());
        }
        // Stops at the first bad mutant, so its trace is not buried under those that follow.
        if (HasFailure())
            break;
    }
    if (sekunden)
        std::cout << "Reglerdaten mutants: " << nr << " loaded" << std::endl;
}

// The page templates of a function's kind, preloaded in memory, join under
// the function in the order of their number, bound to the function; templates
// of other kinds do not.
TEST_F(Reglerdaten, TemplatesOfTheKindAreBoundUnderTheFunction)
{
    // Handlers are registered for the whole process, so this one is added only if no earlier code
    // has done so. wxFileSystem takes over the pointer, and it must not be deleted here.
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    auto vorlage = [](const wxString& name, int index) {
        auto* g = new Gruppe_Obj("Vorlage");
        // The 1 and the 9 differ from the node 5 and the subindex 0 expected below. A template
        // that was copied without being bound to the function would therefore be noticed.
        g->add_Child(new CAN_Obj(1, index, 9, "Wert", 0, 135, 0, "Wert", -1, -1, -1), false);
        wxXmlDocument doc;
        doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "Vorlage"));
        // Passing the root as parent hangs the new node into the document, which frees it later.
        // The group is not part of the document and is deleted separately once it has been saved.
        auto* liste = new wxXmlNode(doc.GetRoot(), wxXML_ELEMENT_NODE, "Objekte");
        save_Objekte_xml(g, liste, wxString(), nullptr);
        delete g;
        wxMemoryOutputStream out;
        doc.Save(out);
        std::vector<char> bytes(out.GetLength());
        out.CopyTo(bytes.data(), bytes.size());
        // AddFile() makes its own copy of the bytes, so the local vector may end with the lambda.
        wxMemoryFSHandler::AddFile("Vorlagen/" + name, bytes.data(), bytes.size());
    };
    // The first part of the name is the kind and the last the number for sorting. Number 2 is
    // added before number 1, and "Kurve" also comes before "Uhr" in the alphabet, so the expected
    // order 0x1111, 0x2222 can only come from the number. No function of this device is of kind 3.
    vorlage("01_Kurve_2.xml", 0x2222);
    vorlage("01_Uhr_1.xml", 0x1111);
    vorlage("03_Andere_1.xml", 0x3333);
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    // The memory files outlive the test, and a later import of a function of kind 1 would pick
    // them up if they stayed.
    for (const char* n : {"01_Kurve_2.xml", "01_Uhr_1.xml", "03_Andere_1.xml"})
        wxMemoryFSHandler::RemoveFile(wxString("Vorlagen/") + n);

    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
        const Katalogitem f = pfad(*t, {"Funktionen", "1: Fußbodenheizung"});
        ASSERT_TRUE(f.IsOk());
        std::vector<int> indizes;
        for (const Katalogitem& k : kinder(*t, f)) {
            int bild = t->GetItemImage(k);
            // Templates are recognised by their image number 28. The other children of the
            // function are variables, parameters, switches and value groups.
            if (bild != 28)
                continue;
            auto* g = dynamic_cast<Gruppe_Obj*>(t->get_Objekt(k));
            ASSERT_NE(g, nullptr);
            auto* w = dynamic_cast<CAN_Obj*>(g->get_Childs());
            ASSERT_NE(w, nullptr);
            indizes.push_back(w->can_index);
            EXPECT_EQ(w->can_knoten, 5);
            EXPECT_EQ(w->can_subindex, 0);
            EXPECT_EQ(w->fkt_id, 1001);
            EXPECT_EQ(w->dat_numb, 7);
        }
        EXPECT_EQ(indizes, (std::vector<int>{0x1111, 0x2222}));
    }
}

// Under every record the interface-device tree offers its designation as a
// text object, as the touch and controller trees do.
TEST_F(Reglerdaten, InterfaceDeviceTreeOffersTheDesignationTextOfEachRecord)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    struct Fall
    {
        std::initializer_list<const char*> pfad;
        const char* bez;
    };
    for (const Fall& f : {Fall{{"Eingänge", "1: Außentemperatur"}, "Außentemperatur"},
                          Fall{{"Eingänge", "3: Wohnzimmer"}, "Wohnzimmer"},
                          Fall{{"Ausgänge", "3: Mischer"}, "Mischer"}}) {
        SCOPED_TRACE(f.bez);
        const Katalogitem r = pfad(*pontor, f.pfad);
        ASSERT_TRUE(r.IsOk());
        // The designation has to be the first child of the record.
        const Katalogitem b = kinder(*pontor, r).front();
        EXPECT_EQ(pontor->GetItemText(b), U(f.bez) + " Bezeichnung");
        // The normal and the selected state use the same image, so selecting the item does not
        // change its look.
        EXPECT_EQ(pontor->GetItemImage(b), 2);
        EXPECT_EQ(pontor->GetItemImage(b, Katalogknoten::AUSGEWAEHLT), 2);
        auto* o = dynamic_cast<Pontor_Obj*>(pontor->get_Objekt(b));
        ASSERT_NE(o, nullptr);
        // The exact class is compared because the cast above would also accept a derived one. The
        // object must be a plain text here, not a bus value.
        EXPECT_EQ(typeid(*o), typeid(Pontor_Obj));
        EXPECT_EQ(o->get_Bezeichnung(), U(f.bez) + " Bezeichnung");
        // The two names differ on purpose: the object is called "Außentemperatur Bezeichnung",
        // while the text it displays is the bare designation.
        EXPECT_EQ(o->Text, U(f.bez));
        EXPECT_EQ(o->Sondertype, 100);
        EXPECT_EQ(o->Sperre, 10);
        EXPECT_EQ(o->Einheit, 1);
        EXPECT_EQ(o->Syntax, "");
        // The record itself carries its value.
        EXPECT_NE(dynamic_cast<CAN_Pontor_Obj*>(pontor->get_Objekt(r)), nullptr);
    }

    // A function's designation is a locked bus value; its value groups have a
    // text label at (10, 10).
    const Katalogitem f = pfad(*pontor, {"Funktionen", "1: Fußbodenheizung"});
    ASSERT_TRUE(f.IsOk());
    const Katalogitem b = kinder(*pontor, f).front();
    EXPECT_EQ(pontor->GetItemText(b), U("Fußbodenheizung Bezeichnung"));
    EXPECT_EQ(pontor->GetItemImage(b), 5);
    // Unlike the designation of a record above, the one of a function is read from the bus. It
    // therefore has an address, the image 5 instead of 2, and an object name that starts with the
    // file name.
    auto* w = dynamic_cast<CAN_Pontor_Obj*>(pontor->get_Objekt(b));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get_Bezeichnung(), U("Regler.dat Fußbodenheizung Bezeichnung"));
    EXPECT_EQ(w->Text, U("Fußbodenheizung"));
    EXPECT_EQ(w->can_index, 0x280F);
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->can_subindex, 0);
    EXPECT_EQ(w->Sperre, 10);
    EXPECT_EQ(w->fkt_typ, 1);
    EXPECT_EQ(w->dat_numb, 7);
    auto* g = dynamic_cast<Gruppe_Obj*>(pontor->get_Objekt(pfad(*pontor, {"Funktionen", "1: Fußbodenheizung", "Heizkurve"})));
    ASSERT_NE(g, nullptr);
    auto* label = dynamic_cast<Pontor_Obj*>(g->get_Childs());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, U("Heizkurve"));
    EXPECT_EQ(label->Sondertype, 100);
    EXPECT_EQ(label->get_x_l(), 10);
    EXPECT_EQ(label->get_y_o(), 10);
    // The label and three values make four children, the same number as in the controller tree's
    // group.
    EXPECT_EQ(g->count_Childs(), 4);
}

// The text-page tree takes the same values, parameters and switches as the
// other trees, as text-page lines: no designation text under a record, whose
// node carries its designation line and its value line as a group.
TEST_F(Reglerdaten, TextPageTreeOffersTheValuesParametersAndSwitchesOfTheImport)
{
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    EXPECT_EQ(textfo->get_Devices(), std::vector<int>{135});
    struct Fall
    {
        std::initializer_list<const char*> pfad;
        std::vector<wxString> texte;
    };
    // A record has three children here and not four, because its designation is part of the
    // record's own group. A parameter such as "Sendeintervall" is itself a node with three
    // children: designation, value, and a group of the two that has the parameter's name.
    const Fall faelle[] = {
        {{"Eingänge"}, U({"1: Außentemperatur", "2: Kollektor 2", "3: Wohnzimmer"})},
        {{"Eingänge", "1: Außentemperatur"},
         U({"Außentemperatur Messwert", "Außentemperatur Status", "Außentemperatur Name"})},
        {{"CAN-Bus"},
         U({"CAN-Knoten", "Sendeintervall", "CAN-Digitaleingänge", "CAN-Analogeingänge", "CAN-Digitalausgänge",
            "CAN-Analogausgänge"})},
        {{"CAN-Bus", "Sendeintervall"}, U({"Sendeintervall Bezeichnung", "Sendeintervall Wert", "Sendeintervall"})},
        {{"Funktionen", "1: Fußbodenheizung", "Parameter"},
         U({"Raumsolltemperatur", "Absenktemperatur", "Steilheit", "Niveau", "Abschaltbedingungen"})},
        {{"Funktionen", "1: Fußbodenheizung", "Schaltflächen"}, U({"Quittieren", "Ein", "Party"})},
        {{"Funktionen", "2: Handschaltung", "Schaltflächen"}, U({"Aus", "Stufe 1", "Hand"})},
        {{"Grundeinstellungen"}, U({"Sprache", "Sommerzeit"})},
        {{"Ausgänge", "3: Mischer"}, U({"Mischer Zustand", "Mischer Handbetrieb", "Mischer Name"})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(*f.pfad.begin());
        const Katalogitem i = pfad(*textfo, f.pfad);
        ASSERT_TRUE(i.IsOk());
        EXPECT_EQ(texte(*textfo, i), f.texte);
    }

    // Values and parameters are value lines, switches button lines, each
    // with the bus address of its value.
    struct Wert
    {
        std::initializer_list<const char*> pfad;
        // The expected images follow the kind of line: 5 for a locked value with sperre 10, 3 for
        // a value that can be set, and 25 for a button.
        int index, subindex, sperre, fkt_id, bild;
        // Null means that the object's name is not checked for this row.
        const char* bezeichnung;
        bool knopf = false;
    };
    // The designation of a parameter lies 0x1000 above its value, so 0x2801 leads to 0x3801, and
    // it is locked although the value can be set.
    const Wert werte[] = {
        {{"Eingänge", "1: Außentemperatur", "Außentemperatur Messwert"},
         0x2001,
         0,
         10,
         -1,
         5,
         "Regler.dat: Außentemperatur Messwert"},
        {{"Eingänge", "3: Wohnzimmer", "Wohnzimmer Status"}, 0x2002, 2, 10, -1, 5, "Regler.dat: Wohnzimmer Status"},
        {{"CAN-Bus", "Sendeintervall"}, 0x2801, 0, 0, -1, 3, "Regler.dat: CAN-Einstellungen Sendeintervall"},
        {{"CAN-Bus", "Sendeintervall", "Sendeintervall Wert"},
         0x2801,
         0,
         0,
         -1,
         3,
         "Regler.dat: CAN-Einstellungen Sendeintervall"},
        {{"CAN-Bus", "Sendeintervall", "Sendeintervall Bezeichnung"},
         0x3801,
         0,
         10,
         -1,
         5,
         "Regler.dat: CAN-Einstellungen Sendeintervall Bezeichnung"},
        {{"Funktionen", "3: Bad 2", "Parameter", "Parameter 3 1"}, 0x2073, 2, 0, 1003, 3, nullptr},
        {{"Funktionen", "1: Fußbodenheizung", "Schaltflächen", "Party"}, 0x2511, 0, 0, 1001, 25, nullptr, true},
        {{"Grundeinstellungen", "Sommerzeit"}, 0x2A01, 3, 0, -1, 3, "Regler.dat Sommerzeit"},
        {{"Ausgänge", "5: Bad", "Bad Zustand"}, 0x3021, 4, 10, -1, 5, "Regler.dat: Bad Zustand"},
    };
    for (const Wert& w : werte) {
        SCOPED_TRACE(wxString::Format("%04X", w.index));
        const Katalogitem i = pfad(*textfo, w.pfad);
        ASSERT_TRUE(i.IsOk());
        Objekt* o = textfo->get_Objekt(i);
        // The class depends on the row, so the cast is chosen by knopf. The address is then read
        // through the base that value lines and button lines share.
        EXPECT_TRUE(w.knopf ? dynamic_cast<Button_Obj_TextFo*>(o) != nullptr
                            : dynamic_cast<Value_Obj_TextFo*>(o) != nullptr);
        auto* a = dynamic_cast<CAN_attributes*>(o);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->can_knoten, 5);
        EXPECT_EQ(a->can_index, w.index);
        EXPECT_EQ(a->can_subindex, w.subindex);
        EXPECT_EQ(a->dev_id, 135);
        EXPECT_EQ(a->dat_numb, 7);
        EXPECT_EQ(a->fkt_id, w.fkt_id);
        EXPECT_EQ(o->Sperre, w.sperre);
        EXPECT_EQ(textfo->GetItemImage(i), w.bild);
        if (w.bezeichnung) {
            EXPECT_EQ(o->get_Bezeichnung(), U(w.bezeichnung));
        }
    }

    // A record node: its designation line, then its value line.
    const Katalogitem r = pfad(*textfo, {"Eingänge", "1: Außentemperatur"});
    EXPECT_EQ(textfo->GetItemImage(r), 27);
    EXPECT_EQ(textfo->GetItemImage(r, Katalogknoten::AUSGEWAEHLT), 27);
    auto* g = dynamic_cast<Gruppe_Obj*>(textfo->get_Objekt(r));
    ASSERT_NE(g, nullptr);
    // The number of children is asserted before the chain is followed, since the code below relies
    // on a second child behind the first.
    ASSERT_EQ(g->count_Childs(), 2);
    auto* bez = dynamic_cast<Value_Obj_TextFo*>(g->get_Childs());
    ASSERT_NE(bez, nullptr);
    // The designation line uses the index of the record's "Name" value, 0x2004, and the value line
    // the measured value at 0x2001. Both lines belong to the same input.
    EXPECT_EQ(bez->can_index, 0x2004);
    EXPECT_EQ(bez->Text, U("Außentemperatur"));
    EXPECT_EQ(bez->Sondertype, 100);
    auto* wert = dynamic_cast<Value_Obj_TextFo*>(bez->get_next());
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->can_index, 0x2001);
    EXPECT_EQ(wert->can_knoten, 5);
    EXPECT_EQ(wert->dat_numb, 7);

    // A parameter's group "grp_par": its name line at the index + 0x1000, then its value line.
    const Katalogitem p = kinder(*textfo, pfad(*textfo, {"CAN-Bus", "Sendeintervall"})).back();
    EXPECT_EQ(textfo->GetItemImage(p), 27);
    auto* pg = dynamic_cast<Gruppe_Obj*>(textfo->get_Objekt(p));
    ASSERT_NE(pg, nullptr);
    EXPECT_EQ(pg->get_Bezeichnung(), "grp_par");
    ASSERT_EQ(pg->count_Childs(), 2);
    auto* name = dynamic_cast<Value_Obj_TextFo*>(pg->get_Childs());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->can_index, 0x3801);
    EXPECT_EQ(name->Text, "Sendeintervall");
    EXPECT_EQ(name->align, 0);
    auto* pw = dynamic_cast<Value_Obj_TextFo*>(name->get_next());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->can_index, 0x2801);
    EXPECT_EQ(pw->Sperre, 0);
}

// The import opens the trees' roots, not the data file's item, after the inputs.
TEST_F(Reglerdaten, TheImportExpandsTheRootsOfTheTouchInterfaceAndControllerTrees)
{
    // The roots are closed first, so that an open root afterwards can only be the work of the
    // import. The text-page tree is closed as well and has to stay that way.
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, pontor, morsk, textfo})
        t->Collapse(t->GetRootItem());
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, pontor, morsk}) {
        SCOPED_TRACE(t->GetItemText(t->GetRootItem()));
        EXPECT_TRUE(t->IsExpanded(t->GetRootItem()));
        // The item of the file stays closed, so the user sees the new file listed but not its
        // branches.
        EXPECT_FALSE(t->IsExpanded(kinder(*t, t->GetRootItem()).back()));
    }
    EXPECT_FALSE(textfo->IsExpanded(textfo->GetRootItem()));
}

// Loaded into a project through its tree manager, a controller's file offers
// its values in the project's text-page tree; a value dragged from there lands
// on a text page as its value line with the value's bus address.
TEST_F(Reglerdaten, AValueOfTheTextPageTreeDropsOntoATextPageWithItsAddress)
{
    wxFileName::Mkdir(tmp.file("p"));
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    TextFo_Seite* s = baumtest::neue_Textseite(p);
    ASSERT_TRUE(s);
    // The page's drop target is fetched before the import, and the dragged object is later dropped
    // onto it directly.
    auto ziel = seitentest::ziel_der_Seite(*s);
    ASSERT_TRUE(ziel);
    // The file number is passed by pointer. It is 3 here and not the 7 of the other tests, and it
    // has to come back in dat_numb of the dropped object.
    int numb = 3;
    ASSERT_TRUE(p.get_TreeVerwaltung()->load_dat_Datei(schreibe(geraet_135().text), false, &numb, -1));
    EXPECT_TRUE(boxen.empty());
    // Index 4 is the text-page tree, the same position it has in the import's own list of trees.
    myTrees* t = p.get_Tree_by_index(4);
    ASSERT_TRUE(t);
    const Katalogitem i = pfad(*t, {"Eingänge", "2: Kollektor 2", "Kollektor 2 Messwert"});
    ASSERT_TRUE(i.IsOk());

    baumtest::lasse_fallen(*ziel, t->get_Objekt(i), 40, 30);
    // The page must hold exactly one object before the first one is looked at. A drop that was
    // refused ends the test here.
    ASSERT_EQ(s->get_aktuelle_Liste()->count_Objekte(), 1);
    auto* w = dynamic_cast<Value_Obj_TextFo*>(s->get_aktuelle_Liste()->first);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(typeid(*w), typeid(Value_Obj_TextFo));
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->can_index, 0x2001);
    // The dropped object keeps the complete address of the dragged value: the second input has
    // subindex 1, and fkt_id remains -1 because an input belongs to no function.
    EXPECT_EQ(w->can_subindex, 1);
    EXPECT_EQ(w->dat_numb, 3);
    EXPECT_EQ(w->dev_id, 135);
    EXPECT_EQ(w->fkt_id, -1);
    EXPECT_EQ(w->get_Bezeichnung(), U("Regler.dat: Kollektor 2 Messwert"));
}

namespace {
// A family's tree that only the tests register: it answers the import with
// groups named after what was asked, and keeps the value groups it was given.
class Testziel : public myTrees, public Reglerdaten_Ziel
{
public:
    // The root has to exist before the import runs, since the test later reads the children of
    // GetRootItem().
    explicit Testziel(TreeVerwaltung* v) : myTrees(v) { AddRoot("Test"); }
    // Declares that this tree wants the controller data.
    bool takes_Reglerdaten() const override { return true; }

    Objekt* Bezeichnungstext(const wxString& name, const wxString&) override { return new Gruppe_Obj("T:" + name); }
    // Records each request as name, file number, index in hexadecimal and subindex, joined by
    // colons. The first function gives an entry that ends in ":7:280F:0".
    Objekt* Bezeichnungswert(const Bezeichnungsanfrage& a) override
    {
        bezeichnungswerte.push_back(wxString::Format("%s:%d:%04X:%d", a.bez, a.stand.dat_numb, a.index, a.subindex));
        return new Gruppe_Obj(a.bez);
    }
    // The first field of the tab-separated description line becomes the name of the attached
    // object. Returning null tells the import that there is no value object to go on with, and it
    // has to carry on regardless.
    Objekt* Wert_Items(const Reglerdaten_Stand&, const wxString& zeile, const wxString& bez, int,
                       const Katalogitem& eltern, bool) override
    {
        AppendItem(eltern, "W:" + bez, 3, 3, new Gruppe_Obj(zeile.BeforeFirst('\t')));
        ++werte;
        return nullptr;
    }
    // The prefixes "P:", "S:", "W:" and "G:" show in the item text which method was called. The
    // group pointer the import passes in is left untouched.
    void Parameter_Items(const Reglerdaten_Stand&, const wxString& zeile, int, const wxString&,
                         const Katalogitem& eltern, Gruppe_Obj**, int, int, int) override
    {
        AppendItem(eltern, "P:" + zeile.BeforeFirst('\t'));
    }
    void Schalter_Items(const Reglerdaten_Stand&, const wxString& zeile, const wxString&, int, const wxString&,
                        const Katalogitem& eltern, Gruppe_Obj**, int, int, int) override
    {
        AppendItem(eltern, "S:" + zeile.BeforeFirst('\t'));
    }
    // Only the calls are counted. The objects passed in are not used.
    void setze_Satz(const Katalogitem&, Objekt*, Objekt*) override { ++saetze; }
    // The item text joins the zero-based function number and the kind, so the first function of
    // kind 1 gives "G:0:1".
    void Funktionsgruppen(const Reglerdaten_Stand&, const Katalogitem& funktion, int i, int, int art) override
    {
        AppendItem(funktion, wxString::Format("G:%d:%d", i, art));
    }
    int werte = 0, saetze = 0;
    std::vector<wxString> bezeichnungswerte;
};

// Every item text below `e`, depth first.
void alle_Texte(const myTrees& t, const Katalogitem& e, std::vector<wxString>& aus)
{
    // Adds a parent before its children and leaves out the text of e itself, like alle_texte
    // further up, whose name differs only in the case of one letter.
    for (const Katalogitem& k : kinder(t, e)) {
        aus.push_back(t.GetItemText(k));
        alle_Texte(t, k, aus);
    }
}
}  // namespace

// The import names no family: a tree of a further index that implements the
// import's interface gets the data file's branches with its own objects, and
// the families' trees get what they got without it.
TEST_F(Reglerdaten, ATreeOfAFurtherFamilyTakesTheImportThroughItsInterface)
{
    // The first run supplies the comparison list, made without the additional tree. It also leaves
    // the loaded data and the file on disk for the second run.
    ASSERT_EQ(importiere(geraet_135().text), nullptr);
    std::vector<wxString> ohne;
    alle_Texte(*lirvo, lirvo->GetRootItem(), ohne);

    // The same file again into new trees, with the test family's at index 6.
    auto* lirvo2 = baumtest::neuer_Baum<Lirvo_Tree>(rahmen);
    auto* test = baumtest::neuer_Baum<Testziel>(rahmen);
    // The request is filled by hand, because importiere() serves the fixture's own trees. File
    // number and path equal those of the first run, so a difference in the result can only come
    // from the additional tree.
    Reglerdaten_Auftrag a;
    a.baeume[0] = lirvo2;
    a.baeume[2] = baumtest::neuer_Baum<Pontor_Tree>(rahmen);
    a.baeume[3] = baumtest::neuer_Baum<Morsk_Tree>(rahmen);
    a.baeume[4] = baumtest::neuer_Baum<TextFo_Tree>(rahmen);
    a.baeume[6] = test;
    a.verzeichnis = Datenverzeichnis;
    a.dat = dat.get();
    a.pfad = tmp.file("Regler.dat");
    a.dat_numb = 7;
    ASSERT_EQ(import_Reglerdaten(a).fehler, nullptr);
    std::vector<wxString> mit;
    alle_Texte(*lirvo2, lirvo2->GetRootItem(), mit);
    // Compares every text at every depth and in order, not just the branches.
    EXPECT_EQ(mit, ohne);

    // The data file's item and its branches, as in every tree.
    ASSERT_EQ(kinder(*test, test->GetRootItem()).size(), 1u);
    const Katalogitem datei = kinder(*test, test->GetRootItem())[0];
    EXPECT_EQ(test->GetItemText(datei), "Regler.dat");
    // The branches are made by the import itself and not by the tree, so a foreign tree has to
    // show the same ones as lirvo.
    EXPECT_EQ(texte(*test, datei), texte(*lirvo2, kinder(*lirvo2, lirvo2->GetRootItem()).back()));
    std::vector<wxString> eigene;
    alle_Texte(*test, datei, eigene);
    // Looks for a prefix anywhere below the file's item, as the rest of the text depends on the
    // description files.
    auto hat = [&](const wxString& anfang) {
        return std::any_of(eigene.begin(), eigene.end(), [&](const wxString& t) { return t.StartsWith(anfang); });
    };
    EXPECT_TRUE(hat("W:"));
    EXPECT_TRUE(hat("P:"));
    EXPECT_TRUE(hat("G:0:1"));  // the first function, of kind 1
    EXPECT_GT(test->werte, 0);
    EXPECT_GT(test->saetze, 0);
    // Each function's designation value, with the file's number and the designation index.
    ASSERT_EQ(test->bezeichnungswerte.size(), 3u);
    EXPECT_TRUE(test->bezeichnungswerte[0].EndsWith(":7:280F:0")) << test->bezeichnungswerte[0];
}

}  // namespace Reglerdaten_Import_guitest
