#include <gtest/gtest.h>
#include "LirvoApp.h"
#include <wx/translation.h>
#include <wx/uilocale.h>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

// What the translations hold: each catalog loaded and the language its file
// names, some texts, the C locale.
wxString Stand()
{
    wxTranslations* t = wxTranslations::Get();
    if (!t)
        return "keine";
    wxString s = wxString(setlocale(LC_ALL, nullptr)) + "\n";
    for (const char* d : {"en", "fr", "it", "es", "nl", "cs", "hu", "ro", "de_sys", "fr_sys", "it_sys", "es_sys",
                          "nl_sys", "cs_sys", "hu_sys", "ro_sys", "vantrel", "qztech", "wxstd", "wxstd-3.2"})
        s << d << " " << t->IsLoaded(d) << " " << t->GetHeaderValue("Language", d) << "\n";
    for (const char* text : {"Datei", "Elemente", "Laden", "Cancel", "Die Datei %s konnte nicht geöffnet werden!"})
        s << wxGetTranslation(wxString::FromUTF8(text)) << "\n";
    return s;
}

// A run without a window has the catalogs and the C locale of the window's
// start for every language and an unknown code, in the environment main()
// makes of the user's (the message locale plain, or a language of its own).
TEST(Translations, ARunWithoutAWindowHasTheCatalogsOfTheWindowsStart)
{
    const std::string locale_vorher = setlocale(LC_ALL, nullptr);
    std::vector<std::pair<std::string, char*>> vorher;
    for (const char* n : {"LANGUAGE", "LC_MESSAGES", "LC_ALL", "LANG"})
        vorher.emplace_back(n, std::getenv(n) ? strdup(std::getenv(n)) : nullptr);
    const struct
    {
        const char* lang;
        const char* alle;
    } umgebungen[] = {{"", ""},           {"C", ""},
                      {"C.UTF-8", ""},    {"POSIX", "C"},
                      {"en_GB.UTF-8", ""}, {"en_GB.UTF-8", "C.UTF-8"},
                      {"C.UTF-8", "en_US.UTF-8"}};
    for (const auto& [lang, alle] : umgebungen) {
        for (const char* code : {"de", "en", "fr", "it", "es", "nl", "cs", "hu", "ro", "xx"}) {
            for (const char* n : {"LANGUAGE", "LC_MESSAGES", "LC_ALL"})
                ::unsetenv(n);
            *lang ? ::setenv("LANG", lang, 1) : ::unsetenv("LANG");
            if (*alle)
                ::setenv("LC_ALL", alle, 1);
            for (const Umgebungswert& u :
                 toolkit_message_environment(code, [](const char* n) -> const char* { return std::getenv(n); }))
                ::setenv(u.name, u.wert.c_str(), 1);
            wxString fenster, konsole;
            {
                std::unique_ptr<wxLocale> loc = load_catalogs(code, wxString(HV_DATA_DIR) + "/");
                fenster = Stand();
            }
            {
                std::unique_ptr<Konsolenkataloge> k = load_catalogs_console(code, wxString(HV_DATA_DIR) + "/");
                konsole = Stand();
            }
            EXPECT_EQ(konsole, fenster) << code << " LANG=" << lang << " LC_ALL=" << alle;
            EXPECT_EQ(wxTranslations::Get(), nullptr) << code;
            setlocale(LC_ALL, locale_vorher.c_str());
        }
    }
    for (const auto& [n, w] : vorher) {
        w ? ::setenv(n.c_str(), w, 1) : ::unsetenv(n.c_str());
        free(w);
    }
    setlocale(LC_ALL, locale_vorher.c_str());
}

// The program's names of its languages are the toolkit's.
TEST(Translations, TheLanguageNamesAreTheToolkitsOwn)
{
    for (const char* code : {"en", "fr", "it", "es", "nl", "cs", "hu", "ro"}) {
        const CatalogChoice c = catalogs_for_language(code);
        EXPECT_EQ(wxString(c.canonical), wxUILocale::GetLanguageCanonicalName(c.language)) << code;
    }
}

}  // namespace Sprache_test
