#include "Hauptfenster/Eigene/Seitenliste.h"
#include "Hauptfenster/Eigene/Aktion.h"
#include "Hauptfenster/Eigene/Formatuebertragung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Anzeigeseite/Fenster/Fenstermenue.h"
#include "Anzeigeseite/Seitenumgebung.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Meldungsbox.h"
#include "Basis/uebersetzt.h"
#include "Verwaltung/Hauptfensterdienste.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include <wx/filename.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <algorithm>

wxString Fenstertitel(Projekt* p, const wxString& seitenname)
{
    return wxString("HV-Vazarizi") + " - " + p->get_Name() + " - [" + seitenname + "]";
}

Seitenliste::Seitenliste(wxListCtrl* liste, wxTopLevelWindow* rahmen, Hauptfensterdienste& dienste,
                         Formatuebertragung& format, Seitenumgebung& seiten, Umgebung umgebung)
    : liste(liste), flaeche(liste->GetChildren().empty() ? nullptr : liste->GetChildren().front()), rahmen(rahmen), dienste(dienste), format(format), seiten(seiten), u(std::move(umgebung)),
      m_menue(new wxMenu()), grundmass(liste->GetMinSize())
{
    liste->Bind(wxEVT_LIST_ITEM_ACTIVATED, &Seitenliste::on_aktiviert, this);
    liste->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &Seitenliste::on_umbenennen_beginnt, this);
    liste->Bind(wxEVT_LIST_END_LABEL_EDIT, &Seitenliste::on_umbenannt, this);
    liste->Bind(wxEVT_CONTEXT_MENU, &Seitenliste::on_Kontextmenue, this);
    if (flaeche) {
        flaeche->Bind(wxEVT_PAINT, &Seitenliste::on_Zeichnen, this);
        flaeche->Bind(wxEVT_MOUSEWHEEL, &Seitenliste::on_Rad, this);
    }
    m_menue->Bind(wxEVT_MENU, &Seitenliste::on_Menuebefehl, this);
}

Seitenliste::~Seitenliste()
{
    leere_Fenstermenue(*m_menue);
    m_menue->Unbind(wxEVT_MENU, &Seitenliste::on_Menuebefehl, this);
    delete m_menue;
}

void Seitenliste::trenne()
{
    liste->Unbind(wxEVT_LIST_ITEM_ACTIVATED, &Seitenliste::on_aktiviert, this);
    liste->Unbind(wxEVT_LIST_BEGIN_LABEL_EDIT, &Seitenliste::on_umbenennen_beginnt, this);
    liste->Unbind(wxEVT_LIST_END_LABEL_EDIT, &Seitenliste::on_umbenannt, this);
    liste->Unbind(wxEVT_CONTEXT_MENU, &Seitenliste::on_Kontextmenue, this);
    if (flaeche) {
        flaeche->Unbind(wxEVT_PAINT, &Seitenliste::on_Zeichnen, this);
        flaeche->Unbind(wxEVT_MOUSEWHEEL, &Seitenliste::on_Rad, this);
    }
}

void Seitenliste::fuelle_Menue(const wxPoint& listenpunkt)
{
    leere_Fenstermenue(*m_menue);
    if (u.menue_fuellen)
        u.menue_fuellen(*m_menue, listenpunkt);
}

void Seitenliste::on_Menuebefehl(wxCommandEvent& event)
{
    if (u.menue_befehl)
        u.menue_befehl(event);
}

void Seitenliste::on_Kontextmenue(wxContextMenuEvent& event)
{
    leere_Fenstermenue(*m_menue);
    if (liste->GetEditControl()) {
        event.Skip();
        return;
    }
    wxPoint punkt = event.GetPosition();
    punkt = punkt == wxDefaultPosition ? wxPoint(0, 0) : liste->ScreenToClient(punkt);
    fuelle_Menue(punkt);
    liste->PopupMenu(m_menue);
}

void Seitenliste::fokus()
{
    if (wxWindow* fenster = u.gezeigtes_Fenster())
        fenster->SetFocus();
}

bool Seitenliste::is_Seiteneintrag(int k) const
{
    return k > 0 && (k < liste->GetItemCount() - 1 || !neue_Seite_am_Ende);
}

void Seitenliste::markiere(int eintrag)
{
    if (eintrag < 0 || eintrag >= liste->GetItemCount())
        return;
    liste->SetItemState(eintrag, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    liste->EnsureVisible(eintrag);
    liste->Refresh(true);
    // A frozen list (a project being opened) is painted when it thaws.
    if (!liste->IsFrozen())
        liste->Update();
}

namespace {

// The square a page's entry shows until its thumbnail is drawn: every such
// entry shares it, so the list converts it for drawing once.
wxBitmap Platzhalter(double skala)
{
    wxBitmap b;
    b.CreateWithDIPSize(wxSize(96, 96), skala, 24);
    wxMemoryDC dc(b);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return b;
}

}  // namespace

// The picture of a page's entry. The list asks for it each time it draws the
// entry: a due thumbnail is drawn then if the entry is in view; otherwise the
// picture stays as it is.
class Seitenliste::Eintragsbild : public wxBitmapBundleImpl
{
public:
    Eintragsbild(Seitenliste& liste, int eintrag, const wxBitmapBundle& bild)
        : liste(&liste), eintrag(eintrag), bild(bild)
    {
    }
    wxSize GetDefaultSize() const override { return bild.GetDefaultSize(); }
    wxSize GetPreferredBitmapSizeAtScale(double skala) const override
    {
        return bild.GetPreferredBitmapSizeAtScale(skala);
    }
    wxBitmap GetBitmap(const wxSize& groesse) override
    {
        if (liste)
            liste->zeichne_Vorschau(eintrag, *this);
        return bild.GetBitmap(groesse);
    }

    wxWeakRef<Seitenliste> liste;
    const int eintrag;
    wxBitmapBundle bild;
};

bool Seitenliste::ueberlaeuft(int eintraege) const
{
    // Every entry is at least as wide and as high as its picture, and the
    // overflow below allows 20 pixels: when not even that many squares of a
    // picture's size fit the list, its entries overflow, and the list need
    // not place them (measuring every label) to tell.
    const wxSize flaeche = liste->GetClientSize();
    const int seite = 96;
    if (eintraege > std::max(0, (flaeche.x + 20) / seite) * std::max(0, (flaeche.y + 20) / seite))
        return true;
    // The list places its entries lazily; asking for an entry's rectangle
    // places them now, so that the extent below is that of all entries.
    wxRect erster;
    liste->GetItemRect(0, erster);
    // The toolkit's icon view fills columns and scrolls sideways, so the
    // entries overflow in width as well as in height.
    const wxRect ansicht = liste->GetViewRect();
    return ansicht.height - 20 > flaeche.y || ansicht.width - 20 > flaeche.x;
}

void Seitenliste::update(bool rerender_all, int rerender_index)
{
    liste->DeleteAllItems();
    Projekt* p = u.projekt();
    if (!p) {
        merke_beste_Breite();
        liste->Disable();
        return;
    }
    liste->Enable();
    std::vector<wxBitmapBundle>& bilder = p->get_Vorschaubilder();
    bilder.clear();
    const wxString neu_datei = Datenverzeichnis + "res/hauptf_neue_seite.svg";
    const wxBitmapBundle neu = wxFileName::FileExists(neu_datei)
                                   ? wxBitmapBundle::FromSVGFile(neu_datei, wxSize(96, 96))
                                   : wxBitmapBundle(wxBitmap(96, 96));
    const wxString neue_seite = _("Neue Seite");
    bilder.push_back(neu);
    liste->InsertItem(0, neue_seite, 0);
    // Thumbnails are drawn for the entries in view only (below, and as the
    // list draws entries that came into view): drawing every page's took most
    // of the time a large project took to open.
    const wxBitmapBundle platzhalter(Platzhalter(rahmen->GetContentScaleFactor()));
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    const int n = sv ? sv->count_Seiten() : 0;
    for (int i = 0; i < n; ++i) {
        Anzeigeseite* seite = sv->get_Seite(i);
        if (!seite)
            continue;
        seite->mark_thumbnail(rerender_all || i == rerender_index);
        bilder.push_back(wxBitmapBundle::FromImpl(new Eintragsbild(*this, i + 1, platzhalter)));
        liste->InsertItem(i + 1, seite->get_Name(), i + 1);
    }
    liste->SetNormalImages(wxVector<wxBitmapBundle>(bilder.begin(), bilder.end()));
    if (ueberlaeuft(n + 1)) {
        neue_Seite_am_Ende = true;
        bilder.push_back(neu);
        liste->SetNormalImages(wxVector<wxBitmapBundle>(bilder.begin(), bilder.end()));
        const int ende = liste->GetItemCount();
        liste->InsertItem(ende, neue_seite, ende);
    } else {
        neue_Seite_am_Ende = false;
    }
    // The entries in view get their thumbnails now. The list places its
    // entries anew for every rectangle asked for until its idle time has
    // placed them once for good: that idle step is taken here.
    liste->OnInternalIdle();
    merke_beste_Breite();
    for (size_t k = 1; k < bilder.size(); ++k)
        if (auto* bild = dynamic_cast<Eintragsbild*>(bilder[k].GetImpl()))
            zeichne_Vorschau(int(k), *bild);
}

void Seitenliste::merke_beste_Breite()
{
    // The toolkit's icon view takes its best width from its widest entry, the
    // margin before the first entry on both sides and room for a vertical
    // scroll bar if its entries need one. The list keeps a sizer of its own,
    // so the toolkit never keeps its best size: every layout of the window
    // placed every entry anew and measured every label to find it. The
    // entries were placed just now; their width, taken as the toolkit takes
    // it, becomes the list's least width beside its own least height, which
    // is all a layout asks of it.
    liste->SetMinSize(grundmass);
    const int n = liste->GetItemCount();
    if (!flaeche || n == 0 || grundmass.x != wxDefaultCoord || grundmass.y == wxDefaultCoord ||
        !liste->HasFlag(wxLC_ICON))
        return;
    int breite = wxDefaultCoord;
    int rand = 0;
    for (int k = 0; k < n; ++k) {
        wxRect r;
        if (!liste->GetItemRect(k, r))
            return;
        if (k == 0)
            rand = liste->CalcUnscrolledPosition(r.GetPosition()).x;
        breite = std::max(breite, r.width);
    }
    breite += 2 * rand;
    if (flaeche->GetVirtualSize().y > flaeche->GetClientSize().y)
        breite += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    breite += liste->GetWindowBorderSize().x;
    if (liste->GetMaxSize().x != wxDefaultCoord)
        breite = std::min(breite, liste->GetMaxSize().x);
    liste->SetMinSize(wxSize(breite, grundmass.y));
}

void Seitenliste::zeichne_Vorschau(int k, Eintragsbild& bild)
{
    Projekt* p = u.projekt();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    Anzeigeseite* seite = sv && is_Seiteneintrag(k) ? sv->get_Seite(k - 1) : nullptr;
    if (!seite || !seite->is_thumbnail_due())
        return;
    // The entries' window fills the list (its own size lags behind until the
    // list is first laid out).
    wxRect r;
    if (!liste->GetItemRect(k, r) || !r.Intersects(wxRect(liste->GetClientSize())))
        return;
    seite->draw_due_thumbnail();
    // A missing picture leaves the entry with an empty square: the list must
    // never be handed an invalid bitmap to draw.
    wxBitmap b(96, 96);
    if (seite->get_thumbnail_image().IsOk()) {
        b = wxBitmap(seite->get_thumbnail_image());
        b.SetScaleFactor(rahmen->GetContentScaleFactor());
    }
    bild.bild = wxBitmapBundle(b);
}

namespace {

// The parts of an entry of the toolkit's icon view, placed as the toolkit
// places them in the entry's rectangle: its picture at the top, its label at
// the bottom ending where the picture's frame ends, and what a selection
// highlights (the label, or the picture of an entry without one).
struct Eintragsteile
{
    wxRect bild, text, markierung;
};

Eintragsteile Teile_im_Eintrag(const wxRect& eintrag, const wxSize& bild, const wxSize& text)
{
    // The toolkit's margins: 8 pixels around the picture, 6 around the label.
    Eintragsteile t;
    const wxSize b = bild + wxSize(8, 8);
    t.bild = wxRect(eintrag.x + 4 + (eintrag.width - b.x) / 2, eintrag.y + 4, b.x, b.y);
    if (text.x > 0 && text.y > 0) {
        const wxSize l = text + wxSize(6, 6);
        t.text = wxRect(eintrag.x + eintrag.width + 3 - l.x, eintrag.y + eintrag.height + 2 - l.y, l.x, l.y);
        t.markierung = wxRect(t.text.x - 2, t.text.y - 2, l.x, l.y);
    } else {
        t.markierung = wxRect(t.bild.x - 4, t.bild.y - 4, b.x, b.y);
    }
    return t;
}

}  // namespace

void Seitenliste::on_Zeichnen(wxPaintEvent& event)
{
    Projekt* p = u.projekt();
    const int n = liste->GetItemCount();
    if (n == 0 || !p || int(p->get_Vorschaubilder().size()) != n || !liste->HasFlag(wxLC_ICON)) {
        event.Skip();
        return;
    }
    // A layout the list left for its idle time is taken now, so that the
    // entries' rectangles are the list's own (it draws again then).
    liste->OnInternalIdle();
    wxPaintDC dc(flaeche);
    zeichne(dc, flaeche->GetUpdateRegion());
}

void Seitenliste::on_Rad(wxMouseEvent& event)
{
    // The icon view fills columns and scrolls sideways only, and the toolkit turns the
    // ordinary wheel into a scroll up or down: here it moves the list sideways, down
    // and forward to the right.
    const bool senkrecht = event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL;
    const int zeilen = event.GetWheelDelta() > 0 ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
    auto rollt = [this](int richtung) { return liste->GetScrollRange(richtung) > liste->GetScrollThumb(richtung); };
    if (!senkrecht || zeilen == 0 || rollt(wxVERTICAL) || !rollt(wxHORIZONTAL)) {
        event.Skip();
        return;
    }
    const int ziel = liste->GetViewStart().x - zeilen * std::max(1, event.GetLinesPerAction());
    liste->Scroll(std::max(0, ziel), -1);
}

void Seitenliste::zeichne(wxDC& dc, const wxRegion& bereich)
{
    Projekt* p = u.projekt();
    const int n = liste->GetItemCount();
    if (!p || int(p->get_Vorschaubilder().size()) != n)
        return;
    const std::vector<wxBitmapBundle>& bilder = p->get_Vorschaubilder();
    const bool fokus = liste->HasFocus();
    const long aktuell = liste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    // The list measures labels in its entries' window's font and draws them in its own.
    auto teile = [&](int k, const wxRect& eintrag, const wxString& text) {
        dc.SetFont(flaeche->GetFont());
        const wxSize masse = text.empty() ? wxSize() : dc.GetTextExtent(text);
        dc.SetFont(liste->GetFont());
        return Teile_im_Eintrag(eintrag, bilder[k].GetPreferredLogicalSizeFor(flaeche), masse);
    };
    // (a highlight reaches a few pixels beyond its entry's rectangle)
    auto betroffen = [&](int k, wxRect& eintrag) {
        return liste->GetItemRect(k, eintrag) && bereich.Contains(wxRect(eintrag).Inflate(4)) != wxOutRegion;
    };
    for (int k = 0; k < n; ++k) {
        wxRect eintrag;
        if (!betroffen(k, eintrag))
            continue;
        const wxString text = liste->GetItemText(k);
        const Eintragsteile t = teile(k, eintrag, text);
        const bool markiert = liste->GetItemState(k, wxLIST_STATE_SELECTED) != 0;
        if (markiert) {
            int art = wxCONTROL_SELECTED;
            if (fokus)
                art |= wxCONTROL_FOCUSED;
            if (k == aktuell)
                art |= wxCONTROL_CURRENT;
            wxRendererNative::Get().DrawItemSelectionRect(flaeche, dc, t.markierung, art);
            dc.SetTextForeground(
                wxSystemSettings::GetColour(fokus ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT));
        } else {
            dc.SetTextForeground(liste->GetForegroundColour());
        }
        dc.DrawBitmap(bilder[k].GetBitmapFor(flaeche), t.bild.x, t.bild.y, true);
        if (!text.empty()) {
            wxDCClipper rand(dc, t.text);
            dc.DrawText(text, t.text.x, t.text.y);
        }
    }
    wxRect eintrag;
    if (aktuell >= 0 && betroffen(int(aktuell), eintrag)) {
        const Eintragsteile t = teile(int(aktuell), eintrag, liste->GetItemText(aktuell));
        const bool markiert = liste->GetItemState(aktuell, wxLIST_STATE_SELECTED) != 0;
        wxRendererNative::Get().DrawFocusRect(flaeche, dc, t.markierung, markiert ? int(wxCONTROL_SELECTED) : 0);
    }
}

void Seitenliste::on_aktiviert(wxListEvent& event)
{
    const int k = event.GetIndex();
    Projekt* p = u.projekt();
    if (!p)
        return;
    format.stop();
    if (!is_Seiteneintrag(k)) {
        u.neue_Seite();
        return;
    }
    // The rebuild puts the list back to its start; the entry double-clicked
    // stays where it was, under the pointer, and is not scrolled to an edge.
    const wxPoint sicht = liste->GetViewStart();
    update(false, p->get_current_Seite_index());
    liste->Scroll(sicht);
    seiten.get_Editorzustand().Alt_gedrueckt = false;
    seiten.get_Editorzustand().Raster = seiten.is_Werkzeug_an(Aktion::id_von("raster"));
    p->set_current_Seite_index(k - 1);
    dienste.update_Ansicht();
    u.zeige_Tree();
    fokus();
    markiere(p->get_current_Seite_index() + 1);
    liste->EnsureVisible(p->get_current_Seite_index() + 1);
    fokus();
}

void Seitenliste::on_umbenennen_beginnt(wxListEvent& event)
{
    format.stop();
    // The new-page entries carry no page name.
    if (!is_Seiteneintrag(event.GetIndex()))
        event.Veto();
}

void Seitenliste::on_umbenannt(wxListEvent& event)
{
    if (event.IsEditCancelled())
        return;
    Projekt* p = u.projekt();
    const int k = event.GetIndex();
    Seitenverwaltung* sv = p ? p->get_Seitenverwaltung() : nullptr;
    Anzeigeseite* seite = (sv && is_Seiteneintrag(k)) ? sv->get_Seite(k - 1) : nullptr;
    if (!seite) {
        event.Skip();
        return;
    }
    const wxString label = event.GetLabel();
    if (label == seite->get_Name()) {
        event.Veto();
        return;
    }
    if (label.length() > 255) {
        zeige_Meldung(_("Der Dateiname ist zu lang (>255 Zeichen)!"), Meldungstitel("1.019"), wxOK | wxICON_WARNING,
                      rahmen);
        event.Veto();
        return;
    }
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        Anzeigeseite* andere = sv->get_Seite(i);
        if (andere && andere != seite && andere->get_Name() == label) {
            zeige_Meldung(_("Es ist bereits eine Seite mit diesem Namen vorhanden!"), Meldungstitel("1.020"),
                          wxOK | wxICON_WARNING, rahmen);
            event.Veto();
            return;
        }
    }
    seite->set_Name(label);
    Anzeigeseite* aktuell = u.aktuelle_Seite();
    rahmen->SetTitle(sv->count_Seiten() > 0 ? Fenstertitel(p, aktuell ? aktuell->get_Name() : wxString())
                                            : wxString("HV-Vazarizi"));
    sv->update_Links();
    update(false, -1);
    dienste.update_Ansicht();
    if (is_Seiteneintrag(k))
        liste->EnsureVisible(k);
    markiere(p->get_current_Seite_index() + 1);
    event.Skip();
}

void Seitenliste::make_unique_Seitenname(int eintrag)
{
    Projekt* p = u.projekt();
    Anzeigeseite* aktuell = u.aktuelle_Seite();
    if (!p || !aktuell)
        return;
    if (eintrag == -1) {
        eintrag = liste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (eintrag == 0 || (neue_Seite_am_Ende && eintrag == liste->GetItemCount() - 1))
            return;
    }
    Seitenverwaltung* sv = p->get_Seitenverwaltung();
    const wxString name = aktuell->get_Name();
    bool doppelt = false;
    for (int i = 0; i < sv->count_Seiten() && !doppelt; ++i) {
        if (i == eintrag - 1)
            continue;
        Anzeigeseite* s = sv->get_Seite(i);
        doppelt = s && s != aktuell && s->get_Name() == name;
    }
    if (!doppelt)
        return;
    long n = 1;
    for (int i = 0; i < sv->count_Seiten(); ++i) {
        Anzeigeseite* s = sv->get_Seite(i);
        if (!s)
            continue;
        const wxString t = s->get_Name();
        const int auf = t.Find('(', true);
        const int zu = t.Find(')', true);
        if (auf == wxNOT_FOUND || zu == wxNOT_FOUND || zu < auf || zu != int(t.length()) - 1)
            continue;
        const wxString zahl = t.Mid(auf + 1, zu - auf - 1);
        wxString stamm = t.BeforeFirst('(');
        stamm.Trim(true);
        long wert = 0;
        if (!zahl.empty() && stamm == name && zahl.ToLong(&wert))
            n = std::max(n, wert);
    }
    aktuell->set_Name(name + wxString::Format(" (%i)", int(n + 1)));
}
