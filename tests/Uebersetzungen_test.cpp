// The shipped catalogs translate every text the program looks up, and the
// sources hand every text they show to the catalogs in a form the extractor
// (tools/lang/extract-texts) can see.
#include <gtest/gtest.h>
#include "support/temp_dir.h"
#include <wx/string.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <dirent.h>
#include <sys/stat.h>

namespace Uebersetzungen_test {

namespace {

const char* const sprachen[] = {"en", "fr", "it", "es", "nl", "cs", "hu", "ro"};

struct Eintrag
{
    std::string msgstr;  // msgstr, or msgstr[0] of a plural entry
    bool fuzzy = false;
};

std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text of one quoted PO string with its escapes resolved.
std::string entschluesselt(const std::string& zeile)
{
    const size_t a = zeile.find('"');
    const size_t e = zeile.rfind('"');
    std::string r;
    if (a == std::string::npos || e <= a)
        return r;
    for (size_t i = a + 1; i < e; ++i) {
        if (zeile[i] != '\\' || i + 1 >= e) {
            r += zeile[i];
            continue;
        }
        const char c = zeile[++i];
        r += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return r;
}

// msgid (with its context, if any, in front) -> entry. Obsolete entries (#~) are left out.
std::map<std::string, Eintrag> katalog(const std::string& pfad)
{
    std::map<std::string, Eintrag> k;
    std::istringstream in(lies(pfad));
    std::string zeile, kontext, id, str, *ziel = nullptr;
    bool fuzzy = false, hat_id = false;
    auto abschliessen = [&] {
        if (hat_id && !id.empty())
            k[kontext.empty() ? id : kontext + '\x04' + id] = {str, fuzzy};
        kontext.clear(), id.clear(), str.clear();
        fuzzy = hat_id = false;
        ziel = nullptr;
    };
    while (std::getline(in, zeile)) {
        if (zeile.rfind("#~", 0) == 0)
            continue;
        if (zeile.rfind("#,", 0) == 0) {
            if (hat_id)
                abschliessen();
            fuzzy = zeile.find("fuzzy") != std::string::npos;
        } else if (zeile.rfind("msgctxt ", 0) == 0) {
            if (hat_id)
                abschliessen();
            kontext = entschluesselt(zeile);
            ziel = &kontext;
        } else if (zeile.rfind("msgid ", 0) == 0) {
            if (hat_id)
                abschliessen();
            hat_id = true;
            id = entschluesselt(zeile);
            ziel = &id;
        } else if (zeile.rfind("msgid_plural ", 0) == 0) {
            ziel = nullptr;
        } else if (zeile.rfind("msgstr ", 0) == 0 || zeile.rfind("msgstr[0] ", 0) == 0) {
            str = entschluesselt(zeile);
            ziel = &str;
        } else if (zeile.rfind("msgstr[", 0) == 0) {
            ziel = nullptr;
        } else if (!zeile.empty() && zeile[0] == '"') {
            if (ziel)
                *ziel += entschluesselt(zeile);
        }
    }
    abschliessen();
    return k;
}

// The template of the program's texts, extracted from src/ and the desktop files as
// update-catalogs does.
const std::string& programmvorlage()
{
    static hvtest::TempDir tmp;
    static const std::string pot = [] {
        const std::string pfad = std::string(tmp.file("hv.pot").utf8_str());
        const std::string befehl = std::string("'") + HV_SOURCE_DIR + "/tools/lang/extract-texts' '" + pfad + "'";
        EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
        return pfad;
    }();
    return pot;
}

// The texts the program looks up.
const std::map<std::string, Eintrag>& programmtexte()
{
    static const std::map<std::string, Eintrag> texte = katalog(programmvorlage());
    return texte;
}

std::string als_liste(const std::vector<std::string>& texte)
{
    std::string s;
    for (const std::string& t : texte) {
        std::string z = t;
        for (size_t p = 0; (p = z.find('\n', p)) != std::string::npos;)
            z.replace(p, 1, "\\n");
        s += "    \"" + z + "\"\n";
    }
    return s;
}

// The printf conversions of a text in order ("%%" left out).
std::vector<std::string> formate(const std::string& t)
{
    static const std::regex muster("%([0-9]+\\$)?[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|ll|l|L|z)?[diouxXeEfgGcspn%]");
    std::vector<std::string> f;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), muster); it != std::sregex_iterator(); ++it)
        if (it->str() != "%%")
            f.push_back(it->str());
    return f;
}

}

// A text the program shows without a translation in a shipped catalog stays German
// in that language: every catalog must translate every extracted text.
TEST(Catalogs, EveryProgramTextIsTranslatedInEveryShippedCatalog)
{
    const auto& texte = programmtexte();
    ASSERT_GT(texte.size(), 300u) << "the extraction found too few texts";
    std::string bericht;
    for (const char* sprache : sprachen) {
        const std::string pfad = std::string(HV_SOURCE_DIR) + "/data/lang/" + sprache + "/" + sprache + ".po";
        const auto k = katalog(pfad);
        std::vector<std::string> fehlend;
        for (const auto& [id, _] : texte) {
            const auto it = k.find(id);
            if (it == k.end() || it->second.msgstr.empty() || it->second.fuzzy)
                fehlend.push_back(id);
        }
        if (!fehlend.empty())
            bericht += "data/lang/" + std::string(sprache) + "/" + sprache + ".po lacks " +
                       std::to_string(fehlend.size()) + " translation(s):\n" + als_liste(fehlend);
    }
    if (!bericht.empty())
        ADD_FAILURE() << "Take the new texts in with tools/lang/update-catalogs, then translate them.\n" << bericht;
}

// Texts that name different things side by side (a value's designation and its
// name in the device trees) keep apart in every language.
TEST(Catalogs, DistinctTextsStayDistinct)
{
    const std::pair<const char*, const char*> paare[] = {{"Bezeichnung", "Name"}};
    std::string bericht;
    for (const char* sprache : sprachen) {
        const auto k = katalog(std::string(HV_SOURCE_DIR) + "/data/lang/" + sprache + "/" + sprache + ".po");
        for (const auto& [a, b] : paare) {
            const auto ia = k.find(a), ib = k.find(b);
            if (ia != k.end() && ib != k.end() && ia->second.msgstr == ib->second.msgstr)
                bericht += std::string(sprache) + ": \"" + a + "\" and \"" + b + "\" both \"" + ia->second.msgstr + "\"\n";
        }
    }
    if (!bericht.empty())
        ADD_FAILURE() << "Translations that collapse two texts:\n" << bericht;
}

// A translation keeps the printf conversions of its source text, in order, and the
// line structure of menu labels (shortcuts after a tab are added by the program).
TEST(Catalogs, TranslationsKeepFormatConversions)
{
    std::string bericht;
    for (const char* sprache : sprachen)
        for (const char* datei : {sprache, "qztech", "vantrel", "wxstd"}) {
            const std::string pfad = std::string(HV_SOURCE_DIR) + "/data/lang/" + sprache + "/" + datei + ".po";
            for (const auto& [id, e] : katalog(pfad)) {
                if (e.msgstr.empty())
                    continue;
                if (formate(id) != formate(e.msgstr) ||
                    std::count(id.begin(), id.end(), '\t') != std::count(e.msgstr.begin(), e.msgstr.end(), '\t'))
                    bericht += std::string(sprache) + "/" + datei + ": \"" + id + "\" -> \"" + e.msgstr + "\"\n";
            }
        }
    if (!bericht.empty())
        ADD_FAILURE() << "Translations that change the conversions:\n" << bericht;
}

// The labels of the shipped controller description files reach the trees and the
// listing through the controller catalog: the English one translates each of them.
TEST(Catalogs, EveryShippedControllerLabelIsTranslatedInEnglish)
{
    const std::string daten = std::string(HV_SOURCE_DIR) + "/data/Beschreibungen/";
    std::set<std::string> labels;
    std::istringstream objekte(lies(daten + "Can_Objekte_Morsk.txt"));
    for (std::string zeile; std::getline(objekte, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r')  // the file has DOS line ends
            zeile.pop_back();
        if (!zeile.empty() && zeile[0] != '#')
            labels.insert(zeile.substr(zeile.rfind('\t') + 1));
    }
    const std::string bezeichner = lies(daten + "Fkt_Bez_Morsk.txt");
    static const std::regex in_Anfuehrung("\t\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(bezeichner.begin(), bezeichner.end(), in_Anfuehrung);
         it != std::sregex_iterator(); ++it)
        labels.insert((*it)[1]);
    ASSERT_GT(labels.size(), 150u) << "the description files gave too few labels";
    const auto k = katalog(std::string(HV_SOURCE_DIR) + "/data/lang/en/qztech.po");
    std::vector<std::string> fehlend;
    for (const std::string& l : labels) {
        const auto e = k.find(l);
        if (e == k.end() || e->second.msgstr.empty() || e->second.fuzzy)
            fehlend.push_back(l);
    }
    EXPECT_TRUE(fehlend.empty()) << "data/lang/en/qztech.po lacks:\n" << als_liste(fehlend);
}

namespace {

struct Quelle
{
    std::string pfad;
    std::string text;  // comments blanked, string literals kept
};

void sammle_quellen(const std::string& ordner, std::vector<Quelle>& quellen)
{
    DIR* d = opendir(ordner.c_str());
    if (!d)
        return;
    std::vector<std::string> namen;
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.')
            namen.push_back(e->d_name);
    closedir(d);
    std::sort(namen.begin(), namen.end());
    for (const std::string& n : namen) {
        const std::string p = ordner + "/" + n;
        struct stat st{};
        if (stat(p.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            sammle_quellen(p, quellen);
        } else if (n.size() > 2 && (n.rfind(".cpp") == n.size() - 4 || n.rfind(".h") == n.size() - 2)) {
            std::string t = lies(p);
            // Blank the comments, so that quoted examples there do not count.
            for (size_t i = 0; i < t.size(); ++i) {
                if (t[i] == '"' || t[i] == '\'') {
                    const char q = t[i];
                    for (++i; i < t.size() && t[i] != q; ++i)
                        if (t[i] == '\\')
                            ++i;
                } else if (t.compare(i, 2, "//") == 0) {
                    for (; i < t.size() && t[i] != '\n'; ++i)
                        t[i] = ' ';
                } else if (t.compare(i, 2, "/*") == 0) {
                    const size_t e = t.find("*/", i + 2);
                    const size_t ende = e == std::string::npos ? t.size() : e + 2;
                    for (; i < ende; ++i)
                        if (t[i] != '\n')
                            t[i] = ' ';
                    --i;
                }
            }
            quellen.push_back({p.substr(std::string(HV_SOURCE_DIR).size() + 1), t});
        }
    }
}

const std::vector<Quelle>& quellen()
{
    static const std::vector<Quelle> q = [] {
        std::vector<Quelle> v;
        sammle_quellen(std::string(HV_SOURCE_DIR) + "/src", v);
        return v;
    }();
    return q;
}

int zeile_von(const std::string& text, size_t pos)
{
    return 1 + int(std::count(text.begin(), text.begin() + long(pos), '\n'));
}

}

// A translation call whose argument is not a literal hides the text from the
// extractor: _(wxString::FromUTF8("...")) is looked up but never reaches a catalog.
// uebersetzt("...") is the form for UTF-8 source texts.
TEST(SourceTexts, TranslationCallsTakeTheLiteralDirectly)
{
    static const std::regex verdeckt(R"((\b_|\bwxGetTranslation|\buebersetzt)\(\s*wxString::FromUTF8\(\s*")");
    std::string bericht;
    for (const Quelle& q : quellen())
        for (auto it = std::sregex_iterator(q.text.begin(), q.text.end(), verdeckt); it != std::sregex_iterator();
             ++it)
            bericht += q.pfad + ":" + std::to_string(zeile_von(q.text, size_t(it->position()))) + "\n";
    if (!bericht.empty())
        ADD_FAILURE() << "Use uebersetzt(\"...\") here:\n" << bericht;
}

// tr8() is the lookup of the function-data catalogs and is not extracted: a call
// without a catalog name would look its text up in the program's catalogs, which
// never get it. The program's own messages use uebersetzt().
TEST(SourceTexts, FunctionDataLookupsNameTheirCatalog)
{
    static const std::regex ohne_katalog(R"(\btr8\(\s*("([^"\\]|\\.)*"\s*)+\))");
    std::string bericht;
    for (const Quelle& q : quellen())
        for (auto it = std::sregex_iterator(q.text.begin(), q.text.end(), ohne_katalog);
             it != std::sregex_iterator(); ++it)
            bericht += q.pfad + ":" + std::to_string(zeile_von(q.text, size_t(it->position()))) + "\n";
    if (!bericht.empty())
        ADD_FAILURE() << "Use uebersetzt(\"...\") here:\n" << bericht;
}

// String literals handed straight to labels, menus, tool tips, titles and message
// boxes are shown as they are: each must be marked for the catalogs (_(),
// uebersetzt(), or wxTRANSLATE() where a helper translates its argument), unless
// it is a name or an example that is the same in every language.
TEST(SourceTexts, ShownLiteralsGoThroughTheCatalogs)
{
    // Calls whose string arguments are shown to the user. The lower-case names are
    // the dialogs' and trees' own helpers that translate their text argument.
    static const std::regex aufruf(
        R"(\b(wxStaticText|wxCheckBox|wxButton|wxRadioButton|wxStaticBox|wxToggleButton|Append|AppendCheckItem|)"
        R"(AppendRadioItem|Insert|Prepend|SetLabel|SetItemLabel|SetLabelText|SetTitle|SetToolTip|)"
        R"(SetToolShortHelp|SetToolLongHelp|SetStatusText|set_Statustext|wxMessageBox|zeige_Meldung|)"
        R"(wxMessageDialog|wxPropertyCategory|wxStringProperty|wxIntProperty|wxFloatProperty|wxBoolProperty|)"
        R"(wxEnumProperty|IntProperty|FloatProperty|InsertColumn|AppendColumn|wxFileDialog|wxDirDialog|)"
        R"(wxTextEntryDialog|wxProgressDialog|wxSingleChoiceDialog|AddTool|AddPage|SetPageText|Update|SetHint|)"
        R"(AddRoot|AppendItem|text|tool|label|beschriftung|width_row|neue_zeile|farb_grid|interner_Text|)"
        R"(Verweis|zeige|Startbild_Warnung|spalte)\s*\()");
    // Texts that are the same in every language: product and device names, an
    // address, placeholders and the fixed texts of the start-up failure and the
    // language change; the hidden wiring-plan feature's caption and the
    // terminal names drawn into its picture.
    static const std::set<std::string> gleich = {
        "HV-Vazarizi", "Lirvo", "Pontor", "Morsk", "Glimra", "Fennic", "Tolvar", "xxx", "xx.xx.xxxx", "x",
        "www.harvel.example", "support@harvel.example", "(c) Harvel", "IPC service could not be created.",
        "Please restart the application to apply changes!",
        "Deutsch", "English", "Italiano", "Nederlands", "Magyar", "Debug Message", "Ground"};
    static const std::regex wort("[A-Za-z]{2,}");
    static const std::regex version("HV-Vazarizi [0-9.]+");
    auto gezeigt = [](const std::string& literal) {
        // Escapes (\n, \xC2\xB0) are not words.
        std::string t = std::regex_replace(literal, std::regex(R"(\\(x[0-9A-Fa-f]{1,2}|.))"), " ");
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        return !gleich.count(t) && !std::regex_match(t, version) && std::regex_search(t, wort);
    };
    std::string bericht;
    for (const Quelle& q : quellen()) {
        const std::string& t = q.text;
        for (auto it = std::sregex_iterator(t.begin(), t.end(), aufruf); it != std::sregex_iterator(); ++it) {
            // A property's second argument is its internal name, not shown.
            const bool nur_erstes = it->str(1).find("Property") != std::string::npos;
            // Walk the argument list; literals at its top level are the shown ones.
            size_t i = size_t(it->position() + it->length());
            int tiefe = 1, argument = 0;
            while (i < t.size() && tiefe > 0) {
                const char c = t[i];
                if (c == '(' || c == '[' || c == '{') {
                    ++tiefe;
                } else if (c == ')' || c == ']' || c == '}') {
                    --tiefe;
                } else if (c == ',' && tiefe == 1) {
                    ++argument;
                } else if (c == '\'') {
                    for (++i; i < t.size() && t[i] != '\''; ++i)
                        if (t[i] == '\\')
                            ++i;
                } else if (c == '"') {
                    const size_t a = i;
                    for (++i; i < t.size() && t[i] != '"'; ++i)
                        if (t[i] == '\\')
                            ++i;
                    const std::string literal = t.substr(a + 1, i - a - 1);
                    if (tiefe == 1 && (!nur_erstes || argument == 0) && gezeigt(literal))
                        bericht += q.pfad + ":" + std::to_string(zeile_von(t, a)) + ": \"" + literal + "\"\n";
                }
                ++i;
            }
        }
    }
    if (!bericht.empty())
        ADD_FAILURE() << "Shown without the catalogs:\n" << bericht;
}

// Texts kept in a constant or a table and translated where they are used must be
// marked with wxTRANSLATE() where they are written, or the extractor misses them.
TEST(SourceTexts, TranslatedConstantsAreMarked)
{
    static const std::regex konstante(R"(const\s+char\s*\*\s*(const\s+)?(\w+)\s*(\[\w*\])?\s*=)");
    static const std::regex wort("[A-Za-z]{2,}");
    std::string bericht;
    for (const Quelle& q : quellen()) {
        const std::string& t = q.text;
        for (auto it = std::sregex_iterator(t.begin(), t.end(), konstante); it != std::sregex_iterator(); ++it) {
            const std::string name = it->str(2);
            const std::regex gebraucht("(\\buebersetzt|(^|[^A-Za-z0-9_])_|\\bwxGetTranslation)\\(\\s*" + name + "\\b");
            if (!std::regex_search(t, gebraucht))
                continue;
            // The initializer ends at the first ';' outside a literal.
            size_t ende = size_t(it->position() + it->length());
            for (bool im_text = false; ende < t.size() && (im_text || t[ende] != ';'); ++ende) {
                if (t[ende] == '\\' && im_text)
                    ++ende;
                else if (t[ende] == '"')
                    im_text = !im_text;
            }
            for (size_t i = size_t(it->position() + it->length()); i < ende; ++i) {
                if (t[i] != '"')
                    continue;
                const size_t a = i;
                for (++i; i < ende && t[i] != '"'; ++i)
                    if (t[i] == '\\')
                        ++i;
                // The first of adjacent literals decides; it is marked when
                // wxTRANSLATE( opens right before it.
                size_t v = a;
                while (v > 0 && (t[v - 1] == ' ' || t[v - 1] == '\n'))
                    --v;
                const bool fortsetzung = v > 0 && t[v - 1] == '"';
                const bool markiert = v >= 12 && t.compare(v - 12, 12, "wxTRANSLATE(") == 0;
                if (!markiert && !fortsetzung && std::regex_search(t.substr(a, i - a), wort))
                    bericht += q.pfad + ":" + std::to_string(zeile_von(t, a)) + ": " + name + "\n";
            }
        }
    }
    if (!bericht.empty())
        ADD_FAILURE() << "Mark these texts with wxTRANSLATE():\n" << bericht;
}

namespace {

// Every msgid of a template (without the header) missing, empty or fuzzy in a catalog.
std::vector<std::string> unuebersetzt(const std::map<std::string, Eintrag>& vorlage, const std::string& pfad)
{
    const auto k = katalog(pfad);
    std::vector<std::string> fehlend;
    for (const auto& [id, _] : vorlage) {
        const auto it = k.find(id);
        if (it == k.end() || it->second.msgstr.empty() || it->second.fuzzy)
            fehlend.push_back(id);
    }
    return fehlend;
}

}

// The controller labels, the function model's texts and the toolkit's labels the
// program shows are translated in every language: the device templates are extracted
// afresh from the description files and the sources (tools/lang/extract-device-texts),
// the toolkit's from data/lang/wxstd.pot.
TEST(Catalogs, EveryDeviceAndToolkitTextIsTranslatedInEveryLanguage)
{
    hvtest::TempDir tmp;
    const std::string q = std::string(tmp.file("qztech.pot").utf8_str());
    const std::string v = std::string(tmp.file("vantrel.pot").utf8_str());
    const std::string befehl =
        std::string("'") + HV_SOURCE_DIR + "/tools/lang/extract-device-texts' '" + q + "' '" + v + "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
    const std::string lang = std::string(HV_SOURCE_DIR) + "/data/lang/";
    struct Katalog
    {
        const char* name;
        std::map<std::string, Eintrag> vorlage;
        size_t mindestens;
        bool deutsch;  // German has a catalog of its own only for the toolkit
    };
    const Katalog kataloge[] = {{"qztech", katalog(q), 250, false},
                                {"vantrel", katalog(v), 350, false},
                                {"wxstd", katalog(lang + "wxstd.pot"), 10, true}};
    std::string bericht;
    for (const Katalog& k : kataloge) {
        EXPECT_GE(k.vorlage.size(), k.mindestens) << k.name << ": the template holds too few texts";
        if (std::string(k.name) != "wxstd") {
            EXPECT_EQ(lies(lang + k.name + ".pot"), lies(std::string(tmp.file(std::string(k.name) + ".pot").utf8_str())))
                << "data/lang/" << k.name << ".pot is not the extraction of today's sources: run tools/lang/extract-device-texts";
        }
        std::vector<std::string> codes(std::begin(sprachen), std::end(sprachen));
        if (k.deutsch)
            codes.insert(codes.begin(), "de");
        for (const std::string& code : codes) {
            const std::string pfad = lang + code + "/" + k.name + ".po";
            const auto fehlend = unuebersetzt(k.vorlage, pfad);
            if (!fehlend.empty())
                bericht += "data/lang/" + code + "/" + k.name + ".po lacks " + std::to_string(fehlend.size()) +
                           " translation(s):\n" + als_liste(fehlend);
        }
    }
    if (!bericht.empty())
        ADD_FAILURE() << bericht;
}

namespace {

// The msgids of the obsolete entries (#~ msgid "...") of a catalog.
std::vector<std::string> veraltet(const std::string& pfad)
{
    std::vector<std::string> r;
    std::istringstream in(lies(pfad));
    for (std::string zeile; std::getline(in, zeile);)
        if (zeile.rfind("#~ msgid ", 0) == 0)
            r.push_back(entschluesselt(zeile));
    return r;
}

// The header fields of a catalog ("Language: fr" -> {"Language", "fr"}).
std::map<std::string, std::string> kopf(const std::string& pfad)
{
    std::map<std::string, std::string> felder;
    std::istringstream in(lies(pfad));
    std::string zeile, text;
    bool im_Kopf = false;
    while (std::getline(in, zeile)) {
        if (zeile == "msgstr \"\"")
            im_Kopf = true;
        else if (im_Kopf && !zeile.empty() && zeile[0] == '"')
            text += entschluesselt(zeile);
        else if (im_Kopf)
            break;
    }
    std::istringstream zeilen(text);
    while (std::getline(zeilen, zeile)) {
        const size_t p = zeile.find(": ");
        if (p != std::string::npos)
            felder[zeile.substr(0, p)] = zeile.substr(p + 2);
    }
    return felder;
}

// Every translation catalog: data/lang/<code>/<name>.po.
std::vector<std::pair<std::string, std::string>> alle_Kataloge()
{
    std::vector<std::pair<std::string, std::string>> r;
    const std::string lang = std::string(HV_SOURCE_DIR) + "/data/lang";
    std::vector<std::string> codes(std::begin(sprachen), std::end(sprachen));
    codes.insert(codes.begin(), "de");
    for (const std::string& code : codes) {
        DIR* d = opendir((lang + "/" + code).c_str());
        if (!d)
            continue;
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 3 && n.compare(n.size() - 3, 3, ".po") == 0)
                r.push_back({code, n.substr(0, n.size() - 3)});
        }
        closedir(d);
    }
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

// A translator works from the committed template: it must hold exactly the texts
// the program and the desktop files look up today.
TEST(Catalogs, CommittedProgramTemplateIsTheExtraction)
{
    const std::string pfad = std::string(HV_SOURCE_DIR) + "/data/lang/hv.pot";
    if (lies(pfad) == lies(programmvorlage()))
        return;
    const auto vorlage = katalog(pfad);
    std::vector<std::string> fehlend, veraltete;
    for (const auto& [id, _] : programmtexte())
        if (!vorlage.count(id))
            fehlend.push_back(id);
    for (const auto& [id, _] : vorlage)
        if (!programmtexte().count(id))
            veraltete.push_back(id);
    ADD_FAILURE() << "data/lang/hv.pot is not the extraction of today's sources: run tools/lang/update-catalogs.\n"
                  << "Missing:\n"
                  << als_liste(fehlend) << "No longer looked up:\n"
                  << als_liste(veraltete);
}

// A catalog holds the texts of its template and nothing else: no obsolete entries
// and none the sources have dropped (update-catalogs removes both).
TEST(Catalogs, CatalogsHoldNoTextTheTemplateLacks)
{
    const std::string lang = std::string(HV_SOURCE_DIR) + "/data/lang/";
    std::string bericht;
    for (const auto& [code, name] : alle_Kataloge()) {
        std::string vorlage;
        if (name == code)
            vorlage = programmvorlage();
        else if (name == "qztech" || name == "vantrel" || name == "wxstd")
            vorlage = lang + name + ".pot";
        else
            continue;  // the system catalogs carry a header only
        const std::string pfad = lang + code + "/" + name + ".po";
        const auto texte = katalog(vorlage);
        std::vector<std::string> fremd = veraltet(pfad);
        for (const auto& [id, _] : katalog(pfad))
            if (!texte.count(id))
                fremd.push_back(id);
        if (!fremd.empty())
            bericht += "data/lang/" + code + "/" + name + ".po holds " + std::to_string(fremd.size()) +
                       " text(s) its template lacks:\n" + als_liste(fremd);
    }
    if (!bericht.empty())
        ADD_FAILURE() << "Run tools/lang/update-catalogs.\n" << bericht;
}

// Every catalog's header says its language, when it was last revised, by whom and
// for which team.
TEST(Catalogs, HeadersNameLanguageRevisionTranslatorAndTeam)
{
    static const std::regex datum("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}[-+][0-9]{4}");
    static const std::regex person(".*[A-Za-z].* <[^@ ]+@[^@ ]+>");
    const auto kataloge = alle_Kataloge();
    ASSERT_GE(kataloge.size(), 40u);
    std::string bericht;
    for (const auto& [code, name] : kataloge) {
        const std::string datei = "data/lang/" + code + "/" + name + ".po";
        auto k = kopf(std::string(HV_SOURCE_DIR) + "/" + datei);
        if (k["Language"] != code)
            bericht += datei + ": Language \"" + k["Language"] + "\"\n";
        if (!std::regex_match(k["PO-Revision-Date"], datum))
            bericht += datei + ": PO-Revision-Date \"" + k["PO-Revision-Date"] + "\"\n";
        for (const char* feld : {"Last-Translator", "Language-Team"})
            if (!std::regex_match(k[feld], person) || k[feld].find("FULL NAME") != std::string::npos)
                bericht += datei + ": " + feld + " \"" + k[feld] + "\"\n";
    }
    if (!bericht.empty())
        ADD_FAILURE() << "Catalog headers to fill in:\n" << bericht;
}

namespace {

// Whether the German word begins a word of the text: "Stufe" in "Stufe 1" and
// "Stufenschaltung", not in "Drehzahlstufe".
bool beginnt_Wort(const std::string& text, const std::string& wort)
{
    for (size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + 1)) {
        const unsigned char davor = p ? static_cast<unsigned char>(text[p - 1]) : ' ';
        if (!std::isalpha(davor) && davor < 0x80)
            return true;
    }
    return false;
}

std::string klein(const std::string& utf8)
{
    return std::string(wxString::FromUTF8(utf8).Lower().utf8_str());
}

}  // namespace

// The heating terms keep one translation per German word and language
// (data/lang/glossar.txt) across the program's, the controller's and the function
// model's catalogs.
TEST(Catalogs, HeatingTermsFollowTheGlossary)
{
    const std::string lang = std::string(HV_SOURCE_DIR) + "/data/lang/";
    std::istringstream glossar(lies(lang + "glossar.txt"));
    std::map<std::string, std::vector<std::map<std::string, Eintrag>>> kataloge;
    std::string bericht;
    int zeilen = 0;
    for (std::string zeile; std::getline(glossar, zeile);) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::vector<std::string> f;
        std::istringstream felder(zeile);
        for (std::string feld; std::getline(felder, feld, '\t');)
            f.push_back(feld);
        ASSERT_GE(f.size(), 3u) << "glossar.txt: " << zeile;
        ++zeilen;
        const std::string &wort = f[0], &code = f[1], &begriff = f[2];
        std::vector<std::string> abgelehnt;
        std::istringstream liste(f.size() > 3 ? f[3] : "");
        for (std::string a; std::getline(liste, a, '|');)
            if (!a.empty())
                abgelehnt.push_back(klein(a));
        auto& k = kataloge[code];
        if (k.empty())
            for (const std::string& name : {code, std::string("qztech"), std::string("vantrel")})
                k.push_back(katalog(lang + code + "/" + name + ".po"));
        for (const auto& eintraege : k)
            for (const auto& [id, e] : eintraege) {
                if (id == wort && e.msgstr != begriff)
                    bericht +=
                        code + ": \"" + id + "\" is \"" + e.msgstr + "\", the glossary says \"" + begriff + "\"\n";
                if (!beginnt_Wort(id, wort))
                    continue;
                for (const std::string& a : abgelehnt)
                    if (klein(e.msgstr).find(a) != std::string::npos)
                        bericht += code + ": \"" + id + "\" -> \"" + e.msgstr + "\" uses \"" + a + "\" for \"" + wort +
                                   "\" (the glossary: \"" + begriff + "\")\n";
            }
    }
    EXPECT_GE(zeilen, 60);
    if (!bericht.empty())
        ADD_FAILURE() << "Translations against data/lang/glossar.txt:\n" << bericht;
}

// English labels are in sentence case: every text begins with a capital letter,
// the ones beginning with a lower-case German word too ("animated text" beside
// "Value-dependent link area" was the fault). Units and placeholders stay as they
// are, and the desktop entry's keywords are a list of search words.
TEST(Catalogs, EnglishTextsBeginWithACapitalLetter)
{
    const std::set<std::string> unveraendert = {"min", "sec", "x", "xx/10"};
    std::string bericht;
    for (const char* name : {"en", "qztech", "vantrel"})
        for (const auto& [id, e] : katalog(std::string(HV_SOURCE_DIR) + "/data/lang/en/" + name + ".po")) {
            const std::string& t = e.msgstr;
            if (t.empty() || unveraendert.count(t) || t.find(';') != std::string::npos)
                continue;
            if (std::islower(static_cast<unsigned char>(t[0])))
                bericht += std::string(name) + ".po: \"" + id + "\" -> \"" + t + "\"\n";
        }
    if (!bericht.empty())
        ADD_FAILURE() << "English texts to begin with a capital letter:\n" << bericht;
}

}  // namespace Uebersetzungen_test
