// The logger's online-schema page: construction, its picture, its element of
// the project file and its web page.
#include "Basis/Wartezeiger.h"
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "Familien/Quendel/Quendel_Tree.h"
#include "Basis/Dateiwahl.h"
#include "Basis/Dateizugang.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Objekt/Aenderung.h"
#include "Basis/Exportordner.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "registry/Registry.h"
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/ffile.h>
#include <wx/xml/xml.h>
#include <cstdlib>

namespace {

// Splits at forward slashes only: a path without one comes back whole, and one that ends in a
// slash gives an empty name.
wxString Dateiname(const wxString& pfad)
{
    return pfad.AfterLast('/');
}

// Builds the page on the first picture that works: the project's own copy named by "Filename",
// then the graphic path of the element. When neither gives a page, a translated wxString is
// thrown, so callers have to catch that type rather than test for null.
Anzeigeseite* lade_Onlineschema(const Seitenelement& e)
{
    const wxString datei = e.element->GetAttribute("Filename", wxString());
    Onlineschema_Quendel* s = nullptr;
    if (!datei.empty())
        s = Webseite_auf_Bild<Onlineschema_Quendel>(e, Webseite::im_Projekt(e.projektordner, datei));
    if (!s)
        s = Webseite_auf_Bild<Onlineschema_Quendel>(e, Webseite::Grafikpfad_von(*e.element));
    if (!s)
        throw wxString::Format(uebersetzt("Onlineschema konnte nicht erzeugt werden. Grafik %d nicht gefunden"),
                               e.position);
    s->lies_Kopf(*e.element);
    wxString text;
    unsigned long v = 0;
    // Taken only when the attribute exists and its whole text converts: "12" sets 12, "12a"
    // changes nothing. Grafikpfad_amQuendel is read by the same test, so without a usable
    // attribute it keeps its initial 1.
    if (e.element->GetAttribute("SeitenNr", &text) && text.ToULong(&v))
        s->set_SeitenNr(int(v));
    s->set_Refresh_Link(e.element->GetAttribute("Refresh_Link", wxString()));
    if (e.element->GetAttribute("Grafikpfad_amQuendel", &text) && text.ToULong(&v))
        s->set_Grafikpfad_amQuendel(int(v));
    return s;
}

// The factory below hands back an object even after a cancel or a refused picture. Such a page is
// deleted here and becomes nullptr; only a page with status 0 gets its UID.
Anzeigeseite* neues_Onlineschema(Projekt* projekt, int, int id, int, int, bool, const wxColour&)
{
    Onlineschema_Quendel* s = Onlineschema_Quendel::Onlineschema_Quendel_new(wxDefaultPosition, projekt);
    if (s->get_create_status() != 0) {
        delete s;
        return nullptr;
    }
    s->set_UID(id);
    return s;
}

// The logger's online schema: one web page per page, written by every save.
Familie onlineschema()
{
    Familie f({familien::QUENDEL, "Quendel", 1, &erzeuge_Baum<Quendel_Tree>, "Onlineschema_Quendel", lade_Onlineschema,
               neues_Onlineschema});
    f.werte_ohne_Datei = true;
    f.seitenmenue = {{0, wxTRANSLATE("Hintergrund...")}, {1, wxTRANSLATE("Einstellungen...")}};
    f.vorschau = wxTRANSLATE("Online. Quendel");
    f.speichertext = Familie::Speichertext::Schema;
    f.seitenablage = false;
    f.beim_Speichern = &exportiere_beim_Speichern<Onlineschema_Quendel>;
    return f;
}

// The loader and the factory have internal linkage, so they are reached from outside only through
// the family entry built here during static initialisation.
const Familien_Eintrag eintrag(onlineschema());

}  // namespace

// Leaves the page without picture or paths. Code that uses this constructor has to finish with
// fertig() or leave a create_status other than 0.
Onlineschema_Quendel::Onlineschema_Quendel(const wxPoint& pos, Projekt* p) : Webseite_mit(pos, p)
{
}

Onlineschema_Quendel::Onlineschema_Quendel(const wxPoint& pos, const wxString& pfad, Projekt* p) : Webseite_mit(pos, p)
{
    // A picture that does not load ends construction before fertig(): there is no drop target, and
    // names and paths stay unset.
    if (!lade_Hintergrund(pfad))
        return;
    fertig();
    Name = uebersetzt("Onlineschema") + ": ";
    Titel = "Onlineschema";
    Grafikpfad = pfad;
    Hintergrund_Datei = pfad;
}

Onlineschema_Quendel* Onlineschema_Quendel::Onlineschema_Quendel_new(const wxPoint& pos, Projekt* p)
{
    Registry reg;
    Dateiwahl_Frage frage;
    frage.titel = uebersetzt("Hintergrundbild auswählen");
    frage.ordner = reg.read_string("lastHintergrundPfad_Onlineschema");
    frage.muster = "*.gif";
    frage.stil = Dateiwahl_oeffnen;
    wxString pfad;
    // A cancel still yields a page object, marked -1, so the result has to be checked by its
    // status and not for null. The caller owns it either way.
    if (!waehle_Datei(frage, pfad)) {
        auto* s = new Onlineschema_Quendel(pos, p);
        s->create_status = -1;
        return s;
    }
    // Remembered before the picture is checked, so the next dialog opens in this folder even if
    // the file is then refused.
    reg.write_string("lastHintergrundPfad_Onlineschema", wxFileName(pfad).GetPath());
    return neu_mit_Bild(pos, p, pfad);
}

Onlineschema_Quendel* Onlineschema_Quendel::neu_mit_Bild(const wxPoint& pos, Projekt* p, const wxString& pfad)
{
    auto* s = new Onlineschema_Quendel(pos, p);
    wxImage bild;
    // With `neu` set, the check has already stored -1 or -2 in the page and shown its message; the
    // page goes back without a picture.
    if (!s->pruefe_Bild(pfad, "3.001", bild, true))
        return s;
    s->set_Groesse(bild.GetWidth(), bild.GetHeight());
    s->Hintergrundbild = wxBitmap(bild);
    s->fertig();
    s->Name = uebersetzt("Onlineschema") + ": " + wxFileName(pfad).GetFullName();
    s->Titel = uebersetzt("Onlineschema");
    s->Grafikpfad = pfad;
    s->Hintergrund_Datei = pfad;
    return s;
}

Onlineschema_Quendel::~Onlineschema_Quendel() = default;

// Shared last step of both ways to build a page. It belongs after the picture has loaded, because
// status 0 tells callers that the page can be used.
void Onlineschema_Quendel::fertig()
{
    installiere_Seitendrop();
    Eigenes_Verlassen = true;
    create_status = 0;
}

// Tests the file's size first and decodes it only afterwards, so an oversized file is never
// loaded. `bild` is usable only after true.
bool Onlineschema_Quendel::pruefe_Bild(const wxString& pfad, const char* meldung, wxImage& bild, bool neu)
{
    wxFileName datei(pfad);
    const wxULongLong groesse = datei.GetSize();
    // The limit itself still passes: 196608 bytes (0x30000) are accepted, 196609 are not. A file
    // whose size cannot be read skips this test and is refused as unreadable when decoding fails.
    if (groesse != wxInvalidSize && groesse > wxULongLong(MAX_BILDGROESSE)) {
        if (neu)
            create_status = -2;
        melde_Seite(uebersetzt("Die Datei ist zu groß für den Quendel!"), Meldungstitel(meldung), wxOK | wxICON_ERROR);
        return false;
    }
    {
        // Silences the toolkit's own log messages while decoding, so that a broken file brings up
        // just the one message below. Logging resumes at the end of this block.
        wxLogNull still;
        if (lade_Bild(bild, pfad))
            return true;
    }
    // The file passed the size check but is no picture: the page keeps what it has.
    if (neu)
        create_status = -1;
    melde_Seite(wxString::Format(uebersetzt("Die Datei %s ist kein lesbares Bild."), pfad), Meldungstitel(meldung),
                wxOK | wxICON_ERROR);
    return false;
}

int Onlineschema_Quendel::get_Seitentyp()
{
    return familien::QUENDEL;
}

// Keeps the base page's rules and replaces two: objects other than logger texts never land here,
// and logger texts are what counts as a text.
Dropregeln Onlineschema_Quendel::drop_Regeln() const
{
    Dropregeln r = Webseite::drop_Regeln();
    r.landet_nie = [](const Objekt* o) { return !dynamic_cast<const Quendel_Obj*>(o); };
    r.ist_Text = [](const Objekt* o) { return dynamic_cast<const Quendel_Obj*>(o) != nullptr; };
    return r;
}

// True means the page has taken `obj` over, false that it still belongs to the caller. On false
// the list is unchanged apart from a cleared drop mark.
bool Onlineschema_Quendel::ersetze_Markiertes(Objekt* obj)
{
    auto* neu = dynamic_cast<Quendel_Obj*>(obj);
    Objekt* vorher = nullptr;
    Quendel_Obj* alt = nullptr;
    // `vorher` trails one object behind, so at the break it is the marked text's predecessor, or
    // null when that text is first. A marked object of another class is passed over.
    for (Objekt* o = aktuelle_Liste->first; o; vorher = o, o = o->get_next())
        if (o->get_drop_mark() && (alt = dynamic_cast<Quendel_Obj*>(o)))
            break;
    if (!neu || !alt) {
        if (alt)
            alt->set_drop_mark(false);
        return false;
    }
    // The step is taken while the marked text is still there (unmarked), so
    // that undo brings it back as it was before the drag.
    alt->set_drop_mark(false);
    Aenderung aenderung(aktuelle_Liste);
    aenderung.vorher();
    // Both corners are copied, so the new text fills exactly the old rectangle whatever its own
    // size was.
    neu->x_l = alt->x_l;
    neu->x_r = alt->x_r;
    neu->y_o = alt->y_o;
    neu->y_u = alt->y_u;
    neu->Text = alt->Text;
    neu->set_font_desc(alt->get_font_desc());
    neu->font_colour = alt->font_colour;
    neu->align = alt->align;
    neu->back_colour = alt->back_colour;
    neu->invisible = alt->invisible;
    // A free text keeps its own prefix, suffix and unit flag; just the rectangle, text and style
    // come from the old object.
    if (neu->get_Sondertype() != Quendel_Obj::FREITEXT) {
        neu->VorText = alt->VorText;
        neu->NachText = alt->NachText;
        neu->set_Einheit(alt->get_Einheit());
    }
    // Lock level 1 passes on to the new text unless that already has level 10, which is kept.
    if (alt->Sperre == 1 && neu->Sperre != 10)
        neu->Sperre = 1;
    // Singly linked list: the predecessor has to skip the old text, or the list head moves on when
    // there is none.
    if (vorher)
        vorher->set_next(alt->get_next());
    else
        aktuelle_Liste->first = alt->get_next();
    // Cut loose before deletion, so the old text no longer points at objects that stay in the
    // list.
    alt->set_next(nullptr);
    delete alt;
    // The list may refuse the new text. It is then deleted here, since returning true tells the
    // caller that it has been handed over.
    if (!aktuelle_Liste->add_Objekt(neu, false))
        delete neu;
    aenderung.fertig();
    return true;
}

Seitenlisteneintraege Onlineschema_Quendel::page_menu_entries() const
{
    return {Seitenlisteneintrag::Umbenennen, Seitenlisteneintrag::Hintergrund_aendern};
}

// Nothing on the page changes until the new picture has passed the check. After that the size, the
// picture, the paths and then the objects follow in this order.
bool Onlineschema_Quendel::change_Hintergrund(const wxString& pfad)
{
    wxImage bild;
    if (!pruefe_Bild(pfad, "3.005", bild, false))
        return false;
    Wartezeiger warten;
    const int w = bild.GetWidth(), h = bild.GetHeight();
    set_Groesse(w, h);
    // The logger shows colours in 6 bits each: the two lowest bits of every
    // colour byte go.
    wxBitmap neu(w, h);
    {
        // The inner block ends the DC's life before the bitmap is converted; a bitmap should not
        // be read while it is still selected into a DC.
        wxMemoryDC dc(neu);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.DrawBitmap(wxBitmap(bild), 0, 0, false);
    }
    wxImage flach = neu.ConvertToImage();
    unsigned char* d = flach.GetData();
    // Three bytes per pixel. Clearing two bits rounds down to a multiple of 4: 255 becomes 252, 7
    // becomes 4, and 3 becomes 0.
    for (long i = 0, n = long(w) * h * 3; i < n; ++i)
        d[i] &= 0xFC;
    Hintergrundbild = wxBitmap(flach);
    Name = wxFileName(pfad).GetFullName();
    // Points at the chosen file again, not at the project's copy, which is what makes the next
    // export_web read and copy the picture.
    Hintergrund_Datei = pfad;
    Grafikpfad = pfad;
    // Drawn once before the loop, which reads the shown edges, and again afterwards to show the
    // moved objects.
    redraw_all(zustand().Shift_gedrueckt, true);
    bool verschoben = false;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next()) {
        // Shifts by the shown width: with w = 320 and shown edges 300 and 350, x_l becomes 320 +
        // 300 - 350 = 270 and x_r 320.
        if (o->get_shown_x_r() > w) {
            o->x_l = w + o->get_shown_x_l() - o->get_shown_x_r();
            o->x_r = w;
            verschoben = true;
        }
        // Vertically the stored edges are used: with h = 240, an object from 230 to 260 moves to
        // 210 to 240 and keeps its height.
        if (o->y_u > h) {
            o->y_o = h + o->y_o - o->y_u;
            o->y_u = h;
            verschoben = true;
        }
    }
    redraw_all(zustand().Shift_gedrueckt, true);
    if (verschoben)
        melde_Seite(uebersetzt("Ein oder mehrere Objekte befanden Sie außerhalb des sichtbaren Bereichs.\nDie "
                               "betroffenen Objekte wurden an den Rand der Seite verschoben."),
                    Meldungstitel("3.004"), wxOK);
    return true;
}

// One invalid bus value is enough for the mark. Plain logger texts carry no validity and are not
// counted.
void Onlineschema_Quendel::draw_thumbnail_marks(wxDC& dc)
{
    int ungueltig = 0;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next())
        if (auto* w = dynamic_cast<CAN_Quendel_Obj*>(o); w && w->get_gueltig() == 0)
            ++ungueltig;
    if (ungueltig != 0)
        zeichne_Gueltigkeitsmarke(dc, 2);
}

// ---------------------------------------------------------------- editing

namespace {

// The order is shared by save_Format and apply_Format: the font first, then text colour, back
// colour, transparency and alignment. The spellings are the stored setting names, so changing one
// loses the values saved under it.
const char* const FORMATSCHLUESSEL[5] = {"Quendel_Font", "Quendel_Font_Colour", "Quendel_Back_Colour", "Quendel_transp",
                                         "Quendel_allign"};

}  // namespace

// Copies the selected text's style into the registry, where apply_Format finds it. A selected
// object that is no logger text leaves the stored style alone.
void Onlineschema_Quendel::save_Format()
{
    Registry reg;
    Seitenumgebung* u = projekt ? get_Umgebung() : nullptr;
    Objekt* o = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
    if (!o) {
        // With nothing selected the tool is disabled, unless it is pressed: a transfer under way
        // must survive a click beside the objects.
        if (u && !u->is_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN)) {
            u->enable_Werkzeug(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
            reg.write_string("Format_Ueb_Typ", "");
        }
        return;
    }
    auto* q = dynamic_cast<Quendel_Obj*>(o);
    if (!q)
        return;
    const long werte[4] = {long(q->font_colour), long(q->back_colour), long(q->invisible), long(q->align)};
    reg.write_string(FORMATSCHLUESSEL[0], q->get_font_desc());
    // Padded to four characters, so 7 is stored as "   7"; strtol in apply_Format skips the
    // leading blanks.
    for (int i = 0; i < 4; ++i)
        reg.write_string(FORMATSCHLUESSEL[i + 1], wxString::Format("%4ld", werte[i]));
}

// Selecting a logger text first enables the tool. The stored style is written to that text only if
// the tool was already pressed.
void Onlineschema_Quendel::apply_Format()
{
    if (!projekt)
        return;
    Seitenumgebung* u = get_Umgebung();
    Registry reg;
    const bool gedrueckt = u && u->is_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN);
    auto* q = dynamic_cast<Quendel_Obj*>(aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl));
    if (!q) {
        if (!gedrueckt) {
            if (u)
                u->enable_Werkzeug(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
            reg.write_string("Format_Ueb_Typ", "");
        }
        return;
    }
    if (u)
        u->enable_Werkzeug(Seitenumgebung::FORMAT_UEBERTRAGEN, true);
    if (!gedrueckt)
        return;
    wxString werte[5];
    // All or nothing: if even one of the five settings is empty, the text keeps its whole style
    // instead of getting a mixture.
    bool alle = true;
    for (int i = 0; i < 5; ++i) {
        werte[i] = reg.read_string(FORMATSCHLUESSEL[i]);
        alle = alle && !werte[i].empty();
    }
    if (alle) {
        // The five changes go through one call, so that they count as a single step on the list.
        als_ein_Schritt(aktuelle_Liste, [&] {
            q->set_font_desc(werte[0]);
            auto zahl = [](const wxString& t) { return uint32_t(std::strtol(t.utf8_str(), nullptr, 10)); };
            q->font_colour = zahl(werte[1]);
            q->back_colour = zahl(werte[2]);
            q->invisible = zahl(werte[3]);
            q->align = zahl(werte[4]);
        });
        draw_overlay_layer(zustand().Shift_gedrueckt, false);
    }
    // The setting "0" makes the tool work for one text: it is released and the pointer reset, even
    // when no complete style was stored. With other values, including a missing one, it stays
    // pressed.
    if (reg.read_string("perm_format_uebernehmen") == "0") {
        if (u)
            u->set_Werkzeug_an(Seitenumgebung::FORMAT_UEBERTRAGEN, false);
        reg.write_string("Format_Ueb_Typ", "");
        if (Ansicht)
            Ansicht->setze_Mauszeiger(wxNullCursor);
    }
}

// Shifts instead of clipping. Stored and shown horizontal edges move by the same amount, so the
// width and the distance between both pairs stay as they are.
void Onlineschema_Quendel::keep_in_Hintergrund(Objekt* o)
{
    const int w = Hintergrundbild.GetWidth(), h = Hintergrundbild.GetHeight();
    if (o->get_shown_x_l() < 0) {
        const int d = -o->get_shown_x_l();
        o->x_l += d;
        o->x_r += d;
        o->shown_x_l += d;
        o->shown_x_r += d;
    } else if (o->get_shown_x_r() > w) {
        const int d = o->get_shown_x_r() - w;
        o->x_l -= d;
        o->x_r -= d;
        o->shown_x_l -= d;
        o->shown_x_r -= d;
    }
    // y_o is negative here, so subtracting it moves the lower edge down: -5 and 20 become 0 and
    // 25.
    if (o->y_o < 0) {
        o->y_u -= o->y_o;
        o->y_o = 0;
    }
    if (o->y_u > h) {
        o->y_o -= o->y_u - h;
        o->y_u = h;
    }
}

// ---------------------------------------------------------------- project file

void Onlineschema_Quendel::save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString&,
                                    bool, Vorlagendaten* vorlage)
{
    // Has to come before the list is written, so that a temporary group does not end up in the
    // project file.
    dissolve_temp_Gruppe();
    element->AddAttribute("Typ", "Onlineschema_Quendel");
    element->AddAttribute("Name", Name);
    element->AddAttribute("Titel", Titel);
    element->AddAttribute("Grafikpfad", Grafikpfad);
    // Has to match the folder that export_web writes: position 3 with "bild.gif" gives
    // "/Onlineschema_Quendel/Schema 3/bild.gif". The loader looks there first.
    element->AddAttribute("Filename", wxS("/Onlineschema_Quendel/Schema ") + dezimal(position) + wxS("/") +
                                          Dateiname(Hintergrund_Datei));
    element->AddAttribute("Refresh_Link", Refresh_Link);
    add_xml_int(element, "Grafikpfad_amQuendel", Grafikpfad_amQuendel);
    add_xml_int(element, "Refresh_Zeit", Refresh_Zeit);
    add_xml_int(element, "UID", UID);
    save_Objekte_xml(aktuelle_Liste->first, element.neues_Element("Objekte"), projektordner, vorlage);
}

// ---------------------------------------------------------------- web page

Onlineschema_Daten Onlineschema_Quendel::sammle_Export() const
{
    Onlineschema_Daten d;
    fuelle_Exportkopf(d, &Onlineschema_Sekunden);
    // A non-zero setting puts the fixed name "GRAFIK.gif" into the page; with 0 the path of the
    // picture as it was chosen is used.
    d.grafik = Grafikpfad_amQuendel != 0 ? wxString("GRAFIK.gif") : Grafikpfad;
    d.link = Refresh_Link;
    d.hoehe = Hintergrundbild.GetHeight();
    const std::vector<Quendel_Obj*> texte = Webtexte();
    d.texte.reserve(texte.size());
    for (Quendel_Obj* q : texte) {
        // Made where it stays: the toolkit's strings are copied when moved.
        Onlineschema_Text& t = d.texte.emplace_back();
        setze_Webstil(t.stil, *q, *q);
        const bool frei = q->get_Sondertype() == Quendel_Obj::FREITEXT;
        const auto* w = dynamic_cast<const CAN_Quendel_Obj*>(q);
        // A bus value builds its code from its address. Other texts carry two ready codes, and
        // Einheit picks one: for example "$D1e2" with unit, "$d1e2" without.
        const wxString wert = w ? w->get_Wertcode() : q->get_Einheit() != 0 ? q->get_Syntax2() : q->get_Syntax();
        // The text put together in one piece of memory.
        t.inhalt.reserve(q->VorText.length() + (frei ? q->Text.length() : 0) + wert.length() + q->NachText.length());
        t.inhalt += q->VorText;
        // Text of an ordinary value is just a sample for the editor and stays out of the page. The
        // prefix "T: " with code "$D1e2" gives "T: $D1e2".
        if (frei)
            t.inhalt += q->Text;
        t.inhalt += wert;
        t.inhalt += q->NachText;
    }
    return d;
}

// Returns true also when there was nothing to do. The order matters: read the picture, write the
// folder, and only then change the page's picture reference and the remembered state.
bool Onlineschema_Quendel::export_web(const wxString& projektordner, int n)
{
    // A template being written has no project folder: nothing to export.
    if (projektordner.empty())
        return true;
    const wxString oberordner = projektordner + wxS("/Onlineschema_Quendel");
    const wxString ordner = oberordner + wxS("/Schema ") + dezimal(n);
    const wxString bildname = Dateiname(Hintergrund_Datei);
    const wxString ziel = ordner + wxS("/") + bildname;
    auto fehler = [&](const wxString& was) {
        melde_Seite(wxString::Format(uebersetzt("Die Datei %s konnte nicht geschrieben werden."), was),
                    Meldungstitel("3.007"), wxOK | wxICON_ERROR);
        return false;
    };
    // Just the parent folder is made here; the page's own folder is left to schreibe_Webordner.
    if (!ist_eigener_Ordner(oberordner) && !wxFileName::Mkdir(oberordner, 0777))
        return fehler(oberordner);

    // The picture is read first: a picture that cannot be read leaves the
    // folder's GIF files and the page's reference as they were. A picture
    // that already is the copy (by the same text, else by the file name's
    // rules) is not copied onto itself.
    const bool selbst = Hintergrund_Datei == ziel || wxFileName(Hintergrund_Datei).SameAs(wxFileName(ziel));
    bool bild_da = false;
    // Names the GIF files that may go. It captures by reference, so it sees bild_da as set later:
    // without a readable picture or an existing copy no file matches, and the copy in use is
    // spared.
    auto ersetzt = [&](const wxString& name) {
        return (bild_da || selbst) && name.EndsWith(".gif") && !(selbst && name == bildname);
    };
    const Onlineschema_Daten daten = sammle_Export();
    // The page is made of its texts, its folder and its picture's name; a
    // picture still to be copied is read at every save.
    Webabdruck abdruck;
    abdruck << ordner << bildname << daten;
    // Skipping is possible only while the page already uses its copy; a picture from elsewhere may
    // have changed under the same name.
    if (selbst && Webexport_Stand.unveraendert(ordner, abdruck.wert(), {}, ersetzt))
        return true;
    // Forgotten before writing starts, so that a save that fails halfway cannot pass as unchanged
    // next time.
    Webexport_Stand.vergiss();
    std::vector<Webdatei> dateien;
    if (!selbst && !bildname.empty()) {
        std::string inhalt;
        bild_da = lies_Datei(Hintergrund_Datei, inhalt);
        if (bild_da)
            dateien.push_back({bildname, Webbytes(inhalt)});
    }
    const std::string html = Onlineschema_html(daten);
    // Has to stay the last entry: the state remembered at the end takes dateien.back() as the
    // page.
    dateien.push_back({wxS("Onlineschema.html"), Webbytes(html)});
    wxString fehlt;
    if (!schreibe_Webordner(ordner, dateien, ersetzt, fehlt))
        return fehler(fehlt);
    // The reference moves to the copy only after the folder was written. If the picture could not
    // be read, the page itself is already in place, but the save still reports the missing copy.
    if (bild_da)
        Hintergrund_Datei = ziel;
    else if (!selbst)
        return fehler(ziel);
    // The next save finds the picture as the copy and writes only the page.
    Webexport_Stand.merke(abdruck.wert(), dateien.back());
    return true;
}
