/*
 * Builds the message editor's window and forwards its events. Selecting a list entry, changing a
 * choice and changing a number each go to one of three virtual handlers, so a derived class gets
 * them without binding anything. The list and the page choice stay empty here and are filled by
 * the derived class.
 */
#include "Dialoge/Generiert/GUI_Dialog_Meldungen.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"

GUI_Dialog_Meldungen::GUI_Dialog_Meldungen(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    liste_Meldungen = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(260, 360));
    zeile->Add(liste_Meldungen, 1, wxEXPAND | wxALL, 5);

    auto* felder = new wxFlexGridSizer(2, 5, 5);
    // The label to the left of its control, which the row gives back.
    auto feld = [&](const wxString& text, auto* w) {
        felder->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
        felder->Add(w, 1, wxEXPAND);
        return w;
    };
    auto spin = [this](int min, int max, int anfang) {
        return new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, min, max, anfang);
    };
    wxArrayString ad;
    // The order counts: C_GUI_Dialog_Meldungen pairs these two positions with the values 1 and 2.
    // Its member initialiser also takes choice_AD, so the control has to exist when this
    // constructor ends.
    ad.Add(_("Analog"));
    ad.Add(_("Digital"));
    choice_AD = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ad);
    feld(_("Netzwerkausgang"), choice_AD);
    spin_Knoten = feld(_("Knoten"), spin(1, 62, 1));
    spin_NWAusgang = feld(_("Ausgang"), spin(1, 16, 1));
    // 65535 is the largest value of the uint16_t fields in which C_GUI_Dialog_Meldungen keeps a
    // message; 65536 would be stored as 0.
    spin_Bed = feld(_("Bedingung"), spin(0, 65535, 2));
    spin_Bed_Wert = feld(_("Wert"), spin(0, 65535, 0));
    spin_Aktion = feld(_("Aktion"), spin(0, 65535, 0));
    spin_Einheit = feld(_("Einheit"), spin(0, 65535, 0));
    choice_Seite = new wxChoice(this, wxID_ANY);
    feld(_("Seite"), choice_Seite);
    zeile->Add(felder, 0, wxALL, 5);
    haupt->Add(zeile, 1, wxEXPAND);

    haupt->Add(baue_OK_Abbrechen(this, button_ok, button_cancel), 0, wxEXPAND | wxALL, 5);
    // SetSizerAndFit also makes the fitted size the minimum, so the user can enlarge the dialog
    // but not shrink it below its contents; the list takes the added width.
    SetSizerAndFit(haupt);

    liste_Meldungen->Bind(wxEVT_LISTBOX, &GUI_Dialog_Meldungen::on_Meldung_gewaehlt, this);
    choice_AD->Bind(wxEVT_CHOICE, &GUI_Dialog_Meldungen::on_Feld_geaendert, this);
    choice_Seite->Bind(wxEVT_CHOICE, &GUI_Dialog_Meldungen::on_Feld_geaendert, this);
    for (wxSpinCtrl* s : {spin_Knoten, spin_NWAusgang, spin_Bed, spin_Bed_Wert, spin_Aktion, spin_Einheit})
        s->Bind(wxEVT_SPINCTRL, &GUI_Dialog_Meldungen::on_Spin_geaendert, this);
}

GUI_Dialog_Meldungen::~GUI_Dialog_Meldungen() = default;
