#pragma once
#include "Familien/Morsk/Zugang.h"
// The file selector of the controller's setup wizard: a controller text with
// which the device lets the user pick function data (file kind 0) or a
// function overview (1), and says where the function data go.
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Objekt/Zusammensetzung_Deklaration.h"

// What the file selector's dialog shows and gives back: the format, the
// language flag (the box is ticked for 1 alone) and the items of the two node
// lists (-1 no item: a stored value outside the list shows none and stays).
struct Dateiauswahlwerte
{
    Controllerformat format;
    int32_t lang_dep = 0;
    int nodeMode_Eintrag = -1;
    int selectedNode_Eintrag = -1;
};

class Qztech_Sel_File : public CAN_Qztech_Text
{
public:
    int32_t filetyp = 0;
    // 1: the choice depends on the display language.
    int32_t lang_dep = 0;
    // 0 the node in selectedNode, 1 the node of the function data, 2 the
    // device itself.
    int32_t nodeMode = 2;
    int32_t selectedNode = 1;

    Qztech_Sel_File() = default;
    Qztech_Sel_File(const Qztech_Sel_File&) = default;
    Qztech_Sel_File& operator=(const Qztech_Sel_File&) = default;
    // Qztech_Sel_File_values: the tree prototype of a file kind, named and
    // showing "Funktionsdaten auswählen" or "Funktionsübersicht auswählen".
    explicit Qztech_Sel_File(int filetyp);
    ~Qztech_Sel_File() override = default;

    // As the text, but with Shift held the name wins over the position.
    void draw(wxDC& dc, bool selected, bool shift, bool alt_oder_raster) override;
    Dateiauswahlwerte get_Auswahlwerte() const;


    // Objekt and text part, then the own part (filetyp, lang_dep, nodeMode,
    // selectedNode), which the own scatter and gather carry; at top level
    // "Objekt_Typ" "Qztech_Sel_File".
    ZUSAMMENSETZUNG_KLASSE(Qztech_Sel_File);
};
