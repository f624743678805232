#pragma once
// The text pages of the text-page benchmarks: a page of 20 lines (a heading,
// value lines with their labels, buttons, links to the next pages and a
// closing text). Shared by bench_textfo and bench_gross.
#include "../familienbench.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"

namespace textfobench {

// Page s of a project of `seiten` pages.
inline void fuelle(Projekt& p, int s, int seiten)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    sv->create_Seite(4, 128, 64, false, *wxWHITE, p.get_GlobaleEinstellungen());
    Objektliste* liste = hvbench::letzte_Seite(p)->get_aktuelle_Liste();
    auto text = [&](const wxString& t, uint32_t font, uint32_t align) {
        auto* z = new Text_Obj_TextFo();
        z->Text = t;
        z->set_font_number(font);
        z->align = align;
        liste->add_Objekt(z, false);
    };
    text(wxString::Format("Heizkreis %d", s + 1), 24, 1);
    for (int i = 0; i < 5; ++i) {
        text(wxString::Format("Sensor %d", i + 1), 23, 0);
        auto* w = Value_Obj_TextFo::Value_Obj_TextFo_values(s % 30 + 1, 0x2010 + i, i + 1,
                                                            wxString::Format("Wert %d", i), 0, 135, "w", i, -1, -1);
        w->VorText = "T ";
        w->NachText = " C";
        w->numb_comma = 1;
        liste->add_Objekt(w, false);
    }
    for (int i = 0; i < 3; ++i) {
        auto* b = Button_Obj_TextFo::Button_Obj_TextFo_values(
            s % 30 + 1, 0x3000 + i, 1, wxString::Format("Modus %d", i), 0, 135, 0, i, -1, -1, -1);
        b->Text = "Aus";
        b->set_Text2("Ein");
        liste->add_Objekt(b, false);
    }
    for (int i = 0; i < 4; ++i) {
        auto* l = new Link_Obj_TextFo();
        l->Text = wxString::Format("weiter zu %d", (s + i + 1) % seiten + 1);
        l->Ziel = (s + i + 1) % seiten + 1;
        liste->add_Objekt(l, false);
    }
    text("Ende", 23, 2);
    text(wxString::Format("Seite %d von %d", s + 1, seiten), 23, 2);
}

}  // namespace textfobench
