// The logger's online-schema page and the web-monitoring page: picture
// checks, special objects, their project-file elements, and their web pages
// byte for byte (well-formed for xmllint, written with every project save).
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Fenster/Webseiteneditor.h"
#include <gtest/gtest.h>
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Familie.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Basis/Exportordner.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"
#include "registry/Registry.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include "support/ordnerinhalt.h"
#include "support/temp_dir.h"
#include "seite_testhilfen.h"
#include "webseiten_testhilfen.h"
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/fontenum.h>
#include <wx/xml/xml.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include "webseitenprojekt_testhilfen.h"
#include "Anzeigeseite/Fenster/Seiteneingabe.h"

using namespace webtest;
using seitentest::png_Bytes;

using namespace webseitentest;

// Reduced colour is visible in the numbers: a pixel written as 255, 254, 3 reads back as 252, 252,
// 0, each channel with its two lowest bits cleared. The text starts at 150, 80, beyond the new 50
// x 40 picture on both axes, so its far edges must end on the picture's right and bottom edges. A
// change that succeeds also raises a box.
TEST_F(Webseiten, ChangedBackgroundKeepsSixBitsAndMovesObjectsOntoTheEdges)
{
    const wxString gross = schreibe_gif(tmp.file("gross.gif"), 200, 100);
    wxImage klein_bild(50, 40);
    klein_bild.SetRGB(wxRect(0, 0, 50, 40), 255, 254, 3);
    const wxString klein = tmp.file("halle.png");
    ASSERT_TRUE(klein_bild.SaveFile(klein, wxBITMAP_TYPE_PNG));
    Onlineschema_Quendel* s = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, gross);
    auto* q = new Quendel_Obj();
    q->x_l = 150;
    q->y_o = 80;
    q->Text = "XXX";
    s->get_aktuelle_Liste()->set_first(q);
    // Only the upper left corner was set, so this drawing has to supply the extent. The width and
    // height are read before the picture changes because the expected corner is computed from
    // them.
    s->redraw_all(false, false);
    const int breite = q->shown_x_r - q->shown_x_l, hoehe = q->y_u - q->y_o;
    ASSERT_GT(breite, 0);
    ASSERT_TRUE(s->change_Hintergrund(klein));
    EXPECT_EQ(s->get_Name(), "halle.png");
    EXPECT_EQ(s->get_Groesse(), wxSize(50, 40));
    const wxImage neu = s->get_Hintergrund_Bitmap().ConvertToImage();
    EXPECT_EQ(neu.GetRed(3, 3), 252);
    EXPECT_EQ(neu.GetGreen(3, 3), 252);
    EXPECT_EQ(neu.GetBlue(3, 3), 0);
    EXPECT_EQ(q->x_l, 50 - breite);
    EXPECT_EQ(q->y_o, 40 - hoehe);
    EXPECT_EQ(boxen.back().caption, "HV-Vazarizi Message 3.004");
    delete s;
}

// The page dialog's limited fields (system number 32, the texts for on and
// off 64) show a stored text whole, so OK without an edit keeps the page.
TEST_F(Webseiten, MonitoringPageDialogKeepsLongStoredTexts)
{
    auto* s = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("b.png"), 300, 200), nullptr);
    auto seitenelement = [s] {
        auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Seite");
        s->save_xml(wxString(), e.get(), 1, wxString(), false, nullptr);
        return objtest::attribute_pairs(e.get());
    };
    // The lengths straddle both limits: 32 just fits the system number and 33 does not, 64 just
    // fits the two texts and 65 does not, and 200 is far past both.
    for (size_t n : {32u, 33u, 64u, 65u, 200u}) {
        SCOPED_TRACE(n);
        s->set_Systemnr(wxString(n, '7'));
        // The umlaut is one character but two bytes in UTF-8, so the text has n characters and n +
        // 1 bytes; a limit counted in bytes would show here.
        s->set_String_Ein(wxString::FromUTF8("Ä") + wxString(n - 1, 'e'));
        s->set_String_Aus(wxString(n, 'a'));
        const auto vorher = seitenelement();
        int dialoge = 0;
        // The hook answers the dialog with OK in place of a user. The counter matters: without a
        // dialog the unchanged page element would prove nothing.
        objtest::DialogHook hook([&dialoge](wxDialog*) {
            ++dialoge;
            return int(wxID_OK);
        });
        bearbeite_Seite(*s, 0);
        EXPECT_EQ(dialoge, 1);
        EXPECT_EQ(seitenelement(), vorher);
    }
    delete s;
}

TEST_F(Webseiten, TheObjectMenuOfTheWebPages)
{
    seitentest::Testumgebung umgebung;
    Onlineschema_Quendel* s =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr, schreibe_gif(tmp.file("a.gif"), 400, 300));
    s->set_Umgebung(&umgebung);
    auto* schrift = text<Quendel_Obj>(10, 10, "DejaVu Sans 10", 0);
    schrift->lockabel = 1;
    schrift->Sperre = 2;
    auto* wert = text<CAN_Quendel_Obj>(100, 100, "DejaVu Sans 10", 0);
    setze_Objekte(*s, {schrift, wert});
    std::unique_ptr<Seiteneditor> editor = Seiteneditor::fuer(*s);
    auto* webeditor = dynamic_cast<Webseiteneditor*>(editor.get());
    ASSERT_TRUE(webeditor);
    // The point lies over the value placed at 100, 100, whatever is selected. The editor is
    // captured by reference, so the same lambda reaches the monitoring page's editor later on; the
    // page argument plays no part.
    auto rechtsklick = [&](Anzeigeseite&) {
        wxMouseEvent e(wxEVT_RIGHT_DOWN);
        e.SetPosition(wxPoint(105, 105));
        reiche_an_Editor(*editor, e);
    };
    // Packs a menu into comparable strings: id, then + when checked, then | when a separator
    // precedes it, then the label. So "0+Gesperrt" is entry 0, checked.
    auto labels = [&]() {
        std::vector<std::string> r;
        for (const auto& m : umgebung.menue)
            r.push_back(std::to_string(m.id) + (m.checked ? "+" : "") + (m.separator_before ? "|" : "") +
                        m.label.utf8_string());
        return r;
    };

    // Nothing selected: no menu.
    rechtsklick(*s);
    EXPECT_EQ(umgebung.menues, 0);

    // A lockable text, also with the pointer over another object: its own menu, the selection stays.
    s->get_aktuelle_Liste()->Auswahl = 0;
    rechtsklick(*s);
    EXPECT_EQ(s->get_aktuelle_Liste()->Auswahl, 0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"0+Gesperrt", "1Eigenschaften..."}));
    rechtsklick(*s);
    EXPECT_EQ(labels().size(), 2u);
    // The entry's new state is set before it is chosen, since choosing acts on that state:
    // unchecked takes Sperre from 2 to 0.
    webeditor->get_Objekt_Kontextmenu().set_gesetzt(0, false);
    webeditor->get_Objekt_Kontextmenu().waehle(0);
    EXPECT_EQ(schrift->Sperre, 0);

    // A value: no lock entry, the tree search behind a separator; no tree, message 3.003.
    s->get_aktuelle_Liste()->Auswahl = 1;
    rechtsklick(*s);
    EXPECT_EQ(labels(), (std::vector<std::string>{"1Eigenschaften...", "2|Im Auswahlbaum suchen"}));
    webeditor->get_Objekt_Kontextmenu().waehle(2);
    EXPECT_EQ(boxen.back().caption, "HV-Vazarizi Message 3.003");

    // The monitoring page: "Eigenschaften..." only for an object that is not lockable.
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(tmp.file("b.png"), 300, 200), nullptr);
    m->set_Umgebung(&umgebung);
    setze_Objekte(*m, {new Oriel_Mon_Obj()});
    m->get_aktuelle_Liste()->Auswahl = 0;
    // This destroys the editor that webeditor points into, so webeditor must not be used from here
    // on.
    editor = Seiteneditor::fuer(*m);
    rechtsklick(*m);
    EXPECT_EQ(labels(), (std::vector<std::string>{"1Eigenschaften..."}));
    // The editor works on the monitoring page, so it goes before the page does.
    editor.reset();
    delete s;
    delete m;
}
