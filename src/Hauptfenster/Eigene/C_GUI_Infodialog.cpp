/*
 * Fills the about box and passes its two links to one opener function. The constructor settles
 * which opener is used, the one handed in or the main window's process manager, and both link
 * handlers then call it without a further test. set_Versionen has to be called for the version
 * lines to be filled.
 */
#include "Hauptfenster/Eigene/C_GUI_Infodialog.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Basis/Datenverzeichnis.h"
#include "Hauptfenster/Eigene/Prozessverwaltung.h"
#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/utils.h>

C_GUI_Infodialog::C_GUI_Infodialog(wxWindow* parent, Oeffner o)
    : Infodialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      oeffner(std::move(o))
{
    if (!oeffner) {
        auto* hauptfenster = dynamic_cast<Hauptfenster_mein*>(parent);
        // The process manager is looked up at the click, not here. With a parent that is no
        // Hauptfenster_mein the cast gives null and a click opens nothing.
        oeffner = [this, hauptfenster](const wxString& adresse) {
            if (hauptfenster && hauptfenster->get_Prozessverwaltung())
                hauptfenster->get_Prozessverwaltung()->open_Adresse(adresse, this);
        };
    }
    const wxString bild = Datenverzeichnis + "res/hv_vazarizi.svg";
    if (wxFileName::FileExists(bild))
        m_bitmapLogo->SetBitmap(wxBitmapBundle::FromSVGFile(bild, wxSize(48, 48)));
    m_buttonOK->SetFocus();
    Layout();
}

void C_GUI_Infodialog::set_Versionen(const wxString& version, const wxString& datum, const wxString& lirvo,
                                     const wxString& pontor, const wxString& morsk)
{
    m_staticVersion->SetLabel(version);
    m_staticDatum->SetLabel(datum);
    m_staticLirvo->SetLabel(lirvo);
    m_staticPontor->SetLabel(pontor);
    m_staticMorsk->SetLabel(morsk);
    m_staticFennic->SetLabel("1.47");
    m_staticTolvar->SetLabel("1.45");
    m_staticCopyright->SetLabel(wxString::FromUTF8("© 2012-2026 Harvel. ") + _("Alle Rechte vorbehalten."));
    // The new texts have other widths, so the controls are laid out again before the dialog takes
    // its size from them.
    Layout();
    Fit();
}

wxString C_GUI_Infodialog::get_Wert(int zeile) const
{
    const wxStaticText* werte[] = {m_staticVersion, m_staticDatum, m_staticLirvo, m_staticPontor,
                                   m_staticMorsk,   m_staticFennic, m_staticTolvar};
    // Rows count from 0 (version) to 6 (Tolvar); -1 or 7 gives an empty string.
    return zeile >= 0 && zeile < 7 ? werte[zeile]->GetLabel() : wxString();
}

void C_GUI_Infodialog::on_Web_Link(wxMouseEvent& event)
{
    {
        // The inner block ends the busy cursor as soon as the opener returns, before the event
        // goes on.
        wxBusyCursor warten;
        oeffner(get_Web_Adresse());
    }
    event.Skip();
}

void C_GUI_Infodialog::on_Mail_Link(wxMouseEvent& event)
{
    oeffner("mailto:" + get_Mail_Adresse());
    event.Skip();
}
