/*
 * Offers texts and puts translations back, matching by trimmed text and length bound. Both
 * directions trim through the same helper, otherwise an offered text would not be found again.
 */
#include "Objekt/Uebersetzbare_Felder.h"

wxString uebersetzbar_getrimmt(const wxString& text)
{
    wxString s = text;
    return s.Trim(true).Trim(false);
}

std::vector<UebersetzbarerText>* biete_Texte(const Uebersetzbare_Felder& felder)
{
    std::vector<UebersetzbarerText> texte;
    for (const Uebersetzbares_Feld& f : felder) {
        const wxString t = uebersetzbar_getrimmt(*f.feld);
        if (!t.empty())
            texte.push_back({t, wxString(), f.max_laenge});
    }
    if (texte.empty())
        return nullptr;
    return new std::vector<UebersetzbarerText>(std::move(texte));
}

void uebersetze_Felder(const Uebersetzbare_Felder& felder, const std::vector<UebersetzbarerText>& texte)
{
    for (const Uebersetzbares_Feld& f : felder) {
        const wxString t = uebersetzbar_getrimmt(*f.feld);
        if (t.empty())
            continue;
        for (const UebersetzbarerText& u : texte)
            if (u.quelltext == t && u.max_laenge == f.max_laenge) {
                // Replacing within the untrimmed field keeps its outer white space: " Ein " with
                // "Ein" to "On" becomes " On ".
                f.feld->Replace(t, u.uebersetzung, true);
                break;
            }
    }
}
