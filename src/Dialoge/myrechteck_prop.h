#pragma once
// The property dialog of rectangles and circles: fill, gradient, rounded
// corners, shadow and border with a live preview. The shape writes its values
// into the controls, shows the dialog and reads them back after OK.
#include "Dialoge/Generiert/rechteck_prop.h"
#include "Dialoge/Dialogwerte.h"
#include "Dialoge/Steuerwerte.h"
#include <cstdint>

class IntProperty;
class wxEnumProperty;
class wxDC;

class myrechteck_prop : public rechteck_prop
{
public:
    IntProperty* prop_deckkraft_schatten;
    IntProperty* prop_winkel;
    IntProperty* prop_abstand;
    IntProperty* prop_groesse;
    IntProperty* prop_deckkraft;
    IntProperty* prop_deckkraft_verlauf;
    wxEnumProperty* prop_richtung;
    IntProperty* prop_radius;
    IntProperty* prop_deckkraftrahmen;
    IntProperty* prop_dicke;
    // 6 rectangle, 7 ellipse.
    int16_t dialog_mode = 6;

    explicit myrechteck_prop(wxWindow* parent);
    ~myrechteck_prop() override = default;

    void set_schatten(int flag);
    void set_verlauf(int flag);
    void set_rundung(int flag);
    void set_rahmen(int flag);
    void update_preview();
    void set_dialog_mode(int16_t mode);
    void step_selected_property(int step, wxPropertyGrid* grid);

    // The shape's values into the controls (rounding only with mit_rundung).
    void fill_from(const Rechteckwerte& werte);
    // The controls' values as a shape of the given kind would hold them
    // (rounding only with werte.mit_rundung).
    void read_into(Rechteckwerte& werte) const;

    // Paints the shape of the values into the preview, within (50, 50) to
    // (150, 150); mode 6 a rectangle, 7 an ellipse. The shapes register their
    // own drawing here; without one the preview stays empty.
    using Vorschaumaler = void (*)(wxDC& dc, const Rechteckwerte& werte, int16_t mode);
    static void set_Vorschaumaler(Vorschaumaler maler);

    void on_farbe_rechteck(wxColourPickerEvent&) override { update_preview(); }
    void on_grid_rechteck_wheel(wxMouseEvent& e) override { step_selected_property(e.GetWheelRotation() > 0 ? 1 : -1, grid_rechteck); }
    void on_grid_rechteck_changed(wxPropertyGridEvent&) override { update_preview(); }
    void on_check_verlauf(wxCommandEvent&) override;
    void on_farbe_verlauf(wxColourPickerEvent&) override { update_preview(); }
    void on_grid_verlauf_wheel(wxMouseEvent& e) override { step_selected_property(e.GetWheelRotation() > 0 ? 1 : -1, grid_verlauf); }
    void on_grid_verlauf_changed(wxPropertyGridEvent&) override { update_preview(); }
    void on_check_rundung(wxCommandEvent&) override;
    void on_grid_rundung_wheel(wxMouseEvent& e) override { step_selected_property(e.GetWheelRotation() > 0 ? 1 : -1, grid_rundung); }
    void on_grid_rundung_changed(wxPropertyGridEvent&) override { update_preview(); }
    void on_check_schatten(wxCommandEvent&) override;
    void on_farbe_schatten(wxColourPickerEvent&) override { update_preview(); }
    void on_grid_schatten_wheel(wxMouseEvent& e) override { step_selected_property(e.GetWheelRotation() > 0 ? 1 : -1, grid_schatten); }
    void on_grid_schatten_changed(wxPropertyGridEvent&) override { update_preview(); }
    void on_check_rahmen(wxCommandEvent&) override;
    void on_farbe_rahmen(wxColourPickerEvent&) override { update_preview(); }
    void on_grid_rahmen_wheel(wxMouseEvent& e) override { step_selected_property(e.GetWheelRotation() > 0 ? 1 : -1, grid_rahmen); }
    void on_grid_rahmen_changed(wxPropertyGridEvent&) override { update_preview(); }

private:
    // The stored flags until the user changes their boxes, then 1 or 0.
    Ankreuzwert schatten{check_schatten}, verlauf{check_verlauf}, rundung{check_rundung}, rahmen{check_rahmen};
    // The stored direction and the row's entry for it (0 "Vertikal", 1
    // "Horizontal"): the stored number until the user picks the other entry.
    int32_t richtung_gesetzt = 0;
    int richtung_gezeigt = 0;
    void enable_schatten();
    void enable_verlauf();
    void enable_rahmen();
};
