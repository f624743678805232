// The terminal wiring plan: the device's pictures composed pixel by pixel,
// wires, terminal dots and labels drawn with a graphics context, the result
// cut to its content and written as PNG through a temporary file.
#include "Trees/Klemmenplan.h"
#include "Basis/Dateizugang.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/PNG_Kodierer.h"
#include "Basis/SichereDatei.h"
#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/pen.h>
#include <algorithm>

namespace {

// Terminal positions are pixels of the board picture; the drawing code adds platine to them. The
// values are assigned by position, so their order must follow the fields of WiringPlanGeometrie.
const WiringPlanGeometrie Regler = {
    135,
    16,
    16,
    {750, 0},
    {1000, 0},
    130,
    652,
    {869, 837, 805, 773, 741, 709, 677, 645, 372, 340, 308, 276, 244, 212, 180, 148},
    {114, 146, 179, 211, 243, 276, 308, 373, 804, 869, 426, 458, 491, 524, 556, 589, 621, 653, 686, 718},
    {577, 545, 113, 80, 48},
    48,
    81,
    609,
    {23, 390},
};

// Has no rows for outputs from 12 on; its right-hand outputs 7 to 10 take theirs from t, in
// draw_Plan_Modul.
const WiringPlanGeometrie Modul = {
    136,
    6,
    10,
    {0, 0},
    {1000, 0},
    78,
    1660,
    {519, 579, 639, 699, 759, 819},
    {757, 698, 637, 0, 578, 521, 460, 402, 342, 283, 67, 187, 67, 0, 129, 0, 284, 342, 0, 0},
    {},
    873,
    816,
    0,
    {0, 0},
};

constexpr int DRAHT = 8;
constexpr int DRAHTLAENGE = 200;
// Measured from the terminal like the wire: the wire ends at 200, its dot reaches to 212, and the
// text starts 18 pixels after that.
constexpr int TEXTABSTAND = 230;
// Less than the wire length, so a bridge meets its wire 30 pixels before the dot.
constexpr int BRUECKE = 170;
constexpr int PUNKT = 24;

// The y entries of outputs 1 to 11: kind 1 (first y, bridge y or -1) and kind 2
// (three y, or none), by output.
struct Ausgangszeilen
{
    // These are indices into the geometry's t, not pixels; one table thus serves both devices.
    int erste, bruecke;
    int drei;  // first entry of the three, -1: not drawn
    // Both flags limit only the three-wire form to one device; the single-wire form of the output
    // is drawn on either.
    bool nur_regler, nur_modul;
};
// Row i belongs to output i + 1. Output 3 as kind 1 uses t[4] with a bridge to t[5]; as kind 2 it
// takes t[4], t[5] and t[6], on the controller 243, 276 and 308. t[6] is also the first row of
// output 4.
const Ausgangszeilen Zeilen[11] = {
    {0, 1, 0, false, false},  {2, -1, -1, false, false}, {4, 5, 4, false, false},   {6, 7, -1, false, false},
    {8, 9, 8, false, true},   {10, 11, 10, true, false}, {12, 13, -1, false, false}, {14, 15, 14, false, false},
    {16, -1, -1, false, false}, {17, 18, 17, false, false}, {19, -1, -1, false, false},
};

// A picture that cannot be loaded gives an invalid image without a log message. A loaded one
// always leaves with an alpha channel, which draw_Plan_Regler relies on when it fades the console.
wxImage lade_Bild(const char* name)
{
    wxLogNull still;
    wxImage b;
    const wxString pfad = Datenverzeichnis + "Zusatz/" + name;
    lade_Bild(b, pfad);
    if (b.IsOk() && !b.HasAlpha())
        b.InitAlpha();
    return b;
}

// A white picture of uniform alpha: 255 for a canvas, 0 for a layer to be laid over one. A size of
// zero gives an invalid image; the plan functions pass height 0 for a missing picture and so
// notice it.
wxImage leeres_Bild(int breite, int hoehe, unsigned char alpha)
{
    if (breite <= 0 || hoehe <= 0)
        return wxImage();
    wxImage b(breite, hoehe, false);
    b.SetRGB(wxRect(0, 0, breite, hoehe), 255, 255, 255);
    b.InitAlpha();
    std::fill_n(b.GetAlpha(), size_t(breite) * size_t(hoehe), alpha);
    return b;
}

// Draws `quelle` over `ziel` at (x, y), blending by alpha.
void ueber(wxImage& ziel, const wxImage& quelle, int x0, int y0)
{
    if (!ziel.IsOk() || !quelle.IsOk())
        return;
    const int zb = ziel.GetWidth(), zh = ziel.GetHeight();
    const unsigned char* qa = quelle.HasAlpha() ? quelle.GetAlpha() : nullptr;
    const unsigned char* qd = quelle.GetData();
    unsigned char* zd = ziel.GetData();
    unsigned char* za = ziel.GetAlpha();
    // Both loops clip to the target: with y0 = -5 the source starts at row 5, which lands on
    // target row 0.
    for (int y = std::max(0, -y0); y < quelle.GetHeight() && y + y0 < zh; ++y)
        for (int x = std::max(0, -x0); x < quelle.GetWidth() && x + x0 < zb; ++x) {
            const size_t q = size_t(y) * size_t(quelle.GetWidth()) + size_t(x);
            const size_t z = size_t(y + y0) * size_t(zb) + size_t(x + x0);
            const double as = qa ? qa[q] / 255.0 : 1.0;
            const double ad = za ? za[z] / 255.0 : 1.0;
            // Coverage of source over target. The colours are not premultiplied, so the mix is
            // divided by a again; where both are fully transparent a is 0 and the colour becomes
            // white. Black with alpha 50 over opaque white gives a = 1 and 255 - 50 = 205.
            const double a = as + ad * (1 - as);
            for (int c = 0; c < 3; ++c) {
                const double v = a > 0 ? (qd[q * 3 + c] * as + zd[z * 3 + c] * ad * (1 - as)) / a : 255;
                zd[z * 3 + c] = static_cast<unsigned char>(std::clamp(v + 0.5, 0.0, 255.0));
            }
            if (za)
                za[z] = static_cast<unsigned char>(std::clamp(a * 255 + 0.5, 0.0, 255.0));
        }
}

// Ties a graphics context to a scope. The picture holds the finished drawing only once this object
// is destroyed, so the callers close the scope before they use the picture. gc is null when no
// context could be created, and the callers must check it. Copying is barred because two owners
// would delete the same context.
class Zeichner
{
public:
    explicit Zeichner(wxImage& bild) : gc(wxGraphicsContext::Create(bild))
    {
        if (gc)
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    }
    ~Zeichner() { delete gc; }  // writes the drawing back into the picture
    Zeichner(const Zeichner&) = delete;
    Zeichner& operator=(const Zeichner&) = delete;
    wxGraphicsContext* gc;
};

wxFont schrift_Klemmenplan(int punkte)
{
    return wxFont(wxFontInfo(punkte).FaceName("DejaVu Sans"));
}

void linie(wxGraphicsContext& gc, double x1, double y1, double x2, double y2, const wxColour& farbe = *wxBLACK)
{
    // Set anew for each line, since punkt and the tag box leave a transparent pen behind.
    gc.SetPen(wxPen(farbe, DRAHT));
    gc.StrokeLine(x1, y1, x2, y2);
}

void punkt(wxGraphicsContext& gc, double x, double y)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxBLACK_BRUSH);
    gc.DrawEllipse(x - PUNKT / 2.0, y - PUNKT / 2.0, PUNKT, PUNKT);
}

// Text with its left edge at x (or its right edge, with `rechtsbuendig`),
// vertically centred on y.
void text(wxGraphicsContext& gc, const wxString& t, double x, double y, bool rechtsbuendig = false)
{
    gc.SetFont(schrift_Klemmenplan(26), *wxBLACK);
    double b = 0, h = 0;
    gc.GetTextExtent(t, &b, &h);
    gc.DrawText(t, rechtsbuendig ? x - b : x, y - h / 2);
}

void nach_rechts(wxGraphicsContext& gc, double x, double y, const wxString& t)
{
    linie(gc, x, y, x + DRAHTLAENGE, y);
    punkt(gc, x + DRAHTLAENGE, y);
    text(gc, t, x + TEXTABSTAND, y);
}

void nach_links(wxGraphicsContext& gc, double x, double y, const wxString& t)
{
    linie(gc, x, y, x - DRAHTLAENGE, y);
    punkt(gc, x - DRAHTLAENGE, y);
    text(gc, t, x - TEXTABSTAND, y, true);
}

// Encodes rows of an RGB picture.
class Bildzeilen : public PNG_Kodierer::Zeilenquelle
{
public:
    // Keeps only a reference, so the picture must outlive this object.
    explicit Bildzeilen(const wxImage& b) : bild(b) {}
    const uint8_t* zeile(int y, uint8_t*) override
    {
        // wxImage stores its rows without padding at 3 bytes per pixel and keeps alpha apart, so a
        // row can be handed out in place and the buffer argument is not needed.
        return bild.GetData() + size_t(y) * size_t(bild.GetWidth()) * 3;
    }

private:
    const wxImage& bild;
};

}  // namespace

const WiringPlanGeometrie* WiringPlanGeometrie::init_Regler()
{
    return &Regler;
}

const WiringPlanGeometrie* WiringPlanGeometrie::init_Modul()
{
    return &Modul;
}

WiringPlan::WiringPlan(int dev_id)
{
    if (dev_id == 135)
        geometrie = WiringPlanGeometrie::init_Regler();
    else if (dev_id == 136)
        geometrie = WiringPlanGeometrie::init_Modul();
}

WiringPlan::~WiringPlan() = default;

wxPoint WiringPlan::get_Eingang_Position(int index) const
{
    if (!geometrie || index < 0 || index >= geometrie->eingaenge)
        return wxPoint();
    // Relative to the board picture; draw_Eingang adds the board's offset.
    return wxPoint(geometrie->eingang_x, geometrie->eingang_y[index]);
}

void WiringPlan::set_Eingang_Bezeichnung(int index, int art, const wxString& t)
{
    if (!geometrie || index < 0 || index >= geometrie->eingaenge)
        return;
    // A second call for the same input replaces the first; an index out of range is ignored above.
    auto e = std::make_unique<WiringPlanEingang>();
    e->art = art;
    e->text = t;
    const wxPoint p = get_Eingang_Position(index);
    e->x = p.x;
    e->y = p.y;
    e->geometrie = geometrie;
    eingaenge[size_t(index)] = std::move(e);
}

void WiringPlan::set_Ausgang_Bezeichnung(int index, int art, const wxString& t)
{
    if (!geometrie || index < 0 || index >= geometrie->ausgaenge)
        return;
    // Only the index is kept, not a position: where the output is drawn depends on its kind and
    // device and is settled when drawing.
    auto a = std::make_unique<WiringPlanAusgang>();
    a->art = art;
    a->text = t;
    a->index = index;
    a->geometrie = geometrie;
    ausgaenge[size_t(index)] = std::move(a);
}

void WiringPlan::draw_Eingang(wxGraphicsContext& gc, const WiringPlanEingang& e) const
{
    // Kinds of 0 or less leave the input undrawn, even if it has a text.
    if (e.art > 0)
        nach_rechts(gc, e.x + geometrie->platine.x, e.y + geometrie->platine.y, e.text);
}

void WiringPlan::draw_Ausgang_dreipolig(wxGraphicsContext& gc, int x, const int y[3], const wxString& t) const
{
    const wxString texte[3] = {"auf", t + " N", "zu"};
    for (int i = 0; i < 3; ++i)
        linie(gc, x, y[i], x - DRAHTLAENGE, y[i]);
    // Runs from the first row to the third and so crosses the middle wire as well, joining all
    // three.
    linie(gc, x - BRUECKE, y[0], x - BRUECKE, y[2]);
    for (int i = 0; i < 3; ++i) {
        punkt(gc, x - DRAHTLAENGE, y[i]);
        text(gc, texte[i], x - TEXTABSTAND, y[i], true);
    }
}

void WiringPlan::draw_Ausgang(wxGraphicsContext& gc, int nr, const WiringPlanAusgang& a) const
{
    const WiringPlanGeometrie& g = *geometrie;
    // nr counts from 1 and must not exceed 11, the rows of the table; alle_Bezeichnungen sees to
    // that.
    const Ausgangszeilen& z = Zeilen[nr - 1];
    const int x = g.ausgang_x + g.platine.x;
    const int dy = g.platine.y;
    if (a.art == 1) {
        nach_links(gc, x, g.t[z.erste] + dy, a.text);
        if (z.bruecke >= 0 && !(g.dev_id == 136 && nr == 2)) {
            // The second terminal gets a short wire without dot or text, led up or down to the
            // wire of the first. Output 1 of the controller joins row 146 to row 114 this way.
            const int y2 = g.t[z.bruecke] + dy;
            linie(gc, x, y2, x - BRUECKE, y2);
            linie(gc, x - BRUECKE, y2, x - BRUECKE, g.t[z.erste] + dy);
        }
    } else if (a.art == 2 && z.drei >= 0 && !(z.nur_regler && g.dev_id != 135) &&
               !(z.nur_modul && g.dev_id != 136)) {
        // The three terminals are consecutive entries of t, starting at drei.
        const int y[3] = {g.t[z.drei] + dy, g.t[z.drei + 1] + dy, g.t[z.drei + 2] + dy};
        draw_Ausgang_dreipolig(gc, x, y, a.text);
    }
}

void WiringPlan::draw_Ausgang_rechts(wxGraphicsContext& gc, int y, const WiringPlanAusgang& a, bool marke) const
{
    const int x = geometrie->eingang_x + geometrie->platine.x;
    // The callers pass y relative to the board picture, as with the inputs.
    y += geometrie->platine.y;
    if (!marke) {
        nach_rechts(gc, x, y, a.text);
        return;
    }
    // A tag "A<n>" in a green box at the end of a green wire.
    const wxColour gruen(0, 128, 0);
    linie(gc, x, y, x + DRAHTLAENGE, y, gruen);
    const wxString t = wxString::Format("A%d", a.index + 1);
    gc.SetFont(schrift_Klemmenplan(19), *wxWHITE);
    double b = 0, h = 0;
    gc.GetTextExtent(t, &b, &h);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(gruen));
    // The box is 16 wider than the text, which starts 8 inside it, leaving 8 on either side.
    gc.DrawRectangle(x + DRAHTLAENGE, y - h / 2, b + 16, h);
    gc.DrawText(t, x + DRAHTLAENGE + 8, y - h / 2);
}

void WiringPlan::alle_Bezeichnungen(wxGraphicsContext& gc, int bis) const
{
    for (const auto& e : eingaenge)
        if (e)
            draw_Eingang(gc, *e);
    // Capped at 11 because Zeilen ends there; draw_Plan_Regler draws the later outputs itself. The
    // module passes 6, as its next outputs sit on the right.
    for (int nr = 1; nr <= std::min(bis, 11); ++nr)
        if (const auto& a = ausgaenge[size_t(nr - 1)])
            draw_Ausgang(gc, nr, *a);
}

// Lays the faded console on a white canvas and, over it, a transparent layer with the board, wires
// and labels. Without the console picture there is no canvas and the result is invalid; without
// the board picture the console comes back alone, with no labels.
wxImage WiringPlan::draw_Plan_Regler() const
{
    const WiringPlanGeometrie& g = *geometrie;
    wxImage konsole = lade_Bild("konsole.png");
    const wxImage platine = lade_Bild("Klemmplatine.png");
    wxImage leinwand = leeres_Bild(3500, konsole.IsOk() ? konsole.GetHeight() : 0, 255);
    if (!leinwand.IsOk())
        return wxImage();
    if (konsole.IsOk()) {
        unsigned char* a = konsole.GetAlpha();
        // Fades the console to 50 of 255, about a fifth. Fully transparent pixels are left out, or
        // the surroundings of the console would show up as well.
        for (size_t i = 0, n = size_t(konsole.GetWidth()) * size_t(konsole.GetHeight()); i < n; ++i)
            if (a[i] != 0)
                a[i] = 50;
        ueber(leinwand, konsole, g.konsole.x, g.konsole.y);
    }
    wxImage klemmen = leeres_Bild(3000, platine.IsOk() ? platine.GetHeight() : 0, 0);
    if (klemmen.IsOk()) {
        ueber(klemmen, platine, g.platine.x, g.platine.y);
        {
            // The enclosing block ends before klemmen is laid over the canvas, as the drawing
            // reaches klemmen only when z is destroyed.
            Zeichner z(klemmen);
            if (!z.gc)
                return wxImage();
            wxGraphicsContext& gc = *z.gc;
            alle_Bezeichnungen(gc, g.ausgaenge);
            if (g.ausgaenge > 11)
                for (int nr = 12; nr <= g.ausgaenge; ++nr) {
                    const auto& a = ausgaenge[size_t(nr - 1)];
                    if (!a)
                        continue;
                    // Output 12 is the first entry of this list.
                    const int y = g.ausgang_ein_y[nr - 12];
                    if (a->art == 3) {
                        draw_Ausgang_rechts(gc, y, *a, false);
                    } else if (a->art == 1 || a->art == 2) {
                        draw_Ausgang_rechts(gc, y, *a, true);
                        // The second output of a three-wire output is tagged with it.
                        if (a->art == 2 && nr < g.ausgaenge) {
                            // nr counts from 1, so index nr is the following output. If 12 is of
                            // kind 2, 13 is tagged in its own row whatever its kind, and the step
                            // below keeps the loop from drawing it again.
                            if (const auto& b = ausgaenge[size_t(nr)])
                                draw_Ausgang_rechts(gc, g.ausgang_ein_y[nr - 11], *b, true);
                            ++nr;
                        }
                    }
                }
            const int x = g.eingang_x + g.platine.x;
            const int dy = g.platine.y;
            linie(gc, x, g.masse_y + dy, x + 105, g.masse_y + dy - 5, wxColour(0, 0, 255));
            text(gc, "Ground", x + 135, g.masse_y + dy - 5);
            nach_rechts(gc, x + 105, 430 + dy, "Globale Masse");
            nach_links(gc, g.schutzleiter.x + g.platine.x, g.schutzleiter.y + dy, "Schutzleiter");
            nach_links(gc, g.ausgang_x + g.platine.x, g.L_y + dy, "L");
            nach_links(gc, g.ausgang_x + g.platine.x, g.N_y + dy, "N");
        }
        // The board lies at platine inside its layer; subtracting platine again puts the board's
        // corner at (317, 338) from the console's corner, whatever platine is.
        ueber(leinwand, klemmen, g.konsole.x - g.platine.x + 317, g.konsole.y - g.platine.y + 338);
    }
    return leinwand;
}

wxImage WiringPlan::draw_Plan_Modul() const
{
    const WiringPlanGeometrie& g = *geometrie;
    const wxImage platine = lade_Bild("Klemmplatine_Brastow.png");
    wxImage leinwand = leeres_Bild(4000, platine.IsOk() ? platine.GetHeight() : 0, 255);
    // Without the board picture the canvas has height 0 and there is no plan.
    if (!leinwand.IsOk())
        return wxImage();
    ueber(leinwand, platine, g.platine.x, g.platine.y);
    {
        // Draws straight onto the canvas; the block closes before the return so that the drawing
        // is written back first.
        Zeichner z(leinwand);
        if (!z.gc)
            return wxImage();
        wxGraphicsContext& gc = *z.gc;
        alle_Bezeichnungen(gc, 6);
        // The same first rows that Zeilen names for outputs 7 to 10, here used on the right side:
        // 67, 129, 284 and 342. Only kind 3 is drawn there.
        const int rechts_y[4] = {g.t[12], g.t[14], g.t[16], g.t[17]};
        for (int nr = 7; nr <= 10; ++nr)
            if (const auto& a = ausgaenge[size_t(nr - 1)]; a && a->art == 3)
                draw_Ausgang_rechts(gc, rechts_y[nr - 7], *a, false);
        nach_links(gc, g.ausgang_x + g.platine.x, g.L_y + g.platine.y, "L");
        nach_links(gc, g.ausgang_x + g.platine.x, g.N_y + g.platine.y, "N");
    }
    return leinwand;
}

// Cuts only on the left and right; the height stays. A column counts as empty when each of its
// pixels is exactly white.
wxImage Klemmenplan_zuschneiden(const wxImage& bild)
{
    if (!bild.IsOk())
        return wxImage();
    const int b = bild.GetWidth(), h = bild.GetHeight();
    const unsigned char* d = bild.GetData();
    auto weiss = [&](int x) {
        for (int y = 0; y < h; ++y) {
            const unsigned char* p = d + (size_t(y) * size_t(b) + size_t(x)) * 3;
            if (p[0] != 255 || p[1] != 255 || p[2] != 255)
                return false;
        }
        return true;
    };
    int links = -1, rechts = -1;
    for (int x = 0; x < b && links < 0; ++x)
        if (!weiss(x))
            links = x;
    for (int x = b - 1; x >= 0 && rechts < 0; --x)
        if (!weiss(x))
            rechts = x;
    // An entirely white picture has nothing to cut to and gives an invalid image, which draw_Plan
    // reports as failure.
    if (links < 0)
        return wxImage();
    // From here on rechts is exclusive. Content in columns 300 to 900 gives a picture of columns
    // 250 to 949, 700 wide.
    links -= 50;
    rechts += 50;
    wxImage r(rechts - links, h, false);
    r.SetRGB(wxRect(0, 0, r.GetWidth(), h), 255, 255, 255);
    unsigned char* z = r.GetData();
    // The margin may reach past the picture: with content from column 20, links is -30, source
    // column 0 lands in column 30 and the 30 before it stay white.
    for (int y = 0; y < h; ++y)
        for (int x = std::max(0, links); x < std::min(b, rechts); ++x)
            std::copy_n(d + (size_t(y) * size_t(b) + size_t(x)) * 3, 3,
                        z + (size_t(y) * size_t(r.GetWidth()) + size_t(x - links)) * 3);
    return r;
}

wxImage WiringPlan::leinwand() const
{
    if (!geometrie)
        return wxImage();
    return geometrie->dev_id == 135 ? draw_Plan_Regler() : draw_Plan_Modul();
}

wxImage WiringPlan::zeichne() const
{
    return Klemmenplan_zuschneiden(leinwand());
}

wxString WiringPlan::Zielpfad() const
{
    // Searches from the end, so only the last extension is replaced: "plan.v2.abc" becomes
    // "plan.v2.png", and "plan" becomes "plan.png".
    const int punkt_pos = datei.Find('.', true);
    return ordner + "/" + (punkt_pos == wxNOT_FOUND ? datei : datei.Left(size_t(punkt_pos))) + ".png";
}

bool WiringPlan::draw_Plan()
{
    // A device without a plan is no failure: nothing is written and the result is true.
    if (!geometrie)
        return true;
    const wxImage bild = zeichne();
    if (!bild.IsOk())
        return false;
    PNG_Kodierer png;
    Bildzeilen zeilen(bild);
    if (!png.kodiere(bild.GetWidth(), bild.GetHeight(), false, PNG_Kodierer::Einstellungen(), zeilen))
        return false;
    // Reached only with a completely encoded picture, so a failure in drawing or encoding leaves
    // an existing file as it was.
    return schreibe_Datei_sicher(Zielpfad(), png.bytes());
}
