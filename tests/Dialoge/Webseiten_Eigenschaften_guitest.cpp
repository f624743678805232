// The page properties dialogs of the online schema and the web-monitoring
// page: the refresh lists, the box that disables the picture path, the
// refusal of OK without a system number, and the pages' round trip through them.
#include <gtest/gtest.h>
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Anzeigeseite/Seitendialog.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Basis/Meldungsbox.h"
#include "Dialoge/Webseiten_Eigenschaften.h"
#include "Objekt/dialog_hook.h"
#include "Anzeigeseite/webseiten_testhilfen.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/utf8_zeichen.h"
#include <wx/frame.h>

namespace Webseiten_Eigenschaften_guitest {

namespace {

std::vector<wxString> eintraege(wxChoice* c)
{
    std::vector<wxString> r;
    for (unsigned i = 0; i < c->GetCount(); ++i)
        r.push_back(c->GetString(i));
    return r;
}

void klicke(wxWindow* w, wxEventType typ)
{
    wxCommandEvent e(typ, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

// Answers every numbered message with OK and keeps its caption.
struct Meldungen
{
    std::vector<wxString> captions;
    Meldungen()
    {
        set_Meldungsbox([this](const wxString&, const wxString& caption, long) {
            captions.push_back(caption);
            return int(wxOK);
        });
    }
    ~Meldungen() { set_Meldungsbox(nullptr); }
};

}  // namespace

TEST(Quendel_Eigenschaften, RefreshListAndTheBoxThatDisablesThePath)
{
    Quendel_GlobalEigenschaften_Mein d(nullptr);
    EXPECT_EQ(eintraege(d.get_Refreshliste()), (std::vector<wxString>{"nie", "30 sec", "45 sec", "60 sec", "2 min",
                                                                      "5 min", "10 min", "30 min", "60 min"}));
    EXPECT_EQ(d.get_Refresh_Zeit(), -1);
    d.set_Refresh_Zeit(8);
    EXPECT_EQ(d.get_Refresh_Zeit(), 8);
    EXPECT_EQ(d.get_Titel(), "Onlineschema");
    EXPECT_EQ(d.get_Refresh_Link(), "Werte aktualisieren");

    d.set_Grafikpfad("bilder/a.gif");
    d.set_Grafikpfad_amQuendel(1);
    EXPECT_FALSE(d.get_Pfadfeld()->IsEnabled());
    EXPECT_EQ(d.get_Grafikpfad(), "bilder/a.gif");
    d.get_Box()->SetValue(false);
    klicke(d.get_Box(), wxEVT_CHECKBOX);
    EXPECT_TRUE(d.get_Pfadfeld()->IsEnabled());
    EXPECT_FALSE(d.get_Grafikpfad_amQuendel());
    d.get_Box()->SetValue(true);
    klicke(d.get_Box(), wxEVT_CHECKBOX);
    EXPECT_FALSE(d.get_Pfadfeld()->IsEnabled());
    d.set_Grafikpfad_amQuendel(0);
    EXPECT_TRUE(d.get_Pfadfeld()->IsEnabled());
    d.set_Refresh_Link(wxString());
    EXPECT_EQ(d.get_Refresh_Link(), "");
}

TEST(Oriel_Mon_Eigenschaften, RefreshListStartsAtTenSeconds)
{
    Oriel_Mon_GlobalEigenschaften_Mein d(nullptr);
    EXPECT_EQ(eintraege(d.get_Refreshliste()), (std::vector<wxString>{"10 sec", "30 sec", "45 sec", "60 sec", "2 min",
                                                                      "5 min", "10 min", "30 min", "60 min"}));
    EXPECT_EQ(d.get_Refresh_Zeit(), -1);
    d.set_Refresh_Zeit(0);
    EXPECT_EQ(d.get_Refresh_Zeit(), 0);
    EXPECT_EQ(d.get_Titel(), "Oriel Monitoring");
}

TEST(Oriel_Mon_Eigenschaften, OkIsRefusedWhileTheSystemNumberIsEmpty)
{
    Meldungen m;
    Oriel_Mon_GlobalEigenschaften_Mein d(nullptr);
    d.Show();
    klicke(d.get_OK(), wxEVT_BUTTON);
    EXPECT_EQ(m.captions, std::vector<wxString>{"HV-Vazarizi Message 4.004"});
    EXPECT_TRUE(d.IsShown());
    // A single blank is a number: the toolkit's OK handling ends the dialog.
    d.set_Systemnr(" ");
    klicke(d.get_OK(), wxEVT_BUTTON);
    EXPECT_EQ(m.captions.size(), 1u);
    EXPECT_FALSE(d.IsShown());
}

TEST(Webseiten_Eigenschaften, PagesTakeTheValuesOnOkOnly)
{
    hvtest::Utf8Zeichen zeichen;
    hvtest::TempDir tmp;
    auto* rahmen = new wxFrame(nullptr, wxID_ANY, "test");
    Onlineschema_Quendel* q = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, nullptr,
                                                                 webtest::schreibe_gif(tmp.file("a.gif"), 20, 10));
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, webtest::schreibe_png(tmp.file("b.png"), 20, 10), nullptr);
    m->set_Systemnr("7");
    int antwort = wxID_CANCEL;
    objtest::DialogHook hook([&](wxDialog* d) {
        if (auto* dq = dynamic_cast<Quendel_GlobalEigenschaften_Mein*>(d)) {
            EXPECT_EQ(dq->get_Titel(), "Onlineschema");
            EXPECT_TRUE(dq->get_Grafikpfad_amQuendel());
            EXPECT_EQ(dq->get_Refresh_Zeit(), 0);
            dq->set_Titel("Neu");
            dq->set_Grafikpfad_amQuendel(0);
            dq->set_Grafikpfad("x.gif");
            dq->set_Refresh_Zeit(4);
            dq->set_Refresh_Link("L");
        }
        if (auto* dm = dynamic_cast<Oriel_Mon_GlobalEigenschaften_Mein*>(d)) {
            EXPECT_EQ(dm->get_Systemnr(), "7");
            EXPECT_EQ(dm->get_Refresh_Zeit(), 1);
            dm->set_Titel("Mon");
            dm->set_Systemnr("8");
            dm->set_Refresh_Zeit(5);
            dm->set_String_Ein("an");
            dm->set_String_Aus("ab");
        }
        return antwort;
    });
    EXPECT_FALSE(bearbeite_Seite(*q, 1));
    EXPECT_FALSE(bearbeite_Seite(*m, 0));
    EXPECT_EQ(q->get_Titel(), "Onlineschema");
    EXPECT_EQ(m->get_Systemnr(), "7");
    antwort = wxID_OK;
    EXPECT_FALSE(bearbeite_Seite(*q, 1));
    EXPECT_FALSE(bearbeite_Seite(*m, 0));
    EXPECT_EQ(hook.calls, 4);
    EXPECT_EQ(q->get_Titel(), "Neu");
    EXPECT_EQ(q->get_Grafikpfad_amQuendel(), 0);
    EXPECT_EQ(q->get_Grafikpfad(), "x.gif");
    EXPECT_EQ(q->get_Refresh_Zeit(), 4);
    EXPECT_EQ(q->get_Refresh_Link(), "L");
    EXPECT_EQ(m->get_Titel(), "Mon");
    EXPECT_EQ(m->get_Systemnr(), "8");
    EXPECT_EQ(m->get_Refresh_Zeit(), 5);
    EXPECT_EQ(m->get_String_Ein(), "an");
    EXPECT_EQ(m->get_String_Aus(), "ab");
    rahmen->Destroy();
    hvtest::pump_events();
}

// The title and the picture path are shown whole up to 50 characters: the
// fields are not left at the toolkit's narrow default.
TEST(Quendel_Eigenschaften, TitleAndPathFieldsShowTheirTextWhole)
{
    Quendel_GlobalEigenschaften_Mein d(nullptr);
    const wxString pfad = "/home/anlage/Projekte/Heizung/bilder/schema.gif";
    const wxString titel = wxString::FromUTF8("Onlineschema Heizzentrale Nordflügel");
    d.set_Grafikpfad(pfad);
    d.set_Titel(titel);
    d.Show();
    hvtest::pump_events();
    for (const auto& [feld, text] : {std::make_pair(d.get_Pfadfeld(), pfad), std::make_pair(d.get_Titelfeld(), titel)})
        EXPECT_GE(feld->GetSize().GetWidth(),
                  feld->GetSizeFromTextSize(feld->GetTextExtent(text).GetWidth()).GetWidth())
            << text;
}

}  // namespace Webseiten_Eigenschaften_guitest
