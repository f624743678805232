#pragma once
// A page's background picture. A picture read from a file is kept as the
// decoded image and the toolkit's bitmap is made when it is first drawn: a
// project load makes every page, but shows one, and turning a large picture
// into a bitmap costs about as much as decoding it. The file's bytes stay
// beside the picture until it is replaced, so that an export of the picture
// as it was read can take them. Everything else sees the bitmap it holds, as
// a plain wxBitmap member would.
#include <wx/bitmap.h>
#include <wx/image.h>
#include <cstdint>
#include <memory>
#include <string>

class Seitenbild
{
public:
    Seitenbild() = default;
    Seitenbild& operator=(const wxBitmap& bitmap);
    // The picture `bild` read from a file of the bytes `datei` (empty when
    // they are not at hand); the bitmap follows at first use.
    void setze(const wxImage& bild, std::shared_ptr<const std::string> datei);

    const wxBitmap& bitmap() const;
    operator const wxBitmap&() const { return bitmap(); }
    bool IsOk() const { return bild.IsOk() || bmp.IsOk(); }
    int GetWidth() const { return bild.IsOk() ? bild.GetWidth() : bmp.GetWidth(); }
    int GetHeight() const { return bild.IsOk() ? bild.GetHeight() : bmp.GetHeight(); }
    wxSize GetSize() const { return {GetWidth(), GetHeight()}; }
    // The picture as the bitmap's ConvertToImage gives it: a picture of plain
    // colours (no alpha, no mask) comes from the image without making the
    // bitmap.
    wxImage ConvertToImage() const;

    // The bytes of the file the picture was read from; null when it was
    // assigned otherwise.
    const std::string* Dateibytes() const { return datei.get(); }
    // Changes with every assignment (never 0): what was made of the picture
    // holds while it stays the same.
    uint64_t Stand() const { return stand; }

private:
    bool ist_schlicht() const { return bild.IsOk() && !bild.HasAlpha() && !bild.HasMask(); }

    mutable wxImage bild;  // until the bitmap is made
    mutable wxBitmap bmp;
    std::shared_ptr<const std::string> datei;
    uint64_t stand = neuer_Stand();
    static uint64_t neuer_Stand();
};
