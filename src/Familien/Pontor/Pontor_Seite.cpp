// The interface-device page: its family row, construction, background,
// properties, page copies and its element of the project file.
#include "Basis/Wartezeiger.h"
#include "Familien/Pontor/Pontor_Seite.h"
#include "Familien/Pontor/Pontor_Tree.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/uebersetzt.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Pontor/Pontor_Standardformat.h"
#include "registry/Registry.h"
#include <wx/filename.h>
#include <wx/module.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>
#include <deque>

namespace {

// The backgrounds made last, by size, checkerboard and colour: the pages of a
// project mostly share them, and painting and converting a background took
// more than half of a page's load. The pages only draw from their
// background, never into it, so they share the bitmap.
struct Hintergrund
{
    int breite, hoehe;
    bool transparent;
    unsigned char r, g, b;  // not for a checkerboard
    wxBitmap bild;
};
std::deque<Hintergrund>* hintergruende = nullptr;

class PontorHintergrundModul : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        delete hintergruende;
        hintergruende = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(PontorHintergrundModul);
};
wxIMPLEMENT_DYNAMIC_CLASS(PontorHintergrundModul, wxModule);

// Painted pixel by pixel: the squares and the colour stay exact.
wxBitmap male_Hintergrund(int breite, int hoehe, bool transparent, const wxColour& farbe)
{
    wxImage bild(breite, hoehe, false);
    bild.SetRGB(wxRect(0, 0, breite, hoehe), 255, 255, 255);
    if (transparent) {
        for (int y = 0; y < hoehe; y += 10)
            for (int x = (y / 10) % 2 == 0 ? 0 : 10; x < breite; x += 20)
                bild.SetRGB(wxRect(x, y, std::min(10, breite - x), std::min(10, hoehe - y)), 192, 192, 192);
    } else {
        bild.SetRGB(wxRect(0, 0, breite, hoehe), farbe.Red(), farbe.Green(), farbe.Blue());
    }
    return wxBitmap(bild);
}

wxBitmap Hintergrund_von(int breite, int hoehe, bool transparent, const wxColour& farbe)
{
    if (!transparent && !farbe.IsOk())
        return male_Hintergrund(breite, hoehe, transparent, farbe);
    const unsigned char r = transparent ? 0 : farbe.Red(), g = transparent ? 0 : farbe.Green(),
                        b = transparent ? 0 : farbe.Blue();
    if (!hintergruende)
        hintergruende = new std::deque<Hintergrund>;
    for (const Hintergrund& h : *hintergruende)
        if (h.breite == breite && h.hoehe == hoehe && h.transparent == transparent && h.r == r && h.g == g && h.b == b)
            return h.bild;
    // A few: a page is made white before its stored colour is known.
    if (hintergruende->size() >= 4)
        hintergruende->pop_front();
    hintergruende->push_back(
        {breite, hoehe, transparent, r, g, b, male_Hintergrund(breite, hoehe, transparent, farbe)});
    return hintergruende->back().bild;
}

// The longest page name the translation memory keeps for it.
constexpr int MAX_NAME_UEBERSETZUNG = 255;

// A page element: the settings through the shared reader; an element of a
// project from before the free resolution brings its background file as a
// fixed picture and takes its size.
Anzeigeseite* lade_Pontor_Seite(const Seitenelement& e)
{
    auto* s = new Pontor_Seite(wxDefaultPosition, e.familienzahl, e.projekt, -1, 1024, 768, 0, *wxWHITE);
    XmlKnoten x = e.element;
    s->set_Name(x->GetAttribute("Name", s->get_Name()));
    s->set_SeitenNr(int(lies_Seitenzahl(x, "SeitenNr", s->get_SeitenNr())));
    s->lade_Einstellungen(x);
    if (lies_Seitenzahl(x, "Hintergr_global_oder_lokal", 1) == 0 && e.projekt)
        s->set_Hintergr_lokal(Pontor_Hintergrundfarbe_von(e.projekt));
    const int breite = int(lies_Seitenzahl(x, "Resolution_X", 0));
    const int hoehe = int(lies_Seitenzahl(x, "Resolution_Y", 0));
    if (breite > 0 && hoehe > 0) {
        s->set_Resolution(breite, hoehe, s->get_Transparent(), s->get_Hintergrundfarbe());
    } else {
        const wxString pfad = e.projektordner + wxFILE_SEP_PATH + s->get_Hintergrund_Dateiname();
        auto* bild = new Pic_Obj(pfad, wxFileName(pfad).GetFullName(), 0);
        // A background file that cannot be read is reported by the picture itself.
        if (bild->load_Image(true, e.projektordner, nullptr) == 0) {
            s->set_Transparent(0);
            s->set_Resolution(bild->x_r - bild->x_l, bild->y_u - bild->y_o, 0, s->get_Hintergrundfarbe());
            bild->set_Selectable(0);
            if (!s->get_aktuelle_Liste()->add_Objekt(bild, false))
                delete bild;
        } else {
            delete bild;
        }
    }
    s->set_UID(int(lies_Seitenzahl(x, "UID", -1)));
    return s;
}

// The interface device's row of the family table; 1002 exports the web pages
// into "Pontor".
Familie pontor()
{
    Familie f({familien::PONTOR, "Pontor", 2, &erzeuge_Baum<Pontor_Tree>, "Pontor_Seite", lade_Pontor_Seite,
               &erzeuge_Seite<Pontor_Seite>});
    f.seitenmenue = {{0, wxTRANSLATE("Bild laden...")}, {1, wxTRANSLATE("Einstellungen...")}};
    f.seitenname = "Pontor %d";
    f.vorschau = "Pontor (%i)";
    f.gezaehlt = true;
    f.speichertext = Familie::Speichertext::Seitenname;
    f.groesse_waehlbar = true;
    f.sperrmenue = Familie::Sperrmenue::benutzer;
    f.linkliste = Link_Basis::PONTOR_LINK;
    f.linkliste_aktualisiert = true;
    f.seitendialog = Familie::Seitendialog::Eigenschaften;
    f.reihenfolge = 1;
    f.export_befehle = {{1002, {{"Pontor", "*.*"}}, "tool_export_Pontor", {wxTRANSLATE("Pontor")}}};
    f.exportordner = "Pontor";
    f.dialoggruppe = {1, "Pontor ", wxTRANSLATE("Seite"), {}, "dlg_pontor.ico"};
    f.fensterplatz = 2;
    f.exporter = pontor_exportiere;
    return f;
}

const Familien_Eintrag eintrag(pontor());

// How drops from the interface-device tree land on the page: a button
// dragged onto a button gives it its bus value and type, a plain text onto a
// plain text its text; a value or button dragged onto a value-dependent
// object or a value-change button binds it. Links, lines, pictures and
// shapes are always placed.
Dropregeln Pontor_Dropregeln()
{
    Dropregeln r;
    r.ist_Button = [](const Objekt* o) { return dynamic_cast<const Button_Obj_Pontor*>(o) != nullptr; };
    r.ist_Wert = [](const Objekt* o) { return dynamic_cast<const CAN_Pontor_Obj*>(o) != nullptr; };
    // Values and buttons are texts too; the text rule is for the plain ones.
    r.ist_Text = [](const Objekt* o) {
        return dynamic_cast<const Pontor_Obj*>(o) && !dynamic_cast<const CAN_attributes*>(o);
    };
    r.landet_nie = [](const Objekt* o) {
        return dynamic_cast<const PontorLinkObj*>(o) || dynamic_cast<const Linie_Obj*>(o) ||
               dynamic_cast<const Pic_Obj*>(o) || dynamic_cast<const Geometrie_Obj*>(o);
    };
    r.set_Button_Typ = [](Objekt* ziel, const Objekt* quelle) {
        auto* z = dynamic_cast<Button_Obj_Pontor*>(ziel);
        auto* q = dynamic_cast<const Button_Obj_Pontor*>(quelle);
        if (z && q)
            z->set_m_typ(q->m_typ);
    };
    r.ist_Wertziel = ist_Wertzielobjekt;
    r.set_Wertname = set_Wertaenderung_Name;
    // The page's group update scales a group from the controller page's size
    // to this page's; the tree's bundles are made for this page.
    r.Buendel_abgleichen = false;
    return r;
}

// Gives a placed object, and the children of a group, the style last
// confirmed for its kind instead of its prototype's. True when a text,
// value or button directly in the group took it.
bool gib_Standardformat(Objekt* o, Registry& reg)
{
    if (auto* g = dynamic_cast<Gruppe_Obj*>(o)) {
        bool direkt = false;
        for (Objekt* k = g->get_Childs(); k; k = k->get_next()) {
            gib_Standardformat(k, reg);
            direkt = direkt || dynamic_cast<Pontor_Obj*>(k) != nullptr;
        }
        return direkt;
    } else if (auto* b = dynamic_cast<Button_Obj_Pontor*>(o)) {
        const Pontor_Buttonstil stil = read_Pontor_Buttonstil(reg);
        b->set_font_desc(stil.font);
        b->font_colour = stil.font_colour;
        b->Schriftart_aktiv = stil.font_aktiv;
        b->Schriftfarbe_aktiv = int32_t(stil.font_colour_aktiv);
    } else if (auto* tt = dynamic_cast<Toggle_Text_Obj*>(o)) {
        // Every state starts in the style of a fixed text, left-aligned.
        const Pontor_Textstil stil = read_Pontor_Textstil(reg, true);
        for (Text_Basis_Pontor& e : tt->entries) {
            e.set_font_desc(stil.font);
            e.font_colour = stil.font_colour;
            e.back_colour = stil.back_colour;
            e.invisible = stil.invisible;
            e.align = 0;
        }
        tt->show_preview();
    } else if (auto* t = dynamic_cast<Pontor_Obj*>(o)) {
        const Pontor_Textstil stil = read_Pontor_Textstil(reg, t->Sperre == 10);
        t->set_font_desc(stil.font);
        t->font_colour = stil.font_colour;
        t->back_colour = stil.back_colour;
        t->invisible = stil.invisible;
    } else if (auto* l = dynamic_cast<PontorLinkObj*>(o)) {
        apply_Link_Standardformat(*l);
    }
    return false;
}

class Pontor_Seitendrop : public Seitendrop
{
public:
    explicit Pontor_Seitendrop(Seitenbedienung* seite) : Seitendrop(seite, Pontor_Dropregeln()) {}
    std::unique_ptr<Seitendrop> clone() const override { return std::make_unique<Pontor_Seitendrop>(seite); }

protected:
    Dropergebnis drop_Objekt(Objekt* obj, int px, int py) override
    {
        if (marked_Ziel < 0) {
            const bool direkt_gestaltet = gib_Standardformat(obj, einstellungen);
            // A group fitted to the page takes its fonts to the page's size
            // too, unless its own texts already took the user's style.
            auto* gruppe = dynamic_cast<Gruppe_Obj*>(obj);
            if (gruppe && gruppe->get_IsTemp() != 5 && !direkt_gestaltet) {
                const wxSize g = get_Seite()->get_Groesse();
                scale_Pontor_Fonts(dynamic_cast<Pontor_Seite*>(get_Seite()), gruppe->get_Childs(),
                                   Pontor_Gruppenfaktor(g.x, g.y) * 0.8f);
            }
        }
        return Seitendrop::drop_Objekt(obj, px, py);
    }
};

}  // namespace

int Pontor_Seite::get_Seitentyp()
{
    return eintrag.familie().nummer;
}

Pontor_Seite::Pontor_Seite(const wxPoint& pos, int seiten_nr, Projekt* p, int uid, int breite, int hoehe,
                           int transparent, const wxColour& farbe)
    : Webeinstellungsseite(pos, wxSize(1024, 768), p, 3)
{
    set_Zoom(1.0);
    Hintergr_lokal = farbe.GetAsString(wxC2S_CSS_SYNTAX);
    Transparent = transparent;
    set_Resolution(breite, hoehe, Transparent, farbe);
    set_Seitendrop(new Pontor_Seitendrop(this));
    SeitenNr = seiten_nr;
    UID = uid;
    Name = wxString::Format(eintrag.familie().seitenname, SeitenNr);
}

Pontor_Seite::~Pontor_Seite() = default;

// ---- background ----

void Pontor_Seite::set_Resolution(int breite, int hoehe, int transparent, const wxColour& farbe)
{
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);
    set_Groesse(breite, hoehe);
    // Painted when it is first drawn or asked for: a page made white before
    // its stored size and colour are read is never painted so.
    Hintergrundbild.setze(breite, hoehe, [breite, hoehe, durchsichtig = transparent != 0, farbe] {
        return Hintergrund_von(breite, hoehe, durchsichtig, farbe);
    });
}

int Pontor_Seite::fit_Objekte()
{
    return fit_Bilder(Bildrand::bis_Seitenrand);
}

wxString Pontor_Seite::get_Hintergrund_Dateiname() const
{
    static const char* const endungen[4] = {".png", ".jpg", ".bmp", ".gif"};
    const char* endung = endungen[(Grafik_Format >= 0 && Grafik_Format < 4) ? Grafik_Format : 0];
    return wxString::Format("Pontor%c%d%s", wxFILE_SEP_PATH, SeitenNr, endung);
}

// ---- properties ----

void Pontor_Seite::uebernimm_Seitenwerte(const Webseitenwerte& werte)
{
    if (!werte.alle_Seiten) {
        apply_Eigenschaften(werte);
        return;
    }
    Wartezeiger warten;
    for (Anzeigeseite* s = erste_Seite_von(Seitenverwaltung_von(projekt)); s; s = s->get_next_Seite())
        if (auto* p = dynamic_cast<Pontor_Seite*>(s))
            p->apply_Eigenschaften(werte);
}

void Pontor_Seite::apply_Eigenschaften(const Webseitenwerte& werte)
{
    wxSize groesse;
    if (!uebernimm_Werte(werte, groesse))
        return;
    set_Resolution(groesse.x, groesse.y, Transparent, get_Hintergrundfarbe());
    redraw_all(zustand().Shift_gedrueckt, true);
    if (projekt)
        if (Seitenumgebung* u = get_Umgebung())
            u->resize_Canvas(int(groesse.x * get_Zoom()), int(groesse.y * get_Zoom()));
    fit_Objekte();
    redraw_all(zustand().Shift_gedrueckt, true);
}

bool Pontor_Seite::add_Bild(const wxString& pfad)
{
    return fuege_Seitenbild_ein(pfad, get_Resolution_X(), get_Resolution_Y(), Bildfehler::melden);
}

void Pontor_Seite::copy_page_properties(Anzeigeseite& andere)
{
    auto* p = dynamic_cast<Pontor_Seite*>(&andere);
    if (!p)
        return;
    uebernimm_Seite(*p);
    Refresh_Zeit = p->get_Refresh_Zeit();
}

Anzeigeseite* Pontor_Seite::create_leere_Kopie(Projekt* p, int uid)
{
    return new Pontor_Seite(wxDefaultPosition, 0, p, uid, get_Resolution_X(), get_Resolution_Y(), 0,
                            get_Hintergrundfarbe());
}

// ---- translation ----

std::vector<UebersetzbarerText>* Pontor_Seite::get_translatable_name()
{
    return biete_Texte({{&Name, MAX_NAME_UEBERSETZUNG}});
}

void Pontor_Seite::set_translatable_name(std::vector<UebersetzbarerText>* texte)
{
    if (texte)
        uebersetze_Felder({{&Name, MAX_NAME_UEBERSETZUNG}}, *texte);
}
