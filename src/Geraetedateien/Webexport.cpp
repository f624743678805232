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
    // Plain ASCII, as the literals of this file are.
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

private:
    std::string& aus;
    const size_t anfang;
    bool kaputt = false;
};

void rgb(Zeile& z, uint32_t farbe)
{
    z << "rgb(" << int(farbe & 0xFF) << "," << int((farbe >> 8) & 0xFF) << "," << int((farbe >> 16) & 0xFF) << ")";
}

int aus_Tabelle(const std::vector<int>& tabelle, int index, int sonst)
{
    return index >= 0 && index < int(tabelle.size()) ? tabelle[size_t(index)] : sonst;
}

void zeile(std::string& s, const char* text)
{
    Zeile(s) << text;
}

void zeile(std::string& s, const wxString& text)
{
    Zeile(s) << text;
}

void Stilregel_an(Zeile& r, const Webstil& s, int n, int breite)
{
    r << "#pos" << n << "{position:absolute; font-family: " << Zeile::Html{CSS_Name(s.schrift)} << "; font-size: "
      << s.punkt << "pt; color: ";
    rgb(r, s.font_colour);
    r << "; ";
    if (!s.transparent) {
        r << "background: ";
        rgb(r, s.back_colour);
        r << "; ";
    }
    r << (s.kursiv ? "font-style: italic; " : "font-style: normal; ");
    r << (s.fett ? "font-weight: bold; " : "font-weight: normal; ");
    if (s.unterstrichen)
        r << "text-decoration: underline; ";
    if (s.align == 0 || s.align == 1) {
        r << (s.align == 0 ? "text-align: left; top:" : "text-align: right; top:") << s.y
          << (s.align == 0 ? "px; left:" : "px; right:") << (s.align == 0 ? s.x : breite - s.x) << "px; ";
    }
    r << "}";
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

// Whether `pfad` is a plain file (no link) holding exactly `bytes`.
bool haelt(const wxString& pfad, const std::vector<uint8_t>& bytes)
{
    struct stat st;
    if (::lstat(systempfad(pfad), &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) != bytes.size())
        return false;
    std::string inhalt;
    return lies_Datei(pfad, inhalt, false) && inhalt.size() == bytes.size() &&
           (bytes.empty() || std::memcmp(inhalt.data(), bytes.data(), bytes.size()) == 0);
}

}  // namespace

bool schreibe_Webordner(const wxString& ordner, const std::vector<Webdatei>& dateien,
                        const Exportordner::Auswahl& ersetzt, wxString& fehler)
{
    std::set<wxString> gleich, neu;
    for (const Webdatei& d : dateien) {
        neu.insert(d.name);
        if (haelt(ordner + wxS("/") + d.name, d.bytes))
            gleich.insert(d.name);
    }
    // Left in place only when the export would not change it: every file
    // already there, no old file that goes, the folder a folder of its own.
    struct stat st;
    bool bleibt = gleich.size() == neu.size() && ::lstat(systempfad(ordner), &st) == 0 && S_ISDIR(st.st_mode);
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(std::string(systempfad(ordner))), ec);
         bleibt && !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // As the export sees the old folder's entries: links to files count as files.
        std::error_code ec2;
        const bool datei = it->is_symlink(ec2) ? !it->is_directory(ec2) : it->is_regular_file(ec2);
        const wxString name = aus_Systempfad(it->path().filename().c_str());
        bleibt = !datei || neu.count(name) || !ersetzt(name);
    }
    bleibt = bleibt && !ec;
    // Its files were made durable by the export that put them there: syncing
    // them again would still wait for the disk's cache to be flushed, at every
    // page of every save.
    if (bleibt)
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
    const wxString trenner = "//" + wxString('=', 50);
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
    zeile(s, wxString::FromUTF8("//### Linktext für manuelle Aktualisierung der Messwerte: ###"));
    zeile(s, wxString::FromUTF8("//### \"\" = kein Link für manuelle Aktualisierung ###"));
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
