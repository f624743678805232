#include "Anzeigeseite/Webseite.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Basis/Dateizugang.h"
#include "Anzeigeseite/Familie.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Text_attributes.h"
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/xml/xml.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// What identifies a file's content well enough to tell that it was not
// replaced or written since: device, inode, size and change time.
struct Dateistand
{
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = -1;
    struct timespec geaendert = {};
    static Dateistand von(const wxString& pfad)
    {
        Dateistand d;
        struct stat st;
        if (::stat(pfad.fn_str(), &st) == 0)
            d = {st.st_dev, st.st_ino, st.st_size, st.st_ctim};
        return d;
    }
    bool operator==(const Dateistand& b) const
    {
        return groesse >= 0 && geraet == b.geraet && knoten == b.knoten && groesse == b.groesse &&
               geaendert.tv_sec == b.geaendert.tv_sec && geaendert.tv_nsec == b.geaendert.tv_nsec;
    }
};

// The pictures decoded ahead for the pages being loaded. Each is taken once;
// a new load's pictures replace those left.
class Bildvorrat
{
public:
    static Bildvorrat& der()
    {
        static Bildvorrat v;
        return v;
    }
    ~Bildvorrat() { leere(); }

    void beginne(const std::vector<wxString>& pfade)
    {
        leere();
        std::lock_guard<std::mutex> l(sperre);
        for (const wxString& p : pfade) {
            auto b = std::make_unique<Bild>();
            b->pfad = p;
            b->fertig = b->ergebnis.get_future();
            bilder.push_back(std::move(b));
        }
        naechstes = 0;
        ende = bilder.size();
        const size_t n = std::min<size_t>(bilder.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        for (size_t i = 0; i < n; ++i)
            helfer.emplace_back([this] { arbeite(); });
    }

    // The picture of `pfad` and the file's bytes when it was decoded ahead
    // (`bild` invalid when it did not decode) and its file is as it was then.
    bool nimm(const wxString& pfad, wxImage& bild, std::shared_ptr<const std::string>& datei)
    {
        Bild* b = nullptr;
        {
            std::lock_guard<std::mutex> l(sperre);
            for (auto& kandidat : bilder)
                if (!kandidat->genommen && kandidat->pfad == pfad) {
                    b = kandidat.get();
                    b->genommen = true;
                    break;
                }
        }
        if (!b)
            return false;
        // Until it is ready this thread decodes pictures not yet begun, from
        // the last one back (the helpers take them from the front).
        wxLogNull still;
        while (b->fertig.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            Bild* c = nullptr;
            {
                std::lock_guard<std::mutex> l(sperre);
                if (naechstes < ende)
                    c = bilder[--ende].get();
            }
            if (!c)
                break;
            dekodiere(*c);
        }
        b->fertig.wait();
        const bool gleich = b->stand == Dateistand::von(pfad);
        if (gleich) {
            bild = b->bild;
            datei = std::move(b->datei);
        }
        b->bild = wxImage();
        b->datei.reset();
        return gleich;
    }

private:
    struct Bild
    {
        wxString pfad;
        Dateistand stand;  // of the file as it was read
        wxImage bild;
        std::shared_ptr<const std::string> datei;
        bool genommen = false;
        std::promise<void> ergebnis;
        std::future<void> fertig;
    };

    void arbeite()
    {
        wxLogNull still;  // this thread's messages only: a picture that fails is read again by its page
        for (;;) {
            Bild* b;
            {
                std::lock_guard<std::mutex> l(sperre);
                if (naechstes >= ende)
                    return;
                b = bilder[naechstes++].get();
            }
            dekodiere(*b);
        }
    }

    static void dekodiere(Bild& b)
    {
        b.stand = Dateistand::von(b.pfad);
        wxImage bild;
        auto datei = std::make_shared<std::string>();
        if (lade_Bild_mit_Datei(bild, b.pfad, *datei) && Dateistand::von(b.pfad) == b.stand) {
            b.bild = bild;
            b.datei = std::move(datei);
        } else {
            b.stand = Dateistand();
        }
        b.ergebnis.set_value();
    }

    void leere()
    {
        for (std::thread& t : helfer)
            t.join();
        helfer.clear();
        std::lock_guard<std::mutex> l(sperre);
        bilder.clear();
    }

    // Guards the list, `naechstes` and `ende`; each picture belongs to the
    // thread that took it until it is ready.
    std::mutex sperre;
    std::vector<std::unique_ptr<Bild>> bilder;
    size_t naechstes = 0, ende = 0;  // the pictures not yet begun
    std::vector<std::thread> helfer;
};

}  // namespace

void Webseite::lade_voraus(const wxXmlNode* element, const wxString& typ,
                           const std::function<wxString(const wxXmlNode&)>& bildpfad)
{
    // Only at the family's first page of the file.
    for (const wxXmlNode* n = element->GetParent() ? element->GetParent()->GetChildren() : element; n != element;
         n = n->GetNext())
        if (!n || (n->GetType() == wxXML_ELEMENT_NODE && n->GetAttribute("Typ") == typ))
            return;
    std::vector<wxString> pfade;
    for (const wxXmlNode* n = element; n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetAttribute("Typ") == typ) {
            const wxString pfad = bildpfad(*n);
            if (!pfad.empty())
                pfade.push_back(pfad);
        }
    Bildvorrat::der().beginne(pfade);
}

std::vector<Objekt*> Webseite::Webobjekte() const
{
    std::vector<Objekt*> r;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next())
        if (Webtext_von(o))
            r.push_back(o);
    return r;
}

wxString Webseite::Grafikpfad_von(const wxXmlNode& element)
{
    wxString grafik = element.GetAttribute("Grafikpfad", wxString());
    grafik.Replace("\\", "/");
    return grafik;
}

wxString Webseite::im_Projekt(const wxString& projektordner, wxString name)
{
    name.Replace("\\", "/");
    for (const wxString& teil : wxSplit(name, '/', 0))
        if (teil == "..")
            return wxString();
    return projektordner + (name.StartsWith("/") ? "" : "/") + name;
}

void Webseite::lies_Kopf(const wxXmlNode& element)
{
    set_Name(element.GetAttribute("Name", wxString()));
    Titel = element.GetAttribute("Titel", Titel);
    Grafikpfad = element.GetAttribute("Grafikpfad", Grafikpfad);
    wxString text;
    unsigned long v = 0;
    if (element.GetAttribute("Refresh_Zeit", &text) && text.ToULong(&v))
        Refresh_Zeit = int(v);
}

Webseite::Webseite(const wxPoint& pos, Projekt* p) : Anzeigeseite(pos, wxSize(1024, 768), p)
{
    set_Zoom(1.0);
    set_Groesse(1024, 768);
    Hintergrundbild = wxBitmap(1024, 768);
}

Webseite::~Webseite() = default;

bool Webseite::lade_Hintergrund(const wxString& pfad)
{
    wxImage bild;
    std::shared_ptr<const std::string> datei;
    {
        wxLogNull still;
        if (!pfad.empty() && !Bildvorrat::der().nimm(pfad, bild, datei)) {
            auto gelesen = std::make_shared<std::string>();
            if (lade_Bild_mit_Datei(bild, pfad, *gelesen))
                datei = std::move(gelesen);
        }
        if (!bild.IsOk()) {
            create_status = -1;
            return false;
        }
    }
    set_Groesse(bild.GetWidth(), bild.GetHeight());
    Hintergrundbild.setze(bild, std::move(datei));
    return true;
}

void Webseite::installiere_Seitendrop()
{
    set_Seitendrop(new Webseitendrop(this));
    Eigenes_Objektmenue = true;
}

Objekt* Webseite::Webauswahl()
{
    aktuelle_Liste->check_Auswahl(aktuelle_Liste->Auswahl, true);
    Objekt* o = aktuelle_Liste->get_Objekt(aktuelle_Liste->Auswahl);
    return o && Webtext_von(o) ? o : nullptr;
}

void Webseite::redraw_all(bool shift, bool flag)
{
    if (projekt && folgt_Raster())
        if (Seitenumgebung* u = get_Umgebung())
            zustand().Raster = u->is_Werkzeug_an(Seitenumgebung::RASTER);
    draw_background_layer(shift);
    draw_overlay_layer(shift, flag);
}

namespace {

// While it lives, the editor's grid switch is off (pages that draw the grid with Alt only).
class Ohne_Raster
{
public:
    Ohne_Raster(Editorzustand& z, bool aus) : zustand(z), alt(z.Raster)
    {
        if (aus)
            zustand.Raster = false;
    }
    ~Ohne_Raster() { zustand.Raster = alt; }

private:
    Editorzustand& zustand;
    bool alt;
};

}  // namespace

void Webseite::redraw_overlay(bool shift, bool flag)
{
    draw_overlay_layer(shift, flag);
}

void Webseite::draw_background_layer(bool shift)
{
    Ohne_Raster r(zustand(), !folgt_Raster());
    // As on the controller page: the grid under the objects, the page picture with its mask.
    draw_background_standard(shift, {true, true});
}

void Webseite::draw_overlay_layer(bool shift, bool flag)
{
    Ohne_Raster r(zustand(), !folgt_Raster());
    draw_overlay_standard(shift, flag);
    clear_Status();
}

void Webseite::draw_thumbnail(bool)
{
    const double s = get_Skalierung();
    wxImage bild = Hintergrundbild.ConvertToImage();
    if (bild.IsOk())
        bild = bild.Scale(int(96 * s), int(96 * s), wxIMAGE_QUALITY_NORMAL);
    wxBitmap vorschau;
    vorschau.CreateWithDIPSize(wxSize(96, 96), s);
    {
        wxMemoryDC dc(vorschau);
        zeichne_Vorschaugrund(dc, bild, s);
        const Familie* f = Familie::finde(get_Seitentyp());
        dc.SetTextForeground(*wxBLACK);
        zeichne_Vorschauschild(dc, f ? uebersetzt(f->vorschau) : wxString(), dc.FromDIP(5), dc.FromDIP(5));
        draw_thumbnail_marks(dc);
    }
    Vorschau = vorschau.ConvertToImage();
}

int Webseite::check_element_supported(Objekt*& obj)
{
    if (!obj)
        return 0;
    // An object of a newer program is kept as read, never shown.
    if (Webtext_von(obj) || dynamic_cast<Fremdobjekt*>(obj))
        return 1;
    if (auto* g = dynamic_cast<Gruppe_Obj*>(obj))
        return seitenregeln::pruefe_Gruppe(*g, this, seitenregeln::Gruppenantwort::gekuerzt_gemeldet);
    return 0;
}

bool Webseite::can_add_element(Objekt* obj)
{
    const int32_t typ = obj->get_Sondertype();
    if (typ == 0 || typ > 99)
        return true;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next())
        if (o->get_Sondertype() == typ) {
            melde_Seite(uebersetzt("Dieses Element wurde bereits hinzugefügt!"), Meldungstitel(Meldung_doppelt()),
                        wxOK);
            return false;
        }
    return true;
}

// ---------------------------------------------------------------- drop target

namespace {

// A stored number as strtol reads it: leading blanks, then digits; else the default.
uint32_t Zahl_Webseite(const wxString& text, uint32_t sonst)
{
    if (text.empty())
        return sonst;
    return uint32_t(std::strtol(text.utf8_str(), nullptr, 10));
}

}  // namespace

Dropregeln Webseite::drop_Regeln() const
{
    Dropregeln r;
    r.landet_nie = [](const Objekt*) { return true; };
    r.Bilder_neu_laden = false;
    return r;
}

Webseitendrop::Webseitendrop(Webseite* s) : Seitendrop(s, s->drop_Regeln()), webseite(s)
{
}

std::unique_ptr<Seitendrop> Webseitendrop::clone() const
{
    return std::make_unique<Webseitendrop>(webseite);
}

void Webseitendrop::gib_Stil(Text_attributes& t, Registry& reg)
{
    wxString schrift = reg.read_string("Quendel_Font");
    if (schrift.empty()) {
        const wxFont standard = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        schrift = wxFont(wxFontInfo(standard.GetFractionalPointSize())).GetNativeFontInfoDesc();
    }
    t.set_font_desc(schrift);
    t.font_colour = Zahl_Webseite(reg.read_string("Quendel_Font_Colour"), 0);
    t.back_colour = Zahl_Webseite(reg.read_string("Quendel_Back_Colour"), 0xFFFFFF);
    t.invisible = Zahl_Webseite(reg.read_string("Quendel_transp"), 1);
}

Dropergebnis Webseitendrop::drop_Objekt(Objekt* obj, int px, int py)
{
    const bool markiert = marked_Ziel >= 0;
    marked_Ziel = -1;
    marked_Ziel_Wert = false;
    if (markiert && webseite->ersetze_Markiertes(obj)) {
        redraw_and_focus();
        return Dropergebnis::Keins;
    }
    if (Text_attributes* t = webseite->Webtext_von(obj))
        gib_Stil(*t, einstellungen);
    return place(obj, px, py);
}
