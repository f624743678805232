// The page properties dialogs of every family as the page list runs them:
// which dialog each mode opens, what it shows, that OK without an edit and
// Cancel leave the page's element of the project file as it was, and the
// answer the page list refreshes by (0: nothing to show anew).
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Anzeigeseite/Fenster/Seitendialoghilfen.h"
#include "Basis/Dateiwahl.h"
#include "Dialoge/Pontor_GlobalEigenschaften_Mein.h"
#include "Dialoge/Webseiten_Eigenschaften.h"
#include "Familien/Lirvo/Lirvo_Seite.h"
#include "Familien/Lirvo/Fenster/Passwort_Lirvo.h"
#include "Familien/Morsk/Morsk_Seite.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/dialog_hook.h"
#include "Anzeigeseite/webseiten_testhilfen.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "registry/Registry.h"
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <clocale>
#include <memory>
#include <string>
#include <typeinfo>

namespace Seitendialog_guitest {

namespace {

enum class Art
{
    Lirvo,
    Morsk,
    Pontor,
    Quendel,
    Oriel,
    TextFo
};

class Seitendialoge : public hvtest::ProjektTest
{
protected:
    void SetUp() override
    {
        ProjektTest::SetUp();
        setlocale(LC_CTYPE, "C.UTF-8");
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    }
    void TearDown() override
    {
        set_Dateiwahl(nullptr);
        // The web pages made here outside the project go before it.
        for (Anzeigeseite* s : eigene)
            delete s;
        p.reset();
        ProjektTest::TearDown();
    }
    // A page of the family in the project (the web pages on a small picture),
    // its settings away from the defaults.
    Anzeigeseite* neue_Seite(Art f)
    {
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        const auto erzeuge = [&](int typ, int b, int h) -> Anzeigeseite* {
            EXPECT_TRUE(sv->create_Seite(typ, b, h, false, *wxWHITE, p->get_GlobaleEinstellungen()));
            return sv->get_Seite(sv->count_Seiten() - 1);
        };
        Anzeigeseite* s = nullptr;
        switch (f) {
        case Art::Lirvo: {
            auto* l = dynamic_cast<Lirvo_Seite*>(erzeuge(0, 1024, 768));
            l->set_passwort("4711");
            s = l;
            break;
        }
        case Art::Morsk: {
            auto* m = dynamic_cast<Morsk_Seite*>(erzeuge(3, 430, 242));
            m->set_Titel("Kessel");
            m->set_Refresh_Zeit(2);
            m->set_Hintergr_lokal("#102030");
            s = m;
            break;
        }
        case Art::Pontor: {
            auto* q = dynamic_cast<Pontor_Seite*>(erzeuge(2, 800, 600));
            q->set_Titel("Anlage");
            q->set_Grafikpfad("bilder/");
            q->set_Grafikpfad_amQuendel(0);
            q->set_Refresh_Link("a.html");
            q->set_Hintergr_lokal("#405060");
            s = q;
            break;
        }
        case Art::Quendel: {
            auto* q = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, p.get(),
                                                         webtest::schreibe_gif(tmp.file("a.gif"), 40, 30));
            q->set_Titel("Schema");
            q->set_Refresh_Zeit(3);
            q->set_Refresh_Link("b.html");
            s = q;
            break;
        }
        case Art::Oriel: {
            auto* o = new Oriel_Mon_Seite(wxDefaultPosition, webtest::schreibe_png(tmp.file("b.png"), 40, 30), p.get());
            o->set_Systemnr("17");
            o->set_String_Ein("an");
            o->set_String_Aus("ab");
            s = o;
            break;
        }
        case Art::TextFo: s = erzeuge(4, 0, 0); break;
        }
        EXPECT_TRUE(s);
        if (!s)
            return nullptr;
        // The device pages take a rectangle; the web pages and text pages only their own lines.
        if (f == Art::Lirvo || f == Art::Morsk || f == Art::Pontor) {
            auto* r = new Rectangle_Obj();
            r->x_l = r->shown_x_l = 5;
            r->x_r = r->shown_x_r = 25;
            r->y_o = 5;
            r->y_u = 15;
            EXPECT_TRUE(s->get_aktuelle_Liste()->add_Objekt(r, false));
        }
        if (f == Art::Quendel || f == Art::Oriel)
            eigene.push_back(s);
        return s;
    }
    std::string element(Anzeigeseite& s)
    {
        auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, "Seite_1");
        s.save_xml(tmp.file("p"), e, 1, wxString(), false, nullptr);
        wxXmlDocument doc;
        doc.SetRoot(e);
        wxStringOutputStream aus;
        EXPECT_TRUE(doc.Save(aus));
        return aus.GetString().ToStdString();
    }
    std::unique_ptr<Projekt> p;
    std::vector<Anzeigeseite*> eigene;
};

struct Fall
{
    const char* name;
    Art familie;
    int modus;
    // The dialog the mode opens (empty: a file choice, or none).
    const std::type_info* dialog;
    int nach_OK;
    int nach_Abbruch;
};

const std::type_info* const datei = nullptr;

}  // namespace

TEST_F(Seitendialoge, OkWithoutAnEditAndCancelKeepThePageAsItWas)
{
    const Fall faelle[] = {
        {"touch password", Art::Lirvo, 1, &typeid(Passwort_Lirvo), 1, 1},
        {"touch background", Art::Lirvo, 0, datei, 0, 0},
        {"touch other mode", Art::Lirvo, 2, datei, 1, 1},
        {"controller settings", Art::Morsk, 1, &typeid(Pontor_GlobalEigenschaften_Mein), 1, 0},
        {"controller picture", Art::Morsk, 0, datei, 0, 0},
        {"controller other mode", Art::Morsk, 2, datei, 1, 1},
        {"interface settings", Art::Pontor, 1, &typeid(Pontor_GlobalEigenschaften_Mein), 1, 0},
        {"interface background", Art::Pontor, 0, datei, 0, 0},
        {"interface other mode", Art::Pontor, 2, datei, 1, 1},
        {"logger settings", Art::Quendel, 1, &typeid(Quendel_GlobalEigenschaften_Mein), 0, 0},
        {"logger background", Art::Quendel, 0, datei, 0, 0},
        {"logger other mode", Art::Quendel, 2, datei, 0, 0},
        {"monitoring settings", Art::Oriel, 0, &typeid(Oriel_Mon_GlobalEigenschaften_Mein), 0, 0},
        {"monitoring other mode", Art::Oriel, 1, datei, 0, 0},
        {"text page", Art::TextFo, 1, datei, 0, 0},
        {"text page new", Art::TextFo, 0, datei, 0, 0},
    };
    // Every file choice is cancelled, through the replaceable choice and the toolkit's dialog alike.
    int gewaehlt = 0;
    set_Dateiwahl([&](const Dateiwahl_Frage&, wxString&) {
        ++gewaehlt;
        return false;
    });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Anzeigeseite* s = neue_Seite(f.familie);
        ASSERT_TRUE(s);
        const std::string vorher = element(*s);
        const wxString name = s->get_Name();
        for (const int antwort : {int(wxID_OK), int(wxID_CANCEL)}) {
            SCOPED_TRACE(antwort);
            std::vector<std::string> gezeigt;
            objtest::DialogHook hook([&](wxDialog* d) {
                gezeigt.push_back(typeid(*d).name());
                if (auto* l = dynamic_cast<Passwort_Lirvo*>(d)) {
                    EXPECT_EQ(l->get_Passwort(), "4711");
                }
                if (auto* m = dynamic_cast<Pontor_GlobalEigenschaften_Mein*>(d)) {
                    EXPECT_EQ(m->get_Titel(), f.familie == Art::Morsk ? "Kessel" : "Anlage");
                    EXPECT_EQ(m->get_Hintergrundfarbe(), f.familie == Art::Morsk ? "#102030" : "#405060");
                }
                if (auto* q = dynamic_cast<Quendel_GlobalEigenschaften_Mein*>(d)) {
                    EXPECT_EQ(q->get_Titel(), "Schema");
                    EXPECT_EQ(q->get_Refresh_Zeit(), 3);
                    EXPECT_EQ(q->get_Refresh_Link(), "b.html");
                }
                if (auto* o = dynamic_cast<Oriel_Mon_GlobalEigenschaften_Mein*>(d)) {
                    EXPECT_EQ(o->get_Systemnr(), "17");
                    EXPECT_EQ(o->get_String_Ein(), "an");
                    EXPECT_EQ(o->get_String_Aus(), "ab");
                }
                return dynamic_cast<wxFileDialog*>(d) ? int(wxID_CANCEL) : antwort;
            });
            gewaehlt = 0;
            EXPECT_EQ(bearbeite_Seite(*s, f.modus), antwort == wxID_OK ? f.nach_OK : f.nach_Abbruch);
            if (f.dialog) {
                ASSERT_EQ(gezeigt.size(), 1u);
                EXPECT_EQ(gezeigt[0], f.dialog->name());
            } else {
                // At most the file choice, cancelled.
                EXPECT_LE(gezeigt.size() + gewaehlt, 1u);
                if (!gezeigt.empty()) {
                    EXPECT_EQ(gezeigt[0], typeid(wxFileDialog).name());
                }
            }
            EXPECT_EQ(element(*s), vorher);
            EXPECT_EQ(s->get_Name(), name);
        }
    }
}

// A chosen picture goes onto the page as a picture object fitted into it,
// and the answer tells the page list to show the page anew.
TEST_F(Seitendialoge, AChosenPictureIsPlacedOnThePage)
{
    const wxString bild = webtest::schreibe_png(tmp.file("bilder/bild.png"), 60, 40);
    Anzeigeseite* s = nullptr;
    set_Dateiwahl([&](const Dateiwahl_Frage& frage, wxString& pfad) {
        EXPECT_EQ(frage.titel, wxString::FromUTF8("Bild auswählen"));
        EXPECT_EQ(frage.muster, "*.bmp;*.jpg;*.png;*.gif;*.svg");
        EXPECT_EQ(frage.stil, long(wxFD_OPEN));
        EXPECT_EQ(frage.ordner, tmp.file("vorher"));
        EXPECT_EQ(frage.eltern, Flaechenfenster(*s));
        pfad = bild;
        return true;
    });
    for (const Art f : {Art::Morsk, Art::Pontor}) {
        // The folder chosen last is where the choice starts, and the new one is remembered.
        Registry().write_string("lastHintergrundPfad", tmp.file("vorher"));
        s = neue_Seite(f);
        ASSERT_TRUE(s);
        EXPECT_EQ(bearbeite_Seite(*s, 0), 1);
        EXPECT_EQ(Registry().read_string("lastHintergrundPfad"), tmp.file("bilder"));
        Objekt* o = s->get_aktuelle_Liste()->first;
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->get_next());
        auto* pic = dynamic_cast<Pic_Obj*>(o->get_next());
        ASSERT_TRUE(pic);
        // Kept under the page's picture name.
        EXPECT_EQ(pic->AlternativPfad, "Pontor_" + std::to_string(s->get_SeitenNr()));
    }
}

// The touch page and the online schema choose their background through the
// replaceable file choice, starting in the folder chosen last and
// remembering the new one.
TEST_F(Seitendialoge, TheBackgroundChoiceOfTheTouchPageAndTheOnlineSchema)
{
    Registry().write_string("lastHintergrundPfad", tmp.file("vorher"));
    const wxString bild = webtest::schreibe_png(tmp.file("bilder/bild.png"), 60, 40);
    const wxString gif = webtest::schreibe_gif(tmp.file("gifs/neu.gif"), 50, 20);
    std::vector<wxString> gefragt;
    set_Dateiwahl([&](const Dateiwahl_Frage& frage, wxString& pfad) {
        EXPECT_EQ(frage.titel, wxString::FromUTF8("Hintergrundbild auswählen"));
        EXPECT_EQ(frage.stil, long(wxFD_OPEN));
        gefragt.push_back(frage.muster + " " + frage.ordner);
        pfad = frage.muster == "*.gif" ? gif : bild;
        return true;
    });
    // Any other window would be a fault: it is cancelled.
    objtest::DialogHook hook([](wxDialog*) { return int(wxID_CANCEL); });

    Anzeigeseite* l = neue_Seite(Art::Lirvo);
    ASSERT_TRUE(l);
    EXPECT_EQ(bearbeite_Seite(*l, 0), 1);
    Objekt* o = l->get_aktuelle_Liste()->first;
    ASSERT_TRUE(o && o->get_next());
    auto* pic = dynamic_cast<Pic_Obj*>(o->get_next());
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->x_r - pic->x_l, 60);
    EXPECT_EQ(Registry().read_string("lastHintergrundPfad"), tmp.file("bilder"));

    Anzeigeseite* q = neue_Seite(Art::Quendel);
    ASSERT_TRUE(q);
    EXPECT_EQ(bearbeite_Seite(*q, 0), 0);
    EXPECT_EQ(q->get_Name(), "neu.gif");
    EXPECT_EQ(dynamic_cast<Onlineschema_Quendel*>(q)->get_Grafikpfad(), gif);
    EXPECT_EQ(Registry().read_string("lastHintergrundPfad"), tmp.file("gifs"));

    EXPECT_EQ(gefragt,
              (std::vector<wxString>{"*.bmp;*.jpg;*.png;*.svg " + tmp.file("vorher"), "*.gif " + tmp.file("bilder")}));
    EXPECT_EQ(hook.calls, 0);
}

// A stored password the dialog would not let anybody type (longer than 8
// characters, not only digits) is shown whole without a warning, and OK
// without an edit keeps it.
TEST_F(Seitendialoge, TheTouchPagePasswordDialogShowsAStoredPasswordWhole)
{
    auto* s = dynamic_cast<Lirvo_Seite*>(neue_Seite(Art::Lirvo));
    ASSERT_TRUE(s);
    for (const char* gespeichert : {"123456789", "12ab", "4711"}) {
        SCOPED_TRACE(gespeichert);
        s->set_passwort(gespeichert);
        boxen.clear();
        wxString gezeigt;
        size_t warnungen_beim_Oeffnen = 99;
        objtest::DialogHook hook([&](wxDialog* d) {
            if (auto* dlg = dynamic_cast<Passwort_Lirvo*>(d))
                gezeigt = dlg->get_Feld()->GetValue();
            warnungen_beim_Oeffnen = boxen.size();
            return int(wxID_OK);
        });
        EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(warnungen_beim_Oeffnen, 0u);
        EXPECT_EQ(gezeigt, gespeichert);
        EXPECT_EQ(s->get_passwort(), gespeichert);
        EXPECT_TRUE(boxen.empty());
    }
}

// The touch page's password: the dialog's after OK, the page's own after Cancel.
TEST_F(Seitendialoge, ThePasswordOfTheTouchPage)
{
    auto* s = dynamic_cast<Lirvo_Seite*>(neue_Seite(Art::Lirvo));
    ASSERT_TRUE(s);
    for (const int antwort : {int(wxID_CANCEL), int(wxID_OK)}) {
        objtest::DialogHook hook([&](wxDialog* d) {
            auto* dlg = dynamic_cast<Passwort_Lirvo*>(d);
            EXPECT_TRUE(dlg);
            if (dlg)
                dlg->set_Passwort("0815");
            return antwort;
        });
        EXPECT_EQ(bearbeite_Seite(*s, 1), 1);
        EXPECT_EQ(hook.calls, 1);
        EXPECT_EQ(s->get_passwort(), antwort == wxID_OK ? "0815" : "4711");
    }
}

}  // namespace Seitendialog_guitest
