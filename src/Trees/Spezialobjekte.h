#pragma once
// The special-objects file of the data directory ("Spez_Bez..."), which the
// touch-display, interface-device and logger trees offer under "Spezialobjekte".
#include <wx/string.h>
#include <functional>
#include <vector>

class myTrees;
class Objekt;

// The fields of a special-object line ("Spez_Obj" marker; node at 9-10, index
// at 12-15, subindex at 17-18, lock flag at 20, name from 22, at most 50
// characters; a lock digit above 1 reads as 1). False for a line without the
// marker or with broken fields.
struct Spezialobjekt
{
    int knoten = 0, index = 0, subindex = 0, sperre = 0;
    wxString name;
};
bool parse_Spezialobjekt(const wxString& zeile, Spezialobjekt& ziel);
// The special objects of the file, read as plain text; lines too short for
// their columns or with fields that are no hex digits are skipped; the names
// in the language of the call. Null when the file was read, else the reader's
// failure text. The file last read is read again only when it was written or
// replaced since (or just now, which its state cannot tell apart).
const char* lies_Spezialobjekte(const wxString& pfad, std::vector<Spezialobjekt>& objekte);
// How often lies_Spezialobjekte has read a file.
int Spezialobjekte_Lesungen();
// Appends the bold branch "Spezialobjekte" (picture `bild`) under the tree's
// root from the tree's special-objects file in the data directory: an item a
// special object, carrying what `wert` makes of it under its designation, with
// the picture `bild` + 2 * its lock. No branch when the file holds none. Null
// when the file was read, else the reader's failure text.
const char* haenge_Spezialobjekte_an(myTrees& baum, int bild, const std::function<Objekt*(const Spezialobjekt&)>& wert);
