#pragma once
#include "Basis/XmlKnoten.h"
// The link area: an invisible rectangle that switches the device to its
// target page when touched. On the canvas it is a framed rectangle with its
// name. For the controller it carries an access level and the digest of a
// link password.
#include "Objekt/Objekt.h"
#include "Objekt/Link_Basis.h"
#include "Objekt/Linkpasswort.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

class LinkObj : public Objekt, public Link_Basis, public Link_Berechtigung
{
public:
    // 0 open, 3 password required (1 and 2 come from older files).
    int32_t Berechtigung = 0;
    Link_PW_Digest PW_Digest;

    // A 50 x 50 area at (0, 0) without name and target.
    LinkObj();
    LinkObj(const LinkObj&) = default;
    ~LinkObj() override = default;
    // The same with a name (device trees, page conversion).
    static LinkObj* LinkObj_named(const wxString& name);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    // The password part: the digest as 128 hexadecimal digits.
    void scatter(Objektpuffer& buffer) override;
    void gather(const Objektpuffer& buffer, size_t& cursor) override;
    Objekt* clone() override;
    int get_Position_mode() override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    Linkart get_Linkart() const override { return LINKFLAECHE; }

    // Takes the whole Objekt part (next pointer included) and the target of
    // another link object; keeps its own path, level and digest.
    LinkObj& copy_from(const Objekt& quelle);

    void set_Berechtigung(int level) override { Berechtigung = level; }
    int get_Berechtigung() const override { return Berechtigung; }
    void set_PW(const wxString& passwort) { PW_Digest = link_password_digest(passwort); }
    const Link_PW_Digest& get_PW_Digest() const { return PW_Digest; }

    // The Objekt part, the link part, "Berechtigung" (XML only, the level is
    // not part of the binary form), "PW_Digest", and an older file's password
    // read in its place; at top level "Objekt_Typ" "LinkObj".
    ZUSAMMENSETZUNG_DEKLARATIONEN(LinkObj);
};

// What a link object takes from another object it replaces (a page
// conversion, a tree's link dropped on another): the whole Objekt part, next
// pointer included, and the target when the other one is a link too.
void uebernimm_Objekt_und_Ziel(Objekt& ziel, Link_Basis& ziel_link, const Objekt& quelle);

// Older files hold the password "PW" instead of "PW_Digest": its digest,
// when the element has no "PW_Digest".
void load_xml_altes_PW(XmlKnoten element, Link_PW_Digest& digest);
