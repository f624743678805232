/*
 * Finds German words left in the texts of a translated interface. The constructor gathers the
 * words of the German templates and those of the language's own catalogs; pruefe() then notes each
 * word of a shown text that is in the first set but neither in the second nor among the
 * exceptions, and bericht() lists the findings.
 */
#include "support/deutsche_woerter.h"
#include "support/temp_dir.h"
#include <wx/filefn.h>
#include <wx/tokenzr.h>

namespace hvtest {

namespace {

// The characters that part the words of a shown text.
const char* const Trenner = " .,:;()/+-<>=%\t\n\"\\&";

// The words of the quoted strings on the lines of a catalog that begin with `art`.
void woerter(const wxString& pfad, const char* art, std::set<wxString>& w)
{
    wxStringTokenizer zeilen(wxString::FromUTF8(read_file(pfad)), "\n");
    // The blank and quote keep out msgid_plural and msgstr[0]. Continuation lines, which begin
    // with a quote, are not read either.
    const wxString anfang = wxString(art) + " \"";
    while (zeilen.HasMoreTokens()) {
        const wxString z = zeilen.GetNextToken();
        if (!z.StartsWith(anfang))
            continue;
        // Neighbouring separators give empty tokens: "Datei: offen" yields "Datei", "" and
        // "offen". The length test in the constructor keeps them out of the German words.
        wxStringTokenizer teile(z.Mid(anfang.size()).BeforeLast('"'), Trenner);
        while (teile.HasMoreTokens())
            w.insert(teile.GetNextToken());
    }
}

}  // namespace

// The parameter hides the member of the same name and is already moved from when the body runs.
Deutschpruefung::Deutschpruefung(const wxString& code, std::set<wxString> namen) : namen(std::move(namen))
{
    const wxString lang = wxString(HV_SOURCE_DIR) + "/data/lang/";
    std::set<wxString> vorlagen;
    for (const char* vorlage : {"hv.pot", "qztech.pot", "vantrel.pot"})
        woerter(lang + vorlage, "msgid", vorlagen);
    // Shorter words and the abbreviations of limits are the same in too many languages.
    for (const wxString& w : vorlagen)
        if (w.length() >= 4 && !w.StartsWith("Diff") && !w.StartsWith("Max") && !w.StartsWith("Min"))
            deutsch.insert(w);
    for (const wxString& k : {code, code + "_sys", wxString("qztech"), wxString("vantrel"), wxString("wxstd")})
        if (wxFileExists(lang + code + "/" + k + ".po"))
            woerter(lang + code + "/" + k + ".po", "msgstr", eigen);
}

void Deutschpruefung::pruefe(const wxString& ort, const wxString& text)
{
    ++texte;
    // Has to split at the same separators as the catalogs, since whole words are compared, case
    // included.
    wxStringTokenizer teile(text, Trenner);
    while (teile.HasMoreTokens()) {
        const wxString w = teile.GetNextToken();
        if (deutsch.count(w) && !eigen.count(w) && !namen.count(w)) {
            Fund& f = gefunden[w];
            if (f.mal++ == 0)
                f.beispiel = ort + ": \"" + text + "\"";
        }
    }
}

void Deutschpruefung::pruefe(const wxString& ort, const std::vector<wxString>& texte)
{
    for (const wxString& t : texte)
        pruefe(ort, t);
}

std::string Deutschpruefung::bericht() const
{
    std::string b;
    // The map is ordered by word, so the order of the checks does not change the order of the
    // lines.
    for (const auto& [wort, f] : gefunden)
        b += "    " + std::string(wort.utf8_str()) + " (" + std::to_string(f.mal) + " times; " +
             std::string(f.beispiel.utf8_str()) + ")\n";
    return b;
}

}  // namespace hvtest
