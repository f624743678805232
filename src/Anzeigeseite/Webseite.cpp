#include "Anzeigeseite/Webseite.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Anzeigeseite/Seitenregeln.h"
#include "Basis/Dateizugang.h"
#include "Basis/Dateistand.h"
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
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

size_t Inhaltsschluessel(const std::string& inhalt)
{
    return std::hash<std::string_view>()(inhalt);
}

// The pictures the pages hold, each decoded once however many pages show it:
// known by their file (its name and its state as it was read) and by their
// bytes (the same picture under other names, or a file written again with
// the same bytes). It holds none itself: a picture goes with the last page
// that held it. The window thread's alone, as the pages are.
class Bildablage
{
public:
    static Bildablage& die()
    {
        static Bildablage a;
        return a;
    }

    // The picture of the file `pfad` in the state `stand`, when one is held.
    std::shared_ptr<const Dateibild> zur_Datei(const wxString& pfad, const Dateistand& stand) const
    {
        const auto it = nach_Datei.find(pfad);
        return it != nach_Datei.end() && it->second.stand == stand ? it->second.bild.lock() : nullptr;
    }
    // A picture of the bytes `inhalt` (`schluessel` its Inhaltsschluessel), when one is held.
    std::shared_ptr<const Dateibild> zum_Inhalt(const std::string& inhalt, size_t schluessel) const
    {
        for (auto [a, e] = nach_Inhalt.equal_range(schluessel); a != e; ++a)
            if (std::shared_ptr<const Dateibild> b = a->second.lock(); b && *b->datei == inhalt)
                return b;
        return nullptr;
    }
    // The picture `bild` of the file `pfad` read in the state `stand`: the
    // one held of the same bytes, else `bild`, held from now on.
    std::shared_ptr<const Dateibild> nimm_auf(const wxString& pfad, const Dateistand& stand,
                                              std::shared_ptr<const Dateibild> bild, size_t schluessel)
    {
        if (std::shared_ptr<const Dateibild> b = zum_Inhalt(*bild->datei, schluessel))
            bild = std::move(b);
        else
            nach_Inhalt.emplace(schluessel, bild);
        merke(pfad, stand, bild);
        return bild;
    }
    // The picture held `bild` is also that of the file `pfad` read in the state `stand`.
    void merke(const wxString& pfad, const Dateistand& stand, const std::shared_ptr<const Dateibild>& bild)
    {
        // A file's state is trusted only once a write to it would change it.
        if (stand.groesse >= 0 && !stand.ist_frisch())
            nach_Datei[pfad] = {stand, bild};
        if (nach_Datei.size() + nach_Inhalt.size() >= grenze)
            raeume_auf();
    }

private:
    void raeume_auf()
    {
        for (auto it = nach_Datei.begin(); it != nach_Datei.end();)
            it = it->second.bild.expired() ? nach_Datei.erase(it) : std::next(it);
        for (auto it = nach_Inhalt.begin(); it != nach_Inhalt.end();)
            it = it->second.expired() ? nach_Inhalt.erase(it) : std::next(it);
        grenze = 2 * (nach_Datei.size() + nach_Inhalt.size()) + 64;
    }

    struct Datei
    {
        Dateistand stand;
        std::weak_ptr<const Dateibild> bild;
    };
    std::map<wxString, Datei> nach_Datei;
    std::unordered_multimap<size_t, std::weak_ptr<const Dateibild>> nach_Inhalt;
    size_t grenze = 64;  // the entries at which those of pictures gone go
};

// The picture of the file `pfad`, shared with every page that holds the
// same: from those held, else read now (and decoded when it is first shown,
// where its header tells its size). Null when it does not decode.
std::shared_ptr<const Dateibild> geteiltes_Bild(const wxString& pfad)
{
    Bildablage& ablage = Bildablage::die();
    const Dateistand stand = Dateistand::von(pfad);
    if (std::shared_ptr<const Dateibild> b = ablage.zur_Datei(pfad, stand))
        return b;
    auto datei = std::make_shared<std::string>();
    if (!lies_Datei(pfad, *datei))
        return nullptr;
    datei->shrink_to_fit();
    // A file that changed while it was read is known by its bytes alone.
    const Dateistand gelesen = Dateistand::von(pfad) == stand ? stand : Dateistand();
    const size_t schluessel = Inhaltsschluessel(*datei);
    if (std::shared_ptr<const Dateibild> b = ablage.zum_Inhalt(*datei, schluessel)) {
        ablage.merke(pfad, gelesen, b);
        return b;
    }
    std::shared_ptr<const Dateibild> bild = Dateibild::bei_Bedarf(datei);
    if (!bild) {
        wxImage dekodiert;
        if (!Dateibild::dekodiere(dekodiert, *datei))
            return nullptr;
        bild = std::make_shared<const Dateibild>(dekodiert, std::move(datei));
    }
    return ablage.nimm_auf(pfad, gelesen, std::move(bild), schluessel);
}

}  // namespace

std::vector<Objekt*> Webseite::Webobjekte() const
{
    std::vector<Objekt*> r;
    for (Objekt* o = aktuelle_Liste->first; o; o = o->get_next())
        if (Webtext_von(o))
            r.push_back(o);
    return r;
}

wxString Webseite::Grafikpfad_von(XmlKnoten element)
{
    wxString grafik = element.GetAttribute("Grafikpfad", wxString());
    grafik.Replace("\\", "/");
    return grafik;
}

wxString Webseite::im_Projekt(const wxString& projektordner, wxString name)
{
    // The literals as wide strings: each narrow one went through the system's
    // converter, for every page of every save.
    name.Replace(wxS("\\"), wxS("/"));
    for (const wxString& teil : wxSplit(name, '/', 0))
        if (teil == wxS(".."))
            return wxString();
    return projektordner + (name.StartsWith(wxS("/")) ? wxS("") : wxS("/")) + name;
}

void Webseite::lies_Kopf(XmlKnoten element)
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
    std::shared_ptr<const Dateibild> bild;
    if (!pfad.empty()) {
        wxLogNull still;
        bild = geteiltes_Bild(pfad);
    }
    if (!bild) {
        create_status = -1;
        return false;
    }
    set_Groesse(bild->Breite(), bild->Hoehe());
    Hintergrundbild.setze(std::move(bild));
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
