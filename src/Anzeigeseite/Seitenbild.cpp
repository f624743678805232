#include "Anzeigeseite/Seitenbild.h"
#include <wx/log.h>
#include <wx/mstream.h>
#include <atomic>
#include <cstring>

namespace {

std::atomic<uint64_t> dekodierungen{0};

uint32_t gross_endian(const std::string& b, size_t i)
{
    return uint32_t(uint8_t(b[i])) << 24 | uint32_t(uint8_t(b[i + 1])) << 16 | uint32_t(uint8_t(b[i + 2])) << 8 |
           uint32_t(uint8_t(b[i + 3]));
}

unsigned klein_endian16(const std::string& b, size_t i)
{
    return unsigned(uint8_t(b[i])) | unsigned(uint8_t(b[i + 1])) << 8;
}

// The size of a PNG file whose chunks are all there up to IEND, an IDAT among them.
bool PNG_Groesse(const std::string& b, int& w, int& h)
{
    static const char signatur[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 33 || b.compare(0, 8, signatur, 8) != 0 || gross_endian(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0)
        return false;
    const uint32_t breite = gross_endian(b, 16), hoehe = gross_endian(b, 20);
    if (breite == 0 || hoehe == 0 || breite > 0x7FFF || hoehe > 0x7FFF)
        return false;
    bool idat = false;
    for (size_t i = 8; b.size() - i >= 12;) {
        const uint32_t n = gross_endian(b, i);
        if (n > b.size() - i - 12)
            return false;
        if (b.compare(i + 4, 4, "IDAT") == 0)
            idat = true;
        if (b.compare(i + 4, 4, "IEND") == 0) {
            w = int(breite), h = int(hoehe);
            return idat;
        }
        i += 12 + size_t(n);
    }
    return false;
}

// Skips the data sub-blocks from `i`; false when they run past the end.
bool ueberspringe_Bloecke(const std::string& b, size_t& i)
{
    while (i < b.size()) {
        const size_t n = uint8_t(b[i]);
        i += 1 + n;
        if (n == 0)
            return i <= b.size();
    }
    return false;
}

// The size of a GIF file whose blocks are all there up to its trailer and
// whose first picture fills the screen it gives (the size its picture is
// decoded at either way).
bool GIF_Groesse(const std::string& b, int& w, int& h)
{
    if (b.size() < 14 || (b.compare(0, 6, "GIF87a") != 0 && b.compare(0, 6, "GIF89a") != 0))
        return false;
    const unsigned breite = klein_endian16(b, 6), hoehe = klein_endian16(b, 8);
    const auto farben = [&](size_t stelle) { return uint8_t(b[stelle]) & 0x80 ? size_t(3) << ((b[stelle] & 7) + 1) : 0; };
    size_t i = 13 + farben(10);
    bool erstes = true;
    while (i < b.size()) {
        const uint8_t art = uint8_t(b[i]);
        if (art == 0x3B) {
            w = int(breite), h = int(hoehe);
            return !erstes && breite > 0 && hoehe > 0;
        }
        if (art == 0x21) {
            i += 2;
        } else if (art == 0x2C) {
            if (b.size() - i < 11)
                return false;
            if (erstes && (klein_endian16(b, i + 1) != 0 || klein_endian16(b, i + 3) != 0 ||
                           klein_endian16(b, i + 5) != breite || klein_endian16(b, i + 7) != hoehe))
                return false;
            erstes = false;
            i += 10 + farben(i + 9) + 1;  // the descriptor, its colours, the code size
        } else {
            return false;
        }
        if (!ueberspringe_Bloecke(b, i))
            return false;
    }
    return false;
}

}  // namespace

Dateibild::Dateibild(const wxImage& b, std::shared_ptr<const std::string> bytes)
    : datei(std::move(bytes)), bild(b), breite(b.IsOk() ? b.GetWidth() : 0), hoehe(b.IsOk() ? b.GetHeight() : 0)
{
}

Dateibild::Dateibild(std::shared_ptr<const std::string> bytes, int w, int h)
    : datei(std::move(bytes)), offen(true), breite(w), hoehe(h)
{
}

std::shared_ptr<const Dateibild> Dateibild::bei_Bedarf(std::shared_ptr<const std::string> bytes)
{
    int w = 0, h = 0;
    if (!bytes || !(PNG_Groesse(*bytes, w, h) || GIF_Groesse(*bytes, w, h)))
        return nullptr;
    return std::make_shared<const Dateibild>(std::move(bytes), w, h);
}

bool Dateibild::dekodiere(wxImage& bild, const std::string& inhalt)
{
    ++dekodierungen;
    wxMemoryInputStream ein(inhalt.data(), inhalt.size());
    return bild.LoadFile(ein, wxBITMAP_TYPE_ANY, -1) && bild.IsOk();
}

uint64_t Dateibild::Dekodierungen()
{
    return dekodierungen;
}

const wxImage& Dateibild::Bild() const
{
    if (offen) {
        offen = false;
        wxLogNull still;
        // Bytes that do not decode after all show as a white picture of their size.
        if (!dekodiere(bild, *datei) || bild.GetWidth() != breite || bild.GetHeight() != hoehe) {
            bild = wxImage(breite, hoehe, false);
            bild.SetRGB(wxRect(0, 0, breite, hoehe), 255, 255, 255);
        }
    }
    return bild;
}

const wxBitmap& Dateibild::Bitmap() const
{
    if (Bild().IsOk()) {
        bmp = wxBitmap(bild);
        bild = wxImage();
    }
    return bmp;
}

uint64_t Seitenbild::neuer_Stand()
{
    static uint64_t zaehler = 0;  // the window thread's alone, as every page's picture
    return ++zaehler;
}

Seitenbild& Seitenbild::operator=(const wxBitmap& bitmap)
{
    bmp = bitmap;
    datei_bild.reset();
    geber = nullptr;
    weiss = false;
    stand = neuer_Stand();
    return *this;
}

void Seitenbild::setze(const wxImage& b, std::shared_ptr<const std::string> bytes)
{
    setze(std::make_shared<const Dateibild>(b, std::move(bytes)));
}

void Seitenbild::setze(std::shared_ptr<const Dateibild> b)
{
    bmp = wxBitmap();
    datei_bild = std::move(b);
    geber = nullptr;
    weiss = false;
    stand = neuer_Stand();
}

void Seitenbild::setze(int breite, int hoehe, Bitmapgeber g, bool w)
{
    bmp = wxBitmap();
    datei_bild.reset();
    geber = std::move(g);
    spaeter = wxSize(breite, hoehe);
    weiss = w;
    stand = neuer_Stand();
}

const wxBitmap& Seitenbild::bitmap() const
{
    // Made once for every page that holds the picture.
    if (datei_bild)
        return datei_bild->Bitmap();
    if (geber && !bmp.IsOk())
        bmp = geber();
    return bmp;
}

bool Seitenbild::ist_schlicht() const
{
    const wxImage* bild = datei_bild ? &datei_bild->Bild() : nullptr;
    return bild && bild->IsOk() && !bild->HasAlpha() && !bild->HasMask();
}

wxImage Seitenbild::ConvertToImage() const
{
    if (!ist_schlicht())
        return bitmap().ConvertToImage();
    // A fresh image of the same pixels, without the options the file's
    // reader left on it (a resolution would go into a PNG written of it).
    const wxImage& bild = datei_bild->Bild();
    wxImage kopie(bild.GetWidth(), bild.GetHeight(), false);
    std::memcpy(kopie.GetData(), bild.GetData(), size_t(bild.GetWidth()) * size_t(bild.GetHeight()) * 3);
    return kopie;
}
