/*
 * Walks a project's pages and the objects on them to collect texts, and matches these against the
 * translation memory. For a language change the two Get functions fill a list of sources with
 * translations without touching the project, and schreibe_Uebersetzungen applies that list
 * afterwards, so a caller can give up over a missing translation before anything has changed.
 * sammle_neue_Texte uses the same walk to keep the texts without a match. A list fetched from an
 * object or page is taken over by a unique_ptr.
 */
#include "Uebersetzungsspeicher/Projekttexte.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/debug.h>
#include <functional>

namespace {

bool ist_Leerraum(wxUniChar c)
{
    // The range '\t' to '\r' is the codes 9 to 13, so TAB, LF, VT, FF and CR; a no-break space
    // (160) does not count and survives trimming.
    const auto v = c.GetValue();
    return v == ' ' || (v >= '\t' && v <= '\r');
}

// Objects without a limit are not expected here; the text is handled all the same.
void pruefe_Laenge(const UebersetzbarerText& text, const char* operation)
{
    if (text.max_laenge == -1)
        wxFAIL_MSG(wxString("Assert failure ") + operation);
}

using Seitenschritt = std::function<bool(Anzeigeseite& seite)>;

bool fuer_jede_Seite(Projekt& projekt, const Seitenschritt& schritt)
{
    Seitenverwaltung* seiten = projekt.get_Seitenverwaltung();
    // Counted once before the walk, so a step must not add or remove pages. A false from the step
    // ends the walk and is passed on.
    const int n = seiten->count_Seiten();
    for (int i = 0; i < n; ++i)
        if (Anzeigeseite* seite = seiten->get_Seite(i))
            if (!schritt(*seite))
                return false;
    return true;
}

// The objects of the page's current list; a group stands for its children.
template <class F>
bool fuer_jedes_Objekt(Anzeigeseite& seite, F schritt)
{
    Objektliste* liste = seite.get_aktuelle_Liste();
    for (Objekt* o = liste ? liste->first : nullptr; o; o = o->get_next())
        if (!schritt(*o))
            return false;
    return true;
}

bool uebersetze_Liste(const Uebersetzungsspeicher& speicher, std::vector<UebersetzbarerText>& texte,
                      const wxString& alt, const wxString& neu, const char* operation)
{
    for (UebersetzbarerText& t : texte) {
        pruefe_Laenge(t, operation);
        // Earlier texts of the list keep their translation when a later one fails; nimm_auf then
        // discards the whole list.
        if (!finde_Uebersetzung(speicher, t, alt, neu))
            return false;
    }
    return true;
}

}  // namespace

wxString Speichertext_getrimmt(const wxString& text)
{
    size_t ende = text.length();
    while (ende > 0 && ist_Leerraum(text[ende - 1]))
        --ende;
    size_t anfang = 0;
    // Bounded by ende, so a text of blanks alone ends with both at 0 and gives an empty string.
    while (anfang < ende && ist_Leerraum(text[anfang]))
        ++anfang;
    return text.substr(anfang, ende - anfang);
}

bool finde_Uebersetzung(const Uebersetzungsspeicher& speicher, UebersetzbarerText& text, const wxString& alt,
                        const wxString& neu)
{
    for (const Speichertext& m : speicher.Texte) {
        // Only the memory's side is trimmed: "Start " in the memory matches the text "Start". The
        // length must be equal, so a wording held with 20 is no match for 12.
        if (m.max_Laenge != text.max_laenge || Speichertext_getrimmt(m.get(alt)) != text.quelltext)
            continue;
        const wxString uebersetzung = m.get(neu);
        // An entry not yet translated does not end the search, since a later one with the same
        // wording and length may have the value.
        if (uebersetzung.empty())
            continue;
        text.uebersetzung = uebersetzung;
        return true;
    }
    return false;
}

namespace {
// Appends the source with every text translated; false (and nothing appended)
// when a text has no translation. A source without texts is passed over.
bool nimm_auf(const Uebersetzungsspeicher& speicher, std::vector<Textquelle>& quellen, Textquelle quelle,
              const wxString& alt, const wxString& neu, const char* operation)
{
    if (!quelle.texte)
        return true;
    if (!uebersetze_Liste(speicher, *quelle.texte, alt, neu, operation))
        return false;
    quellen.push_back(std::move(quelle));
    return true;
}
}  // namespace

bool GetObjectStringsToTranslate(Projekt& projekt, const Uebersetzungsspeicher& speicher,
                                 std::vector<Textquelle>& quellen, const wxString& alt, const wxString& neu)
{
    return fuer_jede_Seite(projekt, [&](Anzeigeseite& seite) {
        return fuer_jedes_Objekt(seite, [&](Objekt& o) {
            // The unique_ptr takes over the returned list at once, so it is also freed when a
            // translation is missing.
            return nimm_auf(speicher, quellen,
                            {&o, nullptr, std::unique_ptr<std::vector<UebersetzbarerText>>(o.get_translatable_texts())},
                            alt, neu, "GetObjectStringsToTranslate");
        });
    });
}

bool GetPageNameStringsToTranslate(Projekt& projekt, const Uebersetzungsspeicher& speicher,
                                   std::vector<Textquelle>& quellen, const wxString& alt, const wxString& neu)
{
    return fuer_jede_Seite(projekt, [&](Anzeigeseite& seite) {
        return nimm_auf(
            speicher, quellen,
            {nullptr, &seite, std::unique_ptr<std::vector<UebersetzbarerText>>(seite.get_translatable_name())}, alt,
            neu, "GetPageNameStringsToTranslate");
    });
}

void schreibe_Uebersetzungen(const std::vector<Textquelle>& quellen)
{
    for (const Textquelle& q : quellen) {
        // Only a pointer is lent; the list stays owned by quellen.
        if (q.objekt)
            q.objekt->set_translatable_texts(q.texte.get());
        else if (q.seite)
            q.seite->set_translatable_name(q.texte.get());
    }
}

void SyncTextsWithBezSpeicher(const Uebersetzungsspeicher& speicher, const wxString& sprache,
                              std::vector<UebersetzbarerText>* liste, std::vector<UebersetzbarerText>& neue_Texte)
{
    // Takes ownership before the first return; the caller must not touch the list after the call.
    const std::unique_ptr<std::vector<UebersetzbarerText>> halter(liste);
    if (!liste)
        return;
    for (const UebersetzbarerText& t : *liste) {
        pruefe_Laenge(t, "SyncTextsWithBezSpeicher");
        bool bekannt = false;
        for (const Speichertext& m : speicher.Texte)
            if (m.max_Laenge == t.max_laenge && Speichertext_getrimmt(m.get(sprache)) == t.quelltext) {
                bekannt = true;
                break;
            }
        if (!bekannt)
            neue_Texte.push_back(t);
    }
}

std::vector<UebersetzbarerText> sammle_neue_Texte(Projekt& projekt, const Uebersetzungsspeicher& speicher,
                                                  const wxString& sprache)
{
    std::vector<UebersetzbarerText> neue;
    fuer_jede_Seite(projekt, [&](Anzeigeseite& seite) {
        fuer_jedes_Objekt(seite, [&](Objekt& o) {
            SyncTextsWithBezSpeicher(speicher, sprache, o.get_translatable_texts(), neue);
            // Always true, so that no step ends the walk and its result needs no check.
            return true;
        });
        SyncTextsWithBezSpeicher(speicher, sprache, seite.get_translatable_name(), neue);
        return true;
    });
    return neue;
}
