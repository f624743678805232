#pragma once
// The two codes by which a web page names a device value: `Syntax` without
// and `Syntax2` with its unit. The text objects of the interface-device,
// logger and monitoring pages and the interface-device links carry them; each
// class keeps them at its own place among its stored fields.
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <wx/string.h>

struct Wertcodes
{
    wxString Syntax;
    wxString Syntax2;

    wxString get_Syntax() const { return Syntax; }
    void set_Syntax(const wxString& v) { Syntax = v; }
    wxString get_Syntax2() const { return Syntax2; }
    void set_Syntax2(const wxString& v) { Syntax2 = v; }
};

// "Syntax", then "Syntax2", in both forms.
extern const Feldliste<Wertcodes> wertcodes_liste;
