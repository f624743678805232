#pragma once
// Generated-style base of the main window: builds the menus, the tool bar, the
// splitters with their panels, the zoom bar, the page list and the status bar. The menus and the tools come from the
// builders the window is made with.
#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

// What fills the empty menu bar, and the empty tool bar with the simulator
// switch (its tools get the empty picture given).
struct Leistenaufbau
{
    void (*menues)(wxMenuBar& leiste);
    void (*werkzeuge)(wxToolBar& leiste, wxCheckBox& simulator, const wxBitmap& leer);
};

class Hauptfenster_Vazarizi : public wxFrame
{
public:
    Hauptfenster_Vazarizi(wxWindow* parent, const Leistenaufbau& aufbau, wxWindowID id = wxID_ANY,
                          const wxString& title = "HV-Vazarizi", const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(922, 704), long style = wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL);
    ~Hauptfenster_Vazarizi() override;

protected:
    wxMenuBar* m_menubar = nullptr;
    // The menus the window works with, which it finds after they are built.
    wxMenu* m_menuDatei = nullptr;
    wxMenu* m_menuBearbeiten = nullptr;
    wxMenu* m_menuProjekt = nullptr;
    wxMenu* m_menuExportieren = nullptr;
    wxMenuItem* m_menuExportierenItem = nullptr;
    wxMenuItem* m_menuExportAlle = nullptr;
    wxMenu* m_menuKonvertieren = nullptr;
    wxMenu* m_menuSprache = nullptr;
    wxCheckBox* m_checkSimulator = nullptr;

    wxSplitterWindow* m_splitterHaupt = nullptr;
    wxPanel* m_panelArbeitsbereich = nullptr;
    wxSplitterWindow* m_splitterTree = nullptr;
    wxSplitterWindow* m_splitterSeite = nullptr;
    wxPanel* m_panelTree = nullptr;
    wxBoxSizer* m_sizerTree = nullptr;
    wxTreeCtrl* m_treeDefault = nullptr;
    wxPanel* m_panelSeite = nullptr;
    wxScrolledWindow* m_canvas = nullptr;
    wxBoxSizer* m_sizerCanvas = nullptr;
    wxPanel* m_panelObjVerz = nullptr;
    wxBitmapButton* m_buttonZoomFit = nullptr;
    wxStaticLine* m_staticlineZoom = nullptr;
    wxBitmapButton* m_buttonZoomOut = nullptr;
    wxSlider* m_sliderZoom = nullptr;
    wxBitmapButton* m_buttonZoomIn = nullptr;
    wxTextCtrl* m_textZoom = nullptr;
    wxStaticText* m_staticProzent = nullptr;
    wxPanel* m_panelSeitenliste = nullptr;
    wxListCtrl* m_listSeiten = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    wxBoxSizer* m_sizerSeite = nullptr;
    wxToolBar* m_toolBar = nullptr;

    void on_idle_splitterHaupt(wxIdleEvent&);
    void on_idle_splitterTree(wxIdleEvent&);
    void on_idle_splitterSeite(wxIdleEvent&);
};
