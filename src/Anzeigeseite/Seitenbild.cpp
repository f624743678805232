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
    bild = wxImage();
    datei.reset();
    stand = neuer_Stand();
    return *this;
}

void Seitenbild::setze(const wxImage& b, std::shared_ptr<const std::string> bytes)
{
    bmp = wxBitmap();
    bild = b;
    datei = std::move(bytes);
    stand = neuer_Stand();
}

const wxBitmap& Seitenbild::bitmap() const
{
    if (bild.IsOk()) {
        bmp = wxBitmap(bild);
        bild = wxImage();
    }
    return bmp;
}

wxImage Seitenbild::ConvertToImage() const
{
    if (!ist_schlicht())
        return bitmap().ConvertToImage();
    // A fresh image of the same pixels, without the options the file's
    // reader left on it (a resolution would go into a PNG written of it).
    wxImage kopie(bild.GetWidth(), bild.GetHeight(), false);
    std::memcpy(kopie.GetData(), bild.GetData(), size_t(bild.GetWidth()) * size_t(bild.GetHeight()) * 3);
    return kopie;
}
