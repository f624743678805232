#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The composition of an object class, declared once: its parts in the order
// the stored forms keep them. One description drives the class's XML writer
// and reader, its binary form in both directions (scatter_all and
// create_from_binary) and its format transfer through the settings store.
//
// A part is one of
//   - a field of the class or of one of its bases (a Feld, see Feldliste.h),
//   - a whole field list of a base or of a shared part record (a struct the
//     class derives from, as the shapes share Rechteckstil and the buttons
//     Buttonteil): the record keeps its fields and its list in one place and
//     every class that holds it takes both,
//   - a base class's own stored part, through its functions (Basis<B>: its
//     save_xml without the class name, load_xml, scatter and gather, called
//     without virtual dispatch),
//   - anything else a class stores around its fields (older forms of a value,
//     computed values), as a pair of functions per form.
// Each part carries its Ablage like a field: the XML form is the list without
// its buffer-only parts, the binary form the list without its XML-only ones,
// so a part that the two forms keep at different places stands at each.
// The parts marked eigen() are in addition what the class's own scatter and
// gather carry, the slot Objekt and the other bases leave to it.
//
// A copy of an object copies its parts with it (the records are plain
// members); a part record is handed from one class to another by assigning
// the record, as in static_cast<Buttonteil&>(ziel) = quelle.
//
// The format transfer follows from the same parts: a field that carries a
// settings key (a Formatschluessel in its entry) is transferred under it, in
// the order of the fields unless the key names its folge. After them come the
// composition's own Formatfeld entries: keys alone, written empty to clear
// what another class left, and members of records that several classes
// transfer under keys of their own (the text part, the bus attributes).
//
// So do the object directory's name column and the texts offered to the
// translation: the entries marked Verzeichnisname and Uebersetzbar (see
// ZUSAMMENSETZUNG_NAMENSSPALTE and ZUSAMMENSETZUNG_UEBERSETZUNG).
#include "Objekt/Feldliste.h"
#include "Objekt/Uebersetzbare_Felder.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include "registry/Registry.h"
#include <wx/string.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <initializer_list>
#include <variant>
#include <vector>

class wxXmlNode;
class Vorlagendaten;
class Objekt_Ladekontext;

// One settings key of the format transfer and the member it carries:
//   wxColour        CSS syntax; taken when the colour reader knows it
//   int32_t         decimal
//   uint32_t        decimal
//   wxString        as it is; taken when not empty
//   Schriftwert     as a number (written as `ersatz` while the variant holds
//                   none) or, with Schriftart::Beschreibung, as a font
//                   description; taken only into the kind the variant holds
//   (a key alone)   written empty and never read: it clears what another
//                   class's transfer left under that key
// A key that is missing or holds nothing readable leaves the member, or
// gives it the key's standard where it has one.
//
// A field of the class's own carries its key in its entry (Feld with a
// Formatschluessel). An entry of this kind stands in the composition's own
// list for a key alone and for a member of a record that several classes
// transfer under keys of their own.
template <class K>
struct Formatfeld : Formatschluessel
{
    using Mitglied =
        std::variant<std::monostate, int32_t K::*, uint32_t K::*, wxColour K::*, wxString K::*, Schriftwert K::*>;

    Formatfeld(const char* schluessel_) : Formatschluessel(schluessel_) {}

    template <class T, class B>
    Formatfeld(const char* schluessel_, T B::*mitglied_, Formatzahl zahl_ = Formatzahl::geprueft)
        : Formatschluessel(schluessel_, zahl_), mitglied(static_cast<T K::*>(mitglied_))
    {
    }
    template <class B>
    Formatfeld(const char* schluessel_, Schriftwert B::*mitglied_, Schriftart art_, uint32_t ersatz_ = 0,
               Formatzahl zahl_ = Formatzahl::geprueft)
        : Formatschluessel(schluessel_, art_, ersatz_, zahl_), mitglied(static_cast<Schriftwert K::*>(mitglied_))
    {
    }
    template <class T, class B>
    Formatfeld(const Formatschluessel& schluessel_, T B::*mitglied_)
        : Formatschluessel(schluessel_), mitglied(static_cast<T K::*>(mitglied_))
    {
    }

    Mitglied mitglied;
};

// The entries of a base's or a record's fields that carry a key, as entries
// of K, in the fields' order. A digest is never transferred.
template <class K, class P>
void fuege_Formatfelder_an(std::vector<Formatfeld<K>>& ziel, const Feld<P>& feld)
{
    if (!feld.format)
        return;
    std::visit(
        [&](auto m) {
            if constexpr (!std::is_same_v<decltype(m), Link_PW_Digest P::*>)
                ziel.emplace_back(*feld.format, m);
        },
        feld.mitglied);
}

template <class K, class P>
void fuege_Formatfelder_an(std::vector<Formatfeld<K>>& ziel, const Feldliste<P>& liste)
{
    for (const Feld<P>& feld : liste)
        fuege_Formatfelder_an(ziel, feld);
}

template <class K, class P>
void fuege_Formatfelder_an(std::vector<Formatfeld<K>>& ziel, const std::vector<Formatfeld<P>>& quelle)
{
    for (const Formatfeld<P>& f : quelle)
        std::visit(
            [&](auto m) {
                if constexpr (std::is_same_v<decltype(m), std::monostate>)
                    ziel.emplace_back(static_cast<const Formatschluessel&>(f).schluessel);
                else
                    ziel.emplace_back(static_cast<const Formatschluessel&>(f), m);
            },
            f.mitglied);
}

// A text field of K whose entry marks it as the directory's name column or
// as translatable.
template <class K>
struct Textfeld
{
    wxString K::*mitglied;
    std::optional<Verzeichnisname> verzeichnisname;
    std::optional<Uebersetzbar> uebersetzbar;
};

template <class K, class P>
void fuege_Textfelder_an(std::vector<Textfeld<K>>& ziel, const Feld<P>& feld)
{
    if (!feld.verzeichnisname && !feld.uebersetzbar)
        return;
    if (auto* m = std::get_if<wxString P::*>(&feld.mitglied))
        ziel.push_back({static_cast<wxString K::*>(*m), feld.verzeichnisname, feld.uebersetzbar});
}

template <class K, class P>
void fuege_Textfelder_an(std::vector<Textfeld<K>>& ziel, const std::vector<Textfeld<P>>& quelle)
{
    for (const Textfeld<P>& t : quelle)
        ziel.push_back({static_cast<wxString K::*>(t.mitglied), t.verzeichnisname, t.uebersetzbar});
}

// What a part's XML writer gets besides the element and the object.
struct Xml_Schreibort
{
    const wxString& basis_pfad;
    Vorlagendaten* vorlage;
};

// What a part's XML reader gets besides the element and the object.
struct Xml_Leseort
{
    const wxString& basis_pfad;
    bool flag;
    Objekt_Ladekontext* kontext;
};

namespace zusammensetzung_detail {
// Whether B answers for its properties (an object class does; a record with
// functions of its own does not).
template <class B, class = void>
struct hat_Eigenschaften : std::false_type
{
};
template <class B>
struct hat_Eigenschaften<B, std::void_t<decltype(std::declval<const B&>().Eigenschaft(""))>> : std::true_type
{
};
}

// What a part did with a property set by name.
enum class Eigenschaft_gesetzt
{
    unbekannt,  // the part has no field of that name
    abgelehnt,  // it has, of another kind
    gesetzt
};

template <class K>
struct Teil
{
    using Xml_Schreiber = std::function<void(XmlZiel, K&, const Xml_Schreibort&)>;
    using Xml_Leser = std::function<void(XmlKnoten, K&, const Xml_Leseort&)>;
    using Puffer_Schreiber = std::function<void(Objektpuffer&, K&)>;
    using Puffer_Leser = std::function<void(const Objektpuffer&, K&, size_t&)>;

    Ablage ablage = Ablage::beide;
    // Whether the class's own scatter and gather, the slot its bases leave to
    // it, carry this part too (see ZUSAMMENSETZUNG_KLASSE).
    bool im_Eigenteil = false;
    Xml_Schreiber schreibe_xml;
    Xml_Leser lies_xml;
    Puffer_Schreiber schreibe_Puffer;
    Puffer_Leser lies_Puffer;
    // Appends the format-transfer keys the part's fields carry, in their
    // order. Asked only when a transfer runs: a list of another file may not
    // be made yet while the compositions are.
    std::function<void(std::vector<Formatfeld<K>>&)> formatfelder;
    // Appends the part's marked text fields, in their order; asked as late.
    std::function<void(std::vector<Textfeld<K>>&)> textfelder;
    // The part's fields as properties, by their XML names (Objekt::Eigenschaft);
    // empty for a part of its own functions.
    std::function<std::optional<Eigenschaftswert>(const K&, const char*)> lies_Eigenschaft;
    std::function<Eigenschaft_gesetzt(K&, const char*, const Eigenschaftswert&)> setze_Eigenschaft;

    Teil(Ablage ablage_, Xml_Schreiber sx, Xml_Leser lx, Puffer_Schreiber sp, Puffer_Leser lp)
        : ablage(ablage_), schreibe_xml(std::move(sx)), lies_xml(std::move(lx)), schreibe_Puffer(std::move(sp)),
          lies_Puffer(std::move(lp))
    {
    }

    // One field, at its place in both forms or the one its Ablage names.
    Teil(const Feld<K>& feld)
        : Teil(
              feld.ablage, [feld](XmlZiel e, K& k, const Xml_Schreibort&) { feld.schreibe_xml(e, k); },
              [feld](XmlKnoten e, K& k, const Xml_Leseort&) { feld.lies_xml(e, k); },
              [feld](Objektpuffer& b, K& k) { feld.schreibe_Puffer(b, k); },
              [feld](const Objektpuffer& b, K& k, size_t& c) { feld.lies_Puffer(b, k, c); })
    {
        if (feld.format)
            formatfelder = [feld](std::vector<Formatfeld<K>>& f) { fuege_Formatfelder_an(f, feld); };
        if (feld.verzeichnisname || feld.uebersetzbar)
            textfelder = [feld](std::vector<Textfeld<K>>& t) { fuege_Textfelder_an(t, feld); };
        if (feld.im_XML())
            beantworte(feld);
    }

    // This part of its own functions, answering for the field `feld` it
    // stores (by its name, as the field's own entry would).
    template <class P>
    Teil mit_Eigenschaft(const Feld<P>& feld) &&
    {
        beantworte(feld);
        return std::move(*this);
    }

    // The same, written as the field's entry: {"name", &K::member, Ablage::nur_XML}.
    template <class T, class B, class... Optionen>
    Teil(const char* name, T B::*mitglied, Optionen... optionen) : Teil(Feld<K>(name, mitglied, std::move(optionen)...))
    {
    }

    // A whole list of fields of K or of a base or part record P of K.
    template <class P>
    Teil(const Feldliste<P>& liste, Ablage ablage_ = Ablage::beide)
        : Teil(
              ablage_, [&liste](XmlZiel e, K& k, const Xml_Schreibort&) { liste.save_xml(e, static_cast<P&>(k)); },
              [&liste](XmlKnoten e, K& k, const Xml_Leseort&) { liste.load_xml(e, static_cast<P&>(k)); },
              [&liste](Objektpuffer& b, K& k) { liste.scatter(b, static_cast<P&>(k)); },
              [&liste](const Objektpuffer& b, K& k, size_t& c) { liste.gather(b, static_cast<P&>(k), c); })
    {
        formatfelder = [&liste](std::vector<Formatfeld<K>>& f) { fuege_Formatfelder_an(f, liste); };
        textfelder = [&liste](std::vector<Textfeld<K>>& t) {
            for (const Feld<P>& feld : liste)
                fuege_Textfelder_an(t, feld);
        };
        if (ablage_ != Ablage::nur_Puffer)
            beantworte(liste);
    }

    // The stored part of the base B as B's own functions write and read it
    // (save_xml without the class name, load_xml, scatter, gather).
    template <class B>
    static Teil Basis(Ablage ablage_ = Ablage::beide)
    {
        return mit_Eigenschaften_von<B>(Teil(
            ablage_,
            [](XmlZiel e, K& k, const Xml_Schreibort& o) {
                static_cast<B&>(k).B::save_xml(e, false, o.basis_pfad, o.vorlage);
            },
            [](XmlKnoten e, K& k, const Xml_Leseort& o) {
                static_cast<B&>(k).B::load_xml(e, o.basis_pfad, o.flag, o.kontext);
            },
            [](Objektpuffer& b, K& k) { static_cast<B&>(k).B::scatter(b); },
            [](const Objektpuffer& b, K& k, size_t& c) { static_cast<B&>(k).B::gather(b, c); }), ablage_);
    }

    // The part, its properties those of the base B (B's own Eigenschaft,
    // without virtual dispatch).
    template <class B>
    static Teil mit_Eigenschaften_von(Teil t, Ablage ablage_)
    {
        // K's own functions describe nothing of their own: K's properties are its parts'.
        if constexpr (!std::is_same_v<B, K> && zusammensetzung_detail::hat_Eigenschaften<B>::value)
        {
            if (ablage_ != Ablage::nur_Puffer)
            {
                t.lies_Eigenschaft = [](const K& k, const char* name) {
                    return static_cast<const B&>(k).B::Eigenschaft(name);
                };
                t.setze_Eigenschaft = [](K& k, const char* name, const Eigenschaftswert& w) {
                    if (!static_cast<const B&>(k).B::Eigenschaft(name))
                        return Eigenschaft_gesetzt::unbekannt;
                    return static_cast<B&>(k).B::setze_Eigenschaft(name, w) ? Eigenschaft_gesetzt::gesetzt
                                                                            : Eigenschaft_gesetzt::abgelehnt;
                };
            }
        }
        return t;
    }

    // Every part of another composition, of K or of a base P of K, at this
    // place and in its order; the class name it writes at top level is left
    // out. Lets classes share a run of parts, and a subclass take its base's.
    template <class P>
    static Teil Form(const Zusammensetzung<P>& form)
    {
        return Teil(
            Ablage::beide,
            [&form](XmlZiel e, K& k, const Xml_Schreibort& o) {
                form.save_xml(e, static_cast<P&>(k), false, o.basis_pfad, o.vorlage);
            },
            [&form](XmlKnoten e, K& k, const Xml_Leseort& o) {
                form.load_xml(e, static_cast<P&>(k), o.basis_pfad, o.flag, o.kontext);
            },
            [&form](Objektpuffer& b, K& k) { form.scatter_all(b, static_cast<P&>(k)); },
            [&form](const Objektpuffer& b, K& k, size_t& c) { form.gather_all(b, static_cast<P&>(k), c); })
            .mit_Format([&form](std::vector<Formatfeld<K>>& f) { fuege_Formatfelder_an(f, form.formatliste()); })
            .mit_Texten([&form](std::vector<Textfeld<K>>& t) { fuege_Textfelder_an(t, form.textliste()); })
            .mit_Eigenschaften(
                [&form](const K& k, const char* name) { return form.eigenschaft(static_cast<const P&>(k), name); },
                [&form](K& k, const char* name, const Eigenschaftswert& w) {
                    return form.setze_eigenschaft(static_cast<P&>(k), name, w);
                });
    }

    // A base's XML part through two of its non-virtual member functions (a
    // virtual one would dispatch back to K's own); its properties are the
    // base's own.
    template <class B>
    static Teil Xml_Funktionen(void (B::*schreib)(XmlZiel, const wxString&, Vorlagendaten*),
                               void (B::*lies)(XmlKnoten, const wxString&, bool, Objekt_Ladekontext*))
    {
        return mit_Eigenschaften_von<B>(nur_XML(
                                             [schreib](XmlZiel e, K& k, const Xml_Schreibort& o) {
                                                 (static_cast<B&>(k).*schreib)(e, o.basis_pfad, o.vorlage);
                                             },
                                             [lies](XmlKnoten e, K& k, const Xml_Leseort& o) {
                                                 (static_cast<B&>(k).*lies)(e, o.basis_pfad, o.flag, o.kontext);
                                             }),
                                         Ablage::nur_XML);
    }

    // This part, bringing to the format transfer the keys `f` appends: for a
    // part of its own functions whose fields carry keys.
    Teil mit_Format(std::function<void(std::vector<Formatfeld<K>>&)> f) &&
    {
        formatfelder = std::move(f);
        return std::move(*this);
    }

    // The part answers for `feld`, a field of K or of a base or record P.
    template <class P>
    void beantworte(const Feld<P>& feld)
    {
        lies_Eigenschaft = [feld](const K& k, const char* name) -> std::optional<Eigenschaftswert> {
            if (std::strcmp(feld.name, name) != 0)
                return std::nullopt;
            return feld.wert(static_cast<const P&>(k));
        };
        setze_Eigenschaft = [feld](K& k, const char* name, const Eigenschaftswert& w) {
            if (std::strcmp(feld.name, name) != 0)
                return Eigenschaft_gesetzt::unbekannt;
            return feld.setze_Wert(static_cast<P&>(k), w) ? Eigenschaft_gesetzt::gesetzt : Eigenschaft_gesetzt::abgelehnt;
        };
    }

    // The part answers for the XML entries of `liste`, a list of K or of a
    // base or record P.
    template <class P>
    void beantworte(const Feldliste<P>& liste)
    {
        lies_Eigenschaft = [&liste](const K& k, const char* name) {
            return Eigenschaft_in(liste, static_cast<const P&>(k), name);
        };
        setze_Eigenschaft = [&liste](K& k, const char* name, const Eigenschaftswert& w) {
            const Feld<P>* f = liste.finde(name);
            if (!f)
                return Eigenschaft_gesetzt::unbekannt;
            return f->setze_Wert(static_cast<P&>(k), w) ? Eigenschaft_gesetzt::gesetzt : Eigenschaft_gesetzt::abgelehnt;
        };
    }

    // This part of its own functions, answering for the XML entries of the
    // list it stores.
    template <class P>
    Teil mit_Eigenschaften_aus(const Feldliste<P>& liste) &&
    {
        beantworte(liste);
        return std::move(*this);
    }

    // This part, its properties read and set by `l` and `s`.
    Teil mit_Eigenschaften(std::function<std::optional<Eigenschaftswert>(const K&, const char*)> l,
                           std::function<Eigenschaft_gesetzt(K&, const char*, const Eigenschaftswert&)> s) &&
    {
        lies_Eigenschaft = std::move(l);
        setze_Eigenschaft = std::move(s);
        return std::move(*this);
    }

    // This part, bringing the marked text fields `t` appends.
    Teil mit_Texten(std::function<void(std::vector<Textfeld<K>>&)> t) &&
    {
        textfelder = std::move(t);
        return std::move(*this);
    }

    // This part, its name column shown in this class as `v` says: where the
    // class keeps fewer characters of the same text than the class whose
    // list it takes.
    Teil als_Verzeichnisname(Verzeichnisname v) const
    {
        Teil t(*this);
        t.textfelder = [quelle = textfelder, v](std::vector<Textfeld<K>>& ziel) {
            const size_t anfang = ziel.size();
            quelle(ziel);
            for (size_t i = anfang; i < ziel.size(); ++i)
                if (ziel[i].verzeichnisname)
                    ziel[i].verzeichnisname = v;
        };
        return t;
    }

    // This part, none of its texts offered to the translation in this class.
    Teil nicht_uebersetzt() const
    {
        Teil t(*this);
        t.textfelder = [quelle = textfelder](std::vector<Textfeld<K>>& ziel) {
            const size_t anfang = ziel.size();
            quelle(ziel);
            for (size_t i = anfang; i < ziel.size(); ++i)
                ziel[i].uebersetzbar.reset();
        };
        return t;
    }

    // This part, carried also by the class's own scatter and gather:
    // Teil<K>(eigene_felder).eigen().
    Teil eigen() const
    {
        Teil t(*this);
        t.im_Eigenteil = true;
        return t;
    }

    // Something only the XML form holds.
    static Teil nur_XML(Xml_Schreiber sx, Xml_Leser lx)
    {
        return Teil(Ablage::nur_XML, std::move(sx), std::move(lx), nullptr, nullptr);
    }

    // Something only the binary form holds.
    static Teil nur_Puffer(Puffer_Schreiber sp, Puffer_Leser lp)
    {
        return Teil(Ablage::nur_Puffer, nullptr, nullptr, std::move(sp), std::move(lp));
    }
};

namespace zusammensetzung_detail {
void schreibe_Format(Registry& reg, const char* schluessel, int32_t wert, Formatzahl zahl);
void schreibe_Format(Registry& reg, const char* schluessel, uint32_t wert, Formatzahl zahl);
void schreibe_Format(Registry& reg, const char* schluessel, const wxColour& wert, Formatzahl zahl);
void schreibe_Format(Registry& reg, const char* schluessel, const wxString& wert, Formatzahl zahl);
void schreibe_Format(Registry& reg, const char* schluessel, const Schriftwert& wert, Schriftart art, uint32_t ersatz,
                     Formatzahl zahl);
// Whether the key held a value the member took.
bool lies_Format(Registry& reg, const char* schluessel, int32_t& ziel, Formatzahl zahl);
bool lies_Format(Registry& reg, const char* schluessel, uint32_t& ziel, Formatzahl zahl);
bool lies_Format(Registry& reg, const char* schluessel, wxColour& ziel, Formatzahl zahl);
bool lies_Format(Registry& reg, const char* schluessel, wxString& ziel, Formatzahl zahl);
bool lies_Format(Registry& reg, const char* schluessel, Schriftwert& ziel, Schriftart art, Formatzahl zahl);
void fuege_Objekt_Typ_an(XmlZiel element, const char* objekt_typ);
// The key's standard into the member, where it holds one of the member's kind.
template <class T>
void setze_Standard(T& ziel, const Formatstandard& standard)
{
    if (const T* w = std::get_if<T>(&standard))
        ziel = *w;
}
}

template <class T>
class Objektklasse;

// The class name a top-level element carries last: given as it stands, or as
// the class's registration (Objektklasse, Objekt/Dragformat.h), which then
// registers the class under that name as it names the composition, so that a
// composed class states its name and drag row once:
//     const Zusammensetzung<K> K::zusammensetzung(
//         Objektklasse<K>("Rectangle_Obj", Dragnummer(29)),
//         {...});
template <class K>
struct Zusammensetzung_Name
{
    const char* objekt_typ;

    Zusammensetzung_Name(const char* objekt_typ_) : objekt_typ(objekt_typ_) {}
    Zusammensetzung_Name(const Objektklasse<K>& klasse) : objekt_typ(klasse.get_Objekt_Typ()) {}
};

template <class K>
class Zusammensetzung
{
public:
    Zusammensetzung(Zusammensetzung_Name<K> name, std::initializer_list<Teil<K>> teile_,
                    std::initializer_list<Formatfeld<K>> format_ = {})
        : objekt_typ(name.objekt_typ), teile(teile_), format(format_)
    {
    }
    Zusammensetzung(Zusammensetzung_Name<K> name, std::initializer_list<Teil<K>> teile_,
                    std::vector<Formatfeld<K>> format_)
        : objekt_typ(name.objekt_typ), teile(teile_), format(std::move(format_))
    {
    }
    // Parts put together by a shared helper.
    Zusammensetzung(Zusammensetzung_Name<K> name, std::vector<Teil<K>> teile_, std::vector<Formatfeld<K>> format_ = {})
        : objekt_typ(name.objekt_typ), teile(std::move(teile_)), format(std::move(format_))
    {
    }

    // The parts' attributes in order; at top level the class name after them
    // as "Objekt_Typ".
    void save_xml(XmlZiel element, K& objekt, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) const
    {
        const Xml_Schreibort ort{basis_pfad, vorlage};
        for (const Teil<K>& t : teile)
            if (t.ablage != Ablage::nur_Puffer)
                t.schreibe_xml(element, objekt, ort);
        if (top_level)
            zusammensetzung_detail::fuege_Objekt_Typ_an(element, objekt_typ);
    }

    void load_xml(XmlKnoten element, K& objekt, const wxString& basis_pfad, bool flag,
                  Objekt_Ladekontext* kontext) const
    {
        const Xml_Leseort ort{basis_pfad, flag, kontext};
        // One walk along the element's attributes for all the parts' fields.
        const XmlLesung lesung(element);
        for (const Teil<K>& t : teile)
            if (t.ablage != Ablage::nur_Puffer)
                t.lies_xml(element, objekt, ort);
    }

    void scatter_all(Objektpuffer& puffer, K& objekt) const { schreibe_Puffer(puffer, objekt, false); }

    void gather_all(const Objektpuffer& puffer, K& objekt, size_t& cursor) const
    {
        lies_Puffer(puffer, objekt, cursor, false);
    }

    // The parts marked as the class's own, in their binary form.
    void scatter_Eigenteil(Objektpuffer& puffer, K& objekt) const { schreibe_Puffer(puffer, objekt, true); }

    void gather_Eigenteil(const Objektpuffer& puffer, K& objekt, size_t& cursor) const
    {
        lies_Puffer(puffer, objekt, cursor, true);
    }

    // A default object that took what the buffer holds; the caller owns it.
    K* create_from_binary(const Objektpuffer& puffer) const
    {
        K objekt;
        size_t cursor = 0;
        gather_all(puffer, objekt, cursor);
        return new K(objekt);
    }

    // The keys of the transfer in the order they are written: those the
    // fields of the parts carry, by their folge, then the composition's own
    // entries.
    std::vector<Formatfeld<K>> formatliste() const
    {
        std::vector<Formatfeld<K>> f;
        for (const Teil<K>& t : teile)
            if (t.formatfelder)
                t.formatfelder(f);
        std::stable_sort(f.begin(), f.end(),
                         [](const Formatfeld<K>& a, const Formatfeld<K>& b) { return a.folge < b.folge; });
        f.insert(f.end(), format.begin(), format.end());
        return f;
    }

    void save_Format(const K& objekt) const
    {
        Registry reg;
        for (const Formatfeld<K>& f : formatliste())
            std::visit(
                [&](auto m) {
                    if constexpr (std::is_same_v<decltype(m), std::monostate>)
                        zusammensetzung_detail::schreibe_Format(reg, f.schluessel, wxString(), f.zahl);
                    else if constexpr (std::is_same_v<decltype(m), Schriftwert K::*>)
                        zusammensetzung_detail::schreibe_Format(reg, f.schluessel, objekt.*m, f.art, f.ersatz, f.zahl);
                    else
                        zusammensetzung_detail::schreibe_Format(reg, f.schluessel, objekt.*m, f.zahl);
                },
                f.mitglied);
    }

    void apply_Format(K& objekt) const
    {
        Registry reg;
        for (const Formatfeld<K>& f : formatliste())
            std::visit(
                [&](auto m) {
                    if constexpr (std::is_same_v<decltype(m), std::monostate>)
                        return;
                    else if constexpr (std::is_same_v<decltype(m), Schriftwert K::*>)
                        zusammensetzung_detail::lies_Format(reg, f.schluessel, objekt.*m, f.art, f.zahl);
                    else if (!zusammensetzung_detail::lies_Format(reg, f.schluessel, objekt.*m, f.zahl))
                        zusammensetzung_detail::setze_Standard(objekt.*m, f.standard);
                },
                f.mitglied);
    }

    // A field of the parts as a property, by its XML name: the first part
    // that has it answers.
    std::optional<Eigenschaftswert> eigenschaft(const K& objekt, const char* name) const
    {
        for (const Teil<K>& t : teile)
            if (t.lies_Eigenschaft)
                if (auto w = t.lies_Eigenschaft(objekt, name))
                    return w;
        return std::nullopt;
    }

    Eigenschaft_gesetzt setze_eigenschaft(K& objekt, const char* name, const Eigenschaftswert& wert) const
    {
        for (const Teil<K>& t : teile)
            if (t.setze_Eigenschaft)
            {
                const Eigenschaft_gesetzt g = t.setze_Eigenschaft(objekt, name, wert);
                if (g != Eigenschaft_gesetzt::unbekannt)
                    return g;
            }
        return Eigenschaft_gesetzt::unbekannt;
    }

    // The marked text fields of the parts, in their order.
    std::vector<Textfeld<K>> textliste() const
    {
        std::vector<Textfeld<K>> t;
        for (const Teil<K>& teil : teile)
            if (teil.textfelder)
                teil.textfelder(t);
        return t;
    }

    // The directory's name column: the first field marked as it; none gives
    // an empty name that is not renamed.
    std::optional<Textfeld<K>> namensspalte() const
    {
        for (const Textfeld<K>& t : textliste())
            if (t.verzeichnisname)
                return t;
        return std::nullopt;
    }

    // The fields marked translatable, with their lengths.
    Uebersetzbare_Felder uebersetzbare_Felder(K& objekt) const
    {
        Uebersetzbare_Felder f;
        for (const Textfeld<K>& t : textliste())
            if (t.uebersetzbar)
                f.push_back({&(objekt.*t.mitglied), t.uebersetzbar->laenge});
        return f;
    }

private:
    void schreibe_Puffer(Objektpuffer& puffer, K& objekt, bool nur_Eigenteil) const
    {
        for (const Teil<K>& t : teile)
            if (t.ablage != Ablage::nur_XML && (t.im_Eigenteil || !nur_Eigenteil))
                t.schreibe_Puffer(puffer, objekt);
    }

    void lies_Puffer(const Objektpuffer& puffer, K& objekt, size_t& cursor, bool nur_Eigenteil) const
    {
        for (const Teil<K>& t : teile)
            if (t.ablage != Ablage::nur_XML && (t.im_Eigenteil || !nur_Eigenteil))
                t.lies_Puffer(puffer, objekt, cursor);
    }

    const char* objekt_typ;
    std::vector<Teil<K>> teile;
    std::vector<Formatfeld<K>> format;
};

// Defines an object class's stored forms through its composition, a private
// `static const Zusammensetzung<K> zusammensetzung`: scatter_all, save_xml,
// load_xml and create_from_binary. Written once in the class's .cpp file, so
// that no class spells out these four again.
#define ZUSAMMENSETZUNG_FORMEN(K)                                                                                  \
    void K::scatter_all(Objektpuffer& puffer)                                                                      \
    {                                                                                                              \
        zusammensetzung.scatter_all(puffer, *this);                                                                \
    }                                                                                                              \
    void K::save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage)      \
    {                                                                                                              \
        zusammensetzung.save_xml(element, *this, top_level, basis_pfad, vorlage);                                  \
    }                                                                                                              \
    void K::load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext)      \
    {                                                                                                              \
        zusammensetzung.load_xml(element, *this, basis_pfad, flag, kontext);                                       \
    }                                                                                                              \
    K* K::create_from_binary(const Objektpuffer& puffer)                                                           \
    {                                                                                                              \
        return zusammensetzung.create_from_binary(puffer);                                                         \
    }                                                                                                              \
    std::optional<Eigenschaftswert> K::Eigenschaft(const char* name) const                                         \
    {                                                                                                              \
        return zusammensetzung.eigenschaft(*this, name);                                                           \
    }                                                                                                              \
    bool K::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)                                      \
    {                                                                                                              \
        return zusammensetzung.setze_eigenschaft(*this, name, wert) == Eigenschaft_gesetzt::gesetzt;               \
    }

// Defines what ZUSAMMENSETZUNG_KLASSE declares: the stored forms as
// ZUSAMMENSETZUNG_FORMEN, the own scatter and gather through the parts the
// composition marks as the class's own, and the copy.
#define ZUSAMMENSETZUNG_KLASSE_FORMEN(K)                                                                           \
    ZUSAMMENSETZUNG_FORMEN(K)                                                                                      \
    void K::scatter(Objektpuffer& puffer)                                                                          \
    {                                                                                                              \
        zusammensetzung.scatter_Eigenteil(puffer, *this);                                                          \
    }                                                                                                              \
    void K::gather(const Objektpuffer& puffer, size_t& cursor)                                                     \
    {                                                                                                              \
        zusammensetzung.gather_Eigenteil(puffer, *this, cursor);                                                   \
    }                                                                                                              \
    Objekt* K::clone()                                                                                             \
    {                                                                                                              \
        return new K(*this);                                                                                       \
    }

// The format transfer through the composition: save_Format and apply_Format.
#define ZUSAMMENSETZUNG_FORMAT(K)                                                                                  \
    void K::save_Format()                                                                                          \
    {                                                                                                              \
        zusammensetzung.save_Format(*this);                                                                        \
    }                                                                                                              \
    void K::apply_Format()                                                                                         \
    {                                                                                                              \
        zusammensetzung.apply_Format(*this);                                                                       \
    }

// The object directory's name column through the composition's field marked
// Verzeichnisname: get_ObjVerz_Name, has_Editable_ObjVerz_Name,
// get_ObjVerz_NameLength and set_ObjVerz_Name, as the class declares them
// with ZUSAMMENSETZUNG_NAMENSSPALTE_DEKLARATIONEN.
#define ZUSAMMENSETZUNG_NAMENSSPALTE(K)                                                                            \
    wxString K::get_ObjVerz_Name()                                                                                 \
    {                                                                                                              \
        const auto spalte = zusammensetzung.namensspalte();                                                        \
        return spalte ? this->*spalte->mitglied : wxString();                                                      \
    }                                                                                                              \
    bool K::has_Editable_ObjVerz_Name()                                                                            \
    {                                                                                                              \
        const auto spalte = zusammensetzung.namensspalte();                                                        \
        return spalte && spalte->verzeichnisname->aenderbar;                                                       \
    }                                                                                                              \
    int K::get_ObjVerz_NameLength()                                                                                \
    {                                                                                                              \
        const auto spalte = zusammensetzung.namensspalte();                                                        \
        return spalte ? spalte->verzeichnisname->laenge : -1;                                                      \
    }                                                                                                              \
    void K::set_ObjVerz_Name(const wxString& name)                                                                 \
    {                                                                                                              \
        const auto spalte = zusammensetzung.namensspalte();                                                        \
        if (spalte && spalte->verzeichnisname->aenderbar)                                                          \
            this->*spalte->mitglied = name;                                                                        \
    }

// The texts a class offers to the translation: its composition's fields
// marked Uebersetzbar. The class declares uebersetzbare_Felder() as an override.
#define ZUSAMMENSETZUNG_UEBERSETZUNG(K)                                                                            \
    Uebersetzbare_Felder K::uebersetzbare_Felder()                                                                 \
    {                                                                                                              \
        return zusammensetzung.uebersetzbare_Felder(*this);                                                        \
    }
