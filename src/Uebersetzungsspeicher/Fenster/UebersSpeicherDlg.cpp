/*
 * Shows how far the texts of the translation memory are translated into each language, and ties
 * the memory to a project's text language. The constructor loads Speicher and builds the controls;
 * set_Projekt must follow, as only it fills the display. From then on update_neue_Texte sets
 * Projektsprache and neue_Texte, and update_Anzeige draws from these and Speicher, so the first
 * has to run before the second. Buttons export, import or take in new texts; the language choice
 * records a new language, after translating the project's texts if the user wants that. The
 * destructor saves the memory.
 */
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherDlg.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Konstanten.h"
#include "Basis/uebersetzt.h"
#include "Uebersetzungsspeicher/Fenster/ChangeTextLanguageDlg.h"
#include "Uebersetzungsspeicher/Projekttexte.h"
#include "Uebersetzungsspeicher/Textuebernahme.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherExpDlg.h"
#include "Uebersetzungsspeicher/Fenster/UebersSpeicherImpDlg.h"
#include "Verwaltung/GlobaleEinstellungen.h"
#include "Verwaltung/Projekt.h"
#include "registry/Registry.h"
#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <climits>

namespace {
constexpr int ID_EXPORT = 10001;
constexpr int ID_IMPORT = 10002;
constexpr int ID_UEBERNEHMEN = 10005;
constexpr int ID_DIALOG = 10006;
constexpr int ID_SPRACHE = 10007;

// Highest share first.
int wxCALLBACK nach_Anteil(wxIntPtr a, wxIntPtr b, wxIntPtr)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}

wxString Sprachname(const wxString& code)
{
    for (const auto& paar : Sprachpaare)
        if (code == paar.code)
            return wxGetTranslation(paar.name);
    // A language outside Sprachpaare still gets its row in the list, under its bare code.
    return code;
}

// The singular or plural form for n by the catalog's plural rule, with n in
// it (the catalog tool collects both forms under this name).
wxString anzahl_Text(const char* einzahl, const char* mehrzahl, int n)
{
    // n is used twice: here it picks the form, below it fills the %i, which both forms must
    // contain. With the German texts, 1 gives "1 Text" and 3 gives "3 Texte".
    const wxString form =
        wxGetTranslation(wxString::FromUTF8(einzahl), wxString::FromUTF8(mehrzahl), static_cast<unsigned>(n));
    return wxString::Format(form, n);
}
}  // namespace

wxBEGIN_EVENT_TABLE(UebersSpeicherDlg, wxDialog)
    EVT_BUTTON(wxID_CLOSE, UebersSpeicherDlg::on_Button)
    EVT_BUTTON(ID_EXPORT, UebersSpeicherDlg::on_Button)
    EVT_BUTTON(ID_IMPORT, UebersSpeicherDlg::on_Button)
    EVT_BUTTON(ID_UEBERNEHMEN, UebersSpeicherDlg::on_Button)
    EVT_CHOICE(ID_SPRACHE, UebersSpeicherDlg::on_Sprache_choice)
wxEND_EVENT_TABLE()

UebersSpeicherDlg::UebersSpeicherDlg(wxWindow* eltern, const wxString& speicherdatei)
    : wxDialog(eltern, ID_DIALOG, uebersetzt("Texte übersetzen"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    // Read first, because loading the memory needs the source language. It remains the source
    // shown as long as the project names no known language.
    Quellsprache = Registry().read_string("lang");
    Speicher.load_Datei(true, Quellsprache, speicherdatei);
    create_Controls();
    // Escape then acts like the button Schließen and runs through on_Button.
    SetEscapeId(wxID_CLOSE);
    SetSizer(sizer_Haupt);
    Layout();
    Centre();
    sizer_Haupt->SetSizeHints(this);
    Centre(wxBOTH);
}

UebersSpeicherDlg::~UebersSpeicherDlg()
{
    // Closing a dialog that is not modal only hides it and does not come through here; this save
    // runs when the dialog is destroyed.
    Speicher.save_Datei();
}

void UebersSpeicherDlg::create_Controls()
{
    sizer_Haupt = new wxBoxSizer(wxVERTICAL);

    sizer_Projekt = new wxStaticBoxSizer(wxHORIZONTAL, this, uebersetzt("Projekt"));
    // Controls within a static box are created as children of the box, not of the dialog.
    wxStaticBox* projektbox = sizer_Projekt->GetStaticBox();
    sizer_Projekt->Add(new wxStaticText(projektbox, wxID_STATIC, uebersetzt("Sprache der Texte:")), 0,
                       wxALIGN_CENTER_VERTICAL | wxALL, 5);
    choice_Projektsprache = new wxChoice(projektbox, ID_SPRACHE);
    // Entry 0 stands for no language and entry i + 1 for Sprachpaare[i]. Eintrag_von and
    // on_Sprache_choice count on this order, so a further entry may not be put in between.
    choice_Projektsprache->Append(uebersetzt("undefiniert"));
    for (const auto& paar : Sprachpaare)
        choice_Projektsprache->Append(wxGetTranslation(paar.name));
    choice_Projektsprache->SetSelection(0);
    sizer_Projekt->Add(choice_Projektsprache, 0, wxALL, 5);
    sizer_Haupt->Add(sizer_Projekt, 0, wxEXPAND | wxALL, 5);

    auto* speicherbox = new wxStaticBoxSizer(wxVERTICAL, this, uebersetzt("Übersetzungsspeicher"));
    wxStaticBox* box = speicherbox->GetStaticBox();
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->Add(new wxStaticText(box, wxID_STATIC, uebersetzt("Ausgangssprache:")), 0, wxALL, 5);
    text_Quellsprache = new wxStaticText(box, wxID_STATIC, uebersetzt("Sprache"));
    zeile->Add(text_Quellsprache, 0, wxALL, 5);
    text_Anzahl = new wxStaticText(box, wxID_STATIC, wxString());
    zeile->Add(text_Anzahl, 0, wxALL, 5);
    speicherbox->Add(zeile, 0, wxALL, 5);

    panel_Hinweis = new wxPanel(box, wxID_ANY);
    panel_Hinweis->SetBackgroundColour(wxColour(255, 255, 225));
    auto* hinweis = new wxBoxSizer(wxHORIZONTAL);
    const wxString bild = Datenverzeichnis + "res/dlg_warning.svg";
    // Without the picture the note stands on its own.
    if (wxFileName::FileExists(bild))
        hinweis->Add(new wxStaticBitmap(panel_Hinweis, wxID_STATIC, wxBitmapBundle::FromSVGFile(bild, wxSize(16, 16))),
                     0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    text_Hinweis = new wxStaticText(panel_Hinweis, wxID_STATIC, wxString());
    hinweis->Add(text_Hinweis, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    button_Uebernehmen = new wxButton(panel_Hinweis, ID_UEBERNEHMEN, uebersetzt("Übernehmen"));
    hinweis->Add(button_Uebernehmen, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    panel_Hinweis->SetSizer(hinweis);
    speicherbox->Add(panel_Hinweis, 0, wxEXPAND | wxALL, 5);

    // The height is given in dialog units and so follows the font. The width of 0 is provisional:
    // update_Anzeige sets a minimum width from the columns.
    list_Sprachen = new wxListCtrl(box, wxID_ANY, wxDefaultPosition, wxSize(0, ConvertDialogToPixels(wxSize(0, 125)).y),
                                   wxLC_REPORT);
    list_Sprachen->AppendColumn(uebersetzt("Sprache"));
    list_Sprachen->AppendColumn(uebersetzt("Übersetzt"));
    speicherbox->Add(list_Sprachen, 1, wxALL, 5);

    auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
    button_Export = new wxButton(box, ID_EXPORT, uebersetzt("Exportieren") + "...");
    button_Import = new wxButton(box, ID_IMPORT, uebersetzt("Importieren") + "...");
    knoepfe->Add(button_Export, 1, wxALL, 5);
    knoepfe->Add(button_Import, 1, wxALL, 5);
    speicherbox->Add(knoepfe, 0, wxEXPAND | wxALL, 5);
    sizer_Haupt->Add(speicherbox, 1, wxEXPAND | wxALL, 5);

    sizer_Haupt->Add(new wxButton(this, wxID_CLOSE, uebersetzt("Schließen")), 0, wxALIGN_RIGHT | wxALL, 5);
}

// Judged by the columns: a memory without a single one counts as not loaded, while one with
// columns but no texts counts as loaded.
bool UebersSpeicherDlg::is_geladen() const
{
    return !Speicher.Spalten.IsEmpty();
}

// The place of a language in choice_Projektsprache: 0 for Kein_Wert, 1 for the first pair, 2 for
// the second, and -1 for a code that is in no pair.
int UebersSpeicherDlg::Eintrag_von(const wxString& code)
{
    if (code == Kein_Wert)
        return 0;
    for (size_t i = 0; i < Sprachpaare_Anzahl; ++i)
        if (code == Sprachpaare[i].code)
            return static_cast<int>(i) + 1;
    return -1;
}

void UebersSpeicherDlg::waehle_Sprache(const wxString& code)
{
    const int eintrag = Eintrag_von(code);
    // An unknown code leaves the selection as it is. SetSelection sends no event, so putting an
    // old language back does not lead into on_Sprache_choice again.
    if (eintrag >= 0)
        choice_Projektsprache->SetSelection(eintrag);
}

void UebersSpeicherDlg::set_Projekt(::Projekt* p)
{
    // The member has the same name as the class, hence ::Projekt in the parameter. A null project
    // is allowed: its box is hidden and the memory is shown alone.
    Projekt = p;
    if (Projekt)
        waehle_Sprache(Projekt->get_GlobaleEinstellungen()->get_Projektsprache());
    update_neue_Texte();
    enable_Controls();
    update_Anzeige();
}

wxString UebersSpeicherDlg::Anzeigesprache() const
{
    // Above 0 rules out both the undefined language (0) and an unknown code (-1); either way the
    // display falls back to Quellsprache.
    if (Projekt && Eintrag_von(Projektsprache) > 0)
        return Projektsprache;
    return Quellsprache;
}

void UebersSpeicherDlg::enable_Controls()
{
    list_Sprachen->Enable();
    button_Export->Enable();
    button_Import->Enable();
}

void UebersSpeicherDlg::update_neue_Texte()
{
    if (!Projekt) {
        sizer_Haupt->Hide(sizer_Projekt);
        return;
    }
    // Emptied before the language is looked at, so texts collected for an earlier language do not
    // survive a change to undefined.
    neue_Texte.clear();
    const wxString sprache = Projekt->get_GlobaleEinstellungen()->get_Projektsprache();
    // Noted even when undefined, because update_Anzeige chooses its hint by it.
    Projektsprache = sprache;
    if (sprache == Kein_Wert)
        return;
    neue_Texte = sammle_neue_Texte(*Projekt, Speicher, Projektsprache);
}

void UebersSpeicherDlg::update_Anzeige()
{
    const wxString quelle = Anzeigesprache();
    // A source language that is in no pair leaves the label with its previous text.
    for (const auto& paar : Sprachpaare)
        if (quelle == paar.code) {
            text_Quellsprache->SetLabel(wxGetTranslation(paar.name));
            break;
        }
    list_Sprachen->DeleteAllItems();
    // Only texts with a source-language text count, for every language alike.
    int gesamt = 0;
    for (const Speichertext& t : Speicher.Texte)
        if (!t.get(quelle).empty())
            ++gesamt;
    for (size_t s = 0; s < Speicher.Spalten.GetCount(); ++s) {
        const wxString code = Speicher.Spalten[s];
        // Not every column is a language: the comment and length columns are passed over, as is
        // the source, which would always be complete.
        if (code == quelle || code == CSV_Kommentar || code == CSV_Laenge)
            continue;
        const long zeile = list_Sprachen->InsertItem(list_Sprachen->GetItemCount(), Sprachname(code));
        int fertig = 0;
        for (const Speichertext& t : Speicher.Texte)
            if (!t.get(quelle).empty() && !t.get(code).empty())
                ++fertig;
        // Avoids dividing by zero. gesamt is the same for all rows, so either every language shows
        // the dash or none does.
        if (gesamt == 0) {
            list_Sprachen->SetItem(zeile, 1, "-");
            list_Sprachen->SetItemData(zeile, INT_MIN);
        } else {
            // Rounded down, so 100% appears only when nothing is missing: 199 of 200 gives 99. At
            // the lower end 1 of 300 would give 0 and is raised to 1, to tell a language just
            // begun from an empty one. 100LL keeps the product from overflowing an int.
            int anteil = static_cast<int>(100LL * fertig / gesamt);
            if (anteil == 0 && fertig >= 1)
                anteil = 1;
            list_Sprachen->SetItem(zeile, 1, wxString::Format("%d%%", anteil));
            list_Sprachen->SetItemData(zeile, anteil);
        }
    }

    list_Sprachen->SetColumnWidth(0, wxLIST_AUTOSIZE);
    list_Sprachen->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    // Sorts by the item data, so each row needs its share set before this; row numbers from
    // InsertItem no longer hold afterwards.
    list_Sprachen->SortItems(nach_Anteil, 0);
    // Measured at the first fill only. Later fills reuse these widths, so the list's minimum width
    // stays the same from one update to the next.
    if (Spaltenbreite_Sprache == -1) {
        Spaltenbreite_Sprache = list_Sprachen->GetColumnWidth(0);
        Spaltenbreite_Uebersetzt = list_Sprachen->GetColumnWidth(1);
    }
    list_Sprachen->SetMinSize(
        wxSize(Spaltenbreite_Sprache + Spaltenbreite_Uebersetzt + 20, list_Sprachen->GetSize().y));
    Layout();
    // Fitted once more, as Layout may just have given the list another width.
    list_Sprachen->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);

    text_Anzahl->SetLabel("( " + anzahl_Text("%i Text", "%i Texte", gesamt) + " )");

    const int k = static_cast<int>(neue_Texte.size());
    // New texts bring the note with its button, an undefined language the note without it, and
    // otherwise the note disappears. neue_Texte is empty while the language is undefined, so the
    // first two cases do not meet.
    if (k >= 1) {
        panel_Hinweis->Show();
        button_Uebernehmen->Show();
        text_Hinweis->SetLabel(
            anzahl_Text("%i übersetzbarer Text wurde noch nicht in den Übersetzungsspeicher aufgenommen.",
                        "%i übersetzbare Texte wurden noch nicht in den Übersetzungsspeicher aufgenommen.", k));
    } else if (Projektsprache == Kein_Wert) {
        panel_Hinweis->Show();
        button_Uebernehmen->Hide();
        text_Hinweis->SetLabel(uebersetzt("Die Sprache der Texte in der Zeichnung ist undefiniert.") + "\n" +
                               uebersetzt("Die Übernahme von übersetzbaren Texten in den Übersetzungsspeicher ist erst "
                                          "möglich, wenn die Sprache oben festgelegt wurde."));
    } else {
        panel_Hinweis->Hide();
    }

    Layout();
    Fit();
    // The minimum left by the previous call would keep the dialog from shrinking once the note is
    // hidden, so it is lifted first. Then only the height is fitted, the default coordinates
    // leaving position and width alone, and the result becomes the new minimum.
    SetMinSize(wxSize(0, 0));
    SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, GetBestSize().y, wxSIZE_USE_EXISTING);
    SetMinSize(GetSize());
}

void UebersSpeicherDlg::on_Button(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case wxID_CLOSE:
        if (Validate() && TransferDataFromWindow()) {
            // EndModal may be called only while the dialog runs modally; otherwise it is hidden
            // and can be shown again.
            if (IsModal())
                EndModal(wxID_CLOSE);
            else
                Hide();
        }
        break;
    // The files written and read take the language the box names as their source, so that
    // what the user sees counted is what a translator gets.
    case ID_EXPORT:
        Speicher.Quellsprache = Anzeigesprache();
        Speicherexport(this, Speicher, Speicher.Quellsprache);
        break;
    case ID_IMPORT:
        Speicher.Quellsprache = Anzeigesprache();
        // The import gets two callbacks: one merges what was read into Speicher, the other redraws
        // the counts. Both hold this, so the dialog has to exist for as long as they can be
        // called.
        Speicherimport(
            this, Speicher, Speicher.Quellsprache,
            [this](const Uebersetzungsspeicher& importiert, const wxString& quellsprache, bool ohne_Rueckfrage,
                   std::vector<Speichertext>& kopie) {
                merge_Texte(Speicher, importiert, quellsprache, ohne_Rueckfrage, kopie);
            },
            [this] { update_Anzeige(); });
        break;
    case ID_UEBERNEHMEN:
        uebernimm_Texte();
        break;
    default:
        break;
    }
}

void UebersSpeicherDlg::uebernimm_Texte()
{
    if (neue_Texte.empty())
        return;
    const Uebernahmeergebnis ergebnis = uebernimm_neue_Texte(Speicher, neue_Texte, Projektsprache);
    // After an incomplete run neue_Texte is kept, so the note and its button stay and the user can
    // try again.
    if (!ergebnis.vollstaendig)
        return;
    // Left-out texts are dropped from the list too. Of 5 new texts with 2 left out, the note
    // disappears and the message below reports 2; they turn up again when update_neue_Texte next
    // collects them.
    neue_Texte.clear();
    update_Anzeige();
    if (ergebnis.ausgelassen > 0) {
        const int n = static_cast<int>(ergebnis.ausgelassen);
        zeige_Speichermeldung(
            anzahl_Text("%i Text enthält einen Tabulator oder Zeilenumbruch und wurde nicht in den "
                        "Übersetzungsspeicher aufgenommen.",
                        "%i Texte enthalten einen Tabulator oder Zeilenumbruch und wurden nicht in den "
                        "Übersetzungsspeicher aufgenommen.",
                        n),
            wxOK | wxICON_WARNING);
    }
}

void UebersSpeicherDlg::on_Sprache_choice(wxCommandEvent& event)
{
    if (!Projekt)
        return;
    const wxString alt = Projekt->get_GlobaleEinstellungen()->get_Projektsprache();
    const int eintrag = event.GetInt();
    // Keeps the index into Sprachpaare below in range; a choice without a selection reports -1.
    if (eintrag < 0 || eintrag > static_cast<int>(Sprachpaare_Anzahl))
        return;
    const wxString neu = eintrag == 0 ? wxString(Kein_Wert) : wxString(Sprachpaare[eintrag - 1].code);
    // From or to an undefined language there is nothing to translate between, so the language is
    // recorded without asking.
    if (alt == Kein_Wert || neu == Kein_Wert) {
        setze_Sprache(neu);
        return;
    }
    ChangeTextLanguageDlg frage(this);
    if (frage.ShowModal() != wxID_OK) {
        // The control already shows the new language when the question appears, so cancelling has
        // to put the old one back.
        waehle_Sprache(alt);
        return;
    }
    bool festlegen = false;
    bool aendern = false;
    frage.get_Auswahl(festlegen, aendern);
    if (aendern) {
        // If the texts cannot be changed, aendere_Texte has already reset the choice, and the
        // project keeps its old language.
        if (aendere_Texte(alt, neu))
            setze_Sprache(neu);
    } else if (festlegen) {
        setze_Sprache(neu);
    }
}

// Translates all texts or none: both calls gather into quellen first, and if either finds a
// translation missing, nothing is written. It does not record the language; the caller does so on
// true. Projekt must not be null.
bool UebersSpeicherDlg::aendere_Texte(const wxString& alt, const wxString& neu)
{
    std::vector<Textquelle> quellen;
    if (!GetObjectStringsToTranslate(*Projekt, Speicher, quellen, alt, neu) ||
        !GetPageNameStringsToTranslate(*Projekt, Speicher, quellen, alt, neu)) {
        zeige_Speichermeldung(uebersetzt("Ändern der Sprache nicht möglich, da nicht für alle Bezeichnungen "
                                         "Übersetzungen vorhanden sind."),
                              wxOK | wxICON_WARNING);
        waehle_Sprache(alt);
        return false;
    }
    // Written only now that every text has its translation; no undo step.
    schreibe_Uebersetzungen(quellen);
    Projekt->zeige_geaenderte_Texte();
    return true;
}

void UebersSpeicherDlg::setze_Sprache(const wxString& neu)
{
    // Recorded first, because update_neue_Texte reads the language back from the project's
    // settings and collects by it. Projekt must be set; on_Sprache_choice has checked that.
    Projekt->get_GlobaleEinstellungen()->set_Projektsprache(neu);
    update_neue_Texte();
    enable_Controls();
    update_Anzeige();
}
