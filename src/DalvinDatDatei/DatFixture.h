#pragma once
#include "DalvinDatDatei/DatSchreiber.h"
#include <wx/string.h>
#include <vector>

// The fixture maker's short text description of a function data file
// (docs/dat-fixtures.md): settings (device, model, version, size, form, key, lock,
// iv), image writes (u8/s8/u16/s16/u32/s32, bytes, fill, text16) and key files
// (keyfile, cryfile) to write beside the data file.
struct DatFixture
{
    DatBeschreibung dat;
    struct Schluesseldatei
    {
        wxString name;   // relative to the data file's folder, or absolute
        bool programm;   // true: ".cry" under the program's material; false: ".key"
    };
    std::vector<Schluesseldatei> schluesseldateien;
};

// Parses a description; false with a message naming the line on error.
bool lese_DatFixture(const wxString& text, DatFixture& fixture, wxString& fehler);
// Writes the data file and its key files; false with a message on error.
bool schreibe_DatFixture(const DatFixture& fixture, const wxString& dat_pfad, wxString& fehler);
