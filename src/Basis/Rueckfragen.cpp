/*
 * Routes a question to the one installed answerer, or without one to the default button its style
 * flags name; melde takes the same path and drops the answer.
 */
#include "Basis/Rueckfragen.h"
#include <wx/defs.h>

namespace {
Antwortgeber& antwortgeber()
{
    static Antwortgeber a = nullptr;
    return a;
}
}

void set_Antwortgeber(Antwortgeber antwort)
{
    antwortgeber() = antwort;
}

int rueckfrage(const wxString& text, const wxString& caption, long stil, wxWindow* eltern)
{
    if (antwortgeber())
        return antwortgeber()(text, caption, stil, eltern);
    return Standardantwort(stil);
}

int Standardantwort(long stil)
{
    // Tested before Yes/No: a box with wxYES_NO, wxCANCEL and wxCANCEL_DEFAULT answers wxCANCEL,
    // not wxYES.
    if ((stil & wxCANCEL) && (stil & wxCANCEL_DEFAULT))
        return wxCANCEL;
    if (stil & wxYES_NO)
        return (stil & wxNO_DEFAULT) ? wxNO : wxYES;
    return wxOK;
}

void melde(const wxString& text, const wxString& caption, long stil, wxWindow* eltern)
{
    rueckfrage(text, caption, stil, eltern);
}

wxString Meldungstitel(const char* nummer)
{
    return wxString("HV-Vazarizi Message ") + nummer;
}
