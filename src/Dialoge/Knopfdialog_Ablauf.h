#pragma once
// What the button dialogs of the families do alike on top of their generated
// layout: both state texts and the auto-text flag, the alignment, the colour
// scheme with its previews and the user-defined colours, the handlers that
// redraw, and the one-state form. A family's dialog adds its font rows: how
// they are set and read, the preview of one state drawn in them, and which of
// them belong to the active state.
#include "Basis/Textfeldgrenze.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Auswahl.h"
#include "Dialoge/Knopfvorschau.h"
#include <initializer_list>
#include <wx/bmpbndl.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class wxColourData;

template <class Layout>
class Knopfdialog_Ablauf : public Layout
{
public:
    using Layout::Layout;

    ~Knopfdialog_Ablauf() override
    {
        this->radio_kein_farbschema->Unbind(wxEVT_RADIOBUTTON, &Knopfdialog_Ablauf::on_kein_farbschema, this);
    }

    // User-defined scheme: inactive background and gradient, active
    // background and gradient. Invalid until the object assigns them.
    wxColour m_button1_farbe1;
    wxColour m_button1_farbe2;
    wxColour m_button2_farbe1;
    wxColour m_button2_farbe2;
    // Colours of the preview picture being drawn.
    wxColour m_preview_farbe1;
    wxColour m_preview_farbe2;

    void set_Text(const wxString& t) { setze_Feldtext(this->text_Text, t); }
    void set_Text2(const wxString& t) { setze_Feldtext(this->text_Text2, t); }
    wxString get_Text() const { return this->text_Text->GetValue(); }
    wxString get_Text2() const { return this->text_Text2->GetValue(); }
    // Limit of both text fields and the hint beside them. A text longer than
    // the limit that is already in a field is kept whole.
    void set_Text_max_length(int n)
    {
        setze_Knopftext_Laenge(this->text_Text, this->text_Text2, this->label_max_length, n);
    }
    void set_auto_text(bool flag)
    {
        this->check_auto_text->SetValue(flag);
        wxCommandEvent e(wxEVT_CHECKBOX, this->check_auto_text->GetId());
        e.SetEventObject(this->check_auto_text);
        on_auto_text(e);
    }
    bool get_auto_text() const { return this->check_auto_text->GetValue(); }

    // 0 none, 1 standard, 2 user-defined; other codes change nothing.
    void set_farbschema(int code)
    {
        if (code >= 0 && code <= 2)
            waehle_schema(code);
    }
    int get_farbschema() const
    {
        return lies_Knopf_Farbschema(this->radio_kein_farbschema, this->radio_standard_farbschema);
    }

    // 0 left, 1 right, 2 centred; other codes leave no selection.
    void set_align(int a) { select_or_none(this->choice_align, a); }
    void set_align_aktiv(int a) { select_or_none(this->choice_align_aktiv, a); }
    // -1 without a selection.
    int get_align() const { return this->choice_align->GetSelection(); }
    int get_align_aktiv() const { return this->choice_align_aktiv->GetSelection(); }

    // One-state buttons: one text row and the inactive column only.
    void hide_aktiv_controls()
    {
        this->label_Text->SetLabel(uebersetzt("Schaltflächentext") + ":");
        for (wxWindow* w : std::initializer_list<wxWindow*>{
                 this->label_format_nicht_aktiv, this->label_Text2, this->text_Text2, this->label_standard_nicht_aktiv,
                 this->label_custom_nicht_aktiv, this->label_standard_aktiv, this->bitmap_standard_aktiv,
                 this->label_custom_aktiv, this->button_custom_colour_aktiv, this->label_format_aktiv,
                 this->choice_align_aktiv})
            w->Hide();
        verberge_Schrift_aktiv();
        this->Layout();
        this->sizer_main->Fit(this);
    }

    // Redraws both standard previews and both custom colour buttons.
    void update_preview()
    {
        m_preview_farbe1 = Knopf_Standard_inaktiv_1;
        m_preview_farbe2 = Knopf_Standard_inaktiv_2;
        this->bitmap_standard->SetBitmap(zustand_vorschau(false));
        m_preview_farbe1 = Knopf_Standard_aktiv_1;
        m_preview_farbe2 = Knopf_Standard_aktiv_2;
        this->bitmap_standard_aktiv->SetBitmap(zustand_vorschau(true));

        // An unassigned own colour keeps the colour of the picture before.
        if (m_button1_farbe1.IsOk())
            m_preview_farbe1 = Knopf_deckend(m_button1_farbe1);
        if (m_button1_farbe2.IsOk())
            m_preview_farbe2 = Knopf_deckend(m_button1_farbe2);
        this->button_custom_colour->SetBitmap(zustand_vorschau(false), wxLEFT);
        if (m_button2_farbe1.IsOk())
            m_preview_farbe1 = Knopf_deckend(m_button2_farbe1);
        if (m_button2_farbe2.IsOk())
            m_preview_farbe2 = Knopf_deckend(m_button2_farbe2);
        this->button_custom_colour_aktiv->SetBitmap(zustand_vorschau(true), wxLEFT);
    }

    void save_custom_colour(int index, const wxColour& farbe, wxColourData& daten)
    {
        speichere_eigene_Farbe(index, farbe, daten);
    }
    void load_custom_colours(wxColourData& daten) { lade_eigene_Farben(daten); }

protected:
    // The family dialog's constructor calls this once its own fields are
    // ready: the sizes of the previews, the "none" scheme's handler, the
    // first previews and the state labels.
    void richte_ein()
    {
        this->bitmap_standard->SetMinSize(wxSize(250, 30));
        this->bitmap_standard_aktiv->SetMinSize(wxSize(250, 30));
        this->button_custom_colour->SetMinSize(wxSize(260, 40));
        this->button_custom_colour_aktiv->SetMinSize(wxSize(260, 40));
        this->radio_kein_farbschema->Bind(wxEVT_RADIOBUTTON, &Knopfdialog_Ablauf::on_kein_farbschema, this);
        update_preview();
        this->label_Text->SetLabel(uebersetzt("nicht aktiv") + ":");
        this->label_Text2->SetLabel(uebersetzt("aktiv") + ":");
        this->Layout();
        this->Fit();
    }

    // The preview of one state in its text, font rows and alignment, in the
    // current preview colours.
    virtual wxBitmapBundle zustand_vorschau(bool aktiv) = 0;
    // Hides the font rows of the active state.
    virtual void verberge_Schrift_aktiv() = 0;

    void on_auto_text(wxCommandEvent&) override
    {
        const bool frei = !this->check_auto_text->GetValue();
        for (wxWindow* w :
             std::initializer_list<wxWindow*>{this->label_Text, this->text_Text, this->label_Text2, this->text_Text2})
            w->Enable(frei);
    }
    void on_Text(wxCommandEvent&) override { update_preview(); }
    void on_Text2(wxCommandEvent&) override { update_preview(); }
    void on_align(wxCommandEvent&) override { update_preview(); }
    void on_align_aktiv(wxCommandEvent&) override { update_preview(); }
    void on_kein_farbschema(wxCommandEvent&) { waehle_schema(0); }
    void on_standard_farbschema(wxCommandEvent&) override { waehle_schema(1); }
    void on_benutzer_farbschema(wxCommandEvent&) override { waehle_schema(2); }
    void on_custom_colour(wxCommandEvent&) override { waehle_eigene_farben(m_button1_farbe1, m_button1_farbe2, false); }
    void on_custom_colour_aktiv(wxCommandEvent&) override
    {
        waehle_eigene_farben(m_button2_farbe1, m_button2_farbe2, true);
    }

private:
    void waehle_schema(int code)
    {
        waehle_Knopf_Farbschema(this->radio_kein_farbschema, this->radio_standard_farbschema,
                                this->radio_benutzer_farbschema, this->button_custom_colour,
                                this->button_custom_colour_aktiv, code);
    }

    void waehle_eigene_farben(wxColour& farbe1, wxColour& farbe2, bool aktiv)
    {
        if (!frage_eigene_Farben(this, farbe1, farbe2))
            return;
        m_preview_farbe1 = Knopf_deckend(farbe1);
        m_preview_farbe2 = Knopf_deckend(farbe2);
        (aktiv ? this->button_custom_colour_aktiv : this->button_custom_colour)
            ->SetBitmap(zustand_vorschau(aktiv), wxLEFT);
    }
};
