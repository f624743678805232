#include "Geraetedateien/Webexport.h"
#include "Basis/Dateizugang.h"
#include "Basis/Utf8.h"
#include <charconv>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace {

const char* const DOCTYPE = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
const char* const HTML = "<html xmlns=\"http://www.w3.org/1999/xhtml\">";

// The pages are written for every page at each save: their lines are put
// together as UTF-8 without the formatter, numbers as "%d" writes them.

// One line of a web page, appended with its end when it goes. The program's
// texts go in as UTF-8; a text whose conversion fails leaves the whole line
// empty, as the conversion of the line at once did.
class Zeile
{
public:
    explicit Zeile(std::string& s) : aus(s), anfang(s.size()) {}
    Zeile(const Zeile&) = delete;
    Zeile& operator=(const Zeile&) = delete;
    ~Zeile()
    {
        if (kaputt)
            aus.resize(anfang);
        aus += '\n';
    }
    // The literals of this file as they stand: ASCII, or UTF-8 as the source is.
    Zeile& operator<<(const char* t)
    {
        aus += t;
        return *this;
    }
    Zeile& operator<<(int n)
    {
        char b[16];
        const std::to_chars_result r = std::to_chars(b, b + sizeof b, n);
        aus.append(b, size_t(r.ptr - b));
        return *this;
    }
    Zeile& operator<<(const wxString& t)
    {
        if (!haenge_UTF8_an(aus, t))
            kaputt = true;
        return *this;
    }
    // A text for the page's content or a double-quoted attribute: html_Text's
    // entities written straight into the line.
    struct Html
    {
        const wxString& text;
    };
    Zeile& operator<<(const Html& t)
    {
        if (!haenge_html_Text_an(aus, t.text))
            kaputt = true;
        return *this;
    }

    // The line's text, for what writes into it at once.
    std::string& text() { return aus; }
    // What a text that does not convert does to the line: it stays empty.
    void verwirf() { kaputt = true; }

private:
    std::string& aus;
    const size_t anfang;
    bool kaputt = false;
};

// Writes into memory made room for beforehand: literals by their known
// length, numbers as "%d" writes them. The style rules of every text of every
// page went piece by piece through the string's growth checks.
class Schreibstelle
{
public:
    explicit Schreibstelle(char* anfang) : p(anfang) {}
    template <size_t N>
    Schreibstelle& operator<<(const char (&t)[N])
    {
        std::memcpy(p, t, N - 1);
        p += N - 1;
        return *this;
    }
    Schreibstelle& operator<<(int n)
    {
        p = std::to_chars(p, p + 11, n).ptr;
        return *this;
    }
    Schreibstelle& operator<<(const std::string& t)
    {
        std::memcpy(p, t.data(), t.size());
        p += t.size();
        return *this;
    }
    char* ende() const { return p; }

private:
    char* p;
};

void rgb(Schreibstelle& z, uint32_t farbe)
{
    z << "rgb(" << int(farbe & 0xFF) << "," << int((farbe >> 8) & 0xFF) << "," << int((farbe >> 16) & 0xFF) << ")";
}

// A face name as a rule writes it (CSS_Name, as UTF-8 with html_Text's
// entities); null when it does not convert. Most texts of a page share a face:
// the last one is kept.
const std::string* CSS_Schrift(const wxString& schrift)
{
    static wxString zuletzt;
    static std::string text;
    static bool ok = false, da = false;
    if (!da || schrift != zuletzt) {
        text.clear();
        ok = haenge_html_Text_an(text, CSS_Name(schrift));
        zuletzt = schrift;
        da = true;
    }
    return ok ? &text : nullptr;
}

int aus_Tabelle(const std::vector<int>& tabelle, int index, int sonst)
{
    return index >= 0 && index < int(tabelle.size()) ? tabelle[size_t(index)] : sonst;
}

void zeile(std::string& s, const char* text)
{
    Zeile(s) << text;
}

void Stilregel_an(Zeile& r, const Webstil& s, int n, int breite)
{
    const std::string* schrift = CSS_Schrift(s.schrift);
    if (!schrift) {
        r.verwirf();
        return;
    }
    // The literals below and eleven numbers fit into 400 bytes with room to spare.
    std::string& aus = r.text();
    const size_t alt = aus.size();
    aus.resize(alt + 400 + schrift->size());
    Schreibstelle z(&aus[alt]);
    z << "#pos" << n << "{position:absolute; font-family: " << *schrift << "; font-size: " << s.punkt << "pt; color: ";
    rgb(z, s.font_colour);
    z << "; ";
    if (!s.transparent) {
        z << "background: ";
        rgb(z, s.back_colour);
        z << "; ";
    }
    if (s.kursiv)
        z << "font-style: italic; ";
    else
        z << "font-style: normal; ";
    if (s.fett)
        z << "font-weight: bold; ";
    else
        z << "font-weight: normal; ";
    if (s.unterstrichen)
        z << "text-decoration: underline; ";
    if (s.align == 0)
        z << "text-align: left; top:" << s.y << "px; left:" << s.x << "px; ";
    else if (s.align == 1)
        z << "text-align: right; top:" << s.y << "px; right:" << breite - s.x << "px; ";
    z << "}";
    aus.resize(size_t(z.ende() - aus.data()));
}

}  // namespace

wxString Stilregel(const Webstil& s, int n, int breite)
{
    std::string r;
    {
        Zeile z(r);
        Stilregel_an(z, s, n, breite);
    }
    r.pop_back();
    return wxString::FromUTF8(r);
}

bool ist_schlichter_Name(const wxString& name)
{
    if (name.empty() || name.StartsWith(".") || name.Contains("/") || name.Contains(".."))
        return false;
    for (const wxUniChar c : name)
        if (c.GetValue() < 0x20 || c.GetValue() == 0x7F)
            return false;
    return true;
}

namespace fs = std::filesystem;

namespace {

// Whether `pfad` is a plain file (no link) of `groesse` bytes, which it then
// leaves in `inhalt`.
bool lies_Webdatei(const wxString& pfad, size_t groesse, std::string& inhalt)
{
    struct stat st;
    if (::lstat(systempfad(pfad), &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) != groesse)
        return false;
    return lies_Datei(pfad, inhalt, false) && inhalt.size() == groesse;
}

// Whether the folder `ordner` is a folder of its own whose plain files are
// all either among `namen` or kept by the export (`ersetzt` false).
template <class Namen>
bool nur_bleibende_Dateien(const wxString& ordner, const Namen& namen, const Exportordner::Auswahl& ersetzt)
{
    struct stat st;
    bool bleibt = ::lstat(systempfad(ordner), &st) == 0 && S_ISDIR(st.st_mode);
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(std::string(systempfad(ordner))), ec);
         bleibt && !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // As the export sees the old folder's entries: links to files count as files.
        std::error_code ec2;
        const bool datei = it->is_symlink(ec2) ? !it->is_directory(ec2) : it->is_regular_file(ec2);
        const wxString name = aus_Systempfad(it->path().filename().c_str());
        bleibt = !datei || namen(name) || !ersetzt(name);
    }
    return bleibt && !ec;
}

// A 64-bit hash of bytes, after xxHash's rounds (a multiply, a rotation and
// a multiply for every 8 bytes, four lanes at a time for long runs): the pages'
// files and texts are hashed at every save that writes or finds them, the
// library's hash takes twice as many instructions a byte.
constexpr uint64_t P1 = 0x9E3779B185EBCA87u, P2 = 0xC2B2AE3D27D4EB4Fu, P3 = 0x165667B19E3779F9u;

inline uint64_t rotl(uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

inline uint64_t runde(uint64_t acc, uint64_t w)
{
    return rotl(acc + w * P2, 31) * P1;
}

// One word into a single lane.
inline uint64_t nimm_Wort(uint64_t h, uint64_t w)
{
    return rotl(h ^ (w * P2), 29) * P1;
}

// Mixes `n` bytes into `h`, without the final avalanche.
uint64_t mische(uint64_t h, const char* p, size_t n)
{
    uint64_t w;
    if (n >= 32) {
        uint64_t a = h + P1 + P2, b = h + P2, c = h, d = h - P1;
        for (const char* ende = p + (n & ~size_t(31)); p < ende; p += 32) {
            std::memcpy(&w, p, 8);
            a = runde(a, w);
            std::memcpy(&w, p + 8, 8);
            b = runde(b, w);
            std::memcpy(&w, p + 16, 8);
            c = runde(c, w);
            std::memcpy(&w, p + 24, 8);
            d = runde(d, w);
        }
        h = rotl(a, 1) + rotl(b, 7) + rotl(c, 12) + rotl(d, 18);
        n &= 31;
    }
    for (; n >= 8; n -= 8, p += 8) {
        std::memcpy(&w, p, 8);
        h = nimm_Wort(h, w);
    }
    if (n > 0) {
        w = 0;
        std::memcpy(&w, p, n);
        h = nimm_Wort(h, w ^ (uint64_t(n) << 56));
    }
    return h;
}

uint64_t lawine(uint64_t h)
{
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    return h ^ (h >> 32);
}

uint64_t Pruefwert(const char* p, size_t n)
{
    return lawine(mische(P3 ^ n, p, n));
}

}  // namespace

bool schreibe_Webordner(const wxString& ordner, const std::vector<Webdatei>& dateien,
                        const Exportordner::Auswahl& ersetzt, wxString& fehler)
{
    std::set<wxString> gleich, neu;
    for (const Webdatei& d : dateien) {
        neu.insert(d.name);
        if (haelt_genau(ordner + wxS("/") + d.name, d.bytes))
            gleich.insert(d.name);
    }
    // Left in place only when the export would not change it: every file
    // already there, no old file that goes, the folder a folder of its own.
    // Its files were made durable by the export that put them there: syncing
    // them again would still wait for the disk's cache to be flushed, at every
    // page of every save.
    if (gleich.size() == neu.size() &&
        nur_bleibende_Dateien(
            ordner, [&](const wxString& name) { return neu.count(name) != 0; }, ersetzt))
        return true;
    Exportordner aus(ordner, [&](const wxString& name) { return ersetzt(name) && !gleich.count(name); });
    bool ok = aus.beginne();
    for (const Webdatei& d : dateien)
        ok = ok && (gleich.count(d.name) || aus.schreibe(d.name, d.bytes));
    ok = ok && aus.uebernehme();
    if (!ok)
        fehler = aus.get_Fehler();
    return ok;
}

// ---------------------------------------------------------------- between saves

void Webabdruck::nimm(const char* p, size_t n)
{
    // The length first, then the bytes.
    h = mische(nimm_Wort(h, n), p, n);
}

uint64_t Webabdruck::wert() const
{
    return lawine(h);
}

Webabdruck& Webabdruck::operator<<(const wxString& text)
{
    const wxStringCharType* p = text.wx_str();
    nimm(reinterpret_cast<const char*>(p), text.length() * sizeof(wxStringCharType));
    return *this;
}

Webabdruck& Webabdruck::operator<<(const std::string& bytes)
{
    nimm(bytes.data(), bytes.size());
    return *this;
}

Webabdruck& Webabdruck::operator<<(long long zahl)
{
    h = nimm_Wort(h, uint64_t(zahl));
    return *this;
}

bool Webstand::unveraendert(const wxString& ordner, uint64_t e, const std::vector<Webdatei>& vorhanden,
                            const Exportordner::Auswahl& ersetzt) const
{
    if (!gueltig || e != eingaben)
        return false;
    std::string inhalt;
    if (!lies_Webdatei(ordner + wxS("/") + name, groesse, inhalt) ||
        Pruefwert(inhalt.data(), inhalt.size()) != pruefwert)
        return false;
    for (const Webdatei& d : vorhanden)
        if (d.name == name || !haelt_genau(ordner + wxS("/") + d.name, d.bytes))
            return false;
    return nur_bleibende_Dateien(
        ordner,
        [&](const wxString& n) {
            if (n == name)
                return true;
            for (const Webdatei& d : vorhanden)
                if (d.name == n)
                    return true;
            return false;
        },
        ersetzt);
}

void Webstand::merke(uint64_t e, const Webdatei& gebaut)
{
    gueltig = true;
    eingaben = e;
    name = gebaut.name;
    groesse = gebaut.bytes.size();
    pruefwert = Pruefwert(reinterpret_cast<const char*>(gebaut.bytes.data()), gebaut.bytes.size());
}

// ---------------------------------------------------------------- fingerprints

namespace {

Webabdruck& operator<<(Webabdruck& a, const Webstil& s)
{
    return a << s.schrift << s.punkt << s.kursiv << s.fett << s.unterstrichen << (long long)s.font_colour
             << (long long)s.back_colour << s.transparent << s.align << s.x << s.y;
}

}  // namespace

Webabdruck& operator<<(Webabdruck& a, const Onlineschema_Daten& d)
{
    a << d.titel << d.grafik << d.link << d.breite << d.hoehe << d.sekunden << (long long)d.texte.size();
    for (const Onlineschema_Text& t : d.texte)
        a << t.stil << t.inhalt;
    return a;
}

Webabdruck& operator<<(Webabdruck& a, const Monitoring_Daten& d)
{
    a << d.titel << d.name << d.systemnr << d.ein << d.aus << d.breite << d.sekunden
      << (long long)d.elemente.size();
    for (const Monitoring_Element& e : d.elemente)
        a << e.stil << (long long)e.art << e.text << e.ziel << e.code << e.vor << e.nach << e.digital;
    return a;
}

// ---------------------------------------------------------------- online schema

int Onlineschema_Sekunden(int index)
{
    return aus_Tabelle({0, 30, 45, 60, 120, 300, 600, 1800, 3600}, index, 0);
}

std::string Onlineschema_html(const Onlineschema_Daten& d)
{
    std::string s;
    zeile(s, "<!--2.0-->");
    zeile(s, DOCTYPE);
    zeile(s, HTML);
    zeile(s, "<head>");
    zeile(s, "<meta http-equiv=\"content-type\" content=\"text/html;charset=utf-8\" />");
    zeile(s, "<style type=\"text/css\">");
    zeile(s, "  body {font-size: 14px; font-family: Verdana, Arial, Helvetica, sans-serif; background-repeat: "
             "no-repeat; background-color: transparent; background: transparent; margin: 0px; padding: 0px;}");
    zeile(s, "  #frame {text-align: left; vertical-align: top; position: relative; margin-left: 0;}");
    zeile(s, "");
    zeile(s, "/*########## CSS-ID: Positionen und Darstellung der Anzeigeparameter ##########*/");
    for (size_t n = 0; n < d.texte.size(); ++n) {
        Zeile z(s);
        Stilregel_an(z, d.texte[n].stil, int(n), d.breite);
    }
    // The separator lines use "=" where two hyphens would end the comment
    // that holds the script.
    const char* const trenner = "//==================================================";
    zeile(s, "</style>");
    zeile(s, "<script type=\"text/javascript\">");
    zeile(s, "<!--");
    Zeile(s) << " var Title =\"" << Skript_Text(d.titel) << "\";  // Titeltext im Browserfenster";
    Zeile(s) << " var GraphicFile = \"" << Skript_Text(d.grafik) << "\";  // Pfad der Grafikdatei";
    Zeile(s) << " var Width = \"" << d.breite << "px\";";
    Zeile(s) << " var Height = \"" << d.hoehe << "px\";";
    zeile(s, " ");
    zeile(s, "//### Intervallzeit [in Sekunden] fr eine automatische Aktualisierung der Messwerte: ###");
    zeile(s, "//### < \"30\" = keine automatische Aktualisierung ###");
    zeile(s, trenner);
    Zeile(s) << " var AutoRefreshTime = \"" << d.sekunden << "\";";
    zeile(s, "");
    zeile(s, "//### Linktext für manuelle Aktualisierung der Messwerte: ###");
    zeile(s, "//### \"\" = kein Link für manuelle Aktualisierung ###");
    zeile(s, trenner);
    Zeile(s) << " var RefreshLink =\"" << Skript_Text(d.link) << "\";";
    zeile(s, " ");
    zeile(s, " function set_dimenson_para (){");
    zeile(s, " document.getElementById(\"frame\").style.width = Width;");
    zeile(s, " document.getElementById(\"frame\").style.height = Height;");
    zeile(s, " }");
    zeile(s, " -->");
    zeile(s, "</script>");
    zeile(s, " ");
    zeile(s, " </head>");
    zeile(s, " <body onload=\"set_dimenson_para ()\">");
    zeile(s, " <div id=\"frame\">");
    zeile(s, " <!--########## Definitionen der Anzeigeparameter ##########-->");
    for (size_t n = 0; n < d.texte.size(); ++n)
        Zeile(s) << "<div id=\"pos" << int(n) << "\">" << Zeile::Html{d.texte[n].inhalt} << "</div>";
    zeile(s, "</div>");
    zeile(s, "</body>");
    s += "</html>";
    return s;
}

// ---------------------------------------------------------------- monitoring

int Monitoring_Sekunden(int index)
{
    return aus_Tabelle({10, 30, 45, 60, 120, 300, 600, 1800, 3600}, index, 10);
}

namespace {

void Elementzeile(Zeile& z, const Monitoring_Element& e, int n)
{
    using Art_Webexport = Monitoring_Element::Art;
    if (e.art == Art_Webexport::link) {
        z << "          <a id=\"pos" << n << "\"";
        // A target the viewer may not follow leaves the text without a link.
        if (ist_erlaubtes_Linkziel(e.ziel))
            z << " href=\"" << Zeile::Html{e.ziel} << "\"";
        z << ">" << Zeile::Html{e.text} << "</a>";
        return;
    }
    z << "          <div id=\"pos" << n << "\"";
    switch (e.art) {
    case Art_Webexport::text: z << ">" << Zeile::Html{e.text} << "</div>"; return;
    case Art_Webexport::abtastzeit: z << " val=\"sampletime\">sampletime</div>"; return;
    case Art_Webexport::wert:
        z << " val=\"" << Zeile::Html{e.code} << "\" " << (e.digital ? "d=\"d\" " : "") << "vt=\"" << Zeile::Html{e.vor}
          << "\" nt=\"" << Zeile::Html{e.nach} << "\">" << Zeile::Html{e.code} << "</div>";
        return;
    case Art_Webexport::link:
    case Art_Webexport::leer: break;
    }
    z << "></div>";
}

}  // namespace

std::string Monitoring_html(const Monitoring_Daten& d)
{
    std::string s;
    zeile(s, DOCTYPE);
    zeile(s, HTML);
    zeile(s, "<head>");
    zeile(s, "  <meta http-equiv=\"content-type\" content=\"text/html;charset=utf-8\" />");
    Zeile(s) << "  <title>" << Zeile::Html{d.titel} << "</title>";
    zeile(s, "  <style type=\"text/css\">");
    zeile(s, "  /* algemeine CSS Informationen*/");
    Zeile(s) << "      #values,#frame {width:" << d.breite << "px;}";
    zeile(s, "");
    zeile(s, "  /*########## CSS-ID: Positionen und Darstellung der Anzeigeparameter ##########*/");
    for (size_t n = 0; n < d.elemente.size(); ++n) {
        Zeile z(s);
        Stilregel_an(z << "      ", d.elemente[n].stil, int(n), d.breite);
    }
    zeile(s, "  </style>");
    zeile(s, "  <script type=\"text/javascript\">");
    zeile(s, "    <!--");
    Zeile(s) << "      var timeout = " << d.sekunden << ";";
    Zeile(s) << "      var systemnr = \"" << Skript_Text(d.systemnr) << "\";";
    Zeile(s) << "      var ein = \"" << Skript_Text(d.ein) << "\";";
    Zeile(s) << "      var aus = \"" << Skript_Text(d.aus) << "\";";
    zeile(s, "    -->");
    zeile(s, "  </script>");
    zeile(s, "  <script type=\"text/javascript\" src=\"oriel.js\"></script>");
    zeile(s, "  <link type=\"text/css\" rel=\"stylesheet\" href=\"oriel.css\"/>");
    zeile(s, " </head>");
    zeile(s, " <body>");
    zeile(s, "    <div id=\"frame\">");
    Zeile(s) << "      <h1 style=\"text-align:center;\">" << Zeile::Html{d.titel} << "</h1>";
    zeile(s, "      <div id=\"overall\">");
    Zeile(s) << "        <img src=\"" << Zeile::Html{relative_URL(d.name + wxS(".png"))} << "\"/>";
    zeile(s, "        <!--########## Definitionen der Anzeigeparameter ##########-->");
    zeile(s, "        <div id=\"values\">");
    for (size_t n = 0; n < d.elemente.size(); ++n) {
        Zeile z(s);
        Elementzeile(z, d.elemente[n], int(n));
    }
    zeile(s, "        </div>");
    zeile(s, "      </div>");
    zeile(s, "    </div>");
    zeile(s, "</body>");
    s += "</html>";
    return s;
}
