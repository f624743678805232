#pragma once
// The value of one stored field of an object, as the property dialogs read and
// set it by the field's stored name (see Objekt::Eigenschaft).
#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>
#include <variant>

// A bitmap-font number or a native font description; the family fixes the kind.
using Schriftwert = std::variant<std::monostate, uint32_t, wxString>;

// A field's value in the kind its member has. A digest is no property: it is
// never shown, so it has no value here.
using Eigenschaftswert = std::variant<int32_t, uint32_t, wxColour, wxString, Schriftwert>;

// The value in the kind of `art`: a number goes to the other number kind as
// its 32 bits; other kinds must match. False when they do not.
bool gleiche_Art_an(Eigenschaftswert& wert, const Eigenschaftswert& art);
