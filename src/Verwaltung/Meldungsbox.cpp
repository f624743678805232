#include "Verwaltung/Meldungsbox.h"
#include <wx/msgdlg.h>

namespace {
Meldungsbox meldungsbox;
}

void set_Meldungsbox(Meldungsbox box) { meldungsbox = std::move(box); }

int zeige_Meldung(const wxString& text, const wxString& caption, long stil, wxWindow* eltern)
{
    if (meldungsbox)
        return meldungsbox(text, caption, stil);
    return wxMessageBox(text, caption, stil, eltern);
}

wxString Meldungstitel(const char* nummer)
{
    return wxString("HV-Vazarizi Message ") + nummer;
}
