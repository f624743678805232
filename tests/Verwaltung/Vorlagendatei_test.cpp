#include "Basis/Ziparchiv.h"
#include "Objekt/Vorlagendaten.h"
#include "Verwaltung/Vorlagendatei.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>
#include <string>
#include <vector>

namespace Vorlagendatei_test {

namespace {

using Bytes = std::vector<uint8_t>;

Speicherdatei::Bytes bytes_von(const std::string& s)
{
    return std::make_shared<const std::vector<unsigned char>>(s.begin(), s.end());
}

std::string text_von(const Speicherdatei& d)
{
    return std::string(d.get_Bytes()->begin(), d.get_Bytes()->end());
}

std::unique_ptr<wxXmlDocument> vorlagendokument()
{
    auto doc = std::make_unique<wxXmlDocument>();
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "HV-Vazarizi_Template");
    root->AddAttribute("Version", "1.0");
    root->AddAttribute("v", "1.31.0");
    for (const char* n : {"globale_Einstellungen", "FKT", "Werte", "Seiten"})
        root->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, n));
    doc->SetRoot(root);
    return doc;
}

wxString xml_text(const wxXmlDocument& doc)
{
    wxMemoryOutputStream s;
    EXPECT_TRUE(doc.Save(s, 2));
    std::string t(s.GetLength(), '\0');
    s.CopyTo(t.data(), t.size());
    return wxString::FromUTF8(t);
}

std::vector<ziparchiv::Eintrag> eintraege_von(const wxString& datei)
{
    const std::string b = hvtest::read_file(datei);
    std::vector<ziparchiv::Eintrag> e;
    wxString fehler;
    EXPECT_TRUE(ziparchiv::lese(reinterpret_cast<const uint8_t*>(b.data()), b.size(), e, fehler)) << fehler;
    return e;
}

// The archive written into `out`, read as a template file's bytes.
bool lies_Archiv(wxMemoryOutputStream& out, Vorlagendaten& r, wxString& fehler)
{
    Bytes b(out.GetLength());
    out.CopyTo(b.data(), b.size());
    return read_Vorlagenarchiv(r, b.data(), b.size(), fehler);
}

std::vector<wxString> namen(const std::vector<ziparchiv::Eintrag>& e)
{
    std::vector<wxString> n;
    for (const auto& x : e)
        n.push_back(x.name);
    return n;
}

// Writing and reading back keeps the description (non-ASCII, line breaks),
// the document and every picture byte for byte, each in its list and order;
// the archive holds exactly the entries in their order, with the comment.
TEST(Vorlagendatei, RoundTrip)
{
    hvtest::TempDir dir;
    Vorlagendaten v;
    v.Beschreibung = wxString::FromUTF8("Heizkreis für Büro\nzweite Zeile\r\n\t€ – ☃");
    v.Dokument = XmlDokument::aus(vorlagendokument());
    std::string png(3000, '\0');
    for (size_t i = 0; i < png.size(); ++i)
        png[i] = char(i * 31);
    v.add_Datei(std::make_unique<Speicherdatei>("Symb1.png", bytes_von(png)), 0);
    v.add_Datei(std::make_unique<Speicherdatei>("a.svg", bytes_von("<svg/>")), 1);
    v.add_Datei(std::make_unique<Speicherdatei>("a.svg", bytes_von("<svg x='1'/>")), 0);
    wxString fehler;
    ASSERT_TRUE(write_Vorlagendatei(v, dir.path() + "/Heizung", fehler)) << fehler;
    const wxString datei = dir.file("Heizung.hlv");
    ASSERT_TRUE(wxFileName::FileExists(datei));

    EXPECT_EQ(namen(eintraege_von(datei)),
              (std::vector<wxString>{"Heizung.xml", "readme.txt", "Symbols/Symb1.png", "Symbols/a.svg", "Images/a.svg"}));
    const std::string roh = hvtest::read_file(datei);
    EXPECT_EQ(ziparchiv::kommentar(reinterpret_cast<const uint8_t*>(roh.data()), roh.size()), "HV-Vazarizi Vorlage");
    wxMemoryInputStream in(roh.data(), roh.size());
    wxZipInputStream zip(in);
    for (std::unique_ptr<wxZipEntry> z(zip.GetNextEntry()); z; z.reset(zip.GetNextEntry()))
        EXPECT_EQ(z->GetMethod(), wxZIP_METHOD_STORE) << z->GetName();
    const auto e = eintraege_von(datei);
    const std::string xml(e[0].daten.begin(), e[0].daten.end());
    EXPECT_EQ(xml.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_NE(xml.find("\n  <globale_Einstellungen/>"), std::string::npos) << xml;
    EXPECT_EQ(std::string(e[1].daten.begin(), e[1].daten.end()), std::string(v.Beschreibung.utf8_str()));

    Vorlagendaten r;
    ASSERT_TRUE(read_Vorlagendatei(r, datei, fehler)) << fehler;
    EXPECT_EQ(r.Beschreibung, v.Beschreibung);
    ASSERT_TRUE(r.Dokument);
    EXPECT_FALSE(r.Dokument->toolkit());  // read in place
    EXPECT_EQ(xml_text(*r.Dokument->als_Toolkit()), xml_text(*v.Dokument->toolkit()));
    ASSERT_TRUE(r.get_Symboldateien());
    EXPECT_EQ(r.get_Symboldateien()->get_Name(), "Symb1.png");
    EXPECT_EQ(text_von(*r.get_Symboldateien()), png);
    ASSERT_TRUE(r.get_Symboldateien()->get_next());
    EXPECT_EQ(text_von(*r.get_Symboldateien()->get_next()), "<svg x='1'/>");
    EXPECT_FALSE(r.get_Symboldateien()->get_next()->get_next());
    ASSERT_TRUE(r.get_Bilddateien());
    EXPECT_EQ(text_von(*r.get_Bilddateien()), "<svg/>");
    EXPECT_FALSE(r.get_Bilddateien()->get_next());
    EXPECT_EQ(r.find_Datei("a.svg", 1), r.get_Bilddateien());
}

// The template name is the base's last component without its extension; no
// description gives no "readme.txt", no document no XML entry, and reading
// such files leaves those parts empty.
TEST(Vorlagendatei, NamesAndOptionalEntries)
{
    hvtest::TempDir dir;
    Vorlagendaten v;
    v.Dokument = XmlDokument::aus(vorlagendokument());
    wxString fehler;
    ASSERT_TRUE(write_Vorlagendatei(v, dir.path() + "/neu/Anlage.alt", fehler)) << fehler;
    EXPECT_EQ(namen(eintraege_von(dir.file("neu/Anlage.alt.hlv"))), std::vector<wxString>{"Anlage.xml"});
    Vorlagendaten r;
    ASSERT_TRUE(read_Vorlagendatei(r, dir.file("neu/Anlage.alt.hlv"), fehler)) << fehler;
    EXPECT_TRUE(r.Beschreibung.empty());
    EXPECT_TRUE(r.Dokument);

    Vorlagendaten leer;
    leer.Beschreibung = "x";
    ASSERT_TRUE(write_Vorlagendatei(leer, dir.path() + "/Leer", fehler)) << fehler;
    EXPECT_EQ(namen(eintraege_von(dir.file("Leer.hlv"))), std::vector<wxString>{"readme.txt"});
    Vorlagendaten r2;
    ASSERT_TRUE(read_Vorlagendatei(r2, dir.file("Leer.hlv"), fehler)) << fehler;
    EXPECT_FALSE(r2.Dokument);
    EXPECT_EQ(r2.Beschreibung, "x");
}

// A folder that cannot be made, or a file that cannot be written, is reported;
// an older file of the name stays as it was.
TEST(Vorlagendatei, FailedWritesAreReported)
{
    hvtest::TempDir dir;
    Vorlagendaten v;
    v.Beschreibung = "neu";
    wxString fehler;
    EXPECT_FALSE(write_Vorlagendatei(v, dir.path() + "/a/b/Heizung", fehler));
    EXPECT_EQ(fehler, wxString::Format(wxString::FromUTF8("Das Verzeichnis \"%s\" konnte nicht angelegt werden."),
                                       dir.path() + "/a/b"));
    dir.write("Heizung.hlv", "alt");
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(wxFileName::Mkdir(dir.path() + "/Ort.hlv"));
    EXPECT_FALSE(write_Vorlagendatei(v, dir.path() + "/Ort", fehler));
    EXPECT_EQ(fehler, wxString::Format(wxString::FromUTF8("Die Datei \"%s\" konnte nicht geschrieben werden."),
                                       dir.path() + "/Ort.hlv"));
    EXPECT_EQ(hvtest::read_file(dir.file("Heizung.hlv")), "alt");
}

// Archives of other ZIP tools: a folder entry is skipped, a deeper picture
// keeps its file name, an XML entry anywhere is the document, and the
// description's name is compared exactly.
TEST(Vorlagendatei, ReadsForeignArchivesByTheEntryRules)
{
    wxMemoryOutputStream out;
    {
        wxZipOutputStream zip(out, 6);
        zip.PutNextDirEntry("Symbols/");
        auto eintrag = [&](const char* name, const std::string& daten) {
            zip.PutNextEntry(name);
            zip.Write(daten.data(), daten.size());
        };
        eintrag("Symbols/sub/a.png", "AAA");
        eintrag("Symbols/plan.xml", "<HV-Vazarizi_Template Version=\"1.0\"/>");
        eintrag("README.TXT", "nicht");
        eintrag("Images/b.gif", "BB");
        eintrag("sonst.bin", "x");
        zip.Close();
    }
    Vorlagendaten r;
    wxString fehler;
    ASSERT_TRUE(lies_Archiv(out, r, fehler)) << fehler;
    ASSERT_TRUE(r.Dokument);
    EXPECT_EQ(r.Dokument->GetRoot()->GetName(), "HV-Vazarizi_Template");
    EXPECT_TRUE(r.Beschreibung.empty());
    ASSERT_TRUE(r.get_Symboldateien());
    EXPECT_EQ(r.get_Symboldateien()->get_Name(), "a.png");
    EXPECT_FALSE(r.get_Symboldateien()->get_next());
    ASSERT_TRUE(r.get_Bilddateien());
    EXPECT_EQ(r.get_Bilddateien()->get_Name(), "b.gif");
}

// The template's document keeps every blank of its texts, as a project file
// does: a kept object of a kind this program does not know comes back as it
// was, whatever its texts begin or end with and wherever the parser's reads
// cut them; the writer's layout between elements is not a text.
TEST(Vorlagendatei, TextsKeepEveryBlank)
{
    const std::string lang(2500, ' ');
    const std::vector<std::string> texte = {std::string(959, ' '), lang + "Wert" + lang, "\n\t  zwei Zeilen\n  ",
                                            "  vor &amp; nach  "};
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HV-Vazarizi_Template Version=\"1.0\">\n"
                      "  <Seiten>\n    <Seite_1>\n      <Objekte>\n";
    for (size_t i = 0; i < texte.size(); ++i)
        xml += "        <Objekt_" + std::to_string(i) + " Objekt_Typ=\"Unbekannt\"><Notiz>" + texte[i] +
               "</Notiz></Objekt_" + std::to_string(i) + ">\n";
    xml += "      </Objekte>\n    </Seite_1>\n  </Seiten>\n</HV-Vazarizi_Template>\n";
    wxMemoryOutputStream out;
    {
        wxZipOutputStream zip(out, 6);
        zip.PutNextEntry("plan.xml");
        zip.Write(xml.data(), xml.size());
        zip.Close();
    }
    Vorlagendaten r;
    wxString fehler;
    ASSERT_TRUE(lies_Archiv(out, r, fehler)) << fehler;
    ASSERT_TRUE(r.Dokument);
    XmlKnoten objekte = r.Dokument->GetRoot()->GetChildren()->GetChildren()->GetChildren();
    ASSERT_EQ(objekte->GetName(), "Objekte");
    // The layout between the elements is no text node.
    EXPECT_EQ(objekte->GetChildren()->GetType(), wxXML_ELEMENT_NODE);
    std::vector<std::string> gelesen;
    for (XmlKnoten o = objekte->GetChildren(); o; o = o->GetNext())
        gelesen.push_back(o->GetChildren()->GetNodeContent().utf8_string());
    std::vector<std::string> erwartet = texte;
    erwartet.back() = "  vor & nach  ";
    EXPECT_EQ(gelesen, erwartet);
}

// A damaged or hostile file is refused with a reason and leaves the record
// as it was.
TEST(Vorlagendatei, DamagedFilesChangeNothing)
{
    hvtest::TempDir dir;
    Vorlagendaten v;
    v.Dokument = XmlDokument::aus(vorlagendokument());
    v.Beschreibung = "b";
    v.add_Datei(std::make_unique<Speicherdatei>("xx.png", bytes_von("PNG")), 0);
    wxString fehler;
    ASSERT_TRUE(write_Vorlagendatei(v, dir.path() + "/T", fehler)) << fehler;
    const std::string gut = hvtest::read_file(dir.file("T.hlv"));

    std::string boese = gut;
    for (size_t p = boese.find("Symbols/xx.png"); p != std::string::npos; p = boese.find("Symbols/xx.png", p))
        boese.replace(p, 14, "Symbols/../.pn");
    std::string kaputtes_xml = gut;
    const size_t root = kaputtes_xml.find("<HV-Vazarizi_Template");
    ASSERT_NE(root, std::string::npos);
    kaputtes_xml[root] = '>';  // same length; the CRC no longer fits either
    struct Fall
    {
        const char* name;
        std::string inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"truncated", gut.substr(0, gut.size() - 30), "Die Datei ist kein lesbares ZIP-Archiv."},
        {"parent folder", boese, "Das Archiv enthält den unzulässigen Eintrag \"Symbols/../.pn\"."},
        {"not a zip", "<HV-Vazarizi_Template/>", "Die Datei ist kein lesbares ZIP-Archiv."},
        {"damaged entry", kaputtes_xml, "Die Datei ist kein lesbares ZIP-Archiv."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const wxString datei = dir.write(wxString(f.name) + ".hlv", f.inhalt);
        Vorlagendaten r;
        r.Beschreibung = "vorher";
        EXPECT_FALSE(read_Vorlagendatei(r, datei, fehler));
        EXPECT_EQ(fehler, wxString::FromUTF8(f.meldung));
        EXPECT_EQ(r.Beschreibung, "vorher");
        EXPECT_FALSE(r.Dokument);
        EXPECT_FALSE(r.get_Symboldateien());
    }
    Vorlagendaten r;
    EXPECT_FALSE(read_Vorlagendatei(r, dir.file("fehlt.hlv"), fehler));
    EXPECT_EQ(fehler, wxString::Format(wxString::FromUTF8("Die Datei \"%s\" konnte nicht geöffnet werden."),
                                       dir.file("fehlt.hlv")));
}

// XML that is not well-formed is refused, as is a page nested past the bound.
TEST(Vorlagendatei, BadDocumentsAreRefused)
{
    auto archiv_mit = [](const std::string& xml) {
        ziparchiv::Schreiber zip;
        zip.add("T.xml", xml.data(), xml.size());
        Bytes b;
        zip.abschliessen("", b);
        return b;
    };
    const Bytes kaputt = archiv_mit("<HV-Vazarizi_Template><a></HV-Vazarizi_Template>");
    Vorlagendaten r;
    wxString fehler;
    EXPECT_FALSE(read_Vorlagenarchiv(r, kaputt.data(), kaputt.size(), fehler));
    EXPECT_EQ(fehler, wxString::FromUTF8("Der Eintrag \"T.xml\" ist kein lesbares XML."));
    std::string tief = "<HV-Vazarizi_Template><g/><f/><w/><Seiten><Seite_0 Name=\"S\"><Objekte>";
    for (int i = 0; i < 70; ++i)
        tief += "<Objekt_0 Objekt_Typ=\"Gruppe_Obj\"><Childs>";
    for (int i = 0; i < 70; ++i)
        tief += "</Childs></Objekt_0>";
    tief += "</Objekte></Seite_0></Seiten></HV-Vazarizi_Template>";
    const Bytes zu_tief = archiv_mit(tief);
    EXPECT_FALSE(read_Vorlagenarchiv(r, zu_tief.data(), zu_tief.size(), fehler));
    EXPECT_TRUE(fehler.Contains("\"S\"")) << fehler;
    EXPECT_FALSE(r.Dokument);
}

// A template's document is read in the encoding it declares as a project file
// is: UTF-8 under its usual spellings, read in place or through the toolkit,
// keeps every character; one the toolkit would read wrongly is refused.
TEST(Vorlagendatei, TheDeclaredEncodingIsReadAsInAProject)
{
    auto archiv_mit = [](const std::string& kodierung, const std::string& name, const std::string& dazu) {
        const std::string xml = "<?xml version=\"1.0\" encoding=\"" + kodierung + "\"?>" + dazu +
                                "<HV-Vazarizi_Template><g/><f/><w/><Seiten><Seite_0 Name=\"" + name +
                                "\"/></Seiten></HV-Vazarizi_Template>";
        ziparchiv::Schreiber zip;
        zip.add("T.xml", xml.data(), xml.size());
        Bytes b;
        zip.abschliessen("", b);
        return b;
    };
    const struct
    {
        Bytes archiv;
        const char* fehler;
    } faelle[] = {
        {archiv_mit("utf8", "Kessel \xC3\xA4\xC3\x9F\xE2\x82\xAC", ""), ""},
        {archiv_mit("UTF8", "Kessel \xC3\xA4\xC3\x9F\xE2\x82\xAC", "<!-- a & b -->"), ""},
        {archiv_mit("EUC-JP", "\xA4\xA2", ""),
         "Die Projektdatei ist in der Zeichenkodierung \"EUC-JP\" geschrieben, die das Programm nicht lesen kann, "
         "und wird nicht geladen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fehler);
        Vorlagendaten r;
        wxString fehler;
        ASSERT_EQ(read_Vorlagenarchiv(r, f.archiv.data(), f.archiv.size(), fehler), !*f.fehler);
        EXPECT_EQ(fehler, wxString::FromUTF8(f.fehler));
        if (*f.fehler) {
            EXPECT_FALSE(r.Dokument);
            continue;
        }
        ASSERT_TRUE(r.Dokument);
        XmlKnoten seite = r.Dokument->GetRoot().GetChildren();
        for (int i = 0; i < 3; ++i)
            seite = seite.GetNext();
        EXPECT_EQ(seite.GetChildren().GetAttribute("Name"), wxString::FromUTF8("Kessel äß€"));
    }
}

// Only the kinds 0 and 1 take a file.
TEST(Vorlagendaten, AddDateiKinds)
{
    Vorlagendaten v;
    v.add_Datei(std::make_unique<Speicherdatei>("a", bytes_von("1")), 2);
    v.add_Datei(std::make_unique<Speicherdatei>("b", bytes_von("1")), -1);
    EXPECT_FALSE(v.get_Symboldateien());
    EXPECT_FALSE(v.get_Bilddateien());
    for (int i = 0; i < 3; ++i)
        v.add_Datei(std::make_unique<Speicherdatei>(wxString::Format("s%d", i), bytes_von("1")), 0);
    int n = 0;
    for (const Speicherdatei* d = v.get_Symboldateien(); d; d = d->get_next())
        EXPECT_EQ(d->get_Name(), wxString::Format("s%d", n++));
    EXPECT_EQ(n, 3);
}

}  // namespace

}  // namespace Vorlagendatei_test
