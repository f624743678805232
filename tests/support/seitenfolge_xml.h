#pragma once
// The page elements of a project file for tests that need many pages of one
// kind: "Seite_<i>" of the type, named "<name> <n>" and numbered n from 1,
// with the further attributes (each with its leading blank) and the objects.
#include <string>

namespace hvtest {

inline std::string Seitenfolge_xml(int anzahl, const std::string& typ, const std::string& name,
                                   const std::string& attribute = "", const std::string& objekte = "")
{
    std::string seiten;
    for (int i = 0; i < anzahl; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string element = "Seite_" + std::to_string(i);
        seiten += "<" + element + " Typ=\"" + typ + "\" Name=\"" + name + " " + n + "\" SeitenNr=\"" + n + "\" UID=\"" +
                  n + "\"" + attribute + "><Objekte>" + objekte + "</Objekte></" + element + ">";
    }
    return seiten;
}

}  // namespace hvtest
