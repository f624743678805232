// Stored numbers that a dialog's check box, choice or radio buttons cannot
// show: OK without an edit gives each back exactly, and a changed control
// stores its own number. The dialogs are reached as the editor reaches them.
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"
#include "Dialoge/MyMorsk_button_prop.h"
#include "Dialoge/MyObj_prop.h"
#include "Dialoge/Mylink_prop.h"
#include "Dialoge/Mypm_prop.h"
#include "Dialoge/Mytxt_prop.h"
#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include "Dialoge/Webtext_prop_mein.h"
#include "Dialoge/myrechteck_prop.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Fenster/MyPontor_button_prop.h"
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "registry/Registry.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include "../support/temp_dir.h"

namespace Gespeicherte_Werte_guitest {

namespace {

// Runs each case with the registry pointed at files in a temporary folder, and offers mit_OK as
// the one way in which the object cases open a dialog.
class GespeicherteWerte : public ::testing::Test
{
protected:
    void SetUp() override { Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini")); }
    // Runs before the fixture's members are destroyed, so Registry has let go of the paths in
    // `tmp` before the folder goes.
    void TearDown() override { Registry::set_file_paths("", ""); }

    // Opens the object's dialog; `aenderung` (if any) edits it, then OK.
    void mit_OK(Objekt& o, const std::function<void(wxDialog*)>& aenderung)
    {
        // The page merely borrows the object for the length of this call; the caller keeps it and
        // may pass it in again.
        objtest::Testseite seite;
        seite.aktuell->set_first(&o);
        objtest::DialogHook hook([&](wxDialog* d) {
            // The edit happens inside the hook, after the dialog has been filled from the object
            // and before the OK that writes it back. A null function means OK without an edit.
            if (aenderung)
                aenderung(d);
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(o, seite.aktuell);
        // Without exactly one dialog the result says nothing: an object whose dialog never opened
        // keeps its numbers too.
        EXPECT_EQ(hook.calls, 1);
        // Takes the object off the page before the page is destroyed, since the object belongs to
        // the caller.
        seite.aktuell->set_first(nullptr);
    }

    hvtest::TempDir tmp;
};

// The first check box below `w`.
wxCheckBox* erste_Box(wxWindow* w)
{
    // Searches depth first: a child is tested itself, then everything below it, then the next
    // child. Null when there is no check box at all.
    for (wxWindow* k : w->GetChildren()) {
        if (auto* b = dynamic_cast<wxCheckBox*>(k))
            return b;
        if (wxCheckBox* b = erste_Box(k))
            return b;
    }
    return nullptr;
}

// Toggles the box as a click would.
void klicke(wxCheckBox* b)
{
    // SetValue sends no wxEVT_CHECKBOX, so handlers bound to the click do not run; the cases rest
    // on the state OK finds in the box.
    b->SetValue(!b->GetValue());
}

// The dialog as its class, failing the case when it is another.
template <class D>
D* als(wxDialog* d)
{
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. The null pointer is
    // therefore returned after a failure, and callers have to test it before use.
    auto* dlg = dynamic_cast<D*>(d);
    EXPECT_NE(dlg, nullptr);
    return dlg;
}

// One object with its dialog. `mache` returns a new object that the test deletes. `werte` fixes
// the order of the numbers, and both expected lists have to follow it.
struct Fall
{
    const char* name;
    std::function<Objekt*()> mache;
    // The stored numbers, as read from the object.
    std::function<std::vector<long>(Objekt&)> werte;
    // Changes every box of the case.
    std::function<void(wxDialog*)> aenderung;
    // `nach_Klick` is what a second opening of the same object leaves, so the edit starts from the
    // numbers in `unveraendert` and not from those set in `mache`.
    std::vector<long> unveraendert, nach_Klick;
};

wxString webschrift()
{
    return wxFont(wxFontInfo(14).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
}

// Gives a web text its font and an `invisible` of 2, which a two-state box cannot express. Cases
// that list `invisible` among their numbers expect the 2 back after a plain OK.
template <class T>
T* webtext(T* t)
{
    t->font = webschrift();
    t->invisible = 2;
    return t;
}

// A colour scheme code the button dialogs do not know: one of the radio
// buttons shows all the same; picking "Standard Farbschema" stores 1.
template <class B, class D>
Fall Knopfschema(const char* name)
{
    // B is the button's class and D the dialog expected for it; a different dialog is reported by
    // als. The lambdas capture nothing, as all they need comes from the template arguments. The
    // number runs 43, then 43 after a plain OK, then 1 after the pick.
    return {name,
            [] {
                auto* b = new B();
                b->m_farbschema = 43;
                return b;
            },
            [](Objekt& o) { return std::vector<long>{dynamic_cast<B&>(o).m_farbschema}; },
            [](wxDialog* d) {
                if (auto* dlg = als<D>(d))
                    dlg->radio_standard_farbschema->SetValue(true);
            },
            {43},
            {1}};
}

std::vector<Fall> alle_Faelle()
{
    // Turns a list of box getters into an edit that toggles each of these boxes, shared by the
    // cases that open MyPontor_Obj_prop.
    const auto pontor = [](std::initializer_list<wxCheckBox* (MyPontor_Obj_prop::*)() const> boxen) {
        // The list is copied into a vector because the array behind an initializer_list lives no
        // longer than the call, while the returned lambda runs much later.
        std::vector<wxCheckBox* (MyPontor_Obj_prop::*)() const> b(boxen);
        return [b](wxDialog* d) {
            auto* dlg = dynamic_cast<MyPontor_Obj_prop*>(d);
            ASSERT_NE(dlg, nullptr);
            // Each entry is a pointer to a getter, called on the dialog at hand to obtain the box.
            for (auto f : b)
                klicke((dlg->*f)());
        };
    };
    std::vector<Fall> faelle = {
        {"Schnittstellentext",
         [] {
             auto* t = webtext(new Pontor_Obj());
             t->Sondertype = 0;
             t->Syntax = "c o d %d e01";
             // Together with the `invisible` from webtext this makes {2, 2}. Both boxes show a 2
             // as ticked, so toggling clears them and OK stores {0, 0}.
             t->Einheit = 2;
             return t;
         },
         [](Objekt& o) {
             auto& t = dynamic_cast<Pontor_Obj&>(o);
             return std::vector<long>{long(t.invisible), t.Einheit};
         },
         pontor({&MyPontor_Obj_prop::get_Transparent_Box, &MyPontor_Obj_prop::get_Einheit_Box}),
         {2, 2},
         {0, 0}},
        {"Schnittstellenwert",
         [] {
             auto* v = webtext(new CAN_Pontor_Obj(17, 0x2010, 4, "Vorlauf", 0, 135, "12,5", "T", 2, 9, 15));
             // The same pair as in the case above, but this class keeps the unit flag in
             // show_unit.
             v->show_unit = 2;
             return v;
         },
         [](Objekt& o) {
             auto& v = dynamic_cast<CAN_Pontor_Obj&>(o);
             return std::vector<long>{long(v.invisible), v.show_unit};
         },
         pontor({&MyPontor_Obj_prop::get_Transparent_Box, &MyPontor_Obj_prop::get_Einheit_Box}),
         {2, 2},
         {0, 0}},
        {"Link Modus 2",
         [] {
             auto* l = webtext(new PontorLinkObj());
             l->set_Mode(2);
             l->Text = "Hier";
             l->url = "http://a.b";
             // The second number here is the flag for the new tab, toggled through get_newTab_Box.
             l->newTab = 2;
             return l;
         },
         [](Objekt& o) {
             auto& l = dynamic_cast<PontorLinkObj&>(o);
             return std::vector<long>{long(l.invisible), l.newTab};
         },
         pontor({&MyPontor_Obj_prop::get_Transparent_Box, &MyPontor_Obj_prop::get_newTab_Box}),
         {2, 2},
         {0, 0}},
        // The link levels are the exception: 1 and 2 are no longer offered, and
        // OK gives the 3 the ticked box stands for.
        {"Linkflaeche Stufe 1",
         [] {
             // The plain OK already turns the 1 into 3, so the second opening starts from 3, and
             // clearing the box gives 0.
             auto* l = new LinkObj();
             l->Berechtigung = 1;
             return l;
         },
         [](Objekt& o) { return std::vector<long>{dynamic_cast<LinkObj&>(o).Berechtigung}; },
         [](wxDialog* d) {
             auto* dlg = dynamic_cast<Mylink_prop*>(d);
             ASSERT_NE(dlg, nullptr);
             wxCheckBox* b = erste_Box(dlg);
             ASSERT_NE(b, nullptr);
             // Set to false outright and not toggled, so the result does not depend on how the box
             // was shown.
             b->SetValue(false);
         },
         {3},
         {0}},
        // Both options ticked by a 2, limits 7 leave the boxes clear; a
        // ticked lower limit alone is 1.
        {"Wertaenderung",
         [] {
             auto* p = new PM_Obj();
             p->raster = 2;
             p->rotate = 2;
             // 7 is neither of the limits the boxes know, so both start clear. Ticking check_Min
             // while the other stays clear gives 1, whereas a plain OK keeps the 7.
             p->useMinMax = 7;
             return p;
         },
         [](Objekt& o) {
             auto& p = dynamic_cast<PM_Obj&>(o);
             return std::vector<long>{p.raster, p.rotate, p.useMinMax};
         },
         [](wxDialog* d) {
             if (auto* dlg = als<Mypm_prop>(d)) {
                 klicke(dlg->check_raster);
                 klicke(dlg->check_rotate);
                 klicke(dlg->check_Min);
             }
         },
         {2, 2, 7},
         {0, 0, 1}},
        {"Rechteck",
         [] {
             auto* r = new Rectangle_Obj();
             // The values alternate on purpose between the two ways a box can start: 2 shows
             // ticked and toggles to 0, -1 shows clear and toggles to 1. Hence {2, -1, 2, -1}
             // becomes {0, 1, 0, 1}.
             r->schatten = 2;
             r->verlauf = -1;
             r->rundung = 2;
             r->rahmen = -1;
             return r;
         },
         [](Objekt& o) {
             auto& r = dynamic_cast<Rectangle_Obj&>(o);
             return std::vector<long>{r.schatten, r.verlauf, r.rundung, r.rahmen};
         },
         [](wxDialog* d) {
             if (auto* dlg = als<myrechteck_prop>(d))
                 for (wxCheckBox* b : {dlg->check_schatten, dlg->check_verlauf, dlg->check_rundung, dlg->check_rahmen})
                     klicke(b);
         },
         {2, -1, 2, -1},
         {0, 1, 0, 1}},
        {"Kreis",
         [] {
             auto* c = new Circle_Obj();
             // The mirror image of the rectangle's values: the shadow starts clear and becomes 1,
             // the frame starts ticked and becomes 0.
             c->schatten = -1;
             c->rahmen = 2;
             return c;
         },
         [](Objekt& o) {
             auto& c = dynamic_cast<Circle_Obj&>(o);
             return std::vector<long>{c.schatten, c.rahmen};
         },
         [](wxDialog* d) {
             if (auto* dlg = als<myrechteck_prop>(d)) {
                 klicke(dlg->check_schatten);
                 klicke(dlg->check_rahmen);
             }
         },
         {-1, 2},
         {1, 0}},
        {"Schnittstellenknopf",
         [] {
             auto* b = new Button_Obj_Pontor();
             // A 2 shows as ticked, so one toggle stores 0.
             b->auto_text = 2;
             return b;
         },
         [](Objekt& o) { return std::vector<long>{dynamic_cast<Button_Obj_Pontor&>(o).auto_text}; },
         [](wxDialog* d) {
             if (auto* dlg = als<MyPontor_button_prop>(d))
                 klicke(dlg->check_auto_text);
         },
         {2},
         {0}},
        // Numbers below -1 have no entry either; the toolkit refuses such an
        // index and would leave the first entry selected.
        {"Monitoringwert",
         [] {
             auto* m = webtext(new Oriel_Mon_Obj());
             // The bit pattern of -2 in 32 bits.
             m->align = 0xFFFFFFFE;
             m->Analog_Digital = -2;
             return m;
         },
         [](Objekt& o) {
             auto& m = dynamic_cast<Oriel_Mon_Obj&>(o);
             // The cast through int32_t brings the sign back. An unsigned 0xFFFFFFFE widened
             // directly to a 64-bit long would read 4294967294 and never equal the expected -2.
             return std::vector<long>{long(int32_t(m.align)), m.Analog_Digital};
         },
         [](wxDialog* d) {
             if (auto* dlg = als<MyOriel_Mon_Obj_prop>(d)) {
                 // For both choices the index is the stored number, so entry 1 gives 1.
                 dlg->get_Ausrichtung_Wahl()->SetSelection(1);
                 dlg->get_Typ_Wahl()->SetSelection(1);
             }
         },
         {-2, -2},
         {1, 1}},
        {"Touchtext",
         [] {
             auto* t = new CAN_Text("Frei", 0);
             t->Sondertype = 100;
             // No entry stands for -2, so OK has to keep it; picking entry 2 then stores 2.
             t->align = -2;
             return t;
         },
         [](Objekt& o) { return std::vector<long>{long(int32_t(dynamic_cast<CAN_Text&>(o).align))}; },
         [](wxDialog* d) {
             if (auto* dlg = als<Mytxt_prop>(d))
                 dlg->choice_align->SetSelection(2);
         },
         {-2},
         {2}},
        // Decimals -1 to 5 are the items 0 to 6.
        {"Touchwert",
         [] {
             auto* v = new CAN_Obj(1, 0x2000, 1, "Wert", 0, 140, 0, "", -1, -1, -1);
             v->align = -3;
             // Lies below the smallest number of decimals on offer, -1, so no item matches it.
             v->numb_comma = -3;
             return v;
         },
         [](Objekt& o) {
             auto& v = dynamic_cast<CAN_Obj&>(o);
             return std::vector<long>{long(int32_t(v.align)), v.numb_comma};
         },
         [](wxDialog* d) {
             if (auto* dlg = als<MyObj_prop>(d)) {
                 dlg->choice_align->SetSelection(1);
                 // The items are shifted by one against the stored number: item 3 stands for 2
                 // decimals. The alignment above has no such shift, and item 1 stores 1.
                 dlg->choice_numb_comma->SetSelection(3);
             }
         },
         {-3, -3},
         {1, 2}},
    };
    // Added after the list because the template builds the whole case. Two of the button classes
    // share one dialog class, the third has its own.
    faelle.push_back(Knopfschema<Button_Obj_Lirvo, MyMorsk_button_prop>("Touchknopf"));
    faelle.push_back(Knopfschema<Button_Obj_Morsk, MyMorsk_button_prop>("Reglerknopf"));
    faelle.push_back(Knopfschema<Button_Obj_Pontor, MyPontor_button_prop>("Schnittstellenknopf, Farbschema"));
    return faelle;
}

}  // namespace

// Opens every object twice: first with OK alone, which must leave the numbers of `unveraendert`,
// then with the edit, which must lead to `nach_Klick`. Both rounds use the same object, so the
// second also shows that a kept number can still be replaced.
TEST_F(GespeicherteWerte, OkWithoutAnEditKeepsAStoredNumberTheBoxCannotShowAChangedBoxStoresItsOwn)
{
    for (const Fall& f : alle_Faelle()) {
        SCOPED_TRACE(f.name);
        Objekt* o = f.mache();
        mit_OK(*o, nullptr);
        EXPECT_EQ(f.werte(*o), f.unveraendert);
        mit_OK(*o, f.aenderung);
        EXPECT_EQ(f.werte(*o), f.nach_Klick);
        // Possible here because mit_OK has already taken the object off its page.
        delete o;
    }
}

// The page properties of the interface-device and controller pages: flags of 2.
TEST_F(GespeicherteWerte, ThePageSettingsDialogKeepsStoredNumbersUntilTheUserChangesThem)
{
    Webseitenwerte w;
    w.grafikpfad_amQuendel = 2;
    w.transparent = 2;
    // Like the flags of 2, the 42 and the 7 are stored numbers to start from; the second round
    // replaces them by picking an entry.
    w.refresh_zeit = 42;
    w.grafik_format = 7;
    w.hintergrundfarbe = "#102030";
    w.groesse = wxSize(800, 600);
    // The dialog function reads its start values from this variable and writes the result back
    // into it. `w` stays as it was, to set up the second round.
    Webseitenwerte ergebnis = w;
    {
        // The block ends the hook's life before the next one is installed, so each dialog meets
        // exactly one hook.
        objtest::DialogHook hook([](wxDialog*) { return int(wxID_OK); });
        ASSERT_TRUE(zeige_Webseitendialog(ergebnis));
    }
    EXPECT_EQ(ergebnis.grafikpfad_amQuendel, 2);
    EXPECT_EQ(ergebnis.transparent, 2);

    // Starts again from the stored numbers, so the edited round does not depend on what the first
    // one left behind.
    ergebnis = w;
    {
        objtest::DialogHook hook([](wxDialog* d) {
            auto* dlg = dynamic_cast<Pontor_GlobalEigenschaften_Mein*>(d);
            // The lambda returns an int, which rules out ASSERT; the `if` below keeps a wrong
            // dialog from being used as a null pointer.
            EXPECT_NE(dlg, nullptr);
            if (dlg) {
                klicke(dlg->check_Grafikpfad_amQuendel);
                klicke(dlg->check_Transparent);
                dlg->choice_Refresh_Zeit->SetSelection(3);
                dlg->choice_Grafik_Format->SetSelection(1);
            }
            return int(wxID_OK);
        });
        ASSERT_TRUE(zeige_Webseitendialog(ergebnis));
    }
    // A stored 2 shows "amQuendel" ticked and "Transparent" clear.
    EXPECT_EQ(ergebnis.grafikpfad_amQuendel, 0);
    EXPECT_EQ(ergebnis.transparent, 1);
    // The index of the picked entry is stored as it is: entry 3 gives 3 here, and entry 1 gives 1
    // for the format.
    EXPECT_EQ(ergebnis.refresh_zeit, 3);
    EXPECT_EQ(ergebnis.grafik_format, 1);
}

}  // namespace Gespeicherte_Werte_guitest
