#pragma once
#include "Vantrel/Vantrel_FKT.h"
#include <cstddef>
#include <cstdint>

// Data tables of the function classes of subsystem 23 (inputs, external inputs,
// outputs, time program, timer, free-output assignment): the record lists are rows,
// and the evaluations apply rows of rules instead of one statement per record.

// One record of a function: bus object index, the German source texts of its name and
// of its sub-label (null: no text) and its TYP code.
struct Vantrel_IO_Zeile
{
    uint32_t id;
    const char* name;
    const char* text;
    uint32_t typ;
};

// Appends one record per row, in row order, to the array: name and text translated in
// the catalog "vantrel" (the German text where the catalog has none). The array owns
// its copies.
void fuege_Zeilen_an(FKT_ParameterArray& ziel, const Vantrel_IO_Zeile* zeilen, size_t anzahl);
template <size_t N>
void fuege_Zeilen_an(FKT_ParameterArray& ziel, const Vantrel_IO_Zeile (&zeilen)[N])
{
    fuege_Zeilen_an(ziel, zeilen, N);
}

// One rule of an evaluation: when the condition holds for the value that decides
// (a stored value, or a flag as 0 and 1), the flags and the text of one record change.
struct Vantrel_IO_Regel
{
    enum Aenderung { BLEIBT, SETZEN, LOESCHEN };
    FKT_ParameterArray Vantrel_FKT::*feld;  // &Vantrel_FKT::werte or &Vantrel_FKT::parameter
    unsigned index;
    bool (*bedingung)(int wert);            // null: always
    Aenderung aktiv;
    Aenderung wert_parameter;
    const char* text;                       // German source text; null: text unchanged
};

// Applies the rules in order with the deciding value. A rule whose index lies outside
// its array changes nothing.
void wende_Regeln_an(Vantrel_FKT& fkt, const Vantrel_IO_Regel* regeln, size_t anzahl, int wert);
template <size_t N>
void wende_Regeln_an(Vantrel_FKT& fkt, const Vantrel_IO_Regel (&regeln)[N], int wert)
{
    wende_Regeln_an(fkt, regeln, N, wert);
}

// Every record of the array becomes an active, read-only value.
void aktiviere_Werte(FKT_ParameterArray& werte);
