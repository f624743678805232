#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The stored fields of an object class, declared once: each entry names the
// XML attribute, the member and where the field is stored. One list drives the
// class's part of the XML writer and reader and of the binary form in both
// directions (see Objektpuffer.h for the bytes of each kind).
//
// The kind follows from the member's type:
//   int32_t         XML decimal ("%ld"),          4-byte value
//   uint32_t        XML decimal,                  4-byte value
//   wxColour        XML CSS syntax ("rgb(r, g, b)"; unset "rgb(??, ??, ??)"),
//                   colour word
//   wxString        XML text as it is,            string
//   Schriftwert     XML number or legacy font description, value or string
//                   by what the variant holds (nothing when it holds neither)
//   Link_PW_Digest  XML and binary as 128 hex digits
//
// The list is the sequence of both forms merged: the XML form is the list
// without its buffer-only entries, the binary form the list without its
// XML-only ones. A field that the two forms keep at different places stands
// at each place, marked for the form it stands in there.
//
// Readers keep the field's default for a missing or unreadable attribute and
// for a buffer that ends before the field.
//
// Behind the member an entry takes, in any order, its Ablage, its Bereich,
// the older names the XML reader still takes (Altnamen), the settings key
// under which the class's format transfer carries it (Formatschluessel, see
// Zusammensetzung.h) and, for a text, whether it is the name column of the
// object directory (Verzeichnisname) and offered to the page-text
// translation (Uebersetzbar):
//   {"back_colour", &Text_attributes::back_colour, Ablage::nur_XML,
//    Altnamen::danach("Hintergrund", "colour")},
// What a class does beyond moving fields (older forms of a value, computed
// attributes, children) stays in its own parts around the list.
#include "Objekt/Linkpasswort.h"
#include "Objekt/Objektpuffer.h"
#include "Objekt/Objekt_xml.h"
#include <wx/colour.h>
#include <wx/string.h>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class wxXmlNode;
class wxXmlAttribute;

enum class Ablage { beide, nur_XML, nur_Puffer };

// Older attribute names of a field, each read as the current one is. Read
// davor, before the current name, they give way to it when both are present
// (a misspelling that newer files correct); read danach, after it, they win
// over it and the later of them over the earlier, as the files that carry
// them were written by versions that knew only these.
struct Altnamen
{
    bool danach_gelesen = false;
    std::vector<const char*> namen;

    template <class... N>
    static Altnamen davor(N... n)
    {
        return {false, {n...}};
    }
    template <class... N>
    static Altnamen danach(N... n)
    {
        return {true, {n...}};
    }
};

// How a number read from the settings is taken: within the 32-bit range only,
// or any base-10 number cut to 32 bits (and an unsigned one written as the
// signed number of its 32 bits, as that reading takes it back).
enum class Formatzahl
{
    geprueft,
    abgeschnitten
};

// How a font field goes through the settings: as its number or as its
// description (see Formatfeld in Zusammensetzung.h).
enum class Schriftart
{
    Nummer,
    Beschreibung
};

// What a key that is missing or holds nothing readable gives the member:
// nothing (the member stays) or the value held.
using Formatstandard = std::variant<std::monostate, int32_t, uint32_t, wxColour, wxString>;

// A settings key of the format transfer and how it carries its member.
struct Formatschluessel
{
    const char* schluessel = nullptr;
    Formatzahl zahl = Formatzahl::geprueft;
    Schriftart art = Schriftart::Nummer;
    // Written for a number entry while the font holds a description.
    uint32_t ersatz = 0;
    // Where the key stands among the keys a class's fields carry: they are
    // written by rising folge, those of equal folge in the fields' order.
    int folge = 0;
    Formatstandard standard;

    explicit Formatschluessel(const char* schluessel_, Formatzahl zahl_ = Formatzahl::geprueft)
        : schluessel(schluessel_), zahl(zahl_)
    {
    }
    Formatschluessel(const char* schluessel_, Schriftart art_, uint32_t ersatz_ = 0,
                     Formatzahl zahl_ = Formatzahl::geprueft)
        : schluessel(schluessel_), zahl(zahl_), art(art_), ersatz(ersatz_)
    {
    }

    Formatschluessel an(int folge_) const
    {
        Formatschluessel f(*this);
        f.folge = folge_;
        return f;
    }
    // A missing or unreadable key gives `wert` instead of leaving the member.
    Formatschluessel sonst(Formatstandard wert) const
    {
        Formatschluessel f(*this);
        f.standard = std::move(wert);
        return f;
    }
};

// The text is the name column of the text pages' object directory: shown
// there, at most `laenge` characters long, and renamed there where
// aenderbar. A class shows the first entry so marked.
struct Verzeichnisname
{
    int laenge;
    bool aenderbar = true;
};

// The text is offered to the page-text translation, with its longest
// translation (see Uebersetzbare_Felder.h), in the order of the entries.
struct Uebersetzbar
{
    int laenge;
};

// What a number read from a file or a buffer may be: any value, an edge or
// point of an object, or a size it is drawn with. Both bounds lie far beyond
// what the program writes, and they are chosen so that the drawing's sums,
// differences and products of them stay inside the int range.
enum class Bereich
{
    frei,
    Koordinate,
    Groesse
};
// Edges and points: 1,000,000 px is hundreds of times the largest page (the
// new-page dialog offers 4096; a web page takes its picture's size), the sum
// of a few of them is far from overflowing, and the graphics library still
// takes them (its fixed-point coordinates end at about 8,388,607).
constexpr int32_t max_Koordinate = 1000000;
// An object's extent and the widths, offsets and radii it is drawn with: the
// largest page side the new-page dialog offers, and the program keeps every
// object inside its page. Pictures and shadows are painted at the object's
// size, and the toolkit counts their bytes in int; 4096 x 4096 pixels (and a
// shadow's margin) stays within that, and the product of two sizes fits an
// int as well.
constexpr int32_t max_Ausdehnung = 4096;
// The value brought into its range.
int32_t begrenzt(int32_t wert, Bereich bereich);

namespace feldliste_detail {
// Attributes appended to an element without the toolkit's walk along all of
// its attributes for each one: while it lives the element's list is kept here
// and every write goes into an empty list, which nimm_auf hangs behind.
class Attributkette
{
public:
    // Nothing to keep for an element of a tree, which appends at no cost.
    explicit Attributkette(XmlZiel ziel);
    ~Attributkette();
    Attributkette(const Attributkette&) = delete;
    Attributkette& operator=(const Attributkette&) = delete;

    // What was added to the element since, behind the chain.
    void nimm_auf();

private:
    wxXmlNode* element;
    wxXmlAttribute* erstes;
    wxXmlAttribute* letztes;
};

// A field's XML name in both forms: a toolkit node takes the string made
// once, a tree the literal's bytes (laenge: their count, or keine_Laenge for
// a name beyond ASCII, which goes through the converter as the toolkit's does).
constexpr size_t keine_Laenge = size_t(-1);
struct Feldname
{
    const char* ascii;
    const wxString& wx;
    size_t laenge = keine_Laenge;
};
// The length of a name of ASCII characters, else keine_Laenge.
size_t ascii_Laenge(const char* name);

void schreibe_xml(XmlZiel element, const Feldname& name, int32_t wert);
void schreibe_xml(XmlZiel element, const Feldname& name, uint32_t wert);
void schreibe_xml(XmlZiel element, const Feldname& name, const wxColour& wert);
void schreibe_xml(XmlZiel element, const Feldname& name, const wxString& wert);
void schreibe_xml(XmlZiel element, const Feldname& name, const Schriftwert& wert);
void schreibe_xml(XmlZiel element, const Feldname& name, const Link_PW_Digest& wert);

// The value of an attribute into the field; an empty or unreadable one leaves it.
void lies_xml(const XmlWert& wert, int32_t& ziel);
void lies_xml(const XmlWert& wert, uint32_t& ziel);
void lies_xml(const XmlWert& wert, wxColour& ziel);
void lies_xml(const XmlWert& wert, wxString& ziel);
void lies_xml(const XmlWert& wert, Schriftwert& ziel);
void lies_xml(const XmlWert& wert, Link_PW_Digest& ziel);

void schreibe_Puffer(Objektpuffer& puffer, int32_t wert);
void schreibe_Puffer(Objektpuffer& puffer, uint32_t wert);
void schreibe_Puffer(Objektpuffer& puffer, const wxColour& wert);
void schreibe_Puffer(Objektpuffer& puffer, const wxString& wert);
void schreibe_Puffer(Objektpuffer& puffer, const Schriftwert& wert);
void schreibe_Puffer(Objektpuffer& puffer, const Link_PW_Digest& wert);

void lies_Puffer(const Objektpuffer& puffer, int32_t& ziel, size_t& cursor);
void lies_Puffer(const Objektpuffer& puffer, uint32_t& ziel, size_t& cursor);
void lies_Puffer(const Objektpuffer& puffer, wxColour& ziel, size_t& cursor);
void lies_Puffer(const Objektpuffer& puffer, wxString& ziel, size_t& cursor);
void lies_Puffer(const Objektpuffer& puffer, Schriftwert& ziel, size_t& cursor);
void lies_Puffer(const Objektpuffer& puffer, Link_PW_Digest& ziel, size_t& cursor);

inline void begrenze(int32_t& wert, Bereich bereich)
{
    wert = begrenzt(wert, bereich);
}
// Only whole numbers have a range.
template <class T>
void begrenze(T&, Bereich)
{
}
}

// One entry of a class K's list. K may name members of its bases.
template <class K>
struct Feld
{
    using Mitglied = std::variant<int32_t K::*, uint32_t K::*, wxColour K::*, wxString K::*,
                                  Schriftwert K::*, Link_PW_Digest K::*>;

    template <class T, class B, class... Optionen>
    Feld(const char* name_, T B::*mitglied_, Optionen... optionen)
        : name(name_), xml_name(wxString::FromAscii(name_)), name_laenge(feldliste_detail::ascii_Laenge(name_)),
          nummer(xml_namen::nummer(name_)), mitglied(static_cast<T K::*>(mitglied_))
    {
        static_assert(std::is_same_v<T, wxString> ||
                          !((std::is_same_v<Optionen, Verzeichnisname> || std::is_same_v<Optionen, Uebersetzbar>) || ...),
                      "only a text is a name column or translated");
        (setze(std::move(optionen)), ...);
    }

    // The XML attribute; for a buffer-only entry just a label.
    const char* name;
    // The same as the toolkit's string, made once: every object read or written
    // would otherwise convert the name again.
    wxString xml_name;
    // The name's bytes for a tree (see Feldname).
    size_t name_laenge;
    // The name's number, under which an XmlLesung holds its value.
    uint32_t nummer;
    Mitglied mitglied;
    Ablage ablage = Ablage::beide;
    Bereich bereich = Bereich::frei;  // for int32_t members; read values are brought into it
    // The numbers of the older names (see nummer), read before and after the current one.
    std::vector<uint32_t> alt_davor;
    std::vector<uint32_t> alt_danach;
    // The format transfer's key of the field, where the class transfers it.
    std::optional<Formatschluessel> format;
    // For a text: the directory's name column, and the translation's length.
    std::optional<Verzeichnisname> verzeichnisname;
    std::optional<Uebersetzbar> uebersetzbar;

    void setze(Ablage a) { ablage = a; }
    void setze(Bereich b) { bereich = b; }
    void setze(const Altnamen& a)
    {
        for (const char* n : a.namen)
            (a.danach_gelesen ? alt_danach : alt_davor).push_back(xml_namen::nummer(n));
    }
    void setze(const Formatschluessel& f) { format = f; }
    void setze(Verzeichnisname v) { verzeichnisname = v; }
    void setze(Uebersetzbar u) { uebersetzbar = u; }

    bool im_XML() const { return ablage != Ablage::nur_Puffer; }
    bool im_Puffer() const { return ablage != Ablage::nur_XML; }

    // The field alone, whatever its Ablage; the list picks the entries of each form.
    void schreibe_xml(XmlZiel element, const K& objekt) const
    {
        std::visit([&](auto m) { feldliste_detail::schreibe_xml(element, {name, xml_name, name_laenge}, objekt.*m); }, mitglied);
    }
    void lies_xml(XmlKnoten element, K& objekt) const
    {
        const XmlLesung lesung(element);
        lies_xml(lesung, objekt);
    }
    // The field from the element's walk: each of its names that the element
    // holds in turn, so that a readable later one wins.
    void lies_xml(const XmlLesung& lesung, K& objekt) const
    {
        std::visit(
            [&](auto m) {
                for (const uint32_t alt : alt_davor)
                    feldliste_detail::lies_xml(lesung.wert(alt), objekt.*m);
                feldliste_detail::lies_xml(lesung.wert(nummer), objekt.*m);
                for (const uint32_t alt : alt_danach)
                    feldliste_detail::lies_xml(lesung.wert(alt), objekt.*m);
                feldliste_detail::begrenze(objekt.*m, bereich);
            },
            mitglied);
    }
    void schreibe_Puffer(Objektpuffer& puffer, const K& objekt) const
    {
        std::visit([&](auto m) { feldliste_detail::schreibe_Puffer(puffer, objekt.*m); }, mitglied);
    }
    // The field as a property (see Objekt::Eigenschaft): its value, none for
    // a digest.
    std::optional<Eigenschaftswert> wert(const K& objekt) const
    {
        return std::visit(
            [&](auto m) -> std::optional<Eigenschaftswert> {
                if constexpr (std::is_same_v<decltype(m), Link_PW_Digest K::*>)
                    return std::nullopt;
                else
                    return Eigenschaftswert(objekt.*m);
            },
            mitglied);
    }
    // Sets the field to `neu`, brought into its kind and range; false when
    // the kinds differ or the field is a digest.
    bool setze_Wert(K& objekt, Eigenschaftswert neu) const
    {
        return std::visit(
            [&](auto m) {
                using T = std::decay_t<decltype(objekt.*m)>;
                if constexpr (std::is_same_v<T, Link_PW_Digest>)
                    return false;
                else
                {
                    if (!gleiche_Art_an(neu, Eigenschaftswert(T())))
                        return false;
                    objekt.*m = std::get<T>(neu);
                    feldliste_detail::begrenze(objekt.*m, bereich);
                    return true;
                }
            },
            mitglied);
    }
    void lies_Puffer(const Objektpuffer& puffer, K& objekt, size_t& cursor) const
    {
        std::visit(
            [&](auto m) {
                feldliste_detail::lies_Puffer(puffer, objekt.*m, cursor);
                feldliste_detail::begrenze(objekt.*m, bereich);
            },
            mitglied);
    }
};

template <class K>
class Feldliste;

// A field of the list as a property (see Objekt::Eigenschaft), for a part
// record that answers for its own fields.
template <class K>
std::optional<Eigenschaftswert> Eigenschaft_in(const Feldliste<K>& liste, const K& objekt, const char* name)
{
    const Feld<K>* f = liste.finde(name);
    return f ? f->wert(objekt) : std::nullopt;
}

template <class K>
bool setze_Eigenschaft_in(const Feldliste<K>& liste, K& objekt, const char* name, const Eigenschaftswert& wert)
{
    const Feld<K>* f = liste.finde(name);
    return f && f->setze_Wert(objekt, wert);
}

// A class's list: `static const Feld<K> felder[] = {...};` and Feldliste<K>(felder).
template <class K>
class Feldliste
{
public:
    template <size_t N>
    constexpr Feldliste(const Feld<K> (&felder)[N]) : anfang(felder), ende(felder + N)
    {
    }

    // Appends the XML entries' attributes to the element, in list order.
    void save_xml(XmlZiel element, const K& objekt) const
    {
        feldliste_detail::Attributkette kette(element);
        for (const Feld<K>* f = anfang; f != ende; ++f)
            if (f->im_XML()) {
                f->schreibe_xml(element, objekt);
                kette.nimm_auf();
            }
    }

    void load_xml(XmlKnoten element, K& objekt) const
    {
        const XmlLesung lesung(element);
        for (const Feld<K>* f = anfang; f != ende; ++f)
            if (f->im_XML())
                f->lies_xml(lesung, objekt);
    }

    void scatter(Objektpuffer& puffer, const K& objekt) const
    {
        for (const Feld<K>* f = anfang; f != ende; ++f)
            if (f->im_Puffer())
                f->schreibe_Puffer(puffer, objekt);
    }

    void gather(const Objektpuffer& puffer, K& objekt, size_t& cursor) const
    {
        for (const Feld<K>* f = anfang; f != ende; ++f)
            if (f->im_Puffer())
                f->lies_Puffer(puffer, objekt, cursor);
    }

    // The entry of the XML attribute `name`; null when the list has none.
    const Feld<K>* finde(const char* name) const
    {
        for (const Feld<K>* f = anfang; f != ende; ++f)
            if (f->im_XML() && std::strcmp(f->name, name) == 0)
                return f;
        return nullptr;
    }

    const Feld<K>* begin() const { return anfang; }
    const Feld<K>* end() const { return ende; }

private:
    const Feld<K>* anfang;
    const Feld<K>* ende;
};
