#pragma once
// The web-text rows every web-text dialog shares (Webtext_Zeilen.h), bound to
// the text part's properties, for any dialog with the same accessors: the
// prefix, text and suffix rows, and the format rows (font, font colour,
// alignment, background, transparency). The colours are stored as 24-bit
// colour words, the font as its native description.
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext.h"
#include "Objekt/Webtext_Zeilen.h"
#include <wx/font.h>

namespace webtext {

// A colour word's property (of either signedness) shown in the picker `setze`, read back from `hole`.
template <class D>
Steuerbindung<D> Farbbindung(const char* eigenschaft, void (D::*setze)(const wxColour&),
                             wxColour (D::*hole)() const)
{
    return {eigenschaft,
            [setze](D& d, const Eigenschaftswert& w) {
                uint32_t wort = 0;
                if (dialogbindung_detail::als_Steuerwert(w, wort))
                    (d.*setze)(rgb_zu_Farbe(wort));
            },
            [hole](D& d) { return Eigenschaftswert(Farbwort((d.*hole)())); }};
}

// The font description shown as its font (the default font for none, nothing
// for a description that makes no font), read back as the chosen font's.
template <class D>
Steuerbindung<D> Schriftbindung(void (D::*setze)(const wxFont&), wxFont (D::*hole)() const)
{
    return {"font",
            [setze](D& d, const Eigenschaftswert& w) {
                if (const Schriftwert* s = std::get_if<Schriftwert>(&w)) {
                    Text_attributes t;
                    t.font = *s;
                    const wxFont f = Webtext_Schrift(t);
                    if (f.IsOk())
                        (d.*setze)(f);
                }
            },
            [hole](D& d) { return Eigenschaftswert(Schriftwert((d.*hole)().GetNativeFontInfoDesc())); }};
}

// A text row of the dialog's shared rows (declared in its base, so through
// functions).
template <class D, class S, class H>
Steuerbindung<D> Textzeile(const char* eigenschaft, S setze, H hole)
{
    return {eigenschaft,
            [setze](D& d, const Eigenschaftswert& w) {
                if (const wxString* text = std::get_if<wxString>(&w))
                    setze(d, *text);
            },
            [hole](D& d) { return Eigenschaftswert(hole(d)); }};
}

// Prefix, text and suffix.
template <class D>
const Dialogbindung<D>& Textbindung()
{
    static const Dialogbindung<D> bindung{
        Textzeile<D>(
            "VorText", [](D& d, const wxString& t) { d.set_VorText(t); }, [](D& d) { return d.get_VorText(); }),
        Textzeile<D>(
            "Text", [](D& d, const wxString& t) { d.set_Text(t); }, [](D& d) { return d.get_Text(); }),
        Textzeile<D>(
            "NachText", [](D& d, const wxString& t) { d.set_NachText(t); }, [](D& d) { return d.get_NachText(); }),
    };
    return bindung;
}

// The format rows. `ausrichtung` reads the alignment back as the one handed
// in while the list shows none, so that such an alignment stays.
template <class D>
Dialogbindung<D> Formatbindung(int (D::*ausrichtung)() const)
{
    return {
        Schriftbindung<D>(&D::set_font, &D::get_font),
        Farbbindung<D>("font_colour", &D::set_font_colour, &D::get_font_colour),
        {"align", &D::set_align, ausrichtung},
        Farbbindung<D>("back_colour", &D::set_back_colour, &D::get_back_colour),
        {"invisible", &D::set_transparent, &D::get_transparent},
    };
}

}  // namespace webtext
