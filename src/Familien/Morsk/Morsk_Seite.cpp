// The controller page: its family row, construction, size and background,
// properties, page copies and its element of the project file.
#include "Familien/Morsk/Morsk_Seite.h"
#include "Familien/Morsk/Morsk_Tree.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Familie.h"
#include "Familien/Morsk/Morsk_Export.h"
#include "Familien/Morsk/Morsk_Klassen.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "registry/Registry.h"
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>
#include <algorithm>

namespace {

// Every controller page starts white and then shows the project's composed
// background: one bitmap of each serves all pages (bitmaps share their data
// and are only ever drawn from), so a project of thousands of pages holds one
// of each, not one a page.
// (Never freed: a bitmap freed after the toolkit has shut down could crash the exit.)
wxBitmap weisses_Bild(int breite, int hoehe)
{
    static wxBitmap& weiss = *new wxBitmap;
    if (!weiss.IsOk() || weiss.GetWidth() != breite || weiss.GetHeight() != hoehe) {
        wxImage bild(breite, hoehe, false);
        std::fill_n(bild.GetData(), size_t(breite) * size_t(hoehe) * 3, static_cast<unsigned char>(255));
        weiss = wxBitmap(bild);
    }
    return weiss;
}

// The project's background `bild` on white at the page format; the last one
// made is kept with the picture it was made of (a kept copy of the picture
// makes any change to it a picture of its own, so the same data mean the
// same picture).
wxBitmap Hintergrund_auf_Weiss(const wxImage& bild, bool voll)
{
    static wxImage& quelle = *new wxImage;
    static bool quelle_voll = false;
    static wxBitmap& fertig = *new wxBitmap;
    if (fertig.IsOk() && quelle.IsSameAs(bild) && quelle_voll == voll)
        return fertig;
    wxBitmap neu(voll ? 480 : 430, voll ? 272 : 242);  // the size update_Hintergrund gives
    {
        wxMemoryDC dc(neu);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.DrawBitmap(wxBitmap(bild), 0, voll ? 0 : -30);
    }
    quelle = bild;
    quelle_voll = voll;
    fertig = neu;
    return fertig;
}

// The value-dependent picture's dialog: no GIF pictures on the controller's
// pages, and changed pictures are read again in the project folder.
Wertbild_Seite Wertbild_Seite_von(Objektliste* liste)
{
    Wertbild_Seite w;
    auto* seite = liste ? dynamic_cast<Anzeigeseite*>(liste->Seite) : nullptr;
    w.ohne_gif = dynamic_cast<Morsk_Seite*>(seite) != nullptr;
    if (seite)
        w.projektordner = Projektordner_von(seite->get_Projekt());
    return w;
}
const bool wertbild_seite_bekannt = (set_Wertbild_Seitenabfrage(&Wertbild_Seite_von), true);

// A page element: the attributes through the setters; an element of an old
// project without its resolution brings its background file as a fixed
// picture.
Anzeigeseite* lade_Morsk_Seite(const Seitenelement& e)
{
    auto* s = new Morsk_Seite(wxDefaultPosition, e.familienzahl + 1, e.projekt, -1, 1024, 768, 0, *wxWHITE);
    XmlKnoten x = e.element;
    s->set_UID(int(lies_Seitenzahl(x, "UID", -1)));
    s->set_Name(x->GetAttribute("Name", s->get_Name()));
    s->set_SeitenNr(int(lies_Seitenzahl(x, "SeitenNr", s->get_SeitenNr())));
    s->lade_Einstellungen(x);
    if (lies_Seitenzahl(x, "Resolution_X", 0) == 0 || lies_Seitenzahl(x, "Resolution_Y", 0) == 0) {
        const wxString pfad = e.projektordner + wxFILE_SEP_PATH + s->get_Hintergrund_Dateiname();
        auto* bild = new Pic_Obj(pfad, wxFileName(pfad).GetFullName(), 0);
        bild->set_Selectable(0);
        if (bild->load_Image(false, e.projektordner, nullptr) != 0 || !s->get_aktuelle_Liste()->add_Objekt(bild, false))
            delete bild;
    }
    s->set_Format();
    return s;
}

// The controller display's row of the family table; 1003 exports the page
// file "Morsk/<project folder>.qzd", 1004 the setup-wizard file "Morsk/start.qzw".
Familie morsk()
{
    Familie f({familien::MORSK, "Morsk", 3, &erzeuge_Baum<Morsk_Tree>, "Morsk_Seite", lade_Morsk_Seite,
               &erzeuge_Seite<Morsk_Seite>});
    f.seitenmenue = {{0, wxTRANSLATE("Bild laden...")}};
    f.seitenname = "qzd %d";
    f.vorschau = "qzd (%i)";
    f.gezaehlt = true;
    f.folgt_Projektformat = true;
    f.prueft_Linkberechtigung = true;
    f.breite = 430;
    f.hoehe = 242;
    f.transparent = true;
    f.format_breite = 480;
    f.format_hoehe = 272;
    f.sperrmenue = Familie::Sperrmenue::stufen;
    f.linkliste = Familie::ALLE_LINKS;
    f.reihenfolge = 3;
    f.export_befehle = {
        {1003, {{"Morsk", "*.qzf"}}, "tool_export_Morsk", {wxTRANSLATE("Morsk/Glimra")}},
        {1004, {{"Morsk", "*.qzw"}}, nullptr, {wxTRANSLATE("Morsk"), wxTRANSLATE("Setup-Assistent")}, "SETUP_WIZ_QZ"}};
    f.exportordner = "Morsk";
    f.dialoggruppe = {0, "", wxTRANSLATE("Funktionsübersichts Seite"), {"Morsk", "Glimra"}, "dlg_morsk.ico"};
    f.fensterplatz = 4;
    f.exporter = morskexport::exportiere;
    f.letzte_Ausgabe = [] {
        const morskexport::Letzter_Export& e = morskexport::letzter_Export();
        return Familie::Letzte_Ausgabe{e.datei, e.anzahl};
    };
    return f;
}

const Familien_Eintrag eintrag(morsk());

}  // namespace

int Morsk_Seite::get_Seitentyp()
{
    return eintrag.familie().nummer;
}

Morsk_Seite::Morsk_Seite(const wxPoint& pos, int seiten_nr, Projekt* p, int uid, int breite, int hoehe, int transparent,
                         const wxColour& farbe)
    : Webeinstellungsseite(pos, wxSize(breite, hoehe), p, 0)
{
    set_Zoom(1.0);
    SeitenNr = seiten_nr;
    // The backgrounds are made when they are first drawn or asked for: the
    // white one is replaced by the display's picture straight away.
    const int b = std::max(1, breite), h = std::max(1, hoehe);
    Hintergrundbild.setze(b, h, [b, h] { return weisses_Bild(b, h); });
    set_Groesse(b, h);
    Hintergr_lokal = farbe.GetAsString(wxC2S_CSS_SYNTAX);
    Transparent = transparent;
    set_Format();
    set_Seitendrop(new Seitendrop(this, Morsk_Dropregeln()));
    UID = uid;
    Name = wxString::Format(eintrag.familie().seitenname, SeitenNr);
}

Morsk_Seite::~Morsk_Seite() = default;

// ---- format and background ----

void Morsk_Seite::set_Format()
{
    if (Vollbildformat_von(projekt))
        set_Groesse(480, 272);
    else
        set_Groesse(430, 242);
    update_Hintergrund();
}

void Morsk_Seite::update_Hintergrund()
{
    const wxImage bild = Reglerbild_von(projekt);
    if (!bild.IsOk())
        return;
    // Of the display's picture as it is now (a new picture of the project's
    // is a new image, never this one changed).
    const bool voll = Vollbildformat_von(projekt);
    Hintergrundbild.setze(voll ? 480 : 430, voll ? 272 : 242, [bild, voll] { return Hintergrund_auf_Weiss(bild, voll); });
}

int Morsk_Seite::fit_Objekte()
{
    return fit_Bilder(Bildrand::bis_Bildkante);
}

wxString Morsk_Seite::get_Hintergrund_Dateiname() const
{
    static const char* const endungen[4] = {".png", ".jpg", ".bmp", ".gif"};
    const char* endung = endungen[(Grafik_Format >= 0 && Grafik_Format < 4) ? Grafik_Format : 0];
    if (Grafik_Format == 1)
        return wxString::Format("und.Pontor_%d.png", SeitenNr);
    return wxString::Format("colour%d%s", SeitenNr, endung);
}

// ---- properties ----

void Morsk_Seite::uebernimm_Seitenwerte(const Webseitenwerte& werte)
{
    wxSize groesse;
    if (!uebernimm_Werte(werte, groesse))
        return;
    // The controller's display decides the size: a typed resolution does not stay.
    set_Format();
    redraw_all(zustand().Shift_gedrueckt, true);
    const bool verschoben = fit_Objekte() != 0;
    redraw_all(zustand().Shift_gedrueckt, true);
    if (verschoben)
        melde_Seite(wxString::Format("%s%s",
                                     uebersetzt("Ein oder mehrere Objekte befanden Sie außerhalb des sichtbaren "
                                                "Bereichs.\n"),
                                     uebersetzt("Die betroffenen Objekte wurden an den Rand der Seite verschoben "
                                                "oder skaliert.")),
                    Meldungstitel("5.002"), wxOK | wxICON_INFORMATION);
}

bool Morsk_Seite::add_Bild(const wxString& pfad)
{
    return fuege_Seitenbild_ein(pfad, get_Hintergrund_width(), get_Hintergrund_height());
}

void Morsk_Seite::copy_page_properties(Anzeigeseite& andere)
{
    if (auto* m = dynamic_cast<Morsk_Seite*>(&andere))
        uebernimm_Seite(*m);
}

Anzeigeseite* Morsk_Seite::create_leere_Kopie(Projekt* p, int uid)
{
    return new Morsk_Seite(wxDefaultPosition, 0, p, uid, get_Hintergrund_width(), get_Hintergrund_height(), Transparent,
                           get_Hintergrund_Farbe());
}

void Morsk_Seite::export_preview(const wxString& name)
{
    Seitenverwaltung* sv = Seitenverwaltung_von(projekt);
    if (!sv)
        return;
    auto* s = new Morsk_Seite(wxDefaultPosition, 0, projekt, 0, get_Hintergrund_width(), get_Hintergrund_height(),
                              Transparent, get_Hintergrund_Farbe());
    s->set_Name(name);
    if (!Seite_hinzufuegen(sv, s))
        delete s;
}
