#pragma once
// A tree's listing for the tree tests: every item's depth, text, pictures,
// boldness, its prototype's class, drag bytes (SHA-256) and project-file form,
// in tree order, with the test's folder read as "ORDNER"; and the SHA-256 of
// that listing. It reads a tree's catalogue and the control that shows it alike.
#include "baum_testhilfen.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektpuffer.h"
#include <cryptopp/hex.h>
#include <cryptopp/filters.h>
#include <cryptopp/sha.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <regex>
#include <string>
#include <typeinfo>

namespace baumtest {

inline std::string sha256(const std::string& bytes)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    CryptoPP::StringSource(
        bytes, true, new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex;
}

// The prototype's binary form, as a drag carries it.
inline std::string bytes_von(Objekt& o)
{
    Objektpuffer puffer(1024);
    o.scatter_all(puffer);
    return std::string(static_cast<const char*>(puffer.GetData()), puffer.GetDataLen());
}

// The prototype as the project file writes it.
inline std::string xml_von(Objekt& o)
{
    wxXmlDocument doc;
    auto* wurzel = new wxXmlNode(wxXML_ELEMENT_NODE, "T");
    doc.SetRoot(wurzel);
    save_Objekte_xml(&o, wurzel, wxString(), nullptr);
    wxStringOutputStream aus;
    doc.Save(aus, wxXML_NO_INDENTATION);
    return aus.GetString().utf8_string();
}

// Every occurrence of `was` in `s` replaced by `wodurch`.
inline void ersetze(std::string& s, const std::string& was, const std::string& wodurch)
{
    for (size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + wodurch.size()))
        s.replace(p, was.size(), wodurch);
}

// The picture an item shows selected, in a tree and in a control.
inline int bild_ausgewaehlt(const myTrees& t, const Katalogitem& i)
{
    return t.GetItemImage(i, Katalogknoten::AUSGEWAEHLT);
}
inline int bild_ausgewaehlt(const wxTreeCtrl& t, const wxTreeItemId& i)
{
    return t.GetItemImage(i, wxTreeItemIcon_Selected);
}

template <class Baum>
void liste(const Baum& t, const Item_von<Baum>& i, int tiefe, const std::string& ordner, std::string& aus, int& anzahl)
{
    ++anzahl;
    aus += std::to_string(tiefe) + "|" + t.GetItemText(i).utf8_string() + "|" + std::to_string(t.GetItemImage(i)) +
           "|" + std::to_string(bild_ausgewaehlt(t, i)) + "|" + (t.IsBold(i) ? "b" : "-") + "|";
    if (Objekt* o = t.get_Objekt(i)) {
        aus += typeid(*o).name();
        std::string bytes = bytes_von(*o);
        ersetze(bytes, ordner, "ORDNER");
        aus += "|" + sha256(bytes) + "|" + xml_von(*o);
    }
    aus += "\n";
    for (const Item_von<Baum>& k : kinder(t, i))
        liste(t, k, tiefe + 1, ordner, aus, anzahl);
}

struct Abdruck
{
    int anzahl = 0;
    std::string sha;
};

template <class Baum>
Abdruck abdruck(const Baum& t, const wxString& ordner)
{
    std::string aus;
    Abdruck a;
    liste(t, t.GetRootItem(), 0, ordner.utf8_string(), aus, a.anzahl);
    ersetze(aus, ordner.utf8_string(), "ORDNER");
    aus = std::regex_replace(aus, std::regex("APfad=\"([0-9]+)_[0-9]+\\.png\""), "APfad=\"$1_N.png\"");
    a.sha = sha256(aus);
    return a;
}

}  // namespace baumtest
