#include "Verwaltung/Projektdatei_Lesen.h"
#include "Basis/Dateizugang.h"
#include "Basis/uebersetzt.h"
#include "Basis/XmlDeklaration.h"
#include "Basis/XmlLeser.h"
#include "Objekt/Objekt_xml.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace projektdatei {

namespace {

wxString zu_tief(const wxString& seite)
{
    if (seite.empty())
        return wxString::Format(uebersetzt("Die Projektdatei ist tiefer als %d Ebenen verschachtelt und wird nicht "
                                           "geladen."),
                                max_Ebenen);
    return wxString::Format(uebersetzt("Die Seite \"%s\" enthält Gruppen, die tiefer als %d Ebenen "
                                       "verschachtelt sind. Das Projekt wird nicht geladen."),
                            seite, max_Gruppentiefe);
}

wxString zu_lang()
{
    return wxString::Format(uebersetzt("Die Projektdatei enthält einen Eintrag von mehr als %d MB und wird "
                                       "nicht geladen."),
                            int(max_Eintrag >> 20));
}

// The text of an attribute value with the five predefined entities and
// character references resolved (enough for a page name in a message).
wxString entschluesselt(const char* a, const char* e)
{
    std::string s(a, e);
    wxXmlDocument doc;
    wxLogNull still;
    const std::string xml = "<a v=\"" + s + "\"/>";
    wxMemoryInputStream in(xml.data(), xml.size());
    if (s.find('"') == std::string::npos && doc.Load(in, "UTF-8") && doc.GetRoot())
        return doc.GetRoot()->GetAttribute("v");
    return wxString::FromUTF8(s.data(), s.size());
}

// What the byte check found; the message is made by the caller.
struct Befund
{
    enum Art
    {
        gut,
        zu_lang,
        ungueltig,
        zu_tief,
        zu_viele_Attribute,
        kodierung,
    } art = gut;
    // For zu_tief: the page it lies in, empty outside pages; for kodierung:
    // the encoding the file declares.
    wxString name;
};

// The nesting of an element at the page level (a page, a function data file, a
// message): inside the document's element and its section.
constexpr int seiten_Ebene = 3;

// The bytes' check, after the encoding's: a file declared in one the toolkit
// would read wrongly without a word is refused. The pass over the bytes is
// left in `vorlauf` for the parse.
Befund befinde(const char* daten, size_t laenge, XmlVorlauf& vorlauf)
{
    const XmlDeklaration deklaration = lies_Deklaration(daten, laenge);
    if (deklaration.art == XmlDeklaration::gelesen && !byteweise_lesbar(deklaration.kodierung, daten, laenge))
        return {Befund::kodierung, wxString::FromAscii(deklaration.kodierung.data(), deklaration.kodierung.size())};
    vorlauf = XmlVorlauf(daten, laenge, XmlGrenzen{max_Eintrag, max_Ebenen, max_Attribute_je_Element, seiten_Ebene});
    switch (vorlauf.fehler_art()) {
    case XmlVorlauf::keiner: break;
    case XmlVorlauf::zu_lang: return {Befund::zu_lang, {}};
    case XmlVorlauf::ungueltig: return {Befund::ungueltig, {}};
    case XmlVorlauf::zu_tief: {
        const std::string_view seite = vorlauf.seitenname();
        return {Befund::zu_tief, seite.data() ? entschluesselt(seite.data(), seite.data() + seite.size()) : wxString()};
    }
    case XmlVorlauf::zu_viele_Attribute: return {Befund::zu_viele_Attribute, {}};
    }
    return {};
}

wxString meldung_zu(const Befund& b)
{
    switch (b.art) {
    case Befund::gut: break;
    case Befund::zu_lang: return zu_lang();
    case Befund::ungueltig: return uebersetzt("Ungültiges XML-FILE");
    case Befund::zu_tief: return zu_tief(b.name);
    case Befund::zu_viele_Attribute:
        return wxString::Format(uebersetzt("Die Projektdatei enthält ein Element mit mehr als %d Attributen und "
                                           "wird nicht geladen."),
                                max_Attribute_je_Element);
    case Befund::kodierung:
        return wxString::Format(uebersetzt("Die Projektdatei ist in der Zeichenkodierung \"%s\" geschrieben, die "
                                           "das Programm nicht lesen kann, und wird nicht geladen."),
                                b.name);
    }
    return wxString();
}

// With `leerraum_zaehlt` every blank goes to the document and the layout is
// taken out afterwards (lies_xml_ganz); else the toolkit's plain parse gives
// the same document, at less cost (the blanks of the layout never become
// nodes).
bool parse_Bytes(const char* daten, size_t laenge, wxXmlDocument& doc, bool leerraum_zaehlt)
{
    wxLogNull still;  // the caller says what went wrong
    // UTF-8 under a name the parser does not know is given to it as UTF-8.
    const std::string umbenannt = fuer_das_Toolkit(daten, laenge);
    if (!umbenannt.empty()) {
        daten = umbenannt.data();
        laenge = umbenannt.size();
    }
    if (leerraum_zaehlt)
        return lies_xml_ganz(daten, laenge, doc);
    wxMemoryInputStream in(daten, laenge);
    return doc.Load(in, "UTF-8") && doc.GetRoot();
}

}  // namespace

wxString pruefe_Bytes(const char* daten, size_t laenge, XmlVorlauf& vorlauf)
{
    return meldung_zu(befinde(daten, laenge, vorlauf));
}

wxString pruefe_Bytes(const char* daten, size_t laenge)
{
    XmlVorlauf vorlauf;
    return pruefe_Bytes(daten, laenge, vorlauf);
}

bool parse_ganz(const char* daten, size_t laenge, wxXmlDocument& doc)
{
    return parse_Bytes(daten, laenge, doc, true);
}

namespace {

// The checks before the parse: the size, then the bytes. False with the
// message in `fehler` when the file is refused.
bool pruefe(const char* daten, size_t laenge, XmlVorlauf& vorlauf, wxString& fehler)
{
    if (laenge > max_Dateigroesse) {
        fehler = wxString::Format(uebersetzt("Die Projektdatei ist mit %s MB größer als jedes Projekt (höchstens "
                                             "%d MB) und wird nicht geladen."),
                                  wxString::Format("%.1f", double(laenge) / double(1 << 20)),
                                  int(max_Dateigroesse >> 20));
        return false;
    }
    fehler = meldung_zu(befinde(daten, laenge, vorlauf));
    return fehler.empty();
}

}  // namespace

bool lade(const char* daten, size_t laenge, wxXmlDocument& doc, wxString& fehler)
{
    XmlVorlauf vorlauf;
    if (!pruefe(daten, laenge, vorlauf, fehler))
        return false;
    if (!parse_Bytes(daten, laenge, doc, vorlauf.blanks_zaehlen())) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    return true;
}

bool lade(const char* daten, size_t laenge, XmlDokument& doc, wxString& fehler)
{
    doc.leere();
    XmlVorlauf vorlauf;
    if (!pruefe(daten, laenge, vorlauf, fehler))
        return false;
    // The file as it lies, where the parse in place reads it as the toolkit's
    // parser would (the check's pass found it so); else through the toolkit,
    // which reads or refuses it as before.
    const bool leerraum = vorlauf.blanks_zaehlen();
    if (doc.lies(daten, laenge, vorlauf, leerraum))
        return true;
    auto wx = std::make_unique<wxXmlDocument>();
    if (!parse_Bytes(daten, laenge, *wx, leerraum)) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    doc.nimm(std::move(wx));
    return true;
}

bool lade(const wxString& datei, XmlDokument& doc, wxString& fehler)
{
    doc.leere();
    fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
    wxLogNull still;
    wxFile f;
    struct stat st;
    if (!oeffne_Datei(f, datei) || ::fstat(f.fd(), &st) != 0 || st.st_size < 0)
        return false;
    if (size_t(st.st_size) > max_Dateigroesse)
        return lade(nullptr, size_t(st.st_size), doc, fehler);  // refused by its size, unread
    // Not filled before it is read: the file takes every byte.
    const size_t laenge = size_t(st.st_size);
    const std::unique_ptr<char[]> bytes(laenge > 0 ? new char[laenge] : nullptr);
    if (laenge > 0 && f.Read(bytes.get(), laenge) != ssize_t(laenge))
        return false;
    return lade(bytes.get(), laenge, doc, fehler);
}

wxString pruefe_Seite(XmlKnoten seite)
{
    if (!seite)
        return wxString();
    const wxString name = seite->GetAttribute("Name", wxString());
    // Every element of every page is asked: the name is compared as it
    // stands and the type looked at where it lies, not copied.
    int objekte = 0;
    // Depth first without recursion: (node, groups around it).
    std::vector<std::pair<XmlKnoten, int>> offen;
    for (XmlKnoten c = seite->GetChildren(); c; c = c->GetNext())
        offen.push_back({c, 0});
    while (!offen.empty()) {
        auto [n, gruppen] = offen.back();
        offen.pop_back();
        if (n->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (const XmlWert typ = xml_attribut(n, "Objekt_Typ")) {
            if (++objekte > max_Objekte_je_Seite)
                return wxString::Format(uebersetzt("Die Seite \"%s\" enthält mehr als %d Objekte. Das Projekt "
                                                   "wird nicht geladen."),
                                        name, max_Objekte_je_Seite);
            if (typ.ist("Gruppe_Obj") && ++gruppen > max_Gruppentiefe)
                return zu_tief(name.empty() ? wxString("?") : name);
        }
        for (XmlKnoten c = n->GetChildren(); c; c = c->GetNext())
            offen.push_back({c, gruppen});
    }
    return wxString();
}

}
