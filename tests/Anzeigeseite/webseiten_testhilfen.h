/*
 * Builds two filled web pages and holds, for each, the HTML text that its export is expected to
 * give. Each fill function and the HTML constant after it form a pair: a changed text, colour,
 * position or list order in one needs the matching change in the other. The objects are made by
 * one template and chained into the page's list in a fixed order, which the pos numbers in the
 * HTML follow. The picture writers supply the backgrounds, whose width and height also enter the
 * expected text. The last function joins these steps into a saved project, so that tests can start
 * from a file on disk.
 */
#pragma once
// Fixture pages of the two web page families and the exact web pages they
// export: an online schema on a 200 x 100 GIF with a free text, a value and an
// opaque right-aligned value; a monitoring page "Heizung" on a 300 x 200 PNG
// with a text, the sample time, a link and a digital and an analog value.
// The texts use DejaVu Sans, which the machine has (scripts/setup).
// Objects of other classes between them take no number.
#include "Familien/Quendel/Onlineschema_Quendel.h"
#include "support/projektfenster.h"
#include "Familien/Oriel/Oriel_Mon_Seite.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Objektliste.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"
#include "Familien/Quendel/Quendel_Obj.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/quantize.h>
#include <wx/xml/xml.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace webtest {

using Attribute = std::vector<std::pair<std::string, std::string>>;

// Copies the attributes in document order, so comparing two results also compares the order. A
// node without attributes gives an empty vector; the node itself must not be null.
inline Attribute objtest_attribute(const wxXmlNode* n)
{
    Attribute r;
    for (wxXmlAttribute* a = n->GetAttributes(); a; a = a->GetNext())
        r.emplace_back(a->GetName().utf8_string(), a->GetValue().utf8_string());
    return r;
}

// A one-colour GIF, padded behind its end to `groesse` bytes when given.
inline wxString schreibe_gif(const wxString& pfad, int w, int h, long groesse = 0)
{
    // With the FULL flag missing parent folders are made too, and a folder that already exists is
    // no error.
    wxFileName::Mkdir(wxFileName(pfad).GetPath(), 0777, wxPATH_MKDIR_FULL);
    wxImage bild(w, h);
    bild.SetRGB(wxRect(0, 0, w, h), 10, 120, 200);
    // The GIF writer takes only pictures with a palette.
    wxImage mit_Palette;
    // At most 256 colours, the limit of a GIF palette. The flag makes the quantizer fill the
    // target image, palette included; the null pointer declines the separate 8-bit pixel data.
    EXPECT_TRUE(wxQuantize::Quantize(bild, mit_Palette, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE));
    EXPECT_TRUE(mit_Palette.SaveFile(pfad, wxBITMAP_TYPE_GIF));
    if (groesse > 0) {
        // Append mode keeps the picture that was just saved; Length gives its size so far. With
        // 1000 asked for and 300 written, 700 zero bytes follow.
        wxFFile f(pfad, "ab");
        const long fehlt = groesse - long(f.Length());
        EXPECT_GE(fehlt, 0);
        // When the picture is already larger than the wanted size, the expectation above fails but
        // the run goes on. The clamp to 0 then keeps the negative difference from becoming a huge
        // size_t.
        const std::string fuell(size_t(std::max(0L, fehlt)), '\0');
        f.Write(fuell.data(), fuell.size());
    }
    return pfad;
}

// xmllint's verdict on a file; skipped when it is missing.
inline void erwarte_wohlgeformt(const wxString& datei)
{
    // GTEST_SKIP returns from this helper only: the calling test is marked as skipped but carries
    // on with its next statement. It is also why the helper returns void.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed (scripts/setup installs libxml2-utils)";
    // noout suppresses the parsed document and nonet forbids fetching the DTD that the pages name.
    // No validation is asked for, so the exit status speaks for well-formedness alone. The quotes
    // hold a path with spaces together.
    const std::string befehl = "xmllint --noout --nonet '" + datei.utf8_string() + "' 2>&1";
    EXPECT_EQ(std::system(befehl.c_str()), 0) << datei;
}

// Unlike the GIF, a PNG needs no palette, so the picture is saved as it is. The PNG handler of
// wxImage must be registered beforehand, or SaveFile fails. The path is returned even then, as
// EXPECT does not stop the test.
inline wxString schreibe_png(const wxString& pfad, int w, int h)
{
    wxFileName::Mkdir(wxFileName(pfad).GetPath(), 0777, wxPATH_MKDIR_FULL);
    wxImage bild(w, h);
    bild.SetRGB(wxRect(0, 0, w, h), 200, 220, 240);
    EXPECT_TRUE(bild.SaveFile(pfad, wxBITMAP_TYPE_PNG));
    return pfad;
}

// Makes an object on the heap with the fields that all the text objects here share; what is
// special to a class is set by the caller afterwards. Nothing here deletes the object. The colour
// has red in its lowest byte: 0xFF8040 appears as rgb(64,128,255) in the expected page. The font
// string carries style and point size, as in "DejaVu Sans Bold 10".
template <class T>
T* text(int x, int y, const char* schrift, uint32_t farbe)
{
    auto* t = new T();
    t->x_l = x;
    t->y_o = y;
    t->font = wxString(schrift);
    t->font_colour = farbe;
    return t;
}

// Links the objects as the page's list, in this order.
inline void setze_Objekte(Anzeigeseite& s, const std::vector<Objekt*>& objekte)
{
    // Written as i + 1 < size because size() - 1 would wrap around for an empty vector. The last
    // object's successor is not touched, so it must come in without one.
    for (size_t i = 0; i + 1 < objekte.size(); ++i)
        objekte[i]->set_next(objekte[i + 1]);
    s.get_aktuelle_Liste()->set_first(objekte.empty() ? nullptr : objekte[0]);
}

// The page must already stand on a picture 200 wide and 100 high for the expected HTML to fit: the
// right-aligned value at x = 150 becomes right:50px, which is 200 - 150.
inline void fuelle_Onlineschema(Onlineschema_Quendel& s)
{
    s.set_Name("Schema");
    // The quotes here, the backslashes in the path and the "-->" in the link text are chosen to
    // need escaping inside the exported script.
    s.set_Titel("Anlage \"Nord\"");
    s.set_Grafikpfad_amQuendel(0);
    s.set_Grafikpfad("C:\\bilder\\anlage.gif");
    // A choice, not a number of seconds: 2 stands in the expected page as an AutoRefreshTime of
    // 45.
    s.set_Refresh_Zeit(2);
    // Left as it is, "-->" would end the HTML comment around the script early. The expected text
    // therefore has \x2D for the second hyphen and \x3C for the "<".
    s.set_Refresh_Link("--> jetzt <");
    auto* frei = text<Quendel_Obj>(120, 40, "DejaVu Sans Bold 10", 0x0000FF);
    frei->Sondertype = Quendel_Obj::FREITEXT;
    frei->Text = "Kessel & <Haus>";
    auto* wert = text<CAN_Quendel_Obj>(10, 60, "DejaVu Sans 12", 0xFF8040);
    // Node, index and subindex become the placeholder $X10200520: index 0x2010 with its low byte
    // first (10 20), then subindex 05, then node 32 as hex 20. The sample text "20,0" does not
    // reach the page.
    wert->can_knoten = 32;
    wert->can_index = 0x2010;
    wert->can_subindex = 5;
    wert->VorText = "T1: ";
    wert->Text = "20,0";
    auto* rechts = text<CAN_Quendel_Obj>(150, 80, "DejaVu Sans Italic 9", 0);
    rechts->can_knoten = 1;
    rechts->can_index = 0x0123;
    rechts->can_subindex = 2;
    // With 0 here the expected placeholder starts with a small x, $x23010201, while the value
    // above keeps the default and gets a capital X.
    rechts->Einheit = 0;
    rechts->align = 1;
    // Together with back_colour this gives the rule for #pos2 its background entry, which the
    // other two rules lack.
    rechts->invisible = 0;
    rechts->back_colour = 0xFFFFFF;
    // The literal is split because a hex escape takes in every hex digit that follows, and the C
    // would become part of it.
    rechts->NachText = wxString::FromUTF8(" \xC2\xB0"
                                          "C");
    // The rectangle sits between the texts on purpose: wert must still become pos1 and rechts
    // pos2.
    setze_Objekte(s, {frei, new Rectangle_Obj(), wert, rechts});
}

// Compared as exact text, so blanks, line ends and the missing newline after the last tag count.
// Width and Height come from the background picture, the pos rules from the objects in list order.
inline const std::string ONLINESCHEMA_HTML =
    "<!--2.0-->\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
    "<head>\n"
    "<meta http-equiv=\"content-type\" content=\"text/html;charset=utf-8\" />\n"
    "<style type=\"text/css\">\n"
    "  body {font-size: 14px; font-family: Verdana, Arial, Helvetica, sans-serif; background-repeat: no-repeat; "
    "background-color: transparent; background: transparent; margin: 0px; padding: 0px;}\n"
    "  #frame {text-align: left; vertical-align: top; position: relative; margin-left: 0;}\n"
    "\n"
    "/*########## CSS-ID: Positionen und Darstellung der Anzeigeparameter ##########*/\n"
    "#pos0{position:absolute; font-family: DejaVu Sans; font-size: 10pt; color: rgb(255,0,0); font-style: normal; "
    "font-weight: bold; text-align: left; top:40px; left:120px; }\n"
    "#pos1{position:absolute; font-family: DejaVu Sans; font-size: 12pt; color: rgb(64,128,255); font-style: normal; "
    "font-weight: normal; text-align: left; top:60px; left:10px; }\n"
    "#pos2{position:absolute; font-family: DejaVu Sans; font-size: 9pt; color: rgb(0,0,0); background: "
    "rgb(255,255,255); "
    "font-style: italic; font-weight: normal; text-align: right; top:80px; right:50px; }\n"
    "</style>\n"
    "<script type=\"text/javascript\">\n"
    "<!--\n"
    " var Title =\"Anlage \\\"Nord\\\"\";  // Titeltext im Browserfenster\n"
    " var GraphicFile = \"C:\\\\bilder\\\\anlage.gif\";  // Pfad der Grafikdatei\n"
    " var Width = \"200px\";\n"
    " var Height = \"100px\";\n"
    " \n"
    "//### Intervallzeit [in Sekunden] fr eine automatische Aktualisierung der Messwerte: ###\n"
    "//### < \"30\" = keine automatische Aktualisierung ###\n"
    "//==================================================\n"
    " var AutoRefreshTime = \"45\";\n"
    "\n"
    "//### Linktext f\xC3\xBCr manuelle Aktualisierung der Messwerte: ###\n"
    "//### \"\" = kein Link f\xC3\xBCr manuelle Aktualisierung ###\n"
    "//==================================================\n"
    " var RefreshLink =\"-\\x2D> jetzt \\x3C\";\n"
    " \n"
    " function set_dimenson_para (){\n"
    " document.getElementById(\"frame\").style.width = Width;\n"
    " document.getElementById(\"frame\").style.height = Height;\n"
    " }\n"
    " -->\n"
    "</script>\n"
    " \n"
    " </head>\n"
    " <body onload=\"set_dimenson_para ()\">\n"
    " <div id=\"frame\">\n"
    " <!--########## Definitionen der Anzeigeparameter ##########-->\n"
    "<div id=\"pos0\">Kessel &amp; &lt;Haus&gt;</div>\n"
    "<div id=\"pos1\">T1: $X10200520</div>\n"
    "<div id=\"pos2\">$x23010201 \xC2\xB0"
    "C</div>\n"
    "</div>\n"
    "</body>\n"
    "</html>";

// Needs a page on a picture 300 wide: temp at x = 280 is expected as right:20px, and the width
// also stands in the style for the frame.
inline void fuelle_Monitoring(Oriel_Mon_Seite& s)
{
    // The name, not the title, gives the picture's file name in the expected page, Heizung.png;
    // the title appears escaped in the title and h1 elements.
    s.set_Name("Heizung");
    s.set_Titel("Heizung <1>");
    s.set_Systemnr("12-34");
    // Again a choice and not a time: 0 is expected as a timeout of 10.
    s.set_Refresh_Zeit(0);
    s.set_String_Ein("Ein");
    s.set_String_Aus("Aus");
    auto* kessel = text<Oriel_Mon_Obj>(20, 30, "DejaVu Sans Bold 10", 0x0000FF);
    kessel->Sondertype = Oriel_Mon_Obj::TEXT;
    kessel->Text = "Kessel";
    auto* zeit = text<Oriel_Mon_Obj>(20, 50, "DejaVu Sans 9", 0);
    zeit->Sondertype = Oriel_Mon_Obj::ABTASTZEIT;
    auto* link = text<Oriel_Mon_Obj>(20, 70, "DejaVu Sans 9", 0xFF0000);
    link->Sondertype = Oriel_Mon_Obj::LINK;
    link->Text = "Hilfe";
    // For a link this field holds the target, not a text behind it. Its & must come out as &amp;
    // in the href.
    link->NachText = "hilfe.html?a=1&b=2";
    auto* pumpe = text<CAN_Oriel_Mon_Obj>(150, 30, "DejaVu Sans 10", 0);
    pumpe->Syntax = "d7";
    // Marks the value as digital, which adds d="d" to its element; temp keeps the default and has
    // no such attribute.
    pumpe->Analog_Digital = 1;
    pumpe->VorText = "Pumpe ";
    auto* temp = text<CAN_Oriel_Mon_Obj>(280, 100, "DejaVu Sans 11", 0);
    temp->Syntax = "a3";
    temp->VorText = "T: ";
    temp->NachText = wxString::FromUTF8(" \xC2\xB0"
                                        "C");
    temp->align = 1;
    temp->invisible = 0;
    temp->back_colour = 0xC0C0C0;
    setze_Objekte(s, {kessel, zeit, new Rectangle_Obj(), link, pumpe, temp});
}

// The values carry their Syntax ("d7", "a3") both as the val attribute and as the visible text,
// with the texts before and after in vt and nt. The sample time has the fixed word sampletime in
// both places.
inline const std::string MONITORING_HTML =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
    "<head>\n"
    "  <meta http-equiv=\"content-type\" content=\"text/html;charset=utf-8\" />\n"
    "  <title>Heizung &lt;1&gt;</title>\n"
    "  <style type=\"text/css\">\n"
    "  /* algemeine CSS Informationen*/\n"
    "      #values,#frame {width:300px;}\n"
    "\n"
    "  /*########## CSS-ID: Positionen und Darstellung der Anzeigeparameter ##########*/\n"
    "      #pos0{position:absolute; font-family: DejaVu Sans; font-size: 10pt; color: rgb(255,0,0); font-style: "
    "normal; "
    "font-weight: bold; text-align: left; top:30px; left:20px; }\n"
    "      #pos1{position:absolute; font-family: DejaVu Sans; font-size: 9pt; color: rgb(0,0,0); font-style: normal; "
    "font-weight: normal; text-align: left; top:50px; left:20px; }\n"
    "      #pos2{position:absolute; font-family: DejaVu Sans; font-size: 9pt; color: rgb(0,0,255); font-style: normal; "
    "font-weight: normal; text-align: left; top:70px; left:20px; }\n"
    "      #pos3{position:absolute; font-family: DejaVu Sans; font-size: 10pt; color: rgb(0,0,0); font-style: normal; "
    "font-weight: normal; text-align: left; top:30px; left:150px; }\n"
    "      #pos4{position:absolute; font-family: DejaVu Sans; font-size: 11pt; color: rgb(0,0,0); background: "
    "rgb(192,192,192); font-style: normal; font-weight: normal; text-align: right; top:100px; right:20px; }\n"
    "  </style>\n"
    "  <script type=\"text/javascript\">\n"
    "    <!--\n"
    "      var timeout = 10;\n"
    "      var systemnr = \"12-34\";\n"
    "      var ein = \"Ein\";\n"
    "      var aus = \"Aus\";\n"
    "    -->\n"
    "  </script>\n"
    "  <script type=\"text/javascript\" src=\"oriel.js\"></script>\n"
    "  <link type=\"text/css\" rel=\"stylesheet\" href=\"oriel.css\"/>\n"
    " </head>\n"
    " <body>\n"
    "    <div id=\"frame\">\n"
    "      <h1 style=\"text-align:center;\">Heizung &lt;1&gt;</h1>\n"
    "      <div id=\"overall\">\n"
    "        <img src=\"Heizung.png\"/>\n"
    "        <!--########## Definitionen der Anzeigeparameter ##########-->\n"
    "        <div id=\"values\">\n"
    "          <div id=\"pos0\">Kessel</div>\n"
    "          <div id=\"pos1\" val=\"sampletime\">sampletime</div>\n"
    "          <a id=\"pos2\" href=\"hilfe.html?a=1&amp;b=2\">Hilfe</a>\n"
    "          <div id=\"pos3\" val=\"d7\" d=\"d\" vt=\"Pumpe \" nt=\"\">d7</div>\n"
    "          <div id=\"pos4\" val=\"a3\" vt=\"T: \" nt=\" \xC2\xB0"
    "C\">a3</div>\n"
    "        </div>\n"
    "      </div>\n"
    "    </div>\n"
    "</body>\n"
    "</html>";

// Saves the project "demo" into `ordner` (its file `ordner` + "/demo.xml") with the
// filled online schema on `bilder` + "/anlage.gif", then the filled monitoring page
// on `bilder` + "/h.png", then the pages `weitere` adds. False when a step failed.
inline bool speichere_Webprojekt(wxWindow* eltern, const wxString& ordner, const wxString& bilder,
                                 const std::function<void(Projekt&)>& weitere = {})
{
    wxFileName::Mkdir(ordner, 0777, wxPATH_MKDIR_FULL);
    // The project is released at the end of this function, so callers work with the saved file and
    // not with the object.
    auto p = std::make_unique<Projekt>(hvtest::Fensterseite(eltern), wxFileName(ordner, "demo"), nullptr);
    Onlineschema_Quendel* q =
        Onlineschema_Quendel::neu_mit_Bild(wxDefaultPosition, p.get(), schreibe_gif(bilder + "/anlage.gif", 200, 100));
    fuelle_Onlineschema(*q);
    auto* m = new Oriel_Mon_Seite(wxDefaultPosition, schreibe_png(bilder + "/h.png", 300, 200), p.get());
    fuelle_Monitoring(*m);
    // The order fixes the schema as the first page and the monitoring page as the second. If the
    // first add fails, the second is not tried and nothing is saved.
    if (!p->get_Seitenverwaltung()->add_Seite(q, true) || !p->get_Seitenverwaltung()->add_Seite(m, true))
        return false;
    // An empty function counts as false, so the default adds nothing. It runs before saving so
    // that its pages reach the file; it returns nothing, so a failure inside it does not show in
    // the result.
    if (weitere)
        weitere(*p);
    return p->save_xml("", nullptr);
}

}  // namespace webtest
