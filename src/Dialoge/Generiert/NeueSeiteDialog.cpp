#include "Dialoge/Generiert/NeueSeiteDialog.h"
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include <wx/artprov.h>
#include <wx/gbsizer.h>

namespace {
wxStaticText* text(wxWindow* parent, const char* t)
{
    auto* s = new wxStaticText(parent, wxID_ANY, uebersetzt(t));
    s->Wrap(-1);
    return s;
}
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
    g->Add(bild, wxGBPosition(0, 1), wxGBSpan(2, 1),
           wxALL | wxALIGN_CENTER_VERTICAL | (rechts ? wxALIGN_RIGHT : 0), 5);
    g->AddGrowableCol(0);
    return g;
}
wxStaticLine* trennlinie(wxWindow* parent)
{
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxSize(270, -1), wxLI_HORIZONTAL);
}
}  // namespace

NeueSeiteDialog::NeueSeiteDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* sizer_main = new wxBoxSizer(wxVERTICAL);

    auto* kopf = new wxBoxSizer(wxHORIZONTAL);
    label_Auswahl = text(this, wxTRANSLATE("Bitte w\xC3\xA4hlen Sie einen Seitentyp"));
    kopf->Add(label_Auswahl, 0, wxTOP | wxBOTTOM | wxLEFT, 5);
    label_Doppelpunkt = text(this, ":");
    kopf->Add(label_Doppelpunkt, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    sizer_main->Add(kopf, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Controller display.
    radio_Morsk = new wxRadioButton(this, wxID_ANY, uebersetzt("Funktions\xC3\xBC" "bersichts Seite"),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    radio_Morsk->SetValue(true);
    auto* d_morsk = new wxBoxSizer(wxVERTICAL);
    label_Morsk = text(this, "Morsk");
    d_morsk->Add(label_Morsk, 0, wxALL, 5);
    label_Glimra = text(this, "Glimra");
    d_morsk->Add(label_Glimra, 0, wxALL, 5);
    bitmap_Morsk = platzhalter(this);
    sizer_main->Add(gruppe(radio_Morsk, d_morsk, bitmap_Morsk, true), 0, wxEXPAND | wxALL, 5);
    line_Morsk = trennlinie(this);
    sizer_main->Add(line_Morsk, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Interface device: size, background colour and transparency.
    radio_Pontor = new wxRadioButton(this, wxID_ANY, uebersetzt("Pontor Seite"));
    auto* d_pontor = new wxBoxSizer(wxVERTICAL);
    auto* z_aufloesung = new wxBoxSizer(wxHORIZONTAL);
    label_Aufloesung = text(this, wxTRANSLATE("Aufl\xC3\xB6sung:"));
    z_aufloesung->Add(label_Aufloesung, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    text_Resolution_X = new wxTextCtrl(this, wxID_ANY, uebersetzt("1024"));
    begrenze_Textfeld(text_Resolution_X, 4);
    text_Resolution_X->SetToolTip(uebersetzt("1 - 4096"));
    z_aufloesung->Add(text_Resolution_X, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    label_x = text(this, "x");
    z_aufloesung->Add(label_x, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    text_Resolution_Y = new wxTextCtrl(this, wxID_ANY, uebersetzt("768"));
    begrenze_Textfeld(text_Resolution_Y, 4);
    text_Resolution_Y->SetToolTip(uebersetzt("1 - 4096"));
    z_aufloesung->Add(text_Resolution_Y, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    d_pontor->Add(z_aufloesung, 0, 0, 5);
    auto* z_hintergrund = new wxBoxSizer(wxHORIZONTAL);
    label_Hintergrund = text(this, wxTRANSLATE("Hintergrund:"));
    z_hintergrund->Add(label_Hintergrund, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    colourPicker_Hintergrund = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    z_hintergrund->Add(colourPicker_Hintergrund, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    checkBox_Transparent = new wxCheckBox(this, wxID_ANY, uebersetzt("transparent"));
    checkBox_Transparent->SetValue(true);
    z_hintergrund->Add(checkBox_Transparent, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    d_pontor->Add(z_hintergrund, 0, 0, 5);
    bitmap_Pontor = platzhalter(this);
    sizer_main->Add(gruppe(radio_Pontor, d_pontor, bitmap_Pontor, false), 0, wxEXPAND | wxALL, 5);
    line_Pontor = trennlinie(this);
    sizer_main->Add(line_Pontor, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Text pages.
    radio_TextFo = new wxRadioButton(this, wxID_ANY, uebersetzt("Text-Funktions\xC3\xBC" "bersichts Seite"));
    auto* d_textfo = new wxBoxSizer(wxVERTICAL);
    label_Tolvar = text(this, "Tolvar");
    d_textfo->Add(label_Tolvar, 0, wxALL, 5);
    label_Fennic = text(this, "Fennic");
    d_textfo->Add(label_Fennic, 0, wxALL, 5);
    bitmap_TextFo = platzhalter(this);
    sizer_main->Add(gruppe(radio_TextFo, d_textfo, bitmap_TextFo, true), 0, wxEXPAND | wxALL, 5);
    line_TextFo = trennlinie(this);
    sizer_main->Add(line_TextFo, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Touch display: one row.
    auto* z_lirvo = new wxBoxSizer(wxHORIZONTAL);
    radio_Lirvo = new wxRadioButton(this, wxID_ANY, uebersetzt("Lirvo Seite"));
    z_lirvo->Add(radio_Lirvo, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    z_lirvo->Add(0, 0, 1, wxEXPAND, 5);
    bitmap_Lirvo = platzhalter(this);
    z_lirvo->Add(bitmap_Lirvo, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    sizer_main->Add(z_lirvo, 0, wxEXPAND | wxALL, 5);

    buttonSizer = new wxStdDialogButtonSizer();
    button_OK = new wxButton(this, wxID_OK);
    buttonSizer->AddButton(button_OK);
    button_Cancel = new wxButton(this, wxID_CANCEL);
    buttonSizer->AddButton(button_Cancel);
    buttonSizer->Realize();
    sizer_main->Add(buttonSizer, 0, wxEXPAND | wxALL, 5);

    SetSizer(sizer_main);
    Layout();
    sizer_main->Fit(this);
    Centre(wxBOTH);
    verbinden(true);
}

NeueSeiteDialog::~NeueSeiteDialog()
{
    verbinden(false);
}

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
    struct Typgruppe
    {
        wxRadioButton* radio;
        wxStaticBitmap* bild;
        void (NeueSeiteDialog::*doppelklick)(wxMouseEvent&);
        void (NeueSeiteDialog::*gewaehlt)(wxCommandEvent&);
        void (NeueSeiteDialog::*bild_klick)(wxMouseEvent&);
    };
    const Typgruppe gruppen[] = {
        {radio_Morsk, bitmap_Morsk, &NeueSeiteDialog::on_Morsk_Doppelklick, &NeueSeiteDialog::on_Morsk_gewaehlt,
         &NeueSeiteDialog::on_Morsk_Bild_Klick},
        {radio_Pontor, bitmap_Pontor, &NeueSeiteDialog::on_Pontor_Doppelklick, &NeueSeiteDialog::on_Pontor_gewaehlt,
         &NeueSeiteDialog::on_Pontor_Bild_Klick},
        {radio_TextFo, bitmap_TextFo, &NeueSeiteDialog::on_TextFo_Doppelklick, &NeueSeiteDialog::on_TextFo_gewaehlt,
         &NeueSeiteDialog::on_TextFo_Bild_Klick},
        {radio_Lirvo, bitmap_Lirvo, &NeueSeiteDialog::on_Lirvo_Doppelklick, &NeueSeiteDialog::on_Lirvo_gewaehlt,
         &NeueSeiteDialog::on_Lirvo_Bild_Klick},
    };
    for (const Typgruppe& g : gruppen) {
        maus(g.radio, wxEVT_LEFT_DCLICK, g.doppelklick);
        maus(g.bild, wxEVT_LEFT_DCLICK, g.doppelklick);
        radio(g.radio, g.gewaehlt);
        if (g.radio == radio_Pontor) {
            if (an)
                colourPicker_Hintergrund->Bind(wxEVT_COLOURPICKER_CHANGED,
                                               &NeueSeiteDialog::on_Hintergrundfarbe_geaendert, this);
            else
                colourPicker_Hintergrund->Unbind(wxEVT_COLOURPICKER_CHANGED,
                                                 &NeueSeiteDialog::on_Hintergrundfarbe_geaendert, this);
        }
        maus(g.bild, wxEVT_LEFT_UP, g.bild_klick);
    }
    if (an)
        button_OK->Bind(wxEVT_BUTTON, &NeueSeiteDialog::on_OK, this);
    else
        button_OK->Unbind(wxEVT_BUTTON, &NeueSeiteDialog::on_OK, this);
}
