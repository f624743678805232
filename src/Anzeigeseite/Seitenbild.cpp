#include "Anzeigeseite/Seitenbild.h"
#include <cstring>

uint64_t Seitenbild::neuer_Stand()
{
    static uint64_t zaehler = 0;  // the window thread's alone, as every page's picture
    return ++zaehler;
}

Seitenbild& Seitenbild::operator=(const wxBitmap& bitmap)
{
    bmp = bitmap;
    datei_bild.reset();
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
    stand = neuer_Stand();
}

const wxBitmap& Seitenbild::bitmap() const
{
    if (!datei_bild)
        return bmp;
    // Made once for every page that holds the picture.
    const Dateibild& d = *datei_bild;
    if (d.bild.IsOk()) {
        d.bmp = wxBitmap(d.bild);
        d.bild = wxImage();
    }
    return d.bmp;
}

bool Seitenbild::ist_schlicht() const
{
    const wxImage* bild = datei_bild ? &datei_bild->bild : nullptr;
    return bild && bild->IsOk() && !bild->HasAlpha() && !bild->HasMask();
}

wxImage Seitenbild::ConvertToImage() const
{
    if (!ist_schlicht())
        return bitmap().ConvertToImage();
    // A fresh image of the same pixels, without the options the file's
    // reader left on it (a resolution would go into a PNG written of it).
    const wxImage& bild = datei_bild->bild;
    wxImage kopie(bild.GetWidth(), bild.GetHeight(), false);
    std::memcpy(kopie.GetData(), bild.GetData(), size_t(bild.GetWidth()) * size_t(bild.GetHeight()) * 3);
    return kopie;
}
