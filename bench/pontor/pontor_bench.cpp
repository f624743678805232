// The interface device's project of 100 pages of 800 x 480 with 36 objects
// each, six of every kind an installer's page has: texts, bus values,
// buttons, value-dependent texts and pictures (three each), link areas, and
// pictures and shapes (three each). Its load and save against the XML
// document's own load and save of the same file, and its web export (command
// 1002, into "Pontor") against writing the same files durably; both with
// their floors measured in turns in the same run, and the export's SHA-256.
// Then the same project with value-dependent texts in place of the
// value-dependent pictures and shapes in place of the pictures, so without any
// picture file: the project save writes every picture of the first one as a
// file of its own (900 a save here), which the second leaves out.
// Needs a display: xvfb-run -a build/bench/bench_pontor [runs [pages]]
#include "../familienbench.h"
#include <wx/bitmap.h>
#include <wx/mstream.h>
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"

namespace {

int SEITEN = 100;  // a second argument sets it

// A small symbol picture: a gradient with a frame, different for each `art`.
wxImage Symbol(int art)
{
    wxImage b(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool rand = x < 2 || y < 2 || x > 45 || y > 45;
            b.SetRGB(x, y, rand ? 0 : (x * 5 + art * 70) & 0xFF, rand ? 0 : (y * 5) & 0xFF, rand ? 0 : 40 * art);
        }
    return b;
}

Bilddaten PNG_Bytes(const wxImage& b)
{
    wxMemoryOutputStream s;
    b.SaveFile(s, wxBITMAP_TYPE_PNG);
    auto bytes = std::make_shared<std::vector<unsigned char>>(s.GetLength());
    s.CopyTo(bytes->data(), bytes->size());
    return bytes;
}

// With `mit_bildern` false the value-dependent pictures are value-dependent texts
// and the pictures shapes: the project without any picture file.
void fuelle(Projekt& p, int s, bool mit_bildern)
{
    Seitenverwaltung* sv = p.get_Seitenverwaltung();
    sv->create_Seite(2, 800, 480, false, *wxWHITE, p.get_GlobaleEinstellungen());
    Anzeigeseite* seite = hvbench::letzte_Seite(p);
    Objektliste* liste = seite->get_aktuelle_Liste();
    static const Bilddaten bilder[3] = {PNG_Bytes(Symbol(0)), PNG_Bytes(Symbol(1)), PNG_Bytes(Symbol(2))};
    for (int o = 0; o < 36; ++o) {
        const int x = (o % 6) * 130 + 10, y = (o / 6) * 78 + 10;
        const int n = o / 6;  // the one of its kind on the page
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
            l->Ziel = (s + n + 1) % SEITEN + 1;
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

void miss(hvbench::Familienprojekt& u, const char* name, bool mit_bildern, int laeufe)
{
    const wxString datei = u.erzeuge(name, SEITEN, [mit_bildern](Projekt& p, int s) { fuelle(p, s, mit_bildern); });
    const char* was = mit_bildern ? "interface-device project, 36 objects a page"
                                  : "interface-device project, 36 objects a page, no picture files";
    const hvbench::Laden_Speichern ls = hvbench::miss_Laden_Speichern(u, datei, laeufe);
    if (hvbench::drucke_Laden_Speichern(was, SEITEN, ls))
        std::printf("%s: load + save toolkit floor 2.00x, ratio %.2fx\n", was, ls.beide().wand / ls.xml().wand);

    const std::string wie = std::string(mit_bildern ? "interface-device export (1002)"
                                                    : "interface-device export (1002), no picture files");
    auto p = u.neues_Projekt(datei);
    hvbench::Befund geladen;
    hvbench::Programm_laden(geladen, *p, datei);
    if (!hvbench::drucke_oder_Fehlschlag(wie, geladen, [] {}))
        return;
    const hvbench::Exportzeiten ex =
        hvbench::miss_Export(u, hvbench::Exportbefehl(*p, 1002), p->get_Projektordner(), {"Pontor/"}, laeufe);
    if (hvbench::drucke_Export(wie.c_str(), ex))
        std::printf("%s: export floor 3.00x, ratio %.2fx\n", wie.c_str(), ex.verhaeltnis());
}

}  // namespace

int main(int argc, char** argv)
{
    SEITEN = hvbench::seiten_aus(argc, argv, SEITEN);
    return hvbench::mit_wx(argc, argv, [](int laeufe) {
        hvbench::Familienprojekt u;
        miss(u, "pontor", true, laeufe);
        miss(u, "ohne", false, laeufe);
        return 0;
    });
}
