// The text page: its family row, construction, mouse handling, page copies,
// its page-list menu and its element of the project file.
#include "Familien/TextFo/TextFo_Seite.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Familien/TextFo/TextFo_Tree.h"
#include "Anzeigeseite/Seitendrop.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitentypen.h"
#include "Familien/TextFo/TextFo_Seitensaetze.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include <wx/xml/xml.h>

namespace {

// The page's objects and its ID are read by the page list.
Anzeigeseite* lade_TextFo_Seite(const Seitenelement& e)
{
    auto* s = new TextFo_Seite(wxDefaultPosition, e.familienzahl, e.projekt, -1, 128, 768);
    XmlKnoten x = e.element;
    s->set_Name(x->GetAttribute("Name", s->get_Name()));
    int32_t nr = s->get_SeitenNr();
    read_xml_int(x, "SeitenNr", nr);
    s->set_SeitenNr(nr);
    return s;
}

// The text pages' row of the family table; 1027 exports them (the old files
// of "TextFo" go first; the text-page file itself goes to "tfo", where older
// files stay).
Familie textfo()
{
    Familie f({familien::TEXTFO, "TextFo", 4, &erzeuge_Baum<TextFo_Tree>, "TextFo_Seite", lade_TextFo_Seite,
               &erzeuge_Seite<TextFo_Seite>});
    f.seitenname = "tfo %d";
    f.vorschau = "tfo (%i)";
    // A new page keeps the size the new-page dialog offers (1024 x 768)
    // until its first drawing fits it to its lines.
    f.gezaehlt = true;
    f.sperrmenue = Familie::Sperrmenue::stufen;
    f.linkliste = Familie::ALLE_LINKS;
    f.zeichenseite = true;
    f.reihenfolge = 4;
    f.export_befehle = {{1027, {{"TextFo", "*.tfo"}}, "tool_export_textfo", {wxTRANSLATE("Fennic/Tolvar")}}};
    f.exportordner = "tfo";
    f.dialoggruppe = {2, "", wxTRANSLATE("Text-Funktionsübersichts Seite"), {"Tolvar", "Fennic"}, "dlg_fennicS.ico"};
    f.fensterplatz = 3;
    f.exporter = tfodatei::exportiere;
    return f;
}

const Familien_Eintrag eintrag(textfo());

}  // namespace

int TextFo_Seite::get_Seitentyp()
{
    return familien::TEXTFO;
}

// Every page made takes its default name, each loaded one before its own:
// the formatter, and the general page name that it replaced, cost an empty
// page most of its load.
TextFo_Seite::TextFo_Seite(const wxPoint& pos, int seiten_nr, Projekt* p, int uid, int breite, int hoehe)
    : Anzeigeseite(pos, wxSize(breite, hoehe), p, wxS("tfo ") + dezimal(seiten_nr))
{
    UID = uid;
    SeitenNr = seiten_nr;
    finish_Edit();
    set_Zoom(2.0);
    set_Groesse(breite, hoehe);
    set_Seitendrop(new TextFo_Seitendrop(this));
}

TextFo_Seite::~TextFo_Seite() = default;

void TextFo_Seite::scroll_to_Objekt(int index)
{
    Objekt* o = index >= 0 ? aktuelle_Liste->get_Objekt(index) : nullptr;
    if (o && Ansicht)
        Ansicht->zeige_Bereich(int(o->get_y_o() * Zoom), int(o->get_y_u() * Zoom));
}

Anzeigeseite* TextFo_Seite::create_leere_Kopie(Projekt* p, int uid)
{
    return new TextFo_Seite(wxDefaultPosition, 0, p, uid, 128, 768);
}

void TextFo_Seite::copy_page_properties(Anzeigeseite& andere)
{
    auto* quelle = dynamic_cast<TextFo_Seite*>(&andere);
    if (!quelle)
        return;
    Name = quelle->get_Name();
    Objekt* kopie = new Objekt();  // the copy's head, replaced by the first copy
    quelle->get_aktuelle_Liste()->copy_Objekte(kopie);
    Objektliste::delete_Objekte(aktuelle_Liste->first);
    aktuelle_Liste->set_first(kopie);
    if (ObjVerzSchnittstelle* m = get_ObjVerz_Model())
        m->set_Objektliste(aktuelle_Liste);
}

Seitenlisteneintraege TextFo_Seite::page_menu_entries() const
{
    using E = Seitenlisteneintrag;
    return {E::Kopieren, E::Loeschen, E::Trenner, E::Umbenennen, E::Trenner, E::Startseite};
}

void TextFo_Seite::save_xml(const wxString& projektordner, XmlZiel element, int, const wxString&, bool,
                            Vorlagendaten* vorlage)
{
    dissolve_temp_Gruppe();
    element->AddAttribute("Typ", "TextFo_Seite");
    element->AddAttribute("Name", Name);
    add_xml_int(element, "SeitenNr", SeitenNr);
    add_xml_int(element, "UID", UID);
    save_Objekte_xml(aktuelle_Liste->first, element.neues_Element("Objekte"), projektordner, vorlage);
}
