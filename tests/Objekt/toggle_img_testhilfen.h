#pragma once
// Pictures for the two-picture toggle tests, with and without a window: bytes
// of small PNGs, the project's memory files and an object with two pictures.
#include <gtest/gtest.h>
#include "Basis/Meldungsbox.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "support/temp_dir.h"
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/xml/xml.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace toggleimgtest {

inline std::string png(int w, int h, unsigned char rot)
{
    wxImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetRGB(x, y, rot, 20, 30);
    wxMemoryOutputStream s;
    EXPECT_TRUE(img.SaveFile(s, wxBITMAP_TYPE_PNG));
    std::string out(s.GetLength(), '\0');
    s.CopyTo(out.data(), out.size());
    return out;
}

inline Bilddaten bytes(const std::string& s)
{
    return std::make_shared<const std::vector<unsigned char>>(s.begin(), s.end());
}

inline std::string als_text(const Bilddaten& b)
{
    return b ? std::string(b->begin(), b->end()) : std::string();
}

struct Meldungen
{
    std::vector<std::pair<wxString, wxString>> boxen;
    Meldungen()
    {
        set_Meldungsbox([this](const wxString& t, const wxString& c, long) {
            boxen.emplace_back(t, c);
            return int(wxOK);
        });
    }
    ~Meldungen() { set_Meldungsbox(nullptr); }
};

inline std::vector<wxString> attribute(const wxXmlNode* e)
{
    std::vector<wxString> namen;
    for (const wxXmlAttribute* a = e->GetAttributes(); a; a = a->GetNext())
        namen.push_back(a->GetName());
    return namen;
}

inline const wxXmlNode* kind(const wxXmlNode* e, int k)
{
    const wxXmlNode* c = e->GetChildren();
    while (c && k-- > 0)
        c = c->GetNext();
    return c;
}

inline wxString id(const Toggle_Img_Obj& t)
{
    return wxString::Format("%zu", reinterpret_cast<size_t>(&t));
}

inline bool im_Speicher(const wxString& name, std::string* inhalt = nullptr)
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> f(fs.OpenFile("memory:" + name));
    if (!f)
        return false;
    if (inhalt) {
        inhalt->clear();
        char b[4096];
        while (true) {
            f->GetStream()->Read(b, sizeof b);
            const size_t n = f->GetStream()->LastRead();
            if (!n)
                break;
            inhalt->append(b, n);
        }
    }
    return true;
}

// An object with two pictures taken from files of the folder.
inline std::unique_ptr<Toggle_Img_Obj> mit_Bildern(const hvtest::TempDir& dir)
{
    auto t = std::make_unique<Toggle_Img_Obj>();
    t->x_r = 40, t->y_u = 30;
    t->Pfad[0] = dir.write("a.b/aus.png", png(4, 3, 200));
    t->Pfad[1] = dir.write("ein.svg",
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
                           "height=\"10\" fill=\"#00f\"/></svg>");
    t->load_Images(wxString(), nullptr);
    return t;
}

}  // namespace toggleimgtest
