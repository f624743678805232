#pragma once
// The project settings dialog: the controller display page "Morsk" with its
// background and watermark preview, and the touch display page "Lirvo".
#include "Dialoge/Generiert/Projekteinstellungen.h"
#include "Dialoge/Projekteinstellungen_Werte.h"
#include "Dialoge/Steuerwerte.h"
#include <cstdint>
#include <vector>

class IntProperty;

class Mein_Projekteinstellungen_Panel : public Einstellungen
{
public:
    explicit Mein_Projekteinstellungen_Panel(wxWindow* parent);

    void set_CAN_Knoten(int i) { can.set(i); }
    int get_CAN_Knoten() const { return can.get(); }
    void set_Backlight_Timeout(int i) { timeout.set(i); }
    int get_Backlight_Timeout() const { return timeout.get(); }
    void set_Backlight_Brightness(int i) { helligkeit.set(i); }
    int get_Backlight_Brightness() const { return helligkeit.get(); }
    void set_Sensorkorrektur(int zehntel) { sensor.set(zehntel); }
    int get_Sensorkorrektur() const { return sensor.get(); }
    void set_Sprache(int code) { sprache.set(code); }
    int get_Sprache() const { return sprache.get(); }
    void set_Colour_Wochentagszuordnung(int rgb565);
    int get_Colour_Wochentagszuordnung() const;
    void set_Default_Startpage(const wxString& pfad);
    wxString get_Default_Startpage() const;

    // The values of the sensor correction entries in tenths of a kelvin, in list order.
    static std::vector<int> Sensorwerte();
private:
    Listenwert can, timeout, helligkeit, sensor, sprache;
};

class Mein_Projekteinstellungen_Panel_Morsk : public Einstellungen_Morsk
{
public:
    wxWindow* Vorschau_Fenster = nullptr;
    wxImage Hintergrund_Bild;
    wxImage Wasserzeichen_Bild;
    wxImage Wasserzeichen_Deckkraft_Bild;
    wxImage Vorschau_Bild;
    IntProperty* prop_Deckkraft = nullptr;
    IntProperty* prop_X_Koordinate = nullptr;
    IntProperty* prop_Y_Koordinate = nullptr;
    float Wasserzeichen_Skalierung = 1.0f;
    wxString Hintergrund_Pfad;
    wxString Wasserzeichen_Pfad;
    wxString Projektpfad;
    std::vector<uint8_t> Hintergrund_Daten;
    bool geaendert = false;

    explicit Mein_Projekteinstellungen_Panel_Morsk(wxWindow* parent);
    ~Mein_Projekteinstellungen_Panel_Morsk() override;

    void update_Vorschau();
    void draw_Vorschau();
    // The file steps of the two load buttons, after their file dialogs.
    void lade_Hintergrund(const wxString& pfad);
    void lade_Wasserzeichen(const wxString& pfad);
    // The node choice's value; a stored node without an entry stays as it was.
    void set_lokal_host_knoten(int i) { knoten.set(i); }
    int get_lokal_host_knoten() const { return knoten.get(); }
    // "Wasserzeichen verwenden" is ticked for every mode but 1 (none) and
    // gives 2 (the project's watermark) once ticked by the user; "Vollbild"
    // is ticked above 0 and gives 1 or 0.
    void set_qz_wm_select(int modus) { wasserzeichen_wahl.set(modus, modus != 1); }
    int get_qz_wm_select() const { return wasserzeichen_wahl.get(); }
    void set_format_FO(int format) { vollbild.set(format, format > 0); }
    int get_format_FO() const { return vollbild.get(); }

    void on_Vollbild(wxCommandEvent& event) override;
    void on_use_lokal_host(wxCommandEvent& event) override;
    void on_Hintergrund_laden(wxCommandEvent& event) override;
    void on_Standard_Hintergrund(wxCommandEvent& event) override;
    void on_Wasserzeichen_verwenden(wxCommandEvent& event) override;
    void on_Wasserzeichen_laden(wxCommandEvent& event) override;
    void on_Standard_Wasserzeichen(wxCommandEvent& event) override;
    void on_Wasserzeichen_Mausrad(wxMouseEvent& event) override;
    void on_Wasserzeichen_geaendert(wxPropertyGridEvent& event) override;
    // One wheel step on the selected property (+5 or -5 within its range).
    void step_Wasserzeichen(int schritt);

private:
    Listenwert knoten;
    Ankreuzwert wasserzeichen_wahl, vollbild;
    void on_paint_Vorschau(wxPaintEvent& event);
    void set_Display_Label();
    void deckkraft_anwenden();
    void set_Bereiche(const wxSize& wasserzeichen);
};

class Mein_Projekteinstellungen_Dialog : public Projekteinstellungen
{
public:
    Mein_Projekteinstellungen_Panel* panel_Lirvo = nullptr;
    Mein_Projekteinstellungen_Panel_Morsk* panel_Morsk = nullptr;

    explicit Mein_Projekteinstellungen_Dialog(wxWindow* parent);
    ~Mein_Projekteinstellungen_Dialog() override = default;

    void on_OK(wxCommandEvent& event) override { event.Skip(); }

    void set_CAN_Knoten(int v) { panel_Lirvo->set_CAN_Knoten(v); }
    void set_Backlight_Timeout(int v) { panel_Lirvo->set_Backlight_Timeout(v); }
    void set_Backlight_Brightness(int v) { panel_Lirvo->set_Backlight_Brightness(v); }
    void set_Sensorkorrektur(int v) { panel_Lirvo->set_Sensorkorrektur(v); }
    void set_Sprache(int v) { panel_Lirvo->set_Sprache(v); }
    void set_Colour_Wochentagszuordnung(int v) { panel_Lirvo->set_Colour_Wochentagszuordnung(v); }
    void set_Default_Startpage(const wxString& v) { panel_Lirvo->set_Default_Startpage(v); }
    void set_Projektpfad(const wxString& v) { panel_Morsk->Projektpfad = v; }
    int get_CAN_Knoten() const { return panel_Lirvo->get_CAN_Knoten(); }
    int get_Backlight_Timeout() const { return panel_Lirvo->get_Backlight_Timeout(); }
    int get_Backlight_Brightness() const { return panel_Lirvo->get_Backlight_Brightness(); }
    int get_Sensorkorrektur() const { return panel_Lirvo->get_Sensorkorrektur(); }
    int get_Sprache() const { return panel_Lirvo->get_Sprache(); }
    int get_Colour_Wochentagszuordnung() const { return panel_Lirvo->get_Colour_Wochentagszuordnung(); }
    wxString get_Default_Startpage() const { return panel_Lirvo->get_Default_Startpage(); }

    // Fills both pages in the order the pages expect (the preview is drawn
    // once the controller values are in); the background bytes and the
    // project folder go to the controller page.
    void set_Werte(const Projekteinstellungen_Werte& w, const std::vector<uint8_t>& hintergrund_daten,
                   const wxString& projektpfad);
    // Every value as the pages show it now.
    Projekteinstellungen_Werte get_Werte() const;
};
