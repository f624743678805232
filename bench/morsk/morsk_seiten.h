#pragma once
// The controller pages of the controller benchmarks: an installer's page of
// 60 objects and its pictures, and the device file made comparable from one
// export to the next. Shared by bench_morsk and bench_gross.
#include "../familienbench.h"
#include <wx/mstream.h>
#include "Anzeigeseite/morsk_dekoder.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Geraetedateien/Morsk_Seitendatei.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Toggle_Img_Obj.h"

namespace morskbench {

using hvbench::platziert;

// A 48 x 48 picture with a pattern of its own, as PNG bytes.
inline std::string png(int muster)
{
    wxImage bild(48, 48);
    bild.InitAlpha();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            bild.SetRGB(x, y, (x * 5 + muster * 70) & 255, (y * 5) & 255, ((x ^ y) * 3 + muster) & 255);
            bild.SetAlpha(x, y, (x + y) % 7 ? 255 : 128);
        }
    wxMemoryOutputStream s;
    bild.SaveFile(s, wxBITMAP_TYPE_PNG);
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

// An installer's controller page of 60 objects, as the controller benchmark
// has it: 4 value-dependent pictures sharing two pictures over the project,
// 16 bus values, 12 buttons, 10 texts, 10 link areas and 10 shapes.
inline void regler60_Seite(Projekt& p, int s, int seiten, const wxString& aus, const wxString& ein)
{
    p.get_Seitenverwaltung()->create_Seite(3, 430, 242, true, *wxWHITE, p.get_GlobaleEinstellungen());
    Objektliste* liste = hvbench::letzte_Seite(p)->get_aktuelle_Liste();
    for (int o = 0; o < 60; ++o) {
        const int x = (o % 10) * 42 + 4, y = (o / 10) * 38 + 4;
        Objekt* obj;
        if (o < 4) {
            auto* t = platziert(new Toggle_Img_Obj(), x, y, 36, 30);
            t->Pfad[0] = aus;
            t->Pfad[1] = ein;
            t->load_Images(wxString(), nullptr);
            obj = t;
        } else if (o < 20) {
            obj = platziert(new CAN_Qztech_Obj(o % 62 + 1, 0x2000 + o, 1, wxString::Format("Wert %d", o), 0, -1, 0,
                                               "Wert", -1, -1, -1),
                            x, y, 38, 20);
        } else if (o < 32) {
            obj = platziert(new Button_Obj_Morsk(o % 62 + 1, 0x3000 + o, 1, "Taste", 0, -1, 4, -1, -1, -1), x, y, 38,
                            30);
        } else if (o < 42) {
            obj = new CAN_Qztech_Text(x, y, x + 38, y + 16, wxString::Format("Text %d/%d", s, o), 0);
        } else if (o < 52) {
            auto* l = platziert(new LinkObj(), x, y, 38, 20);
            l->Ziel = (s + o) % seiten + 1;
            obj = l;
        } else {
            obj = o % 2 ? platziert<Objekt>(new Circle_Obj(), x, y, 30, 30)
                        : platziert<Objekt>(new Rectangle_Obj(), x, y, 38, 24);
        }
        liste->add_Objekt(obj, false);
    }
}

// The controller file with its random IV zeroed and its ciphered head and
// tables deciphered: what stays the same from one export to the next.
inline void ohne_IV(hvbench::Dateien& dateien)
{
    const std::array<uint8_t, 32> schluessel = reglerdatei::Schluessel();
    for (auto& [name, inhalt] : dateien) {
        if (name.rfind("Morsk/", 0) != 0 || inhalt.size() < reglerdatei::TABELLEN_AN)
            continue;
        auto* d = reinterpret_cast<uint8_t*>(inhalt.data());
        const uint8_t* iv = d + reglerdatei::IV_AN;
        const std::vector<uint8_t> kopf =
            hvtest::entschluessele(d + reglerdatei::DATEIKOPF_AN, 16, iv, schluessel.data());
        const size_t dict = le::u16(kopf.data() + 10), dic2 = le::u16(kopf.data() + 12);
        if (reglerdatei::TABELLEN_AN + dict + dic2 > inhalt.size())
            continue;
        const std::vector<uint8_t> t1 =
            hvtest::entschluessele(d + reglerdatei::TABELLEN_AN, dict, iv, schluessel.data());
        const std::vector<uint8_t> t2 =
            hvtest::entschluessele(d + reglerdatei::TABELLEN_AN + dict, dic2, iv, schluessel.data());
        std::memcpy(d + reglerdatei::DATEIKOPF_AN, kopf.data(), kopf.size());
        std::memcpy(d + reglerdatei::TABELLEN_AN, t1.data(), t1.size());
        std::memcpy(d + reglerdatei::TABELLEN_AN + dict, t2.data(), t2.size());
        std::memset(d + reglerdatei::IV_AN, 0, 16);
    }
}

}  // namespace morskbench
