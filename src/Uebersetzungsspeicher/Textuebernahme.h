#pragma once
// Taking texts into the translation memory. A memory text is one wording in a
// language together with its maximum length; a new text whose wording the
// memory holds with other maximum lengths can take their translations, per
// language the longest that fits or the one closest in length to the text.
// The question which of them is asked once per run; the caller keeps the
// answer for the run: -1 not asked yet, 0 none, 1 longest, 2 closest.
#include "Objekt/UebersetzbarerText.h"
#include <wx/hashmap.h>
#include <cstddef>
#include <vector>

class Speichertext;
class Uebersetzungsspeicher;

// Per language the chosen translation of the two rules, each with the comment
// of the candidate that last improved it.
struct Auswahlkarten
{
    wxStringToStringHashMap laengste;
    wxStringToStringHashMap naechste;
    wxString kommentar_laengste;
    wxString kommentar_naechste;
};

// Whether a translation fits below the bound (both as unsigned numbers, so -1
// lets everything fit).
bool passt(const wxString& uebersetzung, int schranke);

// Scans the candidates in order for every language but the source language
// and improves both choices.
void fuelle_Auswahl(const std::vector<const Speichertext*>& kandidaten, const wxString& quellsprache, int schranke,
                    const wxString& quelltext, Auswahlkarten& karten);

// Adds the text in the language with the maximum length to the memory's added
// texts unless the memory holds it already; may ask the question of the run.
// False for a language that is none of the table's and when the question is
// cancelled.
bool AddBezSchritt1(Uebersetzungsspeicher& speicher, const wxString& text, int max_laenge, const wxString& sprache,
                    int& antwort);

// Puts the added texts at the front of the memory, the last added first, and
// marks it changed; nothing when none were added.
void commit_neue_Texte(Uebersetzungsspeicher& speicher);

struct Uebernahmeergebnis
{
    bool vollstaendig = false;  // false: the run stopped at a cancelled question
    size_t ausgelassen = 0;     // texts the memory file cannot carry (TAB, CR, LF)
};

// The take-over run of the project's new texts, one by one, each committed
// before the next is added, so a later double finds the earlier one.
Uebernahmeergebnis uebernimm_neue_Texte(Uebersetzungsspeicher& speicher,
                                        const std::vector<UebersetzbarerText>& neue_Texte, const wxString& sprache);

// Matches every text of the working copy (a copy of the memory's texts the
// caller puts in place afterwards) against the imported texts in the source
// language: the same maximum length merges additions, and conflicts as one
// question of the call decides; another maximum length takes translations by
// the take-over question. Marks the memory changed when it writes anything.
// False when a question was cancelled (what was written stays).
bool merge_Texte(Uebersetzungsspeicher& speicher, const Uebersetzungsspeicher& importiert, const wxString& quellsprache,
                 bool ersetzen_ohne_Frage, std::vector<Speichertext>& arbeitskopie);
