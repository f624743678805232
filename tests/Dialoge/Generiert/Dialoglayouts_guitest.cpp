// The generated dialog layouts, widget by widget: every window of each dialog
// (class, id, name, label, place and size at a fixed dialog size) and every
// sizer item (kind, proportion, flags, border), compared with the listing
// checked in beside this file. A shared layout piece that builds a row
// differently from the dialog it replaced shows here as a changed line.
#include <gtest/gtest.h>
#include "Dialoge/Generiert/Dialog_Projekt_neu.h"
#include "Dialoge/Generiert/GUI_Dialog_Meldungen.h"
#include "Dialoge/Generiert/Grundeinstellungen.h"
#include "Dialoge/Generiert/Linie_prop.h"
#include "Dialoge/Generiert/Morsk_canobj_prop.h"
#include "Dialoge/Generiert/Obj_prop.h"
#include "Dialoge/Generiert/Oriel_Mon_Eigenschaften.h"
#include "Dialoge/Generiert/Pontor_Eigenschaften.h"
#include "Familien/Pontor/Fenster/Pontor_Obj_prop.h"
#include "Dialoge/Generiert/Projekteinstellungen.h"
#include "Dialoge/Generiert/Quendel_Eigenschaften.h"
#include "Dialoge/Generiert/Toggle_Obj_prop.h"
#include "Dialoge/Generiert/Webtext_prop.h"
#include "Dialoge/Generiert/link_prop.h"
#include "Dialoge/Generiert/paste_template.h"
#include "Dialoge/Generiert/pm_prop.h"
#include "Dialoge/Generiert/pr_prop.h"
#include "Dialoge/Generiert/rechteck_prop.h"
#include "Dialoge/Generiert/save_template.h"
#include "Dialoge/Generiert/txt_prop.h"
#include "Dialoge/Generiert/update_dat.h"
#include <wx/ffile.h>
#include <wx/sizer.h>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace Dialoglayouts_guitest {

namespace {

// Short names that keep each row of the table below on one line.
const wxPoint P = wxDefaultPosition;
const wxSize S = wxDefaultSize;
constexpr long STIL = wxDEFAULT_DIALOG_STYLE;

// `mache` returns a new dialog without a parent; Listing() owns it and deletes it before the next
// one is made.
struct Dialogfall
{
    const char* name;
    std::function<wxDialog*()> mache;
};

// The listing follows the order of this table, so moving a row changes the expected file as much
// as adding one. Webtext_prop stands here twice because its Art selects the layout.
const Dialogfall FAELLE[] = {
    {"Dialog_Projekt_neu", [] { return new Dialog_Projekt_neu(nullptr, wxID_ANY, "t"); }},
    {"GUI_Dialog_Meldungen", [] { return new GUI_Dialog_Meldungen(nullptr); }},
    {"Grundeinstellungen", [] { return new Grundeinstellungen(nullptr); }},
    {"Linie_prop", [] { return new Linie_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Morsk_canobj_prop", [] { return new Morsk_canobj_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Obj_prop", [] { return new Obj_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Oriel_Mon_Eigenschaften", [] { return new Oriel_Mon_Eigenschaften(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Pontor_Eigenschaften", [] { return new Pontor_Eigenschaften(nullptr, wxID_ANY, "t"); }},
    {"Pontor_Obj_prop", [] { return new Pontor_Obj_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Projekteinstellungen", [] { return new Projekteinstellungen(nullptr, wxID_ANY, "t"); }},
    {"Quendel_Eigenschaften", [] { return new Quendel_Eigenschaften(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Toggle_Obj_prop", [] { return new Toggle_Obj_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"Webtext_prop_Quendel", [] { return new Webtext_prop(nullptr, Webtext_prop::Art::Quendel, "t", S); }},
    {"Webtext_prop_Oriel", [] { return new Webtext_prop(nullptr, Webtext_prop::Art::Oriel, "t", wxSize(500, 400)); }},
    {"link_prop", [] { return new link_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"paste_template", [] { return new paste_template(nullptr); }},
    {"pm_prop", [] { return new pm_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"pr_prop", [] { return new pr_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"rechteck_prop", [] { return new rechteck_prop(nullptr, wxID_ANY, "t"); }},
    {"save_template", [] { return new save_template(nullptr); }},
    {"txt_prop", [] { return new txt_prop(nullptr, wxID_ANY, "t", P, S, STIL); }},
    {"update_dat", [] { return new update_dat(nullptr); }},
};

// Ids the toolkit hands out for wxID_ANY depend on what was made before.
std::string Id(wxWindowID id)
{
    // Automatic ids are negative in wxWidgets and are all written as "auto". Fixed ids keep their
    // number, such as 5100 for wxID_OK, so a changed fixed id still shows.
    return id < 0 ? std::string("auto") : std::to_string(id);
}

// Escapes line breaks, so that a label of several lines still takes one line of the listing. Works
// on a copy because Replace changes the string in place.
std::string Text(const wxString& s)
{
    wxString t = s;
    t.Replace("\n", "\\n");
    return t.utf8_string();
}

// The name comes from the toolkit's class information. A class that does not declare its own is
// listed under its nearest base that does.
std::string Klasse(const wxObject* o)
{
    return wxString(o->GetClassInfo()->GetClassName()).utf8_string();
}

void Fenster(std::ostream& aus, wxWindow* w, int tiefe);

// Writes one line for the sizer and one for each item, and calls itself for nested sizers. Windows
// are merely named here; their own details come from Fenster, which walks the window tree
// separately.
void Sizer(std::ostream& aus, wxSizer* s, int tiefe)
{
    // Two spaces for each level: depth 3 indents by six.
    const std::string einzug(size_t(tiefe) * 2, ' ');
    aus << einzug << "sizer " << Klasse(s);
    // The three casts do not exclude each other. A wxStaticBoxSizer is also a wxBoxSizer, so its
    // line carries both the orientation and the box label.
    if (auto* b = dynamic_cast<wxBoxSizer*>(s))
        aus << " orient " << b->GetOrientation();
    if (auto* g = dynamic_cast<wxFlexGridSizer*>(s))
        aus << " cols " << g->GetCols() << " gap " << g->GetHGap() << "," << g->GetVGap() << " flex "
            << g->GetFlexibleDirection() << " mode " << g->GetNonFlexibleGrowMode();
    if (auto* sb = dynamic_cast<wxStaticBoxSizer*>(s))
        aus << " box \"" << Text(sb->GetStaticBox()->GetLabel()) << "\"";
    aus << "\n";
    for (wxSizerItem* i : s->GetChildren()) {
        aus << einzug << "- item prop " << i->GetProportion() << " flag " << i->GetFlag() << " border "
            << i->GetBorder();
        if (i->IsWindow())
            aus << " window " << Klasse(i->GetWindow()) << " \""
                << Text(i->GetWindow()->GetName()) << "\"\n";
        else if (i->IsSizer()) {
            // Ends the item's line first, since the nested sizer starts with a line of its own.
            aus << "\n";
            Sizer(aus, i->GetSizer(), tiefe + 1);
        } else
            aus << " spacer " << i->GetSize().x << "x" << i->GetSize().y << "\n";
    }
}

void Fenster(std::ostream& aus, wxWindow* w, int tiefe)
{
    const std::string einzug(size_t(tiefe) * 2, ' ');
    // A dialog's own place depends on the screen it is centred on.
    const wxRect r = w->IsTopLevel() ? wxRect(w->GetSize()) : w->GetRect();
    // " hidden" reports the window's own flag. A shown control on a hidden panel is not marked;
    // the panel is.
    aus << einzug << Klasse(w) << " id " << Id(w->GetId()) << " name \""
        << Text(w->GetName()) << "\" label \"" << Text(w->GetLabel()) << "\" at " << r.x << "," << r.y << " "
        << r.width << "x" << r.height << (w->IsShown() ? "" : " hidden") << "\n";
    // The sizer comes before the children, so a window's layout rules stand above the places they
    // lead to.
    if (wxSizer* s = w->GetSizer())
        Sizer(aus, s, tiefe + 1);
    for (wxWindow* k : w->GetChildren())
        if (!k->IsTopLevel())
            Fenster(aus, k, tiefe + 1);
}

// Builds, measures and destroys the dialogs one after another without showing them.
std::string Listing()
{
    std::ostringstream aus;
    for (const Dialogfall& f : FAELLE) {
        std::unique_ptr<wxDialog> d(f.mache());
        // The fitted size has to be read before SetSize replaces it; it is the one trace in the
        // listing of the size the dialog chose itself.
        aus << "== " << f.name << " (fitted " << d->GetSize().x << "x" << d->GetSize().y << ")\n";
        d->SetSize(800, 600);
        // Places the children at once; the dialog is never shown, so the code does not wait for a
        // size event to do it.
        d->Layout();
        Fenster(aus, d.get(), 0);
    }
    return aus.str();
}

// Points into the source tree, so a writing run updates the checked-in file itself and the change
// can be seen as a diff.
const wxString DATEI = wxString(HV_SOURCE_DIR) + "/tests/Dialoge/Generiert/Dialoglayouts.txt";

}  // namespace

TEST(Dialoglayouts, JedesFensterUndJederSizerWieVerzeichnet)
{
    const std::string jetzt = Listing();
    // HV_DIALOGLAYOUTS_SCHREIBEN=1 writes the listing after a deliberate layout change.
    if (wxGetEnv("HV_DIALOGLAYOUTS_SCHREIBEN", nullptr)) {
        // The environment check asks whether the variable exists and ignores its value, so setting
        // it to 0 writes as well. Binary mode keeps the line ends as "\n" on every platform.
        wxFFile f(DATEI, "wb");
        ASSERT_TRUE(f.IsOpened());
        ASSERT_TRUE(f.Write(jetzt.data(), jetzt.size()) == jetzt.size());
    }
    // The writing handle was closed at the end of its block. A writing run goes on to read the
    // file back, so it also checks that the listing survives the way through the file.
    wxFFile f(DATEI, "rb");
    ASSERT_TRUE(f.IsOpened()) << DATEI;
    wxString erwartet;
    ASSERT_TRUE(f.ReadAll(&erwartet, wxConvUTF8));
    // Both sides are compared as UTF-8 bytes in one piece; a single changed line fails the whole
    // test.
    EXPECT_EQ(erwartet.utf8_string(), jetzt);
}

}  // namespace Dialoglayouts_guitest
