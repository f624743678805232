#pragma once
// The basic settings dialog: whether saving a project also exports it.
#include "Dialoge/Generiert/Grundeinstellungen.h"
#include <functional>

class MyGrundeinstellungen : public Grundeinstellungen
{
public:
    explicit MyGrundeinstellungen(wxWindow* parent);
};

// The basic settings command: shows the dialog with the stored "export_on_save"
// (a missing setting is stored as "1" at once) and stores the box after OK.
// The dialog is shown through `zeigen`, which returns the modal result.
void edit_Grundeinstellungen(const std::function<int(MyGrundeinstellungen&)>& zeigen);
