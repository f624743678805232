// The actions' table and texts: lookups by id and by name, the actions a source
// adds, and how labels, shortcuts, tool tips and settings come out.
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/Aktion.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "support/utf8_zeichen.h"
#include <string>

namespace {

// Exists so that "test.eins" has a handler to report; it is not called here.
void tu_nichts(Hauptfenster_mein&, wxCommandEvent&) {}

// Ids far above the program's own, so that these actions meet none of them.
const Aktion_Eintrag testaktionen[] = {
    Aktion_Eintrag(Aktion("test.zwei", 90002).text("Zwei").taste("Ctrl-2").tipp("Tipp zwei")),
    Aktion_Eintrag(Aktion("test.eins", 90001).text("Eins").handler(&tu_nichts)),
    Aktion_Eintrag(Aktion("test.untermenue", wxID_ANY).text("Unter").als(Befehlsart::UNTERMENUE)),
    Aktion_Eintrag(Aktion("test.schalter", 90004).als(Befehlsart::SCHALTER)),
};

// Counts how often the source is asked, which is the only trace a rebuilt table leaves for the
// tests.
int gefragt = 0;
const Aktion_Quelle_Eintrag testquelle([](std::vector<Aktion>& aktionen) {
    ++gefragt;
    aktionen.push_back(Aktion("test.quelle", 90003).text("Aus der Quelle"));
});

// Gives plain UTF-8 bytes to compare with the literals; the copy outlives the temporary buffer of
// utf8_str().
std::string utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

}

TEST(Actions, AreFoundByIdAndByNameAndListedByIdWithTheSourcesActions)
{
    lies_Aktionsquellen();
    const Aktion* eins = Aktion::zu_id(90001);
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->name, "test.eins");
    // Both lookups must return the same object, not two equal ones, so the pointers are compared.
    EXPECT_EQ(Aktion::zu_name("test.zwei"), Aktion::zu_id(90002));
    EXPECT_EQ(Aktion::id_von("test.quelle"), 90003);
    EXPECT_EQ(Aktion::zu_id(90005), nullptr);
    EXPECT_EQ(Aktion::zu_name("test.fehlt"), nullptr);
    // A submenu the toolkit numbers is found by its name only.
    ASSERT_NE(Aktion::zu_name("test.untermenue"), nullptr);
    // wxID_ANY is no real id and could stand for several submenus, so a lookup by it finds
    // nothing.
    EXPECT_EQ(Aktion::zu_id(wxID_ANY), nullptr);

    std::vector<int> ids;
    for (const Aktion& a : Aktion::alle())
        if (a.id >= 90000)
            ids.push_back(a.id);
    // The table above names 90002 before 90001, and 90003 comes from the source, so this order can
    // only come from sorting by id.
    EXPECT_EQ(ids, (std::vector<int>{90001, 90002, 90003, 90004}));
    // Strictly less also rules out two listed actions with the same id.
    for (size_t i = 1; i < Aktion::alle().size(); ++i)
        EXPECT_LT(Aktion::alle()[i - 1].id, Aktion::alle()[i].id);
}

TEST(Actions, TheSourcesAreAskedOnceUntilTheyAreToBeReadAgain)
{
    lies_Aktionsquellen();
    // Taken after the request to read again: the request itself asks no source, the next access
    // does. alle() therefore adds one, and the lookup after it uses the finished table.
    const int vorher = gefragt;
    Aktion::alle();
    Aktion::zu_id(90003);
    EXPECT_EQ(gefragt, vorher + 1);
    lies_Aktionsquellen();
    EXPECT_NE(Aktion::zu_id(90003), nullptr);
    EXPECT_EQ(gefragt, vorher + 2);
}

TEST(Actions, OnlyACommandWithoutAHandlerHasNone)
{
    EXPECT_TRUE(Aktion::zu_id(90001)->hat_Handler());
    EXPECT_FALSE(Aktion::zu_id(90002)->hat_Handler());
    EXPECT_TRUE(Aktion::zu_id(90004)->hat_Handler());  // a switch is read where it is used
}

TEST(Actions, TextsJoinTheirPartsAndKeepTheirEnding)
{
    hvtest::Utf8Zeichen zeichen;
    // Parts are joined with " - ", and the ending follows the last part without a blank. An empty
    // text stays empty.
    const struct
    {
        Aktionstext text;
        const char* erwartet;
    } faelle[] = {
        {Aktionstext(), ""},
        {Aktionstext("Projekt laden..."), "Projekt laden..."},
        {Aktionstext({"Projekteinstellungen"}, "..."), "Projekteinstellungen..."},
        {Aktionstext({"Exportieren", "Morsk", "Setup-Assistent"}), "Exportieren - Morsk - Setup-Assistent"},
        {Aktionstext::unuebersetzt("Čeština"), "Čeština"},
        {Aktionstext("alle Geräte"), "alle Geräte"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(utf8(f.text.text()), f.erwartet);
}

TEST(Actions, TheMenuLabelCarriesTheShortcutAndTheToolTipFallsBackOnTheLabel)
{
    const Aktion* eins = Aktion::zu_id(90001);
    const Aktion* zwei = Aktion::zu_id(90002);
    EXPECT_EQ(eins->menuetext(), "Eins");
    // wxWidgets splits a menu label at the tab into text and shortcut. The tool tip of "test.eins"
    // below has no text of its own and takes the label, without any shortcut.
    EXPECT_EQ(zwei->menuetext(), "Zwei\tCtrl-2");
    EXPECT_EQ(eins->tooltext(), "Eins");
    EXPECT_EQ(zwei->tooltext(), "Tipp zwei");
}

TEST(Actions, ASettingOffersItsActionOnlyWhenItIsOne)
{
    hvtest::TempDir tmp;
    const struct
    {
        // Only the exact value 1 switches the action on; "11" shows that the whole value is
        // compared, not its first character.
        const char* ini;
        bool angeboten;
    } faelle[] = {{"", false}, {"CCETE=1\n", true}, {"CCETE=0\n", false}, {"CCETE=11\n", false}};
    for (const auto& f : faelle) {
        Registry::set_file_paths(tmp.write("user.ini", f.ini), tmp.file("system.ini"));
        EXPECT_EQ(Aktion("test.mit", 1).nur_mit("CCETE").angeboten(), f.angeboten) << f.ini;
        // An action that names no setting is offered whatever the file says.
        EXPECT_TRUE(Aktion("test.ohne", 1).angeboten()) << f.ini;
    }
    // The paths apply to the whole program, so they are cleared before the temporary folder goes
    // and later tests run.
    Registry::set_file_paths("", "");
}
