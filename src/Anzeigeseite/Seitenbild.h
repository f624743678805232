#pragma once
// A page's background picture. A picture read from a file is kept as the
// decoded image and the toolkit's bitmap is made when it is first drawn: a
// project load makes every page, but shows one, and turning a large picture
// into a bitmap costs about as much as decoding it. The file's bytes stay
// beside the picture until it is replaced, so that an export of the picture
// as it was read can take them. Everything else sees the bitmap it holds, as
// a plain wxBitmap member would.
//
// The picture of a file is a Dateibild that every page showing the same file
// holds with it (decoded once, its bitmap made once); it is never written
// into: a page that draws into its picture draws into a copy of the bitmap
// (as the toolkit's drawing does), and a page that takes another picture
// takes a Dateibild or a bitmap of its own. The pages live on the window
// thread, and so does every use of a Dateibild's picture and bitmap.
#include <wx/bitmap.h>
#include <wx/image.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A picture as read from a file, with the file's bytes.
struct Dateibild
{
    Dateibild(const wxImage& b, std::shared_ptr<const std::string> bytes) : bild(b), datei(std::move(bytes)) {}
    Dateibild(const Dateibild&) = delete;
    Dateibild& operator=(const Dateibild&) = delete;

    int Breite() const { return bild.IsOk() ? bild.GetWidth() : bmp.GetWidth(); }
    int Hoehe() const { return bild.IsOk() ? bild.GetHeight() : bmp.GetHeight(); }

    mutable wxImage bild;  // until the bitmap is made
    mutable wxBitmap bmp;
    const std::shared_ptr<const std::string> datei;  // null when not at hand
    // The picture as the web export writes it (PNG), once a page made it.
    mutable std::shared_ptr<const std::vector<uint8_t>> png;
};

class Seitenbild
{
public:
    Seitenbild() = default;
    Seitenbild& operator=(const wxBitmap& bitmap);
    // The picture `bild` read from a file of the bytes `datei` (empty when
    // they are not at hand); the bitmap follows at first use.
    void setze(const wxImage& bild, std::shared_ptr<const std::string> datei);
    // The picture of a file, shared with whoever else holds it.
    void setze(std::shared_ptr<const Dateibild> bild);

    const wxBitmap& bitmap() const;
    operator const wxBitmap&() const { return bitmap(); }
    bool IsOk() const { return datei_bild ? datei_bild->bild.IsOk() || datei_bild->bmp.IsOk() : bmp.IsOk(); }
    int GetWidth() const { return datei_bild ? datei_bild->Breite() : bmp.GetWidth(); }
    int GetHeight() const { return datei_bild ? datei_bild->Hoehe() : bmp.GetHeight(); }
    wxSize GetSize() const { return {GetWidth(), GetHeight()}; }
    // The picture as the bitmap's ConvertToImage gives it: a picture of plain
    // colours (no alpha, no mask) comes from the image without making the
    // bitmap.
    wxImage ConvertToImage() const;

    // The bytes of the file the picture was read from; null when it was
    // assigned otherwise.
    const std::string* Dateibytes() const { return datei_bild ? datei_bild->datei.get() : nullptr; }
    // The file's picture it holds; null for a bitmap assigned.
    const Dateibild* get_Dateibild() const { return datei_bild.get(); }
    // Changes with every assignment (never 0): what was made of the picture
    // holds while it stays the same.
    uint64_t Stand() const { return stand; }

private:
    bool ist_schlicht() const;

    std::shared_ptr<const Dateibild> datei_bild;  // a file's picture, or
    wxBitmap bmp;                                 // the bitmap assigned
    uint64_t stand = neuer_Stand();
    static uint64_t neuer_Stand();
};
