// The one-line field of the test class, edited in a properties dialog whose
// control is bound to the field's stored name: the dialog shows the stored
// value, OK without an edit changes nothing, an edit is one undo step that
// the object's saved form, its copy and its format transfer carry, and undo
// and redo take it back and forth.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/xml/xml.h>
#include <memory>
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Objektliste.h"
#include "dialog_hook.h"
#include "messobjekt.h"
#include "objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace Feldeintrag_Dialog_guitest {

using feldeintrag::Messobjekt;

namespace {

// The field's control, a number within the field's range.
class Staerkedialog : public wxDialog
{
public:
    Staerkedialog() : wxDialog(nullptr, wxID_ANY, "Messobjekt")
    {
        staerke = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                 max_Ausdehnung, 0);
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(staerke);
        s->Add(CreateButtonSizer(wxOK | wxCANCEL));
        SetSizerAndFit(s);
    }
    void set_staerke(int wert) { staerke->SetValue(wert); }
    int get_staerke() const { return staerke->GetValue(); }

    wxSpinCtrl* staerke;
};

// The control bound to the field's name: the whole of the dialog's value record.
const Dialogbindung<Staerkedialog> bindung{
    {"staerke", &Staerkedialog::set_staerke, &Staerkedialog::get_staerke},
};

int gezeigte_Modi = 0;

void zeige_Staerke(Objekt& objekt, Objektliste* liste, int modus)
{
    gezeigte_Modi += modus;
    Staerkedialog dlg;
    bindung.fuelle(dlg, objekt);
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    bindung.uebernimm(aenderung, objekt, dlg);
    aenderung.fertig();
}

const Eigenschaftsdialog_Klassen staerkedialog(&zeige_Staerke, {im_Modus<Messobjekt>(1)});

Messobjekt gesetzt()
{
    Messobjekt o;
    o.Bezeichnung = "Messung";
    o.staerke = 7;
    return o;
}

// Opens the object's dialog as the editor does and answers it: the value
// shown, then `neu` set (or nothing) and OK.
int bearbeite(Objekt& o, Objektliste* liste, int neu)
{
    int gezeigt = -1;
    objtest::beantworte<Staerkedialog>([&] { bearbeite_Eigenschaften(o, liste); },
                                       [&](Staerkedialog& d) {
                                           gezeigt = d.get_staerke();
                                           if (neu >= 0)
                                               d.set_staerke(neu);
                                           return int(wxID_OK);
                                       });
    return gezeigt;
}

}  // namespace

TEST(FeldeintragDialog, TheBoundControlEditsTheFieldInOneStepThatTheFormsCarry)
{
    objtest::Testseite seite;
    ASSERT_TRUE(seite.aktuell->add_Objekt(new Messobjekt(gesetzt()), false));
    ASSERT_TRUE(hat_Eigenschaftsdialog(*seite.aktuell->first));
    gezeigte_Modi = 0;

    // Shown as stored; OK without an edit files nothing.
    EXPECT_EQ(bearbeite(*seite.aktuell->first, seite.aktuell, -1), 7);
    EXPECT_EQ(gezeigte_Modi, 1) << "shown in the mode its registration names";
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);

    // An edit: one step, and the saved form, the copy and the transfer carry it.
    EXPECT_EQ(bearbeite(*seite.aktuell->first, seite.aktuell, 9), 7);
    ASSERT_EQ(seite.aktuell->count_Undo(), 1);
    auto& o = dynamic_cast<Messobjekt&>(*seite.aktuell->first);
    EXPECT_EQ(o.staerke, 9);
    auto e = objtest::to_xml(o);
    EXPECT_EQ(e->GetAttribute("staerke"), "9");
    Messobjekt gelesen;
    gelesen.load_xml(e.get(), "", false, nullptr);
    EXPECT_EQ(gelesen.staerke, 9);
    std::unique_ptr<Objekt> klon(o.clone());
    EXPECT_EQ(dynamic_cast<Messobjekt&>(*klon).staerke, 9);
    {
        hvtest::TempDir tmp;
        Registry::set_file_paths(tmp.file("format.ini"), tmp.file("system.ini"));
        o.save_Format();
        Messobjekt ziel;
        ziel.apply_Format();
        EXPECT_EQ(ziel.staerke, 9);
        Registry::set_file_paths("", "");
    }

    // Undo and redo.
    seite.aktuell->undo();
    EXPECT_EQ(dynamic_cast<Messobjekt&>(*seite.aktuell->first).staerke, 7);
    seite.aktuell->redo();
    EXPECT_EQ(dynamic_cast<Messobjekt&>(*seite.aktuell->first).staerke, 9);
    seite.aktuell->clear_Undo();
}

}  // namespace Feldeintrag_Dialog_guitest
