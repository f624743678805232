/*
 * Brings new wordings and imported texts into the translation memory and fills gaps with
 * translations that entries of the same wording but another maximum length already have.
 * uebernimm_neue_Texte stages each text through AddBezSchritt1 in neue_Texte and commits it before
 * the next one; merge_Texte instead changes a working copy in place, text by text. Both rely on
 * fuelle_Auswahl to pick among the candidates' translations, and both keep the user's answers for
 * the rest of the run.
 */
#include "Uebersetzungsspeicher/Textuebernahme.h"
#include "Basis/Konstanten.h"
#include "Basis/uebersetzt.h"
#include "Uebersetzungsspeicher/Uebersetzungsspeicher.h"
#include <wx/debug.h>
#include <wx/msgdlg.h>
#include <cstdint>
#include <cstdlib>

namespace {

// The current choice of a language; empty when there is none yet.
wxString gewaehlt(const wxStringToStringHashMap& karte, const wxString& code)
{
    const auto it = karte.find(code);
    return it == karte.end() ? wxString() : it->second;
}

long abstand_Textuebernahme(const wxString& a, const wxString& b)
{
    // Made signed before subtracting: lengths 3 and 5 give 2, where unsigned values would wrap
    // round.
    return std::labs(static_cast<long>(a.length()) - static_cast<long>(b.length()));
}

bool hat_andere_Sprache(const Speichertext& text, const wxString& sprache)
{
    for (const auto& paar : Sprachpaare)
        if (sprache != paar.code && !text.get(paar.code).empty())
            return true;
    return false;
}

// Asks which translations new texts take; false when the question is cancelled.
bool frage_Uebernahme(int modus, int& antwort, bool* ueberschreiben)
{
    bool u = false;
    if (!stelle_Uebernahmefrage(modus, antwort, u))
        return false;
    // Handed out only after the question was answered; a null pointer means the caller has no use
    // for it.
    if (ueberschreiben)
        *ueberschreiben = u;
    return true;
}

}  // namespace

bool passt(const wxString& uebersetzung, int schranke)
{
    // A bound of 10 admits 9 characters but not 10; -1 turns into 4294967295.
    return static_cast<uint32_t>(uebersetzung.length()) < static_cast<uint32_t>(schranke);
}

void fuelle_Auswahl(const std::vector<const Speichertext*>& kandidaten, const wxString& quellsprache, int schranke,
                    const wxString& quelltext, Auswahlkarten& karten)
{
    for (const auto& paar : Sprachpaare) {
        const wxString code = paar.code;
        if (code == quellsprache)
            continue;
        for (const Speichertext* k : kandidaten) {
            const wxString u = k->get(code);
            if (u.empty() || !passt(u, schranke))
                continue;
            const wxString laengste = gewaehlt(karten.laengste, code);
            // Strictly longer, so of two equally long translations the earlier candidate wins.
            if (u.length() > laengste.length()) {
                karten.laengste[code] = u;
                karten.kommentar_laengste = k->Kommentar;
            }
            const wxString naechste = gewaehlt(karten.naechste, code);
            // Without the test for empty, having no choice yet would count as a distance: for a
            // source of 4 characters it would be 4, and a translation of 9 (distance 5) would
            // never be taken.
            if (naechste.empty() ||
                abstand_Textuebernahme(u, quelltext) < abstand_Textuebernahme(naechste, quelltext)) {
                karten.naechste[code] = u;
                karten.kommentar_naechste = k->Kommentar;
            }
        }
    }
}

bool AddBezSchritt1(Uebersetzungsspeicher& speicher, const wxString& text, int max_laenge, const wxString& sprache,
                    int& antwort)
{
    if (!is_Sprachcode(sprache)) {
        wxFAIL_MSG("Assert failure AddBezSchritt1");
        return false;
    }
    Auswahlkarten karten;
    const std::vector<Speichertext>& texte = speicher.Texte;
    for (size_t i = 0; i < texte.size(); ++i) {
        const Speichertext& m = texte[i];
        if (m.get(sprache) != text)
            continue;
        if (m.max_Laenge == max_laenge)
            return true;
        // After the answer none the loop runs on only to find an entry of equal length further
        // down.
        if (antwort == 0)
            continue;
        // Every entry of this wording, the current one first. A later match builds the same set in
        // another order, but since only strict improvements count, the first round's choice
        // stands.
        std::vector<const Speichertext*> kandidaten{&m};
        for (size_t j = 0; j < texte.size(); ++j)
            if (j != i && texte[j].get(sprache) == text)
                kandidaten.push_back(&texte[j]);
        bool uebersetzt = false;
        for (const Speichertext* k : kandidaten) {
            // An equal length anywhere among them means the text is already held, which is settled
            // before the user is asked anything.
            if (k->max_Laenge == max_laenge)
                return true;
            uebersetzt = uebersetzt || hat_andere_Sprache(*k, sprache);
        }
        if (!uebersetzt)
            continue;
        // Reached only when a candidate has something to offer. The answer goes back through the
        // reference and spares the next texts the question.
        if (antwort == -1 && !frage_Uebernahme(0, antwort, nullptr))
            return false;
        if (antwort == 1 || antwort == 2)
            fuelle_Auswahl(kandidaten, sprache, max_laenge, text, karten);
    }
    // Without a match or with answer 0 the new entry carries the source text alone.
    Speichertext neu(&speicher.Spalten, max_laenge);
    neu.Uebersetzungen[sprache] = text;
    if (antwort == 1 || antwort == 2) {
        const wxStringToStringHashMap& karte = antwort == 1 ? karten.laengste : karten.naechste;
        for (auto it = karte.begin(); it != karte.end(); ++it)
            if (!it->second.empty())
                neu.Uebersetzungen[it->first] = it->second;
    }
    speicher.neue_Texte.push_back(std::move(neu));
    return true;
}

void commit_neue_Texte(Uebersetzungsspeicher& speicher)
{
    if (speicher.neue_Texte.empty())
        return;
    // Each insert at the front shifts the whole vector: A then B end up as B, A, and pointers or
    // references into Texte are no longer valid.
    for (Speichertext& t : speicher.neue_Texte)
        speicher.Texte.insert(speicher.Texte.begin(), std::move(t));
    speicher.neue_Texte.clear();
    speicher.geaendert = true;
}

Uebernahmeergebnis uebernimm_neue_Texte(Uebersetzungsspeicher& speicher,
                                        const std::vector<UebersetzbarerText>& neue_Texte, const wxString& sprache)
{
    Uebernahmeergebnis ergebnis;
    int antwort = -1;
    for (const UebersetzbarerText& t : neue_Texte) {
        // The memory file has no way to carry these.
        if (!is_darstellbar(t.quelltext)) {
            ++ergebnis.ausgelassen;
            continue;
        }
        if (!AddBezSchritt1(speicher, t.quelltext, t.max_laenge, sprache, antwort)) {
            // Drops what is staged; texts committed in earlier rounds stay in the memory, and
            // vollstaendig remains false.
            speicher.clear_neue_Texte();
            return ergebnis;
        }
        commit_neue_Texte(speicher);
    }
    ergebnis.vollstaendig = true;
    return ergebnis;
}

namespace {

// The run-wide state of one merge.
struct Mischstand
{
    // antwort and ueberschreiben belong to the take-over question for other lengths, gefragt and
    // ersetzen to the replace question for equal lengths.
    int antwort = -1;
    bool ueberschreiben = false;
    bool gefragt = false;
    bool ersetzen = false;
};

// Tells merge_Texte how to go on: with the next imported text, with the next working text, or not
// at all.
enum class Mischung
{
    weiter,
    fertig,
    abbruch
};

// Collects first and writes last, so a cancelled question leaves this text untouched.
Mischung mische_gleiche_Laenge(Uebersetzungsspeicher& speicher, Speichertext& w, const Speichertext& i,
                               const wxString& quellsprache, bool ersetzen_ohne_Frage, Mischstand& stand)
{
    std::vector<std::pair<wxString, wxString>> zusaetze;
    bool konflikt = false;
    for (const auto& paar : Sprachpaare) {
        const wxString code = paar.code;
        if (code == quellsprache)
            continue;
        const wxString a = w.get(code);
        const wxString b = i.get(code);
        if (a.empty() && !b.empty())
            zusaetze.emplace_back(code, b);
        else if (!a.empty() && !b.empty() && a != b)
            konflikt = true;
    }
    const bool kommentar_neu = w.Kommentar.empty() && !i.Kommentar.empty();
    konflikt = konflikt || (!w.Kommentar.empty() && !i.Kommentar.empty() && w.Kommentar != i.Kommentar);
    if (konflikt && !stand.gefragt) {
        if (ersetzen_ohne_Frage) {
            stand.ersetzen = true;
        } else {
            const int a = zeige_Speichermeldung(
                uebersetzt("Möchten Sie bereits vorhandene Übersetzungen und Kommentare ersetzen?"),
                wxYES_NO | wxCANCEL | wxICON_WARNING);
            if (a == wxCANCEL)
                return Mischung::abbruch;
            stand.ersetzen = a == wxYES;
        }
        stand.gefragt = true;
    }
    bool geschrieben = false;
    // A conflict in one language decides for the whole text: when it is not to be replaced,
    // additions in other languages are not taken either.
    if (!konflikt) {
        for (const auto& [code, text] : zusaetze)
            w.Uebersetzungen[code] = text;
        if (kommentar_neu)
            w.Kommentar = i.Kommentar;
        geschrieben = !zusaetze.empty() || kommentar_neu;
    } else if (stand.ersetzen) {
        // Copies the imported values as a whole, empty ones included.
        for (const auto& paar : Sprachpaare)
            if (quellsprache != paar.code)
                w.Uebersetzungen[paar.code] = i.get(paar.code);
        w.Kommentar = i.Kommentar;
        geschrieben = true;
    }
    if (geschrieben)
        speicher.geaendert = true;
    return Mischung::fertig;
}

Mischung mische_andere_Laenge(Uebersetzungsspeicher& speicher, Speichertext& w, const Uebersetzungsspeicher& importiert,
                              const wxString& quellsprache, Mischstand& stand)
{
    const wxString quelle = w.get(quellsprache);
    std::vector<const Speichertext*> kandidaten;
    for (const Speichertext& k : importiert.Texte) {
        if (k.get(quellsprache) != quelle)
            continue;
        // That one is merged as the same text.
        if (k.max_Laenge == w.max_Laenge)
            return Mischung::weiter;
        kandidaten.push_back(&k);
    }
    if (stand.antwort == -1 && !frage_Uebernahme(1, stand.antwort, &stand.ueberschreiben))
        return Mischung::abbruch;
    if (stand.antwort != 1 && stand.antwort != 2)
        return Mischung::weiter;
    Auswahlkarten karten;
    // The working text's own maximum length is the bound, so an entry with a larger one can lend
    // only what fits here.
    fuelle_Auswahl(kandidaten, quellsprache, w.max_Laenge, quelle, karten);
    const wxStringToStringHashMap& karte = stand.antwort == 1 ? karten.laengste : karten.naechste;
    const wxString& kommentar = stand.antwort == 1 ? karten.kommentar_laengste : karten.kommentar_naechste;
    for (const auto& paar : Sprachpaare) {
        const wxString code = paar.code;
        if (code == quellsprache)
            continue;
        const wxString t = gewaehlt(karte, code);
        // A translation already there changes only with ueberschreiben set.
        if (!t.empty() && (w.get(code).empty() || stand.ueberschreiben)) {
            w.Uebersetzungen[code] = t;
            w.Kommentar = kommentar;
            speicher.geaendert = true;
        }
    }
    return Mischung::weiter;
}

}  // namespace

bool merge_Texte(Uebersetzungsspeicher& speicher, const Uebersetzungsspeicher& importiert, const wxString& quellsprache,
                 bool ersetzen_ohne_Frage, std::vector<Speichertext>& arbeitskopie)
{
    Mischstand stand;
    for (Speichertext& w : arbeitskopie) {
        const wxString quelle = w.get(quellsprache);
        for (const Speichertext& i : importiert.Texte) {
            // An empty source would otherwise match every imported text that lacks this language.
            if (quelle.empty() || i.get(quellsprache) != quelle)
                continue;
            Mischung m = Mischung::weiter;
            if (i.max_Laenge == w.max_Laenge)
                m = mische_gleiche_Laenge(speicher, w, i, quellsprache, ersetzen_ohne_Frage, stand);
            else if (stand.antwort != 0)
                m = mische_andere_Laenge(speicher, w, importiert, quellsprache, stand);
            if (m == Mischung::abbruch)
                return false;
            // Ends only after an equal length; after another length the search goes on.
            if (m == Mischung::fertig)
                break;
        }
    }
    return true;
}
