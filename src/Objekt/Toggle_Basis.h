#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// The part every value-dependent object shares: the bus value it follows
// (`can_bez` is its name, shown after the object's own name), how many
// entries it switches between (2 to 10), analog or digital, the entry shown
// in the designer, and the ten thresholds: threshold i is the inclusive upper
// bound of entry i in the analog kind. The thresholds travel with the
// object's own entries, never with this part.
#include "Objekt/Eigenschaftswert.h"
#include "Objekt/Gespeicherter_Teil.h"
#include <wx/string.h>
#include <cstdint>
#include <optional>

class wxXmlNode;
class Vorlagendaten;
class Objekt_Ladekontext;
class Text_attributes;
struct Zustandstext;

class Toggle_Basis : public Gespeicherter_Teil
{
public:
    static constexpr int MAX_EINTRAEGE = 10;

    wxString can_bez;
    int32_t preview = 0;
    int32_t anz = 2;
    int32_t typ = 0;  // 0 analog, other values digital
    int32_t values[MAX_EINTRAEGE] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // The four stored fields of the part by their XML names (the entries'
    // thresholds are no such field).
    std::optional<Eigenschaftswert> Eigenschaft(const char* name) const;
    bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert);

    // typ, anz, preview (4 bytes each), then can_bez.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    // "anz", "typ", "preview", "can_bez".
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override;
    // Reads the four; a stored count or preview entry outside 2..10 or 0..9
    // is brought into range, since both index the entries.
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override;
    // Makes the shown part follow the preview entry.
    virtual void show_preview() {}

    // The preview and count as safe entry indexes (also after a binary read).
    int get_preview_index() const;
    int get_anz_index() const;
    // The count cut to ten: how many entries the XML lists and the web export
    // of the picture, link and interface-device kinds take.
    int get_anz_begrenzt() const;
    void clamp_anz_preview();
};

// An entry's text part into the dialog's state record and back (texts, font,
// colours, alignment, background flag, longest text).
void in_Zustandstext(const Text_attributes& text, Zustandstext& zustand);
void aus_Zustandstext(const Zustandstext& zustand, Text_attributes& text);
