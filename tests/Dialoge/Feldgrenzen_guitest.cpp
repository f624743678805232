// Every text field of every object's property dialog shows a stored text whole,
// however long, and OK without an edit leaves the object as it was: the same
// XML bytes and no undo step. A field's limit holds only for what the user
// types (the toolkit would leave a field empty that is given a longer text).
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include <wx/button.h>
#include <wx/settings.h>
#include <wx/xml/xml.h>
#include "Basis/XmlSchreiber.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "../Objekt/dialog_hook.h"
#include "../Objekt/objekt_testhilfen.h"

namespace Feldgrenzen_guitest {

namespace {

// A text of n characters, umlauts included.
wxString Text_der_Laenge(size_t n)
{
    // FromUTF8 decodes the literal as UTF-8 whatever the locale, so ß and ü count as one character
    // each. The pattern is 41 characters long, trailing space included, but 43 bytes; lengths here
    // are in characters.
    const wxString muster = wxString::FromUTF8("Vorlauf ist sehr warm heute, Außenfühler ");
    wxString t;
    // Whole copies are appended until the text is at least n long, then the tail is cut off. For n
    // = 300 seven copies give 287, an eighth gives 328, and Left keeps 300. For n = 0 the loop
    // does not run and the result is empty.
    while (t.length() < n)
        t += muster;
    return t.Left(n);
}

// The object's XML form, as a page file holds it.
std::string xml_form(Objekt& o)
{
    // The document takes ownership of its root node and deletes it, hence the release(); keeping
    // the node in a smart pointer as well would free it twice.
    wxXmlDocument doc;
    doc.SetRoot(objtest::to_xml(o).release());
    std::vector<uint8_t> b;
    // A failed conversion fails the test here. Without this check two failed calls could both
    // return an empty string, and the comparison of before and after would pass.
    EXPECT_TRUE(xml_bytes(doc, 2, b));
    return std::string(b.begin(), b.end());
}

// One text field of one dialog: the object holding `text` in that field, the
// field's limit (0: none) and, for the state texts of the value-dependent
// objects, the state's own dialog opened from the object's dialog.
struct Feld
{
    // Goes into the trace message together with the tested length, so it has to tell both the
    // dialog and the field.
    wxString name;
    // Counted in characters. The test derives its lengths from it; with 0 it tries a single text
    // of 300 characters instead.
    unsigned long grenze;
    // Makes a new object on each call, because every length is tested on an object no dialog has
    // touched yet.
    std::function<Objekt*(const wxString& text)> mache;
    // False unless a row says otherwise, so the rows pushed by dialog() can leave it out. When
    // true, the test also presses the button for the state's texts and expects two dialogs instead
    // of one.
    bool Zustandsdialog = false;
};

// Names a text field of T as data: the pointer to member lets dialog() write the long text into
// whichever field the row is about, without a setter for each. A member that T inherits fits as
// well, since such a pointer converts from base to derived class.
template <class T>
struct Textfeld
{
    const char* name;
    unsigned long grenze;
    wxString T::*text;
};

// The rows of one dialog: an object from `neu` with the text in each field.
template <class T>
void dialog(std::vector<Feld>& f, const char* name, std::function<T*()> neu, std::vector<Textfeld<T>> felder)
{
    // Each field becomes a row of its own, so one field at a time holds the long text while the
    // others keep what `neu` gave them. The lambda copies `neu` and the member pointer: `felder`
    // and `t` are gone by the time the test calls it.
    for (const Textfeld<T>& t : felder)
        f.push_back({wxString(name) + " " + t.name, t.grenze, [neu, m = t.text](const wxString& text) -> Objekt* {
                         T* o = neu();
                         o->*m = text;
                         return o;
                     }});
}

// The web families keep a font description; the objects carry the one the
// dialogs show for it, so that only the texts are at stake here.
wxString Webschrift()
{
    // Built from the system's GUI font at run time, not from a fixed name, so it follows the
    // machine the test runs on.
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetNativeFontInfoDesc();
}

// Tells at compile time which classes get set_font_desc. is_base_of_v covers Text_Basis_Pontor and
// everything derived from it; the other three are named singly. A further class that keeps a font
// description has to be added here, or its objects go into the dialog without the font.
template <class T>
constexpr bool Webfamilie = std::is_base_of_v<Text_Basis_Pontor, T> || std::is_same_v<T, Quendel_Obj> ||
                            std::is_same_v<T, Oriel_Mon_Obj> || std::is_same_v<T, PontorLinkObj>;

// Hands back the pointer it was given, so it can be wrapped around a new expression. For a class
// outside Webfamilie it changes nothing.
template <class T>
T* mit_Schrift(T* o)
{
    // `if constexpr` drops the call for the other classes, which therefore need no set_font_desc
    // to compile.
    if constexpr (Webfamilie<T>)
        o->set_font_desc(Webschrift());
    // This button carries a second font besides the one set above, and it too must be the one the
    // dialog shows, or OK could change the XML without any text being at stake.
    if constexpr (std::is_same_v<T, Button_Obj_Pontor>)
        o->Schriftart_aktiv = Webschrift();
    return o;
}

// Writes Sondertype even for the default 0, so the row does not depend on what the constructor
// chose. Objects that need constructor arguments go round this function and call mit_Schrift
// themselves where they need the font.
template <class T>
T* neu(int32_t sondertyp = 0)
{
    auto* o = new T();
    o->Sondertype = sondertyp;
    return mit_Schrift(o);
}

// The value-dependent texts: the state's text.
template <class T>
Feld Zustand(const char* name, unsigned long grenze)
{
    return {name, grenze,
            [](const wxString& text) -> Objekt* {
                // Relies on a new T already having at least one entry, as the text goes into entry
                // 0.
                T* t = new T();
                t->entries[0].Text = text;
                // Here the font belongs to the entry and not to the object, so mit_Schrift would
                // not reach it.
                if constexpr (Webfamilie<T>)
                    t->entries[0].set_font_desc(Webschrift());
                // Comes last, when entry 0 has both its text and its font.
                t->show_preview();
                return t;
            },
            true};
}

// The table of all rows. A class appears more than once where its Sondertype or mode brings other
// fields or limits: Pontor_Obj allows 64 characters in its plain form and 116 with Sondertype 100.
// A limit changed in a dialog has to be changed here too, or the lengths no longer sit on its
// edge.
std::vector<Feld> alle_Felder()
{
    std::vector<Feld> f;
    // Touch display.
    dialog<CAN_Text>(
        f, "Touch-Text", [] { return new CAN_Text("T", 0); },
        {{"Text", 0, &CAN_Text::Text}, {"Vor-Text", 31, &CAN_Text::VorText}, {"Nach-Text", 31, &CAN_Text::NachText}});
    // Text has no limit and is tried with 300 characters; the limit 31 of the other two gives the
    // lengths 31, 32 and 100.
    dialog<CAN_Obj>(
        f, "Touch-Wert", [] { return new CAN_Obj(1, 0x2000, 1, "W", 0, 140, 0, "", -1, -1, -1); },
        {{"Text", 0, &CAN_Obj::Text}, {"Vor-Text", 31, &CAN_Obj::VorText}, {"Nach-Text", 31, &CAN_Obj::NachText}});
    dialog<CAN_Text>(f, "Touch-Freitext", [] { return neu<CAN_Text>(100); }, {{"Text", 128, &CAN_Text::Text}});
    dialog<Button_Obj_Lirvo>(f, "Touch-Knopf",
                             [] { return new Button_Obj_Lirvo(3, 0x2010, 2, "Knopf", 1, 140, 0, 5, 1, 2, 3); },
                             {{"Text", 33, &Button_Obj_Lirvo::Text}, {"Text aktiv", 33, &Button_Obj_Lirvo::Text2}});

    // Controller.
    dialog<CAN_Qztech_Text>(f, "Reglertext", [] { return neu<CAN_Qztech_Text>(); },
                            {{"Text", 128, &CAN_Qztech_Text::Text}});
    dialog<CAN_Qztech_Obj>(f, "Reglerwert", [] { return neu<CAN_Qztech_Obj>(); },
                           {{"Text", 128, &CAN_Qztech_Obj::Text},
                            {"Vor-Text", 15, &CAN_Qztech_Obj::VorText},
                            {"Nach-Text", 15, &CAN_Qztech_Obj::NachText}});
    dialog<Button_Obj_Morsk>(f, "Reglerknopf",
                             [] { return new Button_Obj_Morsk(3, 0x2010, 2, "Knopf", 0, 135, 3, -1, -1, -1); },
                             {{"Text", 33, &Button_Obj_Morsk::Text}, {"Text aktiv", 33, &Button_Obj_Morsk::Text2}});
    f.push_back(Zustand<Toggle_Text_Qztech>("Regler-Zustandstext Text", 49));

    // Text pages.
    dialog<Text_Obj_TextFo>(f, "Textzeile", [] { return neu<Text_Obj_TextFo>(); },
                            {{"Text", 50, &Text_Obj_TextFo::Text}});
    dialog<Link_Obj_TextFo>(f, "Linkzeile", [] { return neu<Link_Obj_TextFo>(); },
                            {{"Text", 34, &Link_Obj_TextFo::Text}});
    dialog<Value_Obj_TextFo>(f, "Wertzeile", [] { return neu<Value_Obj_TextFo>(); },
                             {{"Text", 50, &Value_Obj_TextFo::Text},
                              {"Vor-Text", 15, &Value_Obj_TextFo::VorText},
                              {"Nach-Text", 15, &Value_Obj_TextFo::NachText}});
    dialog<Button_Obj_TextFo>(f, "Knopfzeile", [] { return neu<Button_Obj_TextFo>(); },
                              {{"Text", 33, &Button_Obj_TextFo::Text}, {"Text aktiv", 33, &Button_Obj_TextFo::Text2}});

    // Interface device.
    dialog<Pontor_Obj>(f, "Schnittstellentext", [] { return neu<Pontor_Obj>(); },
                       {{"Text", 64, &Pontor_Obj::Text},
                        {"Vor-Text", 64, &Pontor_Obj::VorText},
                        {"Nach-Text", 64, &Pontor_Obj::NachText}});
    dialog<Pontor_Obj>(f, "Schnittstellen-Freitext", [] { return neu<Pontor_Obj>(100); },
                       {{"Text", 116, &Pontor_Obj::Text}});
    // The constructor with arguments is used here, so the font is added by mit_Schrift directly.
    dialog<CAN_Pontor_Obj>(
        f, "Schnittstellenwert",
        [] { return mit_Schrift(new CAN_Pontor_Obj(17, 0x2010, 4, "T", 0, 135, "12,5", "T", 2, 9, 15)); },
        {{"Text", 64, &CAN_Pontor_Obj::Text},
         {"Vor-Text", 64, &CAN_Pontor_Obj::VorText},
         {"Nach-Text", 64, &CAN_Pontor_Obj::NachText}});
    dialog<Button_Obj_Pontor>(
        f, "Schnittstellenknopf",
        [] { return mit_Schrift(new Button_Obj_Pontor(3, 0x2010, 2, "Knopf", 0, 135, 0, 4, 1, 2, 3)); },
        {{"Text", 33, &Button_Obj_Pontor::Text}, {"Text aktiv", 33, &Button_Obj_Pontor::Text2}});
    // The link modes: 1 the link text, 2 text and URL, 3 the URL (the other field hidden, but kept).
    const unsigned long link_grenzen[][2] = {{84, 64}, {112, 255}, {64, 255}};
    const char* const link_namen[] = {"Link Modus 1", "Link Modus 2", "Link Modus 3"};
    // Modes count from 1, the two arrays from 0. Mode 3, for example, reads the third pair: 64 for
    // the link text, 255 for the URL, which is then tried with 255, 256 and 772 characters.
    for (int32_t modus = 1; modus <= 3; ++modus)
        dialog<PontorLinkObj>(f, link_namen[modus - 1],
                              [modus] {
                                  // `modus` is captured by copy because this runs long after the
                                  // loop has ended.
                                  auto* p = neu<PontorLinkObj>();
                                  p->set_Mode(modus);
                                  // Both texts are filled so that the field not under test has
                                  // content as well, even when the mode hides it; dialog() then
                                  // overwrites the one under test.
                                  p->Text = "Link";
                                  p->url = "http://example.org/";
                                  return p;
                              },
                              {{"Linktext", link_grenzen[modus - 1][0], &PontorLinkObj::Text},
                               {"URL", link_grenzen[modus - 1][1], &PontorLinkObj::url}});
    f.push_back(Zustand<Toggle_Text_Obj>("Schnittstellen-Zustandstext Text", 116));

    // Logger online schema.
    dialog<Quendel_Obj>(f, "Schreiberwert", [] { return neu<Quendel_Obj>(); },
                        {{"Text", 32, &Quendel_Obj::Text},
                         {"Vor-Text", 32, &Quendel_Obj::VorText},
                         {"Nach-Text", 32, &Quendel_Obj::NachText}});
    dialog<Quendel_Obj>(f, "Schreiber-Freitext", [] { return neu<Quendel_Obj>(Quendel_Obj::FREITEXT); },
                        {{"Text", 128, &Quendel_Obj::Text}});

    // Web monitoring.
    dialog<Oriel_Mon_Obj>(f, "Monitoringwert", [] { return neu<Oriel_Mon_Obj>(); },
                          {{"Text", 32, &Oriel_Mon_Obj::Text},
                           {"Vor-Text", 32, &Oriel_Mon_Obj::VorText},
                           {"Nach-Text", 32, &Oriel_Mon_Obj::NachText}});
    dialog<Oriel_Mon_Obj>(f, "Monitoring-Text", [] { return neu<Oriel_Mon_Obj>(Oriel_Mon_Obj::TEXT); },
                          {{"Text", 128, &Oriel_Mon_Obj::Text}});
    dialog<Oriel_Mon_Obj>(f, "Monitoring-Abtastzeit", [] { return neu<Oriel_Mon_Obj>(Oriel_Mon_Obj::ABTASTZEIT); },
                          {{"Text", 32, &Oriel_Mon_Obj::Text}});
    // The link target of this object is kept in NachText, so the "Link" row points there.
    dialog<Oriel_Mon_Obj>(f, "Monitoring-Link", [] { return neu<Oriel_Mon_Obj>(Oriel_Mon_Obj::LINK); },
                          {{"Text", 32, &Oriel_Mon_Obj::Text}, {"Link", 32, &Oriel_Mon_Obj::NachText}});
    return f;
}

// Sends the button event straight to the window's handler and returns when it has been handled. A
// modal dialog opened by that handler has thus been answered and closed before klick returns. Id
// and event object are both set, so handlers that look at either one find the button.
void klick(wxWindow* w)
{
    wxCommandEvent e(wxEVT_BUTTON, w->GetId());
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

}  // namespace

TEST(Feldgrenzen, OkWithoutAnEditKeepsEveryStoredTextWhole)
{
    for (const Feld& f : alle_Felder()) {
        // At the limit, one beyond it, and far beyond it.
        std::vector<size_t> laengen = {300};
        // At limit 33 the lengths are 33, 34 and 106: the longest text that may be typed, the
        // first that may not, and one more than three times as long.
        if (f.grenze)
            laengen = {f.grenze, f.grenze + 1, 3 * f.grenze + 7};
        for (size_t n : laengen) {
            SCOPED_TRACE((f.name + wxString::Format(", %zu Zeichen", n)).utf8_string());
            // A new page for each length, so undo steps of an earlier round cannot count in this
            // one.
            objtest::Testseite seite;
            Objekt* o = f.mache(Text_der_Laenge(n));
            ASSERT_TRUE(seite.aktuell->add_Objekt(o, false));
            // Both reference values are taken after add_Objekt, so whatever adding the object
            // changes is not mistaken for an effect of the dialog.
            const std::string vorher = xml_form(*o);
            const int schritte = seite.aktuell->count_Undo();
            int dialoge = 0;
            // For a state text the hook is entered a second time while its first call is still
            // running: the click opens the state's dialog, which gets its OK first, then the
            // object's dialog gets its own.
            objtest::DialogHook hook([&](wxDialog* d) {
                ++dialoge;
                // Null for every other kind of dialog, the state's own included, so the button is
                // pressed just once.
                auto* zustaende = dynamic_cast<MyToggle_Obj_prop*>(d);
                if (f.Zustandsdialog && zustaende)
                    klick(zustaende->button_text_props);
                return int(wxID_OK);
            });
            bearbeite_Eigenschaften(*o, seite.aktuell);
            // Guards the two checks below, which would also pass if no dialog had opened at all.
            EXPECT_EQ(dialoge, f.Zustandsdialog ? 2 : 1);
            EXPECT_EQ(xml_form(*o), vorher);
            EXPECT_EQ(seite.aktuell->count_Undo(), schritte);
        }
    }
}

}  // namespace Feldgrenzen_guitest
