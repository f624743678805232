// The property dialogs of the web texts and the objects' property operation:
// the text rule, the transparent box, the reduced modes, and what OK, an
// unchanged OK and Cancel do to the object, its undo history and the
// remembered style; the controls bound to the schema texts' properties.
#include <gtest/gtest.h>
#include "Dialoge/Webtext_prop_mein.h"
#include "LirvoApp.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/bindungsfaelle.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include <functional>
#include <memory>

namespace Webtext_prop_guitest {

namespace {

void klicke_Box(wxCheckBox* box, bool an)
{
    box->SetValue(an);
    wxCommandEvent e(wxEVT_CHECKBOX, box->GetId());
    e.SetEventObject(box);
    e.SetInt(an ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(e);
}

class Webtext_Dialog : public ::testing::Test
{
protected:
    void SetUp() override { Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini")); }
    void TearDown() override { Registry::set_file_paths("", ""); }

    // Opens the object's dialog; the handler edits it and gives the answer.
    int oeffne(Objekt& o, Objektliste* liste, std::function<int(Webtext_prop_mein&)> antwort)
    {
        objtest::DialogHook hook([&](wxDialog* d) { return antwort(*dynamic_cast<Webtext_prop_mein*>(d)); });
        bearbeite_Eigenschaften(o, liste);
        return hook.calls;
    }
    // A text named `name` showing "20,0", alone on the page, in the font the
    // picker gives back, so that an unchanged OK changes nothing.
    template <class T>
    T* neuer_Text(objtest::Testseite& seite, const wxString& name)
    {
        auto* t = new T();
        t->Bezeichnung = name;
        t->Text = "20,0";
        t->font = wxFont(wxFontInfo(10).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
        seite.aktuell->set_first(t);
        return t;
    }
    std::string lies(const char* key)
    {
        Registry reg;
        return reg.read_string(key).utf8_string();
    }

    hvtest::TempDir tmp;
};

}  // namespace

TEST_F(Webtext_Dialog, TextRuleAndTheTransparentBox)
{
    MyQuendel_Obj_prop d(nullptr);
    EXPECT_EQ(d.get_Text(), " ");
    d.set_VorText("T: ");
    EXPECT_EQ(d.get_Text(), "");
    EXPECT_EQ(d.get_VorText(), "T: ");
    EXPECT_EQ(d.get_Schrift_Wahl()->GetSelectedFont().GetPointSize(), 26);
    EXPECT_EQ(d.get_Schrift_Wahl()->GetSelectedFont().GetWeight(), wxFONTWEIGHT_BOLD);

    EXPECT_TRUE(d.get_Hintergrund_Wahl()->IsEnabled());
    d.set_back_colour(wxColour(1, 2, 3));
    d.set_transparent(1);
    EXPECT_TRUE(d.get_transparent());
    EXPECT_FALSE(d.get_Hintergrund_Wahl()->IsEnabled());
    EXPECT_EQ(d.get_back_colour(), wxColour(1, 2, 3));
    klicke_Box(d.get_Transparent_Box(), false);
    EXPECT_TRUE(d.get_Hintergrund_Wahl()->IsEnabled());
    klicke_Box(d.get_Transparent_Box(), true);
    klicke_Box(d.get_Transparent_Box(), true);
    EXPECT_FALSE(d.get_Hintergrund_Wahl()->IsEnabled());
}

TEST_F(Webtext_Dialog, FreeTextModeLeavesOneLongTextRow)
{
    MyQuendel_Obj_prop d(nullptr);
    d.set_dialog_mode_text(128);
    EXPECT_FALSE(d.get_VorText_Feld()->IsShown());
    EXPECT_FALSE(d.get_NachText_Feld()->IsShown());
    EXPECT_FALSE(d.get_Einheit_Box()->IsShown());
    EXPECT_EQ(d.get_Text_Label()->GetLabel(), "Text:");

    MyOriel_Mon_Obj_prop link(nullptr);
    link.set_Analog_Digital(1);
    link.set_dialog_mode_link();
    EXPECT_FALSE(link.get_VorText_Feld()->IsShown());
    EXPECT_TRUE(link.get_NachText_Feld()->IsShown());
    EXPECT_EQ(link.get_NachText_Label()->GetLabel(), "Link:");
    EXPECT_FALSE(link.get_Typ_Wahl()->IsShown());
    EXPECT_EQ(link.get_Analog_Digital(), 1);
    // 292 x 379 pixels, grown only where the controls need more.
    wxSize groesse(292, 379);
    groesse.IncTo(link.GetSizer()->ComputeFittingWindowSize(&link));
    EXPECT_EQ(link.GetSize(), groesse);
    EXPECT_EQ(link.GetSize().y, 379);
}

TEST_F(Webtext_Dialog, OkTakesOneUndoStepAndRemembersTheStyle)
{
    objtest::Testseite seite;
    auto* q = neuer_Text<Quendel_Obj>(seite, "Eingang");
    const int vorher = seite.aktuell->count_Undo();

    // Cancel: nothing changes, nothing is remembered.
    EXPECT_EQ(oeffne(*q, seite.aktuell,
                     [](Webtext_prop_mein& d) {
                         EXPECT_EQ(d.GetTitle(), "Eigenschaften - Eingang");
                         d.set_VorText("weg");
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_EQ(q->VorText, "");
    EXPECT_EQ(lies("Quendel_transp"), "");

    // OK without a change: no undo step, but the style is remembered.
    oeffne(*q, seite.aktuell, [](Webtext_prop_mein&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    EXPECT_EQ(lies("Quendel_transp"), "   1");
    EXPECT_EQ(lies("Quendel_Font_Colour"), "   0");
    EXPECT_EQ(lies("Quendel_Back_Colour"), "65151");
    EXPECT_EQ(wxString::FromUTF8(lies("Quendel_Font")), q->get_font_desc());

    // Every field changed: one undo step.
    oeffne(*q, seite.aktuell, [](Webtext_prop_mein& d) {
        auto& dq = dynamic_cast<MyQuendel_Obj_prop&>(d);
        dq.set_VorText("T: ");
        dq.set_NachText(" km/h");
        dq.set_font_colour(wxColour(64, 128, 255));
        dq.set_align(1);
        dq.set_transparent(0);
        dq.set_back_colour(wxColour(255, 255, 255));
        dq.set_show_unit(0);
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    EXPECT_EQ(q->VorText, "T: ");
    EXPECT_EQ(q->Text, "20,0");
    EXPECT_EQ(q->NachText, " km/h");
    EXPECT_EQ(q->font_colour, 0xFF8040u);
    EXPECT_EQ(q->align, 1u);
    EXPECT_EQ(q->invisible, 0u);
    EXPECT_EQ(q->back_colour, 0xFFFFFFu);
    EXPECT_EQ(q->Einheit, 0);
    EXPECT_EQ(lies("Quendel_Back_Colour"), "16777215");
}

TEST_F(Webtext_Dialog, ModesFollowTheSpecialTypeOfAMonitoringText)
{
    struct Fall
    {
        int32_t typ;
        bool vortext, nachtext, typwahl;
        int laenge;
    };
    for (const Fall& f :
         {Fall{Oriel_Mon_Obj::TEXT, false, false, false, 128}, Fall{Oriel_Mon_Obj::ABTASTZEIT, false, false, false, 32},
          Fall{Oriel_Mon_Obj::LINK, false, true, false, 32}, Fall{0, true, true, true, 32}}) {
        CAN_Oriel_Mon_Obj o;
        o.Sondertype = f.typ;
        o.Analog_Digital = 1;
        oeffne(o, nullptr, [&](Webtext_prop_mein& d) {
            auto& dm = dynamic_cast<MyOriel_Mon_Obj_prop&>(d);
            EXPECT_EQ(dm.get_VorText_Feld()->IsShown(), f.vortext) << f.typ;
            EXPECT_EQ(dm.get_NachText_Feld()->IsShown(), f.nachtext) << f.typ;
            EXPECT_EQ(dm.get_Typ_Wahl()->IsShown(), f.typwahl) << f.typ;
            dm.set_Text(wxString('x', 200));
            dm.get_Text_Feld()->SetInsertionPointEnd();
            dm.set_Analog_Digital(0);
            return int(wxID_OK);
        });
        EXPECT_EQ(o.Analog_Digital, 0) << f.typ;
    }
}

TEST_F(Webtext_Dialog, MonitoringValueTakesOneStepForAChangeAndNoneWithout)
{
    objtest::Testseite seite;
    auto* o = neuer_Text<CAN_Oriel_Mon_Obj>(seite, "Vorlauf");
    const int vorher = seite.aktuell->count_Undo();

    EXPECT_EQ(oeffne(*o, seite.aktuell, [](Webtext_prop_mein& d) {
                  EXPECT_EQ(d.GetTitle(), "Eigenschaften - Vorlauf");
                  d.set_VorText("weg");
                  return int(wxID_CANCEL);
              }),
              1);
    EXPECT_EQ(o->VorText, "");
    oeffne(*o, seite.aktuell, [](Webtext_prop_mein&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    EXPECT_EQ(lies("Quendel_transp"), "   1");

    oeffne(*o, seite.aktuell, [](Webtext_prop_mein& d) {
        auto& dm = dynamic_cast<MyOriel_Mon_Obj_prop&>(d);
        dm.set_VorText("T: ");
        dm.set_Analog_Digital(1);
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    EXPECT_EQ(o->VorText, "T: ");
    EXPECT_EQ(o->Analog_Digital, 1);
    seite.aktuell->undo();
    EXPECT_EQ(dynamic_cast<CAN_Oriel_Mon_Obj*>(seite.aktuell->first)->VorText, "");
}

// The monitoring dialog holds its controls in German and in French: its
// sizer gets at least the room it needs. Before, the fixed 292 x 379 pixels
// were too few, and GTK reported the squeezed check box on standard error.
TEST_F(Webtext_Dialog, TheMonitoringDialogHoldsItsControls)
{
    for (const char* sprache : {"de", "fr"}) {
        SCOPED_TRACE(sprache);
        std::unique_ptr<wxLocale> katalog = load_catalogs(sprache, wxString(HV_DATA_DIR) + "/");
        MyOriel_Mon_Obj_prop d(nullptr);
        d.Show();
        d.Layout();
        const wxSize noetig = d.GetSizer()->GetMinSize(), da = d.GetClientSize();
        EXPECT_GE(da.x, noetig.x);
        EXPECT_GE(da.y, noetig.y);
        // Where the controls fit, the dialog keeps its size.
        wxSize erwartet(292, 379);
        erwartet.IncTo(d.GetSizer()->ComputeFittingWindowSize(&d));
        EXPECT_EQ(d.GetSize(), erwartet);
        d.Hide();
    }
}

// One dialog for the schema's texts and values: the unit box is bound to
// their flag Einheit, also where it holds a number the box keeps.
TEST_F(Webtext_Dialog, TheBoundControlsOfTheSchemaTextsTakeTheirPropertiesInOneStep)
{
    using D = MyQuendel_Obj_prop;
    const auto schrift = wxFont(wxFontInfo(10).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
    const auto neu = [&](Quendel_Obj* q, int32_t einheit) {
        q->Text = "20,0";
        q->font = schrift;
        q->Einheit = einheit;
        return q;
    };
    objtest::pruefe_Bindungen<D>({
        {"text", [&] { return neu(new Quendel_Obj(), 1); }, "Einheit", [](D& d) { d.set_show_unit(0); },
         int32_t(0)},
        {"value", [&] { return neu(new CAN_Quendel_Obj(), 0); }, "Einheit", [](D& d) { d.set_show_unit(1); },
         int32_t(1)},
        {"value with a stored number", [&] { return neu(new CAN_Quendel_Obj(), 3); }, "Einheit",
         [](D& d) { klicke_Box(d.get_Einheit_Box(), false); }, int32_t(0)},
    });
}

namespace {
// The shared web-text rows of the dialog D, each bound to the text part's
// property, on the object `neu` makes.
template <class D>
std::vector<objtest::Bindungszeile<D>> Zeilenfaelle(const std::function<Objekt*()>& neu)
{
    const wxFont schrift = wxFont(wxFontInfo(12).FaceName("DejaVu Sans").Bold());
    return {
        {"prefix", neu, "VorText", [](D& d) { d.get_VorText_Feld()->ChangeValue("ca. "); }, wxString("ca. ")},
        {"text", neu, "Text", [](D& d) { d.get_Text_Feld()->ChangeValue("21,5"); }, wxString("21,5")},
        {"suffix", neu, "NachText", [](D& d) { d.get_NachText_Feld()->ChangeValue(" bar"); }, wxString(" bar")},
        {"font colour", neu, "font_colour", [](D& d) { d.set_font_colour(wxColour(1, 2, 3)); },
         uint32_t(0x030201)},
        {"background", neu, "back_colour", [](D& d) { d.set_back_colour(wxColour(0, 0, 255)); },
         uint32_t(0xFF0000)},
        {"transparency", neu, "invisible", [](D& d) { klicke_Box(d.get_Transparent_Box(), false); }, uint32_t(0)},
        {"alignment", neu, "align", [](D& d) { d.get_Ausrichtung_Wahl()->SetSelection(1); }, uint32_t(1)},
        {"font", neu, "font", [schrift](D& d) { d.set_font(schrift); }, Schriftwert(schrift.GetNativeFontInfoDesc())},
    };
}
}  // namespace

// The shared rows of the schema's and the monitoring page's texts and
// values are bound to the text part's properties.
TEST_F(Webtext_Dialog, TheSharedRowsTakeTheTextPartsPropertiesInOneStep)
{
    const auto schrift = wxFont(wxFontInfo(10).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
    const auto neu = [&](auto* t) -> Objekt* {
        t->Text = "20,0";
        t->font = schrift;
        return t;
    };
    objtest::pruefe_Bindungen(Zeilenfaelle<MyQuendel_Obj_prop>([&] { return neu(new Quendel_Obj()); }));
    objtest::pruefe_Bindungen(Zeilenfaelle<MyQuendel_Obj_prop>([&] { return neu(new CAN_Quendel_Obj()); }));
    objtest::pruefe_Bindungen(Zeilenfaelle<MyOriel_Mon_Obj_prop>([&] { return neu(new Oriel_Mon_Obj()); }));
    objtest::pruefe_Bindungen(Zeilenfaelle<MyOriel_Mon_Obj_prop>([&] { return neu(new CAN_Oriel_Mon_Obj()); }));
}

// The monitoring value's kind: the list's choice is taken; a stored kind the
// list does not offer stays through an untouched OK.
TEST_F(Webtext_Dialog, TheKindOfAMonitoringValueIsBoundToItsProperty)
{
    using D = MyOriel_Mon_Obj_prop;
    const auto schrift = wxFont(wxFontInfo(10).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
    const auto mit_Art = [&](Oriel_Mon_Obj* o, int32_t art) -> Objekt* {
        o->Text = "20,0";
        o->font = schrift;
        o->Analog_Digital = art;
        return o;
    };
    objtest::pruefe_Bindungen<D>({
        {"digital", [&] { return mit_Art(new Oriel_Mon_Obj(), 0); }, "Analog_Digital",
         [](D& d) { d.get_Typ_Wahl()->SetSelection(1); }, int32_t(1)},
        {"a kind the list lacks, then analogue", [&] { return mit_Art(new CAN_Oriel_Mon_Obj(), 29); },
         "Analog_Digital", [](D& d) { d.get_Typ_Wahl()->SetSelection(0); }, int32_t(0)},
    });
}

}  // namespace Webtext_prop_guitest
