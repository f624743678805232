/*
 * Forwards the interface-device dialog's filling and reading back to the shared webtext functions
 * with unchanged arguments; the fuelle calls write into dlg, while the uebernimm calls only read
 * it and pass t and erste on by reference.
 */
#include "Familien/Pontor/Pontor_Objektdialoge.h"
#include "Objekt/Webtext.h"
#include "Objekt/Webtext_Zeilen.h"
#include "Familien/Pontor/MyPontor_Obj_prop.h"

void fuelle_Webtext_Dialog(MyPontor_Obj_prop& dlg, const Objekt& o, const Text_attributes& t)
{
    webtext::fuelle_Dialog(dlg, o, t);
}

void uebernimm_Webtext_Dialog(const MyPontor_Obj_prop& dlg, Objektliste* liste, Text_attributes& t, bool& erste)
{
    webtext::uebernimm_Dialog(dlg, liste, t, erste);
}

void fuelle_Webtext_Format(MyPontor_Obj_prop& dlg, const Text_attributes& t)
{
    webtext::fuelle_Format(dlg, t);
}

void uebernimm_Webtext_Format(const MyPontor_Obj_prop& dlg, Objektliste* liste, Text_attributes& t, bool& erste)
{
    webtext::uebernimm_Format(dlg, liste, t, erste);
}
