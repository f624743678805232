// The stored forms of every object class the factory knows, pinned against
// expected files: for each class an element that sets its attributes away
// from their defaults (golden/Klassenformen/<Objekt_Typ>.xml) is read, and what
// the object then makes of itself is compared with
// golden/Klassenformen/<Objekt_Typ>.txt: the default object's element, the
// element of the object read, its binary form and the object rebuilt from it,
// its object-directory columns, its format transfer through the settings store
// (the keys written and a default object after taking them) and what the older
// attribute names give. A difference fails the test and shows the lines.
//
// The expected files are written from the program as it is by
//     HV_KLASSENFORMEN_NEU=1 build/bin/hv_tests --gtest_filter='*Klassenformen*'
// which writes every .txt anew, and an .xml for a class that has none (each
// attribute of the default element given a value of its own that the class
// keeps). Look at the difference before committing it. An .xml stays as it
// is: the group's members and the links' password digests were written into
// theirs by hand.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Objekt/Dragformat.h"
#include "Objekt/Gruppe_Obj.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "klassenformen_testhilfen.h"

namespace Klassenformen_test {

using namespace klassenformen;

namespace {

// A font in the older stored form: version 1, 13 points, bold, italic, Serif.
const char* const ALTE_SCHRIFT = "1;13;-17;0;0;0;700;1;0;0;0;0;0;0;0;Serif";

// The values tried for an attribute, the first that the class keeps winning:
// one of its own (the n-th attribute's), then the near ones.
std::vector<wxString> Kandidaten(const wxString& name, const wxString& standardwert, int n)
{
    std::vector<wxString> r;
    long zahl;
    double bruch;
    if (standardwert.ToLong(&zahl)) {
        r.push_back(wxString::Format("%d", 11 + n));
        if (zahl == 0 || zahl == 1)
            r.push_back(wxString::Format("%ld", 1 - zahl));
        for (long d : {1L, -1L, 2L, 3L})
            r.push_back(wxString::Format("%ld", zahl + d));
        r.push_back("0");
        r.push_back("1");
    } else if (standardwert.StartsWith("rgb")) {
        r.push_back(wxString::Format("rgb(%d, %d, %d)", (n * 37 + 11) % 256, (n * 59 + 22) % 256, (n * 83 + 33) % 256));
        r.push_back(
            wxString::Format("rgba(%d, %d, %d, 0.5)", (n * 37 + 11) % 256, (n * 59 + 22) % 256, (n * 83 + 33) % 256));
    } else if (standardwert.ToCDouble(&bruch)) {
        r.push_back(wxString::FromCDouble(bruch + 1.25 + n));
    } else {
        if (name.Lower().Contains("font") || name.Contains("Schrift"))
            r.push_back(ALTE_SCHRIFT);
        r.push_back(wxString::Format("W%d_%s", n, name));
        r.push_back(wxString::Format("%d", 11 + n));
    }
    return r;
}

// An element's place below the top one: the child element's index at each level.
using Stelle = std::vector<size_t>;

wxXmlNode* an_Stelle(wxXmlNode* e, const Stelle& stelle)
{
    for (size_t i : stelle) {
        wxXmlNode* c = e ? e->GetChildren() : nullptr;
        for (size_t n = 0; c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE && n++ == i)
                break;
        e = c;
    }
    return e;
}

// Every element of the tree with its place, the top one first.
void sammle_Stellen(wxXmlNode* e, Stelle stelle, std::vector<Stelle>& r)
{
    r.push_back(stelle);
    size_t i = 0;
    for (wxXmlNode* c = e->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE) {
            stelle.push_back(i++);
            sammle_Stellen(c, stelle, r);
            stelle.pop_back();
        }
}

// The element a class is pinned with when no input is stored yet: the
// default object's element, each attribute (of its children too) given the
// first value of its Kandidaten that the class keeps, that is, that reads back
// as something other than its default.
std::unique_ptr<wxXmlNode> entwirf_Eingabe(const Klasse& k)
{
    auto obj = standard(k);
    auto d = element_von(*obj);
    auto eingabe = std::make_unique<wxXmlNode>(*d);
    std::vector<Stelle> stellen;
    sammle_Stellen(d.get(), {}, stellen);
    int n = 0;
    for (const Stelle& stelle : stellen)
        for (wxXmlAttribute* a = an_Stelle(d.get(), stelle)->GetAttributes(); a; a = a->GetNext(), ++n) {
            if (a->GetName() == "Objekt_Typ")
                continue;
            for (const wxString& c : Kandidaten(a->GetName(), a->GetValue(), n)) {
                wxXmlNode probe(*d);
                attribut(*an_Stelle(&probe, stelle), a->GetName())->SetValue(c);
                auto o = lies(probe);
                if (!o)
                    continue;
                auto x = element_von(*o);
                const wxXmlNode* dort = an_Stelle(x.get(), stelle);
                if (dort && wert_von(*dort, a->GetName()) != a->GetValue()) {
                    attribut(*an_Stelle(eingabe.get(), stelle), a->GetName())->SetValue(c);
                    break;
                }
            }
        }
    return eingabe;
}

// ---------------------------------------------------------------- older names

struct Altfall
{
    std::vector<std::pair<const char*, const char*>> setzen;
    // Removed first: the current names that would win over the older ones.
    std::vector<const char*> weg;
};

const std::vector<Altfall>& altfaelle()
{
    static const std::vector<Altfall> f = {
        {{{"invisble", "0"}}, {"invisible"}},
        {{{"invisble", "1"}}, {"invisible"}},
        {{{"invisble", "0"}}, {}},
        {{{"Hintergrund", "11259375"}}, {"back_colour"}},
        {{{"colour", "1193046"}}, {"back_colour"}},
        {{{"Hintergrund", "11259375"}, {"colour", "1193046"}}, {"back_colour"}},
        {{{"Schriftfarbe", "6636321"}}, {"font_colour"}},
        {{{"txt", "Alter Text"}}, {"Text"}},
        {{{"font_size", "5"}}, {"font"}},
        {{{"font_size", ALTE_SCHRIFT}}, {"font"}},
        {{{"font_size", "1;12;70;90;92;0;Serif;-1"}}, {"font"}},
        {{{"Schriftart", "7"}}, {"font"}},
        {{{"Schriftart", ALTE_SCHRIFT}}, {"font"}},
        {{{"Schriftart", "Sans 9"}}, {"font"}},
        {{{"font_size", "5"}, {"Schriftart", "7"}}, {"font"}},
        {{{"allign", "2"}}, {"align"}},
        {{{"ausrichtung", "1"}}, {"align"}},
        {{{"allign", "2"}, {"ausrichtung", "1"}}, {"align"}},
        {{{"allign", "2"}}, {}},
        {{{"einheit_zeigen", "0"}}, {"show_unit"}},
        {{{"einheit_zeigen", "2"}}, {"show_unit"}},
        {{{"Einheit", "0"}}, {"show_unit"}},
        {{{"Einheit", "2"}}, {"show_unit"}},
        {{{"einheit_zeigen", "0"}, {"Einheit", "2"}}, {"show_unit"}},
        {{{"Einheit", "2"}}, {}},
        {{{"PW", "geheim"}}, {"PW_Digest"}},
        {{{"PW", "geheim"}}, {}},
        {{{"Type", "6"}}, {}},
        {{{"Type", "7"}}, {}},
    };
    return f;
}

// The attributes of the object's element; its address in the name of a
// picture kept in memory stands as "<Adresse>", as in xml_von: objects read
// one after the other need not get the same address.
std::map<std::string, std::string> attribute_von(Objekt& o)
{
    const std::string adresse = std::to_string(reinterpret_cast<size_t>(&o));
    std::map<std::string, std::string> r;
    const auto e = element_von(o);
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext()) {
        std::string wert = u8(a->GetValue());
        for (size_t i = wert.find(adresse); i != std::string::npos; i = wert.find(adresse, i))
            wert.replace(i, adresse.size(), "<Adresse>");
        r[u8(a->GetName())] = wert;
    }
    return r;
}

// What an older name does to a default element: the attributes of the
// object read that differ from those of the default read as it is.
std::string Altnamen(const Klasse& k)
{
    auto d = element_von(*standard(k));
    const auto vorher = attribute_von(*lies(*d));
    std::string r;
    for (const Altfall& f : altfaelle()) {
        wxXmlNode e(*d);
        std::string fall;
        for (const char* w : f.weg)
            if (e.DeleteAttribute(w))
                fall += " -" + std::string(w);
        for (const auto& [name, wert] : f.setzen) {
            if (wxXmlAttribute* a = attribut(e, name))
                a->SetValue(wxString::FromUTF8(wert));
            else
                e.AddAttribute(wxString::FromUTF8(name), wxString::FromUTF8(wert));
            fall += " " + std::string(name) + "=" + wert;
        }
        auto o = lies(e);
        r += fall.substr(1) + ":";
        if (!o) {
            r += " (kein Objekt)\n";
            continue;
        }
        const auto nachher = attribute_von(*o);
        std::string wirkung;
        for (const auto& [name, wert] : nachher) {
            const auto it = vorher.find(name);
            if (it == vorher.end())
                wirkung += " +" + name + "=" + wert;
            else if (it->second != wert)
                wirkung += " " + name + "=" + wert;
        }
        for (const auto& [name, wert] : vorher)
            if (!nachher.count(name))
                wirkung += " -" + name;
        r += wirkung.empty() ? " (keine Wirkung)\n" : wirkung + "\n";
    }
    return r;
}

// ---------------------------------------------------------------- the forms

// The keys save_Format writes into a fresh settings store, as its file holds
// them, and the default object's element after apply_Format took them.
std::string Format(const Klasse& k, Objekt& o)
{
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("format.ini"), tmp.file("system.ini"));
    k.save_Format(&o);
    Registry::flush_shared();
    std::string r = "# Format\n" + lies_Datei(tmp.file("format.ini"));
    auto ziel = standard(k);
    k.apply_Format(ziel.get());
    r += "# Format angewandt\n" + xml_von(*ziel);
    Registry::set_file_paths("", "");
    return r;
}

std::string Formen(const Klasse& k, const wxXmlNode& eingabe)
{
    Meldungen m;
    std::string r = "# Standard\n" + xml_von(*standard(k));
    auto o = lies(eingabe);
    if (!o)
        return r + "# Gelesen\n(kein Objekt)\n";
    r += "# Gelesen\n" + xml_von(*o);
    Objektpuffer b;
    o->scatter_all(b);
    r += "# Puffer\n" + hex(b);
    const Dragformat* format = find_Dragformat(typeid(*o));
    r += "# Aus dem Puffer\n";
    if (!format)
        r += "(kein Ziehformat)\n";
    else if (format->nur_eigener_Drag)
        r += "(nur im eigenen Ziehvorgang)\n";
    else if (std::unique_ptr<Objekt> p{format->fabrik(b)})
        r += xml_von(*p);
    else
        r += "(kein Objekt)\n";
    r += "# Verzeichnis\n" + k.Verzeichnis(o.get());
    if (k.save_Format)
        r += Format(k, *o);
    r += "# Altnamen\n" + Altnamen(k);
    return r + "# Meldungen\n" + m.zeilen;
}

// The elements of an object, a group's as those of its members one after another.
std::string einzeln(Objekt& o)
{
    auto* g = dynamic_cast<Gruppe_Obj*>(&o);
    if (!g)
        return xml_von(o);
    std::string r;
    for (Objekt* c = g->get_Childs(); c; c = c->next)
        r += einzeln(*c);
    return r;
}

std::string Name_von(const testing::TestParamInfo<Klasse>& info)
{
    return info.param.objekt_typ;
}

}  // namespace

// The table names every class the factory makes, each as the class it makes.
TEST(Klassenformen, TheTableNamesEveryRegisteredClass)
{
    Meldungen m;
    std::vector<wxString> namen;
    for (const Klasse& k : klassen()) {
        namen.push_back(k.objekt_typ);
        auto o = standard(k);
        ASSERT_NE(o, nullptr) << k.objekt_typ;
        EXPECT_EQ(typeid(*o), *k.typ) << k.objekt_typ;
    }
    EXPECT_EQ(namen, get_registrierte_Objekttypen());
}

class Klassenformen : public testing::TestWithParam<Klasse>
{
};

// The forms as the expected file has them; with HV_KLASSENFORMEN_NEU the
// file is written instead.
TEST_P(Klassenformen, StoredFormsAsPinned)
{
    const Klasse& k = GetParam();
    std::unique_ptr<wxXmlNode> eingabe = lies_Eingabe(k);
    if (!eingabe && neu_schreiben()) {
        Meldungen m;
        eingabe = entwirf_Eingabe(k);
        schreibe_Eingabe(k, *eingabe);
    }
    ASSERT_NE(eingabe, nullptr) << "no input " << eingabe_Pfad(k);
    const std::string formen = Formen(k, *eingabe);
    const wxString pfad = golden_Ordner() + k.objekt_typ + ".txt";
    if (neu_schreiben())
        schreibe_Datei(pfad, formen);
    EXPECT_EQ(formen, lies_Datei(pfad)) << "expected in " << pfad;
}

// The object read, its copy, the object read back from its element and the
// one rebuilt from its binary form write the same element and bytes.
TEST_P(Klassenformen, CopyAndReadBackKeepTheForms)
{
    const Klasse& k = GetParam();
    Meldungen m;
    auto o = gelesen(k);
    ASSERT_NE(o, nullptr);
    const std::string xml = xml_von(*o);

    Objekt* kopie = nullptr;
    o->copy_to_grouped(kopie);
    ASSERT_NE(kopie, nullptr);
    std::unique_ptr<Objekt> kopie_besitz(kopie);
    EXPECT_EQ(typeid(*kopie), typeid(*o));
    EXPECT_EQ(xml_von(*kopie), xml);
    // The page's copy: a group hands over copies of its members, one by one,
    // those of a group among them too.
    Objekt kopf;
    Objekt* ende = &kopf;
    o->copy_to(ende);
    std::string kette;
    for (Objekt* c = kopf.next; c;) {
        kette += xml_von(*c);
        Objekt* n = c->next;
        delete c;
        c = n;
    }
    EXPECT_EQ(kette, einzeln(*o));
    std::unique_ptr<Objekt> klon(o->clone());
    EXPECT_EQ(xml_von(*klon), xml);

    auto zurueck = lies(*element_von(*o));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(xml_von(*zurueck), xml);

    Objektpuffer b;
    o->scatter_all(b);
    Objektpuffer bk;
    kopie->scatter_all(bk);
    EXPECT_EQ(hex(bk), hex(b));
    const Dragformat* format = find_Dragformat(typeid(*o));
    if (format && !format->nur_eigener_Drag) {
        std::unique_ptr<Objekt> p(format->fabrik(b));
        ASSERT_NE(p, nullptr);
        Objektpuffer b2;
        p->scatter_all(b2);
        EXPECT_EQ(hex(b2), hex(b));
    }
}

// The attributes, by class, that the input cannot move away from the default:
// a picture that could not be loaded keeps no name in the project folder.
const std::map<std::string, std::set<std::string>>& bleiben_beim_Standard()
{
    static const std::map<std::string, std::set<std::string>> m = {
        {"Pic_Obj", {"AlternativPfad"}},
        {"Toggle_Img_Obj", {"APfad"}},
    };
    return m;
}

// The attributes, by class, that the object writes and does not take from the
// element: the picture's names of its stored copies (above, and the in-memory
// name, made of the object's address), the line's edges (those of its points)
// and the web value's lock level, which its "changeable" read later decides.
const std::map<std::string, std::set<std::string>>& nur_geschrieben()
{
    static const std::map<std::string, std::set<std::string>> m = {
        {"Pic_Obj", {"AlternativPfad", "memory"}},
        {"Toggle_Img_Obj", {"APfad"}},
        {"Linie_Obj", {"x_l", "y_o", "x_r", "y_u"}},
        {"CAN_Quendel_Obj", {"locked"}},
    };
    return m;
}

std::set<std::string> ausnahmen(const std::map<std::string, std::set<std::string>>& m, const Klasse& k)
{
    const auto it = m.find(k.objekt_typ);
    return it == m.end() ? std::set<std::string>() : it->second;
}

// Every attribute of the object read, its children's included, differs from
// the default object's: the input sets every stored field.
TEST_P(Klassenformen, TheInputMovesEveryAttributeAwayFromTheDefault)
{
    const Klasse& k = GetParam();
    Meldungen m;
    auto o = gelesen(k);
    ASSERT_NE(o, nullptr);
    auto gelesen = element_von(*o);
    auto d = element_von(*standard(k));
    std::vector<Stelle> stellen;
    sammle_Stellen(d.get(), {}, stellen);
    std::set<std::string> gleich;
    for (const Stelle& stelle : stellen) {
        wxXmlNode* dort = an_Stelle(gelesen.get(), stelle);
        ASSERT_NE(dort, nullptr);
        for (const wxXmlAttribute* a = an_Stelle(d.get(), stelle)->GetAttributes(); a; a = a->GetNext())
            if (a->GetName() != "Objekt_Typ" && wert_von(*dort, a->GetName()) == a->GetValue())
                gleich.insert(u8(a->GetName()));
    }
    EXPECT_EQ(gleich, ausnahmen(bleiben_beim_Standard(), k));
}

// The object read and its binary form, as the expected file has them.
std::string Gelesen_und_Puffer(const wxXmlNode& eingabe)
{
    auto o = lies(eingabe);
    if (!o)
        return "(kein Objekt)";
    Objektpuffer b;
    o->scatter_all(b);
    return xml_von(*o) + hex(b);
}

// A test that cannot fail pins nothing: each attribute of the input, given
// another value, changes the element or the binary form of the object read.
TEST_P(Klassenformen, EveryAttributeOfTheInputShowsInTheForms)
{
    const Klasse& k = GetParam();
    Meldungen m;
    std::unique_ptr<wxXmlNode> eingabe = lies_Eingabe(k);
    ASSERT_NE(eingabe, nullptr);
    const std::string vorher = Gelesen_und_Puffer(*eingabe);
    std::vector<Stelle> stellen;
    sammle_Stellen(eingabe.get(), {}, stellen);
    std::set<std::string> ohne_Wirkung;
    int n = 0;
    for (const Stelle& stelle : stellen)
        for (const wxXmlAttribute* a = an_Stelle(eingabe.get(), stelle)->GetAttributes(); a; a = a->GetNext(), ++n) {
            if (a->GetName() == "Objekt_Typ")
                continue;
            bool wirkt = false;
            for (const wxString& c : Kandidaten(a->GetName(), a->GetValue(), n + 100)) {
                if (c == a->GetValue())
                    continue;
                wxXmlNode probe(*eingabe);
                attribut(*an_Stelle(&probe, stelle), a->GetName())->SetValue(c);
                if (Gelesen_und_Puffer(probe) != vorher) {
                    wirkt = true;
                    break;
                }
            }
            if (!wirkt)
                ohne_Wirkung.insert(u8(a->GetName()));
        }
    EXPECT_EQ(ohne_Wirkung, ausnahmen(nur_geschrieben(), k));
}

INSTANTIATE_TEST_SUITE_P(Jede, Klassenformen, testing::ValuesIn(klassen()), Name_von);

}  // namespace Klassenformen_test
