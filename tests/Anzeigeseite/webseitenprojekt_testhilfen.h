#pragma once
// The fixture of the web page tests, with and without a window: a project's
// messages and the pictures its web folders hold.
#include "Verwaltung/projekt_testhilfen.h"
#include <wx/dir.h>
#include <algorithm>
#include <vector>

namespace webseitentest {

class Webseiten : public hvtest::ProjektTest
{
protected:
    std::vector<wxString> captions_ab(size_t start) const
    {
        std::vector<wxString> c;
        for (size_t i = start; i < boxen.size(); ++i)
            c.push_back(boxen[i].caption);
        return c;
    }
    std::vector<wxString> gif_Dateien(const wxString& ordner) const
    {
        std::vector<wxString> r;
        wxDir d(ordner);
        wxString name;
        for (bool ok = d.GetFirst(&name, "*", wxDIR_FILES); ok; ok = d.GetNext(&name))
            r.push_back(name);
        std::sort(r.begin(), r.end());
        return r;
    }
};

}  // namespace webseitentest
