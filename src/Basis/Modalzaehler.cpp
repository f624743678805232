#include "Basis/Modalzaehler.h"
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/settings.h>
#include <algorithm>

namespace {
const ModalDialogHook* registriert = nullptr;
}

ModalDialogHook::~ModalDialogHook()
{
    if (registriert == this)
        registriert = nullptr;
}

void ModalDialogHook::registriere()
{
    Register();
    registriert = this;
}

int ModalDialogHook::offen()
{
    return registriert ? registriert->count : 0;
}

void passe_Breite_an_Titel_an(wxTopLevelWindow& fenster)
{
    const wxString titel = fenster.GetTitle();
    if (titel.empty())
        return;
    // The title bar sets the title in the bold system font; the window buttons and
    // the bar's margins take about 100 pixels beside it.
    wxFont schrift = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    schrift.MakeBold();
    int textbreite = 0;
    fenster.GetTextExtent(titel, &textbreite, nullptr, nullptr, nullptr, &schrift);
    const int display = wxDisplay::GetFromWindow(&fenster);
    const wxRect bildschirm = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const int noetig = std::min(textbreite + fenster.FromDIP(100), bildschirm.width);
    const wxRect r = fenster.GetRect();
    if (r.width >= noetig)
        return;
    const int x = std::max(bildschirm.x, std::min(r.x - (noetig - r.width) / 2, bildschirm.GetRight() + 1 - noetig));
    fenster.SetMinSize(wxSize(noetig, fenster.GetMinSize().y));
    fenster.SetSize(x, r.y, noetig, r.height);
}

int ModalDialogHook::Enter(wxDialog* dialog)
{
    ++count;
    // A message box is built only after its first call here (the generic one is
    // called again once built); the file choosers pick their own size.
    if (dialog && dialog->GetHandle() && !dynamic_cast<wxFileDialog*>(dialog) && !dynamic_cast<wxDirDialog*>(dialog))
        passe_Breite_an_Titel_an(*dialog);
    return wxID_NONE;
}

void ModalDialogHook::Exit(wxDialog*) { --count; }
