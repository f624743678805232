/*
 * Turns button clicks, slider moves and typed numbers into a zoom of the current page and keeps
 * the slider, the text field and the canvas in step with it. The handlers work out a value with
 * Zoomrechnung, hand it to apply_Zoom as a factor (125 per cent becomes 1.25) and then call
 * fit_Canvas, which measures the page's window and so has to come after the zoom. The page is
 * asked for anew through the Umgebung functions at the time of use, so a page switch needs no
 * notice here.
 */
#include "Hauptfenster/Eigene/Zoomleiste.h"
#include "Hauptfenster/Eigene/Zoomrechnung.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Basis/Datenverzeichnis.h"
#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>
#include <initializer_list>

Zoomleiste::Zoomleiste(const Teile& teile, Umgebung umgebung) : t(teile), u(std::move(umgebung))
{
    const struct
    {
        wxBitmapButton* knopf;
        const char* datei;
    } zoomknoepfe[] = {{t.einpassen, "zoom_fit.svg"}, {t.aus, "zoom_out.svg"}, {t.ein, "zoom_in.svg"}};
    for (const auto& z : zoomknoepfe) {
        const wxString pfad = Datenverzeichnis + "res/" + z.datei;
        if (wxFileName::FileExists(pfad))
            z.knopf->SetBitmap(wxBitmapBundle::FromSVGFile(pfad, wxSize(10, 10)), wxLEFT);
        else
            z.knopf->SetBitmap(wxArtProvider::GetBitmap(wxART_WARNING, wxART_TOOLBAR), wxLEFT);
    }

    // The null pointer means that the validator only filters typing and has no variable to fill;
    // on_eingabe reads the text itself.
    t.text->SetValidator(wxIntegerValidator<int>(nullptr, 1, 400));
    t.schieber->SetMax(400);
    t.text->SetMinSize(t.rahmen->ConvertDialogToPixels(wxSize(22, 12)));
    for (wxBitmapButton* knopf : {t.einpassen, t.aus, t.ein})
        knopf->SetMinSize(t.rahmen->ConvertDialogToPixels(wxSize(14, 12)));

    // One handler serves the six controls and sets their state directly, so an event from one of
    // them updates them all.
    for (wxWindow* w : std::initializer_list<wxWindow*>{t.aus, t.ein, t.einpassen, t.schieber, t.text, t.prozent})
        w->Bind(wxEVT_UPDATE_UI, &Zoomleiste::on_update, this);
    t.einpassen->Bind(wxEVT_BUTTON, &Zoomleiste::on_einpassen, this);
    t.aus->Bind(wxEVT_BUTTON, &Zoomleiste::on_aus, this);
    t.ein->Bind(wxEVT_BUTTON, &Zoomleiste::on_ein, this);
    // These kinds of slider move go to one handler, thumb dragging included, so the page follows
    // while the thumb is held. The tag gives Bind the event class that a plain event type lacks.
    for (wxEventType art :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
          wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        t.schieber->Bind(wxEventTypeTag<wxScrollEvent>(art), &Zoomleiste::on_schieben, this);
    t.text->Bind(wxEVT_TEXT_ENTER, &Zoomleiste::on_eingabe, this);
}

void Zoomleiste::fit_Canvas()
{
    if (u.aktuelle_Seite()) {
        if (wxWindow* fenster = u.gezeigtes_Fenster()) {
            // The sizer reckons with minimum sizes, so the window's present size is made its
            // minimum before FitInside derives the scrollable area from it.
            fenster->SetMinSize(fenster->GetSize());
            fenster->Layout();
        }
    }
    t.canvas_sizer->FitInside(t.canvas);
}

void Zoomleiste::apply_Zoom(double faktor)
{
    Anzeigeseite* seite = u.aktuelle_Seite();
    if (!seite)
        return;
    seite->set_Zoom(faktor);
    // The background layer, when there is one, sets the size to zoom; otherwise the page's own
    // size does.
    const wxBitmap& ebene = Anzeigeseite::get_Hintergrund_Ebene();
    seite->apply_Zoom(ebene.IsOk() ? ebene.GetWidth() : seite->get_Groesse().x,
                      ebene.IsOk() ? ebene.GetHeight() : seite->get_Groesse().y);
    seite->redraw_all(false, true);
}

void Zoomleiste::set_Zoomtext(int wert)
{
    // ChangeValue, unlike SetValue, sends no text event; Update paints the field at once instead
    // of with the next paint.
    t.text->ChangeValue(wxString::Format("%d", wert));
    t.text->Refresh();
    t.text->Update();
}

void Zoomleiste::set_Schieber(int wert)
{
    t.schieber->SetValue(wert);
    // A page switch or a zoom forces the window's paint (the page and the page
    // list are painted at once) before GTK has moved the thumb to the new value:
    // that paint uses up the slider's pending redraw and shows the old thumb, so
    // the slider is painted again once the event is over.
    t.schieber->CallAfter([schieber = t.schieber] { schieber->Refresh(); });
}

void Zoomleiste::zeige_Wert(int prozent)
{
    set_Schieber(prozent);
    t.text->ChangeValue(wxString::Format("%d", prozent));
}

void Zoomleiste::zoom_out()
{
    const int wert = Zoomrechnung::schritt_aus(t.schieber->GetValue());
    set_Schieber(wert);
    apply_Zoom(wert / 100.0);
    set_Zoomtext(wert);
    fit_Canvas();
}

void Zoomleiste::zoom_in()
{
    const int wert = Zoomrechnung::schritt_ein(t.schieber->GetValue());
    set_Schieber(wert);
    apply_Zoom(wert / 100.0);
    set_Zoomtext(wert);
    fit_Canvas();
}

void Zoomleiste::on_aus(wxCommandEvent& event)
{
    zoom_out();
    event.Skip();
}

void Zoomleiste::on_ein(wxCommandEvent& event)
{
    zoom_in();
    event.Skip();
}

void Zoomleiste::on_schieben(wxScrollEvent& event)
{
    const int wert = Zoomrechnung::einrasten(event.GetPosition());
    // The thumb is moved only when the value snapped: at 95 it jumps to 100, at 85 it is already
    // right.
    if (wert != event.GetPosition())
        set_Schieber(wert);
    apply_Zoom(wert / 100.0);
    set_Zoomtext(wert);
    fit_Canvas();
    event.Skip();
}

void Zoomleiste::on_eingabe(wxCommandEvent& event)
{
    double wert = 0;
    bool begrenzt = false;
    if (!Zoomrechnung::text_wert(t.text->GetValue(), wert, begrenzt))
        return;
    // The validator keeps typed values at 1 or more; a zero or negative factor
    // would break the page's coordinate arithmetic, so it is never applied.
    if (wert <= 0)
        return;
    if (begrenzt) {
        t.text->ChangeValue("400");
        t.text->SelectAll();
    }
    set_Schieber(int(wert));
    apply_Zoom(wert / 100.0);
    fit_Canvas();
    event.Skip();
}

void Zoomleiste::on_einpassen(wxCommandEvent&)
{
    Anzeigeseite* seite = u.aktuelle_Seite();
    if (!seite)
        return;
    const wxSize flaeche = t.canvas->GetSize();
    const wxSize g = seite->get_Groesse();
    const double f = Zoomrechnung::einpassen(flaeche.x, flaeche.y, g.x, g.y);
    if (f <= 0)
        return;  // a canvas without area gives no usable factor
    // A canvas of 800 x 600 and a page of 1270 x 590 give 800 / 1280 = 0.625. The page gets that
    // exact factor, while slider and text show the per cent cut to a whole number, 62.
    apply_Zoom(f);
    fit_Canvas();
    set_Schieber(int(f * 100));
    set_Zoomtext(int(f * 100));
}

void Zoomleiste::enable(bool an)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{t.aus, t.schieber, t.ein, t.einpassen, t.text, t.prozent})
        w->Enable(an);
}

void Zoomleiste::update()
{
    const int seiten = u.seitenzahl();
    if (seiten < 0)
        enable(false);
    else if (seiten > 0)
        enable(true);
}

void Zoomleiste::on_update(wxUpdateUIEvent&)
{
    update();
}
