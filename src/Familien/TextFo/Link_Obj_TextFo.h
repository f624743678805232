#pragma once
#include "Familien/TextFo/Zugang.h"
// The link line of the text pages: a text line that leads to another text
// page, with an access level and the digest of a link password.
#include "Objekt/Link_Basis.h"
#include "Objekt/Linkpasswort.h"
#include "Objekt/Objektfaehigkeiten.h"
#include "Familien/TextFo/Text_Obj_TextFo.h"

class Link_Obj_TextFo : public Link_Basis, public Text_Obj_TextFo, public Passwortlink
{
public:
    int32_t Berechtigung = 0;
    Link_PW_Digest PW_Digest;

    Link_Obj_TextFo();
    Link_Obj_TextFo(const Link_Obj_TextFo&) = default;
    ~Link_Obj_TextFo() override = default;
    static Link_Obj_TextFo* Link_Obj_TextFo_named(const wxString& name);

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    int hit_handles(int x, int y) override;
    // What the page's "Passwort" entry edits.
    Felder get_Passwortfelder() override { return {Berechtigung, PW_Digest}; }
    // Record type 6.
    void fill_export_record(std::vector<TextFoExportRecord>& records,
                            GlobaleEinstellungen* einstellungen) override;
    bool has_Menuepunkt(Menuepunkt punkt) override;
    // Type "Link"; info the target page's name, and for a line without a
    // target "Link" in the window's language, whatever name a file or the last
    // link update left. The name column is the text, 34 characters as the link
    // record keeps (its composition says so).
    wxString get_ObjVerz_ObjTypStr() override;
    wxString get_ObjVerz_ObjInfoStr() override;
    ZUSAMMENSETZUNG_NAMENSSPALTE_DEKLARATIONEN;
    Linkart get_Linkart() const override { return TEXTSEITEN_LINK; }

    // The record of this line, as the page encoder stores it.
    TextFoExportRecord get_export_record() const;

    void set_Berechtigung(int32_t level) { Berechtigung = level; }
    int32_t get_Berechtigung() const { return Berechtigung; }
    void set_PW(const wxString& passwort) { PW_Digest = link_password_digest(passwort); }
    const Link_PW_Digest& get_PW_Digest() const { return PW_Digest; }

    // XML: the text line's attributes, the link part, "Berechtigung",
    // "PW_Digest" (an older file's password read in its place); binary: the
    // Objekt part, the link part, the digest. Read from the binary form, text,
    // font and level are the constructor's. The own scatter and gather carry
    // the digest.
    ZUSAMMENSETZUNG_KLASSE(Link_Obj_TextFo);
};
