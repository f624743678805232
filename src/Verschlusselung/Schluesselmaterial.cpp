/*
 * Reads each password or key from the registry at every call and falls back to a built-in value
 * when the text read is empty. Nothing is kept here between calls.
 */
#include "Verschlusselung/Schluesselmaterial.h"
#include "registry/Registry.h"

namespace {
const wchar_t* const DEFDATEI_PASSWORT = L"HvVz-Definitionsdateien/Schluessel#2026!x";
const char* const MATERIAL_STANDARD = "HV-Vazarizi/Datenschluessel/Standard/7f3a91c2";
const char* const MATERIAL_PROGRAMM = "HV-Vazarizi/Datenschluessel/Programm/c85e2d04";
const char* const GERAETESCHLUESSEL = "hvqzdk";

std::string setting_or(const char* key, const char* fallback)
{
    Registry reg;
    wxString v = reg.read_string(key);
    if (v.empty())
        return fallback;
    return std::string(v.utf8_str());
}
}

wxString get_Definitionsdatei_Passwort_Vorgabe() { return wxString(DEFDATEI_PASSWORT); }

wxString get_Definitionsdatei_Passwort()
{
    Registry reg;
    // Tested first, so plain-text mode wins even when a password is set.
    if (reg.read_string("DefDatei_Klartext") == "1")
        return wxString();
    wxString v = reg.read_string("DefDatei_Passwort");
    return v.empty() ? get_Definitionsdatei_Passwort_Vorgabe() : v;
}

std::string get_Schluesselmaterial_Standard() { return setting_or("Datenschluessel_Standard", MATERIAL_STANDARD); }

std::string get_Schluesselmaterial_Programm() { return setting_or("Datenschluessel_Programm", MATERIAL_PROGRAMM); }

std::string get_Geraeteschluessel()
{
    std::string k = setting_or("Geraeteschluessel", GERAETESCHLUESSEL);
    // The zero byte counts as key data: six letters give size() 7, so callers must use the size,
    // not a C string length.
    k.push_back('\0');
    return k;
}
