#pragma once
// The toolkit's drop targets of the page windows. They own the data object
// the toolkit delivers drops into and hand every call of the toolkit to a
// page's placing object (Seitendrop), which decides what the drop does.
#include "Anzeigeseite/Seitendrop.h"
#include "Objekt/Fenster/DadaDrag.h"
#include <wx/dnd.h>
#include <memory>

class AnzeigeseiteDropTarget : public wxDropTarget
{
public:
    // Drops with these rules, into a placing object of the target's own.
    AnzeigeseiteDropTarget(Seitenbedienung* seite, const Dropregeln& regeln);
    // Drops into the placing object given (owned).
    explicit AnzeigeseiteDropTarget(std::unique_ptr<Seitendrop> ablage);
    // Drops into the page's own placing object, which outlives the target.
    explicit AnzeigeseiteDropTarget(Seitendrop& ablage);
    ~AnzeigeseiteDropTarget() override;

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;
    // What OnData does once the toolkit has delivered the data into the data
    // object (x, y in window pixels).
    wxDragResult drop_Daten(wxCoord x, wxCoord y, wxDragResult def);
    DadaDrag* get_DadaDrag() const { return daten; }
    // A new target of the same kind with a copy of the placing object.
    virtual AnzeigeseiteDropTarget* clone();

    Seitendrop& get_Seitendrop() const { return *ablage; }

    // The page's file drop and picture drop, as every page's target offers
    // them (x, y in page pixels).
    bool drop_Dateien(int x, int y, const wxArrayString& namen) { return ablage->drop_Dateien(x, y, namen); }
    bool add_Bilder(int x, int y, const wxArrayString& namen) { return ablage->add_Bilder(x, y, namen); }
    // The drag state of the process, which the placing objects keep.
    static inline Objekt*& dragged_Objekt = Seitendrop::dragged_Objekt;
    static inline int& marked_Ziel = Seitendrop::marked_Ziel;
    static inline bool& marked_Ziel_Wert = Seitendrop::marked_Ziel_Wert;

    // The toolkit's answer for the page's and back, one to one.
    static wxDragResult to_wx(Dropergebnis e);
    static Dropergebnis from_wx(wxDragResult r);

private:
    std::unique_ptr<Seitendrop> eigene;
    Seitendrop* ablage;
    DadaDrag* daten;  // owned by the toolkit base
};

// The text pages' target: drops into the text pages' placing object.
class TextFoDropTarget : public AnzeigeseiteDropTarget
{
public:
    explicit TextFoDropTarget(Seitenbedienung* seite);
    AnzeigeseiteDropTarget* clone() override;
};
