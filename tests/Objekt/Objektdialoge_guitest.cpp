// The dialogs of the shapes, the line, the link area and the value change,
// reached as the editor reaches them (bearbeite_Eigenschaften): each control
// that shows a stored field, set to a new value through the real dialog and
// confirmed, gives the field exactly that value and nothing else, in one undo
// step that holds the object as it was; OK without an edit files none.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/propgrid/props.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Dialoge/Linie_prop_mein.h"
#include "Dialoge/Mylink_prop.h"
#include "Dialoge/Mypm_prop.h"
#include "Dialoge/WertProperty.h"
#include "Dialoge/myrechteck_prop.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/PM_Obj.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"

namespace Objektdialoge_guitest {

namespace {

// One control of a class's dialog set to a new value: the field it shows and
// the value the field must take.
struct Fall
{
    // The class name only labels a failure in the trace; the object itself comes from mache, which
    // returns a new one at each call.
    std::string klasse;
    std::function<Objekt*()> mache;
    // Used twice under the same name: as the key for Eigenschaft and as the XML attribute that
    // uebrige leaves out. If the two names differed, the changed attribute would count as a side
    // effect and the case would fail.
    const char* eigenschaft;
    std::function<void(wxDialog&)> setze;
    // Must differ from the value mache's object starts with, because the test stops at a case that
    // would change nothing. The numbers are written as int32_t so that the kind of the value is
    // explicit as well as its amount.
    Eigenschaftswert neu;
};

template <class D>
std::function<void(wxDialog&)> im(std::function<void(D&)> setze)
{
    // Turns a setter for one dialog class into one that takes any wxDialog, so that cases of
    // different dialogs fit in one list. The setter is captured by value and so outlives the call
    // to im.
    return [setze](wxDialog& d) {
        auto* dlg = dynamic_cast<D*>(&d);
        // ASSERT_TRUE returns from the lambda, so with the wrong dialog class nothing is set. The
        // return ends only the lambda: the test goes on, and the trace names the case.
        ASSERT_TRUE(dlg) << objtest::klassenname(d);
        setze(*dlg);
    };
}

using R = myrechteck_prop;

// The shapes' controls; the rounding's only for the rectangle.
struct Formfall
{
    const char* eigenschaft;
    std::function<void(R&)> setze;
    Eigenschaftswert neu;
    // True keeps the row out of the Circle_Obj cases.
    bool nur_Rechteck;
};

const std::vector<Formfall>& formfaelle()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Formfall> f = {
        {"farbe_rechteck", [](R& d) { d.picker_farbe_rechteck->SetColour(wxColour(10, 20, 30)); }, wxColour(10, 20, 30),
         false},
        {"deckkraft", [](R& d) { d.prop_deckkraft->set_Wert(37); }, int32_t(37), false},
        {"schatten", [](R& d) { d.check_schatten->SetValue(true); }, int32_t(1), false},
        {"farbe_schatten", [](R& d) { d.picker_farbe_schatten->SetColour(wxColour(40, 50, 60)); }, wxColour(40, 50, 60),
         false},
        {"deckkraft_schatten", [](R& d) { d.prop_deckkraft_schatten->set_Wert(23); }, int32_t(23), false},
        {"winkel", [](R& d) { d.prop_winkel->set_Wert(120); }, int32_t(120), false},
        {"abstand", [](R& d) { d.prop_abstand->set_Wert(7); }, int32_t(7), false},
        {"groesse", [](R& d) { d.prop_groesse->set_Wert(9); }, int32_t(9), false},
        {"verlauf", [](R& d) { d.check_verlauf->SetValue(true); }, int32_t(1), false},
        {"farbe_verlauf", [](R& d) { d.picker_farbe_verlauf->SetColour(wxColour(70, 80, 90)); }, wxColour(70, 80, 90),
         false},
        {"richtung", [](R& d) { d.prop_richtung->SetChoiceSelection(1); }, int32_t(1), false},
        {"deckkraft_verlauf", [](R& d) { d.prop_deckkraft_verlauf->set_Wert(44); }, int32_t(44), false},
        {"rahmen", [](R& d) { d.check_rahmen->SetValue(true); }, int32_t(1), false},
        {"farbe_rahmen", [](R& d) { d.picker_farbe_rahmen->SetColour(wxColour(100, 110, 120)); },
         wxColour(100, 110, 120), false},
        {"deckkraftrahmen", [](R& d) { d.prop_deckkraftrahmen->set_Wert(55); }, int32_t(55), false},
        {"dicke", [](R& d) { d.prop_dicke->set_Wert(5); }, int32_t(5), false},
        {"rundung", [](R& d) { d.check_rundung->SetValue(true); }, int32_t(1), true},
        {"radius", [](R& d) { d.prop_radius->set_Wert(8); }, int32_t(8), true},
    };
    return f;
}

// A line as a format gives it its colours (a new one has none, which the
// dialog shows as black).
Objekt* neue_Linie()
{
    auto* l = new Linie_Obj();
    // The two colours differ from each other and from the new values (1,2,3) and (4,5,6), so a
    // setter that reaches the wrong colour changes an attribute that uebrige compares.
    l->line_colour = *wxRED;
    l->boarder_colour = *wxBLUE;
    return l;
}

std::vector<Fall> alle_Faelle()
{
    std::vector<Fall> r;
    const std::function<Objekt*()> rechteck = [] { return new Rectangle_Obj(); };
    const std::function<Objekt*()> kreis = [] { return new Circle_Obj(); };
    // Each shape row becomes one or two cases: the 18 rows give 18 for the rectangle and 16 for
    // the circle. With 4 for the line, 1 for the link area and 7 for PM_Obj the list has 46.
    for (const Formfall& f : formfaelle()) {
        r.push_back({"Rectangle_Obj", rechteck, f.eigenschaft, im<R>(f.setze), f.neu});
        if (!f.nur_Rechteck)
            r.push_back({"Circle_Obj", kreis, f.eigenschaft, im<R>(f.setze), f.neu});
    }

    using L = Linie_prop_mein;
    const std::function<Objekt*()> linie = neue_Linie;
    r.push_back({"Linie_Obj", linie, "line_colour", im<L>([](L& d) { d.set_line_colour(wxColour(1, 2, 3)); }),
                 wxColour(1, 2, 3)});
    r.push_back({"Linie_Obj", linie, "boarder_colour", im<L>([](L& d) { d.set_boarder_colour(wxColour(4, 5, 6)); }),
                 wxColour(4, 5, 6)});
    r.push_back({"Linie_Obj", linie, "line_with", im<L>([](L& d) { d.set_line_with(15); }), int32_t(15)});
    r.push_back({"Linie_Obj", linie, "boarder_with", im<L>([](L& d) { d.set_boarder_with(6); }), int32_t(6)});

    // Ticking the password box must store 3 in Berechtigung, not a plain 1 as the other check
    // boxes with a field of their own do.
    r.push_back({"LinkObj", [] { return new LinkObj(); }, "Berechtigung",
                 im<Mylink_prop>([](Mylink_prop& d) { d.get_check_Passwort()->SetValue(true); }), int32_t(3)});

    using P = Mypm_prop;
    const std::function<Objekt*()> pm = [] { return new PM_Obj(); };
    // SetSelection of wxChoice and SetValue of wxCheckBox send no event, so no event handler of
    // the dialog runs for these edits.
    r.push_back({"PM_Obj", pm, "set_add", im<P>([](P& d) { d.choice_set_add->SetSelection(1); }), int32_t(1)});
    r.push_back({"PM_Obj", pm, "raster", im<P>([](P& d) { d.check_raster->SetValue(true); }), int32_t(1)});
    r.push_back({"PM_Obj", pm, "rotate", im<P>([](P& d) { d.check_rotate->SetValue(true); }), int32_t(1)});
    // Max is ticked alone and must give 2, so the field tells which of the limits is in use and is
    // not a simple yes or no.
    r.push_back({"PM_Obj", pm, "useMinMax", im<P>([](P& d) { d.check_Max->SetValue(true); }), int32_t(2)});
    // Value, Min and Max are stored as text, so the comparison is with the exact characters typed.
    r.push_back({"PM_Obj", pm, "Value", im<P>([](P& d) { d.prop_Value->set_Wert("4"); }), wxString("4")});
    r.push_back({"PM_Obj", pm, "Min", im<P>([](P& d) { d.prop_Min->set_Wert("-7"); }), wxString("-7")});
    r.push_back({"PM_Obj", pm, "Max", im<P>([](P& d) { d.prop_Max->set_Wert("9"); }), wxString("9")});
    return r;
}

// The element's attributes other than `ausser`, in order.
std::vector<std::pair<std::string, std::string>> uebrige(Objekt& o, const std::string& ausser)
{
    // Pairs rather than a map, so an attribute that moves, vanishes or appears is noticed as well
    // as one with another value.
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& a : objtest::attribute_pairs(objtest::to_xml(o).get()))
        if (a.first != ausser)
            r.push_back(a);
    return r;
}

class Objektdialoge : public ::testing::Test
{
protected:
    // The line stores its style as the format after OK.
    hvtest::TempDir tmp;
    // Both settings files point into the temporary directory before a dialog opens, so a stored
    // style does not land in the settings of whoever runs the test.
    void SetUp() override { Registry::set_file_paths(tmp.file("user.ini"), tmp.file("system.ini")); }
    // Runs before tmp is destroyed, so the registry does not keep paths into a directory that is
    // gone.
    void TearDown() override { Registry::set_file_paths("", ""); }
};

}  // namespace

TEST_F(Objektdialoge, EachBoundControlSetsItsFieldInOneUndoStep)
{
    // Each case gets its own page and object, so the undo count starts afresh and no case sees the
    // edit of another.
    for (const Fall& f : alle_Faelle()) {
        SCOPED_TRACE(f.klasse + " " + f.eigenschaft);
        objtest::Testseite seite;
        Objekt* o = f.mache();
        // From here on the object is reached through the page and is not deleted by the test.
        seite.aktuell->set_first(o);
        const std::string vorher = objtest::xml_zeilen(*o);
        const auto alt = o->Eigenschaft(f.eigenschaft);
        // Without this check the next line could dereference an empty result for a property name
        // the object does not know.
        ASSERT_TRUE(alt);
        ASSERT_NE(*alt, f.neu);
        const auto uebrige_vorher = uebrige(*o, f.eigenschaft);

        const int gezeigt = objtest::beantworte<wxDialog>([&] { bearbeite_Eigenschaften(*o, seite.aktuell); },
                                                          [&](wxDialog& d) {
                                                              // The edit happens while the dialog is open, and the
                                                              // returned wxID_OK then closes it as confirmed.
                                                              f.setze(d);
                                                              return int(wxID_OK);
                                                          });
        // Exactly one dialog may appear; a second one, such as a message, would raise the count.
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
        // The edit must change the object in place, so that o still stands in the page and may be
        // read below.
        ASSERT_EQ(seite.aktuell->first, o);
        EXPECT_EQ(o->Eigenschaft(f.eigenschaft), f.neu);
        EXPECT_EQ(uebrige(*o, f.eigenschaft), uebrige_vorher);

        // Undo may put another object in the place of o, so from here on only the page's first
        // object is read, never o.
        seite.aktuell->undo();
        ASSERT_TRUE(seite.aktuell->first);
        EXPECT_EQ(seite.aktuell->first->Eigenschaft(f.eigenschaft), alt);
        // The whole XML is compared, not just the field, so the undo step must hold all that was
        // stored before the dialog.
        EXPECT_EQ(objtest::xml_zeilen(*seite.aktuell->first), vorher);
    }
}

TEST_F(Objektdialoge, OkWithoutAnEditFilesNoStep)
{
    // The line comes from neue_Linie so that the colours its dialog shows are those it has stored.
    const std::function<Objekt*()> klassen[] = {
        [] { return new Rectangle_Obj(); }, [] { return new Circle_Obj(); }, neue_Linie,
        [] { return new LinkObj(); },       [] { return new PM_Obj(); },
    };
    for (const auto& mache : klassen) {
        objtest::Testseite seite;
        Objekt* o = mache();
        SCOPED_TRACE(objtest::xml_zeilen(*o));
        seite.aktuell->set_first(o);
        const std::string vorher = objtest::xml_zeilen(*o);
        EXPECT_EQ(objtest::beantworte<wxDialog>([&] { bearbeite_Eigenschaften(*o, seite.aktuell); },
                                                [](wxDialog&) { return int(wxID_OK); }),
                  1);
        // The dialog was confirmed, not cancelled, so it is the comparison of old and new values
        // that must keep the undo list empty.
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);
        EXPECT_EQ(objtest::xml_zeilen(*o), vorher);
    }
}

}  // namespace Objektdialoge_guitest
