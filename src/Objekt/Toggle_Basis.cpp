/*
 * Stores, reads and bounds the state shared by the value-dependent objects. One field table drives
 * the binary form, the XML form and the access by name. Both ways of reading finish by clamping
 * the count and the preview entry.
 */
#include "Objekt/Toggle_Basis.h"
#include "Dialoge/Dialogwerte.h"
#include "Objekt/Feldliste.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Text_attributes.h"
#include <wx/xml/xml.h>
#include <algorithm>

namespace {
// The binary form starts with the kind, the XML form with the count.
const Feld<Toggle_Basis> toggle_felder[] = {
    {"anz", &Toggle_Basis::anz, Ablage::nur_XML},
    {"typ", &Toggle_Basis::typ},
    {"anz", &Toggle_Basis::anz, Ablage::nur_Puffer},
    {"preview", &Toggle_Basis::preview},
    {"can_bez", &Toggle_Basis::can_bez},
};
// The order of the rows is the order in the stored data. The count stands in two rows, each
// limited to one form, so each form holds it once; moving a row makes existing binary data
// unreadable.
const Feldliste<Toggle_Basis> toggle_liste(toggle_felder);
}  // namespace

void Toggle_Basis::scatter(Objektpuffer& buffer)
{
    toggle_liste.scatter(buffer, *this);
}

void Toggle_Basis::gather(const Objektpuffer& buffer, size_t& cursor)
{
    toggle_liste.gather(buffer, *this, cursor);
    clamp_anz_preview();
}

void Toggle_Basis::save_xml(XmlZiel element, bool, const wxString&, Vorlagendaten*)
{
    toggle_liste.save_xml(element, *this);
}

void Toggle_Basis::load_xml(XmlKnoten element, const wxString&, bool, Objekt_Ladekontext*)
{
    toggle_liste.load_xml(element, *this);
    clamp_anz_preview();
}

std::optional<Eigenschaftswert> Toggle_Basis::Eigenschaft(const char* name) const
{
    return Eigenschaft_in(toggle_liste, *this, name);
}

bool Toggle_Basis::setze_Eigenschaft(const char* name, const Eigenschaftswert& wert)
{
    return setze_Eigenschaft_in(toggle_liste, *this, name, wert);
}

int Toggle_Basis::get_preview_index() const
{
    return std::clamp<int>(preview, 0, MAX_EINTRAEGE - 1);
}

// A stored count of 0 or 1 gives 2, one of 40 gives 10; the field itself stays unchanged.
int Toggle_Basis::get_anz_index() const
{
    return std::clamp<int>(anz, 2, MAX_EINTRAEGE);
}

// Bounded only from above: 12 gives 10, while 0 or a negative count passes through and a loop up
// to it does not run.
int Toggle_Basis::get_anz_begrenzt() const
{
    return std::min<int>(anz, MAX_EINTRAEGE);
}

// The preview is held to the array, not to the count: a count of 3 with preview 7 stays as it is.
void Toggle_Basis::clamp_anz_preview()
{
    anz = get_anz_index();
    preview = get_preview_index();
}

namespace {
// The dialog's state record and the text part name their fields alike.
template <class Quelle, class Ziel>
void kopiere_Textfelder(const Quelle& q, Ziel& z)
{
    // Serves both directions, so a field added here needs the same name in both types.
    z.Text = q.Text;
    z.VorText = q.VorText;
    z.NachText = q.NachText;
    z.font = q.font;
    z.back_colour = q.back_colour;
    z.font_colour = q.font_colour;
    z.align = q.align;
    z.invisible = q.invisible;
    z.max_Text_length = q.max_Text_length;
}
}  // namespace

void in_Zustandstext(const Text_attributes& text, Zustandstext& zustand)
{
    kopiere_Textfelder(text, zustand);
}

void aus_Zustandstext(const Zustandstext& zustand, Text_attributes& text)
{
    kopiere_Textfelder(zustand, text);
}
