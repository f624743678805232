// The interface-device page: a new page and its element of the project file
// (attributes in order) read back, the background of a size, colour or
// checkerboard, admission with its capacity setting and messages, the
// conversions of the other families' objects, and the properties dialog with
// its resolution check and "Auf alle Seiten anwenden.".
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/seitenziel.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Basis/Dateiwahl.h"
#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Objekt/dialog_hook.h"
#include "registry/Registry.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "support/test_catalog.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Pontor_Seite_guitest {

namespace {

// Gives each test a project of its own in the temporary folder "p" with one 800 x 600
// interface-device page. The page manager holds the pages, so s is a borrowed pointer: nothing
// here deletes it, and it is valid only as long as p is.
class PontorSeite : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        s = neue_Seite(800, 600);
    }
    void TearDown() override
    {
        // The project goes before the base class cleans up, the reverse of SetUp. From here on s
        // points to nothing usable.
        p.reset();
        ProjektTest::TearDown();
    }
    // Appends an interface-device page and returns it, so a test can call this again for a second
    // page. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; on a failure the caller may therefore receive null.
    Pontor_Seite* neue_Seite(int breite, int hoehe)
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        // The 2 is the page type, the same number get_Seitentyp returns for a Pontor_Seite. A new
        // page goes to the end, so it is found at count - 1.
        EXPECT_TRUE(sv->create_Seite(2, breite, hoehe, false, *wxWHITE, p->get_GlobaleEinstellungen()));
        auto* seite = dynamic_cast<Pontor_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
        EXPECT_TRUE(seite);
        return seite;
    }
    // Drops `prototyp` onto the page at (20, 20) through its drop target;
    // the group it leaves last on the page (null: none).
    static Gruppe_Obj* lege_ab(Pontor_Seite* seite, Objekt& prototyp)
    {
        auto ziel = seitentest::ziel_der_Seite(*seite);
        if (!ziel)
            return nullptr;
        // marked_Ziel is static and keeps its value between drops, so it is set back before each
        // one.
        Seitendrop::marked_Ziel = -1;
        const DadaDrag::Eigener_Drag eigener;
        DadaDrag sender(&prototyp);
        const wxDataFormat f = sender.GetPreferredFormat();
        // The prototype travels as bytes, as in a real drag: the size is asked first, a buffer of
        // that length is filled, and the same format and bytes go to the target. The page builds
        // its own group from them, so the prototype stays with the caller and may live on the
        // stack.
        std::vector<char> bytes(sender.GetDataSize(f));
        sender.GetDataHere(f, bytes.data());
        ziel->get_DadaDrag()->SetData(f, bytes.size(), bytes.data());
        ziel->drop_Daten(20, 20, wxDragCopy);
        Objektliste* l = seite->get_aktuelle_Liste();
        return dynamic_cast<Gruppe_Obj*>(l->get_Objekt(l->count_Objekte() - 1));
    }
    std::unique_ptr<Projekt> p;
    Pontor_Seite* s = nullptr;
    // Fields the resolution hint was shown for, in order; filled by the hook that
    // PropertiesResolutionCheck installs.
    std::vector<wxWindow*> hinweise;
};

std::vector<std::string> names(const wxXmlNode& e)
{
    // Follows the linked attribute list from the front, so comparing the result with a vector
    // checks the order of the attributes as well as their presence.
    std::vector<std::string> v;
    for (const wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
        v.push_back(a->GetName().ToStdString());
    return v;
}

// Clicks OK as the user would: wxID_OK when the dialog let the click through
// to its standard handling, wxID_CANCEL when it kept it.
int klicke_OK(Pontor_GlobalEigenschaften_Mein& d)
{
    bool weiter = false;
    // A command event starts at the button and climbs to the dialog only when the button's own
    // handlers skip it. The flag therefore turns true only for a click that was let through. The
    // handler has a name because Unbind must be given the same functor object as Bind, and it must
    // be unbound since it refers to a local variable.
    const auto merke = [&weiter](wxCommandEvent&) { weiter = true; };
    d.Bind(wxEVT_BUTTON, merke, wxID_OK);
    wxCommandEvent klick(wxEVT_BUTTON, wxID_OK);
    klick.SetEventObject(d.button_OK);
    d.button_OK->GetEventHandler()->ProcessEvent(klick);
    d.Unbind(wxEVT_BUTTON, merke, wxID_OK);
    return weiter ? int(wxID_OK) : int(wxID_CANCEL);
}

// The texts of a template group from a tree: which are named "Text" and which
// of their texts are translated, for the texts of every family on each page.
template <class T>
T* als_Vorlage(T* o, const char* name, bool bus = false)
{
    // Every template starts with the same text "Vorlauf". The compile-time branch lets text types
    // without a can_index use this helper too; for them bus has no effect.
    o->set_Bezeichnung(name);
    o->Text = "Vorlauf";
    if constexpr (std::is_base_of_v<CAN_attributes, T>)
        if (bus)
            o->can_index = -1;
    return o;
}

// One child of the template group with the name and text expected after the page has worked on it.
// The name field only labels failures; the object belongs to the group once it is added.
struct Kind
{
    const char* name;
    Objekt* o;
    const char* bezeichnung;  // after the drop
    const char* text;
};

// The texts of every family in one group: bus objects without an index stay
// on the pages that keep them.
void pruefe_Vorlagentexte(Anzeigeseite* seite, bool mit_Bus, bool touch_Knopf_heisst_Text)
{
    // The helper runs for several page types, so the trace tells which page a failure came from.
    SCOPED_TRACE(seite->get_Seitentyp());
    // Both buttons are made before it is known whether they are used, since their second texts are
    // checked by pointer at the end. Without bus objects they never reach the group and are
    // deleted separately.
    auto* touch_knopf = als_Vorlage(new Button_Obj_Lirvo(), "K", true);
    touch_knopf->Text2 = "Zweiter";
    auto* regler_knopf = als_Vorlage(new Button_Obj_Morsk(), "K", true);
    regler_knopf->Text2 = "Zweiter";
    // Example: the touch text starts as "B" with "Vorlauf". The page names it "Text", which the
    // catalogue turns into "Label", and its text becomes "Flow". The interface-device text keeps
    // both "B" and "Vorlauf", on its own page and on the others.
    std::vector<Kind> kinder = {
        {"touch text", als_Vorlage(new CAN_Text(), "B"), "Label", "Flow"},
        {"controller text", als_Vorlage(new CAN_Qztech_Text("B"), "B"), "Label", "Flow"},
        {"file choice", als_Vorlage(new Qztech_Sel_File(), "B"), "Label", "Flow"},
        {"interface-device text", als_Vorlage(new Pontor_Obj(), "B"), "B", "Vorlauf"},
    };
    if (mit_Bus) {
        kinder.push_back({"touch value", als_Vorlage(new CAN_Obj(), "W", true), "W", "Flow"});
        // The one expectation that depends on the page: "Label" where the page renames a touch
        // button, otherwise the "K" it was given. Its text is translated in both cases.
        kinder.push_back({"touch button", touch_knopf, touch_Knopf_heisst_Text ? "Label" : "K", "Flow"});
        kinder.push_back({"controller value", als_Vorlage(new CAN_Qztech_Obj(), "W", true), "W", "Flow"});
        kinder.push_back({"controller button", regler_knopf, "K", "Flow"});
    } else {
        delete touch_knopf;
        delete regler_knopf;
    }
    auto* g = new Gruppe_Obj("G");
    g->set_IsTemp(4);
    for (const Kind& k : kinder)
        g->add_Child(k.o, true);
    seite->update_Gruppe_from_Tree(g);
    // The count is asserted before the pointers in kinder are followed: a child the page had taken
    // out of the group might no longer exist.
    ASSERT_EQ(g->count_Childs(), int(kinder.size()));
    for (const Kind& k : kinder) {
        EXPECT_EQ(k.o->get_Bezeichnung().utf8_string(), k.bezeichnung) << k.name;
        EXPECT_EQ(dynamic_cast<Text_attributes*>(k.o)->Text.utf8_string(), k.text) << k.name;
    }
    if (mit_Bus) {
        EXPECT_EQ(touch_knopf->Text2.utf8_string(), "Zweiter") << "a touch button's second text stays";
        EXPECT_EQ(regler_knopf->Text2.utf8_string(), "Second") << "a controller button's second text is translated";
    }
    // The children were handed to the group and go with it; deleting them singly as well would
    // free them twice.
    delete g;
}

}  // namespace

// Writes a page to an XML element and reads it back through the loader registered for its type.
// The numbers are all different so that a mix-up shows: 4 is the page number, 9 the UID, 320 x 200
// the size and 1 the transparency.
TEST_F(PontorSeite, NewPageFourAndItsElement)
{
    Pontor_Seite seite(wxDefaultPosition, 4, p.get(), 9, 320, 200, 1, wxColour(1, 2, 3));
    EXPECT_EQ(seite.get_Name(), "Pontor 4");
    EXPECT_EQ(seite.get_Titel(), "Onlineschema");
    EXPECT_EQ(seite.get_Refresh_Zeit(), 3);
    EXPECT_EQ(seite.get_Grafik_Format(), 0);
    EXPECT_EQ(seite.get_Refresh_Link(), "");
    EXPECT_EQ(seite.get_Grafikpfad(), "");
    EXPECT_EQ(seite.get_Grafikpfad_amQuendel(), 1);
    // The background colour is kept as text. A colour passed to the constructor takes the "rgb(r,
    // g, b)" form, while one entered in the dialog stays as typed, such as "#102030".
    EXPECT_EQ(seite.get_Hintergr_lokal(), "rgb(1, 2, 3)");
    EXPECT_EQ(seite.get_Seitentyp(), 2);
    EXPECT_EQ(seite.get_Tree_Typ(), 2);
    EXPECT_EQ(seite.get_Groesse(), wxSize(320, 200));

    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_1");
    seite.save_xml(tmp.file("p"), &e, 1, wxString(), false, nullptr);
    const std::vector<std::string> erwartet = {
        "Typ",          "Name",     "Titel",         "Grafikpfad",     "Refresh_Link", "Grafikpfad_amQuendel",
        "Refresh_Zeit", "SeitenNr", "Grafik_Format", "Hintergr_lokal", "Resolution_X", "Resolution_Y",
        "Transparent",  "UID"};
    EXPECT_EQ(names(e), erwartet);
    EXPECT_EQ(e.GetAttribute("Typ"), "Pontor_Seite");
    EXPECT_EQ(e.GetAttribute("Name"), "Pontor 4");
    EXPECT_EQ(e.GetAttribute("Refresh_Zeit"), "3");
    EXPECT_EQ(e.GetAttribute("SeitenNr"), "4");
    EXPECT_EQ(e.GetAttribute("Resolution_X"), "320");
    EXPECT_EQ(e.GetAttribute("Resolution_Y"), "200");
    EXPECT_EQ(e.GetAttribute("Transparent"), "1");
    EXPECT_EQ(e.GetAttribute("UID"), "9");
    // An empty page still writes its "Objekte" element, without children. The assertion protects
    // the two reads after it.
    ASSERT_TRUE(e.GetChildren());
    EXPECT_EQ(e.GetChildren()->GetName(), "Objekte");
    EXPECT_EQ(e.GetChildren()->GetChildren(), nullptr);

    // The loader is looked up by the same text that save_xml wrote as "Typ"; if the two differed,
    // saved pages could not be opened. It returns a new page, which the caller has to delete.
    const Seitentyp* typ = finde_Seitentyp("Pontor_Seite");
    ASSERT_TRUE(typ);
    Seitenelement se{&e, tmp.file("p"), 1, wxString(), nullptr, 0, p->get_GlobaleEinstellungen(), p.get(), 0};
    std::unique_ptr<Anzeigeseite> gelesen(typ->lader(se));
    auto* g = dynamic_cast<Pontor_Seite*>(gelesen.get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->get_SeitenNr(), 4);
    EXPECT_EQ(g->get_UID(), 9);
    EXPECT_EQ(g->get_Transparent(), 1);
    EXPECT_EQ(g->get_Resolution_X(), 320);
    EXPECT_EQ(g->get_Hintergr_lokal(), "rgb(1, 2, 3)");
    EXPECT_EQ(g->get_Refresh_Zeit(), 3);
}

// A background picture that cannot be read is reported, from "Bild laden..."
// and from the loader of pages older than the free resolution; the page keeps
// what it had.
TEST_F(PontorSeite, AnUnreadableBackgroundPictureIsReported)
{
    // The file exists but holds plain text, so the failure comes from decoding the picture and not
    // from a missing file.
    const wxString kaputt = tmp.write("bilder/kaputt.png", "kein Bild");
    // Stands in for the file dialog and answers with the broken picture; returning true means that
    // a file was chosen. It refers to local variables, so it is taken out again as soon as the
    // page has been edited.
    set_Dateiwahl([&](const Dateiwahl_Frage& frage, wxString& pfad) {
        EXPECT_EQ(frage.titel, wxString::FromUTF8("Bild auswählen"));
        pfad = kaputt;
        return true;
    });
    // The one message, naming the picture and its name in the project folder.
    const auto gemeldet = [&](const char* original, const char* alternativ) {
        // Exactly one message is expected, so boxen has to be cleared between two uses. The
        // assertion leaves only this lambda, not the whole test.
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.052");
        EXPECT_EQ(boxen[0].text, wxString::Format(wxString::FromUTF8("Das Bild \"%s\" (Originalname) bzw. \"%s\" "
                                                                     "(Name im Projektverzeichnis) konnte nicht "
                                                                     "geladen werden!\nBitte erneut laden."),
                                                  original, alternativ));
        EXPECT_EQ(boxen[0].stil, wxOK | wxCENTRE);
    };
    // The result is true although the picture could not be loaded. The failure shows in the
    // message and in the object list, which stays empty.
    EXPECT_TRUE(bearbeite_Seite(*s, 0));
    set_Dateiwahl(nullptr);
    gemeldet("kaputt.png", "Pontor_1");
    EXPECT_EQ(s->get_aktuelle_Liste()->first, nullptr);
    // The folder of the chosen file is remembered even though the file was unreadable, so the next
    // choice can start there.
    EXPECT_EQ(Registry().read_string("lastHintergrundPfad"), tmp.file("bilder"));

    boxen.clear();
    tmp.write("p/Pontor/3.png", "kein Bild");
    // The element carries no Resolution_X or Resolution_Y, which sends the loader to the picture
    // "3.png", named after the page number. As that cannot be read either, the page falls back to
    // 1024 x 768.
    wxXmlNode e(wxXML_ELEMENT_NODE, "Seite_1");
    e.AddAttribute("Typ", "Pontor_Seite");
    e.AddAttribute("SeitenNr", "3");
    e.AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Objekte"));
    const Seitentyp* typ = finde_Seitentyp("Pontor_Seite");
    ASSERT_TRUE(typ);
    Seitenelement se{&e, tmp.file("p"), 1, wxString(), nullptr, 0, p->get_GlobaleEinstellungen(), p.get(), 0};
    std::unique_ptr<Anzeigeseite> alt(typ->lader(se));
    ASSERT_TRUE(alt);
    gemeldet("3.png", "");
    EXPECT_EQ(alt->get_Groesse(), wxSize(1024, 768));
    EXPECT_EQ(alt->get_aktuelle_Liste()->first, nullptr);
}

// Tiles are 10 pixels wide and high, and one is grey when x / 10 + y / 10 is even in whole
// numbers. For (19, 14) that is 1 + 1 = 2, grey; for (20, 14) it is 2 + 1 = 3, white.
TEST_F(PontorSeite, BackgroundColourOrCheckerboard)
{
    // The third argument 1 asks for the checkerboard, and the red passed along must not show. 25 x
    // 15 is no multiple of 10, so the tiles at the right and lower edges are cut.
    s->set_Resolution(25, 15, 1, *wxRED);
    wxImage b = s->get_Hintergrund_Bitmap().ConvertToImage();
    ASSERT_EQ(b.GetWidth(), 25);
    ASSERT_EQ(b.GetHeight(), 15);
    const auto grau = [&b](int x, int y) { return b.GetRed(x, y) == 192 && b.GetGreen(x, y) == 192; };
    // Blue is checked because red alone would also be 255 on a plain red page.
    const auto weiss = [&b](int x, int y) { return b.GetRed(x, y) == 255 && b.GetBlue(x, y) == 255; };
    EXPECT_TRUE(grau(0, 0));
    EXPECT_TRUE(grau(9, 9));
    EXPECT_TRUE(weiss(10, 0));
    EXPECT_TRUE(grau(20, 9));
    EXPECT_TRUE(grau(24, 0));
    EXPECT_TRUE(weiss(0, 10));
    EXPECT_TRUE(grau(10, 10));
    EXPECT_TRUE(grau(19, 14));
    EXPECT_TRUE(weiss(20, 14));
    s->set_Resolution(4, 3, 0, wxColour(10, 20, 30));
    b = s->get_Hintergrund_Bitmap().ConvertToImage();
    EXPECT_EQ(b.GetRed(3, 2), 10);
    EXPECT_EQ(b.GetGreen(0, 0), 20);
    EXPECT_EQ(s->get_Groesse(), wxSize(4, 3));
}

TEST_F(PontorSeite, CapacityFromTheSetting)
{
    Registry reg;
    // A missing or non-numeric setting gives the default of 500. "0" is a number and a real limit,
    // as the end of this test shows. The value is read on each call, so a change takes effect
    // without a new page.
    for (const char* wert : {"", "abc"}) {
        reg.write_string("max_anz_element_Pontor_Seite", wert);
        EXPECT_EQ(s->get_max_elements(), 500) << wert;
    }
    reg.write_string("max_anz_element_Pontor_Seite", "2");
    EXPECT_EQ(s->get_max_elements(), 2);
    EXPECT_TRUE(s->get_aktuelle_Liste()->add_Objekt(new CAN_Pontor_Obj(), false));
    // One bus object is on the page and one is asked for: 1 + 1 = 2 is still within the limit, and
    // no message appears. can_add_element only asks and takes nothing over, so objects on the
    // stack will do.
    CAN_Pontor_Obj eins;
    EXPECT_TRUE(s->can_add_element(&eins));
    EXPECT_TRUE(boxen.empty());
    // A group bringing two bus objects is one too many.
    auto* g = new Gruppe_Obj("G");
    // The children of a group count singly: 1 on the page + 2 in the group = 3, above the limit of
    // 2. The refused group stays with the test, hence the unique_ptr.
    g->add_Child(new CAN_Pontor_Obj(), true);
    g->add_Child(new Button_Obj_Pontor(), true);
    std::unique_ptr<Objekt> gruppe(g);
    EXPECT_FALSE(s->can_add_element(g));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 5.007");
    EXPECT_EQ(boxen[0].text, wxString::FromUTF8("Es können maximal 2 Objekte eingefügt werden!"));

    // "0": an empty page takes texts and shapes but no bus object.
    reg.write_string("max_anz_element_Pontor_Seite", "0");
    // A fresh page is needed because s already holds a bus object.
    Pontor_Seite* leer = neue_Seite(100, 100);
    Pontor_Obj text;
    Rectangle_Obj rechteck;
    EXPECT_TRUE(leer->can_add_element(&text));
    EXPECT_TRUE(leer->can_add_element(&rechteck));
    Button_Obj_Pontor knopf;
    EXPECT_FALSE(leer->can_add_element(&knopf));
}

// A refused object is not taken over by the list, so the caller has to delete it; one that was
// accepted belongs to the list.
TEST_F(PontorSeite, RefusedObjectsAreReportedByTheList)
{
    auto* symbol = new Pic_Obj();
    symbol->Type = 3;
    EXPECT_FALSE(s->get_aktuelle_Liste()->add_Objekt(symbol, false));
    delete symbol;
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 3.006");
}

// check_element_supported takes the pointer by reference: 1 means admitted, possibly with another
// object in its place, 0 means refused, and -1 a group that lost some of its children. Each row
// runs one object through it.
TEST_F(PontorSeite, AdmissionAndConversions)
{
    const auto mit = [](Objekt* o, int sondertype) {
        o->Sondertype = sondertype;
        return o;
    };
    const auto bild = [](int typ) {
        auto* b = new Pic_Obj();
        b->Type = typ;
        return b;
    };
    // Target and name are filled in so that the check after the table can see that the conversion
    // carries them over.
    const auto link = [](int sondertype) {
        auto* l = new LinkObj();
        l->Sondertype = sondertype;
        l->Ziel = 3;
        l->set_Bezeichnung("Quelle");
        return l;
    };
    struct Fall
    {
        const char* name;
        Objekt* o;
        int antwort;
        const std::type_info* ergebnis;  // null: the object itself
    };
    // Sondertype does not decide for every kind. Buttons are converted with 7 or 5, while a touch
    // value, a controller text or a link with a number such as 5 or 3 is refused. The pairs with
    // 100 or 102 show the numbers that are still let in.
    const Fall faelle[] = {
        {"touch button", mit(new Button_Obj_Lirvo(), 7), 1, &typeid(Button_Obj_Pontor)},
        {"text", new Pontor_Obj(), 1, nullptr},
        {"value", new CAN_Pontor_Obj(), 1, nullptr},
        {"button", new Button_Obj_Pontor(), 1, nullptr},
        {"link", new PontorLinkObj(), 1, nullptr},
        {"line", new Linie_Obj("L"), 1, nullptr},
        {"picture 0", bild(0), 1, nullptr},
        {"picture 7", bild(7), 1, nullptr},
        {"picture 3", bild(3), 0, nullptr},
        {"rectangle", new Rectangle_Obj(), 1, nullptr},
        {"controller button", mit(new Button_Obj_Morsk(), 5), 1, &typeid(Button_Obj_Pontor)},
        {"touch value 100", mit(new CAN_Obj(), 100), 1, &typeid(CAN_Pontor_Obj)},
        {"touch value 5", mit(new CAN_Obj(), 5), 0, nullptr},
        {"touch text", new CAN_Text(), 1, &typeid(Pontor_Obj)},
        {"controller value", new CAN_Qztech_Obj(), 1, &typeid(CAN_Pontor_Obj)},
        {"controller text 100", mit(new CAN_Qztech_Text(), 100), 1, &typeid(Pontor_Obj)},
        {"controller text 3", mit(new CAN_Qztech_Text(), 3), 0, nullptr},
        {"controller value-dependent text", mit(new Toggle_Text_Qztech(), 0), 1, &typeid(Toggle_Text_Obj)},
        {"controller value-dependent text 100", mit(new Toggle_Text_Qztech(), 100), 1, &typeid(Toggle_Text_Obj)},
        {"controller value-dependent text 5", mit(new Toggle_Text_Qztech(), 5), 0, nullptr},
        {"link area", link(0), 1, &typeid(PontorLinkObj)},
        {"page forward", link(102), 1, &typeid(PontorLinkObj)},
        {"link 5", link(5), 0, nullptr},
        {"value-change button", new PM_Obj(), 1, nullptr},
        {"plain object", new Objekt(), 0, nullptr},
    };
    for (const Fall& f : faelle) {
        // A copy of the pointer is passed because the call may replace it. After a conversion f.o
        // must not be used any more; o is then the object to delete, and after a refusal it is
        // still the old one.
        Objekt* o = f.o;
        const Objekt* vorher = o;
        EXPECT_EQ(s->check_element_supported(o), f.antwort) << f.name;
        if (f.ergebnis) {
            EXPECT_NE(o, vorher) << f.name;
            // typeid compares the exact class, where a dynamic_cast would also accept a derived
            // one.
            EXPECT_EQ(typeid(*o), *f.ergebnis) << f.name;
        } else {
            EXPECT_EQ(o, vorher) << f.name;
        }
        // An admitted object is admitted again unchanged.
        if (f.antwort == 1) {
            // A second pass must leave the object alone, otherwise each further check of an object
            // on the page would exchange it and make pointers to it stale.
            const Objekt* einmal = o;
            EXPECT_EQ(s->check_element_supported(o), 1) << f.name;
            EXPECT_EQ(o, einmal) << f.name;
        }
        delete o;
    }

    Objekt* vor = link(102);
    ASSERT_EQ(s->check_element_supported(vor), 1);
    auto* pl = dynamic_cast<PontorLinkObj*>(vor);
    ASSERT_TRUE(pl);
    EXPECT_EQ(pl->get_Mode(), 0);
    EXPECT_EQ(pl->Sondertype, 102);
    EXPECT_EQ(pl->Ziel, 3);
    EXPECT_EQ(pl->get_Bezeichnung(), "Quelle");
    delete vor;

    // A group keeps the converted touch text and loses the refused child.
    auto* g = new Gruppe_Obj("G");
    g->add_Child(new CAN_Text(), true);
    g->add_Child(bild(3), true);
    Objekt* go = g;
    // Two children go in, picture type 3 is refused and the text is converted, which leaves one.
    // The group itself is not replaced, so g can still be read.
    EXPECT_EQ(s->check_element_supported(go), -1);
    ASSERT_EQ(g->count_Childs(), 1);
    EXPECT_TRUE(dynamic_cast<Pontor_Obj*>(g->get_Childs()));
    delete go;
}

// The opposite direction: objects of the interface device are offered to a controller page (type
// 3) and a touch page (type 0). The controller page is created first, so it stands at count - 2
// and the touch page at count - 1.
TEST_F(PontorSeite, OtherFamiliesConvertTheInterfaceDeviceObjects)
{
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
    ASSERT_TRUE(sv->create_Seite(0, 800, 480, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    Anzeigeseite* regler = sv->get_Seite(sv->count_Seiten() - 2);
    Anzeigeseite* touch = sv->get_Seite(sv->count_Seiten() - 1);
    ASSERT_TRUE(dynamic_cast<Morsk_Seite*>(regler));
    struct Fall
    {
        // A function and not an object, because a conversion uses its object up and each case
        // needs a new one for either page.
        std::function<Objekt*()> neu;
        const std::type_info* im_Regler;
        const std::type_info* im_Touch;
    };
    const Fall faelle[] = {
        {[] { return new Pontor_Obj(); }, &typeid(CAN_Qztech_Text), &typeid(CAN_Text)},
        {[] { return new CAN_Pontor_Obj(); }, &typeid(CAN_Qztech_Obj), &typeid(CAN_Obj)},
        {[] { return new Button_Obj_Pontor(); }, &typeid(Button_Obj_Morsk), &typeid(Button_Obj_Lirvo)},
    };
    for (const Fall& f : faelle) {
        for (auto [seite, typ] : {std::make_pair(regler, f.im_Regler), std::make_pair(touch, f.im_Touch)}) {
            Objekt* o = f.neu();
            EXPECT_EQ(seite->check_element_supported(o), 1) << typ->name();
            EXPECT_EQ(typeid(*o), *typ);
            delete o;
        }
    }
    // Locked for users on the interface device: level 1 on the controller.
    auto* w = new CAN_Pontor_Obj();
    // Sperre itself is 0, so the 1 found after the conversion can only come from anw_sp.
    w->Sperre = 0;
    w->anw_sp = 1;
    Objekt* o = w;
    ASSERT_EQ(regler->check_element_supported(o), 1);
    EXPECT_EQ(o->Sperre, 1);
    delete o;
    // The value-change button stays itself on a controller page; the touch
    // display has none.
    auto* pm = new PM_Obj();
    o = pm;
    EXPECT_EQ(regler->check_element_supported(o), 1);
    // The same object can go on to the touch page because the controller page neither replaced nor
    // changed its owner; a single delete is enough.
    EXPECT_EQ(o, pm);
    EXPECT_EQ(touch->check_element_supported(o), 0);
    delete o;
}

TEST_F(PontorSeite, PropertiesResolutionCheck)
{
    // Collects the hints in place of showing them. The hook is static and refers to this fixture,
    // so it is removed again at the end of the test.
    Pontor_GlobalEigenschaften_Mein::set_Hinweis(
        [this](wxWindow* feld, const wxString&, const wxString&) { hinweise.push_back(feld); });
    // The order matters: 0 comes last and is refused, so the page must still have the 4096 x 300
    // of the pass before it.
    for (int wert : {1, 4096, 0}) {
        hinweise.clear();
        wxWindow* breite = nullptr;
        objtest::DialogHook hook([&](wxDialog* d) {
            auto* dlg = dynamic_cast<Pontor_GlobalEigenschaften_Mein*>(d);
            EXPECT_TRUE(dlg);
            if (!dlg)
                return int(wxID_CANCEL);
            // The pointer is kept to compare it with the field of the hint; the dialog may be gone
            // by then, so it must not be followed.
            breite = dlg->text_Resolution_X;
            dlg->set_Resolution(wert, 300);
            // Goes through the dialog's own check and hands on its verdict. Returning wxID_OK
            // directly, as the next test does, would skip that check.
            return klicke_OK(*dlg);
        });
        const int ergebnis = bearbeite_Seite(*s, 1);
        if (wert == 0) {
            EXPECT_EQ(ergebnis, 0);
            ASSERT_EQ(hinweise.size(), 1u);
            EXPECT_EQ(hinweise[0], breite);
            EXPECT_EQ(s->get_Groesse(), wxSize(4096, 300));
        } else {
            EXPECT_EQ(ergebnis, 1) << wert;
            EXPECT_TRUE(hinweise.empty()) << wert;
            EXPECT_EQ(s->get_Groesse(), wxSize(wert, 300));
        }
    }
    Pontor_GlobalEigenschaften_Mein::set_Hinweis(nullptr);
}

// Changes one page with the box for all pages ticked. The pages stand at 0 (s), 1 (zweite) and 2
// (controller), and the controller page shows where the spreading ends.
TEST_F(PontorSeite, PropertiesForAllPagesAndKeptChoices)
{
    Pontor_Seite* zweite = neue_Seite(1024, 768);
    ASSERT_TRUE(p->get_Seitenverwaltung()->create_Seite(3, 430, 242, true, *wxWHITE, p->get_GlobaleEinstellungen()));
    auto* regler = dynamic_cast<Morsk_Seite*>(p->get_Seitenverwaltung()->get_Seite(2));
    ASSERT_TRUE(regler);
    // Format 3 has no choice in the dialog, which therefore reports -1. That must not be written
    // back: s keeps 3, and zweite keeps its own 0 although all the other values are copied to it.
    s->set_Grafik_Format(3);
    objtest::DialogHook hook([](wxDialog* d) {
        auto* dlg = static_cast<Pontor_GlobalEigenschaften_Mein*>(d);
        // A bmp page shows no format; nothing chosen keeps it.
        EXPECT_EQ(dlg->get_Grafik_Format(), -1);
        dlg->set_Titel("Heizung");
        dlg->set_Refresh_Zeit(5);
        dlg->set_Hintergrundfarbe("#102030");
        dlg->set_Resolution(640, 480);
        dlg->check_alle_Seiten->SetValue(true);
        return int(wxID_OK);
    });
    EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
    for (Pontor_Seite* seite : {s, zweite}) {
        EXPECT_EQ(seite->get_Titel(), "Heizung");
        EXPECT_EQ(seite->get_Refresh_Zeit(), 5);
        EXPECT_EQ(seite->get_Hintergr_lokal(), "#102030");
        EXPECT_EQ(seite->get_Groesse(), wxSize(640, 480));
    }
    EXPECT_EQ(s->get_Grafik_Format(), 3);
    EXPECT_EQ(zweite->get_Grafik_Format(), 0);
    // "All pages" means those of the same kind: the controller page keeps its title.
    EXPECT_EQ(regler->get_Titel(), "Onlineschema");
    EXPECT_EQ(Registry().read_string("Pontor_background_colour"), "#102030");
    // Changing page properties adds no undo step to the object list.
    EXPECT_EQ(s->get_aktuelle_Liste()->count_Undo(), 0);
}

TEST_F(PontorSeite, FormatTransferBetweenTexts)
{
    seitentest::Werkzeugleiste leiste;
    // The page keeps a pointer to this local toolbar, so it is taken away again before the toolbar
    // goes out of scope.
    s->set_Umgebung(&leiste);
    Registry reg;
    auto* quelle = new Pontor_Obj();
    quelle->font_colour = 0;
    quelle->back_colour = 255;
    quelle->invisible = 0;
    quelle->align = 2;
    quelle->set_font_desc(wxFont(wxFontInfo(12).Bold()).GetNativeFontInfoDesc());
    auto* ziel = new CAN_Pontor_Obj();
    auto* link = new PontorLinkObj();
    link->set_Mode(1);
    Objektliste* l = s->get_aktuelle_Liste();
    ASSERT_TRUE(l->add_Objekt(quelle, false));
    ASSERT_TRUE(l->add_Objekt(ziel, false));
    ASSERT_TRUE(l->add_Objekt(link, false));
    // Auswahl is the index in the list in order of adding: 0 is the source text, 1 the value, 2
    // the link text.
    l->Auswahl = 0;
    s->save_Format();
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Pontor_Obj");
    // Numbers are stored right-aligned in four places, so 0 becomes three blanks and a "0", and
    // 255 one blank and "255".
    EXPECT_EQ(reg.read_string("Pontor_Font_Colour_ueb"), "   0");
    EXPECT_EQ(reg.read_string("Pontor_Back_Colour_ueb"), " 255");
    EXPECT_EQ(reg.read_string("Pontor_transp_ueb"), "   0");
    EXPECT_EQ(reg.read_string("Pontor_allign_ueb"), "   2");
    EXPECT_EQ(reg.read_string("Pontor_Font_ueb"), quelle->get_font_desc());

    leiste.gedrueckt = true;
    reg.write_string("perm_format_uebernehmen", "1");
    // A link text is another kind: nothing changes.
    l->Auswahl = 2;
    s->apply_Format();
    EXPECT_EQ(link->align, 0u);
    // A value takes the format of a plain text although the classes differ; the stored type
    // decides by kind, not by exact class.
    l->Auswahl = 1;
    s->apply_Format();
    // List and object are fetched anew because apply_Format records an undo step and may have
    // exchanged them. The earlier pointers l and ziel are not relied on after it.
    l = s->get_aktuelle_Liste();
    auto* neu = dynamic_cast<CAN_Pontor_Obj*>(l->get_Objekt(1));
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->back_colour, 255u);
    EXPECT_EQ(neu->invisible, 0u);
    EXPECT_EQ(neu->align, 2u);
    EXPECT_EQ(neu->get_font_desc(), quelle->get_font_desc());
    EXPECT_EQ(l->count_Undo(), 1);
    EXPECT_TRUE(leiste.gedrueckt);
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Pontor_Obj");

    // An emptied key applies nothing, but "0" still releases the tool.
    reg.write_string("Pontor_allign_ueb", "");
    reg.write_string("perm_format_uebernehmen", "0");
    // The stored alignment was 2 and the object had taken it. Set to 1 first, an unchanged 1
    // proves that nothing was applied.
    neu->align = 1;
    s->apply_Format();
    EXPECT_EQ(neu->align, 1u);
    EXPECT_FALSE(leiste.gedrueckt);
    // Releasing the tool also empties the stored type, whereas the permanent setting "1" left both
    // as they were.
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "");
    s->set_Umgebung(nullptr);
}

// Two pages exist, so the targets 5 and 9 lead nowhere. Such a link gets the default name of its
// mode, "Link Fläche" for an area and "Link Text" for a text, and the area's target becomes -1.
TEST_F(PontorSeite, LinksFollowThePages)
{
    Pontor_Seite* zwei = neue_Seite(800, 600);
    zwei->set_Name("Heizung");
    auto* flaeche = new PontorLinkObj();
    flaeche->Ziel = 5;
    auto* text = new PontorLinkObj();
    text->set_Mode(1);
    text->Ziel = 9;
    auto* vor = PontorLinkObj::PontorLinkObj_values("Seite vor");
    vor->Sondertype = 102;
    // A forward link has -1 as its target without being broken, so it must keep its name where an
    // ordinary link would get the default one.
    vor->Ziel = -1;
    auto* zu_zwei = new PontorLinkObj();
    zu_zwei->Ziel = 2;
    auto* g = new Gruppe_Obj("G");
    // Placed in a group to show that update_links also reaches nested links: this one takes the
    // name of page 2, "Heizung".
    g->add_Child(zu_zwei, true);
    Objektliste* l = s->get_aktuelle_Liste();
    for (Objekt* o : std::initializer_list<Objekt*>{flaeche, text, vor, g})
        ASSERT_TRUE(l->add_Objekt(o, false));
    s->update_links(l->first, 2);
    EXPECT_EQ(flaeche->Ziel, -1);
    EXPECT_EQ(flaeche->get_Bezeichnung(), wxString::FromUTF8("Link Fläche"));
    EXPECT_EQ(text->get_Bezeichnung(), "Link Text");
    EXPECT_EQ(vor->get_Bezeichnung(), "Seite vor");
    EXPECT_EQ(zu_zwei->get_Bezeichnung(), "Heizung");

    s->update_link_texts();
    EXPECT_EQ(flaeche->get_Bezeichnung(), "Link");
    EXPECT_EQ(zu_zwei->Ziel, 2);  // inside a group: kept

    Menue menu;
    seitenmenue::fuelle_auf_der_Seite(menu, s->page_menu_entries());
    std::vector<int> ids;
    for (const Menue::Eintrag& i : menu.get_Eintraege())
        ids.push_back(i.art == Menue::Eintrag::trenner ? -1 : i.id);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, -1, 4, 7, -1, 3, -1, 5}));
}

TEST_F(PontorSeite, DroppedGroupsTakeTheirFontsToThePageSize)
{
    {
        Registry reg;
        reg.write_string("Pontor_Font", "DejaVu Sans 9");
        reg.write_string("Pontor_Font_locked", "DejaVu Sans 9");
    }
    // Exactly twice 430 x 242 in both directions, so the smaller of the two ratios is a plain 2.
    Pontor_Seite* seite = neue_Seite(860, 484);
    auto ziel = seitentest::ziel_der_Seite(*seite);
    ASSERT_TRUE(ziel);
    auto drop = [&](Objekt& prototyp) { return lege_ab(seite, prototyp); };
    auto text = [] {
        auto* t = new Pontor_Obj();
        t->x_r = 50, t->y_u = 20, t->Sondertype = 100, t->Text = "T";
        return t;
    };
    // Texts only in a nested group: the group's fonts follow the page,
    // min(860 / 430, 484 / 242) x 0.8 = 1.6; 9 pt are 12 px, then 19 px.
    Gruppe_Obj aussen("Vorlage");
    auto* innen = new Gruppe_Obj("innen");
    innen->add_Child(text(), true);
    innen->add_Child(text(), true);
    aussen.add_Child(innen, true);
    Gruppe_Obj* g = drop(aussen);
    ASSERT_TRUE(g);
    auto* g_innen = dynamic_cast<Gruppe_Obj*>(g->get_Childs());
    ASSERT_TRUE(g_innen);
    ASSERT_EQ(g_innen->count_Childs(), 2);
    for (Objekt* k = g_innen->get_Childs(); k; k = k->get_next())
        EXPECT_EQ(dynamic_cast<Pontor_Obj*>(k)->get_font_desc(), Pontor_Schrift_skaliert("DejaVu Sans 9", 1.6f));
    // The loop compares with the result of the same function, so this line pins the number itself:
    // 12 px x 1.6 = 19.2, which gives 19.
    EXPECT_TRUE(Pontor_Schrift_skaliert("DejaVu Sans 9", 1.6f).EndsWith(" 19px"));

    // A text directly in the group took the user's style and keeps it.
    Gruppe_Obj direkt("Vorlage");
    direkt.add_Child(text(), true);
    // The second drop goes onto the same page. lege_ab returns the last object, so g is now the
    // new group and not the first one.
    g = drop(direkt);
    ASSERT_TRUE(g);
    EXPECT_EQ(dynamic_cast<Pontor_Obj*>(g->get_Childs())->get_font_desc(), "DejaVu Sans 9");
    Registry reg;
    // The two font settings are emptied again so that they do not decide the fonts of later texts.
    reg.write_string("Pontor_Font", "");
    reg.write_string("Pontor_Font_locked", "");
}

TEST_F(PontorSeite, EachPageTranslatesTheTemplateTextsOfTheOtherFamilies)
{
    const auto seite = [this](int typ, int breite, int hoehe) {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(typ, breite, hoehe, true, *wxWHITE, p->get_GlobaleEinstellungen()));
        return sv->get_Seite(sv->count_Seiten() - 1);
    };
    // Without the catalogue each text would stay as it is, so it is checked first. "Text" is in it
    // because pages use that word as the new name of a template, and "Zweiter" for the second text
    // of the buttons.
    hvtest::TestCatalog katalog("hv", {{"Text", "Label"}, {"Vorlauf", "Flow"}, {"Zweiter", "Second"}});
    ASSERT_TRUE(katalog.ok());
    // A touch page looks every bus object up in its tree: only the texts stay.
    pruefe_Vorlagentexte(seite(0, 1024, 768), false, false);
    // The controller page names a touch button "Text" as well, the interface
    // device's page does not.
    pruefe_Vorlagentexte(seite(3, 430, 242), true, true);
    // On its own page the interface device keeps the touch button's name "K", hence the last
    // false; the other families' texts are still translated.
    pruefe_Vorlagentexte(seite(2, 800, 600), true, false);
}

// The value-change group of the tree, dropped on a page: its centred value
// stands between the minus and the plus button on the canvas and in the
// export. Before, it was centred on the minus button's right edge and its
// left half lay over the button.
TEST_F(PontorSeite, TheValueOfAValueChangeGroupStandsBetweenItsButtons)
{
    Pontor_Tree baum(nullptr);
    Gruppe_Obj* vorlage = nullptr;
    Kinderlauf c;
    // Looks through the groups of the tree and their entries until the label matches. Testing
    // vorlage in both conditions ends both loops at the first hit, and each level has its own
    // cookie so that the inner walk does not disturb the outer one.
    for (Katalogitem i = baum.GetFirstChild(baum.GetRootItem(), c); i.IsOk() && !vorlage;
         i = baum.GetNextChild(baum.GetRootItem(), c)) {
        Kinderlauf d;
        for (Katalogitem k = baum.GetFirstChild(i, d); k.IsOk() && !vorlage; k = baum.GetNextChild(i, d))
            if (baum.GetItemText(k) == "Plus/Minus")
                vorlage = dynamic_cast<Gruppe_Obj*>(baum.GetItemData(k));
    }
    ASSERT_TRUE(vorlage);
    // The template still belongs to the tree. The drop leaves a copy on the page, and the
    // positions are read from that copy.
    Gruppe_Obj* g = lege_ab(s, *vorlage);
    ASSERT_TRUE(g);
    std::vector<Objekt*> k;
    for (Objekt* o = g->get_Childs(); o; o = o->get_next())
        k.push_back(o);
    // Guards the fixed places used below: 1 is the minus button, 2 the value and 4 the plus
    // button.
    ASSERT_EQ(k.size(), 5u);
    auto* minus = dynamic_cast<PM_Obj*>(k[1]);
    auto* wert = dynamic_cast<CAN_Pontor_Obj*>(k[2]);
    auto* plus = dynamic_cast<PM_Obj*>(k[4]);
    ASSERT_TRUE(minus && wert && plus);
    EXPECT_EQ(wert->align, 2u);
    wxBitmap b(800, 600);
    {
        // The shown edges are read after draw because they depend on the width of the drawn text.
        // The inner block ends the device context and so releases the bitmap.
        wxMemoryDC dc(b);
        wert->draw(dc, false, false, false);
    }
    // An empty extent could pass the two comparisons that follow, so the value must first have a
    // width.
    EXPECT_GT(wert->get_shown_x_r(), wert->get_shown_x_l());
    EXPECT_GE(wert->get_shown_x_l(), minus->x_r);
    EXPECT_LE(wert->get_shown_x_r(), plus->x_l);
    // The export centres the value on its left edge: the middle between the buttons.
    EXPECT_EQ(wert->x_l, (minus->x_r + plus->x_l) / 2);
    // The copy also takes over the link to the next child, which the export would follow. Cut off,
    // the value is the only object and receives the number 0 in "#pos0".
    CAN_Pontor_Obj allein(*wert);
    allein.set_next(nullptr);
    const std::string h = Pontor_html(Pontor_Seitendaten(), &allein);
    EXPECT_NE(h.find(wxString::Format("#pos0{position:absolute; top:%dpx; left:%dpx; Transform: translateX(-50%%);}",
                                      wert->y_o, (minus->x_r + plus->x_l) / 2)
                         .ToStdString()),
              std::string::npos)
        << h;
}

}  // namespace Pontor_Seite_guitest
