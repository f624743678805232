#pragma once
// The property dialog of the value-dependent objects (2 to 10 states chosen
// by a bus value). The states, thresholds and buttons follow Toggle_Zustaende;
// per state the dialog keeps a text, a picture with its path and a link
// target. Which of them an object edits, and how a state's text is previewed
// and styled, the object says in a Toggle_Ansicht: the dialog itself never
// asks what kind of object it edits.
#include "Dialoge/Dialogwerte.h"
#include "Dialoge/Generiert/Toggle_Obj_prop.h"
#include "Dialoge/Toggle_Zustaende.h"
#include <wx/colour.h>
#include <wx/image.h>
#include <vector>

class wxBitmap;
class wxInputStream;
class wxPGProperty;
class IntProperty;

// What one kind of value-dependent object shows and edits in the dialog.
struct Toggle_Ansicht
{
    // The number get_dialog_mode reports: 0 picture, 1 interface-device text,
    // 2 controller text, 3 link.
    int modus = -1;
    bool bild = false;      // "Bild laden..." and the picture
    bool text = false;      // the text preview and "Eigenschaften"
    bool link = false;      // "Link zu" and its page choice
    bool vorschau = true;   // the preview check box
    // The text preview of one state: 250 x 50 pixels at the window's scale
    // (`scale`), on the dialog's background `hintergrund`.
    wxBitmap (*zeichne_Text)(const Zustandstext& text, double scale, const wxColour& hintergrund) = nullptr;
    // "Eigenschaften": the state's text in the object's own text dialog.
    void (*bearbeite_Text)(Zustandstext& text) = nullptr;
    // A picture the toolkit cannot read (an SVG document, say); false when
    // the bytes make none.
    bool (*lies_Bild)(const std::vector<unsigned char>& bytes, wxImage& bild) = nullptr;
    // The picture dialog also offers GIF files.
    bool gif = true;
};

class MyToggle_Obj_prop : public Toggle_Obj_prop, private Toggle_Zustandsinhalt
{
public:
    explicit MyToggle_Obj_prop(wxWindow* parent);
    ~MyToggle_Obj_prop() override;

    // ---- filling, in the objects' order: type, count, preview, name ----
    void set_typ(int t);
    int get_typ() const;
    void set_anz(unsigned value);
    void set_preview(unsigned p);
    void set_can_bez(const wxString& name);
    // Thresholds 0 to n-2 of the object's table of ten.
    void set_values(const int* tabelle);
    // Paths and encoded pictures of the states below the count (an empty
    // entry keeps the state's picture).
    void set_image_paths(const wxString* pfade);
    void set_images(const std::vector<std::vector<unsigned char>>& bytes);
    // Shape the dialog for an object kind.
    void set_dialog_art(const Toggle_Ansicht& art);
    void set_dialog_mode_link();
    int get_dialog_mode() const { return ansicht.modus; }

    void update_buttons();
    void update_value_grid();
    void update_preview();

    // ---- read back after OK ----
    int get_anz() const { return modell.get_anz(); }
    int get_preview() const { return modell.get_preview(); }
    int get_current_state() const { return modell.get_current(); }
    long get_value(int k) const { return modell.get_value(k); }
    const Toggle_Zustaende& get_Zustaende() const { return modell; }

    // Per state; filled by the object before ShowModal and read after OK.
    Zustandstext state_texts[Toggle_Zustaende::MAX_ZUSTAENDE];
    Zustandslink state_links[Toggle_Zustaende::MAX_ZUSTAENDE];
    wxString image_paths[Toggle_Zustaende::MAX_ZUSTAENDE];
    bool image_changed[Toggle_Zustaende::MAX_ZUSTAENDE] = {};
    wxImage state_images[Toggle_Zustaende::MAX_ZUSTAENDE];

    // The grid rows: ten thresholds, the hidden helper, the two digital rows.
    IntProperty* value_props[Toggle_Zustaende::MAX_ZUSTAENDE] = {};
    wxPGProperty* dummy_prop = nullptr;
    wxPGProperty* digital_prop_off = nullptr;
    wxPGProperty* digital_prop_on = nullptr;

    // A picture from a stream: the toolkit's readers, then the object's own
    // reader; the placeholder when neither makes one.
    void read_state_image(wxInputStream& stream, wxImage& bild) const;
    // The text of a new or freed state.
    static Zustandstext neuer_Text();

    // The handlers (public so that tests can drive them).
    void on_key_down(wxKeyEvent& event) override;
    void on_analog(wxCommandEvent& event) override;
    void on_digital(wxCommandEvent& event) override;
    void on_remove_state(wxCommandEvent& event) override;
    void on_add_state(wxCommandEvent& event) override;
    void on_prev_state(wxCommandEvent& event) override;
    void on_load_image(wxCommandEvent& event) override;
    void on_link_choice(wxCommandEvent& event) override;
    void on_text_props(wxCommandEvent& event) override;
    void on_grid_wheel(wxMouseEvent& event) override;
    void on_grid_changed(wxPropertyGridEvent& event) override;
    void on_next_state(wxCommandEvent& event) override;
    void on_preview_check(wxCommandEvent& event) override;

private:
    void verschiebe(int nach, int von) override;
    void neu(int k) override;
    void frei(int k) override;
    void nach_Zustandswechsel();
    void zeige_analog();
    void zeige_digital();
    void passe_Splitter_an();

    Toggle_Zustaende modell;
    Toggle_Ansicht ansicht;
    wxColour grid_background;
    wxImage button_icons[4];
};
