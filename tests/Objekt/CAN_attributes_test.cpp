/*
 * Checks the bus attributes both on their own and as one half of can_dummy, which joins them to an
 * Objekt. The same ten values go through a binary buffer and an XML element and must come back
 * unchanged, while the gueltig and aktuell flags stay out of both forms. A third path carries just
 * the presentation fields through the registry under a key prefix. Reading leaves a field at its
 * previous value when the input has nothing usable for it, so several tests start from values that
 * differ from the defaults.
 */
#include <gtest/gtest.h>
#include "Objekt/CAN_attributes.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "objekt_testhilfen.h"

namespace CAN_attributes_test {

using objtest::attribute_names;
using objtest::bytes;
using objtest::element;

namespace {
// The first seven fields hold 1 to 7 in stored order, so the binary test can expect i + 1 at value
// i. The last three differ from their defaults (1 against 0, 0 against 1, 2 against -1), so a read
// that skipped them would show.
CAN_attributes filled()
{
    CAN_attributes c;
    c.can_knoten = 1;
    c.can_index = 2;
    c.can_subindex = 3;
    c.dat_numb = 4;
    c.fkt_id = 5;
    c.fkt_typ = 6;
    c.dev_id = 7;
    c.anw_sp = 1;
    c.show_unit = 0;
    c.numb_comma = 2;
    return c;
}
}

TEST(CANAttributes, Defaults)
{
    CAN_attributes c;
    EXPECT_EQ(c.can_knoten, -1);
    EXPECT_EQ(c.dev_id, -1);
    EXPECT_EQ(c.gueltig, 1);
    EXPECT_EQ(c.aktuell, 1);
    EXPECT_EQ(c.anw_sp, 0);
    EXPECT_EQ(c.show_unit, 1);
    EXPECT_EQ(c.numb_comma, -1);
    // The four arguments fill dat_numb, fkt_id, fkt_typ and dev_id in that order; the node keeps
    // its default of -1.
    CAN_attributes f(3, 17, 2, 135);
    EXPECT_EQ(f.can_knoten, -1);
    EXPECT_EQ(f.dat_numb, 3);
    EXPECT_EQ(f.fkt_id, 17);
    EXPECT_EQ(f.fkt_typ, 2);
    EXPECT_EQ(f.dev_id, 135);
}

TEST(CANAttributes, BinaryPartIsTenValuesAndSkipsTheFlags)
{
    CAN_attributes c = filled();
    // Writer and reader disagree on both flags: gueltig is 0 here and 1 in r, aktuell is 1 here
    // and 0 in r. If either flag were stored, gather would overwrite the reader's value.
    c.gueltig = 0;
    Objektpuffer b;
    c.scatter(b);
    ASSERT_EQ(b.GetDataLen(), 40u);
    const std::vector<unsigned char> v = bytes(b);
    // Each value takes four bytes with the low byte first, so looking at byte i * 4 is enough for
    // numbers this small.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v[i * 4], i + 1);
    EXPECT_EQ(v[28], 1);  // anw_sp
    EXPECT_EQ(v[32], 0);  // show_unit
    EXPECT_EQ(v[36], 2);  // numb_comma

    CAN_attributes r;
    r.aktuell = 0;
    // gather advances the cursor by what it consumed, here from 0 to 40, so a following part can
    // be read from there.
    size_t cursor = 0;
    r.gather(b, cursor);
    EXPECT_EQ(cursor, 40u);
    EXPECT_EQ(r.can_subindex, 3);
    EXPECT_EQ(r.dev_id, 7);
    EXPECT_EQ(r.show_unit, 0);
    EXPECT_EQ(r.numb_comma, 2);
    EXPECT_EQ(r.gueltig, 1);
    EXPECT_EQ(r.aktuell, 0);
}

TEST(CANAttributes, XmlAttributesInOrder)
{
    CAN_attributes c = filled();
    wxXmlNode n(wxXML_ELEMENT_NODE, "Objekt_0");
    c.save_xml(&n, true, "", nullptr);
    EXPECT_EQ(attribute_names(&n),
              (std::vector<std::string>{"can_knoten", "can_index", "can_subindex", "dat_numb",
                                        "fkt_id", "fkt_typ", "dev_id", "anw_sp", "show_unit",
                                        "numb_comma"}));
    CAN_attributes r;
    r.load_xml(&n, "", false, nullptr);
    EXPECT_EQ(r.can_index, 2);
    EXPECT_EQ(r.fkt_typ, 6);
    EXPECT_EQ(r.anw_sp, 1);
    EXPECT_EQ(r.show_unit, 0);
    EXPECT_EQ(r.numb_comma, 2);
}

TEST(CANAttributes, EmptyElementChangesNothing)
{
    CAN_attributes r;
    r.load_xml(element({}).get(), "", false, nullptr);
    EXPECT_EQ(r.can_knoten, -1);
    EXPECT_EQ(r.show_unit, 1);
    EXPECT_EQ(r.numb_comma, -1);
}

TEST(CANAttributes, OldUnitNamesAreReadAndTheLaterNameWins)
{
    // show_unit wins wherever it stands in the element, as the second and third cases show. Under
    // the old name Einheit, "0" switches the unit off, but a unit text such as "kW" changes
    // nothing: the default 1 stays, or the 0 that einheit_zeigen gave.
    struct { std::vector<std::pair<const char*, const char*>> attrs; int32_t expected; } cases[] = {
        {{{"einheit_zeigen", "0"}}, 0},
        {{{"einheit_zeigen", "0"}, {"show_unit", "1"}}, 1},
        {{{"show_unit", "1"}, {"einheit_zeigen", "0"}}, 1},
        {{{"Einheit", "0"}}, 0},
        {{{"einheit_zeigen", "0"}, {"Einheit", "°C"}}, 0},
        {{{"Einheit", "kW"}}, 1},
    };
    for (const auto& c : cases) {
        CAN_attributes r;
        r.load_xml(element(c.attrs).get(), "", false, nullptr);
        EXPECT_EQ(r.show_unit, c.expected);
    }
}

TEST(CanDummy, XmlHasBusAttributesFirstThenObjektThenType)
{
    can_dummy d;
    d.can_knoten = 12;
    d.Bezeichnung = "Wert";
    wxXmlNode top(wxXML_ELEMENT_NODE, "Objekt_0");
    d.save_xml(&top, true, "", nullptr);
    const std::vector<std::string> names = attribute_names(&top);
    // Ten bus attributes at 0 to 9, eight of Objekt at 10 to 17, then the type name, which is
    // written when the second argument of save_xml is true.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names[0], "can_knoten");
    EXPECT_EQ(names[9], "numb_comma");
    EXPECT_EQ(names[10], "x_l");
    EXPECT_EQ(names[17], "Selectable");
    EXPECT_EQ(names[18], "Objekt_Typ");
    EXPECT_EQ(top.GetAttribute("Objekt_Typ"), "can_dummy");
    wxXmlNode inner(wxXML_ELEMENT_NODE, "Objekt_0");
    d.save_xml(&inner, false, "", nullptr);
    EXPECT_FALSE(inner.HasAttribute("Objekt_Typ"));

    // Through the mixin's slot the whole object is read.
    can_dummy r;
    // Bezeichnung belongs to the Objekt half, so finding it filled after a call through this
    // reference proves that load_xml dispatches to can_dummy's override.
    CAN_attributes& mixin = r;
    mixin.load_xml(&top, "", false, nullptr);
    EXPECT_EQ(r.can_knoten, 12);
    EXPECT_EQ(r.Bezeichnung, "Wert");
}

TEST(CanDummy, CloneKeepsBothPartsAndBinaryIsObjektOnly)
{
    can_dummy d;
    d.can_index = 0x2000;
    d.gueltig = 0;
    d.x_l = 5;
    std::unique_ptr<Objekt> c(d.clone());
    auto* cd = dynamic_cast<can_dummy*>(c.get());
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->can_index, 0x2000);
    // The clone carries gueltig, which neither the binary nor the XML form holds.
    EXPECT_EQ(cd->gueltig, 0);
    EXPECT_EQ(cd->x_l, 5);
    Objektpuffer b;
    d.scatter_all(b);
    EXPECT_EQ(b.GetDataLen(), 48u);
}

TEST(CANAttributes, FormatTransferOfThePresentationUnderTheClassesPrefix)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini"));
    Registry reg;
    CAN_attributes quelle = filled();
    quelle.save_Wertformat(reg, "Irgendein_prop");
    EXPECT_EQ(reg.read_string("Irgendein_prop_numb_comma"), "2");
    EXPECT_EQ(reg.read_string("Irgendein_prop_show_unit"), "0");

    CAN_attributes ziel;
    ziel.apply_Wertformat(reg, "Irgendein_prop");
    EXPECT_EQ(ziel.numb_comma, 2);
    EXPECT_EQ(ziel.show_unit, 0);
    // Only the presentation travels.
    EXPECT_EQ(ziel.can_knoten, -1);
    EXPECT_EQ(ziel.anw_sp, 0);

    // What is not a whole decimal number leaves the field as it is.
    struct Fall
    {
        const char* gespeichert;
        int32_t danach;
    };
    for (const Fall& f : {Fall{"", 7}, Fall{"drei", 7}, Fall{"1.5", 7}, Fall{"-1", -1}, Fall{"12", 12}}) {
        reg.write_string("Anderer_prop_numb_comma", f.gespeichert);
        CAN_attributes c;
        // 7 is neither the default nor any of the stored numbers, so an untouched field can be
        // told from one that was read or reset. "1.5" must leave 7 and not be cut to 1.
        c.numb_comma = 7;
        c.apply_Wertformat(reg, "Anderer_prop");
        EXPECT_EQ(c.numb_comma, f.danach) << f.gespeichert;
    }
    // The paths are static and outlive this test, so they are replaced before later tests run.
    Registry::set_file_paths("", "");
}

}  // namespace CAN_attributes_test
