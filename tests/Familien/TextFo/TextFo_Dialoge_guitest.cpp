// The dialogs of the text-page lines, answered through a modal hook: the text
// and link lines in mode 4 and the value line in mode 5 of the text and value
// dialog, the button in the text-page mode of the button dialog, and the
// height dialog of spacer and line. Each fills its fields from the object and
// reads them back; an OK with a change files one undo step, Cancel and an OK
// without a change none.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include "Dialoge/MyMorsk_button_prop.h"
#include "Dialoge/Mylink_prop.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/mypr_prop.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Linkpasswort_Dialog.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/TextFo_Satzhilfen.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Objekt/bindung_testhilfe.h"
#include "Objekt/dialog_hook.h"
#include "Objekt/objekt_testhilfen.h"

namespace {

// Builds the hook's answer for one dialog class: f checks or edits the dialog, then the given
// button is reported as pressed. A dialog of another class records a failure and is cancelled, so
// nothing is written to the object. f and the button are captured by value because the returned
// function outlives this call.
template <class D, class F>
std::function<int(wxDialog*)> antwort(F f, int knopf = wxID_OK)
{
    return [f, knopf](wxDialog* dlg) {
        auto* d = dynamic_cast<D*>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(wxID_CANCEL);
        f(*d);
        return knopf;
    };
}

}  // namespace

TEST(TextFoDialoge, UnreadableAddressKeepsTheSetOne)
{
    // Works on the dialog alone, without an object or a hook: what the setters stored must survive
    // input that cannot be read.
    MyMorsk_canobj_prop d(nullptr);
    d.set_dialog_mode(5);
    d.set_can_knoten(-1);
    d.set_can_index(0x2010);
    d.set_can_subindex(3);
    // "zz" is no hexadecimal number and the subindex is left empty; both getters then return the
    // value set last, not 0.
    d.text_can_index->ChangeValue("zz");
    d.text_can_subindex->ChangeValue("");
    EXPECT_EQ(d.get_can_knoten(), -1);
    EXPECT_EQ(d.get_can_index(), 0x2010);
    EXPECT_EQ(d.get_can_subindex(), 3);
    // Readable input is taken again and counts as hexadecimal without a prefix: "3000" is 0x3000,
    // not decimal 3000.
    d.text_can_index->ChangeValue("3000");
    EXPECT_EQ(d.get_can_index(), 0x3000);
}

TEST(TextFoDialoge, TextAndLinkLinesInModeFour)
{
    // The link line is a text line by inheritance and opens the same dialog, so both run through
    // one loop by their base pointer.
    std::unique_ptr<Text_Obj_TextFo> zeilen[] = {std::make_unique<Text_Obj_TextFo>(),
                                                 std::make_unique<Link_Obj_TextFo>()};
    for (auto& z : zeilen) {
        // A page of its own for each line, so the undo count starts at 0 each time.
        objtest::Testseite seite;
        Text_Obj_TextFo& t = *z;
        t.Bezeichnung = "Kopf";
        t.Text = "Hallo";
        t.align = 1;
        t.set_font_number(24);
        // Cancel, and an OK without an edit: nothing changes.
        for (int knopf : {int(wxID_CANCEL), int(wxID_OK)}) {
            objtest::DialogHook hook(antwort<MyMorsk_canobj_prop>(
                [](MyMorsk_canobj_prop& d) {
                    EXPECT_EQ(d.GetTitle(), "Eigenschaften - Kopf");
                    EXPECT_EQ(d.get_dialog_mode(), 4);
                    // Text pages offer just two fonts, 23 and 24.
                    EXPECT_EQ(d.choice_font->GetCount(), 2u);
                    EXPECT_EQ(d.get_font_size(), 24);
                    EXPECT_EQ(d.get_align(), 1);
                    EXPECT_EQ(d.get_Text(), "Hallo");
                    // The text before the value and the font colour do not apply to these lines,
                    // so their controls stay hidden in mode 4.
                    EXPECT_FALSE(d.text_VorText->IsShown());
                    EXPECT_FALSE(d.picker_font_colour->IsShown());
                },
                knopf));
            bearbeite_Eigenschaften(t, seite.aktuell);
            EXPECT_EQ(hook.calls, 1);
            EXPECT_EQ(seite.aktuell->count_Undo(), 0);
        }
        // Three fields change in one OK, yet the page must gain one undo step, not three.
        objtest::DialogHook hook(antwort<MyMorsk_canobj_prop>([](MyMorsk_canobj_prop& d) {
            d.set_font_size(23);
            d.set_align(2);
            d.set_Text("Welt");
        }));
        bearbeite_Eigenschaften(t, seite.aktuell);
        EXPECT_EQ(t.get_pixel_font(), 23u);
        EXPECT_EQ(t.align, 2u);
        EXPECT_EQ(t.Text, "Welt");
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    }
}

TEST(TextFoDialoge, ValueLineInModeFive)
{
    objtest::Testseite seite;
    // The first three arguments are the CAN address: node 0x12, index 0x2010, subindex 3. The
    // factory's result is owned by the caller.
    std::unique_ptr<Value_Obj_TextFo> w(
        Value_Obj_TextFo::Value_Obj_TextFo_values(0x12, 0x2010, 3, "Vorlauf", 0, 135, "vl", 1, 2, 3));
    w->VorText = "T ";
    w->NachText = " C";
    w->numb_comma = -1;
    w->show_unit = 0;
    objtest::DialogHook hook(antwort<MyMorsk_canobj_prop>([](MyMorsk_canobj_prop& d) {
        EXPECT_EQ(d.GetTitle(), "Eigenschaften - Vorlauf");
        EXPECT_EQ(d.get_dialog_mode(), 5);
        EXPECT_EQ(d.get_font_size(), 23);
        EXPECT_EQ(d.get_align(), 1);
        EXPECT_EQ(d.get_Text(), "XXX");
        EXPECT_EQ(d.get_VorText(), "T ");
        EXPECT_EQ(d.get_NachText(), " C");
        // Index and node are shown in hexadecimal without a prefix, so node 0x12 reads "12" and
        // not "18".
        EXPECT_EQ(d.text_can_index->GetValue(), "2010");
        EXPECT_EQ(d.text_can_knoten->GetValue(), "12");
        EXPECT_EQ(d.get_can_subindex(), 3);
        EXPECT_FALSE(d.get_show_unit());
        // A numb_comma of -1 is a setting of its own, shown as "Automatisch", and not a missing
        // selection.
        EXPECT_EQ(d.choice_numb_comma->GetStringSelection(), "Automatisch");
        EXPECT_EQ(d.label_Text->GetLabel(), "Test-Text:");
        EXPECT_FALSE(d.check_transparent->IsShown());
        d.set_align(0);
        d.set_Text("12.5");
        d.set_VorText("Temp ");
        d.set_NachText("");
        d.set_can_knoten(5);
        d.set_can_index(0x3000);
        // One unreadable field among valid edits: it must neither block the OK nor reset the
        // subindex, while the other fields are taken over.
        d.text_can_subindex->ChangeValue("kein");
        d.set_show_unit(1);
        d.set_numb_comma(2);
        d.set_font_size(24);
    }));
    bearbeite_Eigenschaften(*w, seite.aktuell);
    EXPECT_EQ(w->align, 0u);
    EXPECT_EQ(w->Text, "12.5");
    EXPECT_EQ(w->VorText, "Temp ");
    EXPECT_EQ(w->NachText, "");
    EXPECT_EQ(w->can_knoten, 5);
    EXPECT_EQ(w->can_index, 0x3000);
    EXPECT_EQ(w->can_subindex, 3) << "an unreadable field keeps the address";
    EXPECT_EQ(w->show_unit, 1);
    EXPECT_EQ(w->numb_comma, 2);
    EXPECT_EQ(w->get_pixel_font(), 24u);
    // All the edits above together are one undo step.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);

    // An unset address shows as "ffffffff" and stays -1 through an OK.
    Value_Obj_TextFo leer;
    // Installed while the first hook is still in scope, so this one has to answer the next dialog.
    // The node -1 shown as an unsigned 32-bit number is ffffffff, and reading that text must lead
    // back to -1.
    objtest::DialogHook zweiter(antwort<MyMorsk_canobj_prop>(
        [](MyMorsk_canobj_prop& d) { EXPECT_EQ(d.text_can_knoten->GetValue(), "ffffffff"); }));
    bearbeite_Eigenschaften(leer, seite.aktuell);
    EXPECT_EQ(leer.can_knoten, -1);
    EXPECT_EQ(leer.can_index, -1);
    // Same page as before, so 1 means the second OK added nothing. A changed -1 would have counted
    // as an edit.
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}

TEST(TextFoDialoge, ButtonInTextPageMode)
{
    objtest::Testseite seite;
    // The first argument is the kind, here 5, which has an active state with its own text, font
    // and alignment. The loop below switches to kinds without one.
    std::unique_ptr<Button_Obj_TextFo> b(
        Button_Obj_TextFo::Button_Obj_TextFo_values(5, 0x2020, 1, "Modus", 0, 135, 0, 0, -1, -1, -1));
    b->Text = "Aus";
    b->Text2 = "Ein";
    objtest::DialogHook hook(antwort<MyMorsk_button_prop>([](MyMorsk_button_prop& d) {
        EXPECT_EQ(d.get_dialog_mode(), 2);
        EXPECT_EQ(d.get_Text(), "Aus");
        EXPECT_EQ(d.get_Text2(), "Ein");
        EXPECT_TRUE(d.text_Text2->IsShown());
        EXPECT_EQ(d.get_font_size(), 23);
        EXPECT_EQ(d.get_align(), 2);
        EXPECT_EQ(d.get_font_size_aktiv(), 23);
        EXPECT_EQ(d.get_align_aktiv(), 2);
        EXPECT_FALSE(d.get_auto_text());
        // One character less than the 34 of the link line.
        EXPECT_EQ(d.label_max_length->GetLabel(), "Maximal 33 Zeichen");
        d.set_Text("An");
        d.set_Text2("Zu");
        d.set_align(0);
        d.set_font_size_aktiv(24);
        d.set_align_aktiv(1);
        d.set_auto_text(1);
        // Ticking the automatic text disables the text field but does not empty it: the "An"
        // entered before still reaches the button on OK.
        EXPECT_FALSE(d.text_Text->IsEnabled());
        d.set_font_size(24);
    }));
    bearbeite_Eigenschaften(*b, seite.aktuell);
    EXPECT_EQ(b->Text, "An");
    EXPECT_EQ(b->Text2, "Zu");
    EXPECT_EQ(b->align, 0u);
    EXPECT_EQ(b->font_aktiv, 24);
    EXPECT_EQ(b->align_aktiv, 1);
    EXPECT_EQ(b->auto_text, 1);
    EXPECT_EQ(b->get_pixel_font(), 24u);
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);

    // Kinds without an active state: its controls are hidden and its fields
    // come back unchanged.
    for (int typ : {1, 6}) {
        // The values of the active state set under kind 5 stay in the object while their controls
        // are hidden. An OK must pass them through, so Text2 remains "Zu" and the undo count
        // remains 1.
        b->set_typ(typ);
        objtest::DialogHook ohne(antwort<MyMorsk_button_prop>([](MyMorsk_button_prop& d) {
            EXPECT_FALSE(d.text_Text2->IsShown());
            EXPECT_FALSE(d.choice_font_size_aktiv->IsShown());
        }));
        bearbeite_Eigenschaften(*b, seite.aktuell);
        EXPECT_EQ(b->Text2, "Zu");
        EXPECT_EQ(b->font_aktiv, 24);
        EXPECT_EQ(b->align_aktiv, 1);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1) << typ;
    }
}

TEST(TextFoDialoge, HeightOfSpacerAndLine)
{
    Spacer_Obj_TextFo s;
    Line_Obj_TextFo l;
    // The cast gives both list entries the same pointer type, which the braced list needs. The
    // line derives from the spacer and shares its height dialog.
    for (Spacer_Obj_TextFo* o : {&s, static_cast<Spacer_Obj_TextFo*>(&l)}) {
        objtest::Testseite seite;
        // Read from the object, so the check holds for either class whatever its default height
        // is.
        const int vorher = o->ySize;
        objtest::DialogHook gleich(antwort<mypr_prop>([&](mypr_prop& d) {
            EXPECT_EQ(d.mode, 3);
            EXPECT_EQ(d.get_height(), vorher);
            EXPECT_EQ(d.height_min, 1);
            EXPECT_EQ(d.height_max, 20);
        }));
        bearbeite_Eigenschaften(*o, seite.aktuell);
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);
        // The height is entered through the dialog's bottom value, and update_grid must follow so
        // that the grid shows it; 12 lies within the limits 1 to 20.
        objtest::DialogHook hoeher(antwort<mypr_prop>([](mypr_prop& d) { d.bottom = 12; d.update_grid(); }));
        bearbeite_Eigenschaften(*o, seite.aktuell);
        EXPECT_EQ(o->ySize, 12);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
        // The same edit with 3, but cancelled: the height stays at 12 and the step from the OK
        // before remains the only one.
        objtest::DialogHook abbruch(antwort<mypr_prop>([](mypr_prop& d) { d.bottom = 3; d.update_grid(); },
                                                       wxID_CANCEL));
        bearbeite_Eigenschaften(*o, seite.aktuell);
        EXPECT_EQ(o->ySize, 12);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    }
}

// The lines in the state the binding cases start from: aligned right, text
// "Hallo" in font 24, a value line's texts before and after its value.
template <class K>
std::unique_ptr<Objekt> Zeile()
{
    auto z = std::make_unique<K>();
    z->Text = "Hallo";
    z->align = 1;
    z->set_font_number(24);
    // Resolved at compile time for each class, so the value line's fields are compiled only where
    // they exist; an ordinary if would not build for the text line.
    if constexpr (std::is_same_v<K, Value_Obj_TextFo>) {
        z->VorText = "T ";
        z->NachText = " C";
        z->can_index = 0x2010;
        z->can_subindex = 3;
        z->can_knoten = 0x12;
        z->show_unit = 1;
        // The starting values differ from those the cases set, such as 1 against 2 for align or -1
        // against 2 here, so a control without effect cannot pass unnoticed.
        z->numb_comma = -1;
    }
    return z;
}

// Every control of the text and value dialog that is bound to a property,
// for each line class that shows it, and the alignment list left without a
// selection, which keeps the alignment.
TEST(TextFoDialoge, EveryBoundControlOfTheLinesTakesItsProperty)
{
    using D = MyMorsk_canobj_prop;
    using Fall = objtest::Bindungsfall<D>;
    // Pairs the class name with a function that makes a fresh line, so no case sees the edits of
    // another.
    const std::pair<const char*, std::function<std::unique_ptr<Objekt>()>> klassen[] = {
        {"Text_Obj_TextFo", &Zeile<Text_Obj_TextFo>},
        {"Link_Obj_TextFo", &Zeile<Link_Obj_TextFo>},
        {"Value_Obj_TextFo", &Zeile<Value_Obj_TextFo>},
    };
    for (const auto& [klasse, neu] : klassen) {
        const bool wert = std::string(klasse) == "Value_Obj_TextFo";
        // Each case names the property, the edit in the dialog and the value expected afterwards.
        // The value has the property's own type, unsigned for align and signed for the numbers
        // below; nullopt stands for an edit that must leave the property alone.
        std::vector<Fall> faelle = {
            {klasse, neu, "align", [](D& d) { d.set_align(2); }, uint32_t(2)},
            {klasse, neu, "align", [](D& d) { d.set_align(-1); }, std::nullopt},
            {klasse, neu, "Text", [](D& d) { d.set_Text("Welt"); }, wxString("Welt")},
        };
        if (wert) {
            faelle.push_back({klasse, neu, "VorText", [](D& d) { d.set_VorText("Temp "); }, wxString("Temp ")});
            faelle.push_back({klasse, neu, "NachText", [](D& d) { d.set_NachText(""); }, wxString("")});
            faelle.push_back({klasse, neu, "can_index", [](D& d) { d.set_can_index(0x3000); }, int32_t(0x3000)});
            faelle.push_back({klasse, neu, "can_subindex", [](D& d) { d.set_can_subindex(7); }, int32_t(7)});
            faelle.push_back({klasse, neu, "can_knoten", [](D& d) { d.set_can_knoten(5); }, int32_t(5)});
            faelle.push_back({klasse, neu, "show_unit", [](D& d) { d.set_show_unit(0); }, int32_t(0)});
            faelle.push_back({klasse, neu, "numb_comma", [](D& d) { d.set_numb_comma(2); }, int32_t(2)});
            // Without a selection the decimals setting is kept, just as the alignment is.
            // wxNOT_FOUND is -1 too, but here it means no choice and not the setting
            // "Automatisch".
            faelle.push_back({klasse, neu, "numb_comma", [](D& d) { d.choice_numb_comma->SetSelection(wxNOT_FOUND); },
                              std::nullopt});
        }
        for (const Fall& f : faelle) {
            // The list names the properties bound for this class; the value line has seven more
            // than the other two.
            if (wert)
                objtest::pruefe_Bindung(f, {"align", "Text", "VorText", "NachText", "can_index", "can_subindex",
                                            "can_knoten", "show_unit", "numb_comma"});
            else
                objtest::pruefe_Bindung(f, {"align", "Text"});
        }
    }
}

// The height of spacer and line, bound to "ySize".
TEST(TextFoDialoge, TheHeightOfSpacerAndLineTakesItsProperty)
{
    using Fall = objtest::Bindungsfall<mypr_prop>;
    // Captures nothing, so the same edit serves both cases.
    const auto hoeher = [](mypr_prop& d) {
        d.bottom = 12;
        d.update_grid();
    };
    for (const Fall& f :
         {Fall{"Spacer_Obj_TextFo", [] { return std::make_unique<Spacer_Obj_TextFo>(); }, "ySize", hoeher, int32_t(12)},
          Fall{"Line_Obj_TextFo", [] { return std::make_unique<Line_Obj_TextFo>(); }, "ySize", hoeher, int32_t(12)}})
        objtest::pruefe_Bindung(f, {"ySize"});
}

// Every filled text-page line but the button: its dialog opens once, and an
// OK without an edit leaves both saved forms as they were and files no undo
// step.
TEST(TextFoDialoge, OkWithoutEditKeepsBothSavedForms)
{
    std::vector<std::unique_ptr<Objekt>> zeilen;
    auto text = std::make_unique<Text_Obj_TextFo>();
    auto link = std::make_unique<Link_Obj_TextFo>();
    std::unique_ptr<Value_Obj_TextFo> wert(
        Value_Obj_TextFo::Value_Obj_TextFo_values(0x12, 0x2010, 3, "Vorlauf", 0, 135, "vl", 1, 2, 3));
    wert->VorText = "T ";
    wert->NachText = " C";
    wert->numb_comma = 2;
    wert->show_unit = 1;
    // Fills the part the three lines share through raw base pointers. This must happen before the
    // lines are moved into the vector, since the moves leave text, link and wert null.
    for (Text_Obj_TextFo* t : {text.get(), static_cast<Text_Obj_TextFo*>(link.get()),
                               static_cast<Text_Obj_TextFo*>(wert.get())}) {
        t->Text = "Hallo";
        t->align = 2;
        t->set_font_number(24);
    }
    auto abstand = std::make_unique<Spacer_Obj_TextFo>();
    abstand->ySize = 7;
    auto linie = std::make_unique<Line_Obj_TextFo>();
    linie->ySize = 3;
    zeilen.push_back(std::move(text));
    zeilen.push_back(std::move(link));
    zeilen.push_back(std::move(wert));
    zeilen.push_back(std::move(abstand));
    zeilen.push_back(std::move(linie));
    for (auto& z : zeilen) {
        // Both forms are taken before the dialog opens. One alone would not do: the link line's
        // binary form leaves out text and font, which only the XML form would show as changed.
        const std::string xml = objtest::xml_zeilen(*z);
        const std::string puffer = objtest::puffer_hex(*z);
        objtest::Testseite seite;
        // Presses OK without touching a control, and accepts any dialog class because the lines
        // use different ones.
        objtest::DialogHook hook([](wxDialog*) { return int(wxID_OK); });
        bearbeite_Eigenschaften(*z, seite.aktuell);
        EXPECT_EQ(hook.calls, 1) << z->Bezeichnung;
        EXPECT_EQ(objtest::xml_zeilen(*z), xml) << z->Bezeichnung;
        EXPECT_EQ(objtest::puffer_hex(*z), puffer) << z->Bezeichnung;
        EXPECT_EQ(seite.aktuell->count_Undo(), 0) << z->Bezeichnung;
    }
}

// The password dialog of a link area (its properties) and of a link line (its
// context menu's "Passwort"): a stored level 1 or 2, no longer offered, becomes
// 3 on OK, which is what the ticked box says, however often the box was clicked
// (before, it stayed 1 or 2, and clicking twice gave it back); the line's record
// carries the level in its bytes 8 and 9.
TEST(TextFoDialoge, PasswordDialogGivesLevelZeroOrThree)
{
    // Stored level, number of clicks, password entered, level expected. A stored 1 or 2 opens with
    // the box ticked: two clicks on level 2 untick and tick it again and give 3, one click gives
    // 0. From level 0 one click ticks the box and gives 3.
    const struct
    {
        int gespeichert;
        int klicks;
        const char* passwort;
        int danach;
    } faelle[] = {{1, 0, "", 3}, {2, 0, "neu", 3}, {2, 2, "neu", 3}, {1, 2, "", 3},
                  {2, 1, "", 0}, {0, 1, "neu", 3}, {0, 0, "", 0}, {3, 0, "", 3}};
    for (const auto& f : faelle) {
        // The two dialogs share one table, so a failure names the row it belongs to.
        SCOPED_TRACE(::testing::Message() << f.gespeichert << " " << f.klicks << " " << f.passwort);
        objtest::DialogHook hook(antwort<Mylink_prop>([&](Mylink_prop& d) {
            for (int i = 0; i < f.klicks; ++i) {
                wxCheckBox* box = d.get_check_Passwort();
                // SetValue changes the box without sending an event. The click is therefore built
                // by hand with the new state and processed at once, so that the dialog's handler
                // runs as it would for a user.
                box->SetValue(!box->GetValue());
                wxCommandEvent klick(wxEVT_CHECKBOX, box->GetId());
                klick.SetEventObject(box);
                klick.SetInt(box->GetValue());
                box->GetEventHandler()->ProcessEvent(klick);
            }
            d.get_text_Passwort()->SetValue(f.passwort);
        }));
        objtest::Testseite seite;
        // First way in: the link area's properties dialog, which must lead to the same level as
        // the line's password dialog below.
        LinkObj flaeche;
        flaeche.Berechtigung = f.gespeichert;
        bearbeite_Eigenschaften(flaeche, seite.aktuell);
        EXPECT_EQ(flaeche.Berechtigung, f.danach);
        Link_Obj_TextFo zeile;
        zeile.Berechtigung = f.gespeichert;
        // The fields refer to the line's own members, so the edit below changes zeile itself
        // although felder is const. The line must outlive them.
        const Passwortlink::Felder felder = zeile.get_Passwortfelder();
        edit_link_password(seite.aktuell, felder.Berechtigung, felder.PW_Digest);
        EXPECT_EQ(zeile.Berechtigung, f.danach);
        const TextFoExportRecord r = zeile.get_export_record();
        // The level takes two bytes, low byte first: 3 is stored as 3 and 0.
        EXPECT_EQ(r.daten[8], f.danach);
        EXPECT_EQ(r.daten[9], 0);
        // One hook answered both dialogs, the area's and the line's; fewer calls would mean that
        // one of them never opened.
        EXPECT_EQ(hook.calls, 2);
    }
}
