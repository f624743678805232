// The labels of the page-list thumbnails in another interface language: a
// label too long for the thumbnail is drawn smaller instead of being cut by
// its frame, and the mark of invalid or outdated objects puts its two words
// in the language's order.
#include <gtest/gtest.h>
#include "Anzeigeseite/Seitenvorschau.h"
#include "LirvoApp.h"
#include "support/temp_dir.h"
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace Seitenvorschau_guitest {

namespace {

// The texts an SVG drawing holds, in the order drawn.
std::vector<std::string> texte(const std::string& svg)
{
    std::vector<std::string> t;
    const std::regex r("<text[^>]*>([^<]*)</text>");
    for (auto i = std::sregex_iterator(svg.begin(), svg.end(), r); i != std::sregex_iterator(); ++i)
        t.push_back((*i)[1].str());
    return t;
}

}  // namespace

// "Startseite" in French is "Page d'accueil": before, it ran under the
// thumbnail's frame and showed as "Page d'accuei".
TEST(Seitenvorschau, AFrenchLabelFitsInsideTheFrame)
{
    std::unique_ptr<wxLocale> katalog = load_catalogs("fr", wxString(HV_DATA_DIR) + "/");
    wxBitmap b(96, 96);
    wxMemoryDC dc(b);
    zeichne_Vorschaugrund(dc, wxImage(), 1.0);
    const wxFont vorher = dc.GetFont();
    const wxString text = wxGetTranslation(wxString::FromUTF8("Startseite"));
    ASSERT_EQ(text, "Page d'accueil");
    ASSERT_GT(dc.GetTextExtent(text).x, 96 - 5 - 3);  // the plain label would not fit
    const wxSize t = zeichne_Vorschauschild(dc, text, 5, 21);
    EXPECT_LE(5 + t.x, 96 - 3);
    EXPECT_GT(t.x, 0);
    // The font of the next label is the thumbnail's own again.
    EXPECT_EQ(dc.GetFont(), vorher);
    // A label that fits keeps the font: "Lirvo" is drawn as wide as it measures.
    EXPECT_EQ(zeichne_Vorschauschild(dc, "Lirvo", 5, 5), dc.GetTextExtent("Lirvo"));
}

// French puts the adjective behind the noun: "OBJETS" above "INVALIDES".
// Before, the two words were translated one by one and stood as
// "INVALIDES" "OBJETS".
TEST(Seitenvorschau, TheMarkOfInvalidObjectsReadsInTheLanguagesOrder)
{
    struct Fall
    {
        const char* sprache;
        int status;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"fr", 2, {"OBJETS", "INVALIDES"}},  {"fr", 1, {"OBJETS", "OBSOLÈTES"}},  {"en", 2, {"INVALID", "OBJECTS"}},
        {"de", 1, {"VERALTETE", "OBJEKTE"}}, {"de", 2, {"UNGÜLTIGE", "OBJEKTE"}}, {"de", 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + std::to_string(f.status));
        std::unique_ptr<wxLocale> katalog = load_catalogs(f.sprache, wxString(HV_DATA_DIR) + "/");
        hvtest::TempDir tmp;
        const wxString datei = tmp.file("marke.svg");
        {
            wxSVGFileDC dc(datei, 96, 96);
            zeichne_Gueltigkeitsmarke(dc, f.status);
        }
        wxFFile ein(datei, "rb");
        wxString svg;
        ASSERT_TRUE(ein.ReadAll(&svg, wxConvUTF8));
        EXPECT_EQ(texte(svg.utf8_string()), f.zeilen);
    }
}

}  // namespace Seitenvorschau_guitest
