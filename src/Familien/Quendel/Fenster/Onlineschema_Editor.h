#pragma once
#include "Familien/Quendel/Zugang.h"
// The online schema's editor: the web pages' editor, with the logger's own
// entry in the object menu and a move that ends where the pointer left.
#include "Anzeigeseite/Fenster/Webseiteneditor.h"

class Onlineschema_Quendel;
class CAN_Quendel_Obj;

class Onlineschema_Editor : public Webseiteneditor
{
public:
    explicit Onlineschema_Editor(Onlineschema_Quendel& seite);

    // A move that runs when the pointer leaves the window ends at the point
    // where it left (snapped to 5 with Alt), kept inside the picture, as one
    // undo step; the Alt state is cleared. A page whose background never
    // loaded leaves the pointer as the general page does.
    bool on_leave(const Mauseingabe& maus) override;

protected:
    // A value adds "Im Auswahlbaum suchen": its item in the logger tree, else
    // message 3.003.
    std::vector<Objektaktion> Familienobjektaktionen() const override;

private:
    void suche_im_Baum(CAN_Quendel_Obj* wert);

    Onlineschema_Quendel& schema;
};
