#pragma once
// What a drag of this process carries while it moves, for the pages'
// placing, which shows where it would land; the toolkit's drag data
// (Fenster/DadaDrag.h) sets it.
class Objekt;

struct Ziehvorgang
{
    // The tree prototype this process is dragging right now (null when none).
    static inline Objekt* gezogenes_Objekt = nullptr;
};
