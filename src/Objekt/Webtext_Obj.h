#pragma once
// The base of the two web families' text objects (the logger's online schema
// and the web monitoring): an object with a TrueType text part and the value
// codes, empty in the default font, with a transparent background and black
// letters. K is the family's text class; it keeps its lock flag as
// `lockabel`, and its file defines the own part `eigenteil` with
// Webtext_Eigenteil and instantiates the base (Webtext_Formen.h).
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext.h"
#include "Objekt/Wertcodes.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <wx/font.h>

template <class K>
class Webtext_Obj : public Objekt, public Text_attributes, public Wertcodes
{
public:
    Webtext_Obj();
    Webtext_Obj(const Webtext_Obj&) = default;
    ~Webtext_Obj() override = default;

    // The own part, `eigenteil`.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;

    wxFont get_font() const { return Webtext_Schrift(*this); }

protected:
    // "lockabel", "locked", the family's own fields, "Syntax", "Syntax2".
    static const Zusammensetzung<K> eigenteil;

    // A tree prototype of T (K or its value class): name, sample text, codes.
    template <class T>
    static T* Prototyp(const wxString& bezeichnung, const wxString& text, const wxString& syntax = wxString(),
                       const wxString& syntax2 = wxString())
    {
        auto* t = new T();
        t->Bezeichnung = bezeichnung;
        t->Text = text;
        t->Syntax = syntax;
        t->Syntax2 = syntax2;
        return t;
    }
};
