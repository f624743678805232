#pragma once
// What the exports and the page lists draw, measure and write without a page
// window, for every family: the same code runs in the plain tests (no display,
// the toolkit never started) and in the window tests (GTK under Xvfb), and
// both must give the SHA-256 sums of zeichenproben_summen.h. A sum that
// changes in one binary only means the drawing depends on the display.
//
// The objects come from the conversion fixtures (one page of every class a
// family takes, as saved by the program) and from the classes' defaults.
#include "Anzeigeseite/Seitenbild_PNG.h"
#include "Anzeigeseite/Seitenvorschau.h"
#include "Anzeigeseite/Zeichenflaeche.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Displaybilder.h"
#include "Basis/Meldungsbox.h"
#include "Basis/Rueckfragen.h"
#include "Basis/Systemschrift.h"
#include "Familien/Lirvo/Lirvo_Export.h"
#include "Familien/Morsk/Morsk_Export.h"
#include "Familien/Pontor/Pontor_Webexport.h"
#include "Familien/TextFo/TextFo_Seitensaetze.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "support/temp_dir.h"
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <map>
#include <string>

namespace zeichenprobe {

using Summen = std::map<std::string, std::string>;

inline std::string sha256(const void* daten, size_t n)
{
    std::string hex;
    CryptoPP::SHA256 sha;
    CryptoPP::StringSource(
        static_cast<const CryptoPP::byte*>(daten), n, true,
        new CryptoPP::HashFilter(sha, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex), false)));
    return hex;
}
inline std::string sha256(const std::string& s)
{
    return sha256(s.data(), s.size());
}
inline std::string sha256(const std::vector<uint8_t>& v)
{
    return sha256(v.data(), v.size());
}
// A picture's size, pixels and alpha.
inline std::string sha256(const wxImage& b)
{
    std::string bytes = std::to_string(b.GetWidth()) + "x" + std::to_string(b.GetHeight()) + ":";
    bytes.append(reinterpret_cast<const char*>(b.GetData()), size_t(3 * b.GetWidth() * b.GetHeight()));
    if (b.HasAlpha())
        bytes.append(reinterpret_cast<const char*>(b.GetAlpha()), size_t(b.GetWidth() * b.GetHeight()));
    return sha256(bytes);
}

// The data directory of the build (device fonts, pictures) and the run without
// windows, as a command-line run has them; both as they were afterwards.
class Umgebung
{
public:
    Umgebung() : daten(Datenverzeichnis), ohne(is_ohne_Fenster())
    {
        Datenverzeichnis = HV_DATA_DIR "/";
        set_ohne_Fenster(true);
    }
    ~Umgebung()
    {
        set_ohne_Fenster(ohne);
        Datenverzeichnis = daten;
    }

private:
    wxString daten;
    bool ohne;
};

// A white picture of the given size: a page's background.
inline wxImage weiss(int w, int h)
{
    wxImage b(w, h);
    b.SetRGB(wxRect(0, 0, w, h), 255, 255, 255);
    return b;
}

// The objects of page `seite` of a conversion fixture, as a flat chain; the
// fixtures' pictures ("Symb.png") are a pattern of four colours with alpha in
// the project folder `ordner`.
inline Objekt* lade_Seite(const wxString& datei, int seite, const wxString& ordner)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage muster(64, 48);
    muster.InitAlpha();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const int i = (x / 16 + y / 12) % 4;
            muster.SetRGB(x, y, uint8_t(60 * i), uint8_t(255 - 50 * i), uint8_t(30 + 70 * i));
            muster.SetAlpha(x, y, uint8_t(i == 3 ? 0 : 255 - 40 * i));
        }
    wxFileName::Mkdir(ordner + "/HV-Vazarizi/Symbols", 0777, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(muster.SaveFile(ordner + "/HV-Vazarizi/Symbols/Symb.png", wxBITMAP_TYPE_PNG));
    wxXmlDocument doc;
    if (!doc.Load(HV_SOURCE_DIR "/tests/Verwaltung/daten/" + datei)) {
        ADD_FAILURE() << datei;
        return nullptr;
    }
    Objekt* erstes = nullptr;
    Objekt* letztes = nullptr;
    for (wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext()) {
        if (n->GetName() != "Seiten")
            continue;
        for (wxXmlNode* s = n->GetChildren(); s; s = s->GetNext()) {
            if (s->GetName() != wxString::Format("Seite_%d", seite))
                continue;
            for (wxXmlNode* o = s->GetChildren(); o; o = o->GetNext())
                if (o->GetName() == "Objekte")
                    for (wxXmlNode* e = o->GetChildren(); e; e = e->GetNext())
                        if (Objekt* obj = create_Objekt_from_xml(e, ordner, false, nullptr)) {
                            obj->set_next(nullptr);
                            (letztes ? letztes->next : erstes) = obj;
                            letztes = obj;
                        }
        }
    }
    EXPECT_NE(erstes, nullptr) << datei;
    return erstes;
}

// Default objects of the classes, given attributes added, placed one below the other.
inline Objekt* erzeuge(const std::vector<std::pair<const char*, std::map<wxString, wxString>>>& klassen)
{
    Objekt* erstes = nullptr;
    Objekt* letztes = nullptr;
    int y = 2;
    for (const auto& [typ, attribute] : klassen) {
        wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt");
        e.AddAttribute("x_l", "4");
        e.AddAttribute("y_o", wxString::Format("%d", y));
        e.AddAttribute("x_r", "150");
        e.AddAttribute("y_u", wxString::Format("%d", y + 18));
        for (const auto& [name, wert] : attribute)
            e.AddAttribute(name, wert);
        e.AddAttribute("Objekt_Typ", typ);
        Objekt* o = create_Objekt_from_xml(&e, wxString(), false, nullptr);
        EXPECT_NE(o, nullptr) << typ;
        if (!o)
            continue;
        o->set_next(nullptr);
        (letztes ? letztes->next : erstes) = o;
        letztes = o;
        y += 22;
    }
    return erstes;
}

inline bool alles(const Objekt*)
{
    return true;
}

// The touch page file and its page picture as the touch export writes them.
inline Summen touch(const wxString& datei)
{
    Summen summen;
    hvtest::TempDir tmp;
    Objekt* liste = lade_Seite(datei, 0, tmp.path());
    touchexport::Kontext k;
    k.projektordner = tmp.path();
    k.still = true;
    EXPECT_EQ(touchexport::write_Seite(liste, 0, k), 0);
    for (const char* name : {"LIRVO/1.raw", "HV-Vazarizi/1.png"}) {
        wxFFile f(tmp.file(name), "rb");
        std::vector<uint8_t> bytes(f.IsOpened() ? size_t(f.Length()) : 0);
        if (!bytes.empty())
            f.Read(bytes.data(), bytes.size());
        summen[name] = sha256(bytes);
    }
    wxImage basis;
    summen["Vorschau"] =
        sha256(zeichne_Seitenvorschau(basis, wxBitmap(weiss(800, 480)), liste, 1.0, true, "Seite 1", 1, alles));
    Objektliste::delete_Objekte(liste);
    return summen;
}

// The controller's page block (records and packed background) and the
// background as the toolkit's drawing makes it without a surface.
inline Summen regler(const wxString& datei)
{
    Summen summen;
    hvtest::TempDir tmp;
    Objekt* liste = lade_Seite(datei, 0, tmp.path());
    wxImage grund = weiss(reglerdatei::BREITE, reglerdatei::HOEHE);
    displaybilder::blende(grund, displaybilder::eingebautes_Wasserzeichen(), 104, 0);
    reglerdatei::Inhalt inhalt;
    inhalt.format_FO = true;
    morskexport::Kontext k{{true, false, 0, false}, inhalt.zusaetze, tmp.path()};
    {
        morskexport::Seitenfolge folge(grund, inhalt, 0);
        EXPECT_TRUE(folge.nimm(liste, k));
        EXPECT_TRUE(folge.beende());
    }
    summen["Seitendaten"] = sha256(inhalt.seitendaten);
    summen["Hintergrund"] = sha256(morskexport::render_Hintergrund(liste, wxBitmap(grund), true));
    wxImage basis;
    summen["Vorschau"] = sha256(zeichne_Seitenvorschau(basis, wxBitmap(grund), liste, 1.0, true, "Seite 1", 1, alles));
    Objektliste::delete_Objekte(liste);
    return summen;
}

// The interface device's page picture as its PNG, its page document and script.
inline Summen schnittstelle(const wxString& datei)
{
    Summen summen;
    hvtest::TempDir tmp;
    Objekt* liste = lade_Seite(datei, 0, tmp.path());
    const wxImage bild = Pontor_Seitenbild(liste, 720, 408, true, *wxWHITE);
    wxMemoryOutputStream aus;
    EXPECT_TRUE(touchexport::PNG_Schreiber(bild, PNG_Kodierer::Einstellungen{})(aus));
    std::vector<uint8_t> png(aus.GetLength());
    aus.CopyTo(png.data(), png.size());
    summen["1.png"] = sha256(png);
    Pontor_Seitendaten d;
    d.name = "Alle";
    d.hintergrund = "rgb(255, 255, 255)";
    d.breite = 720, d.hoehe = 408;
    summen["1.html"] = sha256(Pontor_html(d, liste));
    summen["1.cgi"] = sha256(Pontor_cgi(liste, 1));
    summen["Standardschrift"] = sha256(std::string(Pontor_Schrift_skaliert("", 2.0f).utf8_str()));
    Objektliste::delete_Objekte(liste);
    return summen;
}

// The text pages' line records and their page list thumbnail.
inline Summen textseite()
{
    Summen summen;
    Objekt* liste = erzeuge({{"Text_Obj_TextFo", {{"Text", "Vorlauf"}}},
                             {"Value_Obj_TextFo", {{"VorText", "T "}, {"NachText", " C"}}},
                             {"Button_Obj_TextFo", {{"Text", "Ein"}}},
                             {"Link_Obj_TextFo", {{"Text", "Weiter"}}},
                             {"Spacer_Obj_TextFo", {}},
                             {"Line_Obj_TextFo", {}}});
    summen["Seitenblock"] = sha256(tfodatei::Seitenblock(tfodatei::collect_Saetze(liste, nullptr)));
    wxImage basis;
    summen["Vorschau"] =
        sha256(zeichne_Seitenvorschau(basis, wxBitmap(weiss(240, 128)), liste, 1.0, true, "tfo (1)", 1, alles));
    Objektliste::delete_Objekte(liste);
    return summen;
}

// The web texts of the logger's online schema and of the web monitoring, with
// and without a font of their own, drawn on a drawing surface as a page is.
inline Summen webtexte()
{
    Summen summen;
    Objekt* liste = erzeuge({{"Quendel_Obj", {{"Text", "Kessel"}}},
                             {"CAN_Quendel_Obj", {{"Text", "Wert"}, {"font", "Sans Bold 12"}}},
                             {"Oriel_Mon_Obj", {{"Text", "Heizung"}}},
                             {"CAN_Oriel_Mon_Obj", {{"Text", "Wert"}, {"font", "Serif Italic 9"}}}});
    wxBitmap bmp(160, 100, 24);
    Flaechenzeilen z;
    const bool gezeichnet = zeichne_auf_Flaeche(
        bmp, CAIRO_FORMAT_RGB24, [](uint8_t* d, size_t schritt) { std::fill(d, d + schritt * 100, uint8_t(0xFF)); },
        [liste](wxDC& dc) {
            for (Objekt* o = liste; o; o = o->get_next())
                o->draw(dc, false, false, false);
        },
        z);
    EXPECT_TRUE(gezeichnet);
    summen["Flaeche"] = gezeichnet ? sha256(z.daten, z.schritt * 100) : std::string();
    summen["Systemschrift"] = Systemschrift().GetNativeFontInfoDesc().ToStdString();
    Objektliste::delete_Objekte(liste);
    return summen;
}

inline std::string Liste(const Summen& s)
{
    std::string t;
    for (const auto& [name, summe] : s)
        t += "{\"" + name + "\", \"" + summe + "\"},\n";
    return t;
}

}  // namespace zeichenprobe
