/*
 * Writes and reads the picture object and moves its bytes between the object and their stores. A
 * save turns the kept bytes into an SVG or PNG file and puts it into the template, the project's
 * picture folder or the in-memory file system, in that order of preference; the name that results
 * is carried in the object until its attribute is written. A read fills the fields first and loads
 * the picture last, because the search needs the names, the type and the turning. Written PNGs go
 * through one mutex-guarded memory shared by all objects.
 */
#include "Objekt/Pic_Obj.h"
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Zusammensetzung.h"
#include "Objekt/Objekt_Ladekontext.h"
#include "Objekt/Vorlagendaten.h"
#include "Objekt/SVG_Bild.h"
#include "Basis/uebersetzt.h"
#include "Basis/Rueckfragen.h"
#include "Basis/SichereDatei.h"
#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

namespace {
// "Type" 6 and 7 are rectangles and circles stored by old versions.
const Objektklasse<Pic_Obj> bild_klasse("Pic_Obj", Dragnummer(10), false, [](XmlKnoten e) -> Objekt* {
    // A null node counts as a missing "Type" and so gives an ordinary Pic_Obj.
    const wxString typ = e ? e->GetAttribute("Type", wxString()) : wxString();
    if (typ == "6")
        return new Rectangle_Obj();
    if (typ == "7")
        return new Circle_Obj();
    return new Pic_Obj();
});

// The own part of the binary form.
const Feld<Pic_Obj> bild_puffer_felder[] = {
    {"Type", &Pic_Obj::Type},
    {"Pfad", &Pic_Obj::Pfad},
};
// One list serves scatter, gather and the binary part of the composition, so the writing and
// reading order cannot drift apart.
const Feldliste<Pic_Obj> bild_puffer_liste(bild_puffer_felder);

// A static inside the function is built at the first call, so the order in which global objects
// are initialised does not matter.
wxString& datenverzeichnis()
{
    static wxString d;
    return d;
}

bool encode_png(const wxImage& bild, std::vector<unsigned char>& out)
{
    wxMemoryOutputStream s;
    if (!bild.IsOk() || !bild.SaveFile(s, wxBITMAP_TYPE_PNG))
        return false;
    // CopyTo copies no more than it is given room for, so the vector must have its full length
    // first.
    out.resize(s.GetLength());
    s.CopyTo(out.data(), out.size());
    return true;
}

// The PNG written for kept raster bytes, remembered for the next object with
// equal bytes: a project's pictures are few and shared by many objects, and
// each save would decode and encode every one of them again. The PNG depends
// on the bytes alone. Bounded in number and in the bytes held.
struct Geschriebenes_Bild
{
    // Hash of the source bytes; it only sorts out candidates quickly, the bytes themselves decide.
    size_t schluessel;
    // Shares the bytes with the objects, so they live on here even when no object holds them any
    // more.
    Bilddaten quelle;
    Bilddaten png;
    size_t groesse() const { return quelle->size() + png->size(); }
};
constexpr size_t MAX_GESCHRIEBENE_BILDER = 32;
// Counts source and PNG bytes together, 16,777,216 in all; `bytes` in the struct below is the
// running sum.
constexpr size_t MAX_GESCHRIEBENE_BYTES = 16 * 1024 * 1024;

struct Schreibgedaechtnis
{
    std::mutex sperre;
    std::vector<Geschriebenes_Bild> bilder;
    size_t bytes = 0;

    // The caller must hold `sperre`; no lock is taken here.
    void merke(Geschriebenes_Bild b)
    {
        // An entry above a quarter of the limit (4,194,304 bytes) is not kept, so one large
        // picture cannot push out all the others.
        if (b.groesse() > MAX_GESCHRIEBENE_BYTES / 4)
            return;
        // The oldest entries go first. With 15 MiB held and 3 MiB to come, entries are dropped
        // until at most 13 MiB remain.
        while (!bilder.empty() &&
               (bilder.size() >= MAX_GESCHRIEBENE_BILDER || bytes + b.groesse() > MAX_GESCHRIEBENE_BYTES)) {
            // Subtracted before the erase, since the size is read from the entry itself.
            bytes -= bilder.front().groesse();
            bilder.erase(bilder.begin());
        }
        // Added before the move, which empties the pointers that groesse() follows.
        bytes += b.groesse();
        bilder.push_back(std::move(b));
    }
};

Schreibgedaechtnis& schreibgedaechtnis()
{
    static Schreibgedaechtnis g;
    return g;
}

// The PNG of the picture that raster bytes decode to; false when they do not
// decode (`out` is then left), else whether it could be encoded.
bool png_der_Bytes(const Bilddaten& bytes, std::vector<unsigned char>& out, bool& dekodiert)
{
    const size_t schluessel =
        std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    Schreibgedaechtnis& g = schreibgedaechtnis();
    {
        // The lock covers the search only, not the slow decoding and encoding below. Two threads
        // may therefore both miss on equal bytes and each store an entry; a later search takes the
        // first.
        const std::lock_guard<std::mutex> halt(g.sperre);
        // Equal hashes do not prove equal bytes, hence the comparison; objects that share one
        // buffer are settled by the pointer alone.
        for (const Geschriebenes_Bild& b : g.bilder)
            if (b.schluessel == schluessel && (b.quelle == bytes || *b.quelle == *bytes)) {
                dekodiert = true;
                out = *b.png;
                return true;
            }
    }
    wxImage bild;
    dekodiert = Pic_Obj::decode_raster(*bytes, bild);
    // When only the encoding fails, `dekodiert` stays true, which tells bytes_to_write not to fall
    // back on the shown picture.
    if (!dekodiert || !encode_png(bild, out))
        return false;
    const std::lock_guard<std::mutex> halt(g.sperre);
    g.merke({schluessel, bytes, std::make_shared<const std::vector<unsigned char>>(out)});
    return true;
}

}  // namespace

Pic_Obj::Pic_Obj(const wxString& pfad, const wxString& name, int32_t type)
    : Objekt(0, 0, 0, 0, name, nullptr), Pfad(pfad), Type(type)
{
}

Pic_Obj::Pic_Obj(const wxBitmap& bitmap)
{
    image = bitmap.ConvertToImage();
    x_l = y_o = 0;
    x_r = bitmap.GetWidth();
    y_u = bitmap.GetHeight();
    // Also sets the original size, without which later resizing would have no aspect ratio.
    store_Image_png(image, &image_data);
}

void Pic_Obj::scatter(Objektpuffer& buffer)
{
    bild_puffer_liste.scatter(buffer, *this);
}

void Pic_Obj::gather(const Objektpuffer& buffer, size_t& cursor)
{
    bild_puffer_liste.gather(buffer, *this, cursor);
}

Objekt* Pic_Obj::clone()
{
    return new Pic_Obj(*this);
}

int Pic_Obj::get_Position_mode()
{
    return Type == 0 ? 1 : 0;
}

bool Pic_Obj::has_Menuepunkt(Menuepunkt punkt)
{
    if (Type == 0 && ist_Bildbefehl(punkt))
        return true;
    return Objekt::has_Menuepunkt(punkt);
}

// The corner is set before loading because load_Image measures right and bottom from it. Then the
// picture is only ever shrunk: 200 x 100 in place of a 100 x 100 object becomes 100 x 50, while 40
// x 30 stays as it is. The caller receives a newly allocated object.
Objekt* Pic_Obj::create_Austauschbild(const wxString& pfad, const wxString& name)
{
    auto* neu = new Pic_Obj(pfad, name, 0);
    neu->AlternativPfad = AlternativPfad;
    neu->x_l = x_l;
    neu->y_o = y_o;
    neu->load_Image(true, wxString(), nullptr);
    neu->fit_Size(x_r - x_l, y_u - y_o, false, 0);
    return neu;
}

// ---------------------------------------------------------------- stored forms

const Zusammensetzung<Pic_Obj> Pic_Obj::zusammensetzung(
    "Pic_Obj",
    {
        Teil<Pic_Obj>::Basis<Objekt>(),
        // The picture is stored first; a name in memory stands before the fields.
        Teil<Pic_Obj>::nur_XML(
            [](XmlZiel e, Pic_Obj& k, const Xml_Schreibort& o) {
                k.gespeicherter_Name = k.store_for_save(e, o.basis_pfad, o.vorlage);
            },
            [](XmlKnoten e, Pic_Obj& k, const Xml_Leseort&) { read_xml_string(e, "memory", k.memory); }),
        {"Pfad", &Pic_Obj::Pfad, Ablage::nur_XML},
        {"Type", &Pic_Obj::Type, Ablage::nur_XML},
        Teil<Pic_Obj>::nur_XML(
            [](XmlZiel e, Pic_Obj& k, const Xml_Schreibort&) {
                // Empty when the picture went to the in-memory file system or could not be stored.
                e->AddAttribute("AlternativPfad", k.gespeicherter_Name);
            },
            [](XmlKnoten e, Pic_Obj& k, const Xml_Leseort&) {
                read_xml_string(e, "AlternativPfad", k.AlternativPfad);
                // The next save names the copy as this file does.
                k.nummer.uebernimm(Bildnummer::aus_Name(k.AlternativPfad, "Symb"));
            }),
        {"Rotation", &Pic_Obj::Rotation, Ablage::nur_XML},
        {"MirrorH", &Pic_Obj::MirrorH, Ablage::nur_XML},
        {"MirrorV", &Pic_Obj::MirrorV, Ablage::nur_XML},
        Teil<Pic_Obj>(bild_puffer_liste, Ablage::nur_Puffer),
        Teil<Pic_Obj>::nur_XML([](XmlZiel, Pic_Obj&, const Xml_Schreibort&) {},
                               [](XmlKnoten , Pic_Obj& k, const Xml_Leseort& o) {
                                   // load_Image sets the rectangle to the picture's own size. A
                                   // 640 x 480 picture stored shrunk to 100 x 75 would spring back
                                   // to full size if the four sides were not put back afterwards.
                                   const int32_t l = k.x_l, r = k.x_r, t = k.y_o, u = k.y_u;
                                   if (!o.flag)
                                       k.load_Image(true, o.basis_pfad, o.kontext ? o.kontext->vorlage : nullptr);
                                   k.x_l = l;
                                   k.x_r = r;
                                   k.y_o = t;
                                   k.y_u = u;
                               }),
    });

ZUSAMMENSETZUNG_FORMEN(Pic_Obj)

// ---------------------------------------------------------------- storage

void Pic_Obj::in_Speicher_ablegen(const wxString& name, const std::vector<unsigned char>& bytes)
{
    // The path only asks for the "memory:" scheme. Without the test each call would add one more
    // handler; the file system owns those it is given.
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    {
        // Names made of object addresses come again once an object is freed.
        wxLogNull still;
        // Must come before AddFile, which refuses a name in use. Removing a name that is not there
        // logs an error, so the log is silenced.
        wxMemoryFSHandler::RemoveFile(name);
    }
    wxMemoryFSHandler::AddFile(name, bytes.data(), bytes.size());
}

bool Pic_Obj::load_Image_memory(const wxString& name, wxImage& bild, bool* svg, Bilddaten* slot)
{
    Vorladen_sicherstellen();
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        return false;
    wxLogNull still;
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> f(fs.OpenFile("memory:" + name));
    // The tests run from left to right: a missing file gives a null pointer, and the stream is
    // touched only after that is ruled out.
    return f && f->GetStream() && load_Image_stream(*f->GetStream(), bild, svg, true, slot) && bild.IsOk();
}

wxString Pic_Obj::Bildordner(const wxString& basis_pfad)
{
    return basis_pfad + wxS("/HV-Vazarizi/Symbols");
}

void Pic_Obj::set_Datenverzeichnis(const wxString& pfad)
{
    datenverzeichnis() = pfad;
    // The search adds its own "/", so trailing ones go: "/opt/x//" becomes "/opt/x". A lone "/"
    // stays.
    while (datenverzeichnis().length() > 1 && datenverzeichnis().EndsWith("/"))
        datenverzeichnis().RemoveLast();
}

wxString Pic_Obj::get_Datenverzeichnis()
{
    return datenverzeichnis();
}

wxString Pic_Obj::Meldung_nicht_geladen(const wxString& original, const wxString& alternativ)
{
    return wxString::Format(uebersetzt("Das Bild \"%s\" (Originalname) bzw. \"%s\" (Name im "
                                       "Projektverzeichnis) konnte nicht geladen werden!\nBitte erneut laden."),
                            original, alternativ);
}

bool Pic_Obj::bytes_to_write(std::vector<unsigned char>& out) const
{
    if (image_data && !image_data->empty()) {
        // SVG bytes go out unchanged, so the drawing stays scalable.
        if (is_svg) {
            out = *image_data;
            return true;
        }
        bool dekodiert = false;
        const bool geschrieben = png_der_Bytes(image_data, out, dekodiert);
        // Only bytes that do not decode lead on to the shown picture; a failed encoding is
        // reported as a failure.
        if (dekodiert)
            return geschrieben;
    }
    // Without kept bytes the picture is stored from what is shown rather than lost.
    if (!is_svg && image.IsOk())
        return encode_png(image, out);
    // An SVG without bytes is not stored from its pixels, since store_for_save would give that PNG
    // the ending ".svg".
    return false;
}

// An empty result means that no name belongs in "AlternativPfad": nothing could be written, or the
// picture is kept in memory.
wxString Pic_Obj::store_for_save(XmlZiel element, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    const char* endung = is_svg ? ".svg" : ".png";
    std::vector<unsigned char> bytes;
    if (!bytes_to_write(bytes))
        return wxString();
    if (vorlage) {
        // A template carries the picture itself, under the name the element keeps.
        const wxString name = wxString::Format("Symb%zu", get_Bildnummer()) + endung;
        vorlage->add_Datei(std::make_unique<Speicherdatei>(
                               name, std::make_shared<const std::vector<unsigned char>>(std::move(bytes))),
                           Vorlagendaten::SYMBOLE);
        return name;
    }
    if (!basis_pfad.empty()) {
        const wxString ordner = Bildordner(basis_pfad);
        // The number stays with the object, so repeated saves use the same name; number 12 gives
        // "Symb12.png" for a raster picture.
        const wxString name = wxString::Format("Symb%zu", get_Bildnummer()) + endung;
        bool ok = false;
        {
            // One message of our own below instead of the toolkit's.
            wxLogNull still;
            ok = schreibe_Bild(ordner, name, bytes);
        }
        if (!ok) {
            // Stands outside the block above, because wxLogNull would swallow this message too.
            wxLogError(uebersetzt("Das Bild \"%s\" konnte nicht gespeichert werden."), ordner + "/" + name);
            return wxString();
        }
        return name;
    }
    // The object's address tells it apart from every other living object; the "memory" attribute
    // carries the name to the reader.
    const wxString name = wxString::Format("%zu", reinterpret_cast<size_t>(this)) + endung;
    element->AddAttribute("memory", name);
    in_Speicher_ablegen(name, bytes);
    return wxString();
}

// Tries the template, then the in-memory file, then the file candidates; the first that decodes
// wins and fills `is_svg` and `image_data`.
int32_t Pic_Obj::load_Image(bool show_message, const wxString& basis_pfad, Vorlagendaten* vorlage)
{
    const wxString F = Pfad.AfterLast('/');
    wxImage bild;
    bool gefunden = false;
    if (vorlage) {
        const Speicherdatei* d = vorlage->find_Datei(AlternativPfad.AfterLast('/'), Vorlagendaten::SYMBOLE);
        gefunden = d && load_Image_bytes(*d->get_Bytes(), bild, &is_svg, true, &image_data) && bild.IsOk();
    }
    if (!gefunden && !memory.empty()) {
        gefunden = load_Image_memory(memory, bild, &is_svg, &image_data);
        // Used once, whatever the outcome: the name comes from an object's address and may later
        // stand for other bytes.
        memory.clear();
    }
    if (!gefunden) {
        const wxString D = get_Datenverzeichnis();
        // Each candidate with the folder it must lie in: the copy in the
        // project folder is read only from there, never through a link.
        std::vector<std::pair<wxString, wxString>> kandidaten = {{Pfad, wxString()}};
        // Only the file name of a stored name counts: it never leaves the picture folder.
        const wxString alternativ = AlternativPfad.AfterLast('/').AfterLast('\\');
        // An empty name, "." or ".." would name a folder, not a picture.
        if (!alternativ.empty() && alternativ != "." && alternativ != "..")
            kandidaten.emplace_back(Bildordner(basis_pfad) + "/" + alternativ, basis_pfad);
        // Only the file name of `Pfad` is looked up here, so a path that does not exist on this
        // machine can still lead to an installed symbol.
        if (!F.empty() && !D.empty()) {
            // The literals are split after \xA4 because the following "c" is a hex digit and would
            // be read as part of the escape.
            for (const char* sub : {"Symbols", "Symbols/Symbolset", "Symbols/Schalt\xC3\xA4" "chen",
                                    "Symbols/Symbolset_2017", "Symbols/Schalt\xC3\xA4" "chen_2017"})
                kandidaten.emplace_back(D + "/" + wxString::FromUTF8(sub) + "/" + F, wxString());
            kandidaten.emplace_back(D + "/" + F, wxString());
        }
        // A missing candidate fails to open: no look before.
        for (const auto& [k, innerhalb] : kandidaten) {
            if (k.empty())
                continue;
            if (load_Image_file(bild, &is_svg, k, true, &image_data, innerhalb) && bild.IsOk()) {
                gefunden = true;
                break;
            }
        }
    }
    if (gefunden) {
        // Only the decoded picture is turned; the kept bytes and the original size stay unturned,
        // which turned_orig relies on.
        apply_Rotation_Mirror(bild);
        image = bild;
        if (Type >= 1 && Type <= 4) {
            set_Size(80, 80, 0);
        } else {
            // Measured on the turned picture: 40 x 20 with Rotation 90 gives a rectangle 20 wide
            // and 40 high.
            x_r = x_l + image.GetWidth();
            y_u = y_o + image.GetHeight();
        }
        return 0;
    }
    // On this path the rectangle is left alone, while the kept bytes and the original size become
    // those of the placeholder.
    image = wxImage(80, 80, true);
    store_Image_png(image, &image_data);
    if (show_message)
        melde(Meldung_nicht_geladen(F, AlternativPfad), Meldungstitel("1.052"), wxOK | wxCENTRE);
    return -1;
}
