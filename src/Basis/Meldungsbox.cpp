#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <cstdio>
#include <string>

namespace {
Meldungsbox meldungsbox;
bool ohne_fenster = false;

struct Feste_Antwort
{
    const char* nummer;
    int antwort;
};
// Questions whose answer without a window is not simply their default button.
const Feste_Antwort feste_antworten[] = {
    // Objects the function data lack: the save's export is what was asked for.
    {"1.039", wxYES},
    // Whether every save exports: the command asked for a save, not an export.
    {"1.067", wxNO},
    // Updating the function data: "-c" asks for it, and answers it before the question.
    {"1.060", wxNO},
    // Yes opens the link's properties for a password that nobody can type.
    {"1.064", wxNO},
};

void schreibe_Meldungsbox(const wxString& caption, const wxString& text)
{
    const std::string zeile = (caption + ": " + text + "\n").utf8_string();
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
    std::fflush(stderr);
}

wxString Antwortname(int antwort)
{
    switch (antwort) {
    case wxYES:
        return uebersetzt("Ja");
    case wxNO:
        return uebersetzt("Nein");
    case wxCANCEL:
        return uebersetzt("Abbrechen");
    default:
        return uebersetzt("OK");
    }
}

int Meldung_ohne_Fenster(const wxString& text, const wxString& caption, long stil)
{
    schreibe_Meldungsbox(caption, text);
    if (!(stil & (wxYES_NO | wxCANCEL)))
        return wxOK;
    const int antwort = Antwort_ohne_Fenster(caption, stil);
    schreibe_Meldungsbox(caption, wxString::Format(uebersetzt("Beantwortet ohne Rückfrage: %s"), Antwortname(antwort)));
    return antwort;
}

// Keeps every modal dialog from waiting while there is no window.
class Dialogsperre : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            wxString text = box->GetMessage();
            if (!box->GetExtendedMessage().empty())
                text += "\n" + box->GetExtendedMessage();
            switch (Meldung_ohne_Fenster(text, box->GetCaption(), box->GetMessageDialogStyle())) {
            case wxYES:
                return wxID_YES;
            case wxNO:
                return wxID_NO;
            case wxCANCEL:
                return wxID_CANCEL;
            default:
                return wxID_OK;
            }
        }
        schreibe_Meldungsbox(dialog->GetTitle(), uebersetzt("Ohne Fenster nicht angezeigt."));
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

Dialogsperre dialogsperre;
wxLog* alter_log = nullptr;
}

void set_Meldungsbox(Meldungsbox box) { meldungsbox = std::move(box); }

int zeige_Meldung(const wxString& text, const wxString& caption, long stil, wxWindow* eltern)
{
    if (ohne_fenster)
        return Meldung_ohne_Fenster(text, caption, stil);
    if (meldungsbox)
        return meldungsbox(text, caption, stil);
    // The toolkit's own box picks its width from the text alone, and the title bar
    // then cuts the caption with its message number ("HV-Vaz…e 1.018"); this box is
    // a dialog of the program's, which is widened to its caption before it shows.
    if (!(stil & wxICON_NONE) && !(stil & wxICON_MASK))
        stil |= (stil & wxYES) ? wxICON_QUESTION : wxICON_INFORMATION;
    wxGenericMessageDialog box(eltern, text, caption, stil);
    // Its buttons speak the program's language, as the answers written without a window do.
    if (stil & wxYES_NO)
        box.SetYesNoCancelLabels(Antwortname(wxYES), Antwortname(wxNO), Antwortname(wxCANCEL));
    else
        box.SetOKCancelLabels(Antwortname(wxOK), Antwortname(wxCANCEL));
    switch (box.ShowModal()) {
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_CANCEL:
        return wxCANCEL;
    case wxID_HELP:
        return wxHELP;
    default:
        return wxOK;
    }
}

// The model's questions and messages are answered by these boxes.
const bool als_Antwortgeber = (set_Antwortgeber(&zeige_Meldung), true);

void set_ohne_Fenster(bool an)
{
    if (an == ohne_fenster)
        return;
    ohne_fenster = an;
    if (an) {
        dialogsperre.Register();
        alter_log = wxLog::SetActiveTarget(new wxLogStderr);
    } else {
        dialogsperre.Unregister();
        delete wxLog::SetActiveTarget(alter_log);
        alter_log = nullptr;
    }
}

bool is_ohne_Fenster() { return ohne_fenster; }

int Antwort_ohne_Fenster(const wxString& caption, long stil)
{
    for (const Feste_Antwort& f : feste_antworten)
        if (caption == Meldungstitel(f.nummer))
            return f.antwort;
    return Standardantwort(stil);
}
