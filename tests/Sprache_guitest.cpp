#include <gtest/gtest.h>
#include "LirvoApp.h"
#include <wx/translation.h>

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
