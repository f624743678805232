// The text and value objects of the logger's online schema and of the
// web-monitoring page: their exact XML attributes, their binary form (the
// lock level twice, the value's address, what copies keep) and the value code.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/Objekt_xml.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "objekt_testhilfen.h"
#include "support/wx_asserts.h"

namespace Webtext_Objekte_test {

namespace {

using Paare = std::vector<std::pair<std::string, std::string>>;

// The attributes an object writes after those of its two bases.
Paare eigene_Attribute(Objekt& o, const char* erstes)
{
    auto e = objtest::element({});
    o.save_xml(e.get(), true, wxString(), nullptr);
    Paare alle = objtest::attribute_pairs(e.get());
    for (size_t i = 0; i < alle.size(); ++i)
        if (alle[i].first == erstes)
            return Paare(alle.begin() + long(i), alle.end());
    return {};
}

template <class T>
std::unique_ptr<T> ueber_Puffer(T& o)
{
    Objektpuffer b;
    o.scatter_all(b);
    return std::unique_ptr<T>(T::create_from_binary(b));
}

}  // namespace

TEST(Quendel_Obj, DefaultWritesItsFieldsAfterTheBasesAndItsTypeLast)
{
    Quendel_Obj q;
    EXPECT_EQ(eigene_Attribute(q, "lockabel"), (Paare{{"lockabel", "0"},
                                                      {"locked", "0"},
                                                      {"Einheit", "1"},
                                                      {"Syntax", ""},
                                                      {"Syntax2", ""},
                                                      {"Objekt_Typ", "Quendel_Obj"}}));
    EXPECT_EQ(q.invisible, 1u);
    EXPECT_EQ(q.back_colour, 65151u);
    EXPECT_EQ(q.align, 0u);
}

TEST(Quendel_Obj, MissingOrUnreadableAttributesKeepTheFields)
{
    Quendel_Obj q;
    q.Sperre = 2;
    auto e = objtest::element({{"locked", "viel"}, {"Syntax", "$d1e0"}});
    q.load_xml(e.get(), wxString(), false, nullptr);
    EXPECT_EQ(q.Einheit, 1);
    EXPECT_EQ(q.Sperre, 2);
    EXPECT_EQ(q.Syntax, "$d1e0");
}

TEST(CAN_Quendel_Obj, WritesTheAddressDecimalAndTheLockLevelTwice)
{
    std::unique_ptr<CAN_Quendel_Obj> w(CAN_Quendel_Obj::CAN_Quendel_Obj_tree(1, 0x0123, 2, "Wert", "XXX"));
    w->Sperre = 3;
    EXPECT_EQ(eigene_Attribute(*w, "lockabel"), (Paare{{"lockabel", "0"},
                                                       {"locked", "3"},
                                                       {"Einheit", "1"},
                                                       {"Syntax", ""},
                                                       {"Syntax2", ""},
                                                       {"can_knoten", "1"},
                                                       {"can_index", "291"},
                                                       {"can_subindex", "2"},
                                                       {"changeable", "3"},
                                                       {"Objekt_Typ", "CAN_Quendel_Obj"}}));
}

TEST(CAN_Quendel_Obj, ChangeableWinsOverLockedAndMissingAddressFieldsStay)
{
    CAN_Quendel_Obj w;
    w.can_knoten = 9;
    auto beide = objtest::element({{"locked", "1"}, {"changeable", "2"}});
    w.load_xml(beide.get(), wxString(), false, nullptr);
    EXPECT_EQ(w.Sperre, 2);
    auto nur_locked = objtest::element({{"locked", "1"}});
    w.load_xml(nur_locked.get(), wxString(), false, nullptr);
    EXPECT_EQ(w.Sperre, 1);
    EXPECT_EQ(w.can_knoten, 9);
}

TEST(CAN_Quendel_Obj, ValueCode)
{
    struct Fall
    {
        int einheit, knoten, index, subindex;
        const char* code;
    };
    for (const Fall& f : {Fall{1, 1, 0x0123, 2, "$X23010201"}, Fall{0, 1, 0x0123, 2, "$x23010201"},
                          Fall{1, 32, 0x2010, 5, "$X10200520"}, Fall{1, 0x100, 0x12005, 0x1AB, "$X05201AB100"},
                          Fall{0, -1, -1, -1, "$xFFFFFFFFFFFFFFFFFFFF"}, Fall{0, 0, 0, 0, "$x00000000"}}) {
        CAN_Quendel_Obj w;
        w.Einheit = f.einheit;
        w.can_knoten = f.knoten;
        w.can_index = f.index;
        w.can_subindex = f.subindex;
        EXPECT_EQ(w.get_Wertcode(), f.code);
    }
}

TEST(Quendel_Obj, BinaryFormHoldsTheLockLevelTwiceAndRoundTrips)
{
    std::unique_ptr<Quendel_Obj> q(Quendel_Obj::Quendel_Obj_syntax("Eingang", "20,0", "$d1e0", "$D1e0"));
    q->lockabel = 1;
    q->Sperre = 2;
    q->Einheit = 0;
    q->VorText = "T: ";
    q->font_colour = 0x102030;
    Objektpuffer b;
    q->scatter_all(b);
    Objektpuffer basis;
    q->Objekt::scatter(basis);
    q->Text_attributes::scatter(basis);
    const std::vector<unsigned char> alle = objtest::bytes(b);
    const std::vector<unsigned char> eigen(alle.begin() + long(basis.GetDataLen()), alle.end());
    const std::vector<unsigned char> erwartet = {1, 0,   0,   0,   2,   0,   0, 0, 0, 0, 0,   0,   5,   0,   0,
                                                 0, '$', 'd', '1', 'e', '0', 5, 0, 0, 0, '$', 'D', '1', 'e', '0'};
    EXPECT_EQ(eigen, erwartet);
    std::unique_ptr<Quendel_Obj> k(Quendel_Obj::create_from_binary(b));
    EXPECT_EQ(k->Bezeichnung, "Eingang");
    EXPECT_EQ(k->Text, "20,0");
    EXPECT_EQ(k->VorText, "T: ");
    EXPECT_EQ(k->font_colour, 0x102030u);
    EXPECT_EQ(k->lockabel, 1u);
    EXPECT_EQ(k->Sperre, 2);
    EXPECT_EQ(k->Einheit, 0);
    EXPECT_EQ(k->Syntax2, "$D1e0");
}

TEST(CAN_Quendel_Obj, BinaryFormCarriesTheAddressButNotTheValidFlag)
{
    std::unique_ptr<CAN_Quendel_Obj> w(CAN_Quendel_Obj::CAN_Quendel_Obj_tree(32, 0x2010, 5, "Wert", "XXX"));
    w->gueltig = 0;
    auto k = ueber_Puffer(*w);
    EXPECT_EQ(k->can_knoten, 32);
    EXPECT_EQ(k->can_index, 0x2010);
    EXPECT_EQ(k->can_subindex, 5);
    EXPECT_EQ(k->gueltig, 1);
    std::unique_ptr<Objekt> c(w->clone());
    EXPECT_EQ(static_cast<CAN_Quendel_Obj*>(c.get())->gueltig, 0);
    Objekt* tail = nullptr;
    w->copy_to(tail);
    std::unique_ptr<Objekt> kopie(tail);
    EXPECT_EQ(static_cast<CAN_Quendel_Obj*>(kopie.get())->gueltig, 0);
    EXPECT_EQ(kopie->get_next(), nullptr);
}

TEST(Oriel_Mon_Obj, DefaultOwnBinaryPartIsTwentyBytes)
{
    Oriel_Mon_Obj o;
    Objektpuffer b;
    o.scatter(b);
    EXPECT_EQ(objtest::bytes(b), std::vector<unsigned char>(20, 0));
}

TEST(Oriel_Mon_Obj, SampleTimeIsSavedWithoutAnalogDigital)
{
    Oriel_Mon_Obj o;
    o.Sondertype = Oriel_Mon_Obj::ABTASTZEIT;
    o.Analog_Digital = 1;
    EXPECT_EQ(
        eigene_Attribute(o, "lockabel"),
        (Paare{{"lockabel", "0"}, {"locked", "0"}, {"Syntax", ""}, {"Syntax2", ""}, {"Objekt_Typ", "Oriel_Mon_Obj"}}));
    o.Sondertype = 0;
    EXPECT_EQ(eigene_Attribute(o, "lockabel")[2], (std::pair<std::string, std::string>{"Analog_Digital", "1"}));
}

TEST(CAN_Oriel_Mon_Obj, XmlKeepsTheFirstNumberOnlyAndNestedSavesNoType)
{
    std::unique_ptr<CAN_Oriel_Mon_Obj> w(CAN_Oriel_Mon_Obj::CAN_Oriel_Mon_Obj_tree(7, 9, "d7", "Pumpe", "XXX"));
    const Paare p = eigene_Attribute(*w, "Syntax2");
    EXPECT_EQ(p, (Paare{{"Syntax2", ""}, {"Oriel_Mon_Val", "7"}, {"Objekt_Typ", "CAN_Oriel_Mon_Obj"}}));
    auto e = objtest::element({});
    w->save_xml(e.get(), false, wxString(), nullptr);
    EXPECT_FALSE(e->HasAttribute("Objekt_Typ"));
    CAN_Oriel_Mon_Obj geladen;
    geladen.Oriel_Mon_Val2 = 4;
    geladen.load_xml(e.get(), wxString(), false, nullptr);
    EXPECT_EQ(geladen.Oriel_Mon_Val, 7);
    EXPECT_EQ(geladen.Oriel_Mon_Val2, 4);
    EXPECT_EQ(geladen.Syntax, "d7");
}

TEST(CAN_Oriel_Mon_Obj, BinaryRoundTripCarriesBothNumbers)
{
    std::unique_ptr<CAN_Oriel_Mon_Obj> w(CAN_Oriel_Mon_Obj::CAN_Oriel_Mon_Obj_tree(7, 9, "d7", "Pumpe", "XXX"));
    w->VorText = "Pumpe ";
    w->Analog_Digital = 1;
    w->Sperre = 1;
    auto k = ueber_Puffer(*w);
    EXPECT_EQ(k->Oriel_Mon_Val, 7);
    EXPECT_EQ(k->Oriel_Mon_Val2, 9);
    EXPECT_EQ(k->Syntax, "d7");
    EXPECT_EQ(k->VorText, "Pumpe ");
    EXPECT_EQ(k->Analog_Digital, 1);
    EXPECT_EQ(k->Sperre, 1);
    EXPECT_EQ(k->Bezeichnung, "Pumpe");
}

TEST(CAN_Oriel_Mon_Obj, ABufferEndingAfterTheTextPartLeavesTheNumbers)
{
    Oriel_Mon_Obj o;
    o.Syntax = "d3";
    Objektpuffer b;
    o.scatter_all(b);
    hvtest::ExpectAssert erwartet;
    std::unique_ptr<CAN_Oriel_Mon_Obj> k(CAN_Oriel_Mon_Obj::create_from_binary(b));
    EXPECT_EQ(k->Syntax, "d3");
    EXPECT_EQ(k->Oriel_Mon_Val, 0);
    EXPECT_EQ(k->Oriel_Mon_Val2, 0);
    EXPECT_GE(erwartet.seen(), 1);
}

}  // namespace Webtext_Objekte_test
