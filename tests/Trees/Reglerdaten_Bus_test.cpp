// The controller import's M-Bus, Modbus, KNX and Trell-bus values, fixed
// values, system values and Mirsa devices, on fixture data files and this
// program's own description files: headers by device, model and layout,
// designations, bus addresses, the listing and the failures.
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Trees/Baumobjekte.h"
#include "reglerdaten_testhilfen.h"
#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <set>

namespace Reglerdaten_Bus_test {

namespace {

using namespace reglertest;

// Holds the controller import to what it must leave in the touch tree (lirvo) and the controller
// tree (morsk). A test writes a data image with Bildtext, runs it through importiere, and then
// hands item texts as a path to the two helpers, which look the item up in both trees and compare
// its address or its children. The import has to come first, because the helpers read the trees
// and the device id it left behind. An ASSERT that fails inside a helper ends that helper alone;
// the test that called it goes on.
class Reglerdaten_Bus : public Reglerdaten
{
protected:
    // Bus address and lock of the item at `pfad`, in both trees alike.
    void adresse(std::initializer_list<const char*> p, int index, int subindex, int sperre, int fkt_id = -1,
                 int fkt_typ = -1)
    {
        // The element type is spelled out so that pointers to two different tree classes can stand
        // in one list as myTrees*. A failed ASSERT for the first tree returns from the helper, so
        // the second tree is then not looked at.
        for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
            SCOPED_TRACE(wxString::Format("%04X in tree %d", index, t == lirvo ? 0 : 3));
            const Katalogitem i = pfad(*t, p);
            ASSERT_TRUE(i.IsOk());
            // get_Objekt gives the general object type, while the bus address sits in
            // CAN_attributes. The cast reaches it whatever the concrete class is, and gives null
            // for an object without an address, which the next line has to catch before the fields
            // are read.
            auto* a = dynamic_cast<CAN_attributes*>(t->get_Objekt(i));
            ASSERT_NE(a, nullptr);
            // Node 5 here and data number 7 below hold for every address these tests check, so
            // callers do not pass them. The device id is read from the data object instead,
            // because it changes with the imported image.
            EXPECT_EQ(a->can_knoten, 5);
            EXPECT_EQ(a->can_index, index);
            EXPECT_EQ(a->can_subindex, subindex);
            EXPECT_EQ(a->dev_id, dat->get_Device());
            EXPECT_EQ(a->dat_numb, 7);
            EXPECT_EQ(a->fkt_id, fkt_id);
            EXPECT_EQ(a->fkt_typ, fkt_typ);
            EXPECT_EQ(t->get_Objekt(i)->Sperre, sperre);
        }
    }
    // `mit_Schaltergruppen`, when given, is what the controller tree shows:
    // a two-state switch followed by its switch group of the same name.
    void texte_unter(std::initializer_list<const char*> p, const std::vector<wxString>& erwartet,
                     const std::vector<wxString>& mit_Schaltergruppen = {})
    {
        for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
            // The trace shows the last element of the path, so the path must hold at least one
            // text. The 0 and 3 are labels for the message and do not index anything.
            SCOPED_TRACE(wxString(*(p.end() - 1)) + wxString::Format(" in tree %d", t == lirvo ? 0 : 3));
            const Katalogitem i = pfad(*t, p);
            ASSERT_TRUE(i.IsOk());
            // An empty second list means that both trees must read the same. A caller therefore
            // cannot use it to say that the controller tree has no children there.
            const bool gruppen = t == morsk && !mit_Schaltergruppen.empty();
            EXPECT_EQ(texte(*t, i), gruppen ? mit_Schaltergruppen : erwartet);
        }
    }
};

}  // namespace

// Which bus headers a file gets, by device id, model and layout version.
TEST_F(Reglerdaten_Bus, BusHeadersByDeviceModelAndLayout)
{
    // The rows name device, model, layout in that order, whereas Bildtext takes device, layout,
    // model. The call in the loop swaps them: {141, 2, 15} becomes Bildtext(141, 15, 2).
    struct Fall
    {
        int geraet, modell, version;
        std::vector<wxString> koepfe;  // "header" or "header/subheader"
    };
    // Two forms of the Trell section: this one has inputs alone and is expected at layouts 13 to
    // 15, the next one adds the outputs and is expected from layout 16 on.
    const std::vector<wxString> trell_alt = U({"Trell-Bus", "Trell-Bus/Trell-Eingang"});
    const std::vector<wxString> trell = U({"Trell-Bus", "Trell-Bus/Trell-Eingang", "Trell-Bus/Trell-Ausgang"});
    // Takes its first list by value, so the shared lists stay as they are while the copy grows.
    // The order of nesting matters, since whole vectors are compared: mit(mit(M-Bus, modbus),
    // trell) demands M-Bus first, then Modbus, then Trell.
    auto mit = [](std::vector<wxString> a, const std::vector<wxString>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<wxString> modbus = U({"Modbus", "Modbus/Modbus-Eingang", "Modbus/Modbus-Ausgang"});
    // Neighbouring rows differ in one number to pin one condition. Device 141 gets Modbus with
    // model 1, KNX with model 2 and neither with model 0. Device 143 has no Modbus at layout 13,
    // Modbus inputs at 14, and outputs as well at 16.
    const Fall faelle[] = {
        {141, 1, 16, mit(mit(U({"M-Bus Eingang"}), modbus), trell)},
        {141, 2, 16, mit(U({"M-Bus Eingang", "KNX", "KNX/KNX-Eingang", "KNX/KNX-Ausgang"}), trell)},
        {141, 2, 15, mit(U({"M-Bus Eingang", "KNX", "KNX/KNX-Eingang"}), trell_alt)},
        {141, 0, 16, mit(U({"M-Bus Eingang"}), trell)},
        {136, 1, 21, mit(U({"M-Bus Eingang"}), trell)},
        {136, 0, 21, trell},
        {145, 0, 16, mit(U({"M-Bus Eingang"}), trell)},
        {145, 1, 16, mit(modbus, trell)},
        {143, 0, 13, trell_alt},
        {143, 0, 14, mit(U({"Modbus", "Modbus/Modbus-Eingang"}), trell_alt)},
        {143, 0, 16, mit(modbus, trell)},
        {140, 0, 16, trell},
        {135, 0, 15, trell_alt},
    };
    // The device also has headers that are no bus, such as the inputs or the system values. They
    // are passed over, so a change there does not disturb this test.
    const std::set<wxString> bus = {U("M-Bus Eingang"), "Modbus", "KNX", "Trell-Bus"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(wxString::Format("%d model %d layout %d", f.geraet, f.modell, f.version));
        ASSERT_EQ(importiere(Bildtext(f.geraet, f.version, f.modell).text), nullptr);
        for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
            std::vector<wxString> koepfe;
            // The device just imported is taken to be the last child of the root. Taking the first
            // child instead could read the result of an earlier row.
            const Katalogitem d = kinder(*t, t->GetRootItem()).back();
            for (const Katalogitem& k : kinder(*t, d)) {
                if (!bus.count(t->GetItemText(k)))
                    continue;
                EXPECT_TRUE(t->IsBold(k));
                koepfe.push_back(t->GetItemText(k));
                // Below Modbus, KNX and Trell-Bus stand subheaders for the directions, which
                // belong in the expected list. M-Bus has none: its children would be the records
                // themselves, so it is checked for being empty instead.
                if (t->GetItemText(k) != U("M-Bus Eingang"))
                    for (const Katalogitem& u : kinder(*t, k))
                        koepfe.push_back(t->GetItemText(k) + "/" + t->GetItemText(u));
                // No records were written: every header is empty.
                if (t->GetItemText(k) == U("M-Bus Eingang")) {
                    EXPECT_TRUE(kinder(*t, k).empty());
                }
            }
            EXPECT_EQ(koepfe, f.koepfe);
            // Looking the header up by name works for each row, because every row of the table
            // expects a Trell-Bus section.
            EXPECT_EQ(t->GetItemImage(kind(*t, d, "Trell-Bus")), 19);
        }
    }
}

// Checks how a record turns into an item. The label counts from 1 while the subindex counts from
// 0, so "64: Freigabe" has subindex 63. Unused records leave a gap and the later ones keep their
// numbers, as in 1, 3, 4, 64.
TEST_F(Reglerdaten_Bus, BusRecordsTheirDesignationsAndValues)
{
    ASSERT_EQ(importiere(bus_141().text), nullptr);
    // The texts are compared exactly, blanks included: "4:  3" has two blanks after the colon. A
    // record with an empty designation still gets its item, as "3: " among the Modbus outputs
    // shows.
    texte_unter({"M-Bus Eingang"}, U({"1: Freigabe", "3: Wohnzimmer", "4:  3", "64: Freigabe"}));
    texte_unter({"M-Bus Eingang", "1: Freigabe"},
                U({"Freigabe Bezeichnung", "Freigabe Messwert", "Freigabe Status", "Freigabe Name"}));
    texte_unter({"Modbus", "Modbus-Eingang"}, U({"1: Außentemperatur CAN"}));
    texte_unter({"Modbus", "Modbus-Eingang", "1: Außentemperatur CAN"},
                U({"Außentemperatur CAN Bezeichnung", "Außentemperatur CAN Messwert",
                   "Außentemperatur CAN Zeitüberschreitung", "Außentemperatur CAN Name"}));
    texte_unter({"Modbus", "Modbus-Ausgang"}, U({"1: Pumpe CAN", "3: "}));
    texte_unter({"Modbus", "Modbus-Ausgang", "1: Pumpe CAN"},
                U({"Pumpe CAN Bezeichnung", "Pumpe CAN Wert", "Pumpe CAN Sendeintervall", "Pumpe CAN Name"}));
    texte_unter({"Trell-Bus", "Trell-Eingang"}, U({"1: Trell Kontakt", "2: Trell Fühler", "3: Bad"}));
    texte_unter({"Trell-Bus", "Trell-Ausgang"}, U({"1: Trell Sollwert"}));
    texte_unter({"Trell-Bus", "Trell-Ausgang", "1: Trell Sollwert"},
                U({"Trell Sollwert Bezeichnung", "Trell Sollwert Wert", "Trell Sollwert Name"}));

    // The record node carries its "_01" value; the subindex is the record's index.
    adresse({"M-Bus Eingang", "64: Freigabe"}, 0x2141, 63, 10);
    // The same record number leads to a different index for each of its values: an M-Bus record
    // has its measured value at 0x2141 and its status at 0x2142, both with the record's subindex,
    // here 2 for label 3.
    adresse({"M-Bus Eingang", "3: Wohnzimmer", "Wohnzimmer Status"}, 0x2142, 2, 10);
    adresse({"Modbus", "Modbus-Ausgang", "3: "}, 0x2161, 2, 10);
    // The send interval is the one value in this group of checks with lock 0; the others carry 10.
    adresse({"Modbus", "Modbus-Ausgang", "1: Pumpe CAN", "Pumpe CAN Sendeintervall"}, 0x2162, 0, 0);
    adresse({"Trell-Bus", "Trell-Eingang", "2: Trell Fühler"}, 0x2191, 1, 10);
    adresse({"Trell-Bus", "Trell-Ausgang", "1: Trell Sollwert"}, 0x21A1, 0, 10);
}

// With the special-items flag the Trell outputs take the inputs' special
// values; Modbus outputs their own.
TEST_F(Reglerdaten_Bus, SpecialItemsOfTheBusRecords)
{
    // The flag has to be set while the import runs, since that is when the items are made. It goes
    // back to "0" straight afterwards, so that later imports give the normal set of items again.
    Registry().write_string("S_C_O", "1");
    ASSERT_EQ(importiere(bus_141().text), nullptr);
    Registry().write_string("S_C_O", "0");
    texte_unter({"M-Bus Eingang", "1: Freigabe"}, U({"Freigabe Bezeichnung", "Freigabe Messwert", "Freigabe Status",
                                                    "Freigabe Rohwert", "Freigabe Name"}));
    texte_unter({"Trell-Bus", "Trell-Ausgang", "1: Trell Sollwert"},
                U({"Trell Sollwert Bezeichnung", "Trell Sollwert Wert", "Trell Sollwert Rohwert",
                   "Trell Sollwert Name"}));
    // The index shows where the value comes from: 0x2193 lies beside the Trell inputs' 0x2191,
    // although the output's own value is at 0x21A1. The Modbus output below stays in its own
    // range, with 0x2163 after 0x2161 and 0x2162.
    adresse({"Trell-Bus", "Trell-Ausgang", "1: Trell Sollwert", "Trell Sollwert Rohwert"}, 0x2193, 0, 10);
    adresse({"Modbus", "Modbus-Ausgang", "1: Pumpe CAN", "Pumpe CAN Rohwert"}, 0x2163, 0, 10);
}

// Runs the import with the listing switched on and searches the collected text. Headings count
// records from 1, the lines below them give the subindex from 0 and the index in hexadecimal
// without a prefix. The designation item of the tree gets no line of its own.
TEST_F(Reglerdaten_Bus, BusListingOfTheCommandLine)
{
    std::string liste;
    ASSERT_EQ(importiere(bus_141().text, true, &liste), nullptr);
    // The block ends with the heading of the next record in use. As that is 3, the match also
    // proves that nothing was printed for record 2 in between.
    const std::string mbus = "MBus-Eingang 1\n"
                             "Knoten: 5,\tIndex: 2141,\tSubindex: 0,\tBezeichnung: Freigabe Messwert\n"
                             "Knoten: 5,\tIndex: 2142,\tSubindex: 0,\tBezeichnung: Freigabe Status\n"
                             "Knoten: 5,\tIndex: 2144,\tSubindex: 0,\tBezeichnung: Freigabe Name\n"
                             "\n\n"
                             "MBus-Eingang 3\n";
    EXPECT_NE(liste.find("\n\n" + mbus), std::string::npos) << liste;
    // Ending on "Fixwert 1" pins the order of the sections: the fixed values follow directly after
    // the single Trell output.
    const std::string trell = "Trell-Ausgang 1\n"
                              "Knoten: 5,\tIndex: 21A1,\tSubindex: 0,\tBezeichnung: Trell Sollwert Wert\n"
                              "Knoten: 5,\tIndex: 21A4,\tSubindex: 0,\tBezeichnung: Trell Sollwert Name\n"
                              "\n\n"
                              "Fixwert 1\n";
    EXPECT_NE(liste.find(trell), std::string::npos) << liste;
    for (const char* z : {"ModBus-Eingang 1\n", "ModBus-Ausgang 1\n", "ModBus-Ausgang 3\n", "Trell-Eingang 3\n"})
        EXPECT_NE(liste.find(z), std::string::npos) << z;
    // Unused records must not even leave a heading, so these strings are searched for in order not
    // to be found.
    for (const char* z : {"ModBus-Ausgang 2\n", "Trell-Ausgang 2\n", "MBus-Eingang 2\n"})
        EXPECT_EQ(liste.find(z), std::string::npos) << z;
}

// Fixed values: kind 1 value and switch, kind 2 value with its designation
// table, kind 3 switch only; kind 0 is left out.
TEST_F(Reglerdaten_Bus, FixedValuesByKind)
{
    // The fourth byte of each record is its kind: {0, 1, 0, 1} is kind 1, {1, 2, 2, 3} is kind 3.
    // Record index 3 is never written and so has kind 0. The name stored at user designation 0 is
    // what the last record, with index 4, reads.
    Bildtext b(135, 16);
    b.name(0, "Wohnzimmer");
    b.satz(EEP_FESTWERT, 0, {0, 1, 0, 1})
        .satz(EEP_FESTWERT, 1, {0, 1, 0, 2, 0, 0, 5})
        .satz(EEP_FESTWERT, 2, {1, 2, 2, 3})
        .satz(EEP_FESTWERT, 4, {3, 0, 0, 1});  // group = count 3: user designation 0
    std::string liste;
    ASSERT_EQ(importiere(b.text, true, &liste), nullptr);
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk}) {
        const Katalogitem f = pfad(*t, {"Fixwerte"});
        ASSERT_TRUE(f.IsOk());
        EXPECT_EQ(t->GetItemImage(f), 18);
        EXPECT_TRUE(t->IsBold(f));
        for (const Katalogitem& k : kinder(*t, f))
            EXPECT_EQ(t->GetItemImage(k), 3);
    }
    // Label 4 is missing because record index 3 has kind 0; the record after it is still "5", not
    // "4".
    texte_unter({"Fixwerte"}, U({"1: Sollwert fix", "2: Kennwert", "3: Freigabeschalter 2", "5: Wohnzimmer"}));
    // The touch tree shows the switch once. The controller tree shows the same text twice in a
    // row, first the switch and then its group, which is why a second list is given.
    texte_unter({"Fixwerte", "1: Sollwert fix"},
                U({"Sollwert fix Bezeichnung", "Sollwert fix Fixwert", "Sollwert fix", "Sollwert fix Name"}),
                U({"Sollwert fix Bezeichnung", "Sollwert fix Fixwert", "Sollwert fix", "Sollwert fix",
                   "Sollwert fix Name"}));
    texte_unter({"Fixwerte", "2: Kennwert"}, U({"Kennwert Bezeichnung", "Kennwert Fixwert", "Kennwert Name"}));
    texte_unter({"Fixwerte", "3: Freigabeschalter 2"},
                U({"Freigabeschalter 2 Bezeichnung", "Freigabeschalter 2", "Freigabeschalter 2 Name"}),
                U({"Freigabeschalter 2 Bezeichnung", "Freigabeschalter 2", "Freigabeschalter 2",
                   "Freigabeschalter 2 Name"}));
    // The record's own node carries an address too. Index 0x2C00 is common to the fixed values and
    // the subindex tells them apart, so label 2 means subindex 1. The name has index 0x2C01 and
    // another lock.
    adresse({"Fixwerte", "1: Sollwert fix"}, 0x2C00, 0, 0);
    adresse({"Fixwerte", "2: Kennwert"}, 0x2C00, 1, 0);
    adresse({"Fixwerte", "5: Wohnzimmer", "Wohnzimmer Name"}, 0x2C01, 4, 10);

    // Switch kinds: 5 beside a value, 4 alone; a switch-only value's node offers its switch.
    auto knopf = [&](const Katalogitem& i) { return dynamic_cast<Button_Obj_Morsk*>(morsk->get_Objekt(i)); };
    // Two siblings read "Sollwert fix" here, the switch and its group. The null check makes sure
    // that the path led to the button before its kind is read.
    const Katalogitem s1 = pfad(*morsk, {"Fixwerte", "1: Sollwert fix", "Sollwert fix"});
    ASSERT_NE(knopf(s1), nullptr);
    EXPECT_EQ(knopf(s1)->get_typ(), 5);
    const Katalogitem s3 = pfad(*morsk, {"Fixwerte", "3: Freigabeschalter 2", "Freigabeschalter 2"});
    ASSERT_NE(knopf(s3), nullptr);
    EXPECT_EQ(knopf(s3)->get_typ(), 4);
    EXPECT_EQ(knopf(s3)->can_index, 0x2C00);
    EXPECT_EQ(knopf(s3)->can_subindex, 2);
    const Katalogitem n3 = pfad(*morsk, {"Fixwerte", "3: Freigabeschalter 2"});
    // A switch-only value has no value object to offer at its node, so the node holds a button of
    // the same kind 4 as the item below it. The node of a kind 2 value holds a CAN_Qztech_Obj
    // instead.
    ASSERT_NE(knopf(n3), nullptr);
    EXPECT_EQ(knopf(n3)->get_typ(), 4);
    EXPECT_NE(dynamic_cast<CAN_Qztech_Obj*>(morsk->get_Objekt(pfad(*morsk, {"Fixwerte", "2: Kennwert"}))), nullptr);

    // The text-page tree: the same switches as button lines; a node shows its
    // designation line, then its value line or, for a switch-only value, its button.
    EXPECT_EQ(texte(*textfo, pfad(*textfo, {"Fixwerte", "1: Sollwert fix"})),
              U({"Sollwert fix Fixwert", "Sollwert fix", "Sollwert fix Name"}));
    auto* t3 = dynamic_cast<Button_Obj_TextFo*>(
        textfo->get_Objekt(pfad(*textfo, {"Fixwerte", "3: Freigabeschalter 2", "Freigabeschalter 2"})));
    ASSERT_NE(t3, nullptr);
    EXPECT_EQ(t3->m_typ, 4);
    EXPECT_EQ(t3->can_index, 0x2C00);
    EXPECT_EQ(t3->can_subindex, 2);
    // Both nodes hold a group of two objects that start alike with the designation line,
    // Sondertype 100. The count is asserted first, because the second object is reached through
    // get_next of the first. What that second object is depends on the kind of the record.
    for (const char* satz : {"2: Kennwert", "3: Freigabeschalter 2"}) {
        SCOPED_TRACE(satz);
        auto* g = dynamic_cast<Gruppe_Obj*>(textfo->get_Objekt(pfad(*textfo, {"Fixwerte", satz})));
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->count_Childs(), 2);
        auto* bez = dynamic_cast<Value_Obj_TextFo*>(g->get_Childs());
        ASSERT_NE(bez, nullptr);
        EXPECT_EQ(bez->Sondertype, 100);
        Objekt* zweite = g->get_Childs()->get_next();
        // The label's first character decides: "3: ..." is the switch-only record and must end in
        // a button, "2: ..." must end in a value line with the value's index.
        if (wxString(satz).StartsWith("3")) {
            EXPECT_NE(dynamic_cast<Button_Obj_TextFo*>(zweite), nullptr);
        } else {
            auto* w = dynamic_cast<Value_Obj_TextFo*>(zweite);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->can_index, 0x2C00);
        }
    }

    EXPECT_NE(liste.find("Fixwert 1\nKnoten: 5,\tIndex: 2C00,\tSubindex: 0,\tBezeichnung: Sollwert fix Fixwert\n"),
              std::string::npos)
        << liste;
    // Record index 3 has kind 0, so its heading, which would be number 4, must not appear.
    EXPECT_EQ(liste.find("Fixwert 4\n"), std::string::npos);
}

// A fixed value without its count line ends the import with its own text;
// what came before stays.
TEST_F(Reglerdaten_Bus, FixedValueWithoutCountLine)
{
    // The shipped description file is read and a damaged copy goes into the test's own folder, so
    // the original stays untouched for the other tests.
    std::string namen = hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Fkt_Bez_Morsk.txt");
    // The length 22 covers the key, the tab and the digit, which are replaced by a line with a
    // letter as its count. If the shipped file no longer held this line, find would return npos
    // and replace would throw std::out_of_range.
    namen.replace(namen.find("Fixw_Anzahl_Bez_2_05\t4"), 22, "Fixw_Anzahl_Bez_2_05\tX");
    tmp.write("daten/Fkt_Bez_Morsk.txt", namen);
    Bildtext b(135, 16);
    // The first record is of kind 1 and does not need the damaged line. The second is of kind 2,
    // and its last byte 5 matches the "2_05" of the damaged key, so the import fails there.
    b.satz(EEP_FESTWERT, 0, {0, 1, 0, 1}).satz(EEP_FESTWERT, 1, {0, 1, 0, 2, 0, 0, 5});
    // importiere returns null on success and otherwise the error text, hence the string
    // comparison.
    EXPECT_STREQ(importiere(b.text), "Error #Bezeichner");
    texte_unter({"Fixwerte"}, U({"1: Sollwert fix"}));
    const Katalogitem d = kinder(*morsk, morsk->GetRootItem()).back();
    // The device's headers end with the fixed values: the sections that normally follow, such as
    // the system values, were never begun. Nothing already in the tree was taken back.
    EXPECT_EQ(texte(*morsk, d), U({"Eingänge", "CAN-Bus", "Trell-Bus", "Fixwerte"}));
}

// System values: "SYS_0n" groups, the fifth only on devices 139 and 143.
TEST_F(Reglerdaten_Bus, SystemValueGroups)
{
    const std::vector<wxString> vier = U({"Allgemein", "Zeit", "Datum", "Sonne"});
    for (int g : {135, 136, 139, 143}) {
        SCOPED_TRACE(g);
        std::string liste;
        ASSERT_EQ(importiere(Bildtext(g, 16).text, true, &liste), nullptr);
        // Devices 135 and 136 stand for those without the fifth group, 139 and 143 for those with
        // it. The loop uses this flag for the tree and for the listing alike.
        const bool fuenf = g == 139 || g == 143;
        std::vector<wxString> gruppen = vier;
        if (fuenf)
            gruppen.push_back("Elektrische Leistung");
        texte_unter({"Systemwerte"}, gruppen);
        texte_unter({"Systemwerte", "Zeit"}, U({"Uhrzeit", "Wochentag"}));
        adresse({"Systemwerte", "Zeit", "Wochentag"}, 0x2D11, 1, 10);
        adresse({"Systemwerte", "Sonne", "Sonnenaufgang"}, 0x2D30, 3, 10);
        const std::string fuenfte = "\n\nElektrische Leistung\n"
                                    "Knoten: 5,\tIndex: 2D40,\tSubindex: 4,\tBezeichnung: Regler.dat Wirkleistung\n"
                                    "\n\n";
        // One comparison covers both directions: the block must be there for devices with the
        // fifth group and must be absent for the others.
        EXPECT_EQ(liste.find(fuenfte) != std::string::npos, fuenf);
        if (fuenf)
            adresse({"Systemwerte", "Elektrische Leistung", "Wirkleistung"}, 0x2D40, 4, 10);
        EXPECT_EQ(morsk->GetItemImage(pfad(*morsk, {"Systemwerte"})), 21);
    }
}


// Follows four devices through the section, one per slot. Index and function type depend on the
// kind of device, while the subindex is 128 plus the slot, so the device labelled 4 has 131. A
// device without a designation is labelled with its type in two hexadecimal digits: type 11 gives
// "3: 0B".
TEST_F(Reglerdaten_Bus, MirsaDevicesAndTheirItems)
{
    std::string liste;
    ASSERT_EQ(importiere(mirsa_143().text, true, &liste), nullptr);
    const Katalogitem d = kinder(*morsk, morsk->GetRootItem()).back();
    // The whole list of headers is compared, so this also fixes the place of the section: after
    // the system values and before the functions.
    EXPECT_EQ(texte(*morsk, d), U({"Eingänge", "CAN-Bus", "Modbus", "Trell-Bus", "Fixwerte", "Systemwerte",
                                   "Mirsa-Geräte", "Funktionen", "Benutzerdefinierte Bezeichnungen",
                                   "Grundeinstellungen", "Version", "Ausgänge"}));
    texte_unter({"Mirsa-Geräte"}, U({"1: Raumfühler", "2: Wohnzimmer 2", "3: 0B", "4: Ventilmodul"}));
    texte_unter({"Mirsa-Geräte", "1: Raumfühler"},
                U({"Raumfühler Bezeichnung", "Eingangsvariablen", "Parameter", "Ausgangsvariablen"}));
    // Connected, unconnected with a value group, unconnected without one (left out).
    texte_unter({"Mirsa-Geräte", "1: Raumfühler", "Eingangsvariablen"}, U({"Raumtemperatur", "Sollwertverschiebung"}));
    // The basic switches (button kind 6) are the controller's own: the touch tree has none.
    const std::vector<wxString> parameter =
        U({"Adresse", "Helligkeit", "Tastensperre", "Komfortzeit", "Sensorkorrektur - Speicher oben",
           "Sensorkorrektur - Drucksensor", "Sensorkorrektur - Volumenstrom 3", "Sensorkorrektur - Bad"});
    EXPECT_EQ(texte(*morsk, pfad(*morsk, {"Mirsa-Geräte", "1: Raumfühler", "Parameter"})), parameter);
    // The expectation for the touch tree is the controller's list without its third entry,
    // "Tastensperre" at position 2. Whoever adds a parameter before that entry must move this
    // position as well.
    std::vector<wxString> ohne_schalter = parameter;
    ohne_schalter.erase(ohne_schalter.begin() + 2);
    EXPECT_EQ(texte(*lirvo, pfad(*lirvo, {"Mirsa-Geräte", "1: Raumfühler", "Parameter"})), ohne_schalter);
    auto* schalter = dynamic_cast<Button_Obj_Morsk*>(
        morsk->get_Objekt(pfad(*morsk, {"Mirsa-Geräte", "1: Raumfühler", "Parameter", "Tastensperre"})));
    ASSERT_NE(schalter, nullptr);
    EXPECT_EQ(schalter->get_typ(), 6);
    EXPECT_EQ(schalter->can_index, 0x2E12);
    EXPECT_EQ(schalter->can_subindex, 128);
    texte_unter({"Mirsa-Geräte", "1: Raumfühler", "Ausgangsvariablen"},
                U({"Anzeige", "Speicher oben", "Außentemperatur", "Drucksensor", "Volumenstrom 3", "Bad"}));
    texte_unter({"Mirsa-Geräte", "2: Wohnzimmer 2", "Parameter"}, U({"Adresse"}));
    texte_unter({"Mirsa-Geräte", "2: Wohnzimmer 2", "Ausgangsvariablen"}, U({"Außentemperatur"}));
    texte_unter({"Mirsa-Geräte", "3: 0B", "Eingangsvariablen"}, U({"Stellantrieb", "Drehzahlpumpe"}));
    texte_unter({"Mirsa-Geräte", "3: 0B", "Eingangsvariablen", "Stellantrieb"}, U({"Modus", "Wert Handbetrieb"}));
    texte_unter({"Mirsa-Geräte", "3: 0B", "Eingangsvariablen", "Drehzahlpumpe"}, U({"Modus"}));
    // An empty list still demands that the node exists: the helper asserts that the path was found
    // before it compares the children.
    texte_unter({"Mirsa-Geräte", "3: 0B", "Ausgangsvariablen"}, {});

    // The designation value: index 0x280F, subindex 128 + slot, the device's function id and type.
    adresse({"Mirsa-Geräte", "1: Raumfühler", "Raumfühler Bezeichnung"}, 0x280F, 128, 10, 2001, 8);
    adresse({"Mirsa-Geräte", "2: Wohnzimmer 2", "Wohnzimmer 2 Bezeichnung"}, 0x280F, 129, 10, 2002, 3);
    auto* bw = dynamic_cast<CAN_Qztech_Obj*>(
        morsk->get_Objekt(pfad(*morsk, {"Mirsa-Geräte", "1: Raumfühler", "Raumfühler Bezeichnung"})));
    ASSERT_NE(bw, nullptr);
    EXPECT_EQ(bw->Text, U("Raumfühler"));
    EXPECT_EQ(bw->get_Sondertype(), 100);
    // The node of a device is a function object and not a plain value; its subindex 131 is 128
    // plus slot 3.
    auto* fo = dynamic_cast<fktObjekt*>(morsk->get_Objekt(pfad(*morsk, {"Mirsa-Geräte", "4: Ventilmodul"})));
    ASSERT_NE(fo, nullptr);
    EXPECT_EQ(fo->can_subindex, 131);
    EXPECT_EQ(fo->fkt_typ, 10);

    struct Fall
    {
        // An initializer_list does not own its elements. The arrays behind these lists live as
        // long as the table itself, so a path must not be kept after the table is gone.
        std::initializer_list<const char*> pfad;
        int index, subindex, sperre, fkt_id, typ;
    };
    // The same text leads to different indexes for different device types: "Außentemperatur" is
    // 0x2D15 for type 8 and 0x2D51 for type 3. Conversely, 0x2886 occurs twice, as a sensor
    // correction of the first device and as a mode of the third, told apart by the subindexes 128
    // and 130.
    const Fall faelle[] = {
        {{"Mirsa-Geräte", "1: Raumfühler", "Eingangsvariablen", "Raumtemperatur"}, 0x2E00, 128, 10, 2001, 8},
        {{"Mirsa-Geräte", "1: Raumfühler", "Eingangsvariablen", "Sollwertverschiebung"}, 0x2E01, 128, 0, 2001, 8},
        {{"Mirsa-Geräte", "1: Raumfühler", "Ausgangsvariablen", "Speicher oben"}, 0x2D0B, 128, 10, 2001, 8},
        {{"Mirsa-Geräte", "1: Raumfühler", "Ausgangsvariablen", "Außentemperatur"}, 0x2D15, 128, 10, 2001, 8},
        {{"Mirsa-Geräte", "1: Raumfühler", "Ausgangsvariablen", "Bad"}, 0x2D33, 128, 10, 2001, 8},
        {{"Mirsa-Geräte", "1: Raumfühler", "Parameter", "Sensorkorrektur - Speicher oben"}, 0x285A, 128, 0, 2001, 8},
        {{"Mirsa-Geräte", "1: Raumfühler", "Parameter", "Sensorkorrektur - Bad"}, 0x2886, 128, 0, 2001, 8},
        {{"Mirsa-Geräte", "2: Wohnzimmer 2", "Ausgangsvariablen", "Außentemperatur"}, 0x2D51, 129, 10, 2002, 3},
        {{"Mirsa-Geräte", "3: 0B", "Eingangsvariablen", "Stellantrieb", "Modus"}, 0x2878, 130, 0, 0, 11},
        {{"Mirsa-Geräte", "3: 0B", "Eingangsvariablen", "Stellantrieb", "Wert Handbetrieb"}, 0x2879, 130, 0, 0, 11},
        {{"Mirsa-Geräte", "3: 0B", "Eingangsvariablen", "Drehzahlpumpe", "Modus"}, 0x2886, 130, 0, 0, 11},
        {{"Mirsa-Geräte", "4: Ventilmodul", "Eingangsvariablen", "Stellantrieb", "Modus"}, 0x28AE, 131, 0, 0, 10},
        {{"Mirsa-Geräte", "4: Ventilmodul", "Eingangsvariablen", "Stellantrieb", "Wert Handbetrieb"}, 0x28AF, 131, 0, 0,
         10},
    };
    for (const Fall& f : faelle)
        adresse(f.pfad, f.index, f.subindex, f.sperre, f.fkt_id, f.typ);

    // The umlaut is written as its two UTF-8 bytes, the form in which the listing holds it. The
    // escape ends before the "h" because that is no hexadecimal digit; a letter from a to f there
    // would be read as part of it.
    EXPECT_NE(liste.find("\n\nMirsa: Raumf\xC3\xBChler\n"
                         "Knoten: 5,\tIndex: 2E00,\tSubindex: 128,\tBezeichnung: Raumf\xC3\xBChler Raumtemperatur\n"),
              std::string::npos)
        << liste;
    // The index of this output variable is printed with small letters, unlike "2E00" above. The
    // search distinguishes case, so the expected text must do the same.
    EXPECT_NE(liste.find("Knoten: 5,\tIndex: 2d0b,\tSubindex: 128,\tBezeichnung: Speicher oben Speicher oben\n"),
              std::string::npos);
    EXPECT_NE(liste.find("Mirsa: Wohnzimmer 2\n"), std::string::npos);
}

// No Mirsa devices before layout 14 on device 140, nor on device 136.
TEST_F(Reglerdaten_Bus, MirsaSlotsByDeviceAndLayout)
{
    // Device 140 appears with layouts 13 and 14, the two sides of the limit; the other rows vary
    // the device.
    struct Fall
    {
        int geraet, version;
        bool knoten;
    };
    for (const Fall& f : {Fall{140, 13, false}, Fall{140, 14, true}, Fall{135, 16, true}, Fall{136, 21, false},
                          Fall{145, 14, true}}) {
        SCOPED_TRACE(f.geraet);
        Bildtext b(f.geraet, f.version);
        // A device of type 5 is put into slot 0 just for the rows that expect the section, and it
        // is the one shown there as "1: Wandgerät".
        if (f.knoten)
            b.wort(EEP_MIRSA, 0, 0, "s16", 5);
        ASSERT_EQ(importiere(b.text), nullptr);
        const std::vector<wxString> oben = texte(*morsk, kinder(*morsk, morsk->GetRootItem()).back());
        // Counting the header catches a section that should be absent as well as one that appears
        // twice.
        EXPECT_EQ(std::count(oben.begin(), oben.end(), U("Mirsa-Geräte")), f.knoten ? 1 : 0);
        if (f.knoten)
            texte_unter({"Mirsa-Geräte"}, U({"1: Wandgerät"}));
    }
}

// Unknown types, a damaged type line and a channel without count end the
// import; what came before stays.
TEST_F(Reglerdaten_Bus, MirsaFailures)
{
    // alt and neu describe one replacement in the description file; null means that the file stays
    // as shipped and the type alone causes the failure. geraete lists the devices that are still
    // in the tree after the import has stopped.
    struct Fall
    {
        int typ;
        const char* alt;
        const char* neu;
        const char* fehler;
        std::vector<wxString> geraete;
    };
    // How much stays depends on where the failure strikes. Type 4 fails in slot 1 after slot 0 is
    // done. The damaged line of type 5 already hits slot 0, so nothing is left. Type 11 fails
    // within its output variables, when its own node "2: 0B" already stands.
    const Fall faelle[] = {
        {4, nullptr, nullptr, "Unbekanntes Mirsa-Geraet", U({"1: Wandgerät"})},
        {5, "Bezeichner: 05", "Bezeichner: X5", "Error", {}},
        {11, "Ausg_Anzahl_Bez_4\t2", "Ausg_Anzahl_Bez_4\tZ", "Error #AusBezeichner", U({"1: Wandgerät", "2: 0B"})},
    };
    const std::string original = hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Fkt_Bez_Morsk.txt");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehler);
        // Each case starts from a fresh copy, so the damage of one case does not carry over into
        // the next.
        std::string namen = original;
        if (f.alt)
            namen.replace(namen.find(f.alt), strlen(f.alt), f.neu);
        tmp.write("daten/Fkt_Bez_Morsk.txt", namen);
        Bildtext b(135, 16);
        // Slot 0 always holds type 5 and slot 1 the type under test, which shows whether an
        // earlier device survives the failure.
        b.wort(EEP_MIRSA, 0, 0, "s16", 5).wort(EEP_MIRSA, 1, 0, "s16", f.typ);
        b.satz(EEP_MIRSA, 1, {0, 1, 0, 4}, 131);
        EXPECT_STREQ(importiere(b.text), f.fehler);
        EXPECT_EQ(texte(*morsk, pfad(*morsk, {"Mirsa-Geräte"})), f.geraete);
        if (f.typ == 11)
            texte_unter({"Mirsa-Geräte", "2: 0B", "Eingangsvariablen"}, {});
    }
}

// Input-variable records past a slot's 3840 bytes read as unconnected even
// when the next slot's bytes are set; within the slot the record decides.
TEST_F(Reglerdaten_Bus, MirsaRecordsPastTheSlotReadNothing)
{
    // A record takes 11 bytes, so Vj starts at 752 + 11 * j within the slot. V280 starts at 3832,
    // V281 at 3843 and thus past the 3840 bytes. V283 starts at 3865, which is byte 25 of the next
    // slot.
    std::string objekte = hvtest::read_file(HV_SOURCE_DIR "/data/Beschreibungen/Can_Objekte_Morsk.txt");
    // Type 10's records start at 66 + 686; 300 lines reach far into the next slot.
    for (int j = 0; j < 300; ++j)
        objekte += wxString::Format("Mirsa_IN_10_1\t3%03X\t1\t0\tV%d\r\n", j, j).ToStdString();
    tmp.write("daten/Can_Objekte_Morsk.txt", objekte);
    Bildtext b(135, 16);
    // Sets the first byte of V2 alone, at 752 + 22 = 774 and well inside slot 14. It is the one
    // record that must show up as connected.
    b.wort(EEP_MIRSA, 14, 0, "s16", 10).satz(EEP_MIRSA, 14, {1}, 752 + 11 * 2);
    // Slot 15 stays empty (type 0) but its later bytes are set.
    uint8_t bl[EEPROM_BLOCKANZAHLEN];
    // The table of block addresses has to be set up for the same device, model and layout as the
    // image, or the fill below would land in another place.
    init_Eeprom_Layout(bl);
    set_Eeprom_Layout(135, 0, 16, bl);
    // The fill begins 16 bytes into slot 15 and covers the remaining 3824 of its 3840 bytes with
    // 1. The slot keeps type 0, yet V283 and later would read as connected if the import looked
    // beyond slot 14.
    b.text += wxString::Format("fill %d %d 1\n", get_Eeprom_Adresse(bl, 135, 0, EEP_MIRSA, 15, 16) + 16, 3824);
    for (int i = 0; i < 14; ++i)
        b.wort(EEP_MIRSA, i, 0, "s16", 5);
    ASSERT_EQ(importiere(b.text), nullptr);
    texte_unter({"Mirsa-Geräte", "15: Ventilmodul", "Eingangsvariablen"}, U({"V2"}));
}

// The largest layout (device 143) with every Mirsa slot, Modbus and Trell
// record and fixed value in use, into the touch, controller, interface-device
// and text-page trees: the item count, and the time it takes on standard output.
TEST_F(Reglerdaten_Bus, LargestLayoutFillsAllTrees)
{
    Bildtext b(143, 16);
    // All 128 slots get a device, which takes the subindexes from 128 up to 128 + 127 = 255.
    for (int i = 0; i < 128; ++i)
        b.wort(EEP_MIRSA, i, 0, "s16", 8).satz(EEP_MIRSA, i, {0, 1, 0, 2, 6, 0}, 66);
    for (int i = 0; i < 64; ++i)
        b.satz(EEP_MODBUS_EIN, i, {0, 1, 0, 2}).satz(EEP_MODBUS_AUS, i, {0, 1, 0, 1}).satz(EEP_FESTWERT, i, {0, 1, 0, 1});
    for (int i = 0; i < 32; ++i)
        b.satz(EEP_TRELL_EIN, i, {0, 1, 0, 1});
    // The interface-device tree is made before the import, so that the import can fill it along
    // with the others.
    pontor = baumtest::neuer_Baum<Pontor_Tree>(rahmen, eigene_Baeume);
    // A steady clock is used because it cannot jump when the system time is set. The duration is
    // printed and not compared, so a slow machine does not fail the test.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(importiere(b.text), nullptr);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "Largest controller layout: " << morsk->GetCount() << " controller items, " << ms << " ms"
              << std::endl;
    for (myTrees* t : std::initializer_list<myTrees*>{lirvo, morsk, pontor}) {
        const Katalogitem m = kind(*t, kinder(*t, t->GetRootItem()).back(), U("Mirsa-Geräte"));
        ASSERT_TRUE(m.IsOk());
        EXPECT_EQ(kinder(*t, m).size(), 128u);
        // Looks at the last device, to show that the items are complete up to the final slot and
        // not just the nodes counted above.
        EXPECT_EQ(texte(*t, kinder(*t, m).back())[0], U("Raumbediengerät Bezeichnung"));
    }
    // The 64 expected labels are built by a lambda that is called on the spot, as they differ in
    // nothing but the number.
    texte_unter({"Fixwerte"}, [] {
        std::vector<wxString> r;
        for (int i = 1; i <= 64; ++i)
            r.push_back(wxString::Format("%d: Sollwert fix", i));
        return r;
    }());
}

}  // namespace Reglerdaten_Bus_test
