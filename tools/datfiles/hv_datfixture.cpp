// Fixture maker: writes a function data file (and its key files) from a short text
// description. Usage: hv_datfixture DESCRIPTION.txt OUTPUT.dat
// The description format is in docs/dat-fixtures.md.
#include "DalvinDatDatei/DatFixture.h"
#include <wx/ffile.h>
#include <wx/app.h>
#include <wx/init.h>
#include <cstdio>

int main(int argc, char** argv)
{
    // A console start: the library's GUI application object (and a display) is not needed.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    if (argc != 3) {
        std::fprintf(stderr, "usage: hv_datfixture DESCRIPTION OUTPUT.dat\n");
        return 2;
    }
    wxString text;
    wxFFile f(wxString::FromUTF8(argv[1]), "rb");
    if (!f.IsOpened() || !f.ReadAll(&text, wxConvUTF8)) {
        std::fprintf(stderr, "hv_datfixture: cannot read %s\n", argv[1]);
        return 1;
    }
    DatFixture fx;
    wxString fehler;
    if (!lese_DatFixture(text, fx, fehler) || !schreibe_DatFixture(fx, wxString::FromUTF8(argv[2]), fehler)) {
        std::fprintf(stderr, "hv_datfixture: %s\n", static_cast<const char*>(fehler.utf8_str()));
        return 1;
    }
    return 0;
}
