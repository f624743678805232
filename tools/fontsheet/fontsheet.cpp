// Writes a PNG sample sheet of every device font:
//   hv_fontsheet [--fonts 5,6,23] [<font folder>] <out.png>
// The font folder defaults to the build's data directory (HV_DATA_DIR/font).
#include "font/GlyphCache.h"
#include "font/Schriftprobe.h"
#include <wx/init.h>
#include <wx/app.h>
#include <wx/image.h>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    // A console start: the library's GUI application object (and a display) is not needed.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer init;
    std::vector<int> fonts;
    std::vector<wxString> args;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--fonts") && i + 1 < argc) {
            for (const wxString& n : wxSplit(wxString::FromUTF8(argv[++i]), ','))
                fonts.push_back(wxAtoi(n));
        } else
            args.push_back(wxString::FromUTF8(argv[i]));
    }
    if (!init.IsOk() || args.empty() || args.size() > 2) {
        std::fprintf(stderr, "usage: hv_fontsheet [--fonts 5,6,23] [<font folder>] <out.png>\n");
        return 2;
    }
    const wxString ordner = args.size() == 2 ? args[0] : wxString(HV_DATA_DIR "/font");
    const wxString ziel = args.back();
    wxImage::AddHandler(new wxPNGHandler);
    GlyphCache cache(ordner);
    const wxImage bild = render_font_sheet(cache, 1400, fonts);
    if (!bild.SaveFile(ziel, wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "hv_fontsheet: cannot write %s\n", (const char*)ziel.utf8_str());
        return 1;
    }
    std::printf("hv_fontsheet: %dx%d, %lu font files read\n", bild.GetWidth(), bild.GetHeight(),
                cache.get_file_reads());
    return 0;
}
