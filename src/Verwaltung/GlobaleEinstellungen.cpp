/*
 * Holds the project-wide settings and moves them between three places: the attributes of an XML
 * element, the record of the settings dialog and its own fields. `save_xml` and `load_xml` have to
 * agree on attribute names and on the offset of the brightness. Loading is tolerant, but in two
 * ways: most numbers keep their present value when the attribute is missing or unreadable, while
 * texts and a few others fall back to a fixed value. The message arrays get their defaults in the
 * constructor and are not part of either XML method.
 */
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Objekt/Objekt_xml.h"
#include "Basis/Konstanten.h"
#include "Basis/Rueckfragen.h"
#include "Basis/Webkodierung.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/xml/xml.h>
#include <cmath>

namespace {

// Unsigned decimal into an int field; false (field unchanged) when unreadable.
bool read_unsigned(XmlKnoten e, const char* name, int& feld)
{
    uint32_t v;
    if (!read_xml_uint(e, name, v))
        return false;
    // Written only after a successful read, which lets callers put the default into the field
    // beforehand.
    feld = int(v);
    return true;
}

// A watermark position: the settings dialog gives positions left of and
// above the display, written with their sign, so a sign is read too.
bool read_position(XmlKnoten e, const char* name, int& feld)
{
    int32_t v;
    if (read_xml_int(e, name, v)) {
        feld = v;
        return true;
    }
    // Second try for a text the signed reader refuses: 4294967286 read as unsigned becomes -10 in
    // the int field.
    return read_unsigned(e, name, feld);
}

// A decimal number with a point, the whole text; false when unreadable.
bool read_float(XmlKnoten e, const char* name, float& feld)
{
    wxString text;
    if (!e->GetAttribute(name, &text))
        return false;
    // Always the C form with a point, whatever the program's locale.
    double v = 0;
    // ToCDouble accepts only a text it can use up completely, so "1,5" fails; "inf" and "nan"
    // would parse and are stopped by isfinite.
    if (text.empty() || !text.ToCDouble(&v) || !std::isfinite(v))
        return false;
    feld = float(v);
    return true;
}

// A missing attribute gives an empty text, so loading clears such a field where `read_unsigned`
// would keep it.
wxString attribute_or_empty(XmlKnoten e, const char* name)
{
    wxString text;
    e->GetAttribute(name, &text);
    return text;
}

}

GlobaleEinstellungen::GlobaleEinstellungen()
{
    for (int i = 0; i < ANZAHL_MELDUNGEN; ++i) {
        Meldung_AD[i] = 1;
        Meldung_Knoten[i] = 0;
        Meldung_NWAusgang[i] = 0;
        Meldung_Bed[i] = 2;
        Meldung_Bed_Wert[i] = 0;
        Meldung_Aktion[i] = 0;
        Meldung_Einheit[i] = 0;
        Meldung_UID[i] = 0;
    }
    // Holds for a new project only; `load_xml` replaces it even when the file names no language.
    Projektsprache = Registry().read_string("lang");
}

GlobaleEinstellungen::~GlobaleEinstellungen() = default;

// Expects a fresh element, as AddAttribute appends without looking for an attribute of the same
// name.
void GlobaleEinstellungen::save_xml(wxXmlNode* e)
{
    // Changes the object itself and not just the written text, which is why this method cannot be
    // const.
    if (Sensorkorrektur == 128)
        Sensorkorrektur = 0;
    add_xml_int(e, "CAN_Knoten", CAN_Knoten);
    add_xml_int(e, "Backlight_Timeout", Backlight_Timeout);
    // Stored 10 higher than the field: 80 is written as 90, and `load_xml` subtracts the 10 again.
    // Change both sides together.
    add_xml_int(e, "Backlight_Brightness", Backlight_Brightness + 10);
    e->AddAttribute("Default_Startpage", Default_Startpage);
    e->AddAttribute("qz_background", qz_background);
    e->AddAttribute("qz_wm", qz_wm);
    add_xml_int(e, "qz_wm_select", qz_wm_select);
    add_xml_int(e, "qz_wm_alpha", qz_wm_alpha);
    // Always with a decimal point, whatever the locale.
    wxString scaling = wxString::FromCDouble(double(qz_wm_scaling), 6);
    // Six decimals, so 1.5 is written as "1.500000"; `read_float` reads the same form back.
    e->AddAttribute("qz_wm_scaling", scaling);
    add_xml_int(e, "qz_wm_xpos", qz_wm_xpos);
    add_xml_int(e, "qz_wm_ypos", qz_wm_ypos);
    add_xml_int(e, "format_FO", format_FO);
    e->AddAttribute("use_lokal_host", use_lokal_host ? "1" : "0");
    add_xml_int(e, "lokal_host_knoten", lokal_host_knoten);
    add_xml_int(e, "Sensorkorrektur", Sensorkorrektur);
    add_xml_int(e, "Sprache_Lirvo", Sprache_Lirvo);
    add_xml_int(e, "Colour_Wochentagszuordnung", Colour_Wochentagszuordnung);
    e->AddAttribute("Pontor_Hintergr_Farbe", Pontor_Hintergr_Farbe);
    e->AddAttribute("Projektsprache", Projektsprache);
}

void GlobaleEinstellungen::load_xml(XmlKnoten e)
{
    if (!e)
        return;
    read_unsigned(e, "CAN_Knoten", CAN_Knoten);
    read_unsigned(e, "Backlight_Timeout", Backlight_Timeout);
    // Read into a local first, so that the 10 is subtracted only from a value that really came
    // from the file.
    int helligkeit;
    if (read_unsigned(e, "Backlight_Brightness", helligkeit))
        Backlight_Brightness = helligkeit - 10;
    read_unsigned(e, "qz_wm_alpha", qz_wm_alpha);
    read_unsigned(e, "qz_wm_select", qz_wm_select);
    read_position(e, "qz_wm_xpos", qz_wm_xpos);
    read_position(e, "qz_wm_ypos", qz_wm_ypos);
    read_unsigned(e, "format_FO", format_FO);
    read_unsigned(e, "lokal_host_knoten", lokal_host_knoten);
    read_unsigned(e, "Colour_Wochentagszuordnung", Colour_Wochentagszuordnung);
    read_float(e, "qz_wm_scaling", qz_wm_scaling);
    int flag;
    if (read_unsigned(e, "use_lokal_host", flag))
        use_lokal_host = flag != 0;
    int32_t korrektur = 0;
    // Unlike the numbers above, a missing or unreadable correction resets the field to 0. It is
    // read with its sign.
    Sensorkorrektur = read_xml_int(e, "Sensorkorrektur", korrektur) ? korrektur : 0;
    int sprache = 0;
    // Missing, unreadable and 0 all become 1, so the field is never 0 after loading.
    Sprache_Lirvo = (read_unsigned(e, "Sprache_Lirvo", sprache) && sprache != 0) ? sprache : 1;
    Default_Startpage = attribute_or_empty(e, "Default_Startpage");
    qz_background = attribute_or_empty(e, "qz_background");
    qz_wm = attribute_or_empty(e, "qz_wm");
    wxString text;
    // An empty colour means the default one, as on the pages.
    if (e->GetAttribute("Pontor_Hintergr_Farbe", &text) && !text.empty()) {
        // The colour reaches the exported pages' style sheets.
        if (ist_Farbtext(text))
            Pontor_Hintergr_Farbe = text;
        else
            melde(wxString::Format(uebersetzt("Die Hintergrundfarbe \"%s\" der Projekteinstellungen ist keine "
                                              "gültige Farbe; es gilt %s."),
                                   text, Pontor_Hintergr_Farbe),
                  Meldungstitel("1.080"), wxOK | wxICON_WARNING);
    }
    // `text` may still hold the colour from above; it counts only when GetAttribute has found the
    // language and overwritten it.
    Projektsprache = e->GetAttribute("Projektsprache", &text) ? text : wxString(Kein_Wert);
}

// The dialog's record and this one share their field names: one list serves
// both directions.
#define HV_PROJEKTEINSTELLUNGEN(X)                                                                               \
    X(CAN_Knoten) X(Backlight_Timeout) X(Backlight_Brightness) X(Default_Startpage) X(Sensorkorrektur)             \
    X(Sprache_Lirvo) X(Colour_Wochentagszuordnung) X(qz_background) X(qz_wm) X(qz_wm_select) X(qz_wm_scaling)     \
    X(qz_wm_alpha) X(qz_wm_xpos) X(qz_wm_ypos) X(format_FO) X(use_lokal_host) X(lokal_host_knoten)

Projekteinstellungen_Werte GlobaleEinstellungen::get_Projekteinstellungen() const
{
    Projekteinstellungen_Werte w;
// Expands once per listed field, for example to `w.CAN_Knoten = CAN_Knoten;`. A setting missing
// from the list is skipped in both directions without a compile error.
#define HV_HOLE(f) w.f = f;
    HV_PROJEKTEINSTELLUNGEN(HV_HOLE)
#undef HV_HOLE
    return w;
}

// Takes the values as they come, without a range check. Fields outside the list, such as
// `Projektsprache` and the background colour, keep their values.
void GlobaleEinstellungen::set_Projekteinstellungen(const Projekteinstellungen_Werte& w)
{
#define HV_SETZE(f) f = w.f;
    HV_PROJEKTEINSTELLUNGEN(HV_SETZE)
#undef HV_SETZE
}
