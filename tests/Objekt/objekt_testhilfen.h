#pragma once
// Small helpers shared by the object tests.
#include <wx/buffer.h>
#include <wx/xml/xml.h>
#include <memory>
#include <string>
#include <vector>
#include "Objekt/Objekt.h"
#include "Objekt/Seitenschnittstelle.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Objektfabrik.h"
#include <gtest/gtest.h>

namespace objtest {

// The object's element as a page saves it (at top level, class name included).
inline std::unique_ptr<wxXmlNode> to_xml(Objekt& o)
{
    auto e = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(e.get(), true, wxString(), nullptr);
    return e;
}

// The object read back from its element through the factory; null (after a
// failed expectation) when the factory made another class.
template <class T>
std::unique_ptr<T> through_xml(T& o)
{
    auto e = to_xml(o);
    Objekt* neu = create_Objekt_from_xml(e.get(), wxString(), false, nullptr);
    T* t = dynamic_cast<T*>(neu);
    EXPECT_NE(t, nullptr);
    if (!t)
        delete neu;
    return std::unique_ptr<T>(t);
}

// The object rebuilt from its binary form.
template <class T>
std::unique_ptr<T> through_binary(T& o)
{
    Objektpuffer b;
    o.scatter_all(b);
    return std::unique_ptr<T>(T::create_from_binary(b));
}

inline std::vector<unsigned char> bytes(const wxMemoryBuffer& b)
{
    const unsigned char* p = static_cast<const unsigned char*>(b.GetData());
    return std::vector<unsigned char>(p, p + b.GetDataLen());
}

inline wxMemoryBuffer buffer_of(const std::vector<unsigned char>& v)
{
    wxMemoryBuffer b;
    if (!v.empty())
        b.AppendData(v.data(), v.size());
    return b;
}

// Attribute names of an element, in document order.
inline std::vector<std::string> attribute_names(const wxXmlNode* n)
{
    std::vector<std::string> names;
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        names.push_back(a->GetName().utf8_string());
    return names;
}

// Attribute names and values of an element, in document order.
inline std::vector<std::pair<std::string, std::string>> attribute_pairs(const wxXmlNode* n)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        r.emplace_back(a->GetName().utf8_string(), a->GetValue().utf8_string());
    return r;
}

// The object's element at top level as "name=value" lines, in order.
inline std::string xml_zeilen(Objekt& o)
{
    std::string r;
    for (const auto& [n, v] : attribute_pairs(to_xml(o).get()))
        r += n + "=" + v + "\n";
    return r;
}

// The object's whole binary form (scatter_all) in lower-case hex.
inline std::string puffer_hex(Objekt& o)
{
    static const char ziffern[] = "0123456789abcdef";
    Objektpuffer b;
    o.scatter_all(b);
    std::string r;
    for (unsigned char c : bytes(b)) {
        r += ziffern[c >> 4];
        r += ziffern[c & 15];
    }
    return r;
}

// The Objekt part the stored-form tests give their objects: every field away
// from its default.
inline void setze_Objektteil(Objekt& o, const wxString& name, const wxString& kurz)
{
    o.x_l = 8;
    o.y_o = 9;
    o.x_r = 90;
    o.y_u = 60;
    o.Sondertype = 1;
    o.Bezeichnung = name;
    o.simple_bez = kurz;
    o.Selectable = 0;
    o.Sperre = 10;
}

// The XML lines (as xml_zeilen writes them) that part begins an element with.
inline std::string objektteil_zeilen(const std::string& name, const std::string& kurz)
{
    return "x_l=8\ny_o=9\nx_r=90\ny_u=60\nSondertype=1\nBezeichnung=" + name + "\nsimple_bez=" + kurz +
           "\nSelectable=0\n";
}

inline std::unique_ptr<wxXmlNode> element(const std::vector<std::pair<const char*, const char*>>& attrs)
{
    auto n = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Objekt_0");
    for (const auto& a : attrs)
        n->AddAttribute(wxString::FromUTF8(a.first), wxString::FromUTF8(a.second));
    return n;
}

// An object that counts the instances alive, to see what the history frees.
class Zaehlobjekt : public Objekt
{
public:
    static inline int lebend = 0;
    Zaehlobjekt(int x, int y, int w, int h) : Objekt(x, y, x + w, y + h, wxString(), nullptr)
    {
        shown_x_l = x;
        shown_x_r = x + w;
        ++lebend;
    }
    Zaehlobjekt(const Zaehlobjekt& o) : Objekt(o) { ++lebend; }
    ~Zaehlobjekt() override { --lebend; }
    Objekt* clone() override { return new Zaehlobjekt(*this); }
    int get_Position_mode() override { return 1; }
};

// A page without a window: it accepts what it is told to and records the calls.
class Testseite : public Seitenschnittstelle
{
public:
    Objektliste* aktuell;
    int antwort = 1;
    int finish_calls = 0;
    int format_calls = 0;
    ObjVerzSchnittstelle* model = nullptr;

    Testseite() : aktuell(new Objektliste(this)) {}
    ~Testseite() override
    {
        aktuell->clear_all();
        delete aktuell;
    }
    Objektliste* get_aktuelle_Liste() const override { return aktuell; }
    void set_aktuelle_Liste(Objektliste* l) override { aktuell = l; }
    void finish_Edit() override { ++finish_calls; }
    int check_element_supported(Objekt*&) override { return antwort; }
    void apply_Format() override { ++format_calls; }
    ObjVerzSchnittstelle* get_ObjVerz_Model() const override { return model; }
};

}
