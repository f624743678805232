// Which texts every page-object class offers for translation, with which
// longest translation, and that the translations come back into the same
// fields: one table over the classes, groups included.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Objekt/Uebersetzbare_Felder.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "support/wx_asserts.h"

namespace Uebersetzbare_Felder_test {

namespace {

using Angebot = std::vector<std::pair<std::string, int>>;

// Every text field an object may carry, each with its own wording and white
// space around it, so that the list shows which fields were offered.
template <class T>
std::unique_ptr<Objekt> mit_Texten(int sondertype = 0)
{
    auto o = std::make_unique<T>();
    o->set_Sondertype(sondertype);
    if (auto* t = dynamic_cast<Text_attributes*>(o.get())) {
        t->Text = " Text ";
        t->VorText = "Vor ";
        t->NachText = " Nach";
    }
    if constexpr (std::is_same_v<T, Button_Obj_Lirvo> || std::is_same_v<T, Button_Obj_Morsk> ||
                  std::is_same_v<T, Button_Obj_Pontor> || std::is_same_v<T, Button_Obj_TextFo>)
        o->Text2 = "\tAktiv\n";
    return o;
}

template <class T>
std::unique_ptr<Objekt> Knopf_mit_Autotext()
{
    auto o = mit_Texten<T>();
    static_cast<T*>(o.get())->auto_text = 1;
    return o;
}

std::unique_ptr<Objekt> Link(int mode)
{
    auto o = std::make_unique<PontorLinkObj>();
    o->set_Mode(mode);
    o->Text = "Weiter ";
    return o;
}

template <class T>
std::unique_ptr<Objekt> Umschalttext()
{
    auto o = std::make_unique<T>();
    o->anz = 3;
    o->entries[0].Text = " Ein";
    o->entries[1].Text = "";
    o->entries[2].Text = "Aus";
    o->entries[3].Text = "nicht in Gebrauch";
    return o;
}

Angebot angebot(Objekt& o)
{
    Angebot r;
    std::unique_ptr<std::vector<UebersetzbarerText>> texte(o.get_translatable_texts());
    if (!texte)
        return r;
    EXPECT_FALSE(texte->empty());
    for (const UebersetzbarerText& t : *texte) {
        EXPECT_TRUE(t.uebersetzung.empty());
        r.emplace_back(t.quelltext.ToStdString(), t.max_laenge);
    }
    return r;
}

struct Fall
{
    const char* name;
    std::function<std::unique_ptr<Objekt>()> objekt;
    Angebot erwartet;
};

const Angebot VOR_NACH_31{{"Vor", 31}, {"Nach", 31}};
const Angebot KNOPF{{"Text", 33}, {"Aktiv", 33}};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> f{
        {"CAN_Text", [] { return mit_Texten<CAN_Text>(); }, VOR_NACH_31},
        {"CAN_Text 100", [] { return mit_Texten<CAN_Text>(100); }, {{"Text", 128}}},
        {"CAN_Obj", [] { return mit_Texten<CAN_Obj>(100); }, VOR_NACH_31},
        {"Quendel_Obj", [] { return mit_Texten<Quendel_Obj>(); }, {{"Vor", 32}, {"Nach", 32}}},
        {"Quendel_Obj 100", [] { return mit_Texten<Quendel_Obj>(100); }, {{"Text", 128}}},
        {"CAN_Quendel_Obj", [] { return mit_Texten<CAN_Quendel_Obj>(100); }, {{"Vor", 32}, {"Nach", 32}}},
        {"CAN_Qztech_Text", [] { return mit_Texten<CAN_Qztech_Text>(); }, {{"Vor", -1}, {"Nach", -1}}},
        {"CAN_Qztech_Text 100", [] { return mit_Texten<CAN_Qztech_Text>(100); }, {{"Text", 128}}},
        {"Qztech_Sel_File 100", [] { return mit_Texten<Qztech_Sel_File>(100); }, {{"Text", 128}}},
        {"Pontor_Obj", [] { return mit_Texten<Pontor_Obj>(); }, {{"Vor", 64}, {"Nach", 64}}},
        {"Pontor_Obj 100", [] { return mit_Texten<Pontor_Obj>(100); }, {{"Text", 116}}},
        {"CAN_Obj", [] { return mit_Texten<CAN_Obj>(); }, VOR_NACH_31},
        {"CAN_Pontor_Obj", [] { return mit_Texten<CAN_Pontor_Obj>(100); }, {{"Vor", 64}, {"Nach", 64}}},
        {"CAN_Qztech_Obj", [] { return mit_Texten<CAN_Qztech_Obj>(100); }, {{"Vor", 15}, {"Nach", 15}}},
        {"Value_Obj_TextFo", [] { return mit_Texten<Value_Obj_TextFo>(); }, {{"Vor", 15}, {"Nach", 15}}},
        {"Text_Obj_TextFo", [] { return mit_Texten<Text_Obj_TextFo>(); }, {{"Text", 50}}},
        {"Link_Obj_TextFo", [] { return mit_Texten<Link_Obj_TextFo>(); }, {{"Text", 50}}},
        {"Button_Obj_Lirvo", [] { return mit_Texten<Button_Obj_Lirvo>(); }, KNOPF},
        {"Button_Obj_Morsk", [] { return mit_Texten<Button_Obj_Morsk>(); }, KNOPF},
        {"Button_Obj_TextFo", [] { return mit_Texten<Button_Obj_TextFo>(); }, KNOPF},
        {"Button_Obj_Pontor", [] { return mit_Texten<Button_Obj_Pontor>(); }, KNOPF},
        {"Button_Obj_Lirvo auto", [] { return Knopf_mit_Autotext<Button_Obj_Lirvo>(); }, {}},
        {"Button_Obj_Morsk auto", [] { return Knopf_mit_Autotext<Button_Obj_Morsk>(); }, {}},
        {"Button_Obj_TextFo auto", [] { return Knopf_mit_Autotext<Button_Obj_TextFo>(); }, {}},
        {"Button_Obj_Pontor auto", [] { return Knopf_mit_Autotext<Button_Obj_Pontor>(); }, {}},
        {"Toggle_Text_Obj", [] { return Umschalttext<Toggle_Text_Obj>(); }, {{"Ein", 116}, {"Aus", 116}}},
        {"Toggle_Text_Qztech", [] { return Umschalttext<Toggle_Text_Qztech>(); }, {{"Ein", 116}, {"Aus", 116}}},
        {"PontorLinkObj 0", [] { return Link(0); }, {}},
        {"PontorLinkObj 1", [] { return Link(1); }, {{"Weiter", 0}}},
        {"PontorLinkObj 2", [] { return Link(2); }, {{"Weiter", 0}}},
        {"PontorLinkObj 3", [] { return Link(3); }, {}},
        {"Rectangle_Obj", [] { return std::make_unique<Rectangle_Obj>(); }, {}},
    };
    return f;
}

TEST(UebersetzbareFelder, EveryClassOffersItsTextsWithTheirLongestTranslation)
{
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Objekt> o = f.objekt();
        Angebot erwartet = f.erwartet;
        // A link text's bound is the object's own, set with its mode.
        if (auto* l = dynamic_cast<PontorLinkObj*>(o.get()))
            for (auto& e : erwartet)
                e.second = l->max_Text_length;
        EXPECT_EQ(angebot(*o), erwartet);
    }
}

TEST(UebersetzbareFelder, TranslationsGoBackIntoTheOfferedFieldsOnly)
{
    for (const Fall& f : faelle()) {
        if (f.erwartet.empty())
            continue;
        SCOPED_TRACE(f.name);
        std::unique_ptr<Objekt> o = f.objekt();
        std::unique_ptr<std::vector<UebersetzbarerText>> texte(o->get_translatable_texts());
        ASSERT_TRUE(texte);
        for (UebersetzbarerText& t : *texte)
            t.uebersetzung = "<" + t.quelltext + ">";
        o->set_translatable_texts(texte.get());
        Angebot danach;
        for (const auto& e : angebot(*o))
            danach.push_back(e);
        ASSERT_EQ(danach.size(), f.erwartet.size());
        for (size_t i = 0; i < danach.size(); ++i)
            EXPECT_EQ(danach[i].first, "<" + f.erwartet[i].first + ">");
        // Fields that were not offered keep their texts; white space stays around a translation.
        auto* t = dynamic_cast<Text_attributes*>(o.get());
        const std::string erstes = f.erwartet.front().first;
        if (t && erstes == "Text") {
            EXPECT_EQ(t->Text, " <Text> ");
            EXPECT_EQ(t->VorText, "Vor ");
            EXPECT_EQ(t->NachText, " Nach");
        } else if (t && erstes == "Vor") {
            EXPECT_EQ(t->Text, " Text ");
            EXPECT_EQ(t->VorText, "<Vor> ");
            EXPECT_EQ(t->NachText, " <Nach>");
        }
    }
}

TEST(UebersetzbareFelder, AFieldTakesTheFirstRecordOfItsTextAndLength)
{
    CAN_Obj o;
    o.VorText = "Temp Temp";
    o.NachText = "Temp";
    std::vector<UebersetzbarerText> texte{
        {"Temp", "T128", 128}, {"Temp Temp", "TT", 31}, {"Temp", "T31", 31}, {"Temp", "zweiter", 31}};
    o.set_translatable_texts(&texte);
    EXPECT_EQ(o.VorText, "TT");
    EXPECT_EQ(o.NachText, "T31");
}

TEST(UebersetzbareFelder, GroupGathersItsChildrenRecursivelyAndHandsTheListBack)
{
    auto* innen = new Gruppe_Obj("innen");
    auto* text = new CAN_Text();
    text->set_Sondertype(100);
    text->Text = "Heizung";
    innen->add_Child(text, true);
    auto* aussen = new Gruppe_Obj("aussen");
    std::unique_ptr<Gruppe_Obj> halter(aussen);
    auto* wert = new CAN_Obj();
    wert->VorText = "Heizung";
    aussen->add_Child(wert, true);
    aussen->add_Child(new Rectangle_Obj(), true);
    aussen->add_Child(innen, true);

    EXPECT_EQ(angebot(*aussen), (Angebot{{"Heizung", 31}, {"Heizung", 128}}));
    std::unique_ptr<std::vector<UebersetzbarerText>> texte(aussen->get_translatable_texts());
    ASSERT_EQ(texte->size(), 2u);
    (*texte)[0].uebersetzung = "Heat";
    (*texte)[1].uebersetzung = "Heating";
    // The rectangle offers nothing and so is not asked to take anything.
    hvtest::ExpectAssert keine;
    aussen->set_translatable_texts(texte.get());
    EXPECT_EQ(keine.seen(), 0);
    EXPECT_EQ(wert->VorText, "Heat");
    EXPECT_EQ(text->Text, "Heating");

    Gruppe_Obj leer("leer");
    leer.add_Child(new Rectangle_Obj(), true);
    EXPECT_EQ(leer.get_translatable_texts(), nullptr);
}

TEST(UebersetzbareFelder, AnObjectWithoutTranslatableTextsReportsAListHandedBack)
{
    Rectangle_Obj r;
    std::vector<UebersetzbarerText> texte{{"x", "y", 5}};
    hvtest::ExpectAssert erwartet;
    r.set_translatable_texts(&texte);
    EXPECT_EQ(erwartet.seen(), 1);
}

}  // namespace

}  // namespace Uebersetzbare_Felder_test
