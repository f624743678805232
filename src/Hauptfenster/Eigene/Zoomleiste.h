#pragma once
// The zoom bar under the canvas: its buttons, slider and text field, their
// events and their update-UI rule. It sets the current page's zoom and sizes
// the canvas to the zoomed page.
#include <wx/event.h>
#include <functional>

class Anzeigeseite;
class wxBitmapButton;
class wxBoxSizer;
class wxScrolledWindow;
class wxSlider;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class Zoomleiste : public wxEvtHandler
{
public:
    struct Teile
    {
        wxBitmapButton* einpassen;
        wxBitmapButton* aus;
        wxBitmapButton* ein;
        wxSlider* schieber;
        wxTextCtrl* text;
        wxStaticText* prozent;
        wxScrolledWindow* canvas;
        wxBoxSizer* canvas_sizer;
        wxWindow* rahmen;  // whose font gives the controls' sizes
    };
    // What the bar asks the window: the current page (null without one), the
    // window shown on the canvas, and the number of pages of the current
    // project (-1 without a project).
    struct Umgebung
    {
        std::function<Anzeigeseite*()> aktuelle_Seite;
        std::function<wxWindow*()> gezeigtes_Fenster;
        std::function<int()> seitenzahl;
    };

    // Gives the buttons their pictures and the controls their sizes, and binds
    // the controls' events.
    Zoomleiste(const Teile& teile, Umgebung umgebung);

    // One step out or in, from the slider's value.
    void zoom_out();
    void zoom_in();
    // Shows a zoom in per cent without applying it.
    void zeige_Wert(int prozent);
    void enable(bool an);
    // Off without a project, on with a project that has pages; else unchanged.
    void update();

private:
    void on_einpassen(wxCommandEvent& event);
    void on_aus(wxCommandEvent& event);
    void on_ein(wxCommandEvent& event);
    void on_schieben(wxScrollEvent& event);
    void on_eingabe(wxCommandEvent& event);
    void on_update(wxUpdateUIEvent& event);
    // Sets the zoom of the current page to faktor (1.0 = 100 %) and sizes the canvas.
    void apply_Zoom(double faktor);
    void fit_Canvas();
    void set_Zoomtext(int wert);
    // Sets the slider and has it painted again after the event that set it.
    void set_Schieber(int wert);

    Teile t;
    Umgebung u;
};
