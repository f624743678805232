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
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A picture as read from a file, with the file's bytes. A PNG or GIF file
// whose header gives its size is decoded when its picture is first asked
// for: a project's load makes every page, but a run shows few of them, and
// the export takes the file's bytes where it can.
struct Dateibild
{
    // A picture decoded already.
    Dateibild(const wxImage& b, std::shared_ptr<const std::string> bytes);
    // The picture of `bytes` (not null), of `breite` x `hoehe` as the file's
    // header says, decoded at its first use.
    Dateibild(std::shared_ptr<const std::string> bytes, int breite, int hoehe);
    Dateibild(const Dateibild&) = delete;
    Dateibild& operator=(const Dateibild&) = delete;

    // The picture of `bytes` decoded at its first use, when the header of
    // one of those files tells its size and its blocks are all there; null
    // otherwise (the bytes are then decoded at once, or are none).
    static std::shared_ptr<const Dateibild> bei_Bedarf(std::shared_ptr<const std::string> bytes);
    // Decodes `inhalt` into `bild`; false when it holds no picture.
    static bool dekodiere(wxImage& bild, const std::string& inhalt);
    // How many files' bytes were decoded so far (on any thread).
    static uint64_t Dekodierungen();

    int Breite() const { return breite; }
    int Hoehe() const { return hoehe; }
    // The decoded picture until the bitmap is made, then none.
    const wxImage& Bild() const;
    // The bitmap, made once (the decoded picture goes then).
    const wxBitmap& Bitmap() const;

    const std::shared_ptr<const std::string> datei;  // null when not at hand
    // The picture as the web export writes it (PNG), once a page made it.
    mutable std::shared_ptr<const std::vector<uint8_t>> png;

private:
    mutable wxImage bild;  // until the bitmap is made
    mutable wxBitmap bmp;
    mutable bool offen = false;  // still to decode
    int breite = 0, hoehe = 0;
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
    // The bitmap of that size that `geber` makes, made when it is first asked
    // for: a page's plain background, which a run without a window asks for
    // nowhere. With `weiss` it is the white sheet the pages share, which no
    // page is drawn on.
    using Bitmapgeber = std::function<wxBitmap()>;
    void setze(int breite, int hoehe, Bitmapgeber geber, bool weiss = false);
    // Whether the bitmap given so is still to be made.
    bool ist_aufgeschoben() const { return geber && !bmp.IsOk(); }
    // Whether it holds the white sheet given so.
    bool ist_weiss() const { return weiss; }

    const wxBitmap& bitmap() const;
    operator const wxBitmap&() const { return bitmap(); }
    bool IsOk() const { return datei_bild ? datei_bild->Breite() > 0 : geber || bmp.IsOk(); }
    int GetWidth() const { return datei_bild ? datei_bild->Breite() : geber ? spaeter.x : bmp.GetWidth(); }
    int GetHeight() const { return datei_bild ? datei_bild->Hoehe() : geber ? spaeter.y : bmp.GetHeight(); }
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
    mutable wxBitmap bmp;                         // the bitmap assigned, or the maker's once made
    Bitmapgeber geber;                            // the maker of the bitmap to come,
    wxSize spaeter;                               // its size, and
    bool weiss = false;                           // whether it is the white sheet
    uint64_t stand = neuer_Stand();
    static uint64_t neuer_Stand();
};
