/*
 * Builds a page type chooser from a list of templates, one radio button with a picture for each.
 * The constructor turns every Gruppenvorlage into a Gruppe, choosing one of three layouts, and
 * collects the results in gruppen. verbinden then walks that list to bind the mouse and radio
 * handlers, and the destructor walks it again to unbind them. The size and background fields exist
 * once per dialog, whatever the templates ask for.
 */
#include "Dialoge/Generiert/NeueSeiteDialog.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/artprov.h>
#include <wx/gbsizer.h>

namespace {
// Looks the text up at run time; wxTRANSLATE at the callers merely marks the literal for
// extraction. Wrap(-1) turns wrapping off.
wxStaticText* text_NeueSeiteDialog(wxWindow* parent, const char* t)
{
    auto* s = new wxStaticText(parent, wxID_ANY, uebersetzt(t));
    s->Wrap(-1);
    return s;
}
// Shows the stock warning icon, so that each group has a picture control to lay out and bind
// events to.
wxStaticBitmap* platzhalter(wxWindow* parent)
{
    return new wxStaticBitmap(parent, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_TOOLBAR));
}
// A type group: the radio button above its details (behind a 30-pixel
// indent), the picture beside both rows; the first column stretches.
wxGridBagSizer* gruppe(wxRadioButton* radio, wxSizer* details, wxStaticBitmap* bild, bool rechts)
{
    auto* g = new wxGridBagSizer(0, 0);
    g->SetFlexibleDirection(wxBOTH);
    g->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    g->Add(radio, wxGBPosition(0, 0), wxGBSpan(1, 1), wxALL, 5);
    g->Add(details, wxGBPosition(1, 0), wxGBSpan(1, 1), wxLEFT, 30);
    // The picture spans both rows of column 1, so it is centred against radio button and details
    // together.
    g->Add(bild, wxGBPosition(0, 1), wxGBSpan(2, 1),
           wxALL | wxALIGN_CENTER_VERTICAL | (rechts ? wxALIGN_RIGHT : 0), 5);
    // Spare width goes to column 0, which pushes the picture towards the right edge.
    g->AddGrowableCol(0);
    return g;
}
wxStaticLine* trennlinie(wxWindow* parent)
{
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxSize(270, -1), wxLI_HORIZONTAL);
}
}  // namespace

NeueSeiteDialog::NeueSeiteDialog(wxWindow* parent, const std::vector<Gruppenvorlage>& vorlagen, wxWindowID id,
                                 const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer_main = new wxBoxSizer(wxVERTICAL);

    auto* kopf = new wxBoxSizer(wxHORIZONTAL);
    label_Auswahl = text_NeueSeiteDialog(this, wxTRANSLATE("Bitte w\xC3\xA4hlen Sie einen Seitentyp"));
    kopf->Add(label_Auswahl, 0, wxTOP | wxBOTTOM | wxLEFT, 5);
    label_Doppelpunkt = text_NeueSeiteDialog(this, ":");
    kopf->Add(label_Doppelpunkt, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    sizer_main->Add(kopf, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The size fields, made once, in the group that asks for them (so that
    // they follow its radio button in the tab order).
    auto mache_Groessenfelder = [this] {
        label_Aufloesung = text_NeueSeiteDialog(this, wxTRANSLATE("Aufl\xC3\xB6sung:"));
        text_Resolution_X = new wxTextCtrl(this, wxID_ANY, uebersetzt("1024"));
        // Four characters are enough for the largest value named in the tip, 4096.
        begrenze_Textfeld(text_Resolution_X, 4);
        text_Resolution_X->SetToolTip(uebersetzt("1 - 4096"));
        label_x = text_NeueSeiteDialog(this, "x");
        text_Resolution_Y = new wxTextCtrl(this, wxID_ANY, uebersetzt("768"));
        begrenze_Textfeld(text_Resolution_Y, 4);
        text_Resolution_Y->SetToolTip(uebersetzt("1 - 4096"));
        label_Hintergrund = text_NeueSeiteDialog(this, wxTRANSLATE("Hintergrund:"));
        colourPicker_Hintergrund = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
        checkBox_Transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("transparent"));
        checkBox_Transparent->SetValue(true);
    };
    // Becomes true once a group has taken the size fields; they can have just one place in the
    // layout.
    bool groesse_gezeigt = false;

    for (size_t i = 0; i < vorlagen.size(); ++i) {
        const Gruppenvorlage& v = vorlagen[i];
        // wxRB_GROUP on the first button alone makes all of them one exclusive set: with three
        // templates, button 0 opens the group and buttons 1 and 2 join it. The style on a later
        // button would split the set and allow two selections.
        Gruppe g{new wxRadioButton(this, wxID_ANY, v.titel, wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                 {},
                 nullptr,
                 nullptr};
        if (i == 0)
            g.radio->SetValue(true);
        // A size request takes precedence over device names, whose list is then not shown. A
        // second template with groesse set falls through to the branches below and is laid out by
        // its device list alone.
        if (v.groesse && !groesse_gezeigt) {
            groesse_gezeigt = true;
            mache_Groessenfelder();
            auto* details = new wxBoxSizer(wxVERTICAL);
            auto* z_aufloesung = new wxBoxSizer(wxHORIZONTAL);
            for (wxWindow* w :
                 std::initializer_list<wxWindow*>{label_Aufloesung, text_Resolution_X, label_x, text_Resolution_Y})
                z_aufloesung->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            details->Add(z_aufloesung, 0, 0, 5);
            auto* z_hintergrund = new wxBoxSizer(wxHORIZONTAL);
            for (wxWindow* w :
                 std::initializer_list<wxWindow*>{label_Hintergrund, colourPicker_Hintergrund, checkBox_Transparent})
                z_hintergrund->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            details->Add(z_hintergrund, 0, 0, 5);
            g.bild = platzhalter(this);
            sizer_main->Add(gruppe(g.radio, details, g.bild, false), 0, wxEXPAND | wxALL, 5);
        } else if (!v.geraete.empty()) {
            auto* details = new wxBoxSizer(wxVERTICAL);
            for (const wxString& name : v.geraete) {
                auto* t = new wxStaticText(this, wxID_ANY, name);
                t->Wrap(-1);
                // Kept in the group as well as in the sizer, so that the labels can be reached
                // later through gruppen.
                g.geraete.push_back(t);
                details->Add(t, 0, wxALL, 5);
            }
            g.bild = platzhalter(this);
            sizer_main->Add(gruppe(g.radio, details, g.bild, true), 0, wxEXPAND | wxALL, 5);
        } else {
            // Nothing below the choice: one row.
            auto* zeile = new wxBoxSizer(wxHORIZONTAL);
            zeile->Add(g.radio, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            // A stretching spacer that keeps the picture at the right edge, as the growing column
            // does in gruppe.
            zeile->Add(0, 0, 1, wxEXPAND, 5);
            g.bild = platzhalter(this);
            zeile->Add(g.bild, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            sizer_main->Add(zeile, 0, wxEXPAND | wxALL, 5);
        }
        // A line goes between groups, not after the last: three templates give lines after index 0
        // and 1. Where there is none, linie stays null, so users of gruppen have to check it.
        if (i + 1 < vorlagen.size()) {
            g.linie = trennlinie(this);
            sizer_main->Add(g.linie, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        }
        // Stores a copy, so every member of g must be set by now. The copy holds plain pointers;
        // the windows themselves belong to the dialog as their parent.
        gruppen.push_back(g);
    }
    // Without a size template, or with an empty list, the fields are still created, because
    // verbinden dereferences the colour picker without a check. They are in no sizer then and are
    // hidden so that they do not appear over the other controls.
    if (!groesse_gezeigt) {
        mache_Groessenfelder();
        for (wxWindow* w : groessenfelder())
            w->Hide();
    }

    buttonSizer = new wxStdDialogButtonSizer();
    button_OK = new wxButton(this, wxID_OK);
    buttonSizer->AddButton(button_OK);
    button_Cancel = new wxButton(this, wxID_CANCEL);
    buttonSizer->AddButton(button_Cancel);
    // Puts the buttons in the platform's usual order, so it has to follow both AddButton calls.
    buttonSizer->Realize();
    sizer_main->Add(buttonSizer, 0, wxEXPAND | wxALL, 5);

    SetSizer(sizer_main);
    Layout();
    // Shrinks or grows the dialog to its content, replacing the size passed in; centring comes
    // after it because it depends on the final size.
    sizer_main->Fit(this);
    Centre(wxBOTH);
    verbinden(true);
}

NeueSeiteDialog::~NeueSeiteDialog()
{
    // Runs while the child windows still exist, so the pointers in gruppen are valid.
    verbinden(false);
}

// Binds or unbinds every handler from a single list. Unbind finds an entry by event type, method
// and sink, so both branches of each pair have to name the same three. gruppen must not lose or
// exchange entries between the two calls.
void NeueSeiteDialog::verbinden(bool an)
{
    auto maus = [&](wxWindow* w, const wxEventTypeTag<wxMouseEvent>& typ, void (NeueSeiteDialog::*h)(wxMouseEvent&)) {
        if (an)
            w->Bind(typ, h, this);
        else
            w->Unbind(typ, h, this);
    };
    auto radio = [&](wxRadioButton* r, void (NeueSeiteDialog::*h)(wxCommandEvent&)) {
        if (an)
            r->Bind(wxEVT_RADIOBUTTON, h, this);
        else
            r->Unbind(wxEVT_RADIOBUTTON, h, this);
    };
    // A static bitmap has no choice event of its own, so the picture gets a mouse-up handler where
    // the radio button has wxEVT_RADIOBUTTON. A double click on either one reaches the same
    // handler.
    for (const Gruppe& g : gruppen) {
        maus(g.radio, wxEVT_LEFT_DCLICK, &NeueSeiteDialog::on_Doppelklick);
        maus(g.bild, wxEVT_LEFT_DCLICK, &NeueSeiteDialog::on_Doppelklick);
        radio(g.radio, &NeueSeiteDialog::on_gewaehlt);
        maus(g.bild, wxEVT_LEFT_UP, &NeueSeiteDialog::on_Bild_Klick);
    }
    if (an)
        colourPicker_Hintergrund->Bind(wxEVT_COLOURPICKER_CHANGED, &NeueSeiteDialog::on_Hintergrundfarbe_geaendert,
                                       this);
    else
        colourPicker_Hintergrund->Unbind(wxEVT_COLOURPICKER_CHANGED, &NeueSeiteDialog::on_Hintergrundfarbe_geaendert,
                                         this);
    if (an)
        button_OK->Bind(wxEVT_BUTTON, &NeueSeiteDialog::on_OK, this);
    else
        button_OK->Unbind(wxEVT_BUTTON, &NeueSeiteDialog::on_OK, this);
}
