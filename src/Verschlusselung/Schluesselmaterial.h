#pragma once
#include <wx/string.h>
#include <string>

// Key material of the program. Each value is a setting whose default is the value
// built into the program; none of them is ever logged or shown.

// Password of the encrypted description files (".cry") of the data folder: the
// setting "DefDatei_Passwort", by default the built-in 41-character password. When
// the setting "DefDatei_Klartext" is "1" the password is empty and the loaders read
// the plain ".txt" description files instead.
wxString get_Definitionsdatei_Passwort();
// The built-in value of that password (for the tools that encrypt description files).
wxString get_Definitionsdatei_Passwort_Vorgabe();

// Key material under which ".key" files hold a data key (setting
// "Datenschluessel_Standard").
std::string get_Schluesselmaterial_Standard();
// Key material under which the program writes and reads its own ".cry" key files
// (setting "Datenschluessel_Programm").
std::string get_Schluesselmaterial_Programm();

// The 7-byte key of the controller's device files (six lower-case letters and
// a zero byte): the setting "Geraeteschluessel" (the six letters), by default
// the built-in key. The controller and its simulator read only files made
// with the built-in key, so the setting exists for other builds of the
// device, in no dialog.
std::string get_Geraeteschluessel();
