#pragma once
#include "Familien/TextFo/Zugang.h"
// The text page's editor. The left button is the text page's own: a press
// selects the line under the pointer (the general page's moving and framing
// do not run), a double click opens the selected line's properties; the keys
// belong to the object directory beside the page, where a click on the page
// puts them.
#include "Anzeigeseite/Fenster/Seiteneditor.h"

class TextFo_Seite;

class TextFo_Editor : public Seiteneditor
{
public:
    explicit TextFo_Editor(TextFo_Seite& seite);

    bool on_left_down(const Mauseingabe& maus) override;
    bool on_left_up(const Mauseingabe& maus) override;
    bool on_left_dclick(const Mauseingabe& maus) override;
    void set_Fokus() override;
};
