/*
 * Leads the user through two steps in one window, with m_Schritt deciding which handler an OK
 * press reaches. The constructor walks the project's page chain once and makes one tile per page,
 * so a tile's index in m_Kacheln is the page's position. erster_Schritt turns the ticked tiles
 * into m_Auswahl, lets vorlage::sammle_Werte add to it and builds one row per function and value.
 * zweiter_Schritt writes the edited texts back by index, so rows and entries must keep the same
 * order.
 */
#include "Hauptfenster/Eigene/Mysave_template.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/Generiert/Knopfdialog_Layout.h"
#include "Dialoge/Textfeldzeile.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "registry/Registry.h"
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <algorithm>

namespace {
const wxSize Vorschaugroesse(240, 136);
}

Seitenkachel::Seitenkachel(wxWindow* eltern)
{
    // The check box and the picture are children of the static box, as the toolkit wants for the
    // contents of a static box sizer. The tile holds plain pointers: its windows belong to the
    // parent window and are not deleted with it.
    Kachel = new wxStaticBoxSizer(new wxStaticBox(eltern, wxID_ANY, wxEmptyString), wxVERTICAL);
    Haken = new wxCheckBox(Kachel->GetStaticBox(), wxID_ANY, wxEmptyString);
    Kachel->Add(Haken, 0, wxALL, 5);
    Bild = new wxStaticBitmap(Kachel->GetStaticBox(), wxID_ANY, wxNullBitmap);
    Bild->SetMinSize(Vorschaugroesse);
    Kachel->Add(Bild, 0, wxALL | wxEXPAND, 5);
}

void Seitenkachel::set_Vorschaubild(wxBitmap bild)
{
    // The scale factor makes the toolkit count the picture's pixels as device pixels: at factor 2
    // an image of 480 by 272 pixels takes up 240 by 136. Without a top window the bitmap keeps its
    // own factor.
    if (wxWindow* oben = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        bild.SetScaleFactor(oben->GetContentScaleFactor());
    Bild->SetBitmap(bild);
}

Mysave_template::Mysave_template(wxWindow* parent, Projekt* projekt) : save_template(parent), m_Projekt(projekt)
{
    SetTitle(uebersetzt("Vorlage speichern"));
    m_Verzeichnis->SetPath(vorlage::Standardordner());
    GetSizer()->Show(m_Schritt2, false);
    for (wxStaticBitmap* b : m_Musterbild)
        b->SetMinSize(Vorschaugroesse);
    // Measured while the sample tiles are still shown: a sizer leaves hidden items out of its
    // minimum size, so hiding them first would lose the measure. The scroll bar's width is added
    // so that the bar does not cover the tiles.
    wxSize bereich = m_Seitenraster->GetMinSize();
    bereich.x += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    m_Seitenbereich->SetMinSize(bereich);
    m_Namensbereich->SetMinSize(bereich);
    for (wxStaticBoxSizer* k : m_Musterkachel)
        m_Seitenraster->Show(k, false);
    for (wxFlexGridSizer* z : m_Musterzeile)
        m_Funktionsbox->Show(z, false);

    Seitenverwaltung* seiten = m_Projekt->get_Seitenverwaltung();
    // Parallel to the page chain: entry k belongs to the k-th page. A page beyond the end of the
    // list gets 0.
    const std::vector<int> nummern = vorlage::Seitennummern(*seiten);
    size_t k = 0;
    for (Anzeigeseite* s = seiten->get_erste_Seite(); s; s = s->get_next_Seite(), ++k) {
        auto kachel = std::make_unique<Seitenkachel>(m_Seitenbereich);
        kachel->Seitennummer = k < nummern.size() ? nummern[k] : 0;
        kachel->Haken->SetLabel(s->get_Name());
        // The page list draws thumbnails of the entries it has shown only.
        s->draw_due_thumbnail();
        // A page without an image keeps an empty picture, which still takes up the minimum size
        // set by the tile.
        if (s->get_thumbnail_image().IsOk())
            kachel->set_Vorschaubild(wxBitmap(s->get_thumbnail_image()));
        m_Seitenraster->Add(kachel->Kachel, 1, wxEXPAND, 5);
        m_Kacheln.push_back(std::move(kachel));
    }
    m_Seitenbereich->Layout();
    Layout();
    GetSizer()->Fit(this);
    Centre(wxBOTH);
}

// Defined here because the header only declares Textfeldzeile, and deleting the rows through
// unique_ptr needs the complete type.
Mysave_template::~Mysave_template() = default;

void Mysave_template::get_Seitenauswahl(std::vector<int>& positionen, std::vector<int>& nummern) const
{
    for (size_t i = 0; i < m_Kacheln.size(); ++i)
        if (m_Kacheln[i]->Haken->GetValue()) {
            // Both lists grow together, so entry i of each describes the same page. With the first
            // and third of three tiles ticked, the positions are 0 and 2.
            positionen.push_back(int(i));
            nummern.push_back(m_Kacheln[i]->Seitennummer);
        }
}

void Mysave_template::on_OK(wxCommandEvent&)
{
    if (m_Schritt == 0)
        erster_Schritt();
    else if (m_Schritt == 1)
        zweiter_Schritt();
}

void Mysave_template::erster_Schritt()
{
    const wxString name = m_Name->GetValue();
    const wxString ordner = m_Verzeichnis->GetPath();
    if (!vorlage::name_gueltig(name) || ordner.empty() || !wxFileName::DirExists(ordner)) {
        zeige_Meldung(uebersetzt("Name oder Verzeichnis ungültig."), Meldungstitel("6.003"), wxOK | wxCENTRE);
        return;
    }
    // Stored as soon as name and folder are valid, so the folder is remembered even if the user
    // then declines to overwrite or has ticked no page.
    Registry().write_string("template_path", ordner);
    const wxString datei = vorlage::Dateiname(name);
    if (wxFileName::Exists(ordner + "/" + datei) &&
        zeige_Meldung(wxString::Format(uebersetzt("Datei %s existiert bereits.\nMöchten Sie diese wirklich "
                                                  "überschreiben?"),
                                       datei),
                      Meldungstitel("6.006"), wxYES_NO | wxICON_WARNING) != wxYES)
        return;
    std::vector<int> positionen, nummern;
    get_Seitenauswahl(positionen, nummern);
    if (positionen.empty()) {
        zeige_Meldung(uebersetzt("Es muss mindestens eine Seite für die Vorlage ausgewählt werden."),
                      Meldungstitel("6.004"), wxOK | wxCENTRE);
        return;
    }
    // Set after the last check, so that every refusal above leaves the dialog in step one. The
    // selection goes into m_Auswahl before sammle_Werte is called with it.
    m_Schritt = 1;
    m_Auswahl.Seitenpositionen = positionen;
    m_Auswahl.Seitennummern = nummern;
    vorlage::sammle_Werte(*m_Projekt, m_Auswahl);
    // One row per entry in the entries' order, which zweiter_Schritt relies on. A function has a
    // label of its own; a value's row uses its name as label and as text, so the old name stays
    // visible while the user edits it.
    for (const Vorlagenfunktion& f : m_Auswahl.Funktionen)
        m_Funktionszeilen.emplace_back(neue_Zeile(m_Funktionsbox, f.Beschriftung, f.Bezeichnung));
    for (const Vorlagenwert& w : m_Auswahl.Werte)
        m_Wertzeilen.emplace_back(neue_Zeile(m_Wertebox, w.Bezeichnung, w.Bezeichnung));
    zeige_Schritt2();
}

// Adds the row to the box and hands the new object to the caller, who puts it into a unique_ptr.
Textfeldzeile* Mysave_template::neue_Zeile(wxStaticBoxSizer* box, const wxString& beschriftung, const wxString& text)
{
    auto* zeile = new Textfeldzeile(box->GetStaticBox());
    zeile->set_Beschriftung(beschriftung);
    zeile->set_Text(text);
    zeile->Raster->Layout();
    box->Add(zeile->Raster, 0, wxEXPAND, 5);
    return zeile;
}

void Mysave_template::zeige_Schritt2()
{
    GetSizer()->Show(m_Schritt1, false);
    GetSizer()->Show(m_Schritt2, true);
    m_Beschreibung->SetMinSize(wxSize(-1, 150));
    m_Namensraster->Show(m_Wertebox, !m_Wertzeilen.empty());
    m_Namensraster->Show(m_Funktionsbox, !m_Funktionszeilen.empty());
    m_Hinweis->Show(!m_Wertzeilen.empty() || !m_Funktionszeilen.empty());
    // The toolkit measures a text that has not been on screen yet in the normal font: the
    // bold hint is given the width of its own font (rounded up, as the toolkit draws it),
    // or the area is made too narrow and its end is cut.
    breit_wie_eigene_Schrift(m_Hinweis);
    // Showing a box shows everything in it: the sample rows are hidden once the boxes are.
    for (wxFlexGridSizer* z : m_Musterzeile)
        m_Funktionsbox->Show(z, false);
    // The area is as wide as its rows and the hint, and at least as large as the page area
    // of step one; rows beyond its height are reached through its scroll bar.
    wxSize bereich = m_Seitenbereich->GetMinSize();
    // If the page area is 500 wide, the rows need 520 and the bar takes 15, the area becomes 535
    // wide. If the rows need 400, it stays at 500.
    bereich.x =
        std::max(bereich.x, m_Namensraster->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    m_Namensbereich->SetMinSize(bereich);
    m_Namensbereich->FitInside();
    m_Namensbereich->Layout();
    Layout();
    GetSizer()->Fit(this);
}

void Mysave_template::zweiter_Schritt()
{
    // The double bound keeps the index inside both lists should their lengths differ.
    for (size_t i = 0; i < m_Funktionszeilen.size() && i < m_Auswahl.Funktionen.size(); ++i)
        m_Auswahl.Funktionen[i].Bezeichnung = m_Funktionszeilen[i]->get_Text();
    for (size_t i = 0; i < m_Wertzeilen.size() && i < m_Auswahl.Werte.size(); ++i)
        m_Auswahl.Werte[i].Bezeichnung = m_Wertzeilen[i]->get_Text();
    m_Auswahl.Beschreibung = m_Beschreibung->GetValue();
    wxString fehler;
    // Folder and name are read from their controls at each press. On failure m_Schritt stays 1, so
    // the next OK comes back here.
    if (!vorlage::speichere(*m_Projekt, m_Auswahl, m_Verzeichnis->GetPath(), m_Name->GetValue(), fehler)) {
        // The user may pick another name or fix the folder's rights and press OK again.
        zeige_Meldung(fehler, Meldungstitel(Schreibfehler_Nummer), wxOK | wxICON_ERROR);
        return;
    }
    // EndModal is allowed only during a modal run; otherwise just the result is recorded.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
