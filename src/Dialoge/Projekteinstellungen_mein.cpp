#include "Dialoge/Projekteinstellungen_mein.h"
#include "Basis/Dateiwahl.h"
#include "Basis/Dateizugang.h"
#include "Dialoge/WertProperty.h"
#include "Basis/Displaybilder.h"
#include "Basis/uebersetzt.h"
#include "registry/Registry.h"
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <algorithm>
#include <numeric>

namespace {
bool ist_gesetzt(const char* schluessel)
{
    return !Registry().read_string(schluessel).empty();
}

std::vector<int> folge(int von, int bis)
{
    std::vector<int> v(size_t(bis - von + 1));
    std::iota(v.begin(), v.end(), von);
    return v;
}

void fuelle(wxChoice* c, const wxArrayString& eintraege)
{
    c->Clear();
    c->Append(eintraege);
}

IntProperty* neue_Zeile(wxPropertyGrid* grid, const wxString& label, int min, int max, const wxString& einheit,
                        int wert)
{
    auto* p = new IntProperty(label, label);
    grid->Append(p);
    p->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(max));
    p->SetAttribute(wxPG_ATTR_MIN, static_cast<long>(min));
    if (!einheit.empty())
        p->SetAttribute(wxPG_ATTR_UNITS, einheit);
    p->set_Wert(wert);
    p->update_Validator();
    return p;
}

void set_Bereich(IntProperty* p, int min, int max)
{
    p->SetAttribute(wxPG_ATTR_MAX, static_cast<long>(max));
    p->SetAttribute(wxPG_ATTR_MIN, static_cast<long>(min));
    p->update_Validator();
}
}

// ---- the touch display page ----

std::vector<int> Mein_Projekteinstellungen_Panel::Sensorwerte()
{
    std::vector<int> w;
    for (int k = -85; k <= -25; k += 5)
        w.push_back(k * 10);
    for (int k = -24; k <= -10; ++k)
        w.push_back(k * 10);
    for (int z = -99; z <= 99; ++z)
        w.push_back(z);
    for (int k = 10; k <= 24; ++k)
        w.push_back(k * 10);
    for (int k = 25; k <= 85; k += 5)
        w.push_back(k * 10);
    return w;
}

Mein_Projekteinstellungen_Panel::Mein_Projekteinstellungen_Panel(wxWindow* parent)
    : Einstellungen(parent), can(choice_CAN_Knoten, folge(0, 61)), timeout(choice_Backlight_Timeout, folge(0, 9)),
      helligkeit(choice_Backlight_Brightness, folge(0, 90)), sensor(choice_Sensorkorrektur, Sensorwerte(), 127),
      sprache(choice_Sprache, folge(1, 7))
{
    wxArrayString e;
    for (int i = 1; i <= 62; ++i)
        e.Add(wxString::Format("%i", i));
    fuelle(choice_CAN_Knoten, e);
    e.clear();
    for (int i = 10; i <= 100; ++i)
        e.Add(wxString::Format("%i", i));
    fuelle(choice_Backlight_Brightness, e);
    e.clear();
    for (int i = 1; i <= 10; ++i)
        e.Add(wxString::Format("%1.1f", i * 0.5));
    fuelle(choice_Backlight_Timeout, e);
    e.clear();
    // The middle entry is written with a comma whatever the locale; the
    // values come from the table above, never from the texts.
    for (int w : Sensorwerte()) {
        if (w == 0)
            e.Add("0,0");
        else if (w % 10 == 0 && (w <= -100 || w >= 100))
            e.Add(wxString::Format("%i", w / 10));
        else
            e.Add(wxString::Format("%2.1f", w / 10.0));
    }
    fuelle(choice_Sensorkorrektur, e);
    choice_Sensorkorrektur->SetSelection(127);
    choice_Sprache->Append(wxString::FromUTF8("Český"));
    if (wxWindow* knopf = file_Default_Startpage->GetPickerCtrl())
        knopf->SetLabel(_("Durchsuchen..."));
    file_Default_Startpage->Layout();
}

void Mein_Projekteinstellungen_Panel::set_Colour_Wochentagszuordnung(int v)
{
    unsigned char r, g, b;
    rgb565_zu_rgb(v, r, g, b);
    colour_Wochentagszuordnung->SetColour(wxColour(r, g, b));
}

int Mein_Projekteinstellungen_Panel::get_Colour_Wochentagszuordnung() const
{
    const wxColour c = colour_Wochentagszuordnung->GetColour();
    return rgb_zu_rgb565(c.Red(), c.Green(), c.Blue());
}

void Mein_Projekteinstellungen_Panel::set_Default_Startpage(const wxString& pfad)
{
    file_Default_Startpage->SetPath(pfad);
}

wxString Mein_Projekteinstellungen_Panel::get_Default_Startpage() const
{
    if (wxTextCtrl* t = file_Default_Startpage->GetTextCtrl())
        return t->GetValue();
    return file_Default_Startpage->GetPath();
}

// ---- the controller display page ----

Mein_Projekteinstellungen_Panel_Morsk::Mein_Projekteinstellungen_Panel_Morsk(wxWindow* parent)
    : Einstellungen_Morsk(parent), knoten(choice_lokal_host_knoten, folge(0, 61)),
      wasserzeichen_wahl(checkBox_qz_wm_select, 2, 1), vollbild(checkBox_format_FO, 1, 0)
{
    Hintergrund_Daten.reserve(1024);
    Vorschau_Fenster = new wxWindow(sizer_Vorschau->GetStaticBox(), wxID_ANY, wxDefaultPosition,
                                    wxSize(QZ_Breite, QZ_Hoehe), wxBORDER_SIMPLE);
    sizer_Vorschau->Add(Vorschau_Fenster, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    Vorschau_Fenster->Bind(wxEVT_PAINT, &Mein_Projekteinstellungen_Panel_Morsk::on_paint_Vorschau, this);

    Hintergrund_Bild = displaybilder::eingebauter_Hintergrund();
    Vorschau_Bild = Hintergrund_Bild.Scale(QZ_Breite, QZ_Hoehe);
    if (!Vorschau_Bild.HasAlpha())
        Vorschau_Bild.InitAlpha();
    Wasserzeichen_Bild = displaybilder::eingebautes_Wasserzeichen();
    if (!Wasserzeichen_Bild.HasAlpha())
        Wasserzeichen_Bild.InitAlpha();
    Wasserzeichen_Deckkraft_Bild = Wasserzeichen_Bild;

    const int b = Wasserzeichen_Bild.GetWidth(), h = Wasserzeichen_Bild.GetHeight();
    prop_Deckkraft = neue_Zeile(grid_Wasserzeichen, _("Deckkraft"), 0, 100, "%", 100);
    prop_X_Koordinate = neue_Zeile(grid_Wasserzeichen, _("X Koordinate"), -b, b + QZ_Breite, wxString(), 104);
    prop_Y_Koordinate = neue_Zeile(grid_Wasserzeichen, _("Y Koordinate"), -h, h + QZ_Hoehe, wxString(), 0);
    const int hoehe = 3 * grid_Wasserzeichen->GetRowHeight() + 2;
    grid_Wasserzeichen->SetMinSize(wxSize(grid_Wasserzeichen->GetSize().x, hoehe));
    grid_Wasserzeichen->SetMaxSize(wxSize(grid_Wasserzeichen->GetSize().x, hoehe));

    if (!ist_gesetzt("D_D_W_V")) {
        sizer_Wasserzeichen->ShowItems(false);
        sizer_Wasserzeichen->GetStaticBox()->Hide();
    }
    for (int i = 1; i <= 62; ++i)
        choice_lokal_host_knoten->Append(wxString::Format("%d", i));
    if (!ist_gesetzt("lokal_host")) {
        choice_lokal_host_knoten->Hide();
        checkBox_use_lokal_host->Hide();
    }
    update_Vorschau();
    Layout();
    GetSizer()->Fit(this);
}

Mein_Projekteinstellungen_Panel_Morsk::~Mein_Projekteinstellungen_Panel_Morsk()
{
    Vorschau_Fenster->Unbind(wxEVT_PAINT, &Mein_Projekteinstellungen_Panel_Morsk::on_paint_Vorschau, this);
}

void Mein_Projekteinstellungen_Panel_Morsk::set_Display_Label()
{
    label_Display->SetLabel(_("Display") + " " +
                            (checkBox_format_FO->GetValue() ? "Morsk = 480x272" : "Morsk = 430x242"));
}

void Mein_Projekteinstellungen_Panel_Morsk::deckkraft_anwenden()
{
    if (!Wasserzeichen_Bild.IsOk() || !Wasserzeichen_Bild.HasAlpha())
        return;
    Wasserzeichen_Deckkraft_Bild = Wasserzeichen_Bild.Copy();
    const unsigned char* quelle = Wasserzeichen_Bild.GetAlpha();
    unsigned char* ziel = Wasserzeichen_Deckkraft_Bild.GetAlpha();
    const int deckkraft = std::clamp(prop_Deckkraft->get_Wert(), 0, 100);
    const size_t n = size_t(Wasserzeichen_Bild.GetWidth()) * size_t(Wasserzeichen_Bild.GetHeight());
    for (size_t i = 0; i < n; ++i)
        ziel[i] = (unsigned char)(quelle[i] * deckkraft / 100);
}

void Mein_Projekteinstellungen_Panel_Morsk::update_Vorschau()
{
    set_Display_Label();
    // The project keeps the bytes of its background: they are the picture even
    // when the file they came from is gone.
    wxImage hg;
    if (!Hintergrund_Pfad.empty() && displaybilder::dekodiere(Hintergrund_Daten, hg)) {
        Hintergrund_Bild = hg;
    } else {
        Hintergrund_Bild = displaybilder::eingebauter_Hintergrund();
        Hintergrund_Daten.clear();
    }
    if (Hintergrund_Bild.GetWidth() != QZ_Breite || Hintergrund_Bild.GetHeight() != QZ_Hoehe)
        Hintergrund_Bild.Rescale(QZ_Breite, QZ_Hoehe, wxIMAGE_QUALITY_NORMAL);

    wxImage wm;
    if (Wasserzeichen_Pfad.empty()) {
        wm = displaybilder::eingebautes_Wasserzeichen();
    } else {
        wxLogNull still;
        const wxString kopie = Projektpfad + "/" + "HV-Vazarizi" + "/" + "qzwatermark.png";
        if (wxFileName::FileExists(Wasserzeichen_Pfad))
            lade_Bild(wm, Wasserzeichen_Pfad);
        else if (wxFileName::FileExists(kopie))
            lade_Bild(wm, kopie);
        else
            wm = displaybilder::eingebautes_Wasserzeichen();
    }
    Wasserzeichen_Bild = wxImage();
    if (wm.IsOk()) {
        const wxSize g = displaybilder::Wasserzeichen_Groesse(wm.GetSize(), Wasserzeichen_Skalierung);
        if (g.x > 0 && g.y > 0) {
            if (g != wm.GetSize())
                wm.Rescale(g.x, g.y, wxIMAGE_QUALITY_NORMAL);
            if (!wm.HasAlpha())
                wm.InitAlpha();
            Wasserzeichen_Bild = wm;
        }
    }
    Wasserzeichen_Deckkraft_Bild = Wasserzeichen_Bild;
    deckkraft_anwenden();
    Vorschau_Bild = wxImage(QZ_Breite, QZ_Hoehe, true);
    Vorschau_Bild.InitAlpha();
    draw_Vorschau();
    Vorschau_Fenster->SetSize(Vorschau_Bild.GetSize());
    Vorschau_Fenster->SetMinSize(Vorschau_Bild.GetSize());
    Vorschau_Fenster->Refresh();
}

void Mein_Projekteinstellungen_Panel_Morsk::draw_Vorschau()
{
    if (!Vorschau_Bild.IsOk())
        Vorschau_Bild = wxImage(QZ_Breite, QZ_Hoehe, true);
    displaybilder::blende(Vorschau_Bild, Hintergrund_Bild, 0, 0);
    if (ist_gesetzt("D_D_W_V")) {
        if (checkBox_qz_wm_select->GetValue())
            displaybilder::blende(Vorschau_Bild, Wasserzeichen_Deckkraft_Bild, prop_X_Koordinate->get_Wert(),
                                  prop_Y_Koordinate->get_Wert());
    } else if (Hintergrund_Pfad.empty()) {
        displaybilder::blende(Vorschau_Bild, Wasserzeichen_Deckkraft_Bild, 104, 0);
    }
    Vorschau_Fenster->Refresh();
}

void Mein_Projekteinstellungen_Panel_Morsk::on_paint_Vorschau(wxPaintEvent&)
{
    wxPaintDC dc(Vorschau_Fenster);
    if (Vorschau_Bild.IsOk())
        dc.DrawBitmap(wxBitmap(Vorschau_Bild), 0, 0, false);
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Vollbild(wxCommandEvent&)
{
    set_Display_Label();
    geaendert = true;
}

void Mein_Projekteinstellungen_Panel_Morsk::on_use_lokal_host(wxCommandEvent&)
{
    choice_lokal_host_knoten->Enable(checkBox_use_lokal_host->GetValue());
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Hintergrund_laden(wxCommandEvent&)
{
    wxFileDialog dlg(GetParent(), _("Bild auswählen"), wxString(), wxString(),
                     Dateifilter("*.bmp;*.jpg;*.png;*.gif;*.svg"), wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition,
                     wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK)
        return;
    lade_Hintergrund(dlg.GetPath());
}

void Mein_Projekteinstellungen_Panel_Morsk::lade_Hintergrund(const wxString& pfad)
{
    geaendert = true;
    Registry().write_string("lastHintergrundPfad", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));
    Hintergrund_Pfad = pfad;
    {
        wxLogNull still;
        wxFile f;
        if (oeffne_Datei(f, pfad)) {
            const wxFileOffset n = f.Length();
            std::vector<uint8_t> bytes(n > 0 ? size_t(n) : 0);
            // A file that cannot be read whole keeps the bytes held before.
            if (n >= 0 && (n == 0 || f.Read(bytes.data(), size_t(n)) == ssize_t(n)))
                Hintergrund_Daten.swap(bytes);
        }
    }
    update_Vorschau();
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Standard_Hintergrund(wxCommandEvent& event)
{
    Hintergrund_Pfad.clear();
    if (!ist_gesetzt("D_D_W_V"))
        on_Standard_Wasserzeichen(event);
    geaendert = true;
    update_Vorschau();
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Wasserzeichen_verwenden(wxCommandEvent&)
{
    const bool an = checkBox_qz_wm_select->GetValue();
    grid_Wasserzeichen->Enable(an);
    button_Wasserzeichen_laden->Enable(an);
    button_Standard_Wasserzeichen->Enable(an);
    for (IntProperty* p : {prop_Deckkraft, prop_X_Koordinate, prop_Y_Koordinate})
        p->Enable(an);
    geaendert = true;
    update_Vorschau();
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Wasserzeichen_laden(wxCommandEvent&)
{
    wxFileDialog dlg(GetParent(), _("Bild auswählen"), Wasserzeichen_Pfad, wxString(),
                     Dateifilter("*.bmp;*.jpg;*.png;*.gif"), wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition,
                     wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK)
        return;
    lade_Wasserzeichen(dlg.GetPath());
}

void Mein_Projekteinstellungen_Panel_Morsk::set_Bereiche(const wxSize& g)
{
    set_Bereich(prop_X_Koordinate, -g.x, g.x + QZ_Breite);
    set_Bereich(prop_Y_Koordinate, -g.y, g.y + QZ_Hoehe);
}

void Mein_Projekteinstellungen_Panel_Morsk::lade_Wasserzeichen(const wxString& pfad)
{
    geaendert = true;
    Registry().write_string("lastHintergrundPfad", wxFileName(pfad).GetPath(wxPATH_GET_VOLUME));
    wxImage bild;
    {
        wxLogNull still;
        lade_Bild(bild, pfad);
    }
    Wasserzeichen_Skalierung = 1.0f;
    if (bild.IsOk() && (bild.GetHeight() > QZ_Hoehe || bild.GetWidth() > QZ_Breite))
        Wasserzeichen_Skalierung =
            std::min(float(QZ_Breite) / float(bild.GetWidth()), float(QZ_Hoehe) / float(bild.GetHeight()));
    Wasserzeichen_Pfad = pfad;
    update_Vorschau();
    set_Bereiche(Wasserzeichen_Bild.IsOk() ? Wasserzeichen_Bild.GetSize() : wxSize(0, 0));
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Standard_Wasserzeichen(wxCommandEvent&)
{
    Wasserzeichen_Pfad.clear();
    Wasserzeichen_Bild = displaybilder::eingebautes_Wasserzeichen();
    Wasserzeichen_Deckkraft_Bild = Wasserzeichen_Bild;
    Wasserzeichen_Skalierung = 1.0f;
    prop_Deckkraft->set_Wert(100);
    set_Bereiche(Wasserzeichen_Bild.GetSize());
    prop_X_Koordinate->set_Wert(104);
    prop_Y_Koordinate->set_Wert(0);
    geaendert = true;
    draw_Vorschau();
}

void Mein_Projekteinstellungen_Panel_Morsk::step_Wasserzeichen(int schritt)
{
    auto* p = dynamic_cast<IntProperty*>(grid_Wasserzeichen->GetSelection());
    if (!p)
        return;
    geaendert = true;
    const int neu = p->get_Wert() + schritt;
    if (p->check_range(neu))
        p->set_Wert(neu);
    if (p == prop_Deckkraft)
        deckkraft_anwenden();
    draw_Vorschau();
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Wasserzeichen_Mausrad(wxMouseEvent& event)
{
    step_Wasserzeichen(event.GetWheelRotation() > 0 ? 5 : -5);
}

void Mein_Projekteinstellungen_Panel_Morsk::on_Wasserzeichen_geaendert(wxPropertyGridEvent&)
{
    if (wxPGProperty* p = grid_Wasserzeichen->GetSelection()) {
        geaendert = true;
        if (p == prop_Deckkraft)
            deckkraft_anwenden();
    }
    draw_Vorschau();
}

// ---- the dialog ----

Mein_Projekteinstellungen_Dialog::Mein_Projekteinstellungen_Dialog(wxWindow* parent)
    : Projekteinstellungen(parent, wxID_ANY, _("Projekteinstellungen"))
{
    panel_Morsk = new Mein_Projekteinstellungen_Panel_Morsk(notebook);
    notebook->AddPage(panel_Morsk, "Morsk", false);
    panel_Lirvo = new Mein_Projekteinstellungen_Panel(notebook);
    notebook->AddPage(panel_Lirvo, "Lirvo", false);
    notebook->Refresh();
    button_OK->SetFocus();
    Layout();
    GetSizer()->Fit(this);
    Centre(wxBOTH);
}

void Mein_Projekteinstellungen_Dialog::set_Werte(const Projekteinstellungen_Werte& w,
                                                 const std::vector<uint8_t>& hintergrund_daten,
                                                 const wxString& projektpfad)
{
    set_Backlight_Timeout(w.Backlight_Timeout);
    set_Backlight_Brightness(w.Backlight_Brightness);
    set_CAN_Knoten(w.CAN_Knoten);
    set_Default_Startpage(w.Default_Startpage);
    Mein_Projekteinstellungen_Panel_Morsk& m = *panel_Morsk;
    m.Hintergrund_Pfad = w.qz_background;
    m.Hintergrund_Daten = hintergrund_daten;
    set_Projektpfad(projektpfad);
    m.Wasserzeichen_Pfad = w.qz_wm;
    m.set_qz_wm_select(w.qz_wm_select);
    m.prop_Deckkraft->set_Wert(w.qz_wm_alpha);
    m.prop_X_Koordinate->set_Wert(w.qz_wm_xpos);
    m.prop_Y_Koordinate->set_Wert(w.qz_wm_ypos);
    m.Wasserzeichen_Skalierung = w.qz_wm_scaling;
    m.set_format_FO(w.format_FO);
    m.checkBox_use_lokal_host->SetValue(w.use_lokal_host);
    m.set_lokal_host_knoten(w.lokal_host_knoten);
    m.update_Vorschau();
    set_Sensorkorrektur(w.Sensorkorrektur);
    set_Sprache(w.Sprache_Lirvo);
    set_Colour_Wochentagszuordnung(w.Colour_Wochentagszuordnung);
}

Projekteinstellungen_Werte Mein_Projekteinstellungen_Dialog::get_Werte() const
{
    Projekteinstellungen_Werte w;
    w.Backlight_Timeout = get_Backlight_Timeout();
    w.Backlight_Brightness = get_Backlight_Brightness();
    w.CAN_Knoten = get_CAN_Knoten();
    w.Default_Startpage = get_Default_Startpage();
    const Mein_Projekteinstellungen_Panel_Morsk& m = *panel_Morsk;
    w.qz_background = m.Hintergrund_Pfad;
    w.qz_wm = m.Wasserzeichen_Pfad;
    w.qz_wm_select = m.get_qz_wm_select();
    w.qz_wm_scaling = m.Wasserzeichen_Skalierung;
    w.qz_wm_alpha = m.prop_Deckkraft->get_Wert();
    w.qz_wm_xpos = m.prop_X_Koordinate->get_Wert();
    w.qz_wm_ypos = m.prop_Y_Koordinate->get_Wert();
    w.format_FO = m.get_format_FO();
    w.use_lokal_host = m.checkBox_use_lokal_host->GetValue();
    w.lokal_host_knoten = m.get_lokal_host_knoten();
    w.Sensorkorrektur = get_Sensorkorrektur();
    w.Sprache_Lirvo = get_Sprache();
    w.Colour_Wochentagszuordnung = get_Colour_Wochentagszuordnung();
    return w;
}
