/*
 * Builds the main frame's controls once, in the constructor, and leaves the menus and tools to the
 * functions in aufbau. Three splitters are nested: the outer one puts the work area above the page
 * list, the next the tree beside the page panel, the inner one m_panelObjVerz beside the canvas,
 * with the zoom bar below. Panes are children of their splitter, so splitters are created from the
 * outside in and split from the inside out. The sash positions are set again by handlers that run
 * on the first idle event and then unbind themselves.
 */
#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include <wx/intl.h>
#include <wx/statbox.h>
#include <cstring>

namespace {
// Every tool and zoom button starts with the same empty picture until the
// window sets its own (the tool bar wants one); made once, in memory, so that
// the start-up does not consult the desktop's icon theme for it.
const wxBitmap& placeholder()
{
    // The bitmap is made on the first call, when the toolkit is running, and is never deleted, so
    // no destructor touches it after the toolkit has shut down.
    static const wxBitmap* const bild = [] {
        wxImage leer(24, 24);
        leer.InitAlpha();
        // The alpha plane holds one byte per pixel, and 0 makes a pixel fully transparent.
        memset(leer.GetAlpha(), 0, 24 * 24);
        return new wxBitmap(leer);
    }();
    return *bild;
}
}

Hauptfenster_Vazarizi::Hauptfenster_Vazarizi(wxWindow* parent, const Leistenaufbau& aufbau, wxWindowID id,
                                             const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    // ---- menus ----
    m_menubar = new wxMenuBar(0);
    aufbau.menues(*m_menubar);
    SetMenuBar(m_menubar);

    // ---- tool bar ----
    m_toolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, wxID_ANY);
    m_checkSimulator = new wxCheckBox(m_toolBar, wxID_ANY, _("Simulator\nstarten"), wxDefaultPosition,
                                      wxDefaultSize, 0);
    // Left unticked here: the window ticks it when there is a simulator
    // (a ticked box is drawn with the theme's SVG tick, whose loading the
    // start-up would otherwise pay only for the box to be unticked again).
    aufbau.werkzeuge(*m_toolBar, *m_checkSimulator, placeholder());
    // Realize puts the added tools in place, so it comes after aufbau has filled the bar.
    m_toolBar->Realize();

    // ---- windows ----
    wxBoxSizer* sizerFrame = new wxBoxSizer(wxVERTICAL);
    m_splitterHaupt = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxSP_3D | wxSP_LIVE_UPDATE);
    // With gravity 1.0 the upper pane takes the whole change when the window is resized, and the
    // page list keeps its height.
    m_splitterHaupt->SetSashGravity(1.0);
    m_splitterHaupt->Bind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterHaupt, this);
    // A minimum above 0 also keeps a pane from being dragged shut, which would unsplit the window.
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
    // A scroll unit is 5 pixels; without a rate the canvas would not scroll.
    m_canvas->SetScrollRate(5, 5);
    m_sizerCanvas = new wxBoxSizer(wxHORIZONTAL);
    m_canvas->SetSizer(m_sizerCanvas);
    m_canvas->Layout();
    m_splitterSeite->SplitVertically(m_panelObjVerz, m_canvas, 400);
    m_sizerSeite->Add(m_splitterSeite, 1, wxEXPAND, 5);

    wxStaticBoxSizer* sizerZoom = new wxStaticBoxSizer(new wxStaticBox(m_panelSeite, wxID_ANY, wxEmptyString),
                                                       wxHORIZONTAL);
    // The zoom controls are children of the static box, not of the panel, as the box encloses
    // them.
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
    // wxTE_PROCESS_ENTER is what makes the field report the Enter key as wxEVT_TEXT_ENTER.
    m_textZoom = new wxTextCtrl(box, wxID_ANY, "100", wxDefaultPosition, wxSize(31, 20),
                                wxTE_PROCESS_ENTER | wxTE_CENTRE);
    sizerZoom->Add(m_textZoom, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 5);
    m_staticProzent = new wxStaticText(box, wxID_ANY, "%", wxDefaultPosition, wxDefaultSize, 0);
    sizerZoom->Add(m_staticProzent, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
    // Proportion 0 under the splitter's 1: the bar keeps its height and the splitter gets the
    // rest.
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
    // A negative position counts from the lower edge: -150 leaves the page list about 150 pixels,
    // so a splitter 900 high gets its sash at 750.
    m_splitterHaupt->SplitHorizontally(m_panelArbeitsbereich, m_panelSeitenliste, -150);
    sizerFrame->Add(m_splitterHaupt, 1, wxEXPAND, 5);
    // No layout pass here: the window lays itself out when it takes its size.
    SetSizer(sizerFrame);

    m_statusBar = CreateStatusBar(3, wxSTB_SIZEGRIP, wxID_ANY);
    Centre(wxBOTH);
}

// Nothing to free here: the toolkit destroys child windows with their parent, and a sizer goes
// with the window it was set on.
Hauptfenster_Vazarizi::~Hauptfenster_Vazarizi()
{
}

// The constructor splits before the window is laid out, so the position is set again once the
// program is idle. Unbinding keeps later idle events from undoing a sash the user has moved.
void Hauptfenster_Vazarizi::on_idle_splitterHaupt(wxIdleEvent&)
{
    m_splitterHaupt->SetSashPosition(-150);
    m_splitterHaupt->Unbind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterHaupt, this);
}

void Hauptfenster_Vazarizi::on_idle_splitterTree(wxIdleEvent&)
{
    // A positive position is the width of the left pane, here 432 pixels for the tree.
    m_splitterTree->SetSashPosition(432);
    m_splitterTree->Unbind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterTree, this);
}

void Hauptfenster_Vazarizi::on_idle_splitterSeite(wxIdleEvent&)
{
    // Position 0 means the middle, not the left edge: a splitter 1000 wide is divided at about
    // 500, in place of the 400 from the constructor.
    m_splitterSeite->SetSashPosition(0);
    m_splitterSeite->Unbind(wxEVT_IDLE, &Hauptfenster_Vazarizi::on_idle_splitterSeite, this);
}
