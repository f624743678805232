#pragma once
// German left in a translated interface: the words of the German source texts
// (the templates of the program's, the controller's and the function model's
// catalogs, four letters or more) that the language's own catalogs do not use
// themselves. Names the project or the device data carry are given as
// exceptions. The window tests and the controller import tests share it.
#include <wx/string.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hvtest {

class Deutschpruefung
{
public:
    // For language `code` (a folder of data/lang), with the names that stay as they are.
    Deutschpruefung(const wxString& code, std::set<wxString> namen = {});

    // Notes every German word of `text`, shown at `ort`.
    void pruefe(const wxString& ort, const wxString& text);
    void pruefe(const wxString& ort, const std::vector<wxString>& texte);

    // "<word> (<n> times; <place>: "<first text>")" per line; empty when no German
    // word was seen.
    std::string bericht() const;
    int gepruefte_Texte() const { return texte; }

private:
    std::set<wxString> deutsch, eigen, namen;
    struct Fund
    {
        int mal = 0;
        wxString beispiel;
    };
    std::map<wxString, Fund> gefunden;
    int texte = 0;
};

}  // namespace hvtest
