/*
 * Turns the description of one touch page into the bytes of its page file and reads the customer
 * number that goes into the header. build_Seitendatei clears the whole buffer, fills the header,
 * copies the picture layer and then hands each value, link and button to its record writer at a
 * fixed offset. Each record writer zeroes its own record before filling it, so a null object gives
 * an all-zero record. Coordinates, bus addresses and other integers are cut to the width of their
 * field, which turns the default -1 into 0xFF or 0xFFFF.
 */
#include "Geraetedateien/Touchseitendatei.h"
#include "DalvinDatDatei/Bytes.h"
#include "Verschlusselung/CryptTextFile.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include "font/Geraetefarben.h"
#include <algorithm>
#include <cstring>

namespace touchdatei {

// Only the low 16 bits of `c` take part; anything above them is dropped.
uint16_t Farbwort(uint32_t c)
{
    return rgb565_zu_Geraetefarbe(static_cast<uint16_t>(c));
}

void put_Text(uint8_t* p, const wxString& text, int m)
{
    // Clearing all m units first and stopping at m - 1 characters keeps a zero unit at the end
    // even when the text is cut. `m` must be at least 1.
    std::memset(p, 0, size_t(m) * 2);
    int i = 0;
    // A character value above 0xFFFF keeps only its low 16 bits.
    for (wxString::const_iterator it = text.begin(); it != text.end() && i < m - 1; ++it, ++i)
        le::put16(p + 2 * i, static_cast<uint16_t>(static_cast<wxUniChar>(*it).GetValue() & 0xFFFF));
}

namespace {

// The text part from offset 6 to 151 as the text and value records share it.
void put_Textteil(uint8_t* p, const Touchtext& t, uint16_t einheit)
{
    le::put16(p + 6, static_cast<uint16_t>(t.font));
    le::put16(p + 8, Farbwort(t.font_colour));
    le::put16(p + 10, Farbwort(t.font_colour_a));
    le::put16(p + 12, Farbwort(t.back_colour));
    le::put16(p + 14, Farbwort(t.back_colour_a));
    le::put16(p + 16, static_cast<uint16_t>(t.x_l));
    le::put16(p + 18, static_cast<uint16_t>(t.y_o));
    le::put16(p + 20, static_cast<uint16_t>(t.align));
    le::put16(p + 22, einheit);
    // The two fields of 32 units fill bytes 24 to 87 and 88 to 151, so a value record can go on at
    // byte 152.
    put_Text(p + 24, t.VorText, 32);
    put_Text(p + 88, t.NachText, 32);
}

// Decides by dev_id whether a value record takes its unit setting from the value's show_unit or
// from its text part. 138 and 144 lie within the range but are not among the chosen numbers.
bool Einheit_vom_Wert(int dev_id)
{
    switch (dev_id) {
    case 135: case 136: case 137: case 139: case 140: case 141: case 142: case 143: case 145: case 146:
        return true;
    default:
        return false;
    }
}

// Keeps the full 8 bits per channel, unlike Farbwort, with red in the lowest byte: 25, 154, 239
// gives 0x00EF9A19.
uint32_t Verlaufsfarbe(const wxColour& c)
{
    return uint32_t(c.Red()) | uint32_t(c.Green()) << 8 | uint32_t(c.Blue()) << 16;
}

// A missing point is written as 0xFFFF in both coordinates, because 0, 0 is a valid position.
void put_Punkt(uint8_t* p, const std::optional<Punkt>& pt)
{
    le::put16(p, pt ? static_cast<uint16_t>(pt->x) : 0xFFFF);
    le::put16(p + 2, pt ? static_cast<uint16_t>(pt->y) : 0xFFFF);
}

// Objects on bus nodes 1 to 62, by node and within a node in page order, at most n.
template <class T>
std::vector<const T*> nach_Knoten(const std::vector<T>& alle, int n)
{
    // The result points into `alle`, which must outlive it and stay unchanged. Objects on nodes 5,
    // 2, 5 come out as the one on 2, then the two on 5 in page order; an object still on the
    // default node -1 is left out.
    std::vector<const T*> r;
    for (int j = 1; j <= 62 && int(r.size()) < n; ++j)
        for (const T& o : alle)
            if (o.can_knoten == j && int(r.size()) < n)
                r.push_back(&o);
    return r;
}

}  // namespace

void write_Textrecord(uint8_t* p, const Touchtext* t)
{
    std::memset(p, 0, WERTRECORD);
    if (t)
        put_Textteil(p, *t, static_cast<uint16_t>(t->einheit_zeigen));
}

void write_Wertrecord(uint8_t* p, const Touchwert* w)
{
    std::memset(p, 0, WERTRECORD);
    if (!w)
        return;
    p[0] = static_cast<uint8_t>(w->can_knoten);
    p[1] = static_cast<uint8_t>(w->can_subindex);
    le::put16(p + 2, static_cast<uint16_t>(w->can_index));
    p[4] = static_cast<uint8_t>(w->Sperre);
    p[5] = static_cast<uint8_t>(w->dev_id);
    const int einheit = Einheit_vom_Wert(w->dev_id) ? w->show_unit : w->text.einheit_zeigen;
    put_Textteil(p, w->text, static_cast<uint16_t>(einheit));
    p[152] = static_cast<uint8_t>(w->numb_comma);
}

void write_Linkrecord(uint8_t* p, const Touchlink* l)
{
    std::memset(p, 0, LINKRECORD);
    if (!l || l->leer)
        return;
    le::put16(p, static_cast<uint16_t>(l->x_l));
    le::put16(p + 2, static_cast<uint16_t>(l->y_o));
    le::put16(p + 4, static_cast<uint16_t>(l->x_r));
    le::put16(p + 6, static_cast<uint16_t>(l->y_u));
    le::put16(p + 8, l->ziel);
    // Tells a page without a password from one whose characters all turn into 0 below.
    le::put16(p + 10, l->passwort.empty() ? 0 : 1);
    // One byte per character in its place: the digits give their value, a
    // blank and any character a page password never holds give 0.
    int i = 0;
    // At most eight characters go into bytes 12 to 19: "12 4" gives 1, 2, 0, 4.
    for (wxString::const_iterator it = l->passwort.begin(); it != l->passwort.end() && i < 8; ++it, ++i) {
        const wxUniChar c = *it;
        p[12 + i] = (c >= '1' && c <= '9') ? static_cast<uint8_t>(c.GetValue() - '0') : 0;
    }
}

void write_Buttonrecord(uint8_t* p, const Touchbutton* b)
{
    std::memset(p, 0, BUTTONRECORD);
    if (!b)
        return;
    // Type 4 gives 6, types 3 and 5 give 5, and every other type gives 4.
    const uint32_t art = b->m_typ == 4 ? 6 : (b->m_typ == 3 || b->m_typ == 5) ? 5 : 4;
    le::put32(p, art);
    le::put16(p + 4, static_cast<uint16_t>(b->text.x_l));
    le::put16(p + 6, static_cast<uint16_t>(b->text.x_r));
    le::put16(p + 8, static_cast<uint16_t>(b->text.y_o));
    le::put16(p + 10, static_cast<uint16_t>(b->text.y_u));
    p[12] = static_cast<uint8_t>(b->Sperre);
    p[13] = static_cast<uint8_t>(b->dev_id);
    p[16] = static_cast<uint8_t>(b->can_knoten);
    p[17] = static_cast<uint8_t>(b->can_subindex);
    le::put16(p + 18, static_cast<uint16_t>(b->can_index));
    le::put32(p + 20, static_cast<uint32_t>(b->m_farbschema));
    le::put32(p + 24, Farbwort(b->text.font_colour));
    le::put32(p + 28, Farbwort(b->font_colour_aktiv));
    p[32] = static_cast<uint8_t>(b->text.font);
    p[33] = static_cast<uint8_t>(b->font_aktiv);
    p[34] = static_cast<uint8_t>(b->text.align);
    p[35] = static_cast<uint8_t>(b->align_aktiv);
    // Each text takes 34 units, or 68 bytes: 36 to 103 and 104 to 171, directly before the four
    // colours at 172.
    put_Text(p + 36, b->text.Text, 34);
    put_Text(p + 104, b->Text2, 34);
    static const wxColour fest[4] = {{25, 154, 239}, {0, 117, 239}, {230, 101, 82}, {222, 36, 8}};
    const wxColour* farben = b->m_farbschema == 1 ? fest : b->farben;
    for (int i = 0; i < 4; ++i)
        le::put32(p + 172 + 4 * i, Verlaufsfarbe(farben[i]));
    p[188] = static_cast<uint8_t>(b->auto_text);
}

// Bit i stands for entry i of kopftexte, so texts at 0 and 3 give 9.
uint32_t Kopfflags(const Seiteninhalt& s)
{
    uint32_t f = 0;
    for (int i = 0; i < 5; ++i)
        if (s.kopftexte[i])
            f |= 1u << i;
    return f;
}

std::vector<uint8_t> build_Seitendatei(const Seiteninhalt& s, const uint8_t* ebene)
{
    std::vector<uint8_t> d;
    build_Seitendatei(s, ebene, d);
    return d;
}

void build_Seitendatei(const Seiteninhalt& s, const uint8_t* ebene, std::vector<uint8_t>& d)
{
    // Sets the size and zeroes leftovers of the previous page, which gaps and unused records rely
    // on. `ebene` must not point into `d`, since it is copied only after this.
    d.assign(GROESSE, 0);
    uint8_t* p = d.data();
    le::put16(p, static_cast<uint16_t>(s.nummer));
    le::put32(p + 4, Kopfflags(s));
    le::put16(p + 8, s.kunde);
    put_Punkt(p + 10, s.meldung);
    p[14] = p[15] = 0xFF;
    for (int i = 0; i < 5; ++i)
        write_Textrecord(p + 16 + 160 * i, s.kopftexte[i] ? &*s.kopftexte[i] : nullptr);
    // The arrows count only as a pair: if one is missing, both are written as absent.
    const bool pfeile = s.pfeil_auf && s.pfeil_ab;
    put_Punkt(p + 816, pfeile ? s.pfeil_auf : std::nullopt);
    put_Punkt(p + 820, pfeile ? s.pfeil_ab : std::nullopt);
    // Without a settings area the four -1 values end up as 0xFFFF.
    const Flaeche e = s.einstellungen.value_or(Flaeche{-1, -1, -1, -1});
    le::put16(p + 828, static_cast<uint16_t>(e.x_l));
    le::put16(p + 830, static_cast<uint16_t>(e.y_o));
    le::put16(p + 832, static_cast<uint16_t>(e.x_r));
    le::put16(p + 834, static_cast<uint16_t>(e.y_u));

    if (ebene)
        std::memcpy(p + KOPF, ebene, EBENE);
    else
        std::memset(p + KOPF, 0xFF, EBENE);

    const auto werte = nach_Knoten(s.werte, MAX_WERTE);
    for (size_t i = 0; i < werte.size(); ++i)
        write_Wertrecord(p + WERTE + WERTRECORD * i, werte[i]);
    // Links keep their position in the list, and an empty one leaves a zero record in its slot.
    // Values and buttons are sorted by node and packed without gaps instead.
    for (size_t i = 0; i < s.links.size() && i < size_t(MAX_LINKS); ++i)
        write_Linkrecord(p + LINKS + LINKRECORD * i, &s.links[i]);
    const auto buttons = nach_Knoten(s.buttons, MAX_BUTTONS);
    for (size_t i = 0; i < buttons.size(); ++i)
        write_Buttonrecord(p + BUTTONS + BUTTONRECORD * i, buttons[i]);
}

uint16_t parse_Kundennummer(const wxString& zeile)
{
    // Searches from the end; without a semicolon the whole line is read. "A;12; 70000 x" yields
    // 70000, whose low 16 bits are 4464.
    const int semikolon = zeile.Find(';', true);
    const wxString rest = semikolon == wxNOT_FOUND ? zeile : zeile.Mid(size_t(semikolon) + 1);
    size_t i = 0;
    while (i < rest.length() && (rest[i] == ' ' || rest[i] == '\t'))
        ++i;
    uint64_t wert = 0;
    size_t ziffern = 0;
    for (; i < rest.length() && rest[i] >= '0' && rest[i] <= '9'; ++i, ++ziffern) {
        wert = wert * 10 + (rest[i].GetValue() - '0');
        // Checked after every digit, so `wert` cannot overflow its 64 bits however long the number
        // is.
        if (wert > 0xFFFFFFFFull)
            return 0xFFFF;  // beyond 32 bits: taken as no number
    }
    return ziffern ? static_cast<uint16_t>(wert & 0xFFFF) : 0xFFFF;
}

uint16_t read_Kundennummer(const wxString& datenordner)
{
    const wxString passwort = get_Definitionsdatei_Passwort();
    // Folder and name are joined as they are, so `datenordner` must end with its separator.
    const wxString datei = datenordner + (passwort.empty() ? "Spez_Kunde.txt" : "Spez_Kunde.cry");
    // Any exception while opening or reading ends as 0xFFFF, the same result as a line without a
    // number. The password is fetched before the try block, so an exception from there would reach
    // the caller.
    try {
        CryptTextFile f;
        f.open(datei, passwort, 0);
        if (f.get_line_count() == 0)
            return 0xFFFF;
        return parse_Kundennummer(f.get_first_line());
    } catch (...) {
        return 0xFFFF;
    }
}

}  // namespace touchdatei
