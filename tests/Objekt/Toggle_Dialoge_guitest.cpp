// The property dialog of every value-dependent class, reached as the editor
// reaches it: what the dialog shows of a filled object, that OK without an
// edit leaves the saved form as it was and takes no undo step, and that an
// edit is taken back in one undo step whose snapshot is the object before it.
#include <gtest/gtest.h>
#include "support/projektfenster.h"
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "Basis/XmlSchreiber.h"
#include "Dialoge/MyMorsk_canobj_prop.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Dialoge/WertProperty.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Pontor/Fenster/MyPontor_Obj_prop.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Verwaltung/projekt_testhilfen.h"
#include "Anzeigeseite/seite_testhilfen.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"
#include "support/temp_dir.h"

namespace Toggle_Dialoge_guitest {

namespace {

std::string png(int w, int h)
{
    wxImage img(w, h);
    img.SetRGB(wxRect(0, 0, w, h), 40, 90, uint8_t(w));
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

// The object's element as a page file holds it; the object's identity, which
// names the picture copies, written as "#" so that a snapshot compares equal.
// A snapshot's copy is a version of `fassung_von` and names its copies alike.
std::string xml_form(Objekt& o, const Objekt* fassung_von = nullptr)
{
    wxXmlDocument doc;
    doc.SetRoot(objtest::to_xml(o).release());
    std::vector<uint8_t> b;
    EXPECT_TRUE(xml_bytes(doc, 2, b));
    std::string s(b.begin(), b.end());
    const std::string id = std::to_string(reinterpret_cast<size_t>(fassung_von ? fassung_von : &o));
    for (size_t p = s.find(id); p != std::string::npos; p = s.find(id, p))
        s.replace(p, id.size(), "#");
    return s;
}

// Every value-dependent object is filled alike: analog, four states, the third
// one shown, a named value and thresholds away from their defaults (the ones
// beyond the count as well).
void fuelle_Zustaende(Toggle_Basis& z, int typ)
{
    z.typ = typ;
    z.anz = 4;
    z.preview = 2;
    z.can_bez = "Kessel oben";
    const int32_t werte[Toggle_Basis::MAX_EINTRAEGE] = {-5, 10, 200, 77, 41, 51, 61, 71, 99, 91};
    std::copy(werte, werte + Toggle_Basis::MAX_EINTRAEGE, z.values);
}

template <class T>
void fuelle_Texte(T& t, const std::function<void(Text_attributes&, int)>& schrift)
{
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        auto& e = t.entries[i];
        e.Text = wxString::Format("T%d", i);
        e.VorText = wxString::Format("v%d", i);
        e.NachText = wxString::Format("n%d", i);
        schrift(e, i);
        e.back_colour = uint32_t(1000 + i);
        e.font_colour = uint32_t(2000 + i);
        e.align = uint32_t(i % 3);
        e.invisible = uint32_t(i % 2);
        e.max_Text_length = 30 + i;
    }
}

void pruefe_Text(const Zustandstext& z, const Text_attributes& e)
{
    EXPECT_EQ(z.Text, e.Text);
    EXPECT_EQ(z.VorText, e.VorText);
    EXPECT_EQ(z.NachText, e.NachText);
    EXPECT_TRUE(z.font == e.font);
    EXPECT_EQ(z.back_colour, e.back_colour);
    EXPECT_EQ(z.font_colour, e.font_colour);
    EXPECT_EQ(z.align, e.align);
    EXPECT_EQ(z.invisible, e.invisible);
    EXPECT_EQ(z.max_Text_length, e.max_Text_length);
}

template <class T>
void pruefe_Texte(const MyToggle_Obj_prop& d, const T& t)
{
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        SCOPED_TRACE(i);
        pruefe_Text(d.state_texts[i], t.entries[i]);
    }
}

// One value-dependent class: a filled object of it, the dialog mode it
// shows, what it shows of the states' contents, an edit of state 1's
// content and what the object holds after that edit.
struct Klasse
{
    const char* name;
    int modus;
    std::function<Objekt*(const hvtest::TempDir&, int typ)> mache;
    std::function<void(const MyToggle_Obj_prop&, Objekt&)> pruefe_Inhalt;
    std::function<void(MyToggle_Obj_prop&, const hvtest::TempDir&)> aendere_Inhalt;
    std::function<void(Objekt&, const hvtest::TempDir&)> pruefe_Aenderung;
};

// The two value-dependent texts, each in its family's font kind.
template <class T>
Klasse Textklasse(const char* name, int modus, void (*schrift)(Text_attributes&, int))
{
    return {name,
            modus,
            [schrift](const hvtest::TempDir&, int typ) {
                auto* t = new T();
                fuelle_Zustaende(*t, typ);
                fuelle_Texte(*t, schrift);
                t->show_preview();
                return t;
            },
            [](const MyToggle_Obj_prop& d, Objekt& o) { pruefe_Texte(d, dynamic_cast<T&>(o)); },
            [](MyToggle_Obj_prop& d, const hvtest::TempDir&) {
                d.state_texts[1].Text = "geändert";
                d.state_texts[1].font_colour = 77;
                d.state_texts[1].align = 2;
            },
            [](Objekt& o, const hvtest::TempDir&) {
                auto& t = dynamic_cast<T&>(o);
                EXPECT_EQ(t.entries[1].Text, "geändert");
                EXPECT_EQ(t.entries[1].font_colour, 77u);
                EXPECT_EQ(t.entries[1].align, 2u);
                EXPECT_EQ(t.entries[1].VorText, "v1");
                EXPECT_EQ(t.entries[1].NachText, "n1");
                // The new state's text is a fresh one.
                EXPECT_EQ(t.entries[4].Text, "Text");
                EXPECT_EQ(t.entries[3].Text, "T3");
                EXPECT_EQ(t.entries[9].Text, "T9");
                // The shown text follows the new preview state.
                EXPECT_EQ(t.Text, "Text");
            }};
}

std::vector<Klasse> klassen()
{
    std::vector<Klasse> k;
    k.push_back({"Toggle_Link", 3,
                 [](const hvtest::TempDir&, int typ) {
                     auto* l = new Toggle_Link();
                     fuelle_Zustaende(*l, typ);
                     for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
                         l->Links[i].Ziel = 10 + i;
                         l->Links[i].Pfad = wxString::Format("p%d", i);
                     }
                     return l;
                 },
                 [](const MyToggle_Obj_prop& d, Objekt& o) {
                     auto& l = dynamic_cast<Toggle_Link&>(o);
                     for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
                         EXPECT_EQ(d.state_links[i].Ziel, l.Links[i].Ziel);
                         EXPECT_EQ(d.state_links[i].Pfad, l.Links[i].Pfad);
                     }
                 },
                 [](MyToggle_Obj_prop& d, const hvtest::TempDir&) { d.state_links[1].Ziel = 21; },
                 [](Objekt& o, const hvtest::TempDir&) {
                     auto& l = dynamic_cast<Toggle_Link&>(o);
                     EXPECT_EQ(l.Links[1].Ziel, 21);
                     EXPECT_EQ(l.Links[1].Pfad, "p1");
                     // The new state's link is a fresh one.
                     EXPECT_EQ(l.Links[4].Ziel, -1);
                     EXPECT_EQ(l.Links[4].Pfad, "");
                     EXPECT_EQ(l.Links[3].Ziel, 13);
                     EXPECT_EQ(l.Links[9].Ziel, 19);
                     EXPECT_EQ(l.Links[9].Pfad, "p9");
                 }});
    k.push_back(
        {"Toggle_Img_Obj", 0,
         [](const hvtest::TempDir& dir, int typ) {
             auto* t = new Toggle_Img_Obj();
             t->x_l = 4, t->y_o = 5, t->x_r = 40, t->y_u = 30;
             fuelle_Zustaende(*t, typ);
             for (int i = 0; i < 4; ++i)
                 t->Pfad[i] = dir.write(wxString::Format("b%d.png", i), png(2 + i, 3));
             t->load_Images(wxString(), nullptr);
             return t;
         },
         [](const MyToggle_Obj_prop& d, Objekt& o) {
             auto& t = dynamic_cast<Toggle_Img_Obj&>(o);
             for (int i = 0; i < 4; ++i) {
                 EXPECT_EQ(d.image_paths[i], t.Pfad[i]);
                 EXPECT_EQ(d.state_images[i].GetWidth(), 2 + i);
                 EXPECT_EQ(d.state_images[i].GetHeight(), 3);
             }
             // Only the states below the count are filled.
             for (int i = 4; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
                 EXPECT_EQ(d.image_paths[i], "");
                 EXPECT_EQ(d.state_images[i].GetWidth(), 80);
             }
             for (bool geaendert : d.image_changed)
                 EXPECT_FALSE(geaendert);
         },
         [](MyToggle_Obj_prop& d, const hvtest::TempDir& dir) { d.image_paths[1] = dir.write("neu.png", png(9, 4)); },
         [](Objekt& o, const hvtest::TempDir& dir) {
             auto& t = dynamic_cast<Toggle_Img_Obj&>(o);
             EXPECT_EQ(t.Pfad[1], dir.file("neu.png"));
             ASSERT_TRUE(t.Bilder[1]);
             EXPECT_EQ(std::string(t.Bilder[1]->begin(), t.Bilder[1]->end()), png(9, 4));
             EXPECT_EQ(t.Pfad[0], dir.file("b0.png"));
             EXPECT_EQ(t.Pfad[3], dir.file("b3.png"));
             EXPECT_EQ(t.Pfad[4], "");
             // The object had a picture: its size stays.
             EXPECT_EQ(t.x_r, 40);
             EXPECT_EQ(t.y_u, 30);
         }});
    k.push_back(Textklasse<Toggle_Text_Obj>("Toggle_Text_Obj", 1, [](Text_attributes& e, int i) {
        e.set_font_desc(truetype_for_pixel_font(uint32_t(i % 2 ? 6 : 12)));
    }));
    k.push_back(Textklasse<Toggle_Text_Qztech>("Toggle_Text_Qztech", 2,
                                               [](Text_attributes& e, int i) { e.set_font_number(uint32_t(i % 4)); }));
    return k;
}

// The object's dialog as the editor opens it; `antwort` answers it.
int oeffne(Objekt& o, Objektliste* liste, const std::function<int(MyToggle_Obj_prop&)>& antwort)
{
    return objtest::beantworte<MyToggle_Obj_prop>([&] { bearbeite_Eigenschaften(o, liste); }, antwort);
}

void setze_Schwelle(MyToggle_Obj_prop& d, int k, int wert)
{
    d.value_props[k]->set_Wert(wert);
    wxPropertyGridEvent e(wxEVT_PG_CHANGED);
    e.SetProperty(d.value_props[k]);
    d.on_grid_changed(e);
}

// The user's click on "Analog" or "Digital".
void waehle_Art(MyToggle_Obj_prop& d, bool digital)
{
    wxCommandEvent e;
    if (digital) {
        d.radio_digital->SetValue(true);
        d.on_digital(e);
    } else {
        d.radio_analog->SetValue(true);
        d.on_analog(e);
    }
}

}  // namespace

// Both answers show the filled object; Cancel drops an edit, and OK without
// one leaves the saved form as it was, without an undo step.
TEST(Wertabhaengige_Dialoge, ShowTheFilledObjectAndCancelOrAnUneditedOkChangeNothing)
{
    for (const Klasse& k : klassen())
        for (int typ : {0, 1})
            for (int antwort : {int(wxID_CANCEL), int(wxID_OK)}) {
                SCOPED_TRACE(std::string(k.name) + (typ ? " digital" : " analog") +
                             (antwort == wxID_OK ? ", OK" : ", Cancel"));
                hvtest::TempDir dir;
                objtest::Testseite seite;
                Objekt* o = k.mache(dir, typ);
                seite.aktuell->set_first(o);
                const std::string vorher = xml_form(*o);
                EXPECT_EQ(oeffne(*o, seite.aktuell,
                                 [&](MyToggle_Obj_prop& d) {
                                     EXPECT_EQ(d.get_dialog_mode(), k.modus);
                                     EXPECT_EQ(d.get_typ(), typ);
                                     EXPECT_EQ(d.radio_digital->GetValue(), typ == 1);
                                     EXPECT_EQ(d.get_anz(), 4);
                                     EXPECT_EQ(d.get_preview(), 2);
                                     EXPECT_EQ(d.get_current_state(), 0);
                                     EXPECT_EQ(d.label_can_bez->GetLabel(), "Kessel oben");
                                     EXPECT_EQ(d.get_value(0), -5);
                                     EXPECT_EQ(d.get_value(1), 10);
                                     EXPECT_EQ(d.get_value(2), 200);
                                     k.pruefe_Inhalt(d, *o);
                                     if (antwort == wxID_CANCEL)
                                         k.aendere_Inhalt(d, dir);
                                     return antwort;
                                 }),
                          1);
                EXPECT_EQ(xml_form(*o), vorher);
                EXPECT_EQ(seite.aktuell->count_Undo(), 0);
                EXPECT_EQ(seite.aktuell->first, o);
            }
}

// Each edit is taken back in one undo step whose snapshot is the object
// before it; the thresholds below the new count - 1 come from the dialog, the
// ones above keep their values.
TEST(Wertabhaengige_Dialoge, AnEditIsOneUndoStepHoldingTheObjectBeforeIt)
{
    struct Bearbeitung
    {
        const char* name;
        std::function<void(MyToggle_Obj_prop&, const Klasse&, const hvtest::TempDir&)> aendere;
        int typ, anz, preview;
        int32_t werte[Toggle_Basis::MAX_EINTRAEGE];
        bool inhalt;
    };
    const Bearbeitung bearbeitungen[] = {
        {"a fifth state after the last becomes the shown one, the second threshold typed, state 1's content",
         [](MyToggle_Obj_prop& d, const Klasse& k, const hvtest::TempDir& dir) {
             wxCommandEvent e;
             for (int i = 0; i < 3; ++i)
                 d.on_next_state(e);
             d.on_add_state(e);
             d.check_preview->SetValue(true);
             d.on_preview_check(e);
             setze_Schwelle(d, 1, 150);
             k.aendere_Inhalt(d, dir);
         },
         0,
         5,
         4,
         {-5, 150, 200, 201, 41, 51, 61, 71, 99, 91},
         true},
        // Digital shows the first state.
        {"digital",
         [](MyToggle_Obj_prop& d, const Klasse&, const hvtest::TempDir&) {
             wxCommandEvent e;
             d.on_digital(e);
         },
         1,
         4,
         0,
         {-5, 10, 200, 77, 41, 51, 61, 71, 99, 91},
         false},
    };
    for (const Klasse& k : klassen())
        for (const Bearbeitung& b : bearbeitungen) {
            SCOPED_TRACE(std::string(k.name) + ": " + b.name);
            hvtest::TempDir dir;
            objtest::Testseite seite;
            Objekt* o = k.mache(dir, 0);
            seite.aktuell->set_first(o);
            const std::string vorher = xml_form(*o);
            long gezeigt[Toggle_Basis::MAX_EINTRAEGE] = {};
            oeffne(*o, seite.aktuell, [&](MyToggle_Obj_prop& d) {
                b.aendere(d, k, dir);
                for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
                    gezeigt[i] = d.get_value(i);
                return int(wxID_OK);
            });
            EXPECT_EQ(seite.aktuell->count_Undo(), 1);
            ASSERT_EQ(seite.aktuell->first, o);
            auto& z = dynamic_cast<Toggle_Basis&>(*o);
            EXPECT_EQ(z.typ, b.typ);
            EXPECT_EQ(z.anz, b.anz);
            EXPECT_EQ(z.preview, b.preview);
            EXPECT_EQ(z.can_bez, "Kessel oben");
            for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
                EXPECT_EQ(z.values[i], b.werte[i]) << i;
                if (i < b.anz - 1) {
                    EXPECT_EQ(z.values[i], gezeigt[i]) << i;
                }
            }
            if (b.inhalt)
                k.pruefe_Aenderung(*o, dir);
            ASSERT_TRUE(seite.aktuell->Undo);
            ASSERT_TRUE(seite.aktuell->Undo->first);
            EXPECT_EQ(xml_form(*seite.aktuell->Undo->first, o), vorher);
            EXPECT_NE(xml_form(*o), vorher);
        }
}

// A stored type other than 0 and 1 shows as digital, and thresholds that do
// not rise show raised until they do; OK keeps both as stored, without an
// undo step, until the user picks the other kind or edits the table, which
// then goes in as the dialog shows it.
TEST(Wertabhaengige_Dialoge, AStoredTypeOrFallingThresholdsStayUntilTheUserChangesThem)
{
    struct Fall
    {
        const char* name;
        int typ;
        int32_t werte[3];
        std::function<void(MyToggle_Obj_prop&)> aendere;
        int typ_nachher;
        int32_t werte_nachher[3];
    };
    const Fall faelle[] = {
        {"type 30", 30, {-5, 10, 200}, nullptr, 30, {-5, 10, 200}},
        {"falling thresholds", 0, {50, 10, 20}, nullptr, 0, {50, 10, 20}},
        {"falling thresholds, digital", 1, {50, 10, 20}, nullptr, 1, {50, 10, 20}},
        {"type 30 and falling thresholds", 30, {50, 10, 20}, nullptr, 30, {50, 10, 20}},
        {"type 30, analog picked", 30, {50, 10, 20}, [](MyToggle_Obj_prop& d) { waehle_Art(d, false); }, 0,
         {50, 10, 20}},
        {"falling thresholds, the last one typed", 0, {50, 10, 20},
         [](MyToggle_Obj_prop& d) { setze_Schwelle(d, 2, 60); }, 0, {50, 51, 60}},
        {"digital picked", 0, {50, 10, 20}, [](MyToggle_Obj_prop& d) { waehle_Art(d, true); }, 1, {50, 10, 20}},
    };
    for (const Klasse& k : klassen())
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(k.name) + ": " + f.name);
            hvtest::TempDir dir;
            objtest::Testseite seite;
            Objekt* o = k.mache(dir, f.typ);
            auto& z = dynamic_cast<Toggle_Basis&>(*o);
            std::copy(f.werte, f.werte + 3, z.values);
            seite.aktuell->set_first(o);
            const std::string vorher = xml_form(*o);
            oeffne(*o, seite.aktuell, [&](MyToggle_Obj_prop& d) {
                EXPECT_EQ(d.get_typ(), f.typ == 0 ? 0 : 1);
                if (f.werte[1] < f.werte[0]) {
                    EXPECT_EQ(d.get_value(1), f.werte[0] + 1);
                    EXPECT_EQ(d.get_value(2), f.werte[0] + 2);
                }
                if (f.aendere)
                    f.aendere(d);
                return int(wxID_OK);
            });
            ASSERT_EQ(seite.aktuell->first, o);
            EXPECT_EQ(z.typ, f.typ_nachher);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(z.values[i], f.werte_nachher[i]) << i;
            EXPECT_EQ(z.values[3], 77);
            if (f.aendere) {
                EXPECT_EQ(seite.aktuell->count_Undo(), 1);
            } else {
                EXPECT_EQ(xml_form(*o), vorher);
                EXPECT_EQ(seite.aktuell->count_Undo(), 0);
            }
        }
}

// The count and the preview entry, bound to the state part's fields: each
// set through the dialog as the user sets it takes exactly its value in one
// undo step, and the undo gives back the object as it was.
TEST(Wertabhaengige_Dialoge, TheCountAndThePreviewEntryTakeTheirValueInOneStep)
{
    struct Fall
    {
        const char* eigenschaft;
        std::function<void(MyToggle_Obj_prop&)> setze;
        int32_t neu;
    };
    const Fall faelle[] = {
        {"anz",
         [](MyToggle_Obj_prop& d) {
             wxCommandEvent e;
             d.on_remove_state(e);
         },
         3},
        {"preview",
         [](MyToggle_Obj_prop& d) {
             wxCommandEvent e;
             d.on_next_state(e);
             d.check_preview->SetValue(true);
             d.on_preview_check(e);
         },
         1},
    };
    for (const Klasse& k : klassen())
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(k.name) + " " + f.eigenschaft);
            hvtest::TempDir dir;
            objtest::Testseite seite;
            Objekt* o = k.mache(dir, 0);
            seite.aktuell->set_first(o);
            const std::string vorher = xml_form(*o);
            const auto alt = o->Eigenschaft(f.eigenschaft);
            ASSERT_TRUE(alt);
            ASSERT_NE(*alt, Eigenschaftswert(f.neu));
            EXPECT_EQ(oeffne(*o, seite.aktuell,
                             [&](MyToggle_Obj_prop& d) {
                                 f.setze(d);
                                 return int(wxID_OK);
                             }),
                      1);
            EXPECT_EQ(seite.aktuell->count_Undo(), 1);
            ASSERT_EQ(seite.aktuell->first, o);
            EXPECT_EQ(o->Eigenschaft(f.eigenschaft), Eigenschaftswert(f.neu));
            seite.aktuell->undo();
            ASSERT_TRUE(seite.aktuell->first);
            EXPECT_EQ(seite.aktuell->first->Eigenschaft(f.eigenschaft), alt);
            // The object put back names its picture copies as before the edit.
            EXPECT_EQ(xml_form(*seite.aktuell->first, o), vorher);
        }
}

namespace {
// The state text "alt" of state 1 through the family's text dialog D, whose
// edit `setze` makes it "aus dem Textdialog".
template <class T, class D>
void pruefe_Textdialog(const char* name, void (*setze)(D&))
{
    SCOPED_TRACE(name);
    objtest::Testseite seite;
    auto* t = new T();
    t->entries[1].Text = "alt";
    seite.aktuell->set_first(t);
    int textdialoge = 0;
    oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
        wxCommandEvent e;
        d.on_next_state(e);
        objtest::DialogHook text([&](wxDialog* dlg) {
            ++textdialoge;
            auto* textdialog = dynamic_cast<D*>(dlg);
            EXPECT_TRUE(textdialog);
            if (!textdialog)
                return int(wxID_CANCEL);
            EXPECT_EQ(textdialog->get_Text(), "alt");
            setze(*textdialog);
            return int(wxID_OK);
        });
        d.on_text_props(e);
        EXPECT_EQ(d.state_texts[1].Text, "aus dem Textdialog");
        return int(wxID_OK);
    });
    EXPECT_EQ(textdialoge, 1);
    EXPECT_EQ(t->entries[1].Text, "aus dem Textdialog");
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
}
}  // namespace

// "Eigenschaften" of a text state opens the family's own text dialog on the
// state; what it confirms becomes the state's, and OK the entry's.
TEST(Wertabhaengige_Dialoge, StateTextGoesThroughTheFamilysTextDialog)
{
    pruefe_Textdialog<Toggle_Text_Obj, MyPontor_Obj_prop>(
        "Toggle_Text_Obj", [](MyPontor_Obj_prop& d) { d.get_Text_Feld()->ChangeValue("aus dem Textdialog"); });
    pruefe_Textdialog<Toggle_Text_Qztech, MyMorsk_canobj_prop>(
        "Toggle_Text_Qztech", [](MyMorsk_canobj_prop& d) { d.set_Text("aus dem Textdialog"); });
}

namespace {
class Wertlink_Seiten : public hvtest::ProjektTest
{
};
}  // namespace

// On a device page the link offers the pages of the page's own family, in
// page order, and shows the shown state's target among them.
TEST_F(Wertlink_Seiten, OffersThePagesOfItsFamilyInPageOrder)
{
    wxFileName::Mkdir(tmp.file("p"), 0777, wxPATH_MKDIR_FULL);
    Projekt p(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    const std::pair<int, const char*> seiten[] = {{3, "Regler A"}, {2, "Schnittstelle"}, {3, "Regler B"}};
    for (const auto& [familie, name] : seiten) {
        ASSERT_TRUE(sv->create_Seite(familie, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen()));
        sv->get_Seite(sv->count_Seiten() - 1)->set_Name(name);
    }
    seitentest::Testumgebung umgebung;
    umgebung.erste = sv->get_Seite(0);
    for (int i = 0; i < sv->count_Seiten(); ++i)
        sv->get_Seite(i)->set_Umgebung(&umgebung);
    Objektliste* liste = sv->get_Seite(sv->count_Seiten() - 3)->get_aktuelle_Liste();
    auto* l = new Toggle_Link();
    l->Links[0].Ziel = 2;
    ASSERT_TRUE(liste->add_Objekt(l, false));
    std::vector<wxString> namen;
    int auswahl = -2;
    EXPECT_EQ(oeffne(*l, liste,
                     [&](MyToggle_Obj_prop& d) {
                         for (unsigned i = 0; i < d.choice_link->GetCount(); ++i)
                             namen.push_back(d.choice_link->GetString(i));
                         auswahl = d.choice_link->GetSelection();
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_EQ(namen, (std::vector<wxString>{"Regler A", "Regler B"}));
    EXPECT_EQ(auswahl, 1);
}

}  // namespace Toggle_Dialoge_guitest
