// The touch page file and page picture of one page, and the import of the
// background of older pages from them.
#include "Anzeigeseite/Lirvo_Export.h"
#include "Anzeigeseite/Lirvo_Klassen.h"
#include "Anzeigeseite/Lirvo_Seite.h"
#include "DalvinDatDatei/Bytes.h"
#include "DalvinDatDatei/DatSchreiber.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Pic_Obj.h"
#include "Basis/uebersetzt.h"
#include "Basis/SichereDatei.h"
#include "Basis/Meldungsbox.h"
#include "Anzeigeseite/Seitenprojekt.h"
#include "font/Geraetefarben.h"
#include "font/GlyphCache.h"
#include <wx/mstream.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <cstring>
#include <memory>

namespace touchexport {

namespace {

using namespace touchdatei;

// The one layer buffer of the program, shared by the export and the import.
std::vector<uint8_t>& Ebenenpuffer()
{
    // Allocated once with EBENE bytes and kept until the program ends. Each use overwrites the
    // last content, so export and import must not run at the same time.
    static std::vector<uint8_t> puffer(EBENE);
    return puffer;
}

// Gives the position of the type in KOPFTEXT_TYPEN, which is also the index into
// Seiteninhalt::kopftexte, or -1 for other types.
int Kopftext_Platz(int sondertype)
{
    for (int i = 0; i < 5; ++i)
        if (KOPFTEXT_TYPEN[i] == sondertype)
            return i;
    return -1;
}

// Drawn into the page picture: pictures, shapes, lines and fixed texts.
bool ins_Seitenbild(const Objekt* o)
{
    return dynamic_cast<const Pic_Obj*>(o) || dynamic_cast<const Geometrie_Obj*>(o) || lirvo::ist_Linie(o) ||
           (o->get_Sondertype() == 100 &&
            (lirvo::ist_Pontor_Text(o) || (lirvo::ist_Text(o) && !lirvo::ist_Wert(o))));
}

// Drawn into the picture layer of the page file.
bool in_die_Ebene(const Objekt* o)
{
    if (o->get_Sondertype() == 100 || lirvo::ist_Linie(o) || dynamic_cast<const Geometrie_Obj*>(o))
        return true;
    // Pictures of other types stay out of the layer; for types 2, 3 and 4 collect_Seiteninhalt
    // records a position instead.
    const auto* p = dynamic_cast<const Pic_Obj*>(o);
    return p && (p->Type == 0 || p->Type == 6 || p->Type == 7);
}

// Starts from a white, fully transparent picture and draws the fitting objects in list order, so
// later ones cover earlier ones.
wxImage Seitenbild(Objekt* liste)
{
    wxImage bild(BREITE, HOEHE, false);
    bild.SetRGB(wxRect(0, 0, BREITE, HOEHE), 255, 255, 255);
    bild.InitAlpha();
    std::memset(bild.GetAlpha(), 0, size_t(BREITE) * HOEHE);
    bool gezeichnet = false;
    // This pass stops at the first object to draw; without one, the conversion to a bitmap and
    // back is spared.
    for (Objekt* o = liste; o && !gezeichnet; o = o->get_next())
        gezeichnet = ins_Seitenbild(o);
    if (gezeichnet) {
        wxBitmap b(bild);
        {
            // The DC must let go of the bitmap before it is converted, hence the inner block.
            wxMemoryDC dc(b);
            for (Objekt* o = liste; o; o = o->get_next())
                if (ins_Seitenbild(o))
                    o->draw(dc, false, false, false);
        }
        bild = b.ConvertToImage();
    }
    // The way through the bitmap can lose the alpha channel, and the access below needs one.
    if (!bild.HasAlpha()) {
        bild.InitAlpha();
    }
    // Keeps the first pixel's alpha off both ends of the range: 255 becomes 254 and 0 becomes 1,
    // other values stay. Even an empty page thus has one pixel that is not fully transparent.
    unsigned char& a = bild.GetAlpha()[0];
    if (a == 255)
        a = 254;
    else if (a == 0)
        a = 1;
    return bild;
}

// The picture layer; null when nothing is drawn into it (all white).
const uint8_t* Ebene(Objekt* liste)
{
    bool gezeichnet = false;
    for (Objekt* o = liste; o && !gezeichnet; o = o->get_next())
        gezeichnet = in_die_Ebene(o);
    if (!gezeichnet)
        return nullptr;
    wxBitmap b(BREITE, HOEHE, 24);
    {
        wxMemoryDC dc(b);
        // A new bitmap has undefined content, so it is filled first; the white pen keeps the
        // rectangle's border from showing.
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(0, 0, BREITE, HOEHE);
        for (Objekt* o = liste; o; o = o->get_next())
            if (in_die_Ebene(o))
                o->draw(dc, false, false, false);
    }
    // The returned pointer refers to the shared buffer and holds only until its next use, so the
    // caller must consume it at once.
    std::vector<uint8_t>& puffer = Ebenenpuffer();
    write_image_pixels(puffer.data(), b.ConvertToImage(), PIXEL_FORMAT_RGB565, 0, BREITE, HOEHE);
    return puffer.data();
}

}  // namespace

Exportordner::Schreiber PNG_Schreiber(const wxImage& bild)
{
    // The writer holds its own reference to the image and can run after the caller's is gone.
    // Captures are constant here, so the options are set on a further copy.
    return [bild](wxOutputStream& aus) {
        wxLogNull still;
        // Page pictures are mostly plain areas: one row filter and a quick level
        // keep the file small without libpng trying every filter on every row.
        wxImage b = bild;
        b.SetOption(wxIMAGE_OPTION_PNG_FILTER, 0x10);  // PNG_FILTER_SUB
        b.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 3);
        return b.SaveFile(aus, wxBITMAP_TYPE_PNG);
    };
}

bool speichere_PNG(wxImage bild, const wxString& pfad)
{
    // Encoding goes to memory first, so a failure there does not touch the target file.
    wxMemoryOutputStream aus;
    if (!PNG_Schreiber(bild)(aus))
        return false;
    std::vector<uint8_t> bytes(aus.GetLength());
    aus.CopyTo(bytes.data(), bytes.size());
    return schreibe_Datei_sicher(pfad, bytes);
}

void melde_Schreibfehler(const wxString& pfad)
{
    zeige_Meldung(wxString::Format(uebersetzt("Fehler beim Exportieren!\nDie Datei oder der Ordner \"%s\" konnte nicht "
                                              "geschrieben werden."),
                                   pfad),
                  Meldungstitel("2.008"), wxOK | wxICON_ERROR);
}

// Creates only the last folder of the path; its parent must exist. An existing folder counts as
// success.
bool make_Ordner(const wxString& ordner, bool still)
{
    if (wxFileName::DirExists(ordner))
        return true;
    // Silences the toolkit's own error message, since the failure is reported below or left to the
    // caller.
    wxLogNull ruhe;
    if (wxFileName::Mkdir(ordner, 0777))
        return true;
    if (!still)
        melde_Schreibfehler(ordner);
    return false;
}

Kontext make_Kontext(const Seitenverwaltung* seiten, const wxString& projektordner, const wxString& startseite)
{
    Kontext k;
    k.projektordner = projektordner;
    k.startseite = startseite;
    k.kunde = read_Kundennummer(Datenverzeichnis);
    // Passwords are keyed by SeitenNr, so that a link can later carry the one of its target page.
    for (Anzeigeseite* s = erste_Seite_von(seiten); s; s = s->get_next_Seite())
        if (auto* l = dynamic_cast<Lirvo_Seite*>(s))
            k.passwoerter[l->get_SeitenNr()] = l->get_passwort();
    return k;
}

// For header texts, picture positions and the settings area the first usable object in the list
// wins; values, buttons and links are all collected in list order.
Seiteninhalt collect_Seiteninhalt(Objekt* liste, int seiten_nr, const Kontext& k)
{
    Seiteninhalt s;
    // seiten_nr counts from 0 and the file numbers from 1, and a start page shifts them by one
    // more: seiten_nr 4 becomes 5, or 6 with a start page.
    const int versatz = k.startseite.empty() ? 1 : 2;
    s.nummer = seiten_nr + versatz;
    s.kunde = k.kunde;
    for (Objekt* o = liste; o; o = o->get_next()) {
        const int st = o->get_Sondertype();
        const int platz = Kopftext_Platz(st);
        if (platz >= 0 && !s.kopftexte[platz] && lirvo::ist_Text(o)) {
            Touchtext t;
            if (lirvo::lese_Text(o, t))
                s.kopftexte[platz] = t;
        }
        if (const auto* p = dynamic_cast<const Pic_Obj*>(o)) {
            std::optional<Punkt>* ziel = p->Type == 4 ? &s.meldung : p->Type == 2 ? &s.pfeil_auf
                                       : p->Type == 3 ? &s.pfeil_ab : nullptr;
            if (ziel && !*ziel)
                *ziel = Punkt{o->x_l, o->y_o};
        }
        if (st == 5 && !s.einstellungen)
            s.einstellungen = Flaeche{o->x_l, o->y_o, o->x_r, o->y_u};
        if (lirvo::ist_Wert(o)) {
            Touchwert w;
            if (lirvo::lese_Wert(o, w))
                s.werte.push_back(w);
        } else if (lirvo::ist_Button(o)) {
            Touchbutton b;
            if (lirvo::lese_Button(o, b))
                s.buttons.push_back(b);
        }
        if (lirvo::ist_Link(o)) {
            const int ziel = dynamic_cast<const Link_Basis*>(o)->Ziel;
            Touchlink l{o->x_l, o->y_o, o->x_r, o->y_u, false, 0, wxString()};
            // A positive Ziel gets the same offset as the page's own number: 3 becomes 4, or 5
            // with a start page. 0xFFFF and 0xFFFE are reserved values in place of a page number.
            if (st == 0)
                l.ziel = static_cast<uint16_t>(ziel > 0 ? ziel + versatz : s.nummer);
            else if (st == 102)
                l.ziel = 0xFFFF;
            else if (st == 103)
                l.ziel = 0xFFFE;
            else
                l.leer = true;
            // Looked up with the unshifted Ziel, because the keys are SeitenNr values.
            const auto it = k.passwoerter.find(ziel);
            if (it != k.passwoerter.end())
                l.passwort = it->second;
            s.links.push_back(l);
        }
    }
    return s;
}

int write_Seite(Objekt* liste, int seiten_nr, const Kontext& k, Exportordner& lirvo)
{
    const Seiteninhalt inhalt = collect_Seiteninhalt(liste, seiten_nr, k);
    const wxString designer = k.projektordner + "/HV-Vazarizi";
    int ergebnis = 0;
    // The picture's name ignores the start page, the page file's does not: seiten_nr 4 with a
    // start page gives 5.png and 6.raw. If the picture fails, the page file is not attempted. The
    // result is 255 when the failing path is the picture folder itself, 253 for the picture and
    // 254 for the page file.
    if (!lirvo.schreibe_Beilage(designer, wxString::Format("%d.png", seiten_nr + 1), PNG_Schreiber(Seitenbild(liste))))
        ergebnis = lirvo.get_Fehler() == designer ? 255 : 253;
    else if (!lirvo.schreibe(wxString::Format("%d.raw", inhalt.nummer), build_Seitendatei(inhalt, Ebene(liste))))
        ergebnis = 254;
    if (ergebnis != 0 && !k.still)
        melde_Schreibfehler(lirvo.get_Fehler());
    return ergebnis;
}

int write_Seite(Objekt* liste, int seiten_nr, const Kontext& k)
{
    Exportordner lirvo(k.projektordner + "/LIRVO", Exportordner::Keine());
    if (!lirvo.beginne()) {
        if (!k.still)
            melde_Schreibfehler(lirvo.get_Fehler());
        return 255;
    }
    // On an error uebernehme is not reached, and the inner call has already reported it, so no
    // second message follows.
    const int ergebnis = write_Seite(liste, seiten_nr, k, lirvo);
    if (ergebnis != 0)
        return ergebnis;
    if (lirvo.uebernehme())
        return 0;
    if (!k.still)
        melde_Schreibfehler(lirvo.get_Fehler());
    return 254;
}

}  // namespace touchexport

// ---- the page's share ----

int Lirvo_Seite::write_raw(const wxString& projektordner, const wxString& startseite, bool still)
{
    touchexport::Kontext k = touchexport::make_Kontext(Seitenverwaltung_von(projekt),
                                                       projektordner, startseite);
    k.still = still;
    // The export walks a copy in a list of its own, which is deleted once the result is known.
    Objekt* liste = new Objekt();
    aktuelle_Liste->copy_Objekte_flat(liste);
    const int r = touchexport::write_Seite(liste, SeitenNr, k);
    Objektliste::delete_Objekte(liste);
    return r;
}

void Lirvo_Seite::load_raw_Hintergrund(const wxString& projektordner, const wxString& startseite,
                                       Fortschritt* dlg, int fortschritt)
{
    using namespace touchdatei;
    const int P = SeitenNr + 1;
    // Must match the numbering in collect_Seiteninhalt, or the import would read another page's
    // file.
    const int R = SeitenNr + (startseite.empty() ? 1 : 2);
    const wxString bildname = wxString::Format("%d.png", P);
    const wxString bildpfad = projektordner + "/HV-Vazarizi/" + bildname;
    // The list takes the picture over only when add_Objekt succeeds; otherwise it is deleted here.
    auto anhaengen = [this](Pic_Obj* bild) {
        bild->set_Selectable(0);
        if (!aktuelle_Liste->add_Objekt(bild, true))
            delete bild;
    };
    try {
        // An existing picture file takes precedence, and the page file is then not read.
        if (wxFileName::FileExists(bildpfad)) {
            if (dlg)
                dlg->Update(fortschritt, uebersetzt("Lade Datei: ") + bildname);
            auto* bild = new Pic_Obj(bildpfad, bildname, 0);
            bild->load_Image(false, projektordner, nullptr);
            bild->Pfad = "XXX";
            anhaengen(bild);
            return;
        }
        if (dlg)
            dlg->Update(fortschritt, uebersetzt("Lade Datei: ") + wxString::Format("%d.raw", R));
        std::vector<uint8_t>& puffer = touchexport::Ebenenpuffer();
        {
            wxLogNull ruhe;
            wxFile f;
            // The layer starts KOPF bytes into the file. A missing file, a failed seek and a short
            // read all end in the message below.
            if (!f.Open(projektordner + wxString::Format("/LIRVO/%d.raw", R)) || f.Seek(KOPF) != wxFileOffset(KOPF) ||
                f.Read(puffer.data(), EBENE) != ssize_t(EBENE))
                throw 0;
        }
        // The pixels need no clearing, as the loop sets every one.
        wxImage bild(BREITE, HOEHE, false);
        unsigned char* rgb = bild.GetData();
        for (size_t i = 0; i < size_t(BREITE) * HOEHE; ++i) {
            // Two little-endian bytes make one pixel: pixel 10 is read at offset 20 and fills rgb
            // 30 to 32.
            const Farbe8 f = Geraetefarbe_dekodieren(le::u16(puffer.data() + 2 * i));
            rgb[3 * i] = f.r;
            rgb[3 * i + 1] = f.g;
            rgb[3 * i + 2] = f.b;
        }
        // Once the picture is stored, the next load finds it and takes the short way above.
        if (touchexport::make_Ordner(projektordner + "/HV-Vazarizi", true))
            touchexport::speichere_PNG(bild, bildpfad);
        auto* pic = new Pic_Obj(bildpfad, bildname, 0);
        pic->load_Image(false, projektordner, nullptr);
        pic->set_Size(BREITE, HOEHE, 0);
        anhaengen(pic);
    } catch (...) {
        zeige_Meldung(wxString::Format(uebersetzt("Achtung, die Datei %d.raw wurde nicht gefunden oder ist beschädigt!"), R),
                      Meldungstitel("2.001"), wxOK | wxCENTRE);
    }
}
