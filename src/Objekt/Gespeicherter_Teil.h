#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// A part an object class mixes in beside Objekt that writes itself into the
// binary and the XML form. The mixing class overrides all five, so that a
// call through any of its bases acts on the whole object; the part's own
// functions, called by name, act on the part alone.
#include "Objekt/Objektpuffer.h"
#include <wx/string.h>
#include <cstddef>

class wxXmlNode;
class Vorlagendaten;
class Objekt_Ladekontext;

class Gespeicherter_Teil
{
public:
    virtual ~Gespeicherter_Teil() = default;

    // The part's binary form.
    virtual void scatter_all(Objektpuffer& buffer) { scatter(buffer); }
    virtual void scatter(Objektpuffer& buffer) = 0;
    virtual void gather(const Objektpuffer& buffer, size_t& cursor) = 0;
    // The part's attributes, without a class name.
    virtual void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) = 0;
    virtual void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) = 0;
};
