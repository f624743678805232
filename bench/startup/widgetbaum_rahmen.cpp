// The second floor of the start-up benchmark: a frame with the designer's widget tree
// as its main window has it at a start without a project, and none of its logic. The
// windows come from the main window's generated layout (Hauptfenster_Vazarizi, which
// needs the toolkit only), filled with the same menus and tools: the menus of a first
// start in German (the items and separators of the checked-in listing of the menu test,
// with the menus a start without a project disables), the tool bar's tools with their
// labels, kinds and pictures read from the data directory's "res" (given as the first
// argument), the zoom buttons' drawings, the start panel with its links, the empty panel
// and the hidden page window in the canvas, the object directory unsplit, the zoom bar
// and the page list disabled, the window's icons, its status bar widths
// and its size of a first start (1024 x 768). It closes at its first idle moment, as the
// designer does with HV_BENCH_STARTUP.
//
// How it differs from the designer's window: the language items carry no help texts;
// nothing is bound to the windows (no commands, update handlers, drop
// target); the start panel is a mirror of its generated layout (which needs the
// program's translation), with the program's name and no version as its first text; the pictures are read by the
// toolkit's PNG reader on the main thread (the designer reads them ahead on a thread).
#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include "erster_leerlauf.h"
#include <wx/app.h>
#include <wx/bmpbndl.h>
#include <wx/hyperlink.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <cstdio>

namespace {

wxString Datenverzeichnis;
// Whether a picture or drawing of the data directory could not be read.
bool fehlt_etwas = false;

// A menu item of the plan: its id (0 for a separator), label, kind, whether it is
// ticked and whether it starts disabled, and a submenu's items.
struct Eintrag
{
    int id;
    const char* text;
    bool ankreuzbar = false;
    bool angehakt = false;
    bool gesperrt = false;
    std::vector<Eintrag> unter = {};
};

struct Menue
{
    const char* titel;
    bool gesperrt;
    std::vector<Eintrag> eintraege;
};

const Eintrag Trenner{0, ""};

const std::vector<Menue>& menueplan()
{
    static const std::vector<Menue> plan = {
        {"Datei",
         false,
         {{1020, "Neues Projekt...\tCtrl-P"},
          {1021, "Projekt laden...\tCtrl-O"},
          {1023, "Projekt schließen\tCtrl-F4", false, false, true},
          {1022, "Projekt speichern\tCtrl-S", false, false, true},
          {1045, "Projekt speichern unter...", false, false, true},
          {1046, "Projektverzeichnis öffnen...", false, false, true},
          Trenner,
          {1047, "Projekteinstellungen...", false, false, true},
          {1048, "Meldungen erstellen/bearbeiten", false, false, true},
          Trenner,
          {1049, "Veraltete Objekte aktualisieren", false, false, true},
          {1024, "Funktionsdaten laden...\tCtrl-D", false, false, true},
          {1025, "Funktionsdaten austauschen...", false, false, true},
          Trenner,
          {1050,
           "Exportieren",
           false,
           false,
           true,
           {{1000, "alle Geräte", false, false, true},
            {1001, "Lirvo", false, false, true},
            {1002, "Pontor", false, false, true},
            {1027, "Fennic/Tolvar", false, false, true},
            {1003, "Morsk/Glimra", false, false, true}}},
          {1051,
           "Konvertieren",
           false,
           false,
           true,
           {{1005, "Funktionsübersicht Morsk zu Online-Schema Pontor ...", false, false, true},
            {1007, "Lirvo zu Online-Schema Pontor ...", false, false, true}}},
          Trenner,
          {1052, "Grundeinstellungen..."},
          Trenner,
          {1053, "Beenden"},
          Trenner}},
        {"Bearbeiten", true, {}},
        {"Projekt", true, {}},
        {"Extras",
         false,
         {{wxID_ANY,
           "Sprache",
           false,
           false,
           false,
           {{1011, "Deutsch", true, true},
            {1012, "English", true},
            {1013, "Français", true},
            {1014, "Italiano", true},
            {1015, "Español", true},
            {1016, "Nederlands", true},
            {1017, "Čeština", true},
            {1018, "Magyar", true},
            {1019, "Română", true}}},
          {1054, "Texte übersetzen..."}}},
        {"Hilfe", false, {{1055, "Handbuch\tF1"}, Trenner, {1056, "Info über HV-Vazarizi..."}}},
    };
    return plan;
}

// A tool of the plan: its id (0 for a separator, -1 for the simulator switch), label,
// kind and picture in "res".
struct Werkzeug
{
    int id;
    const char* text;
    bool ankreuzbar;
    const char* bild;
};

const Werkzeug Werkzeugplan[] = {
    {1020, "Neues Projekt...", false, "tool_new"},
    {1021, "Projekt laden...", false, "tool_open"},
    {1022, "Projekt speichern", false, "tool_save"},
    {1023, "Projekt schließen", false, "tool_close"},
    {0, "", false, nullptr},
    {1024, ".dat-Datei laden...", false, "tool_dat_load"},
    {1025, "Funktionsdaten austauschen...", false, "tool_dat_exchange"},
    {1026, "Überprüfen, ob Objekte in aktuell geladenen Funktionsdaten vorhanden", true, "tool_validate"},
    {0, "", false, nullptr},
    {1000, "Exportieren - alle Geräte", false, "tool_export"},
    {1001, "Exportieren - Lirvo", false, "tool_export_touch"},
    {1002, "Exportieren - Pontor", false, "tool_export_Pontor"},
    {1027, "Exportieren - Fennic/Tolvar", false, "tool_export_textfo"},
    {1003, "Exportieren - Morsk/Glimra", false, "tool_export_Morsk"},
    {-1, "", false, nullptr},
    {0, "", false, nullptr},
    {5007, "Rückgängig", false, "tool_undo"},
    {5008, "Wiederherstellen", false, "tool_redo"},
    {0, "", false, nullptr},
    {1028, "Seite kopieren", false, "tool_copy"},
    {1029, "Seite einfügen", false, "tool_paste"},
    {1030, "Bild laden...", false, "tool_change_backg"},
    {0, "", false, nullptr},
    {1031, "Neue Vorlage speichern", false, "tool_template_save"},
    {1033, "Vorlage einfügen", false, "tool_template_paste"},
    {0, "", false, nullptr},
    {1034, "Format übertragen (Doppelklick für mehrfaches Übertragen)", true, "tool_transfer_formatting"},
    {0, "", false, nullptr},
    {1035, "Raster", true, "tool_grid"},
    {0, "", false, nullptr},
    {1036, "Alle Objekte selektierbar", true, "tool_selectable"},
    {0, "", false, nullptr},
    {1037, "Markierte Objekte am linken Rand ausrichten", false, "tool_align_left"},
    {1038, "Markierte Objekte am rechten Rand ausrichten", false, "tool_align_right"},
    {1039, "Markierte Objekte am unteren Rand ausrichten", false, "tool_align_bottom"},
    {1040, "Markierte Objekte am oberen Rand ausrichten", false, "tool_align_top"},
    {1041, "Markierte Objekte vertikal zentrieren", false, "tool_center_vertical"},
    {1042, "Markierte Objekte horizontal zentrieren", false, "tool_center_horizontal"},
};

wxString res(const wxString& datei)
{
    return Datenverzeichnis + "res/" + datei;
}

void fehlt(const wxString& pfad)
{
    std::fprintf(stderr, "not read: %s\n", static_cast<const char*>(pfad.utf8_str()));
    fehlt_etwas = true;
}

wxBitmap lade_PNG(const wxString& pfad)
{
    wxLogNull still;  // reported below, not in a message box
    wxImage bild;
    if (!bild.LoadFile(pfad, wxBITMAP_TYPE_PNG)) {
        fehlt(pfad);
        return wxNullBitmap;
    }
    return wxBitmap(bild);
}

void fuelle(wxMenu& menue, const std::vector<Eintrag>& eintraege)
{
    for (const Eintrag& e : eintraege) {
        if (e.id == 0) {
            menue.AppendSeparator();
            continue;
        }
        wxMenu* unter = nullptr;
        if (!e.unter.empty()) {
            unter = new wxMenu();
            fuelle(*unter, e.unter);
        }
        auto* item = new wxMenuItem(&menue, e.id, wxString::FromUTF8(e.text), wxEmptyString,
                                    e.ankreuzbar ? wxITEM_CHECK : wxITEM_NORMAL, unter);
        menue.Append(item);
        if (e.angehakt)
            item->Check(true);
        if (e.gesperrt)
            item->Enable(false);
    }
}

void baue_Menues(wxMenuBar& leiste)
{
    for (const Menue& m : menueplan()) {
        auto* menue = new wxMenu();
        fuelle(*menue, m.eintraege);
        leiste.Append(menue, wxString::FromUTF8(m.titel));
    }
}

void baue_Werkzeuge(wxToolBar& leiste, wxCheckBox& simulator, const wxBitmap& leer)
{
    for (const Werkzeug& w : Werkzeugplan) {
        if (w.id == 0)
            leiste.AddSeparator();
        else if (w.id == -1)
            leiste.AddControl(&simulator);
        else
            leiste.AddTool(w.id, wxString::FromUTF8(w.text), leer, wxNullBitmap,
                           w.ankreuzbar ? wxITEM_CHECK : wxITEM_NORMAL, wxString::FromUTF8(w.text));
    }
}

// The start panel's column: two texts, two links and the heading of the recent projects.
wxPanel* baue_Startpanel(wxWindow* eltern)
{
    auto* panel = new wxPanel(eltern, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int pt = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    const long linkstil = wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxNO_BORDER;
    sizer->Add(0, 20, 1, wxEXPAND, 5);
    auto* version = new wxStaticText(panel, wxID_ANY, "HV-Vazarizi");
    version->SetFont(wxFont(pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true));
    sizer->Add(version, 0, wxALL, 5);
    sizer->Add(0, 30, 1, wxEXPAND, 5);
    auto* starten = new wxStaticText(panel, wxID_ANY, "Starten");
    starten->SetFont(wxFont(pt, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    sizer->Add(starten, 0, wxALL, 5);
    for (const char* text : {"Neues Projekt...", "Projekt laden..."})
        sizer->Add(new wxHyperlinkCtrl(panel, wxID_ANY, text, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       linkstil),
                   0, wxALL | wxEXPAND, 5);
    sizer->Add(0, 30, 1, wxEXPAND, 5);
    sizer->Add(new wxStaticText(panel, wxID_ANY, wxString::FromUTF8("Zuletzt geöffnete Dateien")), 0, wxALL, 5);
    panel->SetSizer(sizer);
    panel->Layout();
    sizer->Fit(panel);
    return panel;
}

class Widgetbaum : public Hauptfenster_Vazarizi
{
public:
    Widgetbaum()
        : Hauptfenster_Vazarizi(nullptr, Leistenaufbau{&baue_Menues, &baue_Werkzeuge}, wxID_ANY, "HV-Vazarizi",
                                wxDefaultPosition, wxSize(922, 704), wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
    {
        for (size_t i = 1; i < 3; ++i)
            m_menubar->EnableTop(i, false);

        wxIconBundle icons;
        for (int groesse : {16, 32, 48, 64, 96, 128, 192, 256}) {
            const wxBitmap bmp = lade_PNG(res(wxString::Format("hv_vazarizi_%d.png", groesse)));
            if (!bmp.IsOk())
                continue;
            wxIcon icon;
            icon.CopyFromBitmap(bmp);
            icons.AddIcon(icon);
        }
        SetIcons(icons);

        for (const Werkzeug& w : Werkzeugplan) {
            if (!w.bild)
                continue;
            m_toolBar->SetToolNormalBitmap(w.id, wxBitmapBundle(lade_PNG(res(wxString(w.bild) + ".png"))));
            m_toolBar->EnableTool(w.id, w.id == 1020 || w.id == 1021);
        }
        m_checkSimulator->Disable();

        for (auto [knopf, datei] : {std::pair{m_buttonZoomFit, "zoom_fit.svg"}, std::pair{m_buttonZoomOut, "zoom_out.svg"},
                                    std::pair{m_buttonZoomIn, "zoom_in.svg"}}) {
            wxLogNull still;
            const wxBitmapBundle zeichnung = wxBitmapBundle::FromSVGFile(res(datei), wxSize(10, 10));
            if (!zeichnung.IsOk())
                fehlt(res(datei));
            knopf->SetBitmap(zeichnung, wxLEFT);
            knopf->SetMinSize(ConvertDialogToPixels(wxSize(14, 12)));
        }
        m_sliderZoom->SetMax(400);
        m_textZoom->SetMinSize(ConvertDialogToPixels(wxSize(22, 12)));
        for (wxWindow* w : std::initializer_list<wxWindow*>{m_buttonZoomOut, m_sliderZoom, m_buttonZoomIn,
                                                            m_buttonZoomFit, m_textZoom, m_staticProzent})
            w->Disable();
        // Without a page there is no object directory beside the canvas.
        m_panelObjVerz->Hide();
        m_splitterSeite->Unsplit(m_panelObjVerz);
        m_listSeiten->Disable();

        // The canvas holds the empty panel, the hidden page window and the start
        // panel, which is the one shown.
        auto* leer = new wxPanel(m_canvas, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxSUNKEN_BORDER | wxTAB_TRAVERSAL, "panel");
        leer->Hide();
        auto* seitenfenster = new wxWindow(m_canvas, wxID_ANY);
        seitenfenster->Hide();
        m_sizerCanvas->Add(baue_Startpanel(m_canvas), 0, wxLEFT | wxRIGHT, 5);

        const int breiten[3] = {200, 200, -1};
        m_statusBar->SetStatusWidths(3, breiten);
        SetSize(1024, 768);
        Centre(wxBOTH);
    }
};

class Widgetbaum_Rahmen : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc > 1)
            Datenverzeichnis = argv[1];
        if (!Datenverzeichnis.empty() && !Datenverzeichnis.EndsWith("/"))
            Datenverzeichnis += "/";
        wxImage::AddHandler(new wxPNGHandler);
        auto* rahmen = new Widgetbaum();
        if (fehlt_etwas) {
            // Without the data directory's pictures it is not the designer's tree.
            rahmen->Destroy();
            return false;
        }
        rahmen->Show();
        schliesse_beim_ersten_Leerlauf(*this, rahmen);
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(Widgetbaum_Rahmen);
