#pragma once
// The number in the names of the copies a save makes of an object's pictures
// ("Symb<n>.png", "<state>_<n>.png"). It stays the same for one object from
// save to save, and a project opened again gives each object back the number
// its file names, so that a save without an edit writes the same file and the
// same pictures. No two live objects hold the same number; the versions of
// one object in the snapshots of its page's undo steps are one object.
#include <wx/string.h>
#include <cstddef>
#include <memory>

class Bildnummer
{
public:
    Bildnummer() = default;
    // A copy is another object with a number of its own, the original's when
    // that is free by then. While a Fassungen lives, the copy is the
    // original's version in an undo step's snapshot and shares its number.
    Bildnummer(const Bildnummer& original);
    Bildnummer& operator=(const Bildnummer&) { return *this; }
    ~Bildnummer() = default;

    // While one lives on this thread, the copies made are snapshots of a
    // page's objects (an undo step): an undo that puts them back must not
    // rename the copies of their pictures.
    class Fassungen
    {
    public:
        Fassungen();
        ~Fassungen();
        Fassungen(const Fassungen&) = delete;
        Fassungen& operator=(const Fassungen&) = delete;
    };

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
    // The number of one object and of its versions; it is free again when the
    // last of them is gone.
    struct Zelle
    {
        size_t nummer = 0;
        size_t wunsch = 0;
        ~Zelle();
    };
    Zelle& zelle_anlegen() const;
    mutable std::shared_ptr<Zelle> zelle;
};
