#pragma once
#include "Familien/Lirvo/Zugang.h"
// A 50 x 50 placeholder of touch-display pages: kept so older pages load; it
// carries nothing but its rectangle and draws a crossed frame.
#include "Objekt/Objekt.h"

class CAN_Symbol : public Objekt
{
public:
    CAN_Symbol();
    CAN_Symbol(const CAN_Symbol&) = default;
    ~CAN_Symbol() override = default;

    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    void scatter_all(Objektpuffer& buffer) override;
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad,
                  Vorlagendaten* vorlage) override;
    void copy_to(Objekt*& tail) override;
    Objekt* clone() override;

    static CAN_Symbol* create_from_binary(const Objektpuffer& buffer);
};
