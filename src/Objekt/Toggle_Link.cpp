/*
 * Draws, stores and exports an area whose click target depends on a bus value. Searching,
 * renumbering and the style rules walk `Links` only up to get_anz_begrenzt(), so entries beyond
 * the states in use have no effect there. The web export has two halves, style rules and script
 * block, joined only by their element ids: both must start from the same `n` for an object, and
 * both advance it by one.
 */
#include "Objekt/Toggle_Link.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Objekt/Toggle_Eintragsliste.h"
#include <wx/xml/xml.h>
#include <algorithm>

namespace {
const char* const NAME_Toggle_Link = wxTRANSLATE("wertabhängige Link Fläche");

// Null until a page layer registers its function, so the getter tests it before calling.
Linkseiten_Namen linkseiten = nullptr;
}

void set_Linkseiten_Namen(Linkseiten_Namen quelle)
{
    linkseiten = quelle;
}

std::vector<wxString> get_Linkseiten_Namen(Objektliste* liste)
{
    return linkseiten ? linkseiten(liste) : std::vector<wxString>();
}

Toggle_Link::Toggle_Link() : Objekt(0, 0, 50, 50, uebersetzt(NAME_Toggle_Link), nullptr)
{
}

void Toggle_Link::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    show_preview();
    const wxString label = uebersetzt(NAME_Toggle_Link);
    Gezeichneter_Name name(Bezeichnung, toggle::Name(label, can_bez));
    Link_Basis::draw_Link_Flaeche(dc, label, Selectable, shown_x_l, shown_x_r, x_l, x_r, y_o, y_u, selected, shift,
                                  alt_oder_raster, name.name());
}

int Toggle_Link::hit_handles(int x, int y)
{
    return hit_Rechteckgriffe(x, y, true);
}

bool Toggle_Link::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Im_Baum_suchen || punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

Objekt* Toggle_Link::clone()
{
    return new Toggle_Link(*this);
}

bool Toggle_Link::has_Link_to(int seite) const
{
    // The lower bound of 0 keeps the end pointer from falling before the start: a count of -1
    // would otherwise send any_of past the array.
    return std::any_of(Links, Links + std::max(get_anz_begrenzt(), 0),
                       [seite](const Link_Basis& l) { return l.Ziel == seite; });
}

void Toggle_Link::fuer_alle_Ziele(const std::function<void(int32_t&)>& f)
{
    // The callback gets a reference into the entry, so it can renumber a target in place.
    for (int i = 0; i < get_anz_begrenzt(); ++i)
        f(Links[i].Ziel);
}

// ---- stored forms ----

const Zusammensetzung<Toggle_Link>
    Toggle_Link::zusammensetzung(Objektklasse<Toggle_Link>("Toggle_Link", Dragnummer(28)),
                                 {
                                     Teil<Toggle_Link>::Basis<Objekt>(),
                                     Teil<Toggle_Link>::Basis<CAN_attributes>(),
                                     Teil<Toggle_Link>::Basis<Toggle_Basis>(),
                                     Teil<Toggle_Link>::Basis<Link_Basis>(Ablage::nur_Puffer),
                                     toggle::Eintragsliste<Toggle_Link>(
                                         "Links", "Link_", &Toggle_Basis::get_anz_begrenzt,
                                         [](XmlZiel e, Toggle_Link& t, int i, const Xml_Schreibort& o) {
                                             t.Links[i].save_xml(e, false, o.basis_pfad, o.vorlage);
                                         },
                                         [](XmlKnoten e, Toggle_Link& t, int i, const Xml_Leseort& o) {
                                             t.Links[i].load_xml(e, o.basis_pfad, o.flag, o.kontext);
                                         }),
                                 });

ZUSAMMENSETZUNG_FORMEN(Toggle_Link)

// ---- web export ----

void Toggle_Link::write_html_css(wxString& s, int& n) const
{
    // y grows downwards, so the height is y_u - y_o; a new object gives 50 by 50. The state rules
    // sit at 0,0 in the area with its full size, so the states' divs lie on top of one another.
    const int w = x_r - x_l, h = y_u - y_o;
    s += css_Flaeche(n, x_l, y_o, x_r, y_u);
    for (int i = 0; i < get_anz_begrenzt(); ++i)
        s += wxString::Format("#pos%d_%d{position:absolute; top:0px; left:0px; width:%dpx; height:%dpx;}\n", n, i, w,
                              h);
    ++n;
}

void Toggle_Link::write_cgi(wxString& s, int& n, int seiten_nr) const
{
    s += wxString::Format("t <div id=\"pos%d\" class=\"", n);
    // The class attribute stays open across the line break and is closed by the next "t" line, so
    // that the output of the "c" line lands between the quotes.
    s += "\nc o c 2" + toggle::Adresscode(*this);
    s += "\nt \">\n";
    // The cap keeps Links[i] inside the array whatever number of states the export reports.
    const int c = std::min(toggle::Exportzustaende(*this), int(MAX_EINTRAEGE));
    for (int i = 0; i < c; ++i) {
        s += wxString::Format("t <div id=\"pos%d_%d\" ", n, i);
        const int32_t ziel = Links[i].Ziel;
        // On page 3, targets -1 and 3 give reload(), while target 5 gives a jump to schema.html#5.
        if (ziel == -1 || ziel == seiten_nr)
            s += "onClick=\"reload();\"";
        else
            s += wxString::Format("onClick=\"location.href='schema.html#%i'\"", ziel);
        // All states but the last start hidden: with c = 3, divs 0 and 1 get the class and div 2
        // does not.
        if (i < c - 1)
            s += " class=\"hide\"";
        s += toggle::bis_Attribut(*this, i);
        s += "></div>\n";
    }
    s += "t </div>\n";
    ++n;
}
