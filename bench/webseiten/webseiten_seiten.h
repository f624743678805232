#pragma once
// The pages of the two web page families for the benchmarks: the logger's
// online schema (a GIF of 800 x 600 per page with 24 logger values, 8 free
// texts and a refresh link) and the web-monitoring pages (a PNG of 1024 x 768
// per page with 20 live values, 6 texts, 2 links and the sample time). Every
// page has a picture file of its own, of BILDER contents. Shared by
// bench_webseiten and bench_gross.
#include "../familienbench.h"
#include <wx/palette.h>
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/Quendel/Quendel_Obj.h"

namespace webseitenbench {

constexpr int BILDER = 10;  // distinct pictures, each page has a file of its own

// A plant drawing: white ground, coloured boxes and pipes; `verlauf` adds a
// shaded panel (a photo in the picture) to its lower half.
inline wxImage Bild(int w, int h, int n, bool verlauf)
{
    wxImage bild(w, h);
    bild.SetRGB(wxRect(0, 0, w, h), 255, 255, 255);
    for (int k = 0; k < 24; ++k) {
        const int x = (k * 97 + n * 41) % (w - 120), y = (k * 53 + n * 29) % (h - 90);
        bild.SetRGB(wxRect(x, y, 100 + k % 3 * 10, 70), (unsigned char)(40 * k), (unsigned char)(200 - 7 * k),
                    (unsigned char)(60 + 8 * n));
        bild.SetRGB(wxRect(x + 100, y + 30, w - x - 100, 6), 30, 30, 30);
    }
    if (verlauf) {
        unsigned char* d = bild.GetData();
        for (int y = h / 2; y < h; ++y)
            for (int x = w / 4; x < w * 3 / 4; ++x) {
                unsigned char* p = d + (size_t(y) * w + x) * 3;
                p[0] = (unsigned char)(x * 255 / w);
                p[1] = (unsigned char)(y * 255 / h);
                p[2] = (unsigned char)((n * 25 + (x ^ y) / 16) & 0xFF);
            }
    }
    return bild;
}

// Page pictures "<ordner>/bild<s>.<ending>", one file per page, of BILDER contents.
inline std::vector<wxString> Seitenbilder(const wxString& ordner, int seiten, int w, int h, bool gif)
{
    std::vector<std::string> inhalte;
    for (int n = 0; n < BILDER; ++n) {
        wxImage bild = Bild(w, h, n, !gif);
        const wxString datei = ordner + wxString::Format("/vorlage%d", n);
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
        if (gif) {
            // A palette of every colour the drawing uses (the quantizer leaves
            // unused entries undefined, which would make the files differ).
            unsigned char r[256], g[256], b[256];
            for (int k = 0; k < 256; ++k)
                r[k] = g[k] = b[k] = (unsigned char)k;
            r[0] = g[0] = b[0] = 255;
            r[1] = g[1] = b[1] = 30;
            for (int k = 0; k < 24; ++k)
                r[k + 2] = (unsigned char)(40 * k), g[k + 2] = (unsigned char)(200 - 7 * k),
                      b[k + 2] = (unsigned char)(60 + 8 * n);
            bild.SetPalette(wxPalette(256, r, g, b));
            bild.SaveFile(datei, wxBITMAP_TYPE_GIF);
        } else {
            bild.SaveFile(datei, wxBITMAP_TYPE_PNG);
        }
        inhalte.push_back(hvtest::read_file(datei));
    }
    std::vector<wxString> pfade;
    for (int s = 0; s < seiten; ++s) {
        const wxString pfad = ordner + wxString::Format("/bild%d.%s", s, gif ? "gif" : "png");
        std::FILE* f = std::fopen(pfad.utf8_str(), "wb");
        const std::string& inhalt = inhalte[size_t(s % BILDER)];
        if (!f || std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "could not write %s\n", static_cast<const char*>(pfad.utf8_str()));
            std::exit(1);
        }
        pfade.push_back(pfad);
    }
    return pfade;
}

template <class T>
T* Text(int x, int y, const char* schrift, uint32_t farbe)
{
    auto* t = new T();
    t->x_l = x, t->y_o = y, t->x_r = x + 90, t->y_u = y + 18;
    t->font = wxString(schrift);
    t->font_colour = farbe;
    return t;
}

// 24 logger values (codes with and without unit), 8 free texts, a refresh link.
inline void Onlineschema(Projekt& p, int s, const wxString& bild)
{
    Onlineschema_Quendel* q = Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, &p, bild);
    q->set_Name(wxString::Format("Schema %d", s + 1));
    q->set_Titel(wxString::Format("Anlage %d \"Nord\"", s + 1));
    // The path the logger's web page names (it goes into the page, so not the temporary folder's).
    q->set_Grafikpfad(wxString::Format("C:\\Anlagen\\bild%d.gif", s));
    q->set_Grafikpfad_amQuendel(s % 2);
    q->set_Refresh_Zeit(s % 9);
    q->set_Refresh_Link("Messwerte aktualisieren");
    Objektliste* liste = q->get_aktuelle_Liste();
    for (int o = 0; o < 32; ++o) {
        const int x = (o % 4) * 190 + 10, y = (o / 4) * 70 + 20;
        if (o % 4 == 3) {
            auto* t = Text<Quendel_Obj>(x, y, "DejaVu Sans Bold 10", 0x0000FF);
            t->Sondertype = Quendel_Obj::FREITEXT;
            t->Text = wxString::Format("Kessel %d & <Haus>", o);
            liste->add_Objekt(t, false);
        } else {
            auto* w = Text<CAN_Quendel_Obj>(x, y, o % 2 ? "DejaVu Sans 12" : "DejaVu Sans Italic 9", 0xFF8040);
            w->can_knoten = o % 62 + 1;
            w->can_index = 0x2000 + o;
            w->can_subindex = o % 8;
            w->VorText = wxString::Format("T%d: ", o);
            w->NachText = wxString::FromUTF8(" \xC2\xB0"
                                             "C");
            w->Text = "20,0";
            w->Einheit = o % 2;
            w->align = o % 5 == 0 ? 1 : 0;
            w->invisible = o % 3 ? 1 : 0;
            w->back_colour = 0xE0E0E0;
            liste->add_Objekt(w, false);
        }
    }
    p.get_Seitenverwaltung()->add_Seite(q, true);
}

// 20 live values (digital and analog), 6 texts, 2 links, the sample time.
inline void Monitoring(Projekt& p, int s, const wxString& bild)
{
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, bild, &p);
    m->set_Name(wxString::Format("Anlage %d", s + 1));
    m->set_Titel(wxString::Format("Heizung <%d>", s + 1));
    m->set_Systemnr("12-34");
    m->set_Refresh_Zeit(s % 9);
    m->set_String_Ein("Ein");
    m->set_String_Aus("Aus");
    Objektliste* liste = m->get_aktuelle_Liste();
    for (int o = 0; o < 29; ++o) {
        const int x = (o % 4) * 240 + 20, y = (o / 4) * 90 + 30;
        Oriel_Mon_Obj* obj;
        if (o < 20) {
            auto* w = Text<CAN_Oriel_Mon_Obj>(x, y, "DejaVu Sans 10", 0);
            w->Syntax = wxString::Format(o % 2 ? "d%d" : "a%d", o);
            w->Analog_Digital = o % 2;
            w->VorText = wxString::Format("Wert %d: ", o);
            w->NachText = o % 2 ? wxString()
                                : wxString::FromUTF8(" \xC2\xB0"
                                                     "C");
            w->align = o % 5 == 0 ? 1 : 0;
            w->invisible = o % 3 ? 1 : 0;
            w->back_colour = 0xC0C0C0;
            obj = w;
        } else if (o < 26) {
            obj = Text<Oriel_Mon_Obj>(x, y, "DejaVu Sans Bold 10", 0x0000FF);
            obj->Sondertype = Oriel_Mon_Obj::TEXT;
            obj->Text = wxString::Format("Kessel %d", o);
        } else if (o < 28) {
            obj = Text<Oriel_Mon_Obj>(x, y, "DejaVu Sans 9", 0xFF0000);
            obj->Sondertype = Oriel_Mon_Obj::LINK;
            obj->Text = "Hilfe";
            obj->NachText = wxString::Format("hilfe%d.html?a=1&b=2", o);
        } else {
            obj = Text<Oriel_Mon_Obj>(x, y, "DejaVu Sans 9", 0);
            obj->Sondertype = Oriel_Mon_Obj::ABTASTZEIT;
        }
        liste->add_Objekt(obj, false);
    }
    p.get_Seitenverwaltung()->add_Seite(m, true);
}

}  // namespace webseitenbench
