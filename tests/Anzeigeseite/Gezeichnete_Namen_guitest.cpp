// Drawing never changes an object's stored name: one default object of every
// registered class (and a group) on a page of every family that takes it,
// given a name of its own and drawn in English with and without the names
// shown, keeps that name for the save.
#include "Verwaltung/projekt_testhilfen.h"
#include "klassenseiten.h"
#include "LirvoApp.h"
#include "support/wx_asserts.h"
#include <wx/intl.h>

namespace Gezeichnete_Namen_guitest {

namespace {

class GezeichneteNamen : public hvtest::ProjektTest
{
};

TEST_F(GezeichneteNamen, DrawingAnyClassOnAnyFamilyInEnglishKeepsItsStoredName)
{
    seitentest::Klassenprojekt k(rahmen, "gn");
    ASSERT_GE(k.seiten.size(), 6u);
    std::unique_ptr<wxLocale> englisch = load_catalogs("en", wxString(HV_DATA_DIR) + "/");
    ASSERT_EQ(wxGetTranslation(wxString::FromUTF8("wertabhängige Link Fläche")), "Value-dependent link area");
    const wxString name = wxString::FromUTF8("Gespeicherter Name ä");
    std::vector<std::string> umbenannt;
    int gezeichnet = 0;
    seitentest::fuer_jede_Klasse_jeder_Familie(
        k.seiten, k.ordner, boxen, [&](const Familie& f, Anzeigeseite& s, const wxString& typ) {
            Objekt* o = s.get_aktuelle_Liste()->get_Objekt(0);
            ASSERT_TRUE(o);
            o->set_Bezeichnung(name);
            for (const bool namen_an : {true, false}) {
                // An interface-device button made without a font draws its
                // text without one, which the toolkit notes.
                hvtest::ExpectAssert ohne_Schrift;
                s.redraw_all(namen_an, false);
                if (o->get_Bezeichnung() != name)
                    umbenannt.push_back(std::string(f.name) + " / " + std::string(typ.utf8_str()) + ": \"" +
                                        std::string(o->get_Bezeichnung().utf8_str()) + "\"");
            }
            ++gezeichnet;
        });
    englisch.reset();
    EXPECT_GT(gezeichnet, 60);
    EXPECT_EQ(umbenannt, std::vector<std::string>());
}

}  // namespace

}  // namespace Gezeichnete_Namen_guitest
