/*
 * Holds, stores and draws an object that switches between up to ten pictures. Each entry has a
 * source path in Pfad, the name of its copy in APfad and the encoded bytes in Bilder, while image
 * holds the decoded picture of the preview entry. Loading XML reads the names first, then load_Img
 * fetches the bytes and show_Img sets image. Saving puts the bytes where load_Img looks for them
 * and writes the matching name. Drawing scales image, or renders an SVG entry anew from its bytes.
 */
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Objekt_Zeichnen.h"
#include "Basis/Dateizugang.h"
#include "Basis/Rueckfragen.h"
#include "Basis/SichereDatei.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Toggle_Zustaende.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objekt_Ladekontext.h"
#include "Objekt/SVG_Bild.h"
#include "Objekt/Textrahmen.h"
#include "Objekt/Toggle_Eintraege.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Vorlagendaten.h"
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <memory>
#include <string>

namespace {
const char* const NAME_Toggle_Img_Obj = wxTRANSLATE("animiertes Bild");

// Null until a query is registered; a later registration replaces the earlier one.
Wertbild_Seitenabfrage seitenabfrage = nullptr;

// The plain file name of a stored or chosen path, from either kind of separator.
wxString Dateiname(const wxString& pfad)
{
    // AfterLast returns the whole string when the separator is missing, so the two calls can
    // follow each other: "D:\Bilder\ein.png" passes the first unchanged and the second leaves
    // "ein.png".
    return pfad.AfterLast('/').AfterLast('\\');
}
}  // namespace

void set_Wertbild_Seitenabfrage(Wertbild_Seitenabfrage abfrage)
{
    seitenabfrage = abfrage;
}

// Without a registered query the caller gets a default-constructed page, so it need not ask first.
Wertbild_Seite get_Wertbild_Seite(Objektliste* liste)
{
    return seitenabfrage ? seitenabfrage(liste) : Wertbild_Seite();
}

Toggle_Img_Obj::Toggle_Img_Obj()
    : Pic_Obj(get_Datenverzeichnis() + wxS("/transp.png"), uebersetzt(NAME_Toggle_Img_Obj), 0)
{
}

// Returns a new digital object whose entry 0 is the off picture and entry 1 the on picture. Only
// the paths are set here; the bytes come with a later load.
Toggle_Img_Obj* Toggle_Img_Obj::Schalterbild(const CAN_attributes& adresse)
{
    auto* p = new Toggle_Img_Obj();
    p->typ = 1;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
    // of "chen" is one. The two escaped bytes are UTF-8, hence FromUTF8.
    const wxString ordner = get_Datenverzeichnis() + wxString::FromUTF8("/Symbols/Schaltfl\xC3\xA4" "chen_2017/");
    p->Pfad[0] = ordner + "Wert_aus.png";
    p->Pfad[1] = ordner + "Wert_ein.png";
    // The cast limits the assignment to the address part; the paths and the kind set above stay.
    static_cast<CAN_attributes&>(*p) = adresse;
    return p;
}

// Puts the switch picture and the given button into one new group, the picture first. Both get the
// same rectangle from (0, 0) to (breite, hoehe), set before save_Position and add_Child so that
// both calls see the final coordinates.
Gruppe_Obj* Toggle_Img_Obj::Schaltergruppe(const wxString& name, const CAN_attributes& adresse, Objekt* knopf,
                                           int breite, int hoehe)
{
    auto* gruppe = new Gruppe_Obj(name);
    gruppe->set_IsTemp(5);
    Objekt* teile[2] = {Schalterbild(adresse), knopf};
    for (Objekt* o : teile) {
        o->x_l = o->y_o = 0;
        o->x_r = breite;
        o->y_u = hoehe;
        o->save_Position();
        gruppe->add_Child(o, false);
    }
    return gruppe;
}

wxImage Toggle_Img_Obj::Platzhalterbild()
{
    return Toggle_Zustaende::Platzhalterbild();
}

Bilddaten Toggle_Img_Obj::Platzhalter_PNG()
{
    // Encoded once; every entry without a picture shares these bytes.
    static Bilddaten png;
    // An empty result is not final: if encoding failed, the next call tries again. The returned
    // pointer is never null, but the bytes behind it can be empty.
    if (!png || png->empty()) {
        wxMemoryOutputStream s;
        std::vector<unsigned char> out;
        if (Platzhalterbild().SaveFile(s, wxBITMAP_TYPE_PNG)) {
            out.resize(s.GetLength());
            s.CopyTo(out.data(), out.size());
        }
        png = std::make_shared<const std::vector<unsigned char>>(std::move(out));
    }
    return png;
}

wxString Toggle_Img_Obj::Bildordner(const wxString& basis_pfad)
{
    return basis_pfad + wxS("/HV-Vazarizi/Images");
}

// Builds the copy's name from entry, picture number and extension: entry 2 with number 17 and the
// path "C:\x\ein.svg" gives "2_17.svg". An index out of range or an entry without a path gives an
// empty name, which the save takes as nothing to store.
wxString Toggle_Img_Obj::Kopiename(int i) const
{
    if (i < 0 || i >= MAX_EINTRAEGE || Pfad[i].empty())
        return wxString();
    // The extension comes from the file name alone, so the name stays a plain
    // file name whatever the folders are called.
    const wxString datei = Dateiname(Pfad[i]);
    // Searches from the right, so "a.b.png" gives ".png"; a name without a dot gets no extension.
    const int punkt = datei.Find('.', true);
    const wxString endung = punkt == wxNOT_FOUND ? wxString() : datei.Mid(size_t(punkt));
    // Built from its numbers at once: a save names every entry of every
    // object, and the formatter took most of that.
    wxString name = dezimal(i);
    name += wxS('_');
    name += wxString::FromAscii(std::to_string(get_Bildnummer()).c_str());
    name += endung;
    return name;
}

// ---------------------------------------------------------------- copies

Objekt* Toggle_Img_Obj::clone()
{
    return new Toggle_Img_Obj(*this);
}

bool Toggle_Img_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    return punkt == Menuepunkt::Im_Baum_suchen || punkt == Menuepunkt::Eigenschaften || Objekt::has_Menuepunkt(punkt);
}

// ---------------------------------------------------------------- stored forms

const Zusammensetzung<Toggle_Img_Obj> Toggle_Img_Obj::zusammensetzung(
    Objektklasse<Toggle_Img_Obj>("Toggle_Img_Obj", Dragnummer(20)),
    {
        Teil<Toggle_Img_Obj>::Basis<Objekt>(),
        Teil<Toggle_Img_Obj>::Basis<CAN_attributes>(),
        Teil<Toggle_Img_Obj>::Basis<Toggle_Basis>(),
        Teil<Toggle_Img_Obj>::Basis<Pic_Obj>(Ablage::nur_Puffer),
        Teil<Toggle_Img_Obj>::Xml_Funktionen<Toggle_Img_Obj>(&Toggle_Img_Obj::save_xml_Bilder,
                                                             &Toggle_Img_Obj::load_xml_Bilder),
    });

ZUSAMMENSETZUNG_FORMEN(Toggle_Img_Obj)

// ---------------------------------------------------------------- XML form

void Toggle_Img_Obj::save_xml_Bilder(XmlZiel element, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    // Carries each name from ablegen to the attribute writer. This relies on save_Eintraege
    // calling ablegen first for every entry.
    wxString namen[MAX_EINTRAEGE];
    // The picture's bytes go where the element's reader will look for them:
    // the project's picture folder, the template's image list or the
    // in-memory file system (clipboard and group drag).
    auto ablegen = [&](XmlZiel e, int i) {
        wxString N = Kopiename(i);
        const bool bytes = Bilder[i] && !Bilder[i]->empty();
        if (N.empty()) {
        } else if (!basis_pfad.empty()) {
            // A project path takes precedence over a template when both are given.
            const wxString ordner = Bildordner(basis_pfad);
            if (bytes) {
                APfad[i] = N;
                const wxString ziel = ordner + wxS("/") + N;
                bool ok = true;
                {
                    // The inner block ends the log suppression before the error below, which would
                    // otherwise be swallowed too.
                    wxLogNull still;
                    // A file already there under this name is kept and counts as success, so a
                    // changed picture reaches the folder only under a new name.
                    if (!ist_Datei(ziel))
                        ok = schreibe_Bild(ordner, N, *Bilder[i]);
                }
                if (!ok)
                    wxLogError(uebersetzt("Das Bild \"%s\" konnte nicht gespeichert werden."), ziel);
            }
        } else if (vorlage) {
            if (bytes)
                vorlage->add_Datei(std::make_unique<Speicherdatei>(N, Bilder[i]), Vorlagendaten::BILDER);
        } else if (bytes) {
            in_Speicher_ablegen(N, *Bilder[i]);
            e->AddAttribute("memory", N);
            // Cleared so that "APfad" is written empty: the entry is then found through "memory"
            // and not looked for in a project folder.
            N.clear();
        }
        namen[i] = N;
    };
    toggle::save_Eintraege(
        element, "Images", "Img_", *this, get_anz_begrenzt(),
        [&](XmlZiel e, int i) {
            e->AddAttribute(wxS("Pfad"), Pfad[i]);
            e->AddAttribute(wxS("APfad"), namen[i]);
        },
        ablegen);
}

void Toggle_Img_Obj::load_xml_Bilder(XmlKnoten element, const wxString& basis_pfad, bool flag,
                                     Objekt_Ladekontext* kontext)
{
    toggle::load_Eintraege(element, *this, [&](XmlKnoten e, int i) {
        read_xml_string(e, "Pfad", Pfad[i]);
        read_xml_string(e, "APfad", APfad[i]);
        read_xml_string(e, "memory", memory[i]);
        // The next save names the copies as this file does.
        nummer.uebernimm(Bildnummer::aus_Name(APfad[i], wxString::Format("%d_", i)));
    });
    // With the flag set only the names are read; Bilder and image stay as they are until
    // load_Images is called.
    if (flag)
        return;
    // The rectangle is put back after loading, so the stored size holds whatever the loading does.
    const int32_t l = x_l, r = x_r, o = y_o, u = y_u;
    load_Images(basis_pfad, kontext ? kontext->vorlage : nullptr);
    x_l = l;
    x_r = r;
    y_o = o;
    y_u = u;
}

// ---------------------------------------------------------------- pictures

void Toggle_Img_Obj::load_Img(int i, const wxString& basis_pfad, Vorlagendaten* vorlage, bool datei_zuerst,
                              wxImage* dekodiert)
{
    if (i < 0 || i >= MAX_EINTRAEGE)
        return;
    // The source path decides whether an entry has a picture at all: without one it gets the
    // placeholder silently, even if a copy name is present.
    if (Pfad[i].empty()) {
        Bilder[i] = Platzhalter_PNG();
        return;
    }
    wxImage bild;
    bool gefunden = false;
    // Stored names are reduced to plain file names: they never lead out of
    // their folder or list.
    const wxString kopie = Dateiname(APfad[i]);
    if (vorlage) {
        const Speicherdatei* d = kopie.empty() ? nullptr : vorlage->find_Datei(kopie, Vorlagendaten::BILDER);
        if (d && d->get_Bytes() && load_Image_bytes(*d->get_Bytes(), bild, &is_SVG[i], false, nullptr) &&
            bild.IsOk()) {
            // Taken over only once the bytes have been decoded; the entry shares them with the
            // template instead of copying them.
            Bilder[i] = d->get_Bytes();
            gefunden = true;
        }
    } else if (!memory[i].empty()) {
        gefunden = load_Image_memory(memory[i], bild, &is_SVG[i], &Bilder[i]);
        // The memory name serves one load only; a later one goes to the files.
        memory[i].clear();
    }
    // Also reached when the template or the memory copy failed, so the files are the fallback for
    // both.
    if (!gefunden) {
        // Each candidate with the folder it must lie in: the copy in the
        // project folder is read only from there, never through a link.
        std::vector<std::pair<wxString, wxString>> kandidaten;
        // "." and ".." survive the reduction to a file name but mean folders, so they are ruled
        // out here.
        if (!kopie.empty() && kopie != wxS(".") && kopie != wxS("..") && !basis_pfad.empty())
            kandidaten.emplace_back(Bildordner(basis_pfad) + wxS("/") + kopie, basis_pfad);
        // The project copy normally comes first and the source path second; datei_zuerst turns
        // this round, for a caller that wants the source file itself.
        kandidaten.emplace(datei_zuerst ? kandidaten.begin() : kandidaten.end(), Pfad[i], wxString());
        // A missing candidate fails to open: no look before.
        for (const auto& [k, innerhalb] : kandidaten) {
            if (load_Image_file(bild, &is_SVG[i], k, true, &Bilder[i], innerhalb) && bild.IsOk()) {
                gefunden = true;
                break;
            }
        }
    }
    if (gefunden) {
        // Filled only on success. After a failure the caller's image stays invalid, and show_Img
        // decodes the placeholder bytes instead.
        if (dekodiert)
            *dekodiert = bild;
        return;
    }
    // The entry stays drawable through the placeholder, and its paths are kept, so a later load
    // can try them again.
    Bilder[i] = Platzhalter_PNG();
    melde(Meldung_nicht_geladen(Pfad[i], APfad[i]), Meldungstitel("1.068"), wxOK | wxCENTRE);
}

// Takes the decoded picture if it is valid, else decodes the entry's bytes, else uses the
// placeholder. image is therefore set even for an index out of range, and the original size
// follows whatever is shown.
void Toggle_Img_Obj::show_Img(int i, const wxImage& dekodiert)
{
    wxImage bild = dekodiert;
    if (!bild.IsOk() && i >= 0 && i < MAX_EINTRAEGE && Bilder[i] && !Bilder[i]->empty())
        load_Image_bytes(*Bilder[i], bild, nullptr, false, nullptr);
    image = bild.IsOk() ? bild : Platzhalterbild();
    orig_width = image.GetWidth();
    orig_height = image.GetHeight();
}

void Toggle_Img_Obj::load_Images(const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    // The preview entry's picture, decoded as it was loaded, is shown as it is.
    wxImage gezeigt;
    // Entries from the count upwards are not touched and keep what they held.
    for (int i = 0; i < anz && i < MAX_EINTRAEGE; ++i)
        load_Img(i, basis_pfad, vorlage, false, i == preview ? &gezeigt : nullptr);
    // A preview entry beyond the count has not been loaded here, so the placeholder stands in for
    // it.
    if (preview >= 0 && preview < anz)
        show_Img(preview, gezeigt);
    else
        image = Platzhalterbild();
}

// Looks for the source file first, then for the copy in the project folder. If neither exists but
// bytes are held, the plain file name comes back, which is a name and not a path to open. A
// negative number converted to unsigned is huge and fails the range check.
wxString Toggle_Img_Obj::get_Img_Pfad(unsigned n, const wxString& basis) const
{
    if (n >= unsigned(MAX_EINTRAEGE))
        return wxString();
    if (!Pfad[n].empty() && wxFileName::FileExists(Pfad[n]))
        return Pfad[n];
    const wxString kopie = Dateiname(APfad[n]);
    if (!kopie.empty() && wxFileName::FileExists(Bildordner(basis) + "/" + kopie))
        return Bildordner(basis) + "/" + kopie;
    if (Bilder[n] && !Pfad[n].empty())
        return Dateiname(Pfad[n]);
    return wxString();
}

// ---------------------------------------------------------------- drawing

void Toggle_Img_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    const Gezeichneter_Name name(Bezeichnung, toggle::Name(uebersetzt(NAME_Toggle_Img_Obj), can_bez));
    if (preview >= 0 && preview < MAX_EINTRAEGE) {
        if (!Pfad[preview].empty() || !APfad[preview].empty()) {
            // A working copy: scaling it leaves image at its original resolution, so repeated
            // resizing does not add up losses.
            wxImage L = image;
            // A pending fit is carried out once and then cleared. It has to come before w and h
            // are read, so that they describe the fitted rectangle.
            if (fit_corner != 0) {
                fit_Size(x_r - x_l, y_u - y_o, true, fit_corner);
                fit_corner = 0;
            }
            const int w = x_r - x_l, h = y_u - y_o;
            if (!is_SVG[preview]) {
                if (L.IsOk() && w > 0 && h > 0 && (L.GetWidth() != w || L.GetHeight() != h))
                    L = L.Scale(w, h, wxIMAGE_QUALITY_NEAREST);
            } else if (!L.IsOk() || L.GetWidth() != w || L.GetHeight() != h || rerender) {
                rerender = false;
                // Starts from an invalid image: with no bytes or an empty rectangle nothing is
                // rendered, and the drawing below is skipped.
                L = wxImage();
                const Bilddaten& b = Bilder[preview];
                if (b && !b->empty() && w > 0 && h > 0)
                    svg_render(b->data(), b->size(), w, h, L);
            }
            if (L.IsOk() && w > 0 && h > 0) {
                // InitAlpha may only be called on an image without an alpha channel, hence the
                // test; it turns a mask into transparency.
                if (!L.HasAlpha())
                    L.InitAlpha();
                // Null when the DC offers no graphics context; the picture is then left out but
                // the frame still appears. The context ends with this block, so its output is
                // finished before draw_Frame uses the DC again.
                std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
                if (gc)
                    gc->DrawBitmap(wxBitmap(L), x_l, y_o, L.GetWidth(), L.GetHeight());
            }
            draw_Frame(dc, selected, shift, alt_oder_raster);
        } else {
            // An entry with neither path nor copy name is drawn as an empty box: a black outline
            // with a white one inside.
            const int w = x_r - x_l, h = y_u - y_o;
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawRectangle(x_l, y_o, w, h);
            dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
            dc.DrawRectangle(x_l + 1, y_o + 1, w - 2, h - 2);
            dc.SetPen(*wxBLACK_PEN);
            // The drawn extent is the whole rectangle here; it is set before the label and
            // selection calls below.
            shown_x_l = x_l;
            shown_x_r = x_r;
            if (selected) {
                dc.SetBrush(*wxBLACK_BRUSH);
                // Grips of 8 x 8 lying inside the corners: with x_r at 100 the right ones start at
                // 92.
                for (const wxPoint& p : {wxPoint(x_l, y_o), wxPoint(x_r - 8, y_o), wxPoint(x_l, y_u - 8),
                                         wxPoint(x_r - 8, y_u - 8)})
                    dc.DrawRectangle(p.x, p.y, 8, 8);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
                // White outlines of 6 x 6, one pixel inside each grip, hence x_r - 7 against x_r -
                // 8.
                for (const wxPoint& p : {wxPoint(x_l + 1, y_o + 1), wxPoint(x_r - 7, y_o + 1),
                                         wxPoint(x_l + 1, y_u - 7), wxPoint(x_r - 7, y_u - 7)})
                    dc.DrawRectangle(p.x, p.y, 6, 6);
                dc.SetPen(*wxBLACK_PEN);
            }
            // The selection frame is drawn only if draw_Bezeichnung returns false.
            if (!draw_Bezeichnung(dc, selected, shift, alt_oder_raster))
                draw_selection_frame(dc, selected, shift, alt_oder_raster);
        }
    }
    // Left out with Shift, Alt or the grid: zeichne_Textrahmen places its label at the same offset
    // of 3 and 5, and the two would overlap.
    if (!shift && !alt_oder_raster)
        zeichne_Pruefmarke(dc, x_l + 3, y_o + 5, *this);
}

// Matches the condition by which draw chooses the picture over the empty box. It says that a name
// is set, not that the picture could be loaded: an entry showing the placeholder after a failed
// load counts as well.
bool Toggle_Img_Obj::zeigt_Bild() const
{
    return preview >= 0 && preview < MAX_EINTRAEGE && (!Pfad[preview].empty() || !APfad[preview].empty());
}
