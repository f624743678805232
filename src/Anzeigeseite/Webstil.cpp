#include "Anzeigeseite/Webstil.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext.h"
#include <wx/font.h>
#include <cmath>
#include <map>
#include <variant>

namespace {

// What a text's style takes from its font.
struct Schriftstil
{
    bool ok = false;
    wxString schrift;
    int punkt = 0;
    bool kursiv = false, fett = false, unterstrichen = false;
};

Schriftstil Schriftstil_von(const Text_attributes& t)
{
    Schriftstil s;
    const wxFont f = Webtext_Schrift(t);
    if (f.IsOk()) {
        s.ok = true;
        // The face the object's description names, also one this machine lacks.
        const wxString desc = t.get_font_desc();
        s.schrift = desc.empty() ? f.GetFaceName() : Schriftname_von(desc);
        s.punkt = int(std::lround(f.GetFractionalPointSize()));
        s.kursiv = f.GetStyle() == wxFONTSTYLE_ITALIC;
        s.fett = (f.GetNumericWeight() + 50) / 100 * 100 == 700;
        s.unterstrichen = f.GetUnderlined();
    }
    return s;
}

}  // namespace

void setze_Webstil(Webstil& s, const Objekt& o, const Text_attributes& t)
{
    // Every save builds the style of every text, mostly of a few
    // descriptions: each is read into a font once. Without a description
    // the text has the system's font of the moment.
    // The description where the text holds it, and the read font where it
    // lies: a text's style copies the face name once.
    static std::map<wxString, Schriftstil> gelesen;
    const wxString* desc = std::get_if<wxString>(&t.font);
    Schriftstil ohne;
    const Schriftstil* f = &ohne;
    if (!desc || desc->empty()) {
        ohne = Schriftstil_von(t);
    } else {
        auto it = gelesen.find(*desc);
        if (it == gelesen.end()) {
            if (gelesen.size() >= 256)
                gelesen.clear();
            it = gelesen.emplace(*desc, Schriftstil_von(t)).first;
        }
        f = &it->second;
    }
    s = Webstil();
    if (f->ok) {
        s.schrift = f->schrift;
        s.punkt = f->punkt;
        s.kursiv = f->kursiv;
        s.fett = f->fett;
        s.unterstrichen = f->unterstrichen;
    }
    s.font_colour = t.font_colour;
    s.back_colour = t.back_colour;
    s.transparent = t.invisible != 0;
    s.align = int(t.align);
    s.x = o.x_l;
    s.y = o.y_o;
}
