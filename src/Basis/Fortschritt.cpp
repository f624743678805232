/*
 * Throttles progress updates and creates the dialog late. Update hands the clock's reading to
 * melde, whose answer drops the update, has macher create the display, or refreshes the one
 * already there. The replacement dialog and clock are process-wide and are picked up when a
 * Fortschritt is constructed over a window, so they must be set before that.
 */
#include "Basis/Fortschritt.h"
#include "Basis/Meldungsbox.h"
#include <wx/progdlg.h>
#include <chrono>

// With beginn 0, an update at 299 is dropped, 300 opens the dialog, 350 is dropped and 400 is
// shown.
Fortschrittstakt::Schritt Fortschrittstakt::melde(long long jetzt, bool fertig)
{
    if (!offen) {
        if (fertig || jetzt - beginn < VERZOEGERUNG_MS)
            return Schritt::keiner;
        offen = true;
        // Opening counts as an update, so the next ordinary one waits the full spacing.
        zuletzt = jetzt;
        return Schritt::oeffnen;
    }
    // The last update skips the spacing; otherwise a dialog that hides itself at the maximum could
    // stay open.
    if (!fertig && jetzt - zuletzt < ABSTAND_MS)
        return Schritt::keiner;
    zuletzt = jetzt;
    return Schritt::anzeigen;
}

namespace {

long long steady_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class Dialoganzeige : public Fortschrittsanzeige
{
public:
    Dialoganzeige(const wxString& titel, const wxString& text, wxWindow* eltern)
        : dlg(titel, text, Fortschritt::MAXIMUM, eltern, wxPD_APP_MODAL | wxPD_AUTO_HIDE)
    {
    }
    void zeige(int wert, const wxString& text) override { dlg.Update(wert, text); }

private:
    wxProgressDialog dlg;
};

Fortschritt::Anzeigemacher& ersatzdialog()
{
    static Fortschritt::Anzeigemacher m;
    return m;
}

Fortschritt::Uhr& ersatzuhr()
{
    static Fortschritt::Uhr u;
    return u;
}

}  // namespace

void set_Fortschrittsdialog(Fortschritt::Anzeigemacher macher, Fortschritt::Uhr uhr)
{
    ersatzdialog() = std::move(macher);
    ersatzuhr() = std::move(uhr);
}

Fortschritt::Fortschritt(const wxString& titel, const wxString& text, wxWindow* eltern, Uhr uhr)
    : Fortschritt(
          titel, text,
          [eltern, ersatz = ersatzdialog()](const wxString& t,
                                            const wxString& m) -> std::unique_ptr<Fortschrittsanzeige> {
              // A run without a window has nobody watching; the dialog's first
              // update would also make the toolkit handle everything queued
              // for the hidden windows meanwhile.
              if (is_ohne_Fenster())
                  return nullptr;
              if (ersatz)
                  return ersatz(t, m);
              return std::make_unique<Dialoganzeige>(t, m, eltern);
          },
          uhr ? std::move(uhr) : ersatzuhr() ? ersatzuhr() : Uhr(steady_ms))
{
}

// The clock is read through the member, as the parameter is already moved from; uhr must stay
// declared before takt.
Fortschritt::Fortschritt(const wxString& titel, const wxString& text, Anzeigemacher macher, Uhr uhr)
    : titel(titel), text(text), macher(std::move(macher)), uhr(std::move(uhr)), takt(this->uhr())
{
}

Fortschritt::~Fortschritt() = default;

std::unique_ptr<Fortschritt> beginne_Fortschritt(Fortschrittsgeber* geber, const wxString& titel, const wxString& text)
{
    return geber ? geber->beginne(titel, text) : nullptr;
}

std::unique_ptr<Fortschritt> Fortschrittsdialoge::beginne(const wxString& titel, const wxString& text)
{
    return eltern ? std::make_unique<Fortschritt>(titel, text, eltern) : nullptr;
}

void Fortschritt::Update(int wert, const wxString& neuer_text)
{
    if (wert < 0 || wert > MAXIMUM)
        return;
    // Kept even when the update is dropped, so the next one shown carries the latest message.
    if (!neuer_text.empty())
        text = neuer_text;
    const Fortschrittstakt::Schritt schritt = takt.melde(uhr(), wert == MAXIMUM);
    if (schritt == Fortschrittstakt::Schritt::keiner)
        return;
    // Reached at most once per object: if macher returns null, later updates show nothing.
    if (schritt == Fortschrittstakt::Schritt::oeffnen)
        anzeige = macher(titel, text);
    if (anzeige)
        anzeige->zeige(wert, text);
}
