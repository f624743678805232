#pragma once
// The new-page dialog: the user picks the device family of a new page and,
// for a family that asks for them, its size, background colour and
// transparency. Each family with a group in the family table has its choice,
// in the table's order, with its new-page presets; only the families whose page
// class is registered are offered. The last choice is restored from the settings and stored again by
// save_Auswahl.
//
// Use: construct on the stack with the main window, Fit, ShowModal; after
// wxID_OK call save_Auswahl, then read get_Hintergrundfarbe, get_Transparent,
// get_Resolution_Y, get_Resolution_X and get_Seitentyp, and pass them to
// Seitenverwaltung::create_Seite. Open it only when hat_Seitentypen() is true.
#include "Dialoge/Generiert/NeueSeiteDialog.h"
#include <functional>

// Bounds of an interface-device page's width and height.
extern const int Seitengroesse_min;
extern const int Seitengroesse_max;

class NeueSeiteDialog_mein : public NeueSeiteDialog
{
public:
    explicit NeueSeiteDialog_mein(wxWindow* parent);
    ~NeueSeiteDialog_mein() override = default;

    // Whether any page family can be created at all.
    static bool hat_Seitentypen();
    // Whether the family is offered: one of the choices, with its page class registered.
    static bool wird_angeboten(int typ);

    // The chosen family's number; -1 when no page family is offered.
    int get_Seitentyp() const;
    int get_Resolution_X() const;
    int get_Resolution_Y() const;
    bool get_Transparent() const;
    wxColour get_Hintergrundfarbe() const;
    // Stores the choice (type, width and height texts, flag, colour) in the
    // user's settings.
    void save_Auswahl();
    // Chooses a type as the user would; a type that is not offered chooses the
    // first offered one (a number no choice has stands for the first choice).
    void set_Seitentyp(int typ);
    // Range check of one number field; shows the balloon tip at the field and
    // returns false when its text is no integer within [min, max].
    bool check_Wert(wxTextCtrl* feld, int min, int max);
    // The OK check of both number fields (the width first).
    bool pruefe_Eingaben();

    // The balloon tip of a failed check (field, title, text); tests replace it.
    // Empty restores the toolkit's rich tool tip.
    using Hinweis = std::function<void(wxWindow* feld, const wxString& titel, const wxString& text)>;
    static void set_Hinweis(Hinweis h);

    // The group of a family; null when the dialog has none for it.
    const Gruppe* gruppe(int familie) const;

    void on_Doppelklick(wxMouseEvent& event) override;
    void on_gewaehlt(wxCommandEvent& event) override;
    void on_Bild_Klick(wxMouseEvent& event) override;
    void on_Hintergrundfarbe_geaendert(wxColourPickerEvent& event) override;
    void on_OK(wxCommandEvent& event) override;

private:
    // The families of the groups, in their order.
    std::vector<int> familien_der_Gruppen;
    // Enables the size fields (while their family is chosen).
    void set_Groesse_aktiv(bool an);
    // Chooses a group as the user would; one that is not shown gives way to the first shown one.
    void waehle(size_t gruppe);
    // Width or height for the chosen type.
    int groesse(const wxTextCtrl* feld, bool breite) const;
    // A double-click confirms: after the OK check the modal run ends with wxID_OK.
    void bestaetigen();
};
