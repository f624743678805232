// Picture decoding, kept bytes, sizing with the aspect ratio, turning,
// mirroring, handles and drawing.
#include "Objekt/Pic_Obj.h"
#include "Basis/Dateizugang.h"
#include "Objekt/SVG_Bild.h"
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/file.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/thread.h>
#include <memory>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <string_view>

namespace {
// The clock is read before the file is opened, so `gelesen_um` is not later than the state found
// in `st`. An empty file counts as a failure. After a failure `out` may already be resized and
// partly filled, so callers must go by the result.
bool read_whole_file(const wxString& pfad, const wxString& innerhalb, std::vector<unsigned char>& out,
                     struct stat& st, struct timespec& gelesen_um)
{
    // The descriptor itself: the toolkit's file asks the length with three
    // seeks, and a project's load reads thousands of pictures.
    ::clock_gettime(CLOCK_REALTIME, &gelesen_um);
    const int fd = innerhalb.empty() ? oeffne_zum_Lesen(pfad, true, &st) : oeffne_zum_Lesen_in(innerhalb, pfad, &st);
    if (fd < 0)
        return false;
    bool ok = st.st_size > 0;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        // Fewer bytes than the length found at opening is a failure, so a file cut short in
        // between is not decoded as a whole one.
        ok = lies_bis(fd, out.data(), out.size()) == out.size();
    }
    ::close(fd);
    return ok;
}
// The pictures decoded during the decoding runs, oldest first.
struct Dekodiertes_Bild
{
    // Hash of the encoded bytes, a quick filter before the full comparison.
    size_t schluessel;
    Bilddaten bytes;
    wxImage bild;
};
struct Dekodiergedaechtnis
{
    // The number of living Dekodierrunde objects; pictures are remembered only while it is above
    // zero.
    int runden = 0;
    std::vector<Dekodiertes_Bild> bilder;
};
// A project's distinct pictures are few; more than these are decoded again
// when they come back, so the memory stays bounded.
constexpr size_t MAX_GEMERKTE_BILDER = 32;
// The limit for a single picture, 4,194,304 pixels: 2048 x 2048 just fits. At three bytes of
// colour a pixel that is 12 MiB for one entry, before any alpha channel.
constexpr size_t MAX_GEMERKTE_PIXEL = 4 * 1024 * 1024;

Dekodiergedaechtnis& gedaechtnis()
{
    static Dekodiergedaechtnis g;
    return g;
}

// Decodes a raster file's bytes, or takes the picture decoded from equal
// bytes during the run; `geteilt` then holds the bytes (taken from `bytes`)
// the objects share.
bool decode_raster_einmal(std::vector<unsigned char>& bytes, wxImage& bild, Bilddaten& geteilt)
{
    Dekodiergedaechtnis& g = gedaechtnis();
    // The memory has no lock, so other threads decode for themselves. `geteilt` stays empty then,
    // which tells load_Image_file to make its own copy of the bytes.
    if (g.runden == 0 || !wxIsMainThread())
        return Pic_Obj::decode_raster(bytes, bild);
    const size_t schluessel =
        std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (const Dekodiertes_Bild& b : g.bilder)
        if (b.schluessel == schluessel && *b.bytes == bytes) {
            // wxImage counts references, so this copies no pixels. Turning, mirroring and scaling
            // return new images and leave the shared one as it is.
            bild = b.bild;
            geteilt = b.bytes;
            return true;
        }
    if (!Pic_Obj::decode_raster(bytes, bild))
        return false;
    // Empties `bytes`: after a success within a run the caller must use `geteilt`. The hash had to
    // be taken before this.
    geteilt = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    // The factors are widened before the multiplication, which could overflow an int. A larger
    // picture is still returned, just not remembered.
    if (size_t(bild.GetWidth()) * size_t(bild.GetHeight()) <= MAX_GEMERKTE_PIXEL) {
        if (g.bilder.size() >= MAX_GEMERKTE_BILDER)
            g.bilder.erase(g.bilder.begin());
        g.bilder.push_back({schluessel, geteilt, bild});
    }
    return true;
}
}  // namespace

Pic_Obj::Dekodierrunde::Dekodierrunde()
{
    ++gedaechtnis().runden;
}

Pic_Obj::Dekodierrunde::~Dekodierrunde()
{
    // Lets go of the memory's own references only; objects keep the pictures and bytes they share.
    if (--gedaechtnis().runden == 0)
        gedaechtnis().bilder.clear();
}

bool Pic_Obj::decode_raster(const std::vector<unsigned char>& bytes, wxImage& bild)
{
    if (bytes.empty())
        return false;
    // An SVG document or a non-picture must not pop up a message.
    wxLogNull still;
    // The stream reads from `bytes` in place, so the vector must outlive it.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage neu;
    if (!neu.LoadFile(in, wxBITMAP_TYPE_ANY) || !neu.IsOk())
        return false;
    bild = neu;
    return true;
}

bool Pic_Obj::load_Image_bytes(const std::vector<unsigned char>& bytes, wxImage& bild, bool* svg, bool keep,
                               Bilddaten* slot)
{
    if (bytes.empty())
        return false;
    if (decode_raster(bytes, bild)) {
        if (keep) {
            if (svg)
                *svg = false;
            store_Image_data_buffer(bytes, bild.GetWidth(), bild.GetHeight(), slot);
        }
        return true;
    }
    double iw = 0, ih = 0;
    if (!svg_intrinsic_size(bytes.data(), bytes.size(), iw, ih))
        return false;
    wxImage neu;
    if (!svg_render(bytes.data(), bytes.size(), x_r - x_l, y_u - y_o, neu))
        return false;
    bild = neu;
    if (svg)
        *svg = true;
    // The drawing's own size, cut to whole numbers, becomes the original size, not the size it was
    // rendered at. Otherwise the aspect ratio would follow the rectangle: 120.7 x 60.2 is kept as
    // 120 x 60.
    if (keep)
        store_Image_data_buffer(bytes, static_cast<int>(iw), static_cast<int>(ih), slot);
    return bild.IsOk();
}

bool Pic_Obj::load_Image_stream(wxInputStream& stream, wxImage& bild, bool* svg, bool keep, Bilddaten* slot)
{
    std::vector<unsigned char> bytes;
    // A seekable stream is read from its start wherever it stood; any other from its present
    // position.
    if (stream.IsSeekable())
        stream.SeekI(0);
    unsigned char puffer[16384];
    while (true) {
        stream.Read(puffer, sizeof puffer);
        // A short read is not the end; only a read that brings nothing is.
        const size_t n = stream.LastRead();
        if (n == 0)
            break;
        bytes.insert(bytes.end(), puffer, puffer + n);
    }
    return load_Image_bytes(bytes, bild, svg, keep, slot);
}

bool Pic_Obj::load_Image_file(wxImage& bild, bool* svg, const wxString& pfad, bool keep, Bilddaten* slot,
                              const wxString& innerhalb)
{
    std::vector<unsigned char> bytes;
    struct stat stand;
    struct timespec gelesen_um;
    if (!read_whole_file(pfad, innerhalb, bytes, stand, gelesen_um))
        return false;
    // A project's own copy, which the next save compares with what it holds.
    const auto merke = [&](const Bilddaten* s) {
        if (s && *s && !innerhalb.empty())
            merke_Gelesenes(pfad, stand, gelesen_um, *s);
    };
    // The ending alone decides and there is no second try, unlike in load_Image_bytes: a raster
    // picture named ".svg" fails here.
    if (pfad.EndsWith(wxS(".svg"))) {
        double iw = 0, ih = 0;
        wxImage neu;
        if (!svg_intrinsic_size(bytes.data(), bytes.size(), iw, ih) ||
            !svg_render(bytes.data(), bytes.size(), x_r - x_l, y_u - y_o, neu))
            return false;
        // Reached only when both the size and the rendering succeeded, so a failed SVG leaves the
        // caller's picture and flag untouched.
        bild = neu;
        if (svg)
            *svg = true;
        if (keep) {
            store_Image_data_buffer(bytes, static_cast<int>(iw), static_cast<int>(ih), slot);
            merke(slot);
        }
        return true;
    }
    if (svg)
        *svg = false;
    Bilddaten geteilt;
    if (!decode_raster_einmal(bytes, bild, geteilt))
        return false;
    // The slot takes the shared bytes without a copy. `bytes` may be empty by now, so
    // store_Image_data_buffer cannot be used and the original size is set by hand.
    if (keep && geteilt) {
        if (slot)
            *slot = geteilt;
        orig_width = bild.GetWidth();
        orig_height = bild.GetHeight();
    } else if (keep) {
        store_Image_data_buffer(bytes, bild.GetWidth(), bild.GetHeight(), slot);
    }
    // Comes after the slot is filled, since it passes on what the slot holds.
    if (keep)
        merke(slot);
    return true;
}

void Pic_Obj::store_Image_data_buffer(const std::vector<unsigned char>& bytes, int w, int h, Bilddaten* slot)
{
    // Always a fresh buffer, never a change to the old one, which other objects may share.
    if (slot)
        *slot = std::make_shared<const std::vector<unsigned char>>(bytes);
    orig_width = w;
    orig_height = h;
}

void Pic_Obj::store_Image_png(const wxImage& bild, Bilddaten* slot)
{
    wxMemoryOutputStream s;
    std::vector<unsigned char> out;
    if (bild.IsOk() && bild.SaveFile(s, wxBITMAP_TYPE_PNG)) {
        out.resize(s.GetLength());
        s.CopyTo(out.data(), out.size());
    }
    // When encoding fails the slot gets an empty vector, not a null pointer; bytes_to_write treats
    // both as no kept bytes.
    store_Image_data_buffer(out, bild.IsOk() ? bild.GetWidth() : 0, bild.IsOk() ? bild.GetHeight() : 0, slot);
}

// Turns first, then mirrors; with a quarter turn the other order would give a different picture.
// Angles other than 90, 180 and 270, and flags other than 1, have no effect.
void Pic_Obj::apply_Rotation_Mirror(wxImage& bild) const
{
    if (!bild.IsOk())
        return;
    if (Rotation == 90)
        bild = bild.Rotate90(true);
    else if (Rotation == 180)
        bild = bild.Rotate180();
    else if (Rotation == 270)
        bild = bild.Rotate90(false);
    if (MirrorH == 1)
        bild = bild.Mirror(true);
    if (MirrorV == 1)
        bild = bild.Mirror(false);
}

// The original size as seen after turning: 200 x 100 at 90 or 270 degrees gives W = 100 and H =
// 200.
void Pic_Obj::turned_orig(double& W, double& H) const
{
    const bool quer = Rotation == 90 || Rotation == 270;
    W = quer ? orig_height : orig_width;
    H = quer ? orig_width : orig_height;
}

// A side given as 0 follows from the other by the aspect ratio: for an original of 200 x 100,
// set_Size(100, 0) gives 100 x 50.
void Pic_Obj::set_Size(int a, int b, int anchor)
{
    double W = 0, H = 0;
    turned_orig(W, H);
    if ((a == W && b == H) || (a == 0 && b == 0))
        return;
    // Without an original size there is no ratio to keep: the missing side stays.
    if (a == 0)
        a = H != 0 ? static_cast<int>(static_cast<long double>(b) / H * W) : x_r - x_l;
    else if (b == 0)
        b = W != 0 ? static_cast<int>(static_cast<long double>(a) / W * H) : y_u - y_o;
    // The anchor names the corner that moves, the opposite one stays: 1 top left, 2 top right, 3
    // bottom left, anything else bottom right.
    switch (anchor) {
    case 1:
        x_l = x_r - a;
        y_o = y_u - b;
        break;
    case 2:
        x_r = x_l + a;
        y_o = y_u - b;
        break;
    case 3:
        x_l = x_r - a;
        y_u = y_o + b;
        break;
    default:
        x_r = x_l + a;
        y_u = y_o + b;
        break;
    }
    // Neither side should fall below 20, even at the cost of the ratio: an original of 200 x 10
    // asked for width 100 comes to 100 x 5 and is then set to 100 x 20.
    if (x_r - x_l < 20)
        set_Size(20, y_u - y_o, anchor);
    if (y_u - y_o < 20)
        set_Size(x_r - x_l, 20, anchor);
}

// Fits the picture into a box of w x h. Without `force` a picture that already fits is not
// enlarged. True means that a size was set, not that the rectangle differs from before.
bool Pic_Obj::fit_Size(int w, int h, bool force, int anchor)
{
    double W = 0, H = 0;
    turned_orig(W, H);
    bool geaendert = false;
    // An empty box or picture has no ratio: nothing is fitted.
    if (w > 0 && h > 0 && W > 0 && H > 0) {
        // The side that exceeds the box by the larger factor decides, so the other fits too: 400 x
        // 300 into 200 x 200 gives d = 2 and e = 1.5, hence width 200 and height 150.
        const long double d = W / w, e = H / h;
        if (d > 1 || e > 1 || force) {
            if (d >= e)
                set_Size(w, 0, anchor);
            else
                set_Size(0, h, anchor);
            geaendert = true;
        }
    }
    shown_x_l = x_l;
    shown_x_r = x_r;
    return geaendert;
}

// ---------------------------------------------------------------- turning

void Pic_Obj::turn_90(bool rechts)
{
    // Only the shown picture turns; the kept bytes stay, and `Rotation` records the turn for the
    // next load.
    if (image.IsOk())
        image = image.Rotate90(rechts);
    // Both sides are read before either bound changes. The top-left corner stays: (10, 10) to
    // (110, 60) becomes (10, 10) to (60, 110).
    const int w = x_r - x_l, h = y_u - y_o;
    x_r = x_l + h;
    y_u = y_o + w;
    shown_x_l = x_l;
    shown_x_r = x_r;
    // Each way brings back only the bound it crosses; an odd stored angle
    // stays as odd as it came.
    if (rechts) {
        // 270 goes on to 0 and, to the left, 0 to 270, so regular angles stay among those
        // apply_Rotation_Mirror knows.
        Rotation += 90;
        if (Rotation >= 360)
            Rotation -= 360;
    } else {
        Rotation -= 90;
        if (Rotation < 0)
            Rotation += 360;
    }
}

void Pic_Obj::rotate_right()
{
    turn_90(true);
}

void Pic_Obj::rotate_left()
{
    turn_90(false);
}

void Pic_Obj::mirror_horizontal()
{
    if (image.IsOk())
        image = image.Mirror(true);
    // Toggles between 0 and 1; any other stored value is left as it is.
    if (MirrorH == 0)
        MirrorH = 1;
    else if (MirrorH == 1)
        MirrorH = 0;
}

void Pic_Obj::mirror_vertical()
{
    if (image.IsOk())
        image = image.Mirror(false);
    if (MirrorV == 0)
        MirrorV = 1;
    else if (MirrorV == 1)
        MirrorV = 0;
}

int Pic_Obj::hit_handles(int x, int y)
{
    // The placed symbols (Types 1 to 4) and unknown kinds have no corner handles.
    return hit_Rechteckgriffe(x, y, !(Type < 0 || (Type >= 1 && Type <= 4)));
}

// ---------------------------------------------------------------- drawing

void Pic_Obj::draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    wxImage L = image;
    // A corner drag left this request. It must be met before w and h are taken below, and it is
    // cleared so that it acts once. Forced, so the picture may also grow to fill the dragged box.
    if (fit_corner != 0) {
        fit_Size(x_r - x_l, y_u - y_o, true, fit_corner);
        fit_corner = 0;
    }
    const int w = x_r - x_l, h = y_u - y_o;
    const bool andere_groesse = !image.IsOk() || image.GetWidth() != w || image.GetHeight() != h;
    if (w > 0 && h > 0 && andere_groesse) {
        if (is_svg) {
            if (image_data && !image_data->empty()) {
                // The drawing is rendered unturned and then turned, so the sides are swapped
                // first: a 100 x 50 rectangle at 90 degrees is rendered as 50 x 100.
                const bool quer = Rotation == 90 || Rotation == 270;
                wxImage neu;
                if (svg_render(image_data->data(), image_data->size(), quer ? h : w, quer ? w : h, neu)) {
                    apply_Rotation_Mirror(neu);
                    L = neu;
                    // Kept, so the next draw at the same size does not render again.
                    image = L;
                }
            }
            // Catches a failed rendering or one of another size by stretching the picture at hand.
            if (L.IsOk() && (L.GetWidth() != w || L.GetHeight() != h))
                L = L.Scale(w, h, wxIMAGE_QUALITY_NEAREST);
        } else if (image.IsOk()) {
            // Scaled anew from `image` and not written back, so repeated resizing does not wear
            // the raster picture down.
            L = image.Scale(w, h, wxIMAGE_QUALITY_NEAREST);
        }
    }
    if (L.IsOk() && w > 0 && h > 0) {
        // wxImage detaches shared pixels before adding the channel, so `image` itself is not
        // changed.
        if (!L.HasAlpha())
            L.InitAlpha();
        // The context lives only in this block: its drawing must be finished before draw_Frame
        // uses the same dc directly. If none can be made, only the frame appears.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
        if (gc)
            gc->DrawBitmap(wxBitmap(L), x_l, y_o, L.GetWidth(), L.GetHeight());
    }
    draw_Frame(dc, selected, shift, alt_oder_raster);
}

void Pic_Obj::draw_Frame(wxDC& dc, bool selected, bool shift, bool alt_oder_raster)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    shown_x_l = x_l;
    shown_x_r = x_r;
    const int w = x_r - x_l, h = y_u - y_o;
    if ((selected && !alt_oder_raster) || shift)
        dc.DrawRectangle(x_l, y_o, w, h);
    if (selected && Type == 0) {
        dc.SetBrush(*wxBLACK_BRUSH);
        // Black 8 x 8 squares lie inside the corners, hence the -8 on the right and bottom; the
        // white 6 x 6 outlines below sit one pixel further in.
        for (const wxPoint& p : {wxPoint(x_l, y_o), wxPoint(x_r - 8, y_o), wxPoint(x_l, y_u - 8),
                                 wxPoint(x_r - 8, y_u - 8)})
            dc.DrawRectangle(p.x, p.y, 8, 8);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(255, 255, 255), 1, wxPENSTYLE_SOLID));
        for (const wxPoint& p : {wxPoint(x_l + 1, y_o + 1), wxPoint(x_r - 7, y_o + 1), wxPoint(x_l + 1, y_u - 7),
                                 wxPoint(x_r - 7, y_u - 7)})
            dc.DrawRectangle(p.x, p.y, 6, 6);
    }
    // At most one of the three markings is drawn: the selection frame goes before the label, and
    // the drop mark shows only when neither applies.
    if (alt_oder_raster && Selectable != 0) {
        draw_selection_frame(dc, selected, true, false);
    } else if (shift && !alt_oder_raster) {
        draw_Bezeichnung(dc, selected, true, false);
    } else if (drop_mark) {
        // A red outline with a white one a pixel inside it, so the inner one is two pixels smaller
        // each way.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(255, 0, 0), 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(shown_x_l, y_o, w, h);
        dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(shown_x_l + 1, y_o + 1, w - 2, h - 2);
    }
}
