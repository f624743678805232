#include "support/dialogmasse.h"
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/fontpicker.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/scrolwin.h>
#include <wx/window.h>
#include <typeinfo>

namespace hvtest {

namespace {

std::string name_von(wxWindow& w)
{
    std::string klasse =
        w.GetClassInfo() ? std::string(wxString(w.GetClassInfo()->GetClassName()).utf8_str()) : typeid(w).name();
    return klasse + " \"" + std::string(w.GetLabel().utf8_str()) + "\"";
}

// Controls whose text is cut when they are narrower than they ask for; a text
// field scrolls its text and a colour button shows only its colour.
bool zeigt_Text(wxWindow& w)
{
    if (dynamic_cast<wxStaticText*>(&w) || dynamic_cast<wxCheckBox*>(&w) || dynamic_cast<wxRadioButton*>(&w) ||
        dynamic_cast<wxChoice*>(&w) || dynamic_cast<wxFontButton*>(&w))
        return true;
    auto* knopf = dynamic_cast<wxButton*>(&w);
    return knopf && !knopf->GetLabel().empty();
}

// A grid's value column holds each row's value with its unit, for a choice
// row every entry, as the grid draws it (a text margin on both sides).
void pruefe_Zeilen(wxPropertyGrid& grid, std::vector<std::string>& fehler)
{
    const int spalte = grid.GetClientSize().x - grid.GetSplitterPosition();
    for (wxPropertyGridIterator it = grid.GetIterator(); !it.AtEnd(); ++it) {
        wxPGProperty* p = *it;
        wxArrayString werte;
        if (p->GetChoices().IsOk())
            werte = p->GetChoices().GetLabels();
        else
            werte.push_back(p->GetDisplayedString());
        const wxString einheit = p->GetAttribute(wxPG_ATTR_UNITS).GetString();
        for (const wxString& w : werte) {
            const int noetig =
                grid.GetTextExtent(einheit.empty() ? w : w + " " + einheit).x + 2 * wxPG_XBEFORETEXT;
            if (spalte < noetig)
                fehler.push_back("wxPropertyGrid row \"" + std::string(p->GetLabel().utf8_str()) + "\": \"" +
                                 std::string(w.utf8_str()) + "\" needs " + std::to_string(noetig) + " px of " +
                                 std::to_string(spalte));
        }
    }
}

void pruefe(wxWindow& eltern, int grundrand, std::vector<std::string>& fehler)
{
    const wxSize innen = eltern.GetClientSize();
    const bool rollt = dynamic_cast<wxScrolledWindow*>(&eltern) != nullptr;
    for (wxWindow* kind : eltern.GetChildren()) {
        if (!kind->IsShown() || kind->IsTopLevel())
            continue;
        const wxRect r = kind->GetRect();
        const int rechts = innen.x - r.GetRight() - 1, unten = innen.y - r.GetBottom() - 1;
        // A text of its own stands two margins from the edge, as the texts in
        // a frame, in a row or beside a field do; a frame, a field or a
        // button stands one from it.
        const int rand = zeigt_Text(*kind) && !dynamic_cast<wxButton*>(kind) ? 2 * grundrand : grundrand;
        if (r.x < rand)
            fehler.push_back(name_von(*kind) + ": " + std::to_string(r.x) + " px from the left edge");
        if (!rollt && r.y < rand)
            fehler.push_back(name_von(*kind) + ": " + std::to_string(r.y) + " px from the top edge");
        if (rechts < rand)
            fehler.push_back(name_von(*kind) + ": " + std::to_string(rechts) + " px from the right edge");
        if (!rollt && unten < rand)
            fehler.push_back(name_von(*kind) + ": " + std::to_string(unten) + " px from the bottom edge");
        if (zeigt_Text(*kind)) {
            kind->InvalidateBestSize();
            const int noetig = kind->GetBestSize().x;
            if (r.width < noetig)
                fehler.push_back(name_von(*kind) + ": " + std::to_string(r.width) + " px wide of " +
                                 std::to_string(noetig) + " needed");
        }
        if (auto* grid = dynamic_cast<wxPropertyGrid*>(kind))
            pruefe_Zeilen(*grid, fehler);
        pruefe(*kind, 0, fehler);
    }
}

}  // namespace

std::vector<std::string> ragt_heraus(wxWindow& fenster, int rand)
{
    std::vector<std::string> fehler;
    pruefe(fenster, rand, fehler);
    return fehler;
}

}  // namespace hvtest
