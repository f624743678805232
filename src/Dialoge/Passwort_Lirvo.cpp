#include "Dialoge/Passwort_Lirvo.h"
#include "Verwaltung/Meldungsbox.h"
#include "Objekt/uebersetzt.h"
#include <wx/textctrl.h>

Passwort_Lirvo::Passwort_Lirvo(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : passwort_lirvo(parent, id, title, pos, size, style, name)
{
}

wxString Passwort_Lirvo::nur_Ziffern(const wxString& text)
{
    wxString r;
    for (wxUniChar c : text)
        if (c >= '0' && c <= '9' && r.length() < 8)
            r += c;
    return r;
}

void Passwort_Lirvo::set_Passwort(const wxString& p)
{
    m_textPasswort->ChangeValue(nur_Ziffern(p));
}

wxString Passwort_Lirvo::get_Passwort() const
{
    return nur_Ziffern(m_textPasswort->GetValue());
}

void Passwort_Lirvo::on_text(wxCommandEvent&)
{
    const wxString alt = m_textPasswort->GetValue();
    const wxString neu = nur_Ziffern(alt);
    if (neu == alt)
        return;
    const long pos = m_textPasswort->GetInsertionPoint();
    m_textPasswort->ChangeValue(neu);
    m_textPasswort->SetInsertionPoint(std::min<long>(pos, long(neu.length())));
    if (!gewarnt) {
        gewarnt = true;
        zeige_Meldung(uebersetzt("Achtung, das Passwort darf nur aus Ziffern [0-9] bestehen, und max. 8 Zeichen lang sein!"),
                      Meldungstitel("1.001"), wxOK | wxICON_WARNING, this);
    }
}
