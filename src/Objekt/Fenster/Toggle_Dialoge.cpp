#include "Objekt/Fenster/Toggle_Dialoge.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Fenster/Dialogbindung.h"
#include "Objekt/Objekt.h"
#include "Objekt/SVG_Bild.h"
#include "Objekt/Toggle_Basis.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Toggle_Link.h"
#include <wx/choice.h>
#include <algorithm>
#include <vector>

namespace {
// The count and the preview entry show as they are stored. The type (a
// stored kind other than 0 and 1 stays until the user picks one), the value
// name (a label) and the thresholds (a table) are filled by hand.
const Dialogbindung<MyToggle_Obj_prop> zustandsbindung{
    {"anz", &MyToggle_Obj_prop::set_anz, &MyToggle_Obj_prop::get_anz},
    {"preview", &MyToggle_Obj_prop::set_preview, &MyToggle_Obj_prop::get_preview},
};

// The state part is mixed into every value-dependent object class, and the
// object answers for the part's fields.
const Objekt& objekt_von(const Toggle_Basis& zustand)
{
    return dynamic_cast<const Objekt&>(zustand);
}

Objekt& objekt_von(Toggle_Basis& zustand)
{
    return dynamic_cast<Objekt&>(zustand);
}
}  // namespace

Toggle_gezeigt fuelle_Toggle_Dialog(MyToggle_Obj_prop& dlg, const Toggle_Basis& zustand)
{
    dlg.set_typ(zustand.typ);
    zustandsbindung.fuelle(dlg, objekt_von(zustand));
    dlg.set_can_bez(zustand.can_bez);
    int tabelle[Toggle_Basis::MAX_EINTRAEGE];
    std::copy(zustand.values, zustand.values + Toggle_Basis::MAX_EINTRAEGE, tabelle);
    dlg.set_values(tabelle);
    return {dlg.get_typ(), dlg.get_Zustaende()};
}

namespace {
// The same count and the same thresholds below it.
bool gleiche_Schwellen(const Toggle_Zustaende& a, const Toggle_Zustaende& b)
{
    if (a.get_anz() != b.get_anz())
        return false;
    for (int k = 0; k < a.get_anz() - 1; ++k)
        if (a.get_value(k) != b.get_value(k))
            return false;
    return true;
}
}  // namespace

void uebernimm_Toggle_Dialog(const MyToggle_Obj_prop& dlg, const Toggle_gezeigt& gezeigt, Aenderung& aenderung,
                             Toggle_Basis& zustand)
{
    if (dlg.get_typ() != gezeigt.typ)
        Objekt::set_undoable_int(aenderung, zustand.typ, dlg.get_typ());
    // The table reads the dialog through its const getters only.
    zustandsbindung.uebernimm(aenderung, objekt_von(zustand), const_cast<MyToggle_Obj_prop&>(dlg));
    if (gleiche_Schwellen(dlg.get_Zustaende(), gezeigt.zustaende))
        return;
    for (int i = 0; i < zustand.anz - 1; ++i)
        Objekt::set_undoable_int(aenderung, zustand.values[i], int32_t(dlg.get_value(i)));
}

namespace {

// The link mode: one target page per state, chosen among the pages of the
// link's own page family.
void zeige_Wertlink(Toggle_Link& l, Objektliste* liste)
{
    MyToggle_Obj_prop dlg(nullptr);
    dlg.set_dialog_mode_link();
    const Toggle_gezeigt gezeigt = fuelle_Toggle_Dialog(dlg, l);
    for (const wxString& name : get_Linkseiten_Namen(liste))
        dlg.choice_link->Append(name);
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
        dlg.state_links[i] = Zustandslink{l.Links[i].Ziel, l.Links[i].Pfad};
    dlg.update_buttons();
    dlg.update_value_grid();
    dlg.update_preview();
    if (dlg.ShowModal() != wxID_OK)
        return;
    Aenderung aenderung(liste);
    uebernimm_Toggle_Dialog(dlg, gezeigt, aenderung, l);
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        Link_Basis neu;
        neu.Ziel = dlg.state_links[i].Ziel;
        neu.Pfad = dlg.state_links[i].Pfad;
        Objekt::set_undoable_Link_Basis(aenderung, l.Links[i], neu);
    }
    l.show_preview();
    aenderung.fertig();
}

// An SVG document for the dialog's state pictures, at its own size.
bool lies_SVG(const std::vector<unsigned char>& bytes, wxImage& bild)
{
    return !bytes.empty() && svg_render(bytes.data(), bytes.size(), 0, 0, bild);
}

Toggle_Ansicht bildansicht(bool gif)
{
    Toggle_Ansicht a;
    a.modus = 0;
    a.bild = true;
    a.lies_Bild = &lies_SVG;
    a.gif = gif;
    return a;
}

const Toggle_Ansicht& bild_ansicht(bool gif)
{
    static const Toggle_Ansicht ansichten[2] = {bildansicht(false), bildansicht(true)};
    return ansichten[gif ? 1 : 0];
}

// The picture mode; the changed entries are read again after OK.
void zeige_Wertbild(Toggle_Img_Obj& t, Objektliste* liste)
{
    const Wertbild_Seite seite = get_Wertbild_Seite(liste);
    MyToggle_Obj_prop dlg(nullptr);
    // The picture reader of the mode is needed before the pictures are read.
    dlg.set_dialog_art(bild_ansicht(!seite.ohne_gif));
    const Toggle_gezeigt gezeigt = fuelle_Toggle_Dialog(dlg, t);
    std::vector<std::vector<unsigned char>> bytes(Toggle_Basis::MAX_EINTRAEGE);
    for (int i = 0; i < Toggle_Basis::MAX_EINTRAEGE; ++i)
        if (t.Bilder[i])
            bytes[size_t(i)] = *t.Bilder[i];
    dlg.set_images(bytes);
    dlg.set_image_paths(t.Pfad);
    dlg.update_buttons();
    dlg.update_value_grid();
    dlg.update_preview();
    if (dlg.ShowModal() != wxID_OK)
        return;
    // Until its preview entry has a picture the object draws an empty frame
    // of whatever size it was given.
    const bool ohne_Bild = !t.zeigt_Bild();
    Aenderung aenderung(liste);
    uebernimm_Toggle_Dialog(dlg, gezeigt, aenderung, t);
    for (int i = 0; i < t.anz && i < Toggle_Basis::MAX_EINTRAEGE; ++i) {
        if (dlg.image_paths[i] == t.Pfad[i] && !dlg.image_changed[i])
            continue;
        // A file chosen again is read again: its bytes may have changed.
        aenderung.vorher();
        Objekt::set_undoable_string(aenderung, t.Pfad[i], dlg.image_paths[i]);
        Objekt::set_undoable_string(aenderung, t.memory[i], wxString());
        // The project copy still holds the picture of the last save.
        t.load_Img(i, seite.projektordner, nullptr, true);
    }
    t.show_Img(t.preview);
    t.rerender = true;
    // The first picture it shows gives it that picture's size, as a placed
    // picture takes the size of its file.
    if (ohne_Bild && t.zeigt_Bild() && t.orig_width > 0 && t.orig_height > 0) {
        Objekt::set_undoable_int(aenderung, t.x_r, t.x_l + t.orig_width);
        Objekt::set_undoable_int(aenderung, t.y_u, t.y_o + t.orig_height);
    }
    aenderung.fertig();
}

// The dialog's modes of the two classes.
enum class Wertdialog
{
    Link,
    Bild
};

void zeige_Wertdialog(Objekt& o, Objektliste* liste, int modus)
{
    if (Wertdialog(modus) == Wertdialog::Link)
        zeige_Wertlink(dynamic_cast<Toggle_Link&>(o), liste);
    else
        zeige_Wertbild(dynamic_cast<Toggle_Img_Obj&>(o), liste);
}

const Eigenschaftsdialog_Klassen wertdialoge(&zeige_Wertdialog, {im_Modus<Toggle_Link>(int(Wertdialog::Link)),
                                                                 im_Modus<Toggle_Img_Obj>(int(Wertdialog::Bild))});

}  // namespace
