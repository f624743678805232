#pragma once
// The translatable texts of a project: the texts of the page objects (a group
// answers for its children) and the page names, walked page by page. They are
// gathered with their translations for a change of the project language, or
// as the texts the translation memory does not hold yet.
#include "Objekt/UebersetzbarerText.h"
#include <memory>
#include <vector>

class Anzeigeseite;
class Objekt;
class Projekt;
class Uebersetzungsspeicher;

// One gathered list: exactly one of the object and the page is set.
struct Textquelle
{
    Objekt* objekt = nullptr;       // not owned
    Anzeigeseite* seite = nullptr;  // not owned; set for a page name
    std::unique_ptr<std::vector<UebersetzbarerText>> texte;
};

// The memory text's value in a language with white space taken off both ends.
wxString Speichertext_getrimmt(const wxString& text);

// The first memory text whose old-language text (trimmed) is the text, whose
// maximum length is the text's and which has a new-language text supplies the
// translation; false when none does.
bool finde_Uebersetzung(const Uebersetzungsspeicher& speicher, UebersetzbarerText& text, const wxString& alt,
                        const wxString& neu);

// One entry per object of every page that offers texts, each text with its
// translation into the new language; false at the first text without one (the
// entries gathered so far stay in the vector). Nothing on the pages changes.
bool GetObjectStringsToTranslate(Projekt& projekt, const Uebersetzungsspeicher& speicher,
                                 std::vector<Textquelle>& quellen, const wxString& alt, const wxString& neu);
// The same for the page names.
bool GetPageNameStringsToTranslate(Projekt& projekt, const Uebersetzungsspeicher& speicher,
                                   std::vector<Textquelle>& quellen, const wxString& alt, const wxString& neu);
// Hands every list back to its object or page.
void schreibe_Uebersetzungen(const std::vector<Textquelle>& quellen);

// Appends each text of the list that the memory does not hold in the language
// (trimmed text and maximum length) to the new texts, then frees the list.
void SyncTextsWithBezSpeicher(const Uebersetzungsspeicher& speicher, const wxString& sprache,
                              std::vector<UebersetzbarerText>* liste, std::vector<UebersetzbarerText>& neue_Texte);
// The project's texts the memory does not hold in the language, in walk order
// (a text two objects carry comes twice).
std::vector<UebersetzbarerText> sammle_neue_Texte(Projekt& projekt, const Uebersetzungsspeicher& speicher,
                                                  const wxString& sprache);
