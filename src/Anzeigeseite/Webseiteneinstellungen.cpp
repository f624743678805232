/*
 * Carries a page's web settings between its fields, the Webseitenwerte record of the properties
 * dialog and the attributes of its XML element. Webeinstellungsseite builds on this with the work
 * that involves the page's objects and its family. A confirmed dialog passes through
 * uebernimm_Werte, which stores the settings and tells the caller whether size, colour or
 * transparency differ; saving goes through save_xml to schreibe_Seitenelement. The object work
 * runs on aktuelle_Liste, whose first heads the object chain and whose Auswahl is the index of the
 * selected object.
 */
#include "Anzeigeseite/Webseiteneinstellungen.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/Rueckfragen.h"
#include "Basis/Webkodierung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt_xml.h"
#include "registry/Registry.h"
#include <wx/xml/xml.h>

// ToLong succeeds only when the whole text is a number, so "12" gives 12 while "12px" and an empty
// text give vorgabe. The loader passes each field's present value as vorgabe, so a bad attribute
// changes nothing.
long lies_Seitenzahl(XmlKnoten e, const char* name, long vorgabe)
{
    wxString text;
    long wert = 0;
    return e->GetAttribute(name, &text) && text.ToLong(&wert) ? wert : vorgabe;
}

Webseitenwerte Webseiteneinstellungen::werte(const wxSize& groesse) const
{
    Webseitenwerte w;
    w.titel = Titel;
    w.grafikpfad = Grafikpfad;
    w.grafikpfad_amQuendel = Grafikpfad_amQuendel;
    w.refresh_zeit = Refresh_Zeit;
    w.refresh_link = Refresh_Link;
    w.grafik_format = Grafik_Format;
    w.hintergrundfarbe = Hintergr_lokal;
    w.transparent = Transparent;
    w.groesse = groesse;
    return w;
}

void Webseiteneinstellungen::aus_Werten(const Webseitenwerte& w)
{
    Titel = w.titel;
    Grafikpfad_amQuendel = w.grafikpfad_amQuendel;
    Grafikpfad = w.grafikpfad;
    if (w.refresh_zeit >= 0)
        Refresh_Zeit = w.refresh_zeit;
    Refresh_Link = w.refresh_link;
    if (w.grafik_format >= 0)
        Grafik_Format = w.grafik_format;
    Hintergr_lokal = w.hintergrundfarbe;
    Registry().write_string("Pontor_background_colour", Hintergr_lokal);
    Transparent = w.transparent;
}

void Webseiteneinstellungen::lade_Einstellungen(XmlKnoten x)
{
    Titel = x->GetAttribute("Titel", Titel);
    Grafikpfad = x->GetAttribute("Grafikpfad", Grafikpfad);
    Refresh_Link = x->GetAttribute("Refresh_Link", Refresh_Link);
    Grafikpfad_amQuendel = int(lies_Seitenzahl(x, "Grafikpfad_amQuendel", Grafikpfad_amQuendel));
    Refresh_Zeit = int(lies_Seitenzahl(x, "Refresh_Zeit", Refresh_Zeit));
    Grafik_Format = int(lies_Seitenzahl(x, "Grafik_Format", Grafik_Format));
    // The colour goes into the exported page's style sheet: only the forms
    // this program writes are taken from a project file. An empty one means
    // the page's default colour, which stays without a word.
    const wxString farbe = x->GetAttribute("Hintergr_lokal", Hintergr_lokal);
    if (ist_Farbtext(farbe))
        Hintergr_lokal = farbe;
    else if (!farbe.empty())
        melde(wxString::Format(uebersetzt("Die Seite \"%s\": Die Hintergrundfarbe \"%s\" ist keine gültige "
                                          "Farbe; es gilt %s."),
                               x->GetAttribute("Name"), farbe, Hintergr_lokal),
              Meldungstitel("1.080"), wxOK | wxICON_WARNING);
    Transparent = int(lies_Seitenzahl(x, "Transparent", Transparent));
}

// The setting names must stay the same as in lade_Einstellungen: an attribute it does not find
// leaves its field as it was, without a message.
void Webseiteneinstellungen::schreibe_Seitenelement(XmlZiel element, const char* typ, const wxString& name,
                                                    int seiten_nr, const wxSize& aufloesung, int uid, Objekt* erstes,
                                                    const wxString& projektordner, Vorlagendaten* vorlage) const
{
    element->AddAttribute("Typ", typ);
    element->AddAttribute("Name", name);
    element->AddAttribute("Titel", Titel);
    element->AddAttribute("Grafikpfad", Grafikpfad);
    element->AddAttribute("Refresh_Link", Refresh_Link);
    add_xml_int(element, "Grafikpfad_amQuendel", Grafikpfad_amQuendel);
    add_xml_int(element, "Refresh_Zeit", Refresh_Zeit);
    add_xml_int(element, "SeitenNr", seiten_nr);
    add_xml_int(element, "Grafik_Format", Grafik_Format);
    element->AddAttribute("Hintergr_lokal", Hintergr_lokal);
    add_xml_int(element, "Resolution_X", aufloesung.x);
    add_xml_int(element, "Resolution_Y", aufloesung.y);
    add_xml_int(element, "Transparent", Transparent);
    add_xml_int(element, "UID", uid);
    save_Objekte_xml(erstes, element.neues_Element("Objekte"), projektordner, vorlage);
}

Webeinstellungsseite::Webeinstellungsseite(const wxPoint& pos, const wxSize& groesse, Projekt* p, int refresh_zeit)
    : Anzeigeseite(pos, groesse, p), Webseiteneinstellungen(refresh_zeit)
{
}

void Webeinstellungsseite::update_link_texts()
{
    seitenregeln::loese_alle_Links(aktuelle_Liste->first, eigene_Links());
}

void Webeinstellungsseite::on_page_deleted(int a)
{
    seitenregeln::nach_Seitenloeschung(a, aktuelle_Liste->first, eigene_Links(), SeitenNr);
}

void Webeinstellungsseite::save_xml(const wxString& projektordner, XmlZiel element, int, const wxString&, bool,
                                    Vorlagendaten* vorlage)
{
    // The group has to go before aktuelle_Liste->first is read for the page element, so that the
    // objects are written as they stand without it.
    dissolve_temp_Gruppe();
    schreibe_Seitenelement(element, Familie::finde(get_Seitentyp())->typ, Name, SeitenNr, Hintergrundbild.GetSize(),
                           UID, aktuelle_Liste->first, projektordner, vorlage);
}

void Webeinstellungsseite::nach_Bildwahl()
{
    Seitenverwaltung* sv = Seitenverwaltung_von(projekt);
    const int familie = get_Seitentyp();
    // Pages of the other families are passed over, as the count handed to update_links is that of
    // this page's family alone.
    for (Anzeigeseite* s = erste_Seite_von(sv); s; s = s->get_next_Seite())
        if (s->get_Seitentyp() == familie)
            s->update_links(s->get_aktuelle_Liste()->first, Seitenanzahl_von(sv, familie));
    fit_Objekte();
    redraw_all(zustand().Shift_gedrueckt, true);
}

int Webeinstellungsseite::fit_Bilder(Bildrand rand)
{
    const int W = Hintergrundbild.GetWidth(), H = Hintergrundbild.GetHeight();
    bool verschoben = ziehe_Objekte_herein(W, H);
    const bool bis_Rand = rand == Bildrand::bis_Seitenrand;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next()) {
        auto* p = dynamic_cast<Pic_Obj*>(o);
        if (!p || (p->x_l >= 0 && p->y_o >= 0))
            continue;
        const int l = std::max(0, p->x_l), t = std::max(0, p->y_o);
        // With bis_Bildkante a picture from -20 to 80 on a page 800 wide gets r = min(800, 100) =
        // 100 and, with l = 0, keeps its width of 100. With bis_Seitenrand r is W. An axis that
        // starts on the page keeps its far edge.
        const int r = p->x_l < 0 ? (bis_Rand ? W : std::min(Groesse.x, p->x_r - p->x_l)) : p->x_r;
        const int u = p->y_o < 0 ? (bis_Rand ? H : std::min(Groesse.y, p->y_u - p->y_o)) : p->y_u;
        // fit_Size runs while the old edges still stand; the four assignments after it settle the
        // final rectangle.
        p->fit_Size(r, u, false, 0);
        p->x_l = l;
        p->y_o = t;
        p->x_r = r;
        p->y_u = u;
        verschoben = verschoben || bis_Rand;
    }
    return verschoben ? 1 : 0;
}

bool Webeinstellungsseite::uebernimm_Werte(const Webseitenwerte& w, wxSize& groesse)
{
    // Copied before aus_Werten overwrites the fields, else the comparison at the end would miss a
    // new colour or transparency. Groesse itself is not set here; the new size leaves through
    // groesse for the caller to apply.
    const wxSize groesse_vorher = Groesse;
    const wxString farbe_vorher = Hintergr_lokal;
    const int transparent_vorher = Transparent;
    aus_Werten(w);
    groesse = w.groesse;
    // The dialog closes only with both in range; a page keeps its size otherwise.
    if (groesse.x < 1 || groesse.y < 1)
        groesse = groesse_vorher;
    // A new title, path, refresh or picture format alone gives false, although it is stored by
    // now.
    return groesse != groesse_vorher || Hintergr_lokal != farbe_vorher || Transparent != transparent_vorher;
}

void Webeinstellungsseite::uebernimm_Seite(Webeinstellungsseite& andere)
{
    set_Groesse(andere.Hintergrundbild.GetWidth(), andere.Hintergrundbild.GetHeight());
    Hintergrundbild = andere.get_Hintergrund_Bitmap();
    set_Name(andere.get_Name());
    Objekt* kopf = new Objekt();
    andere.get_aktuelle_Liste()->copy_Objekte(kopf);
    // The replaced objects belong to this page alone.
    Objektliste::delete_Objekte(aktuelle_Liste->first);
    // The copies were made under a head of their own before the old chain was deleted; from here
    // the list holds them.
    aktuelle_Liste->first = kopf;
    // An old index would now name an unrelated copy or none.
    aktuelle_Liste->Auswahl = -1;
}

void Webeinstellungsseite::merke_Format(wxString (*art)(const Objekt*),
                                        const std::function<void(Objekt*, Registry&)>& merke)
{
    Registry reg;
    Seitenumgebung* u = projekt ? get_Umgebung() : nullptr;
    // Without a selection get_Objekt is not called; a null from it is treated the same way.
    Objekt* o = aktuelle_Liste->Auswahl >= 0 ? aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl) : nullptr;
    if (!o) {
        Formatwerkzeug_ohne_Auswahl(u, reg);
        return;
    }
    const wxString name = art(o);
    // For an object without a kind the stored format and Format_Ueb_Typ stay from the earlier use,
    // yet its size is still kept below.
    if (!name.empty()) {
        merke(o, reg);
        reg.write_string("Format_Ueb_Typ", name);
    }
    merke_Formatgroesse(o, reg);
}
