#include "Basis/Textfeldgrenze.h"
#include <wx/clntdata.h>
#include <wx/textctrl.h>
#include <algorithm>

namespace {

// The limit asked for, kept with the field: the toolkit's own limit is widened
// to the field's text and cannot be read back.
class Feldgrenze : public wxClientData
{
public:
    explicit Feldgrenze(unsigned long n) : grenze(n) {}
    unsigned long grenze;
};

unsigned long gefragte_Grenze(const wxTextCtrl* feld)
{
    const auto* g = dynamic_cast<const Feldgrenze*>(feld->GetClientObject());
    return g ? g->grenze : 0;
}

void wende_an(wxTextCtrl* feld, unsigned long grenze, size_t textlaenge)
{
    // 0 is no limit at all, so only a real limit grows to the text.
    feld->SetMaxLength(grenze == 0 ? 0 : std::max<unsigned long>(grenze, textlaenge));
}

}  // namespace

void begrenze_Textfeld(wxTextCtrl* feld, unsigned long grenze)
{
    feld->SetClientObject(new Feldgrenze(grenze));
    wende_an(feld, grenze, feld->GetValue().length());
}

void setze_Feldtext(wxTextCtrl* feld, const wxString& text)
{
    // The text goes in without a limit: the toolkit measures what is inserted
    // in bytes of UTF-8, so a limit of as many characters as the text has
    // would still refuse a text with umlauts. The limit comes back after it.
    feld->SetMaxLength(0);
    feld->SetValue(text);
    wende_an(feld, gefragte_Grenze(feld), text.length());
}
