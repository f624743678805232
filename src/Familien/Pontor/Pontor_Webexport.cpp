/*
 * Turns a page's chain of objects into the outputs of the web page: a head with script settings
 * and style rules, a line template in which "t " lines carry markup and "c " lines name what the
 * device fills in, and running lists of addresses and value sources. Pontor_html and Pontor_cgi
 * walk the chain twice, links last, and number the elements alike; rule #pos5 reaches its element
 * only while both count the same objects in the same order. The lists grow over several calls,
 * with their state kept in Pontor_Sammellisten.
 */
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Basis/Dateizugang.h"
#include "Familien/Pontor/Button_Obj_Pontor.h"
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/PM_Obj.h"
#include "Familien/Pontor/PontorLinkObj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Objekt/Toggle_Eintraege.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include "Familien/Pontor/Toggle_Text_Obj.h"
#include "Basis/Webkodierung.h"
#include <wx/file.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include "Basis/Systemschrift.h"
#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

namespace {

// Device numbers 135 to 145 without 138, 142 and 144. The answer decides where Textregeln puts the
// centring shift and which elements its font rule matches.
bool ist_QZ(int dev)
{
    switch (dev) {
    case 135:
    case 136:
    case 137:
    case 139:
    case 140:
    case 141:
    case 143:
    case 145: return true;
    default: return false;
    }
}

// Wider than ist_QZ by 142 and 146: these two get the changeqz markup and addresses, but the style
// rules of the other values.
bool ist_changeqz(int dev)
{
    return ist_QZ(dev) || dev == 142 || dev == 146;
}

wxString hex2(int32_t v)
{
    return wxString::Format("%02X", unsigned(v));
}

wxString hex4(int32_t v)
{
    return wxString::Format("%04X", unsigned(v));
}

// The index as its high and low byte.
wxString hex_Bytes(int32_t v)
{
    // Cuts the index to 16 bits, whereas hex4 pads to four digits without cutting: 0x12345 gives
    // "2345" here and "12345" there.
    return wxString::Format("%02X%02X", unsigned(v >> 8) & 0xFF, unsigned(v) & 0xFF);
}

// Subindex, index digits, node and device: the code of a bus value.
wxString Wertcode(const CAN_attributes& a, const wxString& index)
{
    // Subindex 1, index "2021", node 10 and device 135 give "0120210A87".
    return hex2(a.can_subindex) + index + hex2(a.can_knoten) + hex2(a.dev_id);
}

// A text of a "t " line: escaped, and a line break never starts a new
// template line.
wxString t_Text(const wxString& text)
{
    // Escaping comes first, or the inserted break tags would be escaped too. The pair "\r\n" is
    // replaced before the single characters, or one line break would become two.
    wxString s = Pontor_Obj::escape_html(text);
    s.Replace("\r\n", "<br>");
    s.Replace("\n", "<br>");
    s.Replace("\r", "<br>");
    return s;
}

// The pixel size of a description: its own when it gives one ("16px"),
// otherwise its points converted.
int Pixel_von(const wxNativeFontInfo& info, const wxString& desc)
{
    const wxString letzte = desc.AfterLast(' ');
    double px = 0;
    // "Sans 16px" gives 16. "Sans 12" has no px and goes by its 12 points, which make 16 pixels as
    // well.
    if (letzte.EndsWith("px") && letzte.BeforeLast('p').ToCDouble(&px))
        return int(std::lround(px));
    return Pontor_Pixel(info.GetFractionalPointSize());
}

struct Schriftwerte
{
    wxString familie;
    int px = 0;
    bool kursiv = false, fett = false, unterstrichen = false;
};

// Read from the parsed description itself: a font made from it keeps whole
// points only, and an empty font would first take the toolkit's default,
// which needs a display (Systemschrift has the same without one).
Schriftwerte lies_Werte(const wxString& desc)
{
    wxNativeFontInfo info;
    if (!lies_Schriftbeschreibung(desc, info))
        info = *Systemschrift().GetNativeFontInfo();
    Schriftwerte w;
    w.familie = info.GetFaceName();
    w.px = Pixel_von(info, desc);
    w.kursiv = info.GetStyle() == wxFONTSTYLE_ITALIC;
    // Bold means a weight of exactly 700; each other weight is exported as normal.
    w.fett = info.GetNumericWeight() == 700;
    w.unterstrichen = info.GetUnderlined();
    return w;
}

// The values of the descriptions read last: the objects of a project share
// a few fonts, and reading a description costs more than the rest of an
// object's style rules. Only descriptions that name a font are kept (an empty
// one follows the toolkit's default).
Schriftwerte Werte_von(const wxString& desc)
{
    if (desc.empty())
        return lies_Werte(desc);
    static std::mutex sperre;
    static std::deque<std::pair<wxString, Schriftwerte>> gelesen;
    {
        std::lock_guard<std::mutex> l(sperre);
        for (const auto& [d, w] : gelesen)
            if (d == desc)
                return w;
    }
    // Reading runs outside the lock so that it does not hold up other threads. Two threads may
    // then both add the same description; that costs one entry, as the search returns the first
    // match and both hold the same values.
    const Schriftwerte w = lies_Werte(desc);
    std::lock_guard<std::mutex> l(sperre);
    // At most 32 entries are kept, and the one added first goes first, however often it was used
    // since.
    if (gelesen.size() >= 32)
        gelesen.pop_front();
    gelesen.emplace_back(desc, w);
    return w;
}

wxString rgb_Werte(uint32_t farbe, const char* trenner)
{
    return wxString::Format("%u%s%u%s%u", farbe & 0xFF, trenner, (farbe >> 8) & 0xFF, trenner, (farbe >> 16) & 0xFF);
}

wxString rgb_kurz(const wxColour& c)
{
    return wxString::Format("rgb(%d,%d,%d)", c.Red(), c.Green(), c.Blue());
}

// Font, colour, background and style of a text part (the common middle of
// the style rules).
wxString Schriftteil(const Schriftwerte& w, const Text_attributes& t)
{
    wxString s = "font-family: " + CSS_Name(w.familie) + wxString::Format("; font-size: %dpx; ", w.px) + "color: rgb(" +
                 rgb_Werte(t.font_colour, ",") + "); ";
    // The flag concerns the background alone: the text colour is written in either case.
    if (t.invisible == 0)
        s += "background: rgb(" + rgb_Werte(t.back_colour, ",") + "); ";
    s += w.kursiv ? "font-style: italic; " : "font-style: normal; ";
    s += w.fett ? "font-weight: bold; " : "font-weight: normal; ";
    if (w.unterstrichen)
        s += "text-decoration: underline; ";
    return s;
}

wxString Position(int n, const Objekt& o)
{
    return wxString::Format("#pos%d{position:absolute; top:%dpx; left:%dpx;}\n", n, o.y_o, o.x_l);
}

wxString Flaeche(int n, const Objekt& o)
{
    return Link_Basis::css_Flaeche(n, o.x_l, o.y_o, o.x_r, o.y_u);
}

void Textregeln(wxString& s, const Pontor_Obj& t, int n, int breite)
{
    const auto* wert = dynamic_cast<const CAN_Pontor_Obj*>(&t);
    const bool qz = wert && ist_QZ(wert->dev_id);
    // A centred value of a non-QZ device takes its shift in the anchor rule. Its second rule also
    // matches the link inside the element, so a shift there would apply to that link as well. The
    // other centred texts get the shift in the second rule.
    const bool verschoben = t.align == 2 && wert && !qz;
    s += wxString::Format("#pos%d{position:absolute;", n);
    // Alignment is 0 for left, 1 for right and 2 for centred. For right alignment x_l is the right
    // edge of the text: on a page 800 wide, x_l 700 becomes right:100px.
    if (t.align == 0 || t.align == 2)
        s += wxString::Format(" top:%dpx; left:%dpx;", t.y_o, t.x_l);
    else if (t.align == 1)
        s += wxString::Format(" top:%dpx; right:%dpx;", t.y_o, breite - t.x_l);
    if (verschoben)
        s += " Transform: translateX(-50%);";
    s += "}\n";
    s += qz ? wxString::Format("#pos%d{", n) : wxString::Format("#pos%d, #pos%d a{", n, n);
    s += Schriftteil(Werte_von(t.get_font_desc()), t);
    if (t.align == 0)
        s += "text-align: left;";
    else if (t.align == 1)
        s += "text-align: right;";
    else if (t.align == 2 && !verschoben)
        s += "Transform: translateX(-50%);";
    s += "}\n";
}

// The anchor, then one style rule per state the device tells apart.
void Toggle_Textregeln(wxString& s, const Toggle_Text_Obj& t, int n)
{
    s += wxString::Format("#pos%d{position:absolute; top:%dpx; left:%dpx;}\n", n, t.y_o, t.x_l);
    // A toggle of type 1 has at least two states: anz 1 still gives 2. The upper limit keeps the
    // index within entries.
    const int zustaende = std::min(std::max<int>(t.anz, t.typ == 1 ? 2 : 0), int(Toggle_Basis::MAX_EINTRAEGE));
    for (int i = 0; i < zustaende; ++i) {
        const Text_Basis_Pontor& e = t.entries[i];
        // The states sit inside the anchor, so right-aligned and centred ones are shifted by their
        // full or half width; x_l is then their right edge or their middle.
        s += wxString::Format("#pos%d_%d{", n, i) + Schriftteil(Werte_von(e.get_font_desc()), e);
        if (e.align == 0)
            s += "text-align: left;";
        else if (e.align == 1)
            s += "position: absolute;Transform: translateX(-100%);";
        else if (e.align == 2)
            s += "position: absolute;Transform: translateX(-50%);";
        s += "}\n";
    }
}

wxString Verlauf(const wxString& p, const wxString& q)
{
    // Colour p holds to the middle, where q sets in at once and fades back to p at the end. The
    // plain linear-gradient stands last, so it wins over the prefixed forms wherever a browser
    // knows it. The result ends inside an open rule; Buttonschrift adds the font and the closing
    // brace.
    const wxString stops = p + " 0%, " + p + " 50%, " + q + " 50%, " + p + " 100% ); ";
    return "background: -moz-linear-gradient(top, " + stops + "/* FF3.6+ */\n\t" +
           "background: -webkit - gradient(linear, left top, left bottom, color - stop(0%, " + p + "), " +
           "color - stop(50%, " + p + "), " + "color - stop(50%, " + q + "), " + "color - stop(100%, " + p + ")); " +
           "/* Chrome,Safari4+ */\n\t" + "background: -webkit - linear - gradient(top, " + stops +
           "/* Chrome10+,Safari5.1+ */\n\t" + "background: -o-linear-gradient(top, " + stops +
           "/* Opera 11.10+ */\n\t" + "background: -ms-linear-gradient(top, " + stops + "/* IE10+ */\n\t" +
           "background: linear-gradient(to bottom, " + stops + "/* W3C */\n\t";
}

wxString Buttonschrift(const wxString& desc, int align, uint32_t farbe)
{
    const Schriftwerte w = Werte_von(desc);
    wxString s = "font-family: " + CSS_Name(w.familie) + ";\n\t" + wxString::Format("font-size: %dpx;\n\t", w.px);
    s += w.kursiv ? "font-style: italic;\n\t" : "font-style: normal;\n\t";
    s += w.fett ? "font-weight: bold;\n\t" : "font-weight: normal;\n\t";
    if (w.unterstrichen)
        s += "text-decoration: underline;\n\t";
    s += align == 1 ? "text-align: right;\n\t" : align == 2 ? "text-align: center;\n\t" : "text-align: left;\n\t";
    return s + "color: rgb(" + rgb_Werte(farbe, ", ") + ");\n}\n";
}

void Buttonregeln(wxString& s, const Button_Obj_Pontor& b, int n)
{
    s += Position(n, b);
    s += wxString::Format("#pos%d{height: %dpx; width: %dpx;}\n", n, b.y_u - b.y_o, b.x_r - b.x_l);
    s += wxString::Format("#pos%d span span{ white-space: normal; }\n", n);
    s += wxString::Format("#pos%d span.v0 span { padding: ", n) + (b.align == 2 ? "0px;}\n" : "8px;}\n");
    if (b.m_typ != 6)
        s +=
            wxString::Format("#pos%d span.v1 span { padding: ", n) + (b.ausrichtung_aktiv == 2 ? "0px;}\n" : "8px;}\n");
    // a and bb colour the normal state, c and d the active one. Scheme 0 does not use them, as its
    // backgrounds are none; scheme 1 has fixed pairs, scheme 2 the button's own. Another scheme
    // number leaves both states black.
    wxString a = "rgb(0,0,0)", bb = a, c = a, d = a;
    if (b.m_farbschema == 1) {
        a = "rgb(25,154,239)", bb = "rgb(0,117,239)", c = "rgb(230,101,82)", d = "rgb(222,36,8)";
    } else if (b.m_farbschema == 2) {
        a = rgb_kurz(b.m_button1_farbe1), bb = rgb_kurz(b.m_button1_farbe2);
        c = rgb_kurz(b.m_button2_farbe1), d = rgb_kurz(b.m_button2_farbe2);
    }
    const wxString p = wxString::Format("#pos%d", n);
    // The class on the element selects the span: visible1 hides v0, while visible0 and visible-2
    // hide v1. Type 6 has a single state and needs no switching. The selector is left open here;
    // the brace follows with the background.
    if (b.m_typ == 6)
        s += p + " .v0";
    else
        s += p + ".visible1 .v0, " + p + ".visible0 .v1, " + p + ".visible-2 .v1{display:none;}\n" + p +
             ".visible-2 .v0{cursor: default;}\n" + p + ".visible0 .v0, " + p + ".visible-2 .v0";
    s += "{background: ";
    s += b.m_farbschema == 0 ? wxString("none; \n\t") : a + "; /* Old browsers */\n\t" + Verlauf(a, bb);
    s += Buttonschrift(b.get_font_desc(), int(b.align), b.font_colour);
    if (b.m_typ == 6)
        return;
    if (b.m_farbschema == 0)
        s += p + ".visible1 .v1{background: none;\n\t";
    else
        s += p + ".visible1 .v1{background: " + c + "; /* Old browsers */\n\t" + Verlauf(c, d);
    s += Buttonschrift(b.Schriftart_aktiv, b.ausrichtung_aktiv, uint32_t(b.Schriftfarbe_aktiv));
}

void Linkregeln(wxString& s, const PontorLinkObj& l, int n, int breite)
{
    // Used for modes 1 and 2; modes 0 and 3 get an area rule instead. The centring shift stands in
    // the anchor rule, since the second rule also matches the link inside.
    s += wxString::Format("#pos%d{position:absolute;", n);
    if (l.align == 0)
        s += wxString::Format(" top:%dpx; left:%dpx;", l.y_o, l.x_l);
    else if (l.align == 1)
        s += wxString::Format(" top:%dpx; right:%dpx;", l.y_o, breite - l.x_l);
    else if (l.align == 2)
        s += wxString::Format(" top:%dpx; left:%dpx; Transform: translateX(-50%%);", l.y_o, l.x_l);
    s += "}\n";
    s += wxString::Format("#pos%d, #pos%d a{", n, n);
    s += Schriftteil(Werte_von(l.get_font_desc()), l);
    if (l.align == 0)
        s += "text-align: left;";
    else if (l.align == 1)
        s += "text-align: right;";
    s += "}\n";
}

// ---- the line template ----

void Wertteil(wxString& s, const CAN_Pontor_Obj& w)
{
    const wxString einheit = w.show_unit == 0 ? "0" : "1";
    const bool aenderbar = Pontor_veraenderbar(w);
    // Elementteil has left the div tag open, so each path here has to close it. This form puts the
    // change address into attributes of the div, with 0x2000 added to the index: 0x2001 is changed
    // at 4001 but read at 2001. The other form wraps a script link round the value.
    if (ist_changeqz(w.dev_id)) {
        if (!aenderbar)
            s += ">\n";
        else
            s += "class=\"changeqz\" adresse=\"" + einheit + Wertcode(w, hex4(w.can_index + 0x2000)) + "\">\n";
        if (!w.VorText.empty())
            s += "t " + t_Text(w.VorText) + "\n";
        s += "c o c " + einheit + Wertcode(w, hex4(w.can_index));
        if (!w.NachText.empty())
            s += "\nt " + t_Text(w.NachText);
        return;
    }
    // For 0x2021 to 0x2025 the change link encloses the value alone; for the other indices it also
    // takes in the texts before and after.
    const bool nah = w.can_index >= 0x2021 && w.can_index <= 0x2025;
    const wxString code = Wertcode(w, hex_Bytes(w.can_index));
    const wxString link = "t <a href=\"javascript:loadChanger('" + einheit + code + "');\">\n";
    s += ">\n";
    if (aenderbar && !nah)
        s += link;
    if (!w.VorText.empty())
        s += "t " + t_Text(w.VorText) + "\n";
    if (aenderbar && nah)
        s += link;
    s += "c o c " + einheit + code;
    if (aenderbar && nah)
        s += "\nt </a>";
    if (!w.NachText.empty())
        s += "\nt " + t_Text(w.NachText);
    if (aenderbar && !nah)
        s += "\nt </a>";
}

void Buttonteil(wxString& s, const Button_Obj_Pontor& b)
{
    const wxString code = Wertcode(b, hex4(b.can_index));
    s += "class=\"";
    if (b.m_farbschema != 0)
        s += "bord ";
    s += b.m_typ == 4 ? "taster\n" : b.m_typ == 6 ? "button_do" : "buttonqz\n";
    // The class attribute stays open across template lines: what the device writes for the code
    // line becomes part of the class, and the next "t " line closes the quote. Type 6 has a fixed
    // class and no such code line.
    if (b.m_typ != 6)
        s += "c o c 2" + code + "\n" + "t ";
    // The parts stand in another order than in Wertcode: node 10, subindex 1 and index 0x2001 give
    // "0A00014001B100".
    s += "\" adresse=\"" + hex2(b.can_knoten) + "00" + hex2(b.can_subindex) + hex4(b.can_index + 0x2000) + "B100";
    // Type 6 carries the fixed target 0; the other types let the device fill in the current value.
    // Type 5 asks for it with digit 0 instead of 1.
    if (b.m_typ == 6)
        s += "\" changeto=\"0\">\n";
    else
        s += wxString("\" changefrom=\"\n") + (b.m_typ == 5 ? "c o c 0" : "c o c 1") + code + "\n" + "t \">\n";
    s += "t <span class=\"v0\"><span class=\"cent\">\n";
    // With auto_text the device supplies the text from the designation index, 0x1000 above the
    // switch: 0x2050 is labelled from 0x3050.
    s += b.auto_text == 1 ? "c o c 1" + Wertcode(b, hex4(b.can_index + 0x1000)) : "t " + t_Text(b.Text);
    s += "\nt </span></span>";
    if (b.m_typ == 6)
        return;
    s += "\nt <span class=\"v1\"><span class=\"cent\">\n";
    // Types 3, 4 and 5 use the same device text for both states; the others take the next index,
    // 0x3051 for a switch at 0x2050.
    const int plus = b.m_typ == 3 || b.m_typ == 4 || b.m_typ == 5 ? 0 : 1;
    s += b.auto_text == 1 ? "c o c 1" + Wertcode(b, hex4(b.can_index + 0x1000 + plus)) : "t " + t_Text(b.get_Text2());
    s += "\nt </span></span>";
}

void Textteil_Pontor_Webexport(wxString& s, const Pontor_Obj& t)
{
    const wxString code = t.Einheit != 0 ? t.Syntax2 : t.Syntax;
    // An ordinary text still has to close the div tag. For a free text Elementteil has closed it
    // and left the text line unfinished; the text after the code brings its own line break, so it
    // is not part of the test.
    if (t.Sondertype != 100)
        s += ">\n";
    else if (!t.VorText.empty() || !code.empty())
        s += "\n";  // the free text's line ends before the next one starts
    if (!t.VorText.empty())
        s += "t " + t_Text(t.VorText) + "\n";
    s += code;
    if (!t.NachText.empty())
        s += "\nt " + t_Text(t.NachText);
}

void Elementteil(wxString& s, const Pontor_Obj& o, int n)
{
    s += wxString::Format("t <div id=\"pos%d\" ", n);
    const auto* wert = dynamic_cast<const CAN_Pontor_Obj*>(&o);
    // A bus value with Sondertype 100 is not written as free text: Wertteil shows the value
    // itself.
    if (!wert && o.Sondertype == 100)
        s += ">\nt " + t_Text(o.Text);
    if (wert)
        Wertteil(s, *wert);
    else if (const auto* b = dynamic_cast<const Button_Obj_Pontor*>(&o))
        Buttonteil(s, *b);
    else
        Textteil_Pontor_Webexport(s, o);
    s += "\nt </div>\n";
}

// A div whose class the device sets by the value, one hidden div per state
// but the last shown one.
void Toggle_Textteil(wxString& s, const Toggle_Text_Obj& t, int n)
{
    s += wxString::Format("t <div id=\"pos%d\" class=\"", n) + "\nc o c 2" + toggle::Adresscode(t) + "\nt \">";
    const int k = std::min(toggle::Exportzustaende(t), int(Toggle_Basis::MAX_EINTRAEGE));
    for (int j = 0; j < k; ++j) {
        s += wxString::Format("\nt <div id=\"pos%d_%d\" ", n, j);
        if (j < k - 1)
            s += "class=\"hide\"";
        s += toggle::bis_Attribut(t, j) + ">\nt " + t_Text(t.entries[j].Text) + "\nt </div>";
    }
    s += "\nt </div>\n";
}

// The anchor, and the size every state's picture is shown at.
void Toggle_Bildregeln(wxString& s, const Toggle_Img_Obj& t, int n)
{
    s += wxString::Format("#pos%d{position:absolute; top:%dpx; left:%dpx;}\n", n, t.y_o, t.x_l);
    s += wxString::Format("#pos%d img {height:%dpx; width:%dpx; }\n", n, t.y_u - t.y_o, t.x_r - t.x_l);
}

// The bytes of a file the picture lookup named; none when it cannot be read.
Bilddaten Dateibytes(const wxString& pfad)
{
    wxFile f;
    if (!oeffne_Datei(f, pfad) || f.Length() <= 0)
        return nullptr;
    std::vector<unsigned char> b(size_t(f.Length()));
    // A short read counts as unreadable, so a partly read picture is not exported.
    if (f.Read(b.data(), b.size()) != ssize_t(b.size()))
        return nullptr;
    return std::make_shared<const std::vector<unsigned char>>(std::move(b));
}

// The extension of a picture written beside the page: the source file's own
// when it is one of the picture extensions, otherwise the one its bytes
// show; never a text of the file name that could end or change the address.
wxString Bildendung_von(const wxString& pfad, const std::vector<unsigned char>& b)
{
    const wxString datei = pfad.AfterLast('/').AfterLast('\\');
    const int punkt = datei.Find('.', true);
    const wxString endung = punkt == wxNOT_FOUND ? wxString() : datei.Mid(size_t(punkt));
    // The comparison ignores case, but the extension returned keeps it: ".PNG" stays ".PNG".
    // Another one, such as ".txt", falls through to the check of the first bytes.
    for (const char* bekannt : {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".svg"})
        if (endung.IsSameAs(bekannt, false))
            return endung;
    auto beginnt = [&](std::initializer_list<unsigned char> kopf) {
        // The size is compared first, so a file shorter than the signature is not read past its
        // end.
        return b.size() >= kopf.size() && std::equal(kopf.begin(), kopf.end(), b.begin());
    };
    if (beginnt({0x89, 'P', 'N', 'G'}))
        return ".png";
    if (beginnt({0xFF, 0xD8, 0xFF}))
        return ".jpg";
    if (beginnt({'G', 'I', 'F', '8'}))
        return ".gif";
    if (beginnt({'B', 'M'}))
        return ".bmp";
    return wxString();
}

// The file name under which entry j's picture is shown; collects the file
// when its bytes are not among the run's files yet.
wxString Toggle_Bilddatei(const Toggle_Img_Obj& t, int j, int n, int seiten_nr, Pontor_Bildexport* bilder)
{
    const wxString projektordner = bilder ? bilder->projektordner : wxString();
    const wxString P = t.get_Img_Pfad(unsigned(j), projektordner);
    Bilddaten b;
    // Bytes the object already holds are preferred; otherwise the file is read.
    if (!P.empty())
        b = t.Bilder[j] ? t.Bilder[j] : Dateibytes(P);
    // An entry without a usable picture shows a transparent one, which is collected once under its
    // fixed name.
    if (P.empty() || !b || b->empty()) {
        const wxString name = "Transparent.png";
        if (bilder && std::none_of(bilder->dateien.begin(), bilder->dateien.end(),
                                   [&](const auto& d) { return d.first == name; }))
            bilder->dateien.emplace_back(name, Toggle_Img_Obj::Platzhalter_PNG());
        return name;
    }
    // Page 3, element 7, state 0 with the extension ".png" gives "3_pos7_0.png".
    const wxString name = wxString::Format("%d_pos%d_%d", seiten_nr, n, j) + Bildendung_von(P, *b);
    if (!bilder)
        return name;
    // Equal bytes share one file: the entry then shows a picture collected earlier, and its own
    // name stays unused.
    for (const auto& d : bilder->dateien)
        if (d.second && *d.second == *b)
            return d.first;
    bilder->dateien.emplace_back(name, b);
    return name;
}

// A div whose class the device sets by the value, one hidden picture per
// state but the last shown one.
void Toggle_Bildteil(wxString& s, const Toggle_Img_Obj& t, int n, int seiten_nr, Pontor_Bildexport* bilder)
{
    s += wxString::Format("t <div id=\"pos%d\" class=\"", n) + "\nc o c 2" + toggle::Adresscode(t) + "\nt \">";
    const int k = std::min(toggle::Exportzustaende(t), int(Toggle_Basis::MAX_EINTRAEGE));
    for (int j = 0; j < k; ++j) {
        // Called for hidden states too, because the call also collects the file.
        const wxString F = Toggle_Bilddatei(t, j, n, seiten_nr, bilder);
        s += "\nt <img ";
        if (j < k - 1)
            s += "class=\"hide\" ";
        s += "src=\"" + relative_URL("schematic_files/" + F) + "\"" + toggle::bis_Attribut(t, j) + ">";
    }
    s += "\nt </div>\n";
}

wxString URL_Zeilen(const PontorLinkObj& l)
{
    // A target that is not allowed, or one with nothing left after removing line breaks, becomes
    // "error". The breaks have to go before the cutting, since one within the address would start
    // a template line without its "t ".
    wxString u = ist_erlaubtes_Linkziel(l.url) ? l.get_url_escaped() : wxString();
    u.Replace("\r", "");
    u.Replace("\n", "");
    if (u.empty())
        u = "error";
    wxString s;
    // Pieces of at most 110 characters: an address of 250 gives lines of 110, 110 and 30.
    for (size_t i = 0; i < u.size(); i += 110)
        s += "t " + u.substr(i, 110) + "\n";
    return s;
}

// False for a mode that writes nothing.
bool Linkteil(wxString& s, const PontorLinkObj& l, int n, int seiten_nr)
{
    // A target of -1 means the current page, just like its own number; such links reload instead
    // of jumping.
    const bool eigene = l.Ziel == -1 || l.Ziel == seiten_nr;
    const wxString text = t_Text(l.Text);
    const wxString tab = l.newTab != 0 ? " target=\"_blank\"" : "";
    switch (l.Mode) {
    case 1:
        s += wxString::Format("t <div id=\"pos%d\">\n", n);
        s += eigene ? wxString("t <a href=\"javascript:reload();\">")
                    : wxString::Format("t <a href=\"schema.html#%i\">", l.Ziel);
        s += text + "</a>\nt </div>\n";
        return true;
    case 2:
        s += wxString::Format("t <div id=\"pos%d\">\n", n) + "t <a href=\"\n" + URL_Zeilen(l) + "t \"" + tab + ">\n" +
             "t " + text + "</a>\nt </div>\n";
        return true;
    case 0:
        s += wxString::Format("t <div id=\"pos%d\" ", n);
        // The history links are tested before the target, so Ziel has no effect on them.
        if (l.Sondertype == 102)
            s += "class=\"durchsichtig\" onClick=\"history.forward();\">";
        else if (l.Sondertype == 103)
            s += "class=\"durchsichtig\" onClick=\"history.back();\">";
        else if (eigene)
            s += "class=\"durchsichtig\" onClick=\"reload();\">";
        else
            s += wxString::Format("class=\"durchsichtig\" onClick=\"location.href='schema.html#%i'\">", l.Ziel);
        s += "\nt </div>\n";
        return true;
    case 3:
        s += wxString::Format("t <a id=\"pos%d\" ", n) + "href=\"\n" + URL_Zeilen(l) + "t \"" + tab + ">\nt </a>\n";
        return true;
    // The caller then keeps its number, as Pontor_html also counts just the link modes 0 to 3.
    default: return false;
    }
}

void Adresszeile(std::string& liste, bool& offen, const CAN_attributes& a, const wxString& index)
{
    // offen means that the list so far ends without a line break. The first new line supplies the
    // break and clears the flag; each line then ends with its own.
    if (offen)
        liste += "\r\n";
    offen = false;
    liste += (hex2(a.can_subindex) + index + hex2(a.can_knoten)).utf8_string() + "\r\n";
}

void Quellzeile(std::string& liste, bool& offen, const wxString& zeile)
{
    if (offen)
        liste += "\r\n";
    offen = false;
    liste += zeile.utf8_string() + "\r\n";
}

// The list without its last line break and what follows it.
std::string ohne_Schluss(const std::string& liste)
{
    // "A\r\nB\r\n" becomes "A\r\nB", and an empty list stays empty.
    const size_t cr = liste.rfind('\r');
    return cr == std::string::npos ? liste : liste.substr(0, cr);
}

}  // namespace

wxString Pontor_Bildendung(int f)
{
    switch (f) {
    case 0: return ".png";
    case 1: return ".jpg";
    case 2: return ".bmp";
    case 3: return ".gif";
    default: return wxString();
    }
}

int Pontor_Pixel(double punkt)
{
    // At 96 pixels to the inch 12 points are 16 pixels; 10 points are 13.33 and become 13.
    return int(std::lround(punkt * 96.0 / 72.0));
}

int Pontor_Sekunden(int z)
{
    static const int sekunden[] = {0, 30, 45, 60, 120, 300, 600, 1800, 3600};
    // The bound 9 has to match the length of the table. 3 gives 60 seconds, and a number outside
    // the table gives 0.
    return z >= 0 && z < 9 ? sekunden[z] : 0;
}

wxString Pontor_Schrift_skaliert(const wxString& desc, float faktor)
{
    wxNativeFontInfo info;
    if (!lies_Schriftbeschreibung(desc, info))
        info = *Systemschrift().GetNativeFontInfo();
    // The size is cut, not rounded: 13 pixels times 1.5 are 19.5 and become 19.
    const int h = int(double(Pixel_von(info, desc)) * double(faktor));
    // The description ends with its size; "px" makes it an absolute pixel size.
    wxString d = info.ToString();
    const wxString groesse = d.AfterLast(' ');
    double zahl = 0;
    // The old size is removed first, or the description would carry two: "Sans 12" with factor 2
    // becomes "Sans 32px". A last word that is neither a number nor ends in px belongs to the name
    // and stays.
    if (d.Contains(" ") && (groesse.ToCDouble(&zahl) || groesse.EndsWith("px")))
        d = d.BeforeLast(' ');
    return d + wxString::Format(" %dpx", h);
}

bool Pontor_veraenderbar(const Objekt& o)
{
    const auto* a = dynamic_cast<const CAN_attributes*>(&o);
    // Both locks have to be 0; an object without bus attributes has just the first. Wertteil and
    // the address list both ask here, so that the values listed are the ones the page offers for
    // change.
    return o.Sperre == 0 && (!a || a->anw_sp == 0);
}

std::string Pontor_html(const Pontor_Seitendaten& d, Objekt* erstes)
{
    wxString s = "<script type=\"text/javascript\">\n";
    s += "titel =\"" + Skript_Text(d.name, false) + "\";  \nimage = \"";
    s += wxString::Format("%d", d.seiten_nr) + Pontor_Bildendung(d.grafik_format) + "\";";
    s += wxString::Format("\nrefreshtime = %d;\nRefreshLink =\"", Pontor_Sekunden(d.refresh_zeit)) +
         Skript_Text(d.refresh_link, false) + "\";\n";
    s += "hvPageVersion = 1;\n";
    s += wxString::Format(
        "$('meta[name=\"viewport\"]').replaceWith('<meta name=\"viewport\" content=\"width=%i\">');\n", d.breite);
    s += "</script>\n<style type=\"text/css\">\n";
    s += "body{background:" + CSS_Farbe(d.hintergrund, "#FFFFFF") + ";}\n";
    s += wxString::Format("#values{width:%dpx; height:%dpx;}\n", d.breite, d.hoehe);
    // The counter gives the ids pos0, pos1 and so on and runs on through both loops. PM_Obj and
    // Toggle_Link get it without an increment here, so counting for them is up to their own
    // writers.
    int n = 0;
    for (Objekt* o = erstes; o; o = o->get_next()) {
        // Buttons are tested first because they are Pontor_Obj too and would otherwise get the
        // text rules.
        if (const auto* b = dynamic_cast<const Button_Obj_Pontor*>(o))
            Buttonregeln(s, *b, n++);
        else if (const auto* tt = dynamic_cast<const Toggle_Text_Obj*>(o))
            Toggle_Textregeln(s, *tt, n++);
        else if (const auto* t = dynamic_cast<const Pontor_Obj*>(o))
            Textregeln(s, *t, n++, d.breite);
        else if (const auto* tb = dynamic_cast<const Toggle_Img_Obj*>(o))
            Toggle_Bildregeln(s, *tb, n++);
        else if (const auto* pm = dynamic_cast<const PM_Obj*>(o))
            pm->write_html_css(s, n);
    }
    for (Objekt* o = erstes; o; o = o->get_next()) {
        if (const auto* l = dynamic_cast<const PontorLinkObj*>(o)) {
            if (l->Mode == 1 || l->Mode == 2)
                Linkregeln(s, *l, n++, d.breite);
            else if (l->Mode == 0 || l->Mode == 3)
                s += Flaeche(n++, *l);
        }
        if (const auto* tl = dynamic_cast<const Toggle_Link*>(o))
            tl->write_html_css(s, n);
    }
    s += "</style>\n";
    return s.utf8_string();
}

std::string Pontor_cgi(Objekt* erstes, int seiten_nr, Pontor_Bildexport* bilder)
{
    wxString s;
    int n = 0;
    for (Objekt* o = erstes; o; o = o->get_next()) {
        if (const auto* tt = dynamic_cast<const Toggle_Text_Obj*>(o))
            Toggle_Textteil(s, *tt, n++);
        else if (const auto* t = dynamic_cast<const Pontor_Obj*>(o))
            Elementteil(s, *t, n++);
        else if (const auto* tb = dynamic_cast<const Toggle_Img_Obj*>(o))
            Toggle_Bildteil(s, *tb, n++, seiten_nr, bilder);
        else if (const auto* pm = dynamic_cast<const PM_Obj*>(o))
            pm->write_cgi(s, n);
    }
    // Links are written after the other objects, so their areas lie above them on the page and
    // receive the click.
    for (Objekt* o = erstes; o; o = o->get_next()) {
        if (const auto* l = dynamic_cast<const PontorLinkObj*>(o))
            if (Linkteil(s, *l, n, seiten_nr))
                ++n;
        if (const auto* tl = dynamic_cast<const Toggle_Link*>(o))
            tl->write_cgi(s, n, seiten_nr);
    }
    // A page without elements still gets one empty text line before the closing dot.
    if (n == 0)
        s += "t\n";
    s += ".";
    return s.utf8_string();
}

// Adds the entries of one page. New lines are gathered in local strings and appended at the end
// without their last line break; the _da flags tell the next call that its first line has to
// supply that break.
void Pontor_Sammellisten_anhaengen(Pontor_Sammellisten& l, Objekt* erstes)
{
    std::string adressen, quellen;
    bool adressen_offen = l.config_da, quellen_offen = l.mit_quellen && l.quellen_da;
    for (Objekt* o = erstes; o; o = o->get_next()) {
        if (const auto* pm = dynamic_cast<const PM_Obj*>(o)) {
            if (Pontor_veraenderbar(*o))
                Adresszeile(adressen, adressen_offen, *pm, hex4(pm->can_index + 0x2000));
            continue;
        }
        const auto* t = dynamic_cast<const Pontor_Obj*>(o);
        if (!t)
            continue;
        const auto* a = dynamic_cast<const CAN_attributes*>(o);
        if (!a) {
            if (l.mit_quellen) {
                // The open line is ended here even for a free text, which adds no line of its own.
                // If no source follows, ohne_Schluss takes the break away again.
                if (quellen_offen)
                    quellen += "\r\n";
                quellen_offen = false;
                if (t->Sondertype != 100)
                    Quellzeile(quellen, quellen_offen, t->Einheit != 0 ? t->Syntax2 : t->Syntax);
            }
            continue;
        }
        if (Pontor_veraenderbar(*o)) {
            // These devices are listed with 0x2000 added to the index, as in their markup; the
            // others keep the plain index. 0x2001 is listed as 4001 or as 2001.
            if (ist_changeqz(a->dev_id)) {
                Adresszeile(adressen, adressen_offen, *a, hex4(a->can_index + 0x2000));
            } else {
                Adresszeile(adressen, adressen_offen, *a, hex_Bytes(a->can_index));
                if (a->can_index == 0x301D) {
                    Adresszeile(adressen, adressen_offen, *a, "301F");
                    Adresszeile(adressen, adressen_offen, *a, "3020");
                }
            }
        }
        // This stands outside the lock test: locked values are read for the page as well and need
        // their source line.
        if (l.mit_quellen)
            Quellzeile(quellen, quellen_offen,
                       wxString(a->show_unit == 0 ? "c o c 0" : "c o c 1") + Wertcode(*a, hex_Bytes(a->can_index)));
    }
    l.config += ohne_Schluss(adressen);
    l.config_da = true;
    if (l.mit_quellen) {
        l.quellen += ohne_Schluss(quellen);
        l.quellen_da = true;
    }
}
