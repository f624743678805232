#pragma once
// The terminal wiring plan of a controller (device id 135) or of its module
// (136): the pictures of the device's terminals with the designations of its
// inputs and outputs written beside them, saved as a PNG picture named after
// the function data file. The pictures come from the folder "Zusatz" of the
// data directory.
#include <wx/image.h>
#include <wx/string.h>
#include <array>
#include <memory>

class wxGraphicsContext;

// The constant terminal table of one device; coordinates are pixels of the
// drawing layers, terminal positions relative to the terminal board.
struct WiringPlanGeometrie
{
    int dev_id;
    int eingaenge, ausgaenge;
    wxPoint konsole;  // console picture on the canvas (controller only)
    wxPoint platine;  // terminal-board offset
    int ausgang_x, eingang_x;
    int eingang_y[16];
    int t[20];             // output y table
    int ausgang_ein_y[5];  // outputs 12 to 16, on the input side
    int L_y, N_y;
    int masse_y;  // "Ground" on the input column
    wxPoint schutzleiter;

    static const WiringPlanGeometrie* init_Regler();
    static const WiringPlanGeometrie* init_Modul();
};

struct WiringPlanEingang
{
    int art = 0;  // drawn when above 0
    wxString text;
    int x = 0, y = 0;
    const WiringPlanGeometrie* geometrie = nullptr;
};

struct WiringPlanAusgang
{
    int art = 0;  // 1 one output, 2 each of the two outputs of a three-wire output, 3 on the input side
    wxString text;
    int index = 0;
    const WiringPlanGeometrie* geometrie = nullptr;
};

class WiringPlan
{
public:
    explicit WiringPlan(int dev_id);
    ~WiringPlan();
    WiringPlan(const WiringPlan&) = delete;
    WiringPlan& operator=(const WiringPlan&) = delete;

    wxString datei;   // the data file's name; the picture is named after it
    wxString ordner;  // the folder that receives the picture

    // Indexes outside the device's counts are ignored.
    void set_Eingang_Bezeichnung(int index, int art, const wxString& text);
    void set_Ausgang_Bezeichnung(int index, int art, const wxString& text);
    wxPoint get_Eingang_Position(int index) const;

    bool hat_Tabelle() const { return geometrie != nullptr; }
    // The picture before it is cut to its content (its coordinates are those of the drawing).
    wxImage leinwand() const;
    // The finished picture, cropped; invalid for a device without a table or
    // when nothing could be drawn.
    wxImage zeichne() const;
    // "<ordner>/<datei without its last extension>.png".
    wxString Zielpfad() const;
    // Draws and saves the picture; false when there is nothing to save or the
    // file could not be written. A plan without a table does nothing (true).
    bool draw_Plan();

private:
    wxImage draw_Plan_Regler() const;
    wxImage draw_Plan_Modul() const;
    void draw_Eingang(wxGraphicsContext& gc, const WiringPlanEingang& e) const;
    void draw_Ausgang(wxGraphicsContext& gc, int nr, const WiringPlanAusgang& a) const;
    void draw_Ausgang_dreipolig(wxGraphicsContext& gc, int x, const int y[3], const wxString& text) const;
    void draw_Ausgang_rechts(wxGraphicsContext& gc, int y, const WiringPlanAusgang& a, bool marke) const;
    void alle_Bezeichnungen(wxGraphicsContext& gc, int bis) const;

    const WiringPlanGeometrie* geometrie = nullptr;
    std::array<std::unique_ptr<WiringPlanEingang>, 16> eingaenge;
    std::array<std::unique_ptr<WiringPlanAusgang>, 16> ausgaenge;
};

// Cuts the picture to 50 pixels beyond its columns that hold anything but pure
// white, on an opaque white ground; invalid when every column is white.
wxImage Klemmenplan_zuschneiden(const wxImage& bild);
