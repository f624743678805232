// The project files the page conversion makes, byte for byte: a page of each
// source family holding an object of every class, converted in each of the six
// directions and saved. The expected files were written by the conversion as it
// stood when the converters were moved out of the object classes.
#include "Verwaltung/Seitenkonvertierung.h"
#include "support/projektfenster.h"
#include "Basis/Fortschritt.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "projekt_testhilfen.h"
#include "support/gui_helpers.h"
#include <functional>
#include <memory>
#include <regex>
#include <vector>

namespace Seitenkonvertierung_Ausgabe_test {

namespace {

// Distinct values in every part an object has, so that a field taken from the
// wrong place shows in the file.
void fuelle(Objekt* o, int i)
{
    o->x_l = 10 + 7 * i;
    o->y_o = 12 + 5 * i;
    o->x_r = o->x_l + 60 + i;
    o->y_u = o->y_o + 20 + i;
    o->Sperre = i % 3;
    if (auto* t = dynamic_cast<Text_attributes*>(o)) {
        t->Text = wxString::Format("Text %d", i);
        t->VorText = wxString::Format("vor%d ", i);
        t->NachText = wxString::Format(" nach%d", i);
        t->font_colour = uint32_t(0x1234 + 97 * i);
        t->back_colour = uint32_t(0x0841 * (i % 5));
        t->align = uint32_t(i % 3);
        if (t->has_font_number())
            t->set_font_number(uint32_t(i % 4));
    }
    if (auto* l = dynamic_cast<Text_Basis_Lirvo*>(o)) {
        l->font_size_a = uint32_t(i % 5);
        l->font_colour_a = uint32_t(0x4321 + i);
        l->back_colour_a = uint32_t(0x0101 * i);
    }
    if (auto* c = dynamic_cast<CAN_attributes*>(o)) {
        c->can_knoten = 3 + i;
        c->can_index = 0x2000 + i;
        c->can_subindex = i % 7;
        c->dat_numb = 1;
        c->fkt_id = 40 + i;
        c->fkt_typ = 5 + i % 3;
        c->dev_id = 100 + i;
        c->anw_sp = i % 2;
        c->numb_comma = i % 3;
    }
    if (auto* b = dynamic_cast<Button_Obj_Lirvo*>(o)) {
        b->m_typ = 1;
        b->m_farbschema = 2;
        b->m_button1_farbe1 = 0x1111;
        b->m_button2_farbe2 = 0x2222;
        b->Text2 = "zwei";
    }
    if (auto* b = dynamic_cast<Button_Obj_Morsk*>(o)) {
        b->m_typ = 1;
        b->m_farbschema = 2;
        b->m_button1_farbe1 = 0x3333;
        b->m_button2_farbe2 = 0x4444;
        b->Text2 = "zwei";
    }
    if (auto* b = dynamic_cast<Button_Obj_Pontor*>(o)) {
        b->m_typ = 1;
        b->m_button1_farbe1 = 0x555555;
        b->m_button2_farbe2 = 0x666666;
    }
}

Pic_Obj* Bild(int type)
{
    wxImage i(4, 4);
    i.SetRGB(wxRect(0, 0, 4, 4), 10, 120, 200);
    auto* b = new Pic_Obj(wxBitmap(i));
    b->Type = type;
    return b;
}

// One object of every class a page can hold, the link areas in each of their kinds.
std::vector<Objekt*> jede_Klasse()
{
    std::vector<std::function<Objekt*()>> macher = {
        [] { return new CAN_Text(); },
        [] { return new CAN_Obj(); },
        [] { return new Button_Obj_Lirvo(); },
        [] { return new CAN_Qztech_Text(); },
        [] { return new CAN_Qztech_Obj(); },
        [] { return new Button_Obj_Morsk(); },
        [] { return new Qztech_Sel_File(); },
        [] { return new Toggle_Text_Qztech(); },
        [] { return new wiz_accept_Obj(); },
        [] { return new Pontor_Obj(); },
        [] { return new CAN_Pontor_Obj(); },
        [] { return new Button_Obj_Pontor(); },
        [] { return new Toggle_Text_Obj(); },
        [] { return new PontorLinkObj(); },
        [] { return new LinkObj(); },
        [] {
            auto* l = new LinkObj();
            l->set_Sondertype(102);
            return l;
        },
        [] {
            auto* l = new LinkObj();
            l->set_Sondertype(103);
            return l;
        },
        [] { return Bild(0); },
        [] { return new Toggle_Img_Obj(); },
        [] { return new Rectangle_Obj(); },
        [] { return new Circle_Obj(); },
        [] { return new Linie_Obj("Linie"); },
        [] { return new Toggle_Link(); },
        [] { return new PM_Obj(); },
    };
    std::vector<Objekt*> v;
    int i = 0;
    for (auto& m : macher) {
        Objekt* o = m();
        fuelle(o, i++);
        v.push_back(o);
    }
    return v;
}

// The file without what differs from run to run: the project's folder and the
// names the pictures made from bitmaps get from their addresses.
std::string ohne_Ortsangaben(const std::string& datei, const wxString& ordner)
{
    std::string s = std::regex_replace(datei, std::regex("Symb[0-9]+\\.png"), "Symb.png");
    const std::string o = ordner.utf8_string();
    for (size_t p = s.find(o); p != std::string::npos; p = s.find(o, p))
        s.replace(p, o.size(), "ORDNER");
    return s;
}

class Seitenkonvertierung_Ausgabe : public hvtest::ProjektTest
{
protected:
    std::unique_ptr<Projekt> neues(const wxString& ordner)
    {
        wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(ordner, "Projekt"), nullptr);
    }
};

TEST_F(Seitenkonvertierung_Ausgabe, EveryClassInEveryDirectionSavesTheSameProjectFile)
{
    struct Fall
    {
        int befehl;
        int quelle;
        int format_FO;
        wxSize groesse;
    } faelle[] = {
        {1005, 3, 1, {480, 272}},  {1006, 3, 1, {480, 272}}, {1007, 0, 0, {1024, 768}},
        {1008, 0, 0, {1024, 768}}, {1009, 2, 1, {800, 600}}, {1010, 2, 0, {800, 600}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const Konvertierung* k = finde_Konvertierung(f.befehl);
        ASSERT_NE(k, nullptr);
        auto quelle = neues(tmp.file(wxString::Format("q%d", f.befehl)));
        auto ziel = neues(tmp.file(wxString::Format("z%d", f.befehl)));
        quelle->get_GlobaleEinstellungen()->format_FO = f.format_FO;
        ziel->get_GlobaleEinstellungen()->format_FO = f.format_FO;
        Seitenverwaltung& qv = *quelle->get_Seitenverwaltung();
        ASSERT_TRUE(
            qv.create_Seite(f.quelle, f.groesse.x, f.groesse.y, true, *wxWHITE, quelle->get_GlobaleEinstellungen()));
        Anzeigeseite* s = qv.get_Seite(0);
        s->set_Name("Alle");
        // The source page takes what it can of each class, converting the
        // other families' objects as a drop does.
        for (Objekt* o : jede_Klasse())
            if (!s->get_aktuelle_Liste()->add_Objekt(o, false))
                delete o;
        ASSERT_EQ(konvertiere_Seiten(*k, *quelle, *ziel, nullptr), 1);
        Fortschrittsdialoge fortschritt(rahmen);
        ASSERT_TRUE(ziel->save_xml("", &fortschritt));
        const wxString ordner = tmp.file(wxString::Format("z%d", f.befehl));
        const std::string gespeichert = ohne_Ortsangaben(hvtest::read_file(ordner + "/Projekt.xml"), ordner);
        const wxString erwartet_pfad =
            wxString(HV_SOURCE_DIR) + wxString::Format("/tests/Verwaltung/daten/Konvertierung_%d.xml", f.befehl);
        const std::string erwartet = hvtest::read_file(erwartet_pfad);
        if (gespeichert != erwartet) {
            // Beside the build, for a look at the difference.
            wxFile aus(wxString(HV_BIN_DIR) + wxString::Format("/Konvertierung_%d.xml", f.befehl), wxFile::write);
            aus.Write(gespeichert.data(), gespeichert.size());
        }
        EXPECT_FALSE(erwartet.empty());
        EXPECT_EQ(gespeichert, erwartet);
    }
}

}  // namespace

}  // namespace Seitenkonvertierung_Ausgabe_test
