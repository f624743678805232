#pragma once
// Translation catalogues for tests, built in memory: no .mo file on disk is needed.
#include <wx/string.h>
#include <string>
#include <utility>
#include <vector>

namespace hvtest {

using CatalogPairs = std::vector<std::pair<std::string, std::string>>;  // UTF-8 msgid, msgstr

// A gettext catalogue (.mo bytes) with the pairs and a UTF-8 charset header.
std::string make_mo(const CatalogPairs& pairs);

// While it lives, the toolkit translates through one catalogue `domain` (for example
// "vantrel") holding the pairs, as language `lang`; the source texts are German.
// Afterwards no translations are installed (wxTranslations::Set(nullptr)).
class TestCatalog
{
public:
    TestCatalog(const wxString& domain, const CatalogPairs& pairs, const wxString& lang = "en");
    ~TestCatalog();
    TestCatalog(const TestCatalog&) = delete;
    TestCatalog& operator=(const TestCatalog&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace hvtest
