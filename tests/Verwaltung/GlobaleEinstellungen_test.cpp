/*
 * Checks how a GlobaleEinstellungen record starts out, how save_xml turns it into attributes of an
 * XML element, and how load_xml reads them back. The tests work on elements built in memory: one
 * helper makes an element from name and value pairs, the other lists an element's attributes so
 * that two can be compared whole. A table of cases fixes what load_xml does with missing,
 * unreadable or special values, which differs from one attribute to the next. The message texts
 * and numbers are reached through indexed getters and setters and are checked without XML.
 */
#include "Verwaltung/GlobaleEinstellungen.h"
#include "verwaltung_testhilfen.h"
#include <wx/xml/xml.h>
#include <memory>
#include <vector>

namespace GlobaleEinstellungen_test {

namespace {

class Einstellungen : public hvtest::VerwaltungsTest
{
};

// Walks the node's linked list into a vector rather than a map, so a comparison also fails when
// the attributes come in another order or one of them is there twice.
std::vector<std::pair<wxString, wxString>> attribute(const wxXmlNode& e)
{
    std::vector<std::pair<wxString, wxString>> a;
    for (wxXmlAttribute* x = e.GetAttributes(); x; x = x->GetNext())
        a.emplace_back(x->GetName(), x->GetValue());
    return a;
}

// The caller owns the node and lends it to load_xml by raw pointer. An empty list gives an element
// without attributes, which is how the table expresses a missing one.
std::unique_ptr<wxXmlNode> element(const std::vector<std::pair<const char*, const char*>>& attr)
{
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "globale_Einstellungen");
    for (const auto& [n, v] : attr)
        e->AddAttribute(n, wxString::FromUTF8(v));
    return e;
}

// The comparison covers the complete list, so an added, dropped or moved attribute fails here. It
// also shows that save_xml puts no message or network value into this element.
TEST_F(Einstellungen, NewRecordWritesNineteenAttributesInOrder)
{
    GlobaleEinstellungen g;
    wxXmlNode e(wxXML_ELEMENT_NODE, "globale_Einstellungen");
    g.save_xml(&e);
    const std::vector<std::pair<wxString, wxString>> erwartet = {
        {"CAN_Knoten", "15"},      {"Backlight_Timeout", "2"},  {"Backlight_Brightness", "90"},
        {"Default_Startpage", ""}, {"qz_background", ""},       {"qz_wm", ""},
        {"qz_wm_select", "0"},     {"qz_wm_alpha", "100"},      {"qz_wm_scaling", "1.000000"},
        {"qz_wm_xpos", "104"},     {"qz_wm_ypos", "0"},         {"format_FO", "0"},
        {"use_lokal_host", "0"},   {"lokal_host_knoten", "0"},  {"Sensorkorrektur", "0"},
        {"Sprache_Lirvo", "1"},    {"Colour_Wochentagszuordnung", "63519"},
        {"Pontor_Hintergr_Farbe", "#FFFFFF"}, {"Projektsprache", "de"},
    };
    EXPECT_EQ(attribute(e), erwartet);
}

TEST_F(Einstellungen, DefaultsOfTheMessagesAndTheNetwork)
{
    GlobaleEinstellungen g;
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        EXPECT_EQ(g.get_Meldung_AD(i), 1);
        EXPECT_EQ(g.get_Meldung_Bed(i), 2);
        EXPECT_EQ(g.get_Meldung_UID(i), 0);
        EXPECT_EQ(g.get_Meldung_Seitenname(i), "");
    }
    // Each address is one 32-bit number: this one is 0xC0A800FB and the gateway 0xC0A80001, so the
    // two differ in the lowest byte alone.
    EXPECT_EQ(g.get_IP_Address(), 3232235771u);
    EXPECT_EQ(g.get_IP_Subnet(), 4294918080u);
    EXPECT_EQ(g.get_IP_Gateway(), 3232235521u);
    EXPECT_EQ(g.get_IP_DNS2(), g.get_IP_DNS() + 1);
}

// Every value set here differs from that of a new record, so an attribute that load_xml skipped
// would come out of the second save with its default and break the comparison.
TEST_F(Einstellungen, WrittenValuesReadBack)
{
    GlobaleEinstellungen a;
    a.set_CAN_Knoten(61);
    a.set_Backlight_Timeout(9);
    a.set_Backlight_Brightness(0);
    a.set_Sensorkorrektur(-25);
    a.set_Sprache_Lirvo(4);
    a.set_Colour_Wochentagszuordnung(0x07E0);
    a.set_Default_Startpage("/p/start.png");
    a.qz_background = "/p/HV-Vazarizi/qzhintergrund.png";
    a.qz_wm = "/p/wm.png";
    a.qz_wm_select = 2;
    a.qz_wm_alpha = 40;
    a.qz_wm_scaling = 0.25f;
    a.qz_wm_xpos = 7;
    a.qz_wm_ypos = 9;
    a.format_FO = 1;
    a.use_lokal_host = true;
    a.lokal_host_knoten = 12;
    a.set_Pontor_Hintergr_Farbe("#102030");
    a.set_Projektsprache("cs");
    wxXmlNode e(wxXML_ELEMENT_NODE, "g");
    a.save_xml(&e);
    // The file holds the brightness plus 10: 0 is written as "10", and in the table below "100" is
    // read as 90. A save and load that both lost this offset would still agree with each other,
    // hence the direct check.
    EXPECT_EQ(e.GetAttribute("Backlight_Brightness"), "10");
    EXPECT_EQ(e.GetAttribute("Sensorkorrektur"), "-25");

    GlobaleEinstellungen b;
    b.load_xml(&e);
    wxXmlNode e2(wxXML_ELEMENT_NODE, "g");
    b.save_xml(&e2);
    EXPECT_EQ(attribute(e2), attribute(e));
    EXPECT_EQ(b.get_Backlight_Brightness(), 0);
    EXPECT_EQ(b.get_Sensorkorrektur(), -25);
    EXPECT_TRUE(b.use_lokal_host);
}

// Saving is not free of side effects: save_xml also resets the value in the record itself, as the
// second check shows.
TEST_F(Einstellungen, SensorCorrectionOf128IsWrittenAsZeroAndCleared)
{
    GlobaleEinstellungen g;
    g.set_Sensorkorrektur(128);
    wxXmlNode e(wxXML_ELEMENT_NODE, "g");
    g.save_xml(&e);
    EXPECT_EQ(e.GetAttribute("Sensorkorrektur"), "0");
    EXPECT_EQ(g.get_Sensorkorrektur(), 0);
}

TEST_F(Einstellungen, ReadingRules)
{
    struct Fall
    {
        const char* name;
        // A vector, not an initializer list: the list's array would end with the
        // table's initialisation, before the loop reads it.
        std::vector<std::pair<const char*, const char*>> attr;
        // Puts the record into a state that tells "kept" from "reset". It may be null where the
        // default already does so, such as CAN_Knoten with 15.
        std::function<void(GlobaleEinstellungen&)> vorher;
        std::function<void(const GlobaleEinstellungen&)> pruefe;
    };
    // Three outcomes occur. CAN_Knoten and the scaling keep their old value when the text is not
    // wholly a valid number, so "12abc" does not become 12. The language and the sensor correction
    // fall back to 1 and 0 instead. A missing Projektsprache becomes "none", although a new record
    // writes "de".
    const std::vector<Fall> faelle = {
        {"brightness 100 is 90", {{"Backlight_Brightness", "100"}}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Backlight_Brightness(), 90); }},
        {"language 0 is 1", {{"Sprache_Lirvo", "0"}}, [](GlobaleEinstellungen& g) { g.set_Sprache_Lirvo(5); },
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Sprache_Lirvo(), 1); }},
        {"language missing is 1", {}, [](GlobaleEinstellungen& g) { g.set_Sprache_Lirvo(5); },
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Sprache_Lirvo(), 1); }},
        {"language word is 1", {{"Sprache_Lirvo", "zwei"}}, [](GlobaleEinstellungen& g) { g.set_Sprache_Lirvo(5); },
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Sprache_Lirvo(), 1); }},
        {"use_lokal_host 7 is set", {{"use_lokal_host", "7"}}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_TRUE(g.use_lokal_host); }},
        {"use_lokal_host x keeps", {{"use_lokal_host", "x"}},
         [](GlobaleEinstellungen& g) { g.use_lokal_host = true; },
         [](const GlobaleEinstellungen& g) { EXPECT_TRUE(g.use_lokal_host); }},
        {"CAN_Knoten 12abc keeps", {{"CAN_Knoten", "12abc"}}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_CAN_Knoten(), 15); }},
        {"CAN_Knoten missing keeps", {}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_CAN_Knoten(), 15); }},
        {"CAN_Knoten negative keeps", {{"CAN_Knoten", "-3"}}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_CAN_Knoten(), 15); }},
        {"sensor correction unreadable is 0", {{"Sensorkorrektur", "1,5"}},
         [](GlobaleEinstellungen& g) { g.set_Sensorkorrektur(30); },
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Sensorkorrektur(), 0); }},
        {"no Projektsprache is none", {}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Projektsprache(), "none"); }},
        {"no Pontor colour keeps", {}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_EQ(g.get_Pontor_Hintergr_Farbe(), "#FFFFFF"); }},
        {"missing picture paths are empty", {},
         [](GlobaleEinstellungen& g) {
             // These texts are empty in a new record, so without filling them first the case would
             // pass even if load_xml left them alone.
             g.qz_background = "a";
             g.qz_wm = "b";
             g.set_Default_Startpage("c");
         },
         [](const GlobaleEinstellungen& g) {
             EXPECT_EQ(g.qz_background, "");
             EXPECT_EQ(g.qz_wm, "");
             EXPECT_EQ(g.get_Default_Startpage(), "");
         }},
        {"scaling 0.5", {{"qz_wm_scaling", "0.5"}}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_FLOAT_EQ(g.qz_wm_scaling, 0.5f); }},
        {"scaling with a comma keeps", {{"qz_wm_scaling", "0,5"}}, nullptr,
         [](const GlobaleEinstellungen& g) { EXPECT_FLOAT_EQ(g.qz_wm_scaling, 1.0f); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh record for each case, since values that are kept would otherwise carry over from
        // the case before.
        GlobaleEinstellungen g;
        // Calling an empty std::function throws std::bad_function_call, so cases with a null
        // vorher must skip the call.
        if (f.vorher)
            f.vorher(g);
        auto e = element(f.attr);
        g.load_xml(e.get());
        f.pruefe(g);
    }
}

// The input has one decimal and the output six, so the text is made anew from the number and not
// carried over from the file.
TEST_F(Einstellungen, ScalingIsWrittenWithSixDecimals)
{
    GlobaleEinstellungen g;
    auto e = element({{"qz_wm_scaling", "0.5"}});
    g.load_xml(e.get());
    wxXmlNode aus(wxXML_ELEMENT_NODE, "g");
    g.save_xml(&aus);
    EXPECT_EQ(aus.GetAttribute("qz_wm_scaling"), "0.500000");
}

TEST_F(Einstellungen, MessageSettersKeepTheLow16Bits)
{
    GlobaleEinstellungen g;
    // The value comes first and the message index second. 0x12345 loses its top digit and leaves
    // 0x2345.
    g.set_Meldung_Bed_Wert(0x12345, 31);
    EXPECT_EQ(g.get_Meldung_Bed_Wert(31), 0x2345);
    g.set_Meldung_Seitenname("Heizung", 0);
    EXPECT_EQ(g.get_Meldung_Seitenname(0), "Heizung");
}

}

}  // namespace GlobaleEinstellungen_test
