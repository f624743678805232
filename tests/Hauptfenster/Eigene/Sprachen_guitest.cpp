// In each of the eight languages besides German the main window after a controller
// import speaks that language: its menu bar, its tool tips, the project's device
// trees and the property dialog of a value taken from the touch tree show no German
// word, apart from the names the project and the device data carry.
#include "hauptfenster_testhilfen.h"
#include "fenstertexte.h"
#include "../../Objekt/dialog_hook.h"
#include "../../Trees/reglerdaten_bild.h"
#include "../../Verwaltung/funktionsdaten_testhilfen.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "LirvoApp.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "support/deutsche_woerter.h"
#include <functional>
#include <memory>

namespace {

class EveryLanguage : public hvtest::HauptfensterTest
{
protected:
    // The main window made anew with "lang" set to `code`.
    void Fenster_in(const char* code)
    {
        w->Destroy();
        hvtest::pump_events();
        tmp.write("cfg/user.ini", std::string("lang=") + code + "\nexport_on_save=0\n");
        Registry::set_file_paths(tmp.file("cfg/user.ini"), tmp.file("cfg/system.ini"));
        neues_Fenster();
    }
    // Every item text of the tree, at any depth.
    static void baum_texte(const myTrees& t, const Katalogitem& e, std::vector<wxString>& texte)
    {
        Kinderlauf c;
        for (Katalogitem k = t.GetFirstChild(e, c); k.IsOk(); k = t.GetNextChild(e, c)) {
            texte.push_back(t.GetItemText(k));
            baum_texte(t, k, texte);
        }
    }
    // The first item below `e` whose prototype passes the test.
    static Katalogitem suche(const myTrees& t, const Katalogitem& e, const std::function<bool(Objekt*)>& test)
    {
        Kinderlauf c;
        for (Katalogitem k = t.GetFirstChild(e, c); k.IsOk(); k = t.GetNextChild(e, c)) {
            if (Objekt* o = t.get_Objekt(k); o && test(o))
                return k;
            if (const Katalogitem f = suche(t, k, test); f.IsOk())
                return f;
        }
        return Katalogitem();
    }
};

}  // namespace

TEST_F(EveryLanguage, MainWindowTreesAndAPropertyDialogAfterAnImportShowNoGermanWord)
{
    registriere_Reglerdaten_Import(nullptr);  // the real import, with the built description files
    const wxString dat = hvtest::schreibe_dat_Datei(tmp.file("quelle/Regler.dat"), reglertest::geraet_gross().text);
    for (const char* code : {"en", "fr", "it", "es", "nl", "cs", "hu", "ro"}) {
        SCOPED_TRACE(code);
        std::unique_ptr<wxLocale> katalog = load_catalogs(code, wxString(HV_DATA_DIR) + "/");
        Fenster_in(code);
        // The project's and the page's names, the inputs' names in the device data and
        // the language menu's German, named in itself.
        hvtest::Deutschpruefung pruefung(code, {"Anlage", "Eins", "Regler", "Wohnzimmer", "Deutsch"});

        wxMenuBar* mb = w->teile().menubar;
        for (size_t m = 0; m < mb->GetMenuCount(); ++m) {
            pruefung.pruefe("menu bar", mb->GetMenuLabelText(m));
            std::vector<wxString> eintraege;
            hvtest::menue_texte(mb->GetMenu(m), eintraege);
            pruefung.pruefe("menu " + mb->GetMenuLabelText(m), eintraege);
        }
        wxToolBar* tb = w->teile().toolbar;
        for (size_t i = 0; i < tb->GetToolsCount(); ++i)
            pruefung.pruefe("tool tip", tb->GetToolByPos(int(i))->GetShortHelp());

        projekt_mit({"Eins"});
        wxFileName::Mkdir(projekt()->get_Projektordner(), 0777, wxPATH_MKDIR_FULL);
        projekt()->add_dat(wxFileName(dat), false, false);
        myTrees* touch = projekt()->get_Tree_by_index(0);
        ASSERT_EQ(touch->get_dat_Items().size(), 1u);
        int baeume = 0;
        for (int i = 0; i < 5; ++i)
            if (myTrees* t = projekt()->get_Tree_by_index(i)) {
                std::vector<wxString> texte;
                baum_texte(*t, t->GetRootItem(), texte);
                pruefung.pruefe(wxString::Format("tree %d", i), texte);
                ++baeume;
            }
        EXPECT_EQ(baeume, 5);

        // A controller value of the touch tree, placed on the page, in its property dialog.
        const Katalogitem wert = suche(*touch, touch->get_dat_Items().front(),
                                       [](Objekt* o) { return dynamic_cast<CAN_Obj*>(o) != nullptr; });
        ASSERT_TRUE(wert.IsOk());
        Objektliste* liste = seite(0)->get_aktuelle_Liste();
        Objekt* o = touch->get_Objekt(wert)->clone();
        liste->add_Objekt(o, false);
        std::vector<wxString> dialog;
        objtest::DialogHook hook([&](wxDialog* d) {
            dialog.push_back(d->GetTitle());
            hvtest::fenster_texte(d, dialog, true);
            return int(wxID_CANCEL);
        });
        bearbeite_Eigenschaften(*o, liste);
        EXPECT_EQ(hook.calls, 1);
        ASSERT_GT(dialog.size(), 10u);
        pruefung.pruefe("value dialog", dialog);

        EXPECT_GT(pruefung.gepruefte_Texte(), 500);
        EXPECT_EQ(pruefung.bericht(), "") << "German words in the interface";
    }
}
