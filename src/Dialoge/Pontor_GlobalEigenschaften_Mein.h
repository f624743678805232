#pragma once
// The page properties dialog of the interface-device pages, which the
// controller page opens too. The page writes its values in through the
// setters, shows the dialog and reads them back through the getters after OK;
// the dialog keeps nothing of its own. OK is refused, with a balloon at the
// field, while a resolution lies outside 1 to 4096.
#include "Dialoge/Generiert/Pontor_Eigenschaften.h"
#include "Dialoge/Steuerwerte.h"
#include <functional>

class Pontor_GlobalEigenschaften_Mein : public Pontor_Eigenschaften
{
public:
    // Bounds of the page width and height.
    static constexpr int Aufloesung_min = 1;
    static constexpr int Aufloesung_max = 4096;

    explicit Pontor_GlobalEigenschaften_Mein(wxWindow* parent);
    ~Pontor_GlobalEigenschaften_Mein() override = default;

    wxString get_Titel() const;
    void set_Titel(const wxString& titel);
    wxString get_Grafikpfad() const;
    void set_Grafikpfad(const wxString& pfad);
    // The flags and choices give the stored number until the user changes
    // their control; a changed box gives 1 or 0.
    int get_Grafikpfad_amQuendel() const;
    // Non-zero ticks the box and locks the path field, as a click would.
    void set_Grafikpfad_amQuendel(int flag);
    // -1 while no entry is chosen (the page then keeps its own); an index
    // without an entry selects none.
    int get_Refresh_Zeit() const;
    void set_Refresh_Zeit(int index);
    wxString get_Refresh_Link() const;
    void set_Refresh_Link(const wxString& link);
    int get_Grafik_Format() const;
    void set_Grafik_Format(int index);
    // "#RRGGBB".
    wxString get_Hintergrundfarbe() const;
    // Any colour text the toolkit reads; false (and the picker unchanged)
    // for one it cannot.
    bool set_Hintergrundfarbe(const wxString& farbe);
    int get_Transparent() const;
    // Only exactly 1 ticks the box.
    void set_Transparent(int flag);
    // -1 for a field that holds no integer.
    void get_Resolution(int& x, int& y) const;
    void set_Resolution(int x, int y);

    // Whether the field holds an integer within [minimum, maximum]; otherwise
    // the warning balloon points at the field.
    bool check_range(wxTextCtrl* feld, int minimum, int maximum);

    // The balloon of a failed check (field, title, text); tests replace it.
    // Empty restores the toolkit's rich tool tip.
    using Hinweis = std::function<void(wxWindow* feld, const wxString& titel, const wxString& text)>;
    static void set_Hinweis(Hinweis h);

    void on_OK(wxCommandEvent& event) override;
    void on_Grafikpfad_amQuendel(wxCommandEvent& event);
    // A resolution field that loses the focus holds a number in range again.
    void on_Aufloesung_verlassen(wxFocusEvent& event);

private:
    Ankreuzwert amQuendel{check_Grafikpfad_amQuendel}, transparent{check_Transparent};
};
