// The password dialog of a link and its undoable result. Apart from the digest
// (Linkpasswort.cpp), which the field lists below the object classes use.
#include "Objekt/Fenster/Linkpasswort_Dialog.h"
#include "Dialoge/Mylink_prop.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objekt.h"

void apply_link_password(Objektliste* liste, int32_t& Berechtigung, Link_PW_Digest& PW_Digest,
                         int neue_Berechtigung, const wxString& neues_PW)
{
    Aenderung aenderung(liste);
    Objekt::set_undoable_int(aenderung, Berechtigung, neue_Berechtigung);
    if (neues_PW.empty()) {
        aenderung.fertig();
        return;
    }
    const Link_PW_Digest neu = link_password_digest(neues_PW);
    if (neu != PW_Digest) {
        aenderung.vorher();
        PW_Digest = neu;
    }
    aenderung.fertig();
}

void edit_link_password(Objektliste* liste, int32_t& Berechtigung, Link_PW_Digest& PW_Digest)
{
    Mylink_prop dlg(nullptr);
    dlg.set_Berechtigung(Berechtigung);
    if (dlg.ShowModal() != wxID_OK)
        return;
    apply_link_password(liste, Berechtigung, PW_Digest, dlg.get_Berechtigung(), dlg.get_PW());
}
