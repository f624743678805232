#include "Dialoge/Generiert/update_dat.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Generiert/Dialogzeilen.h"
#include "Basis/uebersetzt.h"

update_dat::update_dat(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer_main = new wxBoxSizer(wxVERTICAL);

    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    bitmap_Warnung = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, 0);
    bitmap_Warnung->SetMinSize(wxSize(50, 50));
    zeile->Add(bitmap_Warnung, 0, wxALL, 5);
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    text_Achtung = Knopf_Beschriftung(this, wxTRANSLATE("Achtung! "));
    spalte->Add(text_Achtung, 0, wxALL, 5);
    text_Veraendert = new wxStaticText(
        this, wxID_ANY,
        uebersetzt("Bestehende Objekte werden, wenn möglich, verändert und alte Funktionsdaten entfernt!"));
    text_Veraendert->Wrap(-1);
    spalte->Add(text_Veraendert, 0, wxALL, 5);
    text_Endgueltig =
        new wxStaticText(this, wxID_ANY, uebersetzt("Dieser Schritt kann nicht rückgängig gemacht werden."));
    text_Endgueltig->Wrap(-1);
    spalte->Add(text_Endgueltig, 0, wxALL, 5);
    zeile->Add(spalte, 1, wxEXPAND, 5);
    sizer_main->Add(zeile, 1, wxEXPAND, 5);

    sizer_main->Add(0, 10, 0, 0, 5);
    text_Frage = Knopf_Beschriftung(this, wxTRANSLATE("Welche Funktionsdaten möchten Sie durch %s ersetzen?"));
    sizer_main->Add(text_Frage, 0, wxALL, 5);
    choice_Funktionsdaten = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxArrayString());
    choice_Funktionsdaten->SetSelection(0);
    sizer_main->Add(choice_Funktionsdaten, 0, wxALL | wxEXPAND, 5);
    sizer_main->Add(0, 10, 0, 0, 5);

    buttonSizer = schliesse_Dialog_ab(this, sizer_main, button_OK, button_Cancel, 0, wxEXPAND | wxTOP | wxBOTTOM);
}
