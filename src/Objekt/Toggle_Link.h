#pragma once
// The value-dependent link area of the controller and interface-device pages:
// a rectangle whose target page follows a bus value. Entry i of `Links` is
// the target while the value lies in state i's range. The object's own link
// part is carried in the binary form only; the entries and thresholds travel
// in the XML form and in copies, not in the binary (drag) form.
#include "Objekt/CAN_attributes.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Zusammensetzung_Deklaration.h"
#include <vector>

class Objektliste;

// The names of the pages a link on the list's page may lead to, in page
// order (the pages of that page's family); the page layer provides it.
using Linkseiten_Namen = std::vector<wxString> (*)(Objektliste* liste);
void set_Linkseiten_Namen(Linkseiten_Namen quelle);
// Those names, for the link's dialog; none while no page layer provides them.
std::vector<wxString> get_Linkseiten_Namen(Objektliste* liste);

class Toggle_Link : public Objekt, public CAN_attributes, public Toggle_Basis, public Link_Basis, public Linkziele
{
public:
    Link_Basis Links[MAX_EINTRAEGE];

    // 50 x 50 at (0, 0), named "wertabhängige Link Fläche", no targets.
    Toggle_Link();
    Toggle_Link(const Toggle_Link&) = default;
    Toggle_Link& operator=(const Toggle_Link&) = default;
    ~Toggle_Link() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    // Corner handles first (3 to 6), then the area (2).
    int hit_handles(int x, int y) override;
    // The stored forms' parts are written by the composition alone.
    void scatter(Objektpuffer& buffer) override {}
    void gather(const Objektpuffer& buffer, size_t& cursor) override {}
    Objekt* clone() override;
    int get_Position_mode() override { return 1; }
    bool has_Menuepunkt(Menuepunkt punkt) override;
    void show_preview() override {}

    Linkart get_Linkart() const override { return WERT_LINK; }
    bool has_Link_to(int seite) const override;
    // The targets of the states in use.
    void fuer_alle_Ziele(const std::function<void(int32_t&)>& f) override;

    // Web export of interface-device pages; `n` is the element number the
    // page writers share, advanced by one. The style rules of the area and
    // of each state:
    void write_html_css(wxString& s, int& n) const;
    // The value-script block: a div whose class the device sets by the value,
    // one div per state with its click target and upper bound.
    void write_cgi(wxString& s, int& n, int seiten_nr) const;

    // Binary: Objekt part, bus address, state part, own link part; entries
    // and thresholds read back are a new object's. XML: Objekt,
    // CAN_attributes and Toggle_Basis attributes, "Objekt_Typ" at top level,
    // then the child "Links" with "Link_0" ... for the states in use.
    ZUSAMMENSETZUNG_DEKLARATIONEN(Toggle_Link);
};
