#include "Verwaltung/Projektdatei_Lesen.h"
#include "Basis/Abbrechbare_Bytes.h"
#include "Basis/Arbeitsgruppe.h"
#include "Basis/Dateizugang.h"
#include "Basis/Speicheranlage.h"
#include "Basis/uebersetzt.h"
#include "Basis/XmlLeser.h"
#include "Objekt/Objekt_xml.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/thread.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstring>
#include <memory>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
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

// What ends the byte check's runs, by byte: a blank ends every run, a tag's
// name also ends at > and /, an attribute's name at = and >. One look-up a
// byte: the check reads every byte of the file.
enum : unsigned char
{
    bytes_leer = 1,
    bytes_endet_Tagname = 2,
    bytes_endet_Attributname = 4,
};
struct Bytesklassen
{
    unsigned char klasse[256];
    constexpr Bytesklassen() : klasse{}
    {
        for (const char c : {' ', '\t', '\r', '\n'})
            klasse[static_cast<unsigned char>(c)] = bytes_leer | bytes_endet_Tagname | bytes_endet_Attributname;
        klasse[static_cast<unsigned char>('>')] = bytes_endet_Tagname | bytes_endet_Attributname;
        klasse[static_cast<unsigned char>('/')] = bytes_endet_Tagname;
        klasse[static_cast<unsigned char>('=')] = bytes_endet_Attributname;
    }
};
constexpr Bytesklassen bytesklassen;

bool hat_Byteklasse(char c, unsigned char art)
{
    return (bytesklassen.klasse[static_cast<unsigned char>(c)] & art) != 0;
}

bool ist_Leer(char c)
{
    return hat_Byteklasse(c, bytes_leer);
}

// Position just behind the first `ende` at or after p, or null.
const char* hinter(const char* p, const char* e, const char* ende)
{
    const size_t n = std::strlen(ende);
    for (const char* q = p; q && q + n <= e; ++q) {
        q = static_cast<const char*>(std::memchr(q, ende[0], size_t(e - q)));
        if (!q || q + n > e)
            return nullptr;
        if (std::memcmp(q, ende, n) == 0)
            return q + n;
    }
    return nullptr;
}

bool beginnt(const char* p, const char* e, const char* mit)
{
    const size_t n = std::strlen(mit);
    return size_t(e - p) >= n && std::memcmp(p, mit, n) == 0;
}

}

namespace {

// What the byte check found; the message is made by the caller, so that the
// check also runs where no translation may be asked for (the read ahead).
struct Befund
{
    enum Art
    {
        gut,
        zu_lang,
        ungueltig,
        zu_tief,
    } art = gut;
    wxString seite;  // for zu_tief: the page it lies in, empty outside pages
};

// The nesting of an element at the page level (a page, a function data file, a
// message): inside the document's element and its section.
constexpr int seiten_Ebene = 3;

// An element at the page level with its content: the bytes from its start
// tag's "<" to behind its end tag.
struct Stueck
{
    const char* anfang;
    const char* ende;
    bool leerraum_zaehlt;  // for a text inside it (see leerraum_zaehlt)
};

// What the byte check finds for the parse: where the elements of the page
// level lie that have content (in file order), and whether the blanks of a
// text count (see leerraum_zaehlt) anywhere and outside those elements.
struct Aufteilung
{
    std::vector<Stueck> stuecke;
    bool leerraum_zaehlt = false;
    bool leerraum_zaehlt_aussen = false;
};

// Whether the toolkit's plain parse, which drops a piece of text that is
// blank only (and its reads of 1 KB and the line breaks cut a text into
// pieces), would read the text between two tags otherwise than the parse
// that keeps every blank (see lies_xml_ganz): blanks alone are kept as an
// element's whole content, and any other text is read alike only as an
// element's whole content that begins with what cannot be a blank.
bool leerraum_zaehlt(const char* a, const char* b, bool nach_Anfangstag, bool vor_Endtag)
{
    const char* q = a;
    while (q < b && ist_Leer(*q))
        ++q;
    const bool ganzer_Inhalt = nach_Anfangstag && vor_Endtag;
    if (q == b)
        return ganzer_Inhalt;
    return q != a || !ganzer_Inhalt || beginnt(a, b, "&#");
}

// With `aufteilung`, also what the parse needs to know.
Befund befinde_Bytes(const char* daten, size_t laenge, Aufteilung* aufteilung = nullptr)
{
    const char* p = daten;
    const char* const e = daten + laenge;
    int tiefe = 0;
    wxString seite;                  // name of the open element at the page level
    const char* seite_ab = nullptr;  // its start tag
    bool nach_Anfangstag = false;    // the last tag opened an element
    bool seite_zaehlt = false;       // a text's blanks count in the open page-level element
    while (p < e) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(e - p)));
        if (size_t((lt ? lt : e) - p) > max_Eintrag)
            return {Befund::zu_lang, {}};
        if (!lt)
            break;
        // Outside the document's element the parser reports no text.
        if (aufteilung && tiefe > 0 && lt > p) {
            bool& zaehlt = tiefe >= seiten_Ebene ? seite_zaehlt : aufteilung->leerraum_zaehlt_aussen;
            if (!zaehlt && leerraum_zaehlt(p, lt, nach_Anfangstag, beginnt(lt, e, "</"))) {
                zaehlt = true;
                aufteilung->leerraum_zaehlt = true;
            }
        }
        nach_Anfangstag = false;
        p = lt;
        // The parser reads a token again each time more of it arrives, so no
        // single token may be long: comments, instructions, sections and tag
        // names are held to the same bound as values and texts.
        auto zu_langes_Stueck = [&](const char* von, const char* bis) {
            return size_t((bis ? bis : e) - von) > max_Eintrag + 16;
        };
        const char* ende = nullptr;
        if (beginnt(p, e, "<?") || beginnt(p, e, "<!--") || beginnt(p, e, "<![CDATA[")) {
            ende = beginnt(p, e, "<?")     ? hinter(p + 2, e, "?>")
                   : beginnt(p, e, "<!--") ? hinter(p + 4, e, "-->")
                                           : hinter(p + 9, e, "]]>");
            if (zu_langes_Stueck(p, ende))
                return {Befund::zu_lang, {}};
            p = ende;
        } else if (beginnt(p, e, "<!")) {
            // A document type with its own declarations is nothing the
            // program writes; entities defined there could grow without end.
            return {Befund::ungueltig, {}};
        } else if (beginnt(p, e, "</")) {
            const bool seite_endet = tiefe == seiten_Ebene;
            if (seite_endet)
                seite.clear();
            --tiefe;
            ende = hinter(p + 2, e, ">");
            if (zu_langes_Stueck(p, ende))
                return {Befund::zu_lang, {}};
            if (seite_endet) {
                if (aufteilung && seite_ab && ende)
                    aufteilung->stuecke.push_back({seite_ab, ende, seite_zaehlt});
                seite_ab = nullptr;
            }
            p = ende;
        } else {
            // A start tag: its name, then name="value" pairs, then > or />.
            const char* anfang = p++;
            while (p < e && !hat_Byteklasse(*p, bytes_endet_Tagname))
                ++p;
            if (zu_langes_Stueck(anfang, p))
                return {Befund::zu_lang, {}};
            bool leer = false;
            wxString name;
            while (p < e) {
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e)
                    break;
                if (*p == '>') {
                    ++p;
                    break;
                }
                if (*p == '/') {
                    leer = true;
                    ++p;
                    continue;
                }
                const char* a = p;
                while (p < e && !hat_Byteklasse(*p, bytes_endet_Attributname))
                    ++p;
                if (zu_langes_Stueck(a, p))
                    return {Befund::zu_lang, {}};
                // Compared where it lies: a string made of every attribute's
                // name took a third of the check.
                const bool ist_Name = p - a == 4 && std::memcmp(a, "Name", 4) == 0;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || *p != '=')
                    return {Befund::ungueltig, {}};
                ++p;
                while (p < e && ist_Leer(*p))
                    ++p;
                if (p >= e || (*p != '"' && *p != '\''))
                    return {Befund::ungueltig, {}};
                const char* q = static_cast<const char*>(std::memchr(p + 1, *p, size_t(e - p - 1)));
                if (size_t((q ? q : e) - p - 1) > max_Eintrag)
                    return {Befund::zu_lang, {}};
                if (!q)
                    return {};  // cut off: the parser says so
                if (ist_Name && tiefe + 1 == seiten_Ebene)
                    name = entschluesselt(p + 1, q);
                p = q + 1;
            }
            if (!leer) {
                nach_Anfangstag = true;
                ++tiefe;
                if (tiefe == seiten_Ebene) {
                    seite = name;
                    seite_ab = anfang;
                    seite_zaehlt = false;
                }
                if (tiefe > max_Ebenen)
                    return {Befund::zu_tief, seite};
            }
        }
        if (!p)
            break;
    }
    return {};
}

wxString meldung_zu(const Befund& b)
{
    switch (b.art) {
    case Befund::gut: break;
    case Befund::zu_lang: return zu_lang();
    case Befund::ungueltig: return uebersetzt("Ungültiges XML-FILE");
    case Befund::zu_tief: return zu_tief(b.seite);
    }
    return wxString();
}

// Parsing a large file in parts, on the processors the program may use: the
// skeleton (the file with each page-level element put by a marker) and each
// such element on its own, then every element put in its marker's place. The
// document is the one the whole file parses to (only the line numbers of the
// elements count from their own start). Each part has every blank parsed
// only where a text's blanks count in it. Whatever differs from the plain case
// (another encoding declared, the marker in the file, a part the parser
// refuses) has the file parsed whole instead, which then decides.
constexpr char STUECK_NAME[] = "hv-vazarizi-stueck";
constexpr char STUECK_MARKE[] = "<hv-vazarizi-stueck/>";
constexpr size_t MIN_STUECKE = 8;
constexpr size_t MIN_BYTES_GETEILT = size_t(1) << 20;
constexpr unsigned MAX_FAEDEN = 4;

std::atomic<int> nur_ganz{0};

unsigned nutzbare_Prozessoren()
{
    cpu_set_t satz;
    if (::sched_getaffinity(0, sizeof satz, &satz) == 0)
        return unsigned(std::max(1, CPU_COUNT(&satz)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// The XML declaration is missing or names UTF-8, the encoding every part is read in.
bool deklariert_UTF8(const char* daten, size_t laenge)
{
    const char* p = daten;
    const char* const e = daten + laenge;
    if (e - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    if (!beginnt(p, e, "<?xml"))
        return true;
    const char* zu = hinter(p, e, "?>");
    if (!zu)
        return false;
    const std::string kopf(p, zu);
    const size_t enc = kopf.find("encoding");
    if (enc == std::string::npos)
        return true;
    const size_t q = kopf.find_first_of("\"'", enc);
    if (q == std::string::npos)
        return false;
    const size_t q2 = kopf.find(kopf[q], q + 1);
    if (q2 == std::string::npos)
        return false;
    std::string name = kopf.substr(q + 1, q2 - q - 1);
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name == "utf-8";
}

// With `leerraum_zaehlt` every blank goes to the document and the layout is
// taken out afterwards (lies_xml_ganz); else the toolkit's plain parse gives
// the same document, at less cost (the blanks of the layout never become
// nodes). `tiefe`: the nesting of the bytes' first element in the file.
bool parse_Bytes(const char* daten, size_t laenge, wxXmlDocument& doc, const std::atomic<bool>* abbrechen,
                 bool leerraum_zaehlt, int tiefe = 0)
{
    static const std::atomic<bool> nie{false};
    wxLogNull still;  // this thread's log only: the caller says what went wrong
    Abbrechbare_Bytes in(daten, laenge, abbrechen ? *abbrechen : nie);
    if (leerraum_zaehlt)
        return lies_xml_ganz(in, doc, tiefe);
    return doc.Load(in, "UTF-8") && doc.GetRoot();
}

// Puts each part's element in the place of its marker, in order; false when
// the markers are not exactly the parts.
bool setze_ein(wxXmlNode* wurzel, std::vector<std::unique_ptr<wxXmlDocument>>& teile)
{
    size_t n = 0;
    for (wxXmlNode* ebene = wurzel->GetChildren(); ebene; ebene = ebene->GetNext()) {
        wxXmlNode* vorher = nullptr;
        for (wxXmlNode* k = ebene->GetChildren(); k;) {
            wxXmlNode* const naechster = k->GetNext();
            if (k->GetType() == wxXML_ELEMENT_NODE && k->GetName() == STUECK_NAME) {
                if (n >= teile.size())
                    return false;
                wxXmlNode* element = teile[n++]->DetachRoot();
                element->SetParent(ebene);
                element->SetNext(naechster);
                if (vorher)
                    vorher->SetNext(element);
                else
                    ebene->SetChildren(element);
                k->SetNext(nullptr);
                k->SetParent(nullptr);
                delete k;
                vorher = element;
            } else {
                vorher = k;
            }
            k = naechster;
        }
    }
    return n == teile.size();
}

// False when the file is not parsed in parts (something unusual, or a part
// refused): then the caller parses it whole. The parts go to `faeden` worker
// threads; the calling thread parses the skeleton meanwhile.
bool parse_geteilt(const char* daten, size_t laenge, const Aufteilung& aufteilung, wxXmlDocument& doc,
                   const std::atomic<bool>* abbrechen, unsigned faeden)
{
    const std::vector<Stueck>& stuecke = aufteilung.stuecke;
    if (stuecke.empty() || !deklariert_UTF8(daten, laenge))
        return false;
    if (std::string_view(daten, laenge).find(STUECK_NAME) != std::string_view::npos)
        return false;
    std::string geruest;
    const char* p = daten;
    for (const Stueck& s : stuecke) {
        geruest.append(p, s.anfang);
        geruest += STUECK_MARKE;
        p = s.ende;
    }
    geruest.append(p, daten + laenge);

    std::vector<std::unique_ptr<wxXmlDocument>> teile(stuecke.size());
    std::atomic<bool> fehlschlag{false};
    {
        Arbeitsgruppe gruppe(static_cast<int>(faeden));
        for (size_t i = 0; i < stuecke.size(); ++i)
            gruppe.auftrag([&, i] {
                if (fehlschlag)
                    return;
                auto d = std::make_unique<wxXmlDocument>();
                if (!parse_Bytes(stuecke[i].anfang, size_t(stuecke[i].ende - stuecke[i].anfang), *d, abbrechen,
                                 stuecke[i].leerraum_zaehlt, seiten_Ebene - 1))
                    fehlschlag = true;
                teile[i] = std::move(d);
            });
        if (!parse_Bytes(geruest.data(), geruest.size(), doc, abbrechen, aufteilung.leerraum_zaehlt_aussen))
            fehlschlag = true;
        gruppe.beende();
    }
    if (fehlschlag || !setze_ein(doc.GetRoot(), teile)) {
        doc.SetDocumentNode(nullptr);
        return false;
    }
    return true;
}

// Until the toolkit knows its main thread (its modules start only after the
// application's Initialize), it takes every thread for the main one: a
// wxLogNull on another thread then switches the log off for the whole program,
// and that thread's end gives back only its own flag. Before then no thread of
// ours is started.
bool toolkit_kennt_Hauptfaden()
{
    return wxThread::GetMainId() != 0;
}

// The parse after the byte check: in parts where that pays, else whole.
bool parse(const char* daten, size_t laenge, const Aufteilung& aufteilung, wxXmlDocument& doc,
           const std::atomic<bool>* abbrechen)
{
    const unsigned prozessoren = nur_ganz > 0 || !toolkit_kennt_Hauptfaden() ? 1 : nutzbare_Prozessoren();
    if (prozessoren >= 2 && aufteilung.stuecke.size() >= MIN_STUECKE && laenge >= MIN_BYTES_GETEILT &&
        parse_geteilt(daten, laenge, aufteilung, doc, abbrechen, std::min(prozessoren, MAX_FAEDEN)))
        return true;
    if (abbrechen && *abbrechen)
        return false;
    return parse_Bytes(daten, laenge, doc, abbrechen, aufteilung.leerraum_zaehlt);
}

}  // namespace

wxString pruefe_Bytes(const char* daten, size_t laenge)
{
    return meldung_zu(befinde_Bytes(daten, laenge));
}

Nur_ganz::Nur_ganz() { ++nur_ganz; }
Nur_ganz::~Nur_ganz() { --nur_ganz; }

Freigabe::~Freigabe()
{
    if (doc.GetDocumentNode())
        speicheranlage::gib_Faeden_frei([this] { doc.SetDocumentNode(nullptr); });
}

bool parse_ganz(const char* daten, size_t laenge, wxXmlDocument& doc)
{
    return parse_Bytes(daten, laenge, doc, nullptr, true);
}

bool parse_in_Teilen(const char* daten, size_t laenge, wxXmlDocument& doc)
{
    Aufteilung aufteilung;
    if (laenge > max_Dateigroesse || befinde_Bytes(daten, laenge, &aufteilung).art != Befund::gut)
        return false;
    return parse_geteilt(daten, laenge, aufteilung, doc, nullptr, 3);
}

bool lade(const char* daten, size_t laenge, XmlDokument& doc, wxString& fehler)
{
    doc.leere();
    if (laenge > max_Dateigroesse) {
        wxXmlDocument leer;
        return lade(daten, laenge, leer, fehler);  // refused by its size
    }
    Aufteilung aufteilung;
    fehler = meldung_zu(befinde_Bytes(daten, laenge, &aufteilung));
    if (!fehler.empty())
        return false;
    // The file as it lies, where the parse in place reads it as the toolkit's
    // parser would; else through the toolkit, which reads or refuses it as before.
    if (doc.lies(daten, laenge, aufteilung.leerraum_zaehlt))
        return true;
    auto wx = std::make_unique<wxXmlDocument>();
    if (!parse(daten, laenge, aufteilung, *wx, nullptr)) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    doc.nimm(std::move(wx));
    return true;
}

bool lade(const char* daten, size_t laenge, wxXmlDocument& doc, wxString& fehler)
{
    if (laenge > max_Dateigroesse) {
        fehler = wxString::Format(uebersetzt("Die Projektdatei ist mit %s MB größer als jedes Projekt (höchstens "
                                             "%d MB) und wird nicht geladen."),
                                  wxString::Format("%.1f", double(laenge) / double(1 << 20)),
                                  int(max_Dateigroesse >> 20));
        return false;
    }
    Aufteilung aufteilung;
    fehler = meldung_zu(befinde_Bytes(daten, laenge, &aufteilung));
    if (!fehler.empty())
        return false;
    if (!parse(daten, laenge, aufteilung, doc, nullptr)) {
        fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
        return false;
    }
    return true;
}

namespace {

// A project file's bytes, read through one descriptor, with what fstat said of
// it then; false when it cannot be opened or read. A file larger than any
// project is not read: `st` has its size, `bytes` stays empty.
bool lies_Projektdatei(const wxString& datei, std::vector<char>& bytes, struct stat& st)
{
    wxFile f;
    if (!oeffne_Datei(f, datei) || ::fstat(f.fd(), &st) != 0 || st.st_size < 0)
        return false;
    bytes.clear();
    if (size_t(st.st_size) > max_Dateigroesse)
        return true;
    bytes.resize(static_cast<size_t>(st.st_size));
    return bytes.empty() || f.Read(bytes.data(), bytes.size()) == ssize_t(bytes.size());
}

// Which file a read saw: the same device, node, size and times mean the
// same bytes.
struct Dateistand
{
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = 0;
    long long geaendert_s = 0, geaendert_ns = 0, status_s = 0, status_ns = 0;

    static Dateistand von(const struct stat& st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec,
                st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
    }
    bool selbe_Datei(const Dateistand& b) const { return geraet == b.geraet && knoten == b.knoten; }
    bool operator==(const Dateistand& b) const
    {
        return selbe_Datei(b) && groesse == b.groesse && geaendert_s == b.geaendert_s &&
               geaendert_ns == b.geaendert_ns && status_s == b.status_s && status_ns == b.status_ns;
    }
};

bool stand_von(const wxString& datei, Dateistand& stand)
{
    struct stat st;
    if (::stat(datei.fn_str(), &st) != 0)
        return false;
    stand = Dateistand::von(st);
    return true;
}

// One file read and parsed on a thread of its own. The thread writes the
// document and what it read; the main thread looks at them only after the
// thread has ended.
struct Vorauslesen
{
    Dateistand ziel;  // the file asked for, as the main thread saw it
    std::atomic<bool> abbrechen{false};
    std::thread faden;
    bool gelesen = false;
    Dateistand gelesener_Stand;
    wxXmlDocument doc;

    ~Vorauslesen()
    {
        abbrechen = true;
        if (faden.joinable())
            faden.join();
    }

    // The same steps as lade(), without any message: whatever goes wrong
    // here, the load reads the file again itself and says why.
    void lies(const wxString& datei)
    {
        wxLogNull still;  // this thread's log only
        std::vector<char> bytes;
        struct stat st;
        if (!lies_Projektdatei(datei, bytes, st) || bytes.empty() || abbrechen)
            return;
        Aufteilung aufteilung;
        if (befinde_Bytes(bytes.data(), bytes.size(), &aufteilung).art != Befund::gut || abbrechen)
            return;
        if (!parse(bytes.data(), bytes.size(), aufteilung, doc, &abbrechen) || abbrechen)
            return;
        gelesener_Stand = Dateistand::von(st);
        gelesen = true;
    }
};

std::unique_ptr<Vorauslesen>& vorauslesen()
{
    static std::unique_ptr<Vorauslesen> v;
    return v;
}

}  // namespace

void lies_voraus(const wxString& datei)
{
    verwirf_voraus();
    // Reading ahead only saves time: the load reads the file itself.
    if (!toolkit_kennt_Hauptfaden() || !wxThread::IsMain())
        return;
    auto v = std::make_unique<Vorauslesen>();
    if (!stand_von(datei, v->ziel))
        return;
    Vorauslesen* p = v.get();
    p->faden = std::thread([p, datei] { p->lies(datei); });
    vorauslesen() = std::move(v);
}

bool nimm_voraus(const wxString& datei, wxXmlDocument& doc)
{
    std::unique_ptr<Vorauslesen>& v = vorauslesen();
    Dateistand jetzt;
    if (!v || !stand_von(datei, jetzt) || !jetzt.selbe_Datei(v->ziel))
        return false;
    const std::unique_ptr<Vorauslesen> w = std::move(v);
    w->faden.join();
    // Changed since it was read (a picture swap's repair rewrites the file
    // before the load): read again.
    if (!w->gelesen || !(jetzt == w->gelesener_Stand))
        return false;
    doc.SetDocumentNode(w->doc.DetachDocumentNode());
    doc.SetVersion(w->doc.GetVersion());
    doc.SetFileEncoding(w->doc.GetFileEncoding());
    doc.SetDoctype(w->doc.GetDoctype());
    doc.SetFileType(w->doc.GetFileType());
    return true;
}

void verwirf_voraus()
{
    vorauslesen().reset();
}

bool lade(const wxString& datei, wxXmlDocument& doc, wxString& fehler)
{
    if (nimm_voraus(datei, doc)) {
        fehler.clear();
        return true;
    }
    fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
    wxLogNull still;
    std::vector<char> bytes;
    struct stat st;
    if (!lies_Projektdatei(datei, bytes, st))
        return false;
    if (size_t(st.st_size) > max_Dateigroesse)
        return lade(nullptr, size_t(st.st_size), doc, fehler);  // refused by its size, unread
    return lade(bytes.data(), bytes.size(), doc, fehler);
}

bool lade(const wxString& datei, XmlDokument& doc, wxString& fehler)
{
    doc.leere();
    auto voraus = std::make_unique<wxXmlDocument>();
    if (nimm_voraus(datei, *voraus)) {
        doc.nimm(std::move(voraus));
        fehler.clear();
        return true;
    }
    fehler = uebersetzt("XML-Datei konnte nicht geöffnet werden");
    wxLogNull still;
    std::vector<char> bytes;
    struct stat st;
    if (!lies_Projektdatei(datei, bytes, st))
        return false;
    if (size_t(st.st_size) > max_Dateigroesse)
        return lade(nullptr, size_t(st.st_size), doc, fehler);  // refused by its size, unread
    return lade(bytes.data(), bytes.size(), doc, fehler);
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
