// The property dialogs of the buttons of every family and of the
// interface-device texts, values and links, reached as the editor reaches
// them (bearbeite_Eigenschaften) on filled objects and answered through a
// modal hook: Cancel after an edit and OK without one leave the saved XML as
// it was and file no undo step; OK after an edit files exactly one step,
// whose snapshot is the object as it was. The fields the other tests leave
// out are asserted here: what the controller button and the interface-device
// text show, and what OK takes back of the text.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include "Basis/XmlSchreiber.h"
#include "Dialoge/MyMorsk_button_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objektliste.h"
#include "registry/Registry.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include "../support/temp_dir.h"

namespace Objektdialog_Rundlauf_guitest {

namespace {

// The object's element as a page file holds it, byte for byte.
std::string gespeichert(Objekt& o)
{
    // The document takes over the element handed to SetRoot, hence the release().
    wxXmlDocument doc;
    doc.SetRoot(objtest::to_xml(o).release());
    std::vector<uint8_t> b;
    // An ASSERT cannot stand in a function that returns a value, so a failed write is only
    // recorded and the comparison goes on with what b holds.
    EXPECT_TRUE(xml_bytes(doc, 2, b));
    return std::string(b.begin(), b.end());
}

// The description comes from a real wxFont, so it has the form a font read back from the dialog
// gives. A handwritten text could differ in form, and OK without an edit would then seem to change
// the object.
wxString webschrift(int punkte = 14)
{
    return wxFont(wxFontInfo(punkte).FaceName("DejaVu Sans").Bold()).GetNativeFontInfoDesc();
}

Button_Obj_Lirvo* touchknopf()
{
    // The normal and the active state get different values in each pair, such as 0xF800 and
    // 0x001F, so that swapped fields would show in the saved XML.
    auto* b = new Button_Obj_Lirvo(3, 0x2010, 2, "Touchknopf", 0, 140, 0, 3, 1, 2, 3);
    b->Text = "Aus";
    b->Text2 = "Ein";
    // The explicit type marks a number; the interface-device builders put a description string
    // into a member of this name.
    b->font = uint32_t{2};
    b->font_size_a = 4;
    b->font_colour = 0xF800;
    b->font_colour_a = 0x001F;
    b->align = 0;
    b->align_aktiv = 1;
    b->m_farbschema = 2;
    b->m_button1_farbe1 = wxColour(1, 2, 3);
    b->m_button2_farbe2 = wxColour(4, 5, 6);
    return b;
}

Button_Obj_Morsk* reglerknopf()
{
    // All four colours differ, because ControllerButtonShowsEveryField looks for each of them in
    // its own place.
    auto* b = new Button_Obj_Morsk(3, 0x2010, 2, "Reglerknopf", 0, 135, 3, -1, -1, -1);
    b->Text = "Aus";
    b->Text2 = "Ein";
    b->font = uint32_t{22};
    b->font_aktiv = 21;
    b->font_colour = 0xF800;
    b->font_colour_aktiv = 0x001F;
    b->align = 0;
    b->align_aktiv = 1;
    b->m_farbschema = 2;
    b->m_button1_farbe1 = wxColour(1, 2, 3);
    b->m_button1_farbe2 = wxColour(7, 8, 9);
    b->m_button2_farbe1 = wxColour(10, 11, 12);
    b->m_button2_farbe2 = wxColour(4, 5, 6);
    return b;
}

Button_Obj_TextFo* textseitenknopf()
{
    // This class is built through its static function; the other builders here call a constructor.
    auto* b = Button_Obj_TextFo::Button_Obj_TextFo_values(5, 0x2020, 1, "Modus", 0, 135, 0, 3, -1, -1, -1);
    b->Text = "Aus";
    b->Text2 = "Ein";
    b->font = uint32_t{24};
    b->align = 0;
    b->font_aktiv = 24;
    b->align_aktiv = 1;
    return b;
}

Button_Obj_Pontor* schnittstellenknopf()
{
    auto* b = new Button_Obj_Pontor(3, 0x2010, 2, "Schnittstellenknopf", 0, 135, 0, 3, 1, 2, 3);
    b->Text = "Aus";
    b->Text2 = "Ein";
    // Two sizes, 12 and 18, keep the normal font and the active one apart.
    b->font = webschrift(12);
    b->Schriftart_aktiv = webschrift(18);
    b->font_colour = 0x030201;
    b->Schriftfarbe_aktiv = 0x060504;
    b->align = 0;
    b->ausrichtung_aktiv = 1;
    b->m_farbschema = 2;
    return b;
}

// A text of the interface device in the style of `art`: 0 a value's text,
// 100 a plain text.
Pontor_Obj* schnittstellentext(int32_t art)
{
    auto* t = new Pontor_Obj();
    t->Bezeichnung = "Uhrzeit";
    t->Sondertype = art;
    t->Sperre = 0;
    t->VorText = "T: ";
    t->Text = "12:00";
    t->NachText = " h";
    t->font = webschrift();
    // Red stands in the lowest byte: 0x030201 is red 1, green 2, blue 3, and the dialog must show
    // wxColour(1, 2, 3). Likewise 0x060504 becomes wxColour(4, 5, 6).
    t->font_colour = 0x030201;
    t->back_colour = 0x060504;
    // With 0 the background counts as visible, so the dialog's get_transparent must answer false.
    t->invisible = 0;
    t->align = 2;
    t->Syntax = "c o d %d e01";
    return t;
}

CAN_Pontor_Obj* schnittstellenwert()
{
    auto* v = new CAN_Pontor_Obj(17, 0x2010, 4, "Vorlauf", 0, 135, "12,5", "T", 2, 9, 15);
    v->VorText = "T: ";
    v->NachText = " C";
    v->font = webschrift();
    v->font_colour = 0x030201;
    v->back_colour = 0x060504;
    v->invisible = 0;
    v->align = 1;
    v->show_unit = 1;
    return v;
}

PontorLinkObj* schnittstellenlink(int32_t modus)
{
    // The same filled link serves all three modes, so the cases differ in nothing but the mode.
    auto* l = new PontorLinkObj();
    l->Bezeichnung = "Start";
    l->set_Mode(modus);
    l->Text = "Hier";
    l->url = "http://a.b";
    l->newTab = 1;
    l->font = webschrift();
    l->font_colour = 0x0000FF;
    l->back_colour = 0x00FF00;
    l->invisible = 0;
    l->align = 2;
    return l;
}

// An edit in the dialog of class D; false when another dialog came.
template <class D>
std::function<bool(wxDialog*)> aendere(std::function<void(D&)> f)
{
    // Holds f by value, because the returned function is called long after aendere has ended.
    return [f](wxDialog* d) {
        // A dialog of another class gives a null pointer. That is recorded as a failure, and false
        // makes oeffne close the dialog with Cancel instead of answering it.
        auto* dlg = dynamic_cast<D*>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return false;
        f(*dlg);
        return true;
    };
}

// One row per class or style. The builder makes a new object at each call, which the caller takes
// over.
struct Fall
{
    const char* name;
    std::function<Objekt*()> mache;
    // Changes one field the dialog takes back.
    std::function<bool(wxDialog*)> aenderung;
};

// The edit of a row must reach a field that OK takes back for that kind, or the saved XML would
// stay equal and pruefe_Rundlauf would fail. That is why the value changes its leading text and
// link mode 3 its trailing one, while the other links change Text.
std::vector<Fall> alle_Faelle()
{
    const auto knopftext = aendere<MyMorsk_button_prop>([](MyMorsk_button_prop& d) { d.set_Text("Neu"); });
    const auto webtext = aendere<MyPontor_Obj_prop>([](MyPontor_Obj_prop& d) { d.set_Text("Neu"); });
    return {
        {"Touchknopf", touchknopf, knopftext},
        {"Reglerknopf", reglerknopf, knopftext},
        {"Textseitenknopf", textseitenknopf, knopftext},
        {"Schnittstellenknopf", schnittstellenknopf,
         aendere<MyPontor_button_prop>([](MyPontor_button_prop& d) { d.set_Text2("Neu"); })},
        {"Schnittstellentext", [] { return schnittstellentext(0); }, webtext},
        {"Schnittstellen-Freitext", [] { return schnittstellentext(100); }, webtext},
        {"Schnittstellenwert", schnittstellenwert,
         aendere<MyPontor_Obj_prop>([](MyPontor_Obj_prop& d) { d.set_VorText("V: "); })},
        {"Link Modus 1", [] { return schnittstellenlink(1); }, webtext},
        {"Link Modus 2", [] { return schnittstellenlink(2); }, webtext},
        {"Link Modus 3", [] { return schnittstellenlink(3); },
         aendere<MyPontor_Obj_prop>([](MyPontor_Obj_prop& d) { d.set_NachText("http://c.d"); })},
    };
}

class ObjektdialogRundlauf : public ::testing::Test
{
protected:
    // The interface-device text remembers its style in the settings.
    void SetUp() override { Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini")); }
    // The paths are dropped while the temporary directory still exists, since members are
    // destroyed only after TearDown.
    void TearDown() override { Registry::set_file_paths("", ""); }

    // Opens the object's dialog; `aenderung` (if any) edits it, `knopf` closes it.
    int oeffne(Objekt& o, Objektliste* liste, const std::function<bool(wxDialog*)>& aenderung, int knopf)
    {
        // The hook answers the modal dialog in place of a user. It may capture by reference
        // because it lives no longer than this call.
        objtest::DialogHook hook([&](wxDialog* d) {
            // An empty function means no edit. When the edit reports a wrong dialog, Cancel keeps
            // the object untouched.
            if (aenderung && !aenderung(d))
                return int(wxID_CANCEL);
            // An int like the Cancel branch, which needs its cast: a lambda with a deduced result
            // must return one type throughout.
            return knopf;
        });
        bearbeite_Eigenschaften(o, liste);
        // Callers expect 1. With 0 no dialog came and the checks inside the edit never ran, while
        // 2 would mean a second dialog.
        return hook.calls;
    }

    // Cancel after an edit, OK without one, OK after one, on a filled object of the row.
    void pruefe_Rundlauf(const Fall& f)
    {
        objtest::Testseite seite;
        Objekt* o = f.mache();
        // The object has to stand in the list, as the undo steps are counted there.
        seite.aktuell->set_first(o);
        // The yardstick for all three rounds. They run on the same object, so the round with the
        // edit comes last; the first two must leave object and undo list as they were.
        const std::string vorher = gespeichert(*o);

        EXPECT_EQ(oeffne(*o, seite.aktuell, f.aenderung, wxID_CANCEL), 1);
        EXPECT_EQ(gespeichert(*o), vorher);
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);

        EXPECT_EQ(oeffne(*o, seite.aktuell, nullptr, wxID_OK), 1);
        EXPECT_EQ(gespeichert(*o), vorher);
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);

        EXPECT_EQ(oeffne(*o, seite.aktuell, f.aenderung, wxID_OK), 1);
        EXPECT_NE(gespeichert(*o), vorher);
        // Still 1 after three rounds, so neither of the first two filed a step. A failing ASSERT
        // leaves only this helper, and the remaining rows are still tested.
        ASSERT_EQ(seite.aktuell->count_Undo(), 1);
        ASSERT_NE(seite.aktuell->Undo->first, nullptr);
        // The step holds the state from before the edit, not the new one; otherwise undoing would
        // bring back nothing.
        EXPECT_EQ(gespeichert(*seite.aktuell->Undo->first), vorher);
    }

    // Holds the two settings files for the length of one test.
    hvtest::TempDir tmp;
};

}  // namespace

TEST_F(ObjektdialogRundlauf, CancelAndOkWithoutAnEditKeepTheSavedObjectAnEditIsOneUndoStep)
{
    for (const Fall& f : alle_Faelle()) {
        // The failures arise in a shared helper, so the trace is what names the row concerned.
        SCOPED_TRACE(f.name);
        pruefe_Rundlauf(f);
    }
}

TEST_F(ObjektdialogRundlauf, ControllerButtonShowsEveryField)
{
    objtest::Testseite seite;
    Button_Obj_Morsk* b = reglerknopf();
    seite.aktuell->set_first(b);
    // Uses the edit function only to look: nothing is set, and the dialog is closed with Cancel.
    const auto zeigt = aendere<MyMorsk_button_prop>([](MyMorsk_button_prop& d) {
        EXPECT_EQ(d.GetTitle(), "Eigenschaften");
        EXPECT_EQ(d.get_dialog_mode(), 1);
        EXPECT_EQ(d.get_Text(), "Aus");
        EXPECT_EQ(d.get_Text2(), "Ein");
        EXPECT_EQ(d.get_font_size(), 22);
        EXPECT_EQ(d.get_font_size_aktiv(), 21);
        EXPECT_EQ(d.get_font_colour(), 0xF800);
        EXPECT_EQ(d.get_font_colour_aktiv(), 0x001F);
        EXPECT_EQ(d.get_align(), 0);
        EXPECT_EQ(d.get_align_aktiv(), 1);
        EXPECT_FALSE(d.get_auto_text());
        EXPECT_EQ(d.get_farbschema(), 2);
        EXPECT_EQ(d.m_button1_farbe1, wxColour(1, 2, 3));
        EXPECT_EQ(d.m_button1_farbe2, wxColour(7, 8, 9));
        EXPECT_EQ(d.m_button2_farbe1, wxColour(10, 11, 12));
        EXPECT_EQ(d.m_button2_farbe2, wxColour(4, 5, 6));
        EXPECT_EQ(d.label_max_length->GetLabel(), "Maximal 33 Zeichen");
        EXPECT_TRUE(d.text_Text2->IsShown());
    });
    EXPECT_EQ(oeffne(*b, seite.aktuell, zeigt, wxID_CANCEL), 1);
    // The one-state kinds hide the active column.
    for (int typ : {1, 6}) {
        // The kind is changed on the object itself, between two openings; each opening builds its
        // columns for the kind it finds.
        b->m_typ = typ;
        EXPECT_EQ(oeffne(*b, seite.aktuell, aendere<MyMorsk_button_prop>([typ](MyMorsk_button_prop& d) {
                      EXPECT_FALSE(d.text_Text2->IsShown()) << typ;
                      EXPECT_FALSE(d.choice_font_size_aktiv->IsShown()) << typ;
                  }),
                         wxID_CANCEL),
                  1);
    }
}

TEST_F(ObjektdialogRundlauf, InterfaceTextShowsEveryFieldAndOkTakesThemBack)
{
    objtest::Testseite seite;
    Pontor_Obj* t = schnittstellentext(0);
    seite.aktuell->set_first(t);
    const auto zeigt = aendere<MyPontor_Obj_prop>([](MyPontor_Obj_prop& d) {
        EXPECT_EQ(d.GetTitle(), "Eigenschaften - Uhrzeit");
        EXPECT_EQ(d.get_VorText(), "T: ");
        EXPECT_EQ(d.get_Text(), "12:00");
        EXPECT_EQ(d.get_NachText(), " h");
        EXPECT_EQ(d.get_font().GetNativeFontInfoDesc(), webschrift());
        EXPECT_EQ(d.get_font_colour(), wxColour(1, 2, 3));
        EXPECT_EQ(d.get_back_colour(), wxColour(4, 5, 6));
        EXPECT_FALSE(d.get_transparent());
        EXPECT_EQ(d.get_align(), 2);
        // Not set by the builder: a text of style 0 shows the unit box, and shows it ticked.
        EXPECT_TRUE(d.get_show_unit());
        EXPECT_TRUE(d.get_Einheit_Box()->IsShown());
        d.set_VorText("A");
        d.set_Text("B");
        d.set_NachText("C");
        d.set_font(wxFont(wxFontInfo(20).FaceName("DejaVu Serif")));
        // Differs from the 2 the object was built with, so the 0 found after OK can only come from
        // the dialog.
        d.set_align(0);
    });
    EXPECT_EQ(oeffne(*t, seite.aktuell, zeigt, wxID_OK), 1);
    EXPECT_EQ(t->VorText, "A");
    EXPECT_EQ(t->Text, "B");
    EXPECT_EQ(t->NachText, "C");
    EXPECT_EQ(t->get_font_desc(), wxFont(wxFontInfo(20).FaceName("DejaVu Serif")).GetNativeFontInfoDesc());
    EXPECT_EQ(t->align, 0u);
    // The box was left as it stood, and its tick comes back as 1.
    EXPECT_EQ(t->Einheit, 1);
    // Five fields were changed in one opening, and together they make one step.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST(ObjektdialogRegister, EachOfTheseClassesHasItsOwnRegisteredDialog)
{
    for (const Fall& f : alle_Faelle()) {
        // These objects go into no list, so the pointer frees them. No dialog is opened, which is
        // why the test needs no fixture.
        std::unique_ptr<Objekt> o(f.mache());
        EXPECT_TRUE(hat_Eigenschaftsdialog(*o)) << f.name;
    }
}

}  // namespace Objektdialog_Rundlauf_guitest
