#pragma once
#include "Basis/XmlZiel.h"
#include "Familien/Oriel/Zugang.h"
// A page of the external Oriel web-monitoring service: one background
// picture with monitoring texts, links and live values, and the settings the
// service needs (title, system number, refresh interval, the texts of a
// digital value). Such pages come only from project files and templates. Every
// save writes the page's element and then its web page,
// "Oriel_Monitoring/Schema <n>/<page>.html" with "<page>.png", "oriel.css"
// and "oriel.js".
#include "Anzeigeseite/Webstil.h"
#include "Anzeigeseite/Webseite.h"
#include "Familien/Oriel/Oriel_Mon_Obj.h"

class Vorlagendaten;
class Oriel_Mon_Seite : public Webseite_mit<Oriel_Mon_Obj>
{
public:
    // A page on the picture at `pfad` (create status -1 when it does not load).
    Oriel_Mon_Seite(const wxPoint& pos, const wxString& pfad, Projekt* projekt);
    ~Oriel_Mon_Seite() override;

    Seitenlisteneintraege page_menu_entries() const override;
    void save_xml(const wxString& projektordner, XmlZiel element, int position, const wxString& text, bool flag,
                  Vorlagendaten* vorlage) override;

    // ---- the web page ----
    Monitoring_Daten sammle_Export() const;
    // Writes "Oriel_Monitoring/Schema <n>/" below the project folder in one
    // step. Without a system number message 4.002 and nothing is written; a
    // page name that cannot name files, or a failed write, is reported too.
    // Nothing without a project folder.
    bool export_web(const wxString& projektordner, int n);

    void set_Systemnr(const wxString& v) { Systemnr = v; }
    void set_String_Ein(const wxString& v) { String_Ein = v; }
    void set_String_Aus(const wxString& v) { String_Aus = v; }
    wxString get_Systemnr() const { return Systemnr; }
    wxString get_String_Ein() const { return String_Ein; }
    wxString get_String_Aus() const { return String_Aus; }

protected:
    const char* Meldung_doppelt() const override { return "4.003"; }
    // The grid shows only while Alt is held.
    bool folgt_Raster() const override { return false; }

private:
    wxString Systemnr;
    wxString String_Ein, String_Aus;
    // The page picture's PNG into `png_Bytes`, made once for the picture's
    // state `png_von` (and once for all pages of a file's picture).
    bool Bild_png();
    uint64_t png_von = 0;
    std::shared_ptr<const std::vector<uint8_t>> png_Bytes;
};
