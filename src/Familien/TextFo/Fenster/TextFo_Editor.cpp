#include "Familien/TextFo/Fenster/TextFo_Editor.h"
#include "Anzeigeseite/Editorzustand.h"
#include "Anzeigeseite/Familien_Id.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Familien/TextFo/TextFo_Seite.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"

namespace {
const Seiteneditor_Eintrag textfo_editor(familien::TEXTFO, [](Anzeigeseite& s) -> std::unique_ptr<Seiteneditor> {
    if (auto* seite = dynamic_cast<TextFo_Seite*>(&s))
        return std::make_unique<TextFo_Editor>(*seite);
    return std::make_unique<Seiteneditor>(s);
});
}

TextFo_Editor::TextFo_Editor(TextFo_Seite& s) : Seiteneditor(s)
{
}

void TextFo_Editor::set_Fokus()
{
    if (!fokussiere_ObjVerz(true))
        Seiteneditor::set_Fokus();
}

bool TextFo_Editor::on_left_down(const Mauseingabe& maus)
{
    Objektliste* L = liste();
    const int x = int(maus.x / zoom());
    const int y = int(maus.y / zoom());
    Objekt* s = validated_selection();
    if (s && !s->hit_test(x, y)) {
        L->select_Objekt(-1, false, true);
        L->vorherige_Auswahl = -1;
        s = nullptr;
    }
    if (!s) {
        Seitenumgebung* u = get_Umgebung();
        const bool alle = u && u->is_Werkzeug_an(Seitenumgebung::ALLE_SELEKTIERBAR);
        int kandidat = -1;
        int i = 0;
        for (Objekt* o = L->first; o; o = o->get_next(), ++i)
            if (o->hit_test(x, y) && (o->get_Selectable() != 0 || alle))
                kandidat = i;
        if (kandidat >= 0) {
            finish_Edit();
            L->vorherige_Auswahl = -1;
            L->select_Objekt(kandidat, false, true);
        }
    }
    fokussiere_ObjVerz(false);
    apply_Format();
    redraw_all(zustand().Shift_gedrueckt, false);
    return true;
}

bool TextFo_Editor::on_left_up(const Mauseingabe&)
{
    return true;
}

bool TextFo_Editor::on_left_dclick(const Mauseingabe&)
{
    Objekt* s = validated_selection();
    if (!s)
        return true;
    redraw_all(zustand().Shift_gedrueckt, true);
    bearbeite_Eigenschaften(*s, liste());
    redraw_all(zustand().Shift_gedrueckt, true);
    return true;
}
