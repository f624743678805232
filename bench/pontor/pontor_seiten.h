#pragma once
// The interface device's pages of the benchmarks: 800 x 480 with six rows of
// six objects, one of every kind an installer's page has in each row, or a
// part of the rows. Shared by bench_pontor and bench_gross.
#include "../familienbench.h"
#include <wx/bitmap.h>
#include <wx/mstream.h>
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"

namespace pontorbench {

// A small symbol picture: a gradient with a frame, different for each `art`.
inline wxImage Symbol(int art)
{
    wxImage b(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool rand = x < 2 || y < 2 || x > 45 || y > 45;
            b.SetRGB(x, y, rand ? 0 : (x * 5 + art * 70) & 0xFF, rand ? 0 : (y * 5) & 0xFF, rand ? 0 : 40 * art);
        }
    return b;
}

inline Bilddaten PNG_Bytes(const wxImage& b)
{
    wxMemoryOutputStream s;
    b.SaveFile(s, wxBITMAP_TYPE_PNG);
    auto bytes = std::make_shared<std::vector<unsigned char>>(s.GetLength());
    s.CopyTo(bytes->data(), bytes->size());
    return bytes;
}

// Page s of `seiten`: `reihen` of the six rows (all six: 36 objects, six of
// every kind), spread over the page. With `mit_bildern` false the
// value-dependent pictures are value-dependent texts and the pictures shapes:
// the project without any picture file.
inline void fuelle(Projekt& p, int s, int seiten, bool mit_bildern, int reihen = 6)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    sv->create_Seite(2, 800, 480, false, *wxWHITE, p.get_GlobaleEinstellungen());
    Anzeigeseite* seite = hvbench::letzte_Seite(p);
    Objektliste* liste = seite->get_aktuelle_Liste();
    static const Bilddaten bilder[3] = {PNG_Bytes(Symbol(0)), PNG_Bytes(Symbol(1)), PNG_Bytes(Symbol(2))};
    for (int o = 0; o < 6 * reihen; ++o) {
        const int n = o / 6 * 6 / reihen + 6 / reihen / 2;  // the row: the one of its kind on the page
        const int x = (o % 6) * 130 + 10, y = n * 78 + 10;
        Objekt* obj = nullptr;
        switch (o % 6) {
        case 0: {
            auto* t = new Pontor_Obj();
            t->x_l = x, t->y_o = y, t->Sondertype = 100, t->Text = wxString::Format("Kreis %d", n + 1);
            t->set_font_desc(n % 2 ? "DejaVu Sans 12" : "DejaVu Sans 9");
            obj = t;
            break;
        }
        case 1: {
            auto* w = new CAN_Pontor_Obj();
            w->x_l = x, w->y_o = y, w->Sperre = n % 2 ? 10 : 0;
            w->can_knoten = n + 1, w->can_index = 0x2000 + o, w->can_subindex = 1, w->dev_id = 128;
            w->set_font_desc("DejaVu Sans 12");
            obj = w;
            break;
        }
        case 2: {
            auto* b = hvbench::platziert(new Button_Obj_Pontor(), x, y, 100, 30);
            b->can_knoten = n + 1, b->can_index = 0x3000 + o, b->can_subindex = 1, b->dev_id = 128;
            b->set_font_desc("DejaVu Sans 9"), b->Text = "An", b->Text2 = "Aus";
            obj = b;
            break;
        }
        case 3:
            if (n < 3 || !mit_bildern) {
                auto* t = new Toggle_Text_Obj();
                t->x_l = x, t->y_o = y, t->anz = 3;
                t->can_knoten = n + 1, t->can_index = 0x4000 + o, t->dev_id = 128;
                const char* const zustaende[3] = {"kalt", "warm", "heiss"};
                for (int i = 0; i < 3; ++i) {
                    t->entries[i].Text = zustaende[i];
                    t->entries[i].set_font_desc("DejaVu Sans 9");
                    t->values[i] = 10 * (i + 1);
                }
                obj = t;
            } else {
                auto* t = hvbench::platziert(new Toggle_Img_Obj(), x, y, 48, 48);
                t->anz = 2, t->can_knoten = n + 1, t->can_index = 0x4000 + o, t->can_subindex = 1, t->dev_id = 128;
                for (int i = 0; i < 2; ++i) {
                    t->Bilder[i] = bilder[(n + i) % 3];
                    t->Pfad[i] = wxString::Format("symbol%d.png", (n + i) % 3);
                    t->values[i] = 10 * (i + 1);
                }
                obj = t;
            }
            break;
        case 4: {
            auto* l = hvbench::platziert(new PontorLinkObj(), x, y, 100, 40);
            l->Ziel = (s + n + 1) % seiten + 1;
            obj = l;
            break;
        }
        default:
            if (n < 3 && mit_bildern) {
                auto* b = new Pic_Obj(wxBitmap(Symbol(n)));
                b->x_l = x, b->y_o = y, b->x_r = x + 48, b->y_u = y + 48;
                obj = b;
            } else {
                obj = hvbench::platziert(n == 3 ? static_cast<Objekt*>(new Circle_Obj()) : new Rectangle_Obj(), x, y,
                                         100, 60);
            }
            break;
        }
        if (!liste->add_Objekt(obj, false))
            delete obj;
    }
}

}  // namespace pontorbench
