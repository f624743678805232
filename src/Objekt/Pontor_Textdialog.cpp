#include "Objekt/Pontor_Textdialog.h"
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext.h"
#include "Dialoge/MyPontor_Obj_prop.h"

namespace {
constexpr int32_t SONDERTYPE_TEXT = 100;
constexpr int32_t SPERRE_FEST = 10;
}  // namespace

void merke_Pontor_Stil(const Text_attributes& text, int32_t sperre)
{
    // The names read inverted: lock level 10 is a fixed text, yet takes the
    // keys without suffix; the changeable values take "_locked". The drop
    // target reads them by the same rule, and stored settings use these names.
    merke_Webtext_Stil(text, "Pontor", sperre == SPERRE_FEST ? wxString() : wxString("_locked"));
}

bool bearbeite_Pontor_Text(Objekt& o, Text_attributes& t, int32_t& einheit, const wxString& syntax,
                           Objektliste* liste)
{
    MyPontor_Obj_prop dlg(nullptr);
    fuelle_Webtext_Dialog(dlg, o, t);
    dlg.set_show_unit(einheit);
    dlg.set_Text_max_length(64);
    dlg.set_VorText_NachText_max_length(64);
    if (o.Sondertype == SONDERTYPE_TEXT) {
        dlg.set_dialog_mode_text(116);
        dlg.focus_Text();
    } else {
        dlg.focus_VorText();
    }
    if (syntax.length() > 6 && (syntax[6] == 'd' || syntax[6] == 'a'))
        dlg.show_unit_control(false);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    bool erste = false;
    uebernimm_Webtext_Dialog(dlg, liste, t, erste);
    Objekt::set_undoable_int(liste, einheit, dlg.get_show_unit() ? 1 : 0, erste);
    merke_Pontor_Stil(t, o.Sperre);
    return true;
}
