#pragma once
// The entries of a value-dependent text: one complete text part per state,
// in the text kind of the object's family (T is Text_Basis_Pontor or
// Text_Basis_Qztech). The part holds the entries, the preview state's copy
// into the displayed text and its drawing, a state's preview as the
// value-dependent dialog shows it and their translatable texts; the object
// mixes it in beside its Toggle_Basis, which holds the count and the
// thresholds. Its XML list is the composition part toggle::Textliste
// (Toggle_Eintraege.h); the dialog itself is Zustandstexte_Dialog.h's.
#include "Basis/XmlZiel.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Dialogwerte.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Toggle_Eintraege.h"
#include "Objekt/Uebersetzbare_Felder.h"

class wxXmlNode;

// The web pages' form of an entry's text part: the older names "txt" and
// "colour", the font as its legacy description (read back by the text part's
// own reader, which knows both names).
void save_xml_Webeintrag(XmlZiel element, const Text_attributes& text);

template <class T>
class Zustandstexte
{
public:
    T entries[Toggle_Basis::MAX_EINTRAEGE];

    // Every entry the text "Text".
    Zustandstexte()
    {
        for (T& e : entries)
            e.Text = uebersetzt("Text");
    }

    // The displayed text takes the preview entry's text, font (in the kind it
    // holds), colours, alignment and background flag, not its prefix and suffix.
    void zeige_Vorschau(Text_attributes& anzeige, const Toggle_Basis& zustand) const
    {
        const T& e = entries[zustand.get_preview_index()];
        anzeige.Text = e.Text;
        uebernimm_Schrift(anzeige, e);
        anzeige.align = e.align;
        anzeige.font_colour = e.font_colour;
        anzeige.back_colour = e.back_colour;
        anzeige.invisible = e.invisible;
    }

    // The preview state on the canvas: the name "animierter Text" after the
    // value, the displayed text at the object's anchor (the object takes the
    // drawn extent), its frame and label, and the check mark 3 pixels right
    // of `marke` (the object's left or its drawn left) unless Shift, Alt or
    // the grid is on.
    template <class K>
    void zeichne_Zustand(wxDC& dc, K& k, int32_t Objekt::*marke, bool selected, bool shift, bool alt_oder_raster)
    {
        k.show_preview();
        const Gezeichneter_Name name(k.Bezeichnung, toggle::Name(uebersetzt("animierter Text"), k.can_bez));
        int left = k.x_l, right = k.x_l, right2 = k.x_l, bottom = k.y_o;
        zeichne_Text(dc, static_cast<T&>(k), k.x_l, k.y_o, &left, &right, &right2, &bottom);
        k.shown_x_l = left;
        k.shown_x_r = right;
        k.x_r = right2;
        k.y_u = bottom;
        zeichne_Textrahmen(dc, k, selected, shift, alt_oder_raster, alt_oder_raster);
        if (!shift && !alt_oder_raster)
            zeichne_Pruefmarke(dc, k.*marke + 3, k.y_o + 5, k);
    }

    // The text of each of the first `anz` entries, at most `laenge` characters.
    Uebersetzbare_Felder uebersetzbare_Texte(int anz, int laenge)
    {
        Uebersetzbare_Felder felder;
        for (int i = 0; i < anz; ++i)
            felder.push_back({&entries[i].Text, laenge});
        return felder;
    }

    // The state's text in the family's font, anchored by its alignment, black
    // on white, drawn at 1:1 and scaled to the window: the dialog's preview
    // of a state.
    static wxBitmap zeichne_Zustandstext(const Zustandstext& zustand, double scale, const wxColour&)
    {
        T text;
        aus_Zustandstext(zustand, text);
        return toggle::Textvorschau(text.align, scale, [&text](wxDC& dc, int x) {
            int l = 0, r = 0, r2 = 0, u = 0;
            zeichne_Text(dc, text, x, 5, &l, &r, &r2, &u);
        });
    }

private:
    static void uebernimm_Schrift(Text_attributes& anzeige, const Text_Basis_Pontor& e)
    {
        anzeige.set_font_desc(e.get_font_desc());
    }
    static void uebernimm_Schrift(Text_attributes& anzeige, const Text_Basis_Qztech& e)
    {
        anzeige.set_font_number(e.get_pixel_font());
    }
    static void zeichne_Text(wxDC& dc, Text_Basis_Pontor& t, int x, int y, int* l, int* r, int* r2, int* u)
    {
        t.draw_TrueType_text(dc, x, y, l, r, r2, u);
    }
    static void zeichne_Text(wxDC& dc, Text_Basis_Qztech& t, int x, int y, int* l, int* r, int* r2, int* u)
    {
        t.draw_pixel_text(dc, x, y, l, r, r2, u);
    }
};
