// The web-monitoring page: construction, its element of the project file and
// its web page.
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Basis/Dateizugang.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Exportordner.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektliste.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

Anzeigeseite* lade_Monitoring(const Seitenelement& e)
{
    Oriel_Mon_Seite* s = Webseite_auf_Bild<Oriel_Mon_Seite>(e, Webseite::Grafikpfad_von(*e.element));
    if (!s) {
        const wxString datei = e.element->GetAttribute("Filename", wxString());
        const wxString pfad = datei.empty() ? wxString() : Webseite::im_Projekt(e.projektordner, datei);
        if (!pfad.empty())
            s = Webseite_auf_Bild<Oriel_Mon_Seite>(e, pfad);
    }
    if (!s)
        throw wxString::Format(
            uebersetzt("Oriel Monitoring Seite konnte nicht erzeugt werden. Grafik %d nicht gefunden"), e.position);
    s->lies_Kopf(*e.element);
    s->set_Systemnr(e.element->GetAttribute("Systemnr", s->get_Systemnr()));
    s->set_String_Ein(e.element->GetAttribute("String_Ein", s->get_String_Ein()));
    s->set_String_Aus(e.element->GetAttribute("String_Aus", s->get_String_Aus()));
    return s;
}

// The web-monitoring pages: no tree, no new pages, one web page per page
// written by every save.
Familie monitoring()
{
    Familie f({familien::ORIEL, "Oriel", -1, nullptr, "Oriel_Mon_Seite", lade_Monitoring, nullptr});
    f.vorschau = wxTRANSLATE("Oriel Mon.");
    f.speichertext = Familie::Speichertext::Schema;
    f.beim_Speichern = &exportiere_beim_Speichern<Oriel_Mon_Seite>;
    return f;
}

const Familien_Eintrag eintrag(monitoring());

uint32_t gross_endian(const std::string& b, size_t i)
{
    return uint32_t(uint8_t(b[i])) << 24 | uint32_t(uint8_t(b[i + 1])) << 16 | uint32_t(uint8_t(b[i + 2])) << 8 |
           uint32_t(uint8_t(b[i + 3]));
}

// Whether `png` has the form the toolkit's PNG writer gives a picture of
// `breite` x `hoehe` plain colours: the chunks IHDR (8 bits of red, green and
// blue, not interlaced), sBIT, IDAT in pieces of 8192 bytes but the last, of
// a zlib stream at the default level, and IEND, nothing else. Such a file is
// as a rule the writer's own (its filters and compression depend on the pixels
// alone); one of that form written elsewhere, with other row filters or by
// another zlib, holds the same pixels in other bytes and is taken as it is.
bool ist_Toolkit_PNG(const std::string& png, int breite, int hoehe)
{
    static const char signatur[] = "\x89PNG\r\n\x1a\n";
    size_t i = 8;
    auto chunk = [&](const char* typ, uint32_t& laenge) {
        if (png.size() < i + 12 || png.compare(i + 4, 4, typ) != 0)
            return false;
        laenge = gross_endian(png, i);
        return laenge <= png.size() - i - 12;
    };
    uint32_t n = 0;
    if (png.compare(0, 8, signatur, 8) != 0 || !chunk("IHDR", n) || n != 13 ||
        gross_endian(png, i + 8) != uint32_t(breite) || gross_endian(png, i + 12) != uint32_t(hoehe) ||
        png.compare(i + 16, 5, "\x08\x02\x00\x00\x00", 5) != 0)
        return false;
    i += 12 + n;
    if (!chunk("sBIT", n) || n != 3 || png.compare(i + 8, 3, "\x08\x08\x08", 3) != 0)
        return false;
    i += 12 + n;
    if (!chunk("IDAT", n) || n < 2)
        return false;
    const unsigned kopf = unsigned(uint8_t(png[i + 8])) << 8 | uint8_t(png[i + 9]);
    if ((kopf >> 8 & 0x0F) != 8 || (kopf >> 12) > 7 || kopf % 31 != 0 || (kopf & 0x20) || (kopf >> 6 & 3) != 2)
        return false;
    while (chunk("IDAT", n) && n > 0) {
        i += 12 + n;
        if (n != 8192)
            break;
    }
    return chunk("IEND", n) && n == 0 && i + 12 == png.size();
}

}  // namespace

Oriel_Mon_Seite::Oriel_Mon_Seite(const wxPoint& pos, const wxString& pfad, Projekt* p) : Webseite_mit(pos, p)
{
    Titel = "Oriel Monitoring";
    Refresh_Zeit = 1;
    if (!lade_Hintergrund(pfad))
        return;
    installiere_Seitendrop();
    Name = uebersetzt("Oriel Monitoring") + ": ";
    Grafikpfad = pfad;
    String_Ein = uebersetzt("Ein");
    String_Aus = uebersetzt("Aus");
    create_status = 0;
}

Oriel_Mon_Seite::~Oriel_Mon_Seite() = default;

Seitenlisteneintraege Oriel_Mon_Seite::page_menu_entries() const
{
    return {Seitenlisteneintrag::Umbenennen};
}

void Oriel_Mon_Seite::save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString&, bool,
                               Vorlagendaten* vorlage)
{
    dissolve_temp_Gruppe();
    element->AddAttribute("Typ", "Oriel_Mon_Seite");
    element->AddAttribute("Name", Name);
    element->AddAttribute("Titel", Titel);
    element->AddAttribute("Grafikpfad", Grafikpfad);
    // The export's copy of the picture, which a later load finds when the
    // original has gone.
    element->AddAttribute("Filename",
                          wxS("/Oriel_Monitoring/Schema ") + dezimal(position) + wxS("/") + Name + wxS(".png"));
    element->AddAttribute("Systemnr", Systemnr);
    add_xml_int(element, "Refresh_Zeit", Refresh_Zeit);
    element->AddAttribute("String_Ein", String_Ein);
    element->AddAttribute("String_Aus", String_Aus);
    add_xml_int(element, "UID", UID);
    save_Objekte_xml(aktuelle_Liste->first, element.neues_Element("Objekte"), projektordner, vorlage);
}

// ---------------------------------------------------------------- web page

Monitoring_Daten Oriel_Mon_Seite::sammle_Export() const
{
    using Art = Monitoring_Element::Art;
    Monitoring_Daten d;
    fuelle_Exportkopf(d, &Monitoring_Sekunden);
    d.name = Name;
    d.systemnr = Systemnr;
    d.ein = String_Ein;
    d.aus = String_Aus;
    const std::vector<Oriel_Mon_Obj*> texte = Webtexte();
    d.elemente.reserve(texte.size());
    for (Oriel_Mon_Obj* m : texte) {
        // Made where it stays: the toolkit's strings are copied when moved.
        Monitoring_Element& e = d.elemente.emplace_back();
        setze_Webstil(e.stil, *m, *m);
        e.text = m->Text;
        e.ziel = m->NachText;
        // A live value is written as a value whatever its special type; a
        // plain object of no known type becomes an empty element.
        if (dynamic_cast<CAN_Oriel_Mon_Obj*>(m)) {
            e.art = Art::wert;
            e.code = m->get_Syntax();
            e.vor = m->VorText;
            e.nach = m->NachText;
            e.digital = m->get_Analog_Digital() == 1;
        } else if (m->get_Sondertype() == Oriel_Mon_Obj::TEXT) {
            e.art = Art::text;
        } else if (m->get_Sondertype() == Oriel_Mon_Obj::ABTASTZEIT) {
            e.art = Art::abtastzeit;
        } else if (m->get_Sondertype() == Oriel_Mon_Obj::LINK) {
            e.art = Art::link;
        }
    }
    return d;
}

bool Oriel_Mon_Seite::export_web(const wxString& projektordner, int n)
{
    if (projektordner.empty())
        return true;
    if (Systemnr.empty()) {
        melde_Seite(wxString::Format(uebersetzt("Bitte geben Sie Ihre Systemnummer für Seite \"%s\" ein!\n"
                                                "(Bearbeiten -> Einstellungen)\n\nProjekt wurde gespeichert, "
                                                "jedoch Erstellen der Ausgabedaten nicht möglich!!!"),
                                     Name),
                    Meldungstitel("4.002"), wxOK | wxICON_ERROR);
        return false;
    }
    auto fehler = [&](const wxString& text, const wxString& was) {
        melde_Seite(wxString::Format(text, was), Meldungstitel("4.005"), wxOK | wxICON_ERROR);
        return false;
    };
    if (!ist_schlichter_Name(Name))
        return fehler(uebersetzt("Der Seitenname \"%s\" kann keine Datei benennen: kein \"/\", kein \"..\" und "
                                 "kein Punkt am Anfang."),
                      Name);
    // Translated only for a message: every save passes here for every page.
    auto nicht_geschrieben = [] { return uebersetzt("Die Datei %s konnte nicht geschrieben werden."); };
    const wxString oberordner = projektordner + wxS("/Oriel_Monitoring");
    if (!ist_eigener_Ordner(oberordner) && !wxFileName::Mkdir(oberordner, 0777))
        return fehler(nicht_geschrieben(), oberordner);

    const wxString ordner = oberordner + wxS("/Schema ") + dezimal(n);
    const wxString bildname = Name + wxS(".png");
    if (!Bild_png())
        return fehler(nicht_geschrieben(), ordner + "/" + bildname);
    // The page's picture (its PNG) and the program's two files are at hand at
    // every save, and compared with the folder's as they are; the page is
    // made of its texts and the folder.
    std::vector<Webdatei> dateien(1);
    dateien[0].name = bildname;
    dateien[0].bytes = *png_Bytes;
    for (const wxChar* name : {wxS("oriel.css"), wxS("oriel.js")}) {
        std::string inhalt;
        if (!lies_Datei(Datenverzeichnis + name, inhalt))
            return fehler(nicht_geschrieben(), name);
        dateien.push_back({name, Webbytes(inhalt)});
    }
    const Monitoring_Daten daten = sammle_Export();
    Webabdruck abdruck;
    abdruck << ordner << daten;
    const Exportordner::Auswahl ersetzt = Exportordner::Keine();
    if (Webexport_Stand.unveraendert(ordner, abdruck.wert(), dateien, ersetzt))
        return true;
    Webexport_Stand.vergiss();
    const std::string html = Monitoring_html(daten);
    dateien.push_back({Name + wxS(".html"), Webbytes(html)});
    wxString fehlt;
    if (!schreibe_Webordner(ordner, dateien, ersetzt, fehlt))
        return fehler(nicht_geschrieben(), fehlt);
    Webexport_Stand.merke(abdruck.wert(), dateien.back());
    return true;
}

bool Oriel_Mon_Seite::Bild_png()
{
    // The picture is only ever replaced, never drawn into: while its state
    // stays, so does its PNG. A file it was read from that has the form of
    // the toolkit's PNG writer is taken as it is (mostly this page's own
    // export of the last save), since writing its picture again gives it back.
    if (png_von != Hintergrundbild.Stand()) {
        png_Bytes.reset();
        png_von = 0;
        // The pages of one file's picture share its PNG.
        const Dateibild* geteilt = Hintergrundbild.get_Dateibild();
        if (geteilt && geteilt->png) {
            png_Bytes = geteilt->png;
        } else {
            auto png = std::make_shared<std::vector<uint8_t>>();
            const std::string* datei = Hintergrundbild.Dateibytes();
            if (datei && ist_Toolkit_PNG(*datei, Hintergrundbild.GetWidth(), Hintergrundbild.GetHeight())) {
                png->assign(datei->begin(), datei->end());
            } else {
                wxMemoryOutputStream aus;
                if (!Hintergrundbild.ConvertToImage().SaveFile(aus, wxBITMAP_TYPE_PNG) || !aus.IsOk())
                    return false;
                const wxStreamBuffer* puffer = aus.GetOutputStreamBuffer();
                const auto* anfang = static_cast<const uint8_t*>(puffer->GetBufferStart());
                png->assign(anfang, anfang + aus.GetSize());
            }
            png_Bytes = std::move(png);
            if (geteilt)
                geteilt->png = png_Bytes;
        }
        png_von = Hintergrundbild.Stand();
    }
    return true;
}
