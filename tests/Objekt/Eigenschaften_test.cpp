// Every class's described fields as properties by their stored names: each
// attribute a class writes either answers as a property with the very value
// the attribute holds, or is listed in golden/Klassenformen/Eigenschaften.txt
// among the attributes the class writes from parts of its own (older forms,
// computed values, records with functions of their own). A property set as
// part of a command changes its attribute and files one undo step, which
// takes it back; a value equal to the field's files nothing.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <map>
#include <memory>
#include <string>
#include "Objekt/Aenderung.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objektliste.h"
#include "klassenformen_testhilfen.h"
#include "objekt_testhilfen.h"

namespace Eigenschaften_test {

using namespace klassenformen;

namespace {

// The property written as its field's attribute would be.
wxString als_Attribut(const Eigenschaftswert& w)
{
    wxXmlNode e(wxXML_ELEMENT_NODE, "e");
    const wxString name("a");
    std::visit([&](const auto& v) { feldliste_detail::schreibe_xml(&e, {"a", name}, v); }, w);
    return e.GetAttribute("a", "(nicht geschrieben)");
}

// Another value of the same kind.
Eigenschaftswert anders(const Eigenschaftswert& w)
{
    struct Anders
    {
        Eigenschaftswert operator()(int32_t i) const { return int32_t(i == 1 ? 2 : 1); }
        Eigenschaftswert operator()(uint32_t u) const { return uint32_t(u == 1 ? 2 : 1); }
        Eigenschaftswert operator()(const wxColour& c) const
        {
            return c.IsOk() && c == wxColour(1, 2, 3) ? wxColour(4, 5, 6) : wxColour(1, 2, 3);
        }
        Eigenschaftswert operator()(const wxString& s) const { return s + "x"; }
        Eigenschaftswert operator()(const Schriftwert& f) const
        {
            if (std::holds_alternative<uint32_t>(f))
                return Schriftwert(uint32_t(std::get<uint32_t>(f) == 1 ? 2 : 1));
            if (std::holds_alternative<wxString>(f))
                return Schriftwert(wxString("Sans 9"));
            return f;
        }
    };
    return std::visit(Anders{}, w);
}

// The attributes by name; a memory picture's name holds an address, which
// another copy of the object need not share, so it is left out.
std::map<std::string, std::string> attribute_von(const wxXmlNode& e)
{
    std::map<std::string, std::string> r;
    for (const wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
        if (a->GetName() != "memory")
            r[u8(a->GetName())] = u8(a->GetValue());
    return r;
}

class Eigenschaften : public testing::TestWithParam<Klasse>
{
};

// The class's line of the listing: the attributes it writes that are no
// property.
std::string ohne_Eigenschaft(const Klasse& k)
{
    Meldungen m;
    auto o = gelesen(k);
    if (!o)
        return "(kein Objekt)";
    auto e = element_von(*o);
    std::string r = k.objekt_typ + std::string(":");
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext())
        if (a->GetName() != "Objekt_Typ" && !o->Eigenschaft(a->GetName().utf8_str()))
            r += " " + u8(a->GetName());
    return r + "\n";
}

std::string Name_von(const testing::TestParamInfo<Klasse>& info)
{
    return info.param.objekt_typ;
}

}  // namespace

// A property's value is what its attribute holds.
TEST_P(Eigenschaften, EveryPropertyIsTheValueItsAttributeHolds)
{
    const Klasse& k = GetParam();
    Meldungen m;
    auto o = gelesen(k);
    ASSERT_NE(o, nullptr);
    auto e = element_von(*o);
    int gefunden = 0;
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext())
        if (const auto w = o->Eigenschaft(a->GetName().utf8_str())) {
            ++gefunden;
            EXPECT_EQ(u8(als_Attribut(*w)), u8(a->GetValue())) << a->GetName();
        }
    // Every class stores at least the edges of Objekt as described fields.
    EXPECT_GE(gefunden, 3);
}

// Set as part of a change, each property changes its attribute to the value
// set, and any other attribute only where it is the same field stored twice
// (the web texts keep their lock level as "locked" and "changeable"); the
// step it filed takes the object back.
TEST_P(Eigenschaften, EachPropertySetThroughAChangeIsOneStepThatUndoes)
{
    const Klasse& k = GetParam();
    Meldungen m;
    auto gelesenes = gelesen(k);
    ASSERT_NE(gelesenes, nullptr);
    const auto vorher = element_von(*gelesenes);
    for (const wxXmlAttribute* a = vorher->GetAttributes(); a; a = a->GetNext()) {
        const std::string name = u8(a->GetName());
        const auto w = gelesenes->Eigenschaft(name.c_str());
        if (!w)
            continue;
        SCOPED_TRACE(name);
        objtest::Testseite seite;
        Objekt* o = gelesenes->clone();
        ASSERT_TRUE(seite.aktuell->add_Objekt(o, false));
        {
            Aenderung aenderung(seite.aktuell);
            EXPECT_FALSE(o->aendere_Eigenschaft(aenderung, name.c_str(), *w));
            aenderung.fertig();
        }
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);
        const Eigenschaftswert neu = anders(*w);
        {
            Aenderung aenderung(seite.aktuell);
            EXPECT_TRUE(o->aendere_Eigenschaft(aenderung, name.c_str(), neu));
            aenderung.fertig();
        }
        ASSERT_EQ(seite.aktuell->count_Undo(), 1);
        Objekt* geaendert = seite.aktuell->first;
        const std::string neu_text = u8(als_Attribut(neu));
        auto erwartet = attribute_von(*vorher);
        erwartet[name] = neu_text;
        for (const auto& [anderer, wert] : attribute_von(*element_von(*geaendert)))
            if (anderer != name && wert != erwartet[anderer]) {
                const auto w2 = geaendert->Eigenschaft(anderer.c_str());
                if (w2 && u8(als_Attribut(*w2)) == neu_text)
                    erwartet[anderer] = wert;
            }
        EXPECT_EQ(attribute_von(*element_von(*geaendert)), erwartet);
        seite.aktuell->undo();
        EXPECT_EQ(attribute_von(*element_von(*seite.aktuell->first)), attribute_von(*vorher));
        seite.aktuell->clear_Undo();
    }
}

// The attributes that no description answers for, class by class.
TEST(Eigenschaften, TheAttributesWithoutAPropertyAreListed)
{
    std::string liste;
    for (const Klasse& k : klassen())
        liste += ohne_Eigenschaft(k);
    const wxString pfad = golden_Ordner() + "Eigenschaften.txt";
    if (neu_schreiben())
        schreibe_Datei(pfad, liste);
    EXPECT_EQ(liste, lies_Datei(pfad)) << "expected in " << pfad;
}

// Names and kinds: an unknown name and a digest are no property; a number
// of the other signedness is taken as its 32 bits, another kind is refused;
// a value beyond a field's range is brought into it.
TEST(Eigenschaften, NamesKindsAndRanges)
{
    std::unique_ptr<Objekt> r(standard(klasse<Rectangle_Obj>("Rectangle_Obj")));
    EXPECT_FALSE(r->Eigenschaft("gibt_es_nicht"));
    EXPECT_FALSE(r->setze_Eigenschaft("gibt_es_nicht", int32_t(1)));
    EXPECT_FALSE(r->setze_Eigenschaft("deckkraft", wxString("7")));
    EXPECT_TRUE(r->setze_Eigenschaft("deckkraft", uint32_t(0xFFFFFFFFu)));
    EXPECT_EQ(*r->Eigenschaft("deckkraft"), Eigenschaftswert(int32_t(-1)));
    EXPECT_TRUE(r->setze_Eigenschaft("radius", int32_t(1000000)));
    EXPECT_EQ(*r->Eigenschaft("radius"), Eigenschaftswert(int32_t(max_Ausdehnung)));
    EXPECT_TRUE(r->setze_Eigenschaft("x_l", int32_t(12)));
    EXPECT_EQ(r->x_l, 12);

    std::unique_ptr<Objekt> l(standard(klasse<LinkObj>("LinkObj")));
    EXPECT_FALSE(l->Eigenschaft("PW_Digest"));
    EXPECT_FALSE(l->setze_Eigenschaft("PW_Digest", wxString(128, 'a')));
}

INSTANTIATE_TEST_SUITE_P(Jede, Eigenschaften, testing::ValuesIn(klassen()), Name_von);

}  // namespace Eigenschaften_test
