// The touch page: identity, limits and admission messages, links when pages
// go, its project-file element, the legacy background import, the password
// dialog and the export of a project's touch pages.
#include <gtest/gtest.h>
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Basis/Meldungsbox.h"
#include "DalvinDatDatei/Bytes.h"
#include "Familien/Lirvo/Fenster/Passwort_Lirvo.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/LinkObj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Verwaltung/projekt_seiten.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "registry/Registry.h"
#include "Anzeigeseite/Seitendrop.h"
#include "support/gui_helpers.h"
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <functional>
#include "lirvo_seite_testhilfen.h"

using namespace lirvoseitentest;
using seitentest::Werkzeugleiste;

TEST_F(LirvoSeite, PasswordDialogKeepsDigitsOnly)
{
    Passwort_Lirvo dlg(rahmen, wxID_ANY, "Eigenschaften");
    EXPECT_TRUE(dlg.get_Feld()->HasFlag(wxTE_PASSWORD));
    dlg.get_Feld()->SetValue("12a3");
    EXPECT_EQ(dlg.get_Feld()->GetValue(), "123");
    dlg.get_Feld()->SetValue("4x5y");
    EXPECT_EQ(dlg.get_Passwort(), "45");
    ASSERT_EQ(boxen.size(), 2u) << "one warning per correction";
    EXPECT_EQ(boxen[0].caption, "HV-Vazarizi Message 1.001");
    EXPECT_EQ(Passwort_Lirvo::nur_Ziffern("0123456789"), "01234567");
}

TEST_F(LirvoSeite, FormatTransferBetweenShapes)
{
    auto p = projekt();
    Lirvo_Seite* s = neue_Seite(p.get(), "Format");
    Werkzeugleiste leiste;
    s->set_Umgebung(&leiste);
    auto* quelle = new Rectangle_Obj();
    quelle->farbe_rechteck = wxColour(10, 20, 30);
    quelle->schatten = 1;
    auto* ziel = new Rectangle_Obj();
    add(s, quelle);
    add(s, ziel);
    add(s, new Pic_Obj("", "Bild", 0));
    Objektliste* l = s->get_aktuelle_Liste();
    Registry reg;

    l->Auswahl = 0;
    s->save_Format();
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "Geometrie");
    // Tool pressed for one transfer: the next shape takes the format, then the tool is released.
    leiste.gedrueckt = true;
    reg.write_string("perm_format_uebernehmen", "0");
    const int schritte = l->count_Undo();
    l->Auswahl = 1;
    s->apply_Format();
    EXPECT_EQ(ziel->farbe_rechteck, wxColour(10, 20, 30));
    EXPECT_EQ(ziel->schatten, 1);
    EXPECT_EQ(l->count_Undo(), schritte + 1);
    EXPECT_FALSE(leiste.gedrueckt);
    EXPECT_EQ(reg.read_string("Format_Ueb_Typ"), "");

    // A picture takes no format: with the tool released it is disabled.
    l->Auswahl = 2;
    s->apply_Format();
    EXPECT_EQ(leiste.aktiviert, 0);
    l->Auswahl = 0;
    s->apply_Format();
    EXPECT_EQ(leiste.aktiviert, 1);
    s->set_Umgebung(nullptr);
}
