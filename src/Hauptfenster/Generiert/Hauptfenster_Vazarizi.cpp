#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include "Basis/uebersetzt.h"
#include "Anzeigeseite/Familie.h"
#include <wx/intl.h>
#include <wx/statbox.h>
#include <cstring>

namespace {
// Every tool and zoom button starts with the same empty picture until the
// window sets its own (the tool bar wants one); made once, in memory, so that
// the start-up does not consult the desktop's icon theme for it.
const wxBitmap& placeholder()
{
    static const wxBitmap* const bild = [] {
        wxImage leer(24, 24);
        leer.InitAlpha();
        memset(leer.GetAlpha(), 0, 24 * 24);
        return new wxBitmap(leer);
    }();
    return *bild;
}

wxMenuItem* placeholder_item(wxMenu* menu, int id = wxID_ANY)
{
    wxMenuItem* item = new wxMenuItem(menu, id, _("MyMenuItem"), wxEmptyString, wxITEM_NORMAL);
    menu->Append(item);
    return item;
}

wxMenuItem* language_item(wxMenu* menu, int id, const wxString& label, const wxString& help)
{
    wxMenuItem* item = new wxMenuItem(menu, id, label, help, wxITEM_CHECK);
    menu->Append(item);
    return item;
}
}

Hauptfenster_Vazarizi::Hauptfenster_Vazarizi(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    // ---- menus ----
    m_menubar = new wxMenuBar(0);
    m_menuDatei = new wxMenu();
    m_menuNeuesProjekt = placeholder_item(m_menuDatei, 1020);
    m_menuProjektLaden = placeholder_item(m_menuDatei, 1021);
    m_menuProjektSchliessen = placeholder_item(m_menuDatei, 1023);
    m_menuProjektSpeichern = placeholder_item(m_menuDatei, 1022);
    m_menuSpeichernUnter = placeholder_item(m_menuDatei, 1045);
    m_menuProjektverzeichnis = placeholder_item(m_menuDatei, 1046);
    m_menuDatei->AppendSeparator();
    m_menuProjekteinstellungen = placeholder_item(m_menuDatei, 1047);
    m_menuMeldungen = placeholder_item(m_menuDatei, 1048);
    m_menuDatei->AppendSeparator();
    m_menuVeralteteObjekte = placeholder_item(m_menuDatei, 1049);
    m_menuDatLaden = placeholder_item(m_menuDatei, 1024);
    m_menuDatAustauschen = placeholder_item(m_menuDatei, 1025);
    m_menuDatei->AppendSeparator();

    m_menuExportieren = new wxMenu();
    m_menuExportierenItem = new wxMenuItem(m_menuDatei, 1050, _("Exportieren"), wxEmptyString, wxITEM_NORMAL,
                                           m_menuExportieren);
    m_menuExportAlle = placeholder_item(m_menuExportieren, 1000);
    // The families' own export commands, from their rows.
    for (const Familie* f : Familie::im_Fenster())
        for (const Exportbefehl& b : f->export_befehle)
            placeholder_item(m_menuExportieren, b.id);
    m_menuDatei->Append(m_menuExportierenItem);

    m_menuKonvertieren = new wxMenu();
    m_menuKonvertierenItem = new wxMenuItem(m_menuDatei, 1051, _("Konvertieren"), wxEmptyString,
                                            wxITEM_NORMAL, m_menuKonvertieren);
    m_menuMorskZuPontor = placeholder_item(m_menuKonvertieren, 1005);
    m_menuMorskZuLirvo = placeholder_item(m_menuKonvertieren, 1006);
    m_menuLirvoZuPontor = placeholder_item(m_menuKonvertieren, 1007);
    m_menuLirvoZuMorsk = placeholder_item(m_menuKonvertieren, 1008);
    m_menuPontorZuMorsk = placeholder_item(m_menuKonvertieren, 1009);
    m_menuPontorZuLirvo = placeholder_item(m_menuKonvertieren, 1010);
    m_menuDatei->Append(m_menuKonvertierenItem);
    m_menuDatei->AppendSeparator();
    m_menuGrundeinstellungen = placeholder_item(m_menuDatei, 1052);
    m_menuDatei->AppendSeparator();
    m_menuBeenden = placeholder_item(m_menuDatei, 1053);
    m_menubar->Append(m_menuDatei, _("Datei"));

    m_menuBearbeiten = new wxMenu();
    m_menubar->Append(m_menuBearbeiten, _("Bearbeiten"));
    m_menuProjekt = new wxMenu();
    m_menubar->Append(m_menuProjekt, _("Projekt"));

    m_menuExtras = new wxMenu();
    m_menuSprache = new wxMenu();
    wxMenuItem* spracheItem = new wxMenuItem(m_menuExtras, wxID_ANY, _("Sprache"), wxEmptyString, wxITEM_NORMAL,
                                             m_menuSprache);
    m_menuDeutsch = language_item(m_menuSprache, 1011, "Deutsch", _("German"));
    m_menuEnglish = language_item(m_menuSprache, 1012, _("English"), _("English"));
    m_menuFrancais = language_item(m_menuSprache, 1013, uebersetzt("Français"), _("French"));
    m_menuItaliano = language_item(m_menuSprache, 1014, _("Italiano"), _("Italian"));
    m_menuEspanol = language_item(m_menuSprache, 1015, uebersetzt("Español"), _("Spanish"));
    m_menuNederlands = language_item(m_menuSprache, 1016, _("Nederlands"), _("Dutch"));
    m_menuCesky = language_item(m_menuSprache, 1017, uebersetzt("Ceský"), _("Czech"));
    m_menuMagyar = language_item(m_menuSprache, 1018, _("Magyar"), _("Hungarian"));
    m_menuRomana = language_item(m_menuSprache, 1019, uebersetzt("Română"), _("Romanian"));
    m_menuExtras->Append(spracheItem);
    m_menuTexteUebersetzen = placeholder_item(m_menuExtras, 1054);
    m_menubar->Append(m_menuExtras, _("Extras"));

    m_menuHilfe = new wxMenu();
    m_menuManual = new wxMenuItem(m_menuHilfe, 1055, _("Manual"), wxEmptyString, wxITEM_NORMAL);
    m_menuHilfe->Append(m_menuManual);
    m_menuHilfe->AppendSeparator();
    m_menuInfo = new wxMenuItem(m_menuHilfe, 1056, _("Info"), wxEmptyString, wxITEM_NORMAL);
    m_menuHilfe->Append(m_menuInfo);
    m_menubar->Append(m_menuHilfe, _("Hilfe"));
    SetMenuBar(m_menubar);

    // ---- tool bar ----
    m_toolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, wxID_ANY);
    auto tool = [&](int tid, const wxString& help, wxItemKind kind = wxITEM_NORMAL,
                    const wxString& label = wxEmptyString) {
        return m_toolBar->AddTool(tid, label, placeholder(), wxNullBitmap, kind, help, wxEmptyString, nullptr);
    };
    m_toolNeuesProjekt = tool(1020, _("Neues Projekt..."));
    m_toolProjektLaden = tool(1021, _("Projekt laden..."));
    m_toolProjektSpeichern = tool(1022, _("Projekt speichern"));
    m_toolProjektSchliessen = tool(1023, uebersetzt("Projekt schließen"));
    m_toolBar->AddSeparator();
    m_toolDatLaden = tool(1024, _(".dat File laden..."));
    m_toolDatAustauschen = tool(1025, _("Funktionsdaten austauschen..."));
    m_toolPruefen =
        tool(1026, uebersetzt("Überprüfen, ob Objekte in aktuell geladenen Funktionsdaten vorhanden"),
             wxITEM_CHECK);
    m_toolBar->AddSeparator();
    m_toolExportAlle = tool(1000, wxEmptyString);
    for (const Familie* f : Familie::im_Fenster())
        for (const Exportbefehl& b : f->export_befehle)
            if (b.werkzeugbild)
                tool(b.id, wxEmptyString);
    m_checkSimulator = new wxCheckBox(m_toolBar, wxID_ANY, _("Simulator\nstarten"), wxDefaultPosition,
                                      wxDefaultSize, 0);
    // Left unticked here: the window ticks it when there is a simulator
    // (a ticked box is drawn with the theme's SVG tick, whose loading the
    // start-up would otherwise pay only for the box to be unticked again).
    m_toolBar->AddControl(m_checkSimulator);
    m_toolBar->AddSeparator();
    m_toolUndo = tool(wxID_UNDO, uebersetzt("Rückgängig"));
    m_toolRedo = tool(wxID_REDO, _("Wiederherstellen"));
    m_toolBar->AddSeparator();
    m_toolSeiteKopieren = tool(1028, _("Seite kopieren"));
    m_toolSeiteEinfuegen = tool(1029, uebersetzt("Seite einfügen"));
    m_toolHintergrund = tool(1030, _("Bild laden..."));
    m_toolBar->AddSeparator();
    m_toolVorlageSpeichern = tool(1031, _("Neue Vorlage speichern"));
    // The edit template tool (1032) and the two distribute tools (1043, 1044)
    // are not offered yet: they are not made at all.
    m_toolVorlageEinfuegen = tool(1033, uebersetzt("Vorlage einfügen"));
    m_toolBar->AddSeparator();
    m_toolFormatUebertragen =
        tool(1034, uebersetzt("Format übertragen (Doppelklick für mehrfaches Übertragen)"), wxITEM_CHECK);
    m_toolBar->AddSeparator();
    m_toolRaster = tool(1035, _("Gitterraster EIN oder AUS schalten"), wxITEM_CHECK, _("Raster"));
    m_toolBar->AddSeparator();
    m_toolSelektierbar = tool(1036, _("Alle Objekte selektierbar"), wxITEM_CHECK);
    m_toolBar->AddSeparator();
    m_toolAlignLeft = tool(1037, _("Markierte Objekte am linken Rand ausrichten"));
    m_toolAlignRight = tool(1038, _("Markierte Objekte am rechten Rand ausrichten"));
    m_toolAlignBottom = tool(1039, _("Markierte Objekte am unteren Rand ausrichten"));
    m_toolAlignTop = tool(1040, _("Markierte Objekte am oberen Rand ausrichten"));
    m_toolCenterVertical = tool(1041, _("Markierte Objekte vertikal zentrieren"));
    m_toolCenterHorizontal = tool(1042, _("Markierte Objekte horizontal zentrieren"));
    m_toolBar->Realize();

    // ---- windows ----
    wxBoxSizer* sizerFrame = new wxBoxSizer(wxVERTICAL);
    m_splitterHaupt = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxSP_3D | wxSP_LIVE_UPDATE);
    m_splitterHaupt->SetSashGravity(1.0);
    m_splitterHaupt->Bind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterHaupt, this);
    m_splitterHaupt->SetMinimumPaneSize(140);

    m_panelArbeitsbereich = new wxPanel(m_splitterHaupt, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* sizerArbeit = new wxBoxSizer(wxVERTICAL);
    sizerArbeit->Add(0, 2, 0, 0, 5);
    m_splitterTree = new wxSplitterWindow(m_panelArbeitsbereich, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_3D | wxSP_LIVE_UPDATE);
    m_splitterTree->Bind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterTree, this);
    m_splitterTree->SetMinimumPaneSize(40);

    m_panelTree = new wxPanel(m_splitterTree, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_sizerTree = new wxBoxSizer(wxVERTICAL);
    m_sizerTree->SetMinSize(wxSize(150, -1));
    m_treeDefault = new wxTreeCtrl(m_panelTree, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxTR_HAS_BUTTONS | wxTR_NO_LINES);
    m_treeDefault->SetMinSize(wxSize(150, -1));
    m_sizerTree->Add(m_treeDefault, 1, wxEXPAND | wxBOTTOM | wxLEFT, 5);
    m_panelTree->SetSizer(m_sizerTree);
    m_panelTree->Layout();
    m_sizerTree->Fit(m_panelTree);

    m_panelSeite = new wxPanel(m_splitterTree, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_sizerSeite = new wxBoxSizer(wxVERTICAL);
    m_splitterSeite = new wxSplitterWindow(m_panelSeite, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxSP_3D | wxSP_LIVE_UPDATE);
    m_splitterSeite->Bind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterSeite, this);
    m_splitterSeite->SetMinimumPaneSize(100);
    m_panelObjVerz = new wxPanel(m_splitterSeite, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_canvas = new wxScrolledWindow(m_splitterSeite, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxHSCROLL | wxVSCROLL);
    m_canvas->SetScrollRate(5, 5);
    m_sizerCanvas = new wxBoxSizer(wxHORIZONTAL);
    m_canvas->SetSizer(m_sizerCanvas);
    m_canvas->Layout();
    m_splitterSeite->SplitVertically(m_panelObjVerz, m_canvas, 400);
    m_sizerSeite->Add(m_splitterSeite, 1, wxEXPAND, 5);

    wxStaticBoxSizer* sizerZoom = new wxStaticBoxSizer(new wxStaticBox(m_panelSeite, wxID_ANY, wxEmptyString),
                                                       wxHORIZONTAL);
    wxWindow* box = sizerZoom->GetStaticBox();
    m_buttonZoomFit = new wxBitmapButton(box, wxID_ANY, placeholder(), wxDefaultPosition, wxSize(16, 16),
                                         wxBU_AUTODRAW);
    sizerZoom->Add(m_buttonZoomFit, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
    m_staticlineZoom = new wxStaticLine(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    sizerZoom->Add(m_staticlineZoom, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
    m_buttonZoomOut = new wxBitmapButton(box, wxID_ANY, placeholder(), wxDefaultPosition, wxSize(16, 16),
                                         wxBU_AUTODRAW);
    sizerZoom->Add(m_buttonZoomOut, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
    m_sliderZoom = new wxSlider(box, wxID_ANY, 100, 10, 400, wxDefaultPosition, wxDefaultSize,
                                wxSL_HORIZONTAL | wxSL_BOTH);
    sizerZoom->Add(m_sliderZoom, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT | wxRIGHT, 5);
    m_buttonZoomIn = new wxBitmapButton(box, wxID_ANY, placeholder(), wxDefaultPosition, wxSize(16, 16),
                                        wxBU_AUTODRAW);
    sizerZoom->Add(m_buttonZoomIn, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
    m_textZoom = new wxTextCtrl(box, wxID_ANY, "100", wxDefaultPosition, wxSize(31, 20),
                                wxTE_PROCESS_ENTER | wxTE_CENTRE);
    sizerZoom->Add(m_textZoom, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    m_staticProzent = new wxStaticText(box, wxID_ANY, "%", wxDefaultPosition, wxDefaultSize, 0);
    sizerZoom->Add(m_staticProzent, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
    m_sizerSeite->Add(sizerZoom, 0, wxALIGN_RIGHT | wxRIGHT, 5);
    m_panelSeite->SetSizer(m_sizerSeite);
    m_panelSeite->Layout();
    m_sizerSeite->Fit(m_panelSeite);

    m_splitterTree->SplitVertically(m_panelTree, m_panelSeite, 432);
    sizerArbeit->Add(m_splitterTree, 1, wxEXPAND, 5);
    m_panelArbeitsbereich->SetSizer(sizerArbeit);
    m_panelArbeitsbereich->Layout();
    sizerArbeit->Fit(m_panelArbeitsbereich);

    m_panelSeitenliste = new wxPanel(m_splitterHaupt, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* sizerListe = new wxBoxSizer(wxVERTICAL);
    m_listSeiten = new wxListCtrl(m_panelSeitenliste, wxID_ANY, wxDefaultPosition, wxSize(-1, 150),
                                  wxLC_ICON | wxLC_AUTOARRANGE | wxLC_EDIT_LABELS | wxWANTS_CHARS);
    m_listSeiten->SetMinSize(wxSize(-1, 150));
    sizerListe->Add(m_listSeiten, 1, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);
    m_panelSeitenliste->SetSizer(sizerListe);
    m_panelSeitenliste->Layout();
    sizerListe->Fit(m_panelSeitenliste);
    m_splitterHaupt->SplitHorizontally(m_panelArbeitsbereich, m_panelSeitenliste, -150);
    sizerFrame->Add(m_splitterHaupt, 1, wxEXPAND, 5);
    // No layout pass here: the window lays itself out when it takes its size.
    SetSizer(sizerFrame);

    m_statusBar = CreateStatusBar(3, wxSTB_SIZEGRIP, wxID_ANY);
    Centre(wxBOTH);

    connect_events(true);
}

Hauptfenster_Vazarizi::~Hauptfenster_Vazarizi()
{
    connect_events(false);
}

void Hauptfenster_Vazarizi::connect_events(bool connect)
{
    using H = Hauptfenster_Vazarizi;
    auto ui = [&](int id, void (H::*fn)(wxUpdateUIEvent&)) {
        if (connect)
            Bind(wxEVT_UPDATE_UI, fn, this, id);
        else
            Unbind(wxEVT_UPDATE_UI, fn, this, id);
    };
    if (connect)
        m_checkSimulator->Bind(wxEVT_UPDATE_UI, &H::on_update_Simulator, this);
    else
        m_checkSimulator->Unbind(wxEVT_UPDATE_UI, &H::on_update_Simulator, this);
    ui(m_buttonZoomOut->GetId(), &H::on_update_Zoom_out);
    ui(m_buttonZoomIn->GetId(), &H::on_update_Zoom_in);
    ui(m_buttonZoomFit->GetId(), &H::on_update_Zoom_fit);
    ui(m_sliderZoom->GetId(), &H::on_update_Zoom_Slider);
    ui(m_textZoom->GetId(), &H::on_update_Zoom_Text);
    ui(m_staticProzent->GetId(), &H::on_update_Zoom_Prozent);

    auto on = [&](wxWindow* w, const auto& type, auto fn) {
        if (connect)
            w->Bind(type, fn, this);
        else
            w->Unbind(type, fn, this);
    };
    on(m_buttonZoomFit, wxEVT_BUTTON, &H::on_zoom_fit);
    on(m_buttonZoomOut, wxEVT_BUTTON, &H::on_zoom_out);
    on(m_sliderZoom, wxEVT_SCROLL_TOP, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_BOTTOM, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_LINEUP, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_LINEDOWN, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_PAGEUP, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_PAGEDOWN, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_THUMBTRACK, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_THUMBRELEASE, &H::on_zoom_scroll);
    on(m_sliderZoom, wxEVT_SCROLL_CHANGED, &H::on_zoom_scroll);
    on(m_buttonZoomIn, wxEVT_BUTTON, &H::on_zoom_in);
    on(m_textZoom, wxEVT_TEXT_ENTER, &H::on_zoom_enter);
}

void Hauptfenster_Vazarizi::on_idle_splitterHaupt(wxIdleEvent&)
{
    m_splitterHaupt->SetSashPosition(-150);
    m_splitterHaupt->Unbind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterHaupt, this);
}

void Hauptfenster_Vazarizi::on_idle_splitterTree(wxIdleEvent&)
{
    m_splitterTree->SetSashPosition(432);
    m_splitterTree->Unbind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterTree, this);
}

void Hauptfenster_Vazarizi::on_idle_splitterSeite(wxIdleEvent&)
{
    m_splitterSeite->SetSashPosition(0);
    m_splitterSeite->Unbind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterSeite, this);
}
