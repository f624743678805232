// Every item the controller data import leaves in the four trees that take it:
// text, pictures, boldness, the prototype's class, its drag bytes and its
// project-file form, in tree order, held against the checked-in SHA-256 of
// each tree's listing. The test's folder and the picture names a switch group
// makes from its address in memory read the same at every run.
#include "reglerdaten_testhilfen.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objekt_xml.h"
#include "Objekt/Objektpuffer.h"
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <regex>
#include <typeinfo>

namespace {

using namespace reglertest;

std::string sha256(const std::string& bytes)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    CryptoPP::StringSource(
        bytes, true, new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex;
}

// The prototype's binary form, as a drag carries it.
std::string bytes_von(Objekt& o)
{
    Objektpuffer puffer(1024);
    o.scatter_all(puffer);
    return std::string(static_cast<const char*>(puffer.GetData()), puffer.GetDataLen());
}

// The prototype as the project file writes it.
std::string xml_von(Objekt& o)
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
void ersetze(std::string& s, const std::string& was, const std::string& wodurch)
{
    for (size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + wodurch.size()))
        s.replace(p, was.size(), wodurch);
}

void liste(const myTrees& t, const wxTreeItemId& i, int tiefe, const std::string& ordner, std::string& aus, int& anzahl)
{
    ++anzahl;
    aus += std::to_string(tiefe) + "|" + t.GetItemText(i).utf8_string() + "|" +
           std::to_string(t.GetItemImage(i, wxTreeItemIcon_Normal)) + "|" +
           std::to_string(t.GetItemImage(i, wxTreeItemIcon_Selected)) + "|" + (t.IsBold(i) ? "b" : "-") + "|";
    if (Objekt* o = t.get_Objekt(i)) {
        aus += typeid(*o).name();
        std::string bytes = bytes_von(*o);
        ersetze(bytes, ordner, "ORDNER");
        aus += "|" + sha256(bytes) + "|" + xml_von(*o);
    }
    aus += "\n";
    for (const wxTreeItemId& k : kinder(t, i))
        liste(t, k, tiefe + 1, ordner, aus, anzahl);
}

struct Abdruck
{
    int anzahl = 0;
    std::string sha;
};

Abdruck abdruck(const myTrees& t, const wxString& ordner)
{
    std::string aus;
    Abdruck a;
    liste(t, t.GetRootItem(), 0, ordner.utf8_string(), aus, a.anzahl);
    ersetze(aus, ordner.utf8_string(), "ORDNER");
    aus = std::regex_replace(aus, std::regex("APfad=\"([0-9]+)_[0-9]+\\.png\""), "APfad=\"$1_N.png\"");
    a.sha = sha256(aus);
    return a;
}

}  // namespace

// Each device goes into trees of its own.
class Reglerdatenbaeume : public Reglerdaten
{
protected:
    void neue_Baeume()
    {
        lirvo = new Lirvo_Tree(rahmen, nullptr);
        morsk = new Morsk_Tree(rahmen, nullptr);
        pontor = new Pontor_Tree(rahmen, nullptr);
        textfo = new TextFo_Tree(rahmen, nullptr);
    }
};

// Three devices that take every part of the import: the functions of every
// kind with their values, parameters, switches and groups (device 135), the
// bus inputs and outputs (141), the Mirsa devices (143).
TEST_F(Reglerdatenbaeume, EveryItemOfTheFourTreesIsUnchanged)
{
    struct Fall
    {
        const char* geraet;
        Bildtext bild;
        // Items and SHA-256 of the touch, controller, interface-device and
        // text-page trees.
        Abdruck erwartet[4];
    };
    const Fall faelle[] = {
        {"135",
         geraet_gross(),
         {{5090, "f67b6d602c44f1631b5c4354b0cbb5a8c08165d43eb59733cc35c05e9b469254"},
          {5112, "2319548e1fe9e797af27da4802af39cec57c9ae5a9176882bb377a4bb7d55ccb"},
          {5322, "ed15e78827d4548b0b4b544b9dd8a88109932a62d0413d16b270a751c18c1db4"},
          {4293, "24033690b57da9055e9f46beb8c44c2b865fcd07377fd125de80c63421add5ac"}}},
        {"141",
         bus_141(),
         {{154, "358b43338f7a36042cd8911ce724484cd56922f9b716bbb5cb4b5fe29516df46"},
          {151, "22a0d5b7c8e5d1d13dae2938ac3983e6a31e2748e2eda07e05ec2a60a33b4ba7"},
          {361, "3595c3ea9613a7d0bea107903287bc22d9b45fcf2e04786d9b914d7638f88bc0"},
          {120, "abd8e60c082f953a654cb83b601bab801a332f5866ce69892660d470877d509c"}}},
        {"143",
         mirsa_143(),
         {{250, "05fceea34167d6df1d6b575aa92ffd80afb72e7cbd53d8688d673ddb87cc9374"},
          {248, "59843abb7e94218dc7794bb78236d8cf083fabc4a8f1c398d747f91a78553e6f"},
          {458, "86f60a24958101bbf5d1294f35cd4526da61a63e70cedb9647da25235632e15e"},
          {205, "2eed18cde1d80f538ea197d823115b0937deea78b0e3d6dd0d46cd55dd67b3cf"}}},
    };
    for (const Fall& f : faelle) {
        neue_Baeume();
        ASSERT_EQ(importiere(f.bild.text), nullptr) << f.geraet;
        const myTrees* baeume[4] = {lirvo, morsk, pontor, textfo};
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(std::string("device ") + f.geraet + ", tree " + std::to_string(b));
            const Abdruck a = abdruck(*baeume[b], tmp.path());
            EXPECT_EQ(a.anzahl, f.erwartet[b].anzahl);
            EXPECT_EQ(a.sha, f.erwartet[b].sha);
        }
    }
}
