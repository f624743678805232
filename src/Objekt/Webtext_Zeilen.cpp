// The shared web text's own dialog rows; the declarations stand in
// Webtext.h beside the rest of what the web texts share.
#include "Objekt/Webtext_Zeilen.h"
#include "Dialoge/Webtext_prop_mein.h"

void fuelle_Webtext_Dialog(Webtext_prop_mein& dlg, const Objekt& o, const Text_attributes& t)
{
    webtext::fuelle_Dialog(dlg, o, t);
}

void uebernimm_Webtext_Dialog(const Webtext_prop_mein& dlg, Objektliste* liste, Text_attributes& t, bool& erste)
{
    webtext::uebernimm_Dialog(dlg, liste, t, erste);
}
