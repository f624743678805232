/*
 * Adapts a loaded page template to one controller function by rewriting its objects in place, and
 * derives the text shown for a template from its file name. The walk follows the sibling chain and
 * descends into groups, so nested objects get the same values.
 */
#include "Trees/Vorlagenbindung.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Konstanten.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Pic_Obj.h"

void binde_Vorlage(Objekt* first, int can_subindex, int can_knoten, int dat_numb, int dev_id, int fkt_id, int fkt_typ)
{
    for (Objekt* o = first; o; o = o->get_next()) {
        if (auto* c = dynamic_cast<CAN_attributes*>(o)) {
            c->can_knoten = can_knoten;
            c->can_subindex = can_subindex;
            c->dat_numb = dat_numb;
            c->dev_id = dev_id;
            c->fkt_id = fkt_id;
            c->fkt_typ = fkt_typ;
        } else if (auto* p = dynamic_cast<Pic_Obj*>(o)) {
            p->AlternativPfad.clear();
            wxString pfad = p->Pfad;
            pfad.Replace("\\", "/");
            // A path without a separator is a bare file name.
            const wxString name = pfad.AfterLast('/');
            // Special types other than 0, 6 and 7 keep their path as it was.
            if (p->Sondertype == 0)
                p->Pfad = Datenverzeichnis + "Symbols/" + name;
            else if (p->Sondertype == 6 || p->Sondertype == 7)
                p->Pfad = Datenverzeichnis + name;
        } else if (auto* g = dynamic_cast<Gruppe_Obj*>(o)) {
            binde_Vorlage(g->get_Childs(), can_subindex, can_knoten, dat_numb, dev_id, fkt_id, fkt_typ);
        }
    }
}

wxString Vorlagentext(const wxString& location)
{
    // AfterFirst gives an empty text when there is no underscore, hence the check; only the first
    // one splits, so 12_A_B.xml gives A_B.
    wxString t = location.Contains("_") ? location.AfterFirst('_') : location;
    t = t.BeforeFirst('.');
    return get_Symbol_Anzeigename(t);
}
