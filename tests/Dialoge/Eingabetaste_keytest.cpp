// Return in a property dialog presses OK: with the focus where the dialog puts
// it when it opens, and with the focus in the link's password field; what is
// typed as a dialog opens goes where the dialog put the keyboard. Real key
// presses through the X server, the dialogs opened as the editor and the page
// list open them.
#include <gtest/gtest.h>
#include "Dialoge/Generiert/Obj_prop.h"
#include "Dialoge/Generiert/Webtext_prop.h"
#include "Dialoge/Generiert/txt_prop.h"
#include "Dialoge/myrechteck_prop.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/projektfenster.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "../Hauptfenster/Eigene/tastentest_hilfen.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include <wx/checkbox.h>
#include <functional>
#include <memory>

namespace Eingabetaste_keytest {

namespace {

class Eingabetaste : public ::testing::Test
{
protected:
    void SetUp() override { Registry::set_file_paths(tmp.write("cfg/user.ini", ""), tmp.file("cfg/system.ini")); }
    void TearDown() override { Registry::set_file_paths("", ""); }
    hvtest::TempDir tmp;
};

// The first control below `w` of class T that `passt` accepts.
template <class T>
T* finde(
    wxWindow* w, const std::function<bool(T&)>& passt = [](T&) { return true; })
{
    for (wxWindow* k : w->GetChildren()) {
        if (auto* t = dynamic_cast<T*>(k); t && passt(*t))
            return t;
        if (T* t = finde<T>(k, passt))
            return t;
    }
    return nullptr;
}

struct Fall
{
    const char* name;
    std::function<Objekt*()> mache;
    // Changes the shown dialog as a user would before pressing Return.
    std::function<void(wxDialog&)> aendere;
    // Whether the object took the change, which only OK does.
    std::function<bool(Objekt&)> uebernommen;
    // Typed with the focus where the dialog has it, before Return.
    const char* getippt = nullptr;
};

// Types the text key by key into whatever has the keyboard.
void tippe(wxWindow* fenster, hvtest::Tastenprotokoll& protokoll, wxUIActionSimulator& tasten, const char* text)
{
    for (const char* c = text; c && *c; ++c)
        hvtest::druecke_Taste(fenster, protokoll, tasten, {*c, wxMOD_NONE});
}

// A shape dialog as it opens, with a new fill colour the user picked.
std::function<void(wxDialog&)> neue_Fuellfarbe()
{
    return [](wxDialog& d) {
        auto* dlg = dynamic_cast<myrechteck_prop*>(&d);
        ASSERT_TRUE(dlg);
        dlg->picker_farbe_rechteck->SetColour(wxColour(200, 10, 10));
    };
}

bool fuellfarbe_neu(Objekt& o)
{
    return dynamic_cast<Geometrie_Obj&>(o).farbe_rechteck == wxColour(200, 10, 10);
}

wxString webschrift()
{
    return wxFont(wxFontInfo(14).FaceName("DejaVu Sans")).GetNativeFontInfoDesc();
}

template <class D>
std::function<void(wxDialog&)> neuer_Text()
{
    return [](wxDialog& d) {
        auto* dlg = dynamic_cast<D*>(&d);
        ASSERT_TRUE(dlg);
        dlg->text_Text->ChangeValue("Neu");
    };
}

bool text_neu(Objekt& o)
{
    return dynamic_cast<Text_attributes&>(o).Text == "Neu";
}

std::vector<Fall> alle_Faelle()
{
    return {
        {"Touchwert", [] { return new CAN_Obj(1, 0x2000, 1, "Wert", 0, 140, 0, "", -1, -1, -1); },
         neuer_Text<Obj_prop>(), text_neu},
        {"Touchtext",
         [] {
             auto* t = new CAN_Text("Frei", 0);
             t->Sondertype = 100;
             return t;
         },
         neuer_Text<txt_prop>(), text_neu},
        {"Monitoringwert",
         [] {
             auto* m = new CAN_Oriel_Mon_Obj();
             m->font = webschrift();
             return m;
         },
         neuer_Text<Webtext_prop>(), text_neu},
        // The focus stays on the box "Passwort", where the dialog opens: Return
        // presses OK rather than ticking the box.
        {"Linkflaeche",
         [] {
             auto* l = new LinkObj();
             l->Berechtigung = 3;
             return l;
         },
         [](wxDialog& d) {
             auto* box = finde<wxCheckBox>(&d);
             ASSERT_TRUE(box);
             ASSERT_TRUE(hvtest::give_focus(box));
         },
         [](Objekt& o) { return dynamic_cast<LinkObj&>(o).Berechtigung == 3; }},
        // The password is typed into its field, which keeps the focus.
        {"Linkpasswort", [] { return new LinkObj(); },
         [](wxDialog& d) {
             auto* box = finde<wxCheckBox>(&d);
             auto* feld = finde<wxTextCtrl>(&d, [](wxTextCtrl& t) { return t.HasFlag(wxTE_PASSWORD); });
             ASSERT_TRUE(box && feld);
             box->SetValue(true);
             wxCommandEvent klick(wxEVT_CHECKBOX, box->GetId());
             klick.SetEventObject(box);
             klick.SetInt(1);
             box->GetEventHandler()->ProcessEvent(klick);
             ASSERT_TRUE(feld->IsEnabled());
             ASSERT_TRUE(hvtest::give_focus(feld));
             feld->ChangeValue("4711");
         },
         [](Objekt& o) {
             auto& l = dynamic_cast<LinkObj&>(o);
             return l.Berechtigung == 3 && l.PW_Digest == link_password_digest("4711");
         }},
        // A link that asks for a password (so after message 1.064 "Ja") opens
        // with the keyboard in the field: what is typed is the password.
        {"Linkpasswort beim Oeffnen",
         [] {
             auto* l = new LinkObj();
             l->Berechtigung = 3;
             return l;
         },
         [](wxDialog&) {},
         [](Objekt& o) {
             auto& l = dynamic_cast<LinkObj&>(o);
             return l.Berechtigung == 3 && l.PW_Digest == link_password_digest("0815");
         },
         "0815"},
        // The shape dialogs open on colour buttons' rows: Return presses OK
        // rather than opening a colour chooser.
        {"Rechteck", [] { return new Rectangle_Obj(); }, neue_Fuellfarbe(), fuellfarbe_neu},
        {"Kreis", [] { return new Circle_Obj(); }, neue_Fuellfarbe(), fuellfarbe_neu},
    };
}

}  // namespace

TEST_F(Eingabetaste, ReturnPressesOk)
{
    hvtest::Tastenprotokoll protokoll;
    wxUIActionSimulator tasten;
    for (const Fall& f : alle_Faelle()) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Objekt> o(f.mache());
        objtest::Testseite seite;
        seite.aktuell->set_first(o.get());
        wxDialog* dialog = nullptr;
        bool offen_nach_Return = true;
        objtest::DialogHook hook([&](wxDialog* d) {
            dialog = d;
            wxTheApp->CallAfter([&] {
                ASSERT_TRUE(hvtest::warte_bis([&] { return dialog->IsShownOnScreen(); }));
                hvtest::pump_events();
                f.aendere(*dialog);
                tippe(dialog, protokoll, tasten, f.getippt);
                hvtest::druecke_Taste(dialog, protokoll, tasten, {WXK_RETURN, wxMOD_NONE});
                // A default button activated from elsewhere shows itself pressed
                // for a moment before it is clicked.
                offen_nach_Return = !hvtest::warte_bis([&] { return !dialog->IsModal(); });
                if (dialog->IsModal())
                    dialog->EndModal(wxID_ABORT);  // whatever happened, the test goes on
            });
            return int(wxID_NONE);
        });
        bearbeite_Eigenschaften(*o, seite.aktuell);
        seite.aktuell->set_first(nullptr);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_FALSE(offen_nach_Return);
        EXPECT_TRUE(f.uebernommen(*o));
    }
}

namespace {
class Touchseite : public hvtest::ProjektTest
{
};
}  // namespace

// The touch page's password, as the page list opens it: typed into the field
// where the dialog opens, taken with Return.
TEST_F(Touchseite, ReturnPressesOkInThePagePassword)
{
    bereite_Demoprojekt();
    const std::unique_ptr<Projekt> p = Demoprojekt();
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    ASSERT_TRUE(sv->create_Seite(0, 1024, 768, false, *wxWHITE, p->get_GlobaleEinstellungen()));
    auto* seite = dynamic_cast<Lirvo_Seite*>(sv->get_Seite(sv->count_Seiten() - 1));
    ASSERT_TRUE(seite);
    hvtest::Tastenprotokoll protokoll;
    wxUIActionSimulator tasten;
    bool offen_nach_Return = true;
    objtest::DialogHook hook([&](wxDialog* d) {
        wxTheApp->CallAfter([&, d] {
            ASSERT_TRUE(hvtest::warte_bis([&] { return d->IsShownOnScreen(); }));
            hvtest::pump_events();
            tippe(d, protokoll, tasten, "1234");
            hvtest::druecke_Taste(d, protokoll, tasten, {WXK_RETURN, wxMOD_NONE});
            offen_nach_Return = !hvtest::warte_bis([&] { return !d->IsModal(); });
            if (d->IsModal())
                d->EndModal(wxID_ABORT);
        });
        return int(wxID_NONE);
    });
    bearbeite_Seite(*seite, 1);
    EXPECT_EQ(hook.calls, 1);
    EXPECT_FALSE(offen_nach_Return);
    EXPECT_EQ(seite->get_passwort(), "1234");
}

}  // namespace Eingabetaste_keytest
