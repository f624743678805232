#pragma once
#include "Familien/TextFo/Zugang.h"
// The text line of the text pages: a fixed text in one of the two text-page
// pixel fonts, wrapped at blanks within the 128-pixel-wide page. The page
// stacks its lines: it sets y_o before drawing, and drawing sets y_u. The
// link line of the text pages builds on it.
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

// Gives a line the whole width of a text page, 0 to 124, drawn and held.
void nimm_Seitenbreite(Objekt& zeile);

class Text_Obj_TextFo : public Objekt, public Text_Basis_Qztech
{
public:
    // Text "XXX", font 23, the whole page width 0 to 124.
    Text_Obj_TextFo();
    Text_Obj_TextFo(const Text_Obj_TextFo&) = default;
    ~Text_Obj_TextFo() override = default;
    static Text_Obj_TextFo* Text_Obj_TextFo_named(const wxString& name);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // The line's text (its entry says so).
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    void fill_export_record(std::vector<TextFoExportRecord>& records,
                            GlobaleEinstellungen* einstellungen) override;
    // Type "Text", info the name; the name column is the text (its entry).
    wxString get_ObjVerz_ObjTypStr() override;
    wxString get_ObjVerz_ObjInfoStr() override;
    ZUSAMMENSETZUNG_NAMENSSPALTE_DEKLARATIONEN;

    // Draws the line (text, then the frame and selection rings); returns the
    // text height and sets y_u to y_o + height + 8.
    int draw_Text_line(wxDC& dc, bool selected, bool framed, bool invalid, bool outdated);
    // The text wrapped at blanks into lines at most 116 pixels wide, each
    // placed by the alignment at the anchor; the height goes to *hoehe.
    virtual void draw_Text(wxDC& dc, const wxString& text, int anker_x, int oben, int* hoehe);

    // A font number from a dialog (-1: none chosen) through the undoable
    // setter, kept only while the font part holds a number.
    void set_Schrift(Aenderung& aenderung, int nr);

    // The style the format transfer carries between lines:
    // "Text_Obj_TextFo_prop_align" and "Text_Obj_TextFo_prop_font_size".
    void save_Format();
    void apply_Format();

    // The display lines of a text: [start, end) index ranges and widths.
    struct Zeile
    {
        size_t start, ende;
        int breite;
    };
    static std::vector<Zeile> wrap_Text(const wxString& text, int font_nr);

protected:
    // Of the text part the XML form keeps "font_size", "Text" and "align";
    // the binary form carries the whole text part.
    static const Feldliste<Text_Obj_TextFo> textfelder;

    // XML: the Objekt attributes, the text fields, then "Objekt_Typ"; binary:
    // the Objekt part, then the text part. The text part travels once, so the
    // own scatter and gather carry nothing.
    ZUSAMMENSETZUNG_KLASSE(Text_Obj_TextFo);
};
