#pragma once
// The object classes the factory knows, with what the stored-form tests need
// of each (its format transfer, its object-directory columns), and the
// helpers that read a class's input from golden/Klassenformen/ and write an
// object's element as lines.
#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>
#include "Objekt/Dragformat.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Linie_Obj.h"
#include "Objekt/LinkObj.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/PM_Obj.h"
#include "Objekt/Pic_Obj.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Trees/Baumobjekte.h"
#include "Familien/Lirvo/Button_Obj_Lirvo.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Symbol.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Familien/Morsk/Button_Obj_Morsk.h"
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Familien/Morsk/Qztech_Sel_File.h"
#include "Familien/Morsk/Toggle_Text_Qztech.h"
#include "Familien/Morsk/wiz_accept_Obj.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Familien/TextFo/Button_Obj_TextFo.h"
#include "Familien/TextFo/Link_Obj_TextFo.h"
#include "Familien/TextFo/Spacer_Obj_TextFo.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Basis/Meldungsbox.h"

namespace klassenformen {

// ---------------------------------------------------------------- the classes

template <class T, class = void>
struct hat_Format : std::false_type
{
};
template <class T>
struct hat_Format<T,
                  std::void_t<decltype(std::declval<T&>().save_Format()), decltype(std::declval<T&>().apply_Format())>>
    : std::true_type
{
};

struct Klasse
{
    const char* objekt_typ;
    const std::type_info* typ;
    // The class's own format transfer; null for a class without one.
    void (*save_Format)(Objekt*);
    void (*apply_Format)(Objekt*);
    // The object-directory columns the class answers; empty for one that
    // leaves them all to Objekt (which answers none).
    std::string (*Verzeichnis)(Objekt*);
};

inline void PrintTo(const Klasse& k, std::ostream* os)
{
    *os << k.objekt_typ;
}

inline std::string u8(const wxString& s);

// A column of the object directory, when a class below Objekt answers it
// (Objekt's own only fails).
template <class T, class F>
inline std::string Spalte(const char* name, F T::*funktion, Objekt* o)
{
    using Basisfunktion = F Objekt::*;
    if constexpr (std::is_same_v<decltype(funktion), Basisfunktion>)
        return std::string(name) + "=(Objekt)\n";
    else {
        const auto wert = (dynamic_cast<T&>(*o).*funktion)();
        if constexpr (std::is_same_v<decltype(wert), const wxString>)
            return std::string(name) + "=" + u8(wert) + "\n";
        else
            return std::string(name) + "=" + std::to_string(wert) + "\n";
    }
}

template <class T>
inline std::string Verzeichnis(Objekt* o)
{
    return Spalte("Name", &T::get_ObjVerz_Name, o) + Spalte("Typ", &T::get_ObjVerz_ObjTypStr, o) +
           Spalte("Info", &T::get_ObjVerz_ObjInfoStr, o) + Spalte("Name aenderbar", &T::has_Editable_ObjVerz_Name, o) +
           Spalte("Namenslaenge", &T::get_ObjVerz_NameLength, o);
}

template <class T>
inline Klasse klasse(const char* objekt_typ)
{
    Klasse k{objekt_typ, &typeid(T), nullptr, nullptr, &Verzeichnis<T>};
    if constexpr (hat_Format<T>::value) {
        k.save_Format = [](Objekt* o) { dynamic_cast<T&>(*o).save_Format(); };
        k.apply_Format = [](Objekt* o) { dynamic_cast<T&>(*o).apply_Format(); };
    }
    return k;
}

// Every name the factory makes an object of, with the class it makes of an
// element that names nothing else.
inline const std::vector<Klasse>& klassen()
{
    static const std::vector<Klasse> k = {
        klasse<Button_Obj_Lirvo>("Button_Obj_Lirvo"),
        klasse<Button_Obj_Morsk>("Button_Obj_Morsk"),
        klasse<Button_Obj_Pontor>("Button_Obj_Pontor"),
        klasse<Button_Obj_TextFo>("Button_Obj_TextFo"),
        klasse<CAN_Obj>("CAN_Obj"),
        klasse<CAN_Oriel_Mon_Obj>("CAN_Oriel_Mon_Obj"),
        klasse<CAN_Pontor_Obj>("CAN_Pontor_Obj"),
        klasse<CAN_Quendel_Obj>("CAN_Quendel_Obj"),
        klasse<CAN_Qztech_Obj>("CAN_Qztech_Obj"),
        klasse<CAN_Qztech_Text>("CAN_Qztech_Text"),
        klasse<CAN_Symbol>("CAN_Symbol"),
        klasse<CAN_Text>("CAN_Text"),
        klasse<Circle_Obj>("Circle_Obj"),
        klasse<Gruppe_Obj>("Gruppe_Obj"),
        klasse<Line_Obj_TextFo>("Line_Obj_TextFo"),
        klasse<Linie_Obj>("Linie_Obj"),
        klasse<LinkObj>("LinkObj"),
        klasse<Link_Obj_TextFo>("Link_Obj_TextFo"),
        klasse<Objekt>("Objekt"),
        klasse<Oriel_Mon_Obj>("Oriel_Mon_Obj"),
        klasse<PM_Obj>("PM_Obj"),
        klasse<Pic_Obj>("Pic_Obj"),
        klasse<PontorLinkObj>("PontorLinkObj"),
        klasse<Pontor_Obj>("Pontor_Obj"),
        klasse<Quendel_Obj>("Quendel_Obj"),
        klasse<Qztech_Sel_File>("Qztech_Sel_File"),
        klasse<Rectangle_Obj>("Rectangle_Obj"),
        klasse<Spacer_Obj_TextFo>("Spacer_Obj_TextFo"),
        klasse<Text_Obj_TextFo>("Text_Obj_TextFo"),
        klasse<Toggle_Img_Obj>("Toggle_Img_Obj"),
        klasse<Toggle_Link>("Toggle_Link"),
        klasse<Toggle_Text_Obj>("Toggle_Text_Obj"),
        klasse<Toggle_Text_Qztech>("Toggle_Text_Qztech"),
        klasse<Value_Obj_TextFo>("Value_Obj_TextFo"),
        klasse<datObjekt>("datObjekt"),
        klasse<wiz_accept_Obj>("wiz_accept"),
    };
    return k;
}

// The messages shown while it lives, as "caption: text" lines; none reaches a window.
struct Meldungen
{
    std::string zeilen;
    Meldungen()
    {
        set_Meldungsbox([this](const wxString& t, const wxString& c, long) {
            wxString text = t;
            text.Replace("\n", "\\n");
            zeilen += (c + ": " + text).utf8_string() + "\n";
            return int(wxOK);
        });
    }
    ~Meldungen() { set_Meldungsbox(nullptr); }
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;
};

inline wxString golden_Ordner()
{
    return HV_SOURCE_DIR "/tests/Objekt/golden/Klassenformen/";
}

inline bool neu_schreiben()
{
    const char* v = std::getenv("HV_KLASSENFORMEN_NEU");
    return v && *v && std::string(v) != "0";
}

inline std::string lies_Datei(const wxString& pfad)
{
    wxFFile f(pfad, "rb");
    std::string r;
    if (!f.IsOpened())
        return r;
    char puffer[4096];
    size_t n;
    while ((n = f.Read(puffer, sizeof puffer)) > 0)
        r.append(puffer, n);
    return r;
}

inline void schreibe_Datei(const wxString& pfad, const std::string& text)
{
    wxFFile f(pfad, "wb");
    ASSERT_TRUE(f.IsOpened()) << pfad;
    ASSERT_TRUE(f.Write(text.data(), text.size()) == text.size()) << pfad;
}

inline std::string u8(const wxString& s)
{
    std::string r = s.utf8_string();
    // One line per value, whatever it holds.
    std::string e;
    for (char c : r) {
        if (c == '\n')
            e += "\\n";
        else if (c == '\r')
            e += "\\r";
        else if (c == '\t')
            e += "\\t";
        else if (c == '\\')
            e += "\\\\";
        else
            e += c;
    }
    return e;
}

// An element as lines: its name, its attributes in order, then its children,
// each level indented by two more.
inline void zeilen(const wxXmlNode* n, std::string& r, int tiefe)
{
    const std::string einzug(size_t(tiefe) * 2, ' ');
    if (n->GetType() != wxXML_ELEMENT_NODE) {
        r += einzug + "#text " + u8(n->GetContent()) + "\n";
        return;
    }
    r += einzug + "<" + u8(n->GetName()) + ">\n";
    for (const wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        r += einzug + "  " + u8(a->GetName()) + "=" + u8(a->GetValue()) + "\n";
    for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
        zeilen(c, r, tiefe + 1);
}

inline std::unique_ptr<wxXmlNode> element_von(Objekt& o)
{
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(e.get(), true, wxString(), nullptr);
    return e;
}

// The object's element as lines. A picture kept in memory is stored under a
// name made of the object's address, which stands here as "<Adresse>".
inline std::string xml_von(Objekt& o)
{
    std::string r;
    zeilen(element_von(o).get(), r, 0);
    const std::string adresse = std::to_string(reinterpret_cast<size_t>(&o));
    for (size_t i = r.find(adresse); i != std::string::npos; i = r.find(adresse, i))
        r.replace(i, adresse.size(), "<Adresse>");
    return r;
}

inline std::unique_ptr<Objekt> lies(const wxXmlNode& e)
{
    wxXmlNode kopie(e);
    return std::unique_ptr<Objekt>(create_Objekt_from_xml(&kopie, wxString(), false, nullptr));
}

inline std::unique_ptr<wxXmlNode> leeres_Element(const Klasse& k)
{
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    e->AddAttribute("Objekt_Typ", k.objekt_typ);
    return e;
}

// The default object, as the factory makes it of an element that names only its class.
inline std::unique_ptr<Objekt> standard(const Klasse& k)
{
    return lies(*leeres_Element(k));
}

inline std::string hex(const Objektpuffer& b)
{
    static const char ziffern[] = "0123456789abcdef";
    const auto* p = static_cast<const unsigned char*>(b.GetData());
    std::string r;
    for (size_t i = 0; i < b.GetDataLen(); ++i) {
        r += ziffern[p[i] >> 4];
        r += ziffern[p[i] & 15];
        if (i % 32 == 31 || i + 1 == b.GetDataLen())
            r += "\n";
    }
    return r;
}

inline wxString eingabe_Pfad(const Klasse& k)
{
    return golden_Ordner() + k.objekt_typ + ".xml";
}

inline std::unique_ptr<wxXmlNode> lies_Eingabe(const Klasse& k)
{
    wxXmlDocument doc;
    if (!wxFileName::FileExists(eingabe_Pfad(k)) || !doc.Load(eingabe_Pfad(k)) || !doc.GetRoot())
        return nullptr;
    return std::make_unique<wxXmlNode>(*doc.GetRoot());
}

// The object read from the class's input; null, the test failed, when there is none.
inline std::unique_ptr<Objekt> gelesen(const Klasse& k)
{
    auto e = lies_Eingabe(k);
    if (!e) {
        ADD_FAILURE() << "no input " << eingabe_Pfad(k);
        return nullptr;
    }
    return lies(*e);
}

inline void schreibe_Eingabe(const Klasse& k, const wxXmlNode& e)
{
    wxXmlDocument doc;
    doc.SetRoot(new wxXmlNode(e));
    ASSERT_TRUE(doc.Save(eingabe_Pfad(k)));
}

inline wxXmlAttribute* attribut(wxXmlNode& e, const wxString& name)
{
    for (wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
        if (a->GetName() == name)
            return a;
    return nullptr;
}

inline wxString wert_von(const wxXmlNode& e, const wxString& name)
{
    return e.GetAttribute(name, wxString());
}

}  // namespace klassenformen
