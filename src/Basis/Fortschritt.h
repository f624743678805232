#pragma once
// The progress of work that may take a while (loading, saving, exporting,
// preloading). The toolkit's progress dialog appears only once the work has
// taken longer than about 0.3 s, so quick work shows no dialog at all, and is
// updated at most every 100 ms, so long work does not spend its time drawing
// it. Once shown, the dialog gets the latest value and message.
#include <wx/string.h>
#include <functional>
#include <memory>

class wxWindow;

// When an update reaches the dialog: a rule over the milliseconds of a clock
// the caller reads.
class Fortschrittstakt
{
public:
    static constexpr long long VERZOEGERUNG_MS = 300;  // before the dialog appears
    static constexpr long long ABSTAND_MS = 100;       // between two updates of the shown dialog

    enum class Schritt
    {
        keiner,    // nothing to show
        oeffnen,   // show the dialog now
        anzeigen,  // update the shown dialog
    };

    explicit Fortschrittstakt(long long beginn) : beginn(beginn) {}
    // An update at `jetzt`; `fertig` when it is the last one (the value reached
    // the maximum): a shown dialog always gets it, a dialog not shown yet never
    // opens for it.
    Schritt melde(long long jetzt, bool fertig);
    bool ist_offen() const { return offen; }

private:
    long long beginn;
    long long zuletzt = 0;
    bool offen = false;
};

// What shows the progress: the toolkit's dialog, in tests a recorder.
class Fortschrittsanzeige
{
public:
    virtual ~Fortschrittsanzeige() = default;
    virtual void zeige(int wert, const wxString& text) = 0;
};

class Fortschritt
{
public:
    static constexpr int MAXIMUM = 100;
    using Uhr = std::function<long long()>;  // milliseconds of a steady clock
    using Anzeigemacher =
        std::function<std::unique_ptr<Fortschrittsanzeige>(const wxString& titel, const wxString& text)>;

    // The toolkit's application-modal dialog of range 100, without a cancel
    // button, that hides itself at 100; its clock (a steady clock unless one
    // is given) starts now. A run without a window (set_ohne_Fenster) shows
    // no dialog.
    Fortschritt(const wxString& titel, const wxString& text, wxWindow* eltern, Uhr uhr = Uhr());
    Fortschritt(const wxString& titel, const wxString& text, Anzeigemacher macher, Uhr uhr);
    ~Fortschritt();
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    // As the dialog's own Update: an empty text keeps the message; a value
    // outside 0..100 is refused.
    void Update(int wert, const wxString& text = wxString());
    bool ist_sichtbar() const { return anzeige != nullptr; }

private:
    wxString titel;
    wxString text;
    Anzeigemacher macher;
    Uhr uhr;
    Fortschrittstakt takt;
    std::unique_ptr<Fortschrittsanzeige> anzeige;
};

// Who shows the progress of the model's work: the main window with its
// dialog. The model is handed one, never a window; work handed none (the
// command line, the tests) shows no progress.
class Fortschrittsgeber
{
public:
    virtual ~Fortschrittsgeber() = default;
    // The progress of work of this title, with its first text (null: none shown).
    virtual std::unique_ptr<Fortschritt> beginne(const wxString& titel, const wxString& text) = 0;
};

// The progress of work handed `geber`; null without one.
std::unique_ptr<Fortschritt> beginne_Fortschritt(Fortschrittsgeber* geber, const wxString& titel,
                                                 const wxString& text = wxString());

// The toolkit's dialog over a window; none without a window.
class Fortschrittsdialoge : public Fortschrittsgeber
{
public:
    explicit Fortschrittsdialoge(wxWindow* eltern) : eltern(eltern) {}
    std::unique_ptr<Fortschritt> beginne(const wxString& titel, const wxString& text) override;

private:
    wxWindow* eltern;
};

// The dialog and the clock of the progress made over a window, as a test
// replaces them to see what the program's own commands show (empty: the
// toolkit's dialog on a steady clock). A run without a window shows none all
// the same.
void set_Fortschrittsdialog(Fortschritt::Anzeigemacher macher, Fortschritt::Uhr uhr);

// An update of a run's progress dialog; runs without one pass null.
inline void melde_Fortschritt(Fortschritt* dlg, int wert, const wxString& text = wxString())
{
    if (dlg)
        dlg->Update(wert, text);
}
