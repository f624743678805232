// With the English user interface no German text remains in the main window's
// menus, the page context menu, the close question and the object dialogs: each
// text is collected once with the German and once with the English catalogs; a
// text that stays the same must be one the English catalog keeps on purpose.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Menue.h"
#include "support/gui_helpers.h"
#include <gtest/gtest.h>
#include "hauptfenster_testhilfen.h"
#include "fenstertexte.h"
#include "Dialoge/Generiert/Linie_prop.h"
#include "Dialoge/Generiert/Morsk_button_prop.h"
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "Dialoge/Generiert/Obj_prop.h"
#include "Dialoge/mypr_prop.h"
#include "Hauptfenster/Eigene/C_GUI_Infodialog.h"
#include "Dialoge/myrechteck_prop.h"
#include "LirvoApp.h"
#include <wx/translation.h>
#include <map>
#include <set>

namespace {

using Texte = std::map<std::string, std::vector<wxString>>;  // place -> texts in order

using hvtest::fenster_texte;
using hvtest::menue_texte;

template <class Dialog, class... Args>
std::vector<wxString> dialog_texte(Args&&... args)
{
    Dialog d(std::forward<Args>(args)...);
    std::vector<wxString> texte{d.GetTitle()};
    fenster_texte(&d, texte);
    return texte;
}

bool hat_Woerter(const wxString& t)
{
    int folge = 0;
    for (wxUniChar c : t) {
        folge = wxIsalpha(c) ? folge + 1 : 0;
        if (folge >= 2)
            return true;
    }
    return false;
}

class EnglishInterface : public hvtest::HauptfensterTest
{
protected:
    // Every text of the checked places, with the catalogs of one language and the
    // main window started with "lang" set to it.
    Texte sammle(const char* sprache)
    {
        std::unique_ptr<wxLocale> katalog = load_catalogs(sprache, wxString(HV_DATA_DIR) + "/");
        w->Destroy();
        hvtest::pump_events();
        tmp.write("cfg/user.ini", std::string("lang=") + sprache + "\nexport_on_save=0\n");
        Registry::set_file_paths(tmp.file("cfg/user.ini"), tmp.file("cfg/system.ini"));
        neues_Fenster();
        Texte t;
        wxMenuBar* mb = w->teile().menubar;
        for (size_t m = 0; m < mb->GetMenuCount(); ++m) {
            t["menu bar"].push_back(mb->GetMenuLabelText(m));
            menue_texte(mb->GetMenu(m), t["menu " + std::to_string(m)]);
        }
        wxToolBar* tb = w->teile().toolbar;
        for (size_t i = 0; i < tb->GetToolsCount(); ++i)
            t["tool tips"].push_back(tb->GetToolByPos(int(i))->GetShortHelp());
        projekt_mit({"Eins"});
        hvtest::Testeditor editor(*seite(0));
        for (const wxString& s : editor->get_Menutexte())
            t["page context menu"].push_back(s);
        boxen.clear();
        hvtest::befehl(w, 1023);  // close the project: the save question
        for (const hvtest::Box& b : boxen)
            t["close question"].push_back(b.text);
        t["position dialog"] = dialog_texte<mypr_prop>(w, 0);
        t["shape dialog"] = dialog_texte<myrechteck_prop>(w);
        t["line dialog"] = dialog_texte<Linie_prop>(w, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                                    long(wxDEFAULT_DIALOG_STYLE));
        t["value dialog"] = dialog_texte<Obj_prop>(w, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                                   long(wxDEFAULT_DIALOG_STYLE));
        t["button dialog"] = dialog_texte<Morsk_button_prop>(w, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                                             long(wxDEFAULT_DIALOG_STYLE));
        t["new page dialog"] = dialog_texte<NeueSeiteDialog_mein>(w);
        t["about box"] = dialog_texte<C_GUI_Infodialog>(w, [](const wxString&) {});
        return t;
    }
};

}

TEST_F(EnglishInterface, NoGermanTextRemains)
{
    const Texte de = sammle("de");
    const Texte en = sammle("en");
    std::unique_ptr<wxLocale> katalog = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    // The language items name each language in itself; device names are names; the
    // about box's placeholders and addresses are the same in every language.
    const std::set<wxString> eigennamen = {"xxx",
                                           "xx.xx.xxxx",
                                           "www.harvel.example",
                                           C_GUI_Infodialog::get_Mail_Adresse(),
                                           "(c) Harvel",
                                           "Lirvo",
                                           "Pontor",
                                           "Morsk",
                                           "Glimra",
                                           "Fennic",
                                           "Tolvar",
                                           "Deutsch",
                                           "English",
                                           wxString::FromUTF8("Français"),
                                           "Italiano",
                                           wxString::FromUTF8("Español"),
                                           "Nederlands",
                                           wxString::FromUTF8("Čeština"),
                                           "Magyar",
                                           wxString::FromUTF8("Română")};
    wxString bericht;
    for (const auto& [ort, texte] : en) {
        const std::vector<wxString>& deutsch = de.at(ort);
        EXPECT_EQ(texte.size(), deutsch.size()) << ort;
        for (size_t i = 0; i < texte.size() && i < deutsch.size(); ++i) {
            const wxString& e = texte[i];
            bool deutsch_geblieben = e.find_first_of(wxString::FromUTF8("äöüÄÖÜß")) != wxString::npos;
            if (e == deutsch[i] && hat_Woerter(e) && !eigennamen.count(e)) {
                // Kept on purpose only when the English catalog translates the text into itself.
                wxString kern = e;
                kern.EndsWith("...", &kern);
                const wxString* eintrag = wxTranslations::Get()->GetTranslatedString(kern);
                deutsch_geblieben = deutsch_geblieben || !eintrag || *eintrag != kern;
            }
            if (deutsch_geblieben)
                bericht += wxString(ort) + ": \"" + e + "\"\n";
        }
    }
    if (!bericht.empty())
        ADD_FAILURE() << "German in the English interface:\n" << bericht.utf8_str();
}
