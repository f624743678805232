#include <gtest/gtest.h>
#include "LirvoApp.h"
#include <wx/translation.h>
#include <clocale>

namespace Sprache_test {

// The catalogs built from data/lang are found and used for the chosen language.
TEST(Translations, ChosenLanguageCatalogsAreUsed)
{
    struct Case
    {
        const char* code;
        const char* datei;  // translation of "Datei"
    };
    const Case cases[] = {{"fr", "Fichier"}, {"en", "File"}, {"cs", "Soubor"}, {"de", "Datei"}, {"xx", "Datei"}};
    for (const Case& c : cases) {
        std::unique_ptr<wxLocale> loc = load_catalogs(c.code, wxString(HV_DATA_DIR) + "/");
        EXPECT_EQ(wxGetTranslation("Datei"), wxString::FromUTF8(c.datei)) << c.code;
        loc.reset();
    }
}

// Under a plain "C" locale the German source texts with umlauts must survive.
TEST(Translations, UmlautsSurviveAPlainCLocale)
{
    const std::string saved = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "C");
    {
        std::unique_ptr<wxLocale> loc = load_catalogs("de", wxString(HV_DATA_DIR) + "/");
        EXPECT_EQ(_("Die Datei %s konnte nicht geöffnet werden!"),
                  wxString::FromUTF8("Die Datei %s konnte nicht geöffnet werden!"));
    }
    setlocale(LC_ALL, saved.c_str());
}

}  // namespace Sprache_test
