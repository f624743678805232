#pragma once
// What the button dialogs of all families share: the preview picture of a
// button state, the colour schemes' radio buttons, the user-defined colours
// asked in two colour dialogs (their sixteen custom colours kept in the
// settings), and the limit of both state texts.
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/font.h>

class wxColourData;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// Background and gradient of the standard scheme, inactive and active.
extern const wxColour Knopf_Standard_inaktiv_1;
extern const wxColour Knopf_Standard_inaktiv_2;
extern const wxColour Knopf_Standard_aktiv_1;
extern const wxColour Knopf_Standard_aktiv_2;

// The colour without its alpha.
wxColour Knopf_deckend(const wxColour& c);

// The picture of one state, 250 x 30 logical pixels: a rounded body in
// farbe1 with a gradient from farbe2, the text in the font (when valid) and
// colour, aligned 0 left, 1 right, 2 centred (any other value: left).
wxBitmapBundle zeichne_Knopfvorschau(const wxString& text, const wxFont& font,
                                     const wxColour& farbe, int align, const wxColour& farbe1,
                                     const wxColour& farbe2);
// The picture for a content scale factor f: above 1 rescaled to f times its
// size; marked with f in every case.
wxBitmap skaliere_Knopfvorschau(const wxBitmap& bild, double f);

// Scheme 0 none, 1 standard, 2 user-defined: selects its radio button, clears
// the others and enables the custom colour buttons only for 2.
void waehle_Knopf_Farbschema(wxRadioButton* kein, wxRadioButton* standard,
                             wxRadioButton* benutzer, wxWindow* knopf, wxWindow* knopf_aktiv,
                             int code);
// 0 when "none" is selected, else 1 when "standard" is, else 2.
int lies_Knopf_Farbschema(const wxRadioButton* kein, const wxRadioButton* standard);

// "Custom_Colour" + index in the user settings, as CSS colour text.
void speichere_eigene_Farbe(int index, const wxColour& farbe, wxColourData& daten);
void lade_eigene_Farben(wxColourData& daten);
// Asks the background ("Hintergrundfarbe") and then the gradient
// ("Farbverlauf"); false when both dialogs were cancelled. A cancelled
// dialog keeps its colour.
bool frage_eigene_Farben(wxWindow* eltern, wxColour& farbe1, wxColour& farbe2);

// The limit of both fields (begrenze_Textfeld) and the hint "Maximal %d Zeichen".
void setze_Knopftext_Laenge(wxTextCtrl* feld, wxTextCtrl* feld2, wxStaticText* hinweis, int n);
