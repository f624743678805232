#pragma once
// The number in the names of the copies a save makes of an object's pictures
// ("Symb<n>.png", "<state>_<n>.png"). It stays the same for one object from
// save to save, and a project opened again gives each object back the number
// its file names, so that a save without an edit writes the same file and the
// same pictures. No two live objects hold the same number.
#include <wx/string.h>
#include <cstddef>

class Bildnummer
{
public:
    Bildnummer() = default;
    // A copy is another object with a number of its own, the original's when
    // that is free by then (an undo step puts a copy in place of the object).
    Bildnummer(const Bildnummer& original) : wunsch(original.nummer ? original.nummer : original.wunsch) {}
    Bildnummer& operator=(const Bildnummer&) { return *this; }
    ~Bildnummer();

    // The object's number; the first call takes the original's number of a
    // copy when no live object holds it, else `vorschlag` (never 0) or, when a
    // live object holds that, the next free number after it.
    size_t get(size_t vorschlag);
    // Takes the number a stored name gives, when the object has none yet and
    // no live object holds it; otherwise leaves everything as it is.
    void uebernimm(size_t nummer);

    // The number in a copy's name: the digits between `praefix` and the
    // extension ("Symb" for "Symb12.png"); 0 when the name is not of that form.
    static size_t aus_Name(const wxString& name, const wxString& praefix);

private:
    size_t nummer = 0;
    size_t wunsch = 0;
};
