#include "Basis/Modalzaehler.h"

namespace {
const ModalDialogHook* registriert = nullptr;
}

ModalDialogHook::~ModalDialogHook()
{
    if (registriert == this)
        registriert = nullptr;
}

void ModalDialogHook::registriere()
{
    Register();
    registriert = this;
}

int ModalDialogHook::offen()
{
    return registriert ? registriert->count : 0;
}

int ModalDialogHook::Enter(wxDialog*)
{
    ++count;
    return wxID_NONE;
}

void ModalDialogHook::Exit(wxDialog*) { --count; }
