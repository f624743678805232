// The translatable texts of a project and the change of its language: a
// fixture project of interface-device pages carrying each of its classes
// that offers texts (one of them in a group), gathered, refused as a whole
// when one translation is missing, and changed through the memory dialog.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektliste.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Uebersetzungsspeicher/Fenster/ChangeTextLanguageDlg.h"
#include "Uebersetzungsspeicher/Projekttexte.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherDlg.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "../Objekt/dialog_hook.h"
#include "speicher_testhilfen.h"
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <memory>

namespace Sprachwechsel_guitest {

namespace {

using hvtest::fuelle_Speicher;

// Holds one project whose language starts as "de". The tests call baue_Projekt to fill it, then
// either run the collectors on a memory of their own or drive the dialog with waehle while a
// dialog hook answers its question.
class Sprachwechsel : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        p->get_GlobaleEinstellungen()->set_Projektsprache("de");
    }
    // Reverse order of SetUp: the project was built on the frame, so it goes before the base class
    // tears down.
    void TearDown() override
    {
        p.reset();
        ProjektTest::TearDown();
    }
    // Appends a page and fetches it back as the last one. The cast relies on page type 2 being a
    // Pontor_Seite; with another type it would give null and set_Name would crash.
    Pontor_Seite* neue_Seite(const wxString& name)
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(2, 800, 600, false, *wxWHITE, p->get_GlobaleEinstellungen()));
        auto* seite = dynamic_cast<Pontor_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        seite->set_Name(name);
        return seite;
    }
    // Hands back the pointer with its own type, so a test can keep it and read the object's fields
    // after the project has changed them.
    template <class T>
    T* lege(Pontor_Seite* seite, T* o)
    {
        seite->get_aktuelle_Liste()->add_Objekt(o, false);
        return o;
    }

    // Two pages of the interface device (whose own classes stay as they are
    // on its pages): the first with a text of every kind, one of them inside
    // a group, the second with a text and a shape.
    void baue_Projekt()
    {
        // The spaces around the name are deliberate test data: lookups use the trimmed
        // "Startseite", while a translated name must get its spaces back.
        Pontor_Seite* s1 = neue_Seite(" Startseite ");
        auto* text = new Pontor_Obj();
        text->set_Sondertype(100);
        text->Text = "Heizung";
        auto* gruppe = new Gruppe_Obj("g");
        gruppe->set_IsTemp(4);
        gruppe->add_Child(text, true);
        lege(s1, gruppe);
        wert = lege(s1, new CAN_Pontor_Obj());
        // Same word as in the group's text but with a different field length, so the two need
        // separate memory entries and get different translations.
        wert->VorText = "Heizung";
        wert->NachText = "Grad";
        knopf = lege(s1, new Button_Obj_Pontor());
        knopf->Text = "Ein";
        knopf->Text2 = "Aus";
        link = lege(s1, new PontorLinkObj());
        link->set_Mode(1);
        link->Text = "Weiter";
        umschalt = lege(s1, new Toggle_Text_Obj());
        umschalt->entries[0].Text = "Ein";
        umschalt->entries[1].Text = wxString::FromUTF8("Störung");
        Pontor_Seite* s2 = neue_Seite("Werte");
        kessel = lege(s2, new Pontor_Obj());
        kessel->set_Sondertype(100);
        kessel->Text = " Kessel";
        // A shape without text, which must add no entry to the collected sources.
        lege(s2, new Rectangle_Obj());
        gruppentext = text;
        // Page two is current, yet collecting and changing must reach page one as well.
        p->set_current_Seite_index(1);
    }

    // English for every text of the fixture, with the lengths of its fields.
    void fuelle_englisch(Uebersetzungsspeicher& sp, bool mit_Stoerung = true)
    {
        fuelle_Speicher(sp, {
                                {116, {{"de", "Heizung"}, {"en", "Heating"}}},
                                {64, {{"de", " Heizung "}, {"en", "Heat"}}},
                                {64, {{"de", "Grad"}, {"en", "deg"}}},
                                {33, {{"de", "Ein"}, {"en", "On"}}},
                                {33, {{"de", "Aus"}, {"en", "Off"}}},
                                {116, {{"de", "Ein"}, {"en", "on"}}},
                                {116, {{"de", "Störung"}, {"en", mit_Stoerung ? "Fault" : ""}}},
                                {116, {{"de", "Kessel"}, {"en", "Boiler"}}},
                                {255, {{"de", "Startseite"}, {"en", "Home"}}},
                                {255, {{"de", "Werte"}, {"en", "Values"}}},
                                {0, {{"de", "Weiter"}, {"en", "Next"}}},
                            });
        // The link text's bound is the link's own.
        sp.Texte.back().max_Laenge = link->max_Text_length;
    }

    std::unique_ptr<Projekt> p;
    // These point at objects placed in the project p and are valid only while it lives; they stay
    // null in tests that don't call baue_Projekt.
    Pontor_Obj* gruppentext = nullptr;
    CAN_Pontor_Obj* wert = nullptr;
    Button_Obj_Pontor* knopf = nullptr;
    PontorLinkObj* link = nullptr;
    Toggle_Text_Obj* umschalt = nullptr;
    Pontor_Obj* kessel = nullptr;
};

// Answers the language question with the given button and choice.
objtest::DialogHook antworte_Sprache(int knopf, bool aendern)
{
    return objtest::DialogHook([knopf, aendern](wxDialog* d) {
        auto* frage = dynamic_cast<ChangeTextLanguageDlg*>(d);
        EXPECT_TRUE(frage);
        if (frage) {
            // Translating is the preselected answer; the hook then picks the one the test wants.
            EXPECT_TRUE(frage->radio_Sprache_aendern->GetValue());
            (aendern ? frage->radio_Sprache_aendern : frage->radio_Sprache_festlegen)->SetValue(true);
        }
        return knopf;
    });
}

// SetSelection sends no event in wxWidgets, so the handler is called directly with the event a
// user's choice would cause. Entry 0 stands for "none", 1 for "de" and 2 for "en".
void waehle(UebersSpeicherDlg& dlg, int eintrag)
{
    dlg.choice_Projektsprache->SetSelection(eintrag);
    wxCommandEvent e(wxEVT_CHOICE, 10007);
    e.SetInt(eintrag);
    dlg.on_Sprache_choice(e);
}

TEST_F(Sprachwechsel, CollectorsGiveEveryTextItsTranslationInWalkOrder)
{
    baue_Projekt();
    Uebersetzungsspeicher sp;
    fuelle_englisch(sp);
    std::vector<Textquelle> quellen;
    ASSERT_TRUE(GetObjectStringsToTranslate(*p, sp, quellen, "de", "en"));
    // Five objects on page one and one on page two. The button's two texts share one source, and
    // so do those of the value and the toggle object.
    ASSERT_EQ(quellen.size(), 6u);
    // The source is the group, not the text object inside it.
    EXPECT_TRUE(dynamic_cast<Gruppe_Obj*>(quellen[0].objekt));
    EXPECT_EQ((*quellen[0].texte)[0].uebersetzung, "Heating");
    // The memory text with spaces around it matches the trimmed object text.
    EXPECT_EQ((*quellen[1].texte)[0].uebersetzung, "Heat");
    EXPECT_EQ(quellen[5].objekt, kessel);
    // The second collector appends to the same vector, so the page names follow the six object
    // sources at 6 and 7.
    ASSERT_TRUE(GetPageNameStringsToTranslate(*p, sp, quellen, "de", "en"));
    ASSERT_EQ(quellen.size(), 8u);
    EXPECT_EQ(quellen[6].seite, p->get_Seitenverwaltung()->get_Seite(0));
    // A page name is told apart from an object's texts by its null objekt.
    EXPECT_EQ(quellen[6].objekt, nullptr);
    EXPECT_EQ((*quellen[6].texte)[0].quelltext, "Startseite");
    EXPECT_EQ((*quellen[6].texte)[0].max_laenge, 255);
    EXPECT_EQ((*quellen[7].texte)[0].uebersetzung, "Values");
    // Gathering changed nothing.
    EXPECT_EQ(wert->VorText, "Heizung");
    EXPECT_EQ(p->get_Seitenverwaltung()->get_Seite(0)->get_Name(), " Startseite ");
}

TEST_F(Sprachwechsel, MatchingRules)
{
    baue_Projekt();
    Uebersetzungsspeicher sp;
    std::vector<Textquelle> quellen;
    // An empty memory fails at the first text.
    fuelle_Speicher(sp, {});
    EXPECT_FALSE(GetObjectStringsToTranslate(*p, sp, quellen, "de", "en"));
    EXPECT_TRUE(quellen.empty());

    // Each case looks up "Grad" with length 31 in a small memory. Length and letter case must
    // agree, while white space around the stored source text is ignored. An entry without the
    // target language doesn't end the search: in the fourth case the first row has just French, so
    // "degrees" comes from the second.
    struct Fall
    {
        const char* name;
        std::initializer_list<hvtest::Speicherzeile> zeilen;
        bool gefunden;
        const char* uebersetzung;
    } faelle[] = {
        {"exact", {{31, {{"de", "Grad"}, {"en", "deg"}}}}, true, "deg"},
        {"letter case differs", {{31, {{"de", "grad"}, {"en", "deg"}}}}, false, ""},
        {"other length", {{32, {{"de", "Grad"}, {"en", "deg"}}}}, false, ""},
        {"first lacks the language",
         {{31, {{"de", "Grad"}, {"fr", "degré"}}}, {31, {{"de", "Grad"}, {"en", "degrees"}}}},
         true,
         "degrees"},
        {"translation kept as stored", {{31, {{"de", "\tGrad "}, {"en", " deg "}}}}, true, " deg "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases depend on this replacing the earlier rows; otherwise the row of "exact" would
        // still match in the next case and return "deg".
        fuelle_Speicher(sp, f.zeilen);
        UebersetzbarerText t{"Grad", "", 31};
        EXPECT_EQ(finde_Uebersetzung(sp, t, "de", "en"), f.gefunden);
        // After a failed lookup the translation stays empty, as it was passed in.
        EXPECT_EQ(t.uebersetzung, wxString::FromUTF8(f.uebersetzung));
    }
}

TEST_F(Sprachwechsel, AProjectWithoutTextsChangesOnlyItsLanguage)
{
    // The empty page name counts as no text, just like the rectangle.
    lege(neue_Seite(""), new Rectangle_Obj());
    Uebersetzungsspeicher sp;
    fuelle_Speicher(sp, {});
    std::vector<Textquelle> quellen;
    // Nothing to translate is a success. The list is also empty after a failure at the first text,
    // so the return value is what tells the two apart.
    EXPECT_TRUE(GetObjectStringsToTranslate(*p, sp, quellen, "de", "en"));
    EXPECT_TRUE(GetPageNameStringsToTranslate(*p, sp, quellen, "de", "en"));
    EXPECT_TRUE(quellen.empty());

    UebersSpeicherDlg dlg(rahmen);
    fuelle_Speicher(dlg.Speicher, {});
    dlg.set_Projekt(p.get());
    auto hook = antworte_Sprache(wxID_OK, true);
    waehle(dlg, 2);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "en");
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Sprachwechsel, ChangingTheLanguageTranslatesEveryTextOfEveryPage)
{
    baue_Projekt();
    UebersSpeicherDlg dlg(rahmen);
    fuelle_englisch(dlg.Speicher);
    dlg.set_Projekt(p.get());
    EXPECT_EQ(dlg.choice_Projektsprache->GetSelection(), 1);
    auto hook = antworte_Sprache(wxID_OK, true);
    waehle(dlg, 2);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "en");
    EXPECT_EQ(dlg.Projektsprache, "en");
    EXPECT_EQ(gruppentext->Text, "Heating");
    // The length decides here: "Heizung" with 64 becomes "Heat", whereas the group's text with 116
    // became "Heating". In the same way "Ein" gives "On" for the button (33) and "on" for the
    // toggle object (116).
    EXPECT_EQ(wert->VorText, "Heat");
    EXPECT_EQ(wert->NachText, "deg");
    EXPECT_EQ(knopf->Text, "On");
    EXPECT_EQ(knopf->Text2, "Off");
    EXPECT_EQ(link->Text, "Next");
    EXPECT_EQ(umschalt->entries[0].Text, "on");
    EXPECT_EQ(umschalt->entries[1].Text, "Fault");
    // The lookup used the trimmed "Kessel"; the object's leading space is put back in front of
    // "Boiler".
    EXPECT_EQ(kessel->Text, " Boiler");
    EXPECT_EQ(p->get_Seitenverwaltung()->get_Seite(0)->get_Name(), " Home ");
    EXPECT_EQ(p->get_Seitenverwaltung()->get_Seite(1)->get_Name(), "Values");
    // Every text is in the memory in English: nothing new to take over.
    EXPECT_TRUE(dlg.neue_Texte.empty());
}

TEST_F(Sprachwechsel, AMissingTranslationRefusesTheWholeChange)
{
    baue_Projekt();
    UebersSpeicherDlg dlg(rahmen);
    fuelle_englisch(dlg.Speicher, false);
    dlg.set_Projekt(p.get());
    auto hook = antworte_Sprache(wxID_OK, true);
    waehle(dlg, 2);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Ändern der Sprache nicht möglich, da nicht für alle Bezeichnungen "
                                                "Übersetzungen vorhanden sind."));
    EXPECT_EQ(boxen[0].caption, "Nerrowa");
    EXPECT_EQ(boxen[0].stil, wxOK | wxICON_WARNING);
    // The handler has to undo the selection itself, because waehle had already moved it to entry
    // 2.
    EXPECT_EQ(dlg.choice_Projektsprache->GetSelection(), 1);
    EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "de");
    // "Heizung" and "Ein" do have translations, so their staying German shows that nothing is
    // applied until the whole collection has succeeded.
    EXPECT_EQ(gruppentext->Text, "Heizung");
    EXPECT_EQ(knopf->Text, "Ein");
    EXPECT_EQ(p->get_Seitenverwaltung()->get_Seite(0)->get_Name(), " Startseite ");

    // A page name without a translation fails the second collector.
    fuelle_englisch(dlg.Speicher);
    // Index 8 is "Startseite". The refill above restored "Störung", so the object texts pass and
    // just the page names fail.
    dlg.Speicher.Texte[8].Uebersetzungen["en"] = "";
    std::vector<Textquelle> quellen;
    EXPECT_TRUE(GetObjectStringsToTranslate(*p, dlg.Speicher, quellen, "de", "en"));
    EXPECT_FALSE(GetPageNameStringsToTranslate(*p, dlg.Speicher, quellen, "de", "en"));
}

TEST_F(Sprachwechsel, SettingTheLanguageKeepsTheTextsAndCancelRestoresTheChoice)
{
    baue_Projekt();
    UebersSpeicherDlg dlg(rahmen);
    fuelle_englisch(dlg.Speicher);
    dlg.set_Projekt(p.get());
    {
        // Each hook lives in its own block, so it is gone before the next one is made.
        auto hook = antworte_Sprache(wxID_CANCEL, true);
        waehle(dlg, 2);
        EXPECT_EQ(dlg.choice_Projektsprache->GetSelection(), 1);
        EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "de");
    }
    {
        auto hook = antworte_Sprache(wxID_OK, false);
        waehle(dlg, 2);
        EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "en");
        EXPECT_EQ(knopf->Text, "Ein");
        // The new texts now compare with the memory's English texts.
        EXPECT_EQ(dlg.neue_Texte.size(), 11u);
    }
    {
        // "undefiniert" and back need no question.
        auto hook = antworte_Sprache(wxID_OK, true);
        waehle(dlg, 0);
        EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "none");
        // With no project language there is nothing to compare against, so the list is emptied.
        EXPECT_TRUE(dlg.neue_Texte.empty());
        // Coming from "none" there is no source language to translate from, so the language is set
        // without asking and the texts stay as they are.
        waehle(dlg, 1);
        EXPECT_EQ(p->get_GlobaleEinstellungen()->get_Projektsprache(), "de");
        EXPECT_EQ(hook.calls, 0);
        EXPECT_EQ(knopf->Text, "Ein");
    }
}

TEST_F(Sprachwechsel, NewTextsAreThoseTheMemoryLacksInWalkOrder)
{
    baue_Projekt();
    Uebersetzungsspeicher sp;
    fuelle_englisch(sp);
    EXPECT_TRUE(sammle_neue_Texte(*p, sp, "de").empty());
    sp.Texte.erase(sp.Texte.begin() + 3);  // "Ein" with 33
    // "Startseite" was at index 8 and moved to 7 when the entry before it was erased.
    sp.Texte.erase(sp.Texte.begin() + 7);  // "Startseite"
    const std::vector<UebersetzbarerText> neu = sammle_neue_Texte(*p, sp, "de");
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_EQ(neu[0].quelltext, "Ein");
    // The toggle object's "Ein" with 116 is still in the memory, so just the button's is reported.
    EXPECT_EQ(neu[0].max_laenge, 33);
    EXPECT_EQ(neu[1].quelltext, "Startseite");

    // The same text on two objects comes twice.
    auto* zweiter = lege(dynamic_cast<Pontor_Seite*>(p->get_Seitenverwaltung()->get_Seite(1)), new Button_Obj_Pontor());
    zweiter->Text = "Ein";
    const std::vector<UebersetzbarerText> doppelt = sammle_neue_Texte(*p, sp, "de");
    ASSERT_EQ(doppelt.size(), 3u);
    // The walk goes page by page, with a page's name after its objects: "Ein" and "Startseite"
    // from page one, then "Ein" from page two. The two collectors differ, giving the objects of
    // both pages before the first name.
    EXPECT_EQ(doppelt[2].quelltext, "Ein");
}

}  // namespace

}  // namespace Sprachwechsel_guitest
