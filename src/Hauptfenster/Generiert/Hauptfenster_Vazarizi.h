#pragma once
// Generated-style base of the main window: builds the menus, the tool bar, the
// splitters with their panels, the zoom bar, the page list and the status bar,
// and connects the zoom bar's and the simulator switch's events to virtual
// handlers whose default skips the event. Menu items and tools carry the ids of
// the command table (Befehle.h); the main window binds their commands.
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

class Hauptfenster_Vazarizi : public wxFrame
{
public:
    Hauptfenster_Vazarizi(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "HV-Vazarizi",
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(922, 704),
                          long style = wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL);
    ~Hauptfenster_Vazarizi() override;

protected:
    wxMenuBar* m_menubar = nullptr;
    wxMenu* m_menuDatei = nullptr;
    wxMenuItem* m_menuNeuesProjekt = nullptr;
    wxMenuItem* m_menuProjektLaden = nullptr;
    wxMenuItem* m_menuProjektSchliessen = nullptr;
    wxMenuItem* m_menuProjektSpeichern = nullptr;
    wxMenuItem* m_menuSpeichernUnter = nullptr;
    wxMenuItem* m_menuProjektverzeichnis = nullptr;
    wxMenuItem* m_menuProjekteinstellungen = nullptr;
    wxMenuItem* m_menuMeldungen = nullptr;
    wxMenuItem* m_menuVeralteteObjekte = nullptr;
    wxMenuItem* m_menuDatLaden = nullptr;
    wxMenuItem* m_menuDatAustauschen = nullptr;
    wxMenu* m_menuExportieren = nullptr;
    wxMenuItem* m_menuExportierenItem = nullptr;
    wxMenuItem* m_menuExportAlle = nullptr;
    wxMenu* m_menuKonvertieren = nullptr;
    wxMenuItem* m_menuKonvertierenItem = nullptr;
    wxMenuItem* m_menuMorskZuPontor = nullptr;
    wxMenuItem* m_menuMorskZuLirvo = nullptr;
    wxMenuItem* m_menuLirvoZuPontor = nullptr;
    wxMenuItem* m_menuLirvoZuMorsk = nullptr;
    wxMenuItem* m_menuPontorZuMorsk = nullptr;
    wxMenuItem* m_menuPontorZuLirvo = nullptr;
    wxMenuItem* m_menuGrundeinstellungen = nullptr;
    wxMenuItem* m_menuBeenden = nullptr;
    wxMenu* m_menuBearbeiten = nullptr;
    wxMenu* m_menuProjekt = nullptr;
    wxMenu* m_menuExtras = nullptr;
    wxMenu* m_menuSprache = nullptr;
    wxMenuItem* m_menuDeutsch = nullptr;
    wxMenuItem* m_menuEnglish = nullptr;
    wxMenuItem* m_menuFrancais = nullptr;
    wxMenuItem* m_menuItaliano = nullptr;
    wxMenuItem* m_menuEspanol = nullptr;
    wxMenuItem* m_menuNederlands = nullptr;
    wxMenuItem* m_menuCesky = nullptr;
    wxMenuItem* m_menuMagyar = nullptr;
    wxMenuItem* m_menuRomana = nullptr;
    wxMenuItem* m_menuTexteUebersetzen = nullptr;
    wxMenu* m_menuHilfe = nullptr;
    wxMenuItem* m_menuManual = nullptr;
    wxMenuItem* m_menuInfo = nullptr;

    wxToolBarToolBase* m_toolNeuesProjekt = nullptr;
    wxToolBarToolBase* m_toolProjektLaden = nullptr;
    wxToolBarToolBase* m_toolProjektSpeichern = nullptr;
    wxToolBarToolBase* m_toolProjektSchliessen = nullptr;
    wxToolBarToolBase* m_toolDatLaden = nullptr;
    wxToolBarToolBase* m_toolDatAustauschen = nullptr;
    wxToolBarToolBase* m_toolPruefen = nullptr;
    wxToolBarToolBase* m_toolExportAlle = nullptr;
    wxCheckBox* m_checkSimulator = nullptr;
    wxToolBarToolBase* m_toolUndo = nullptr;
    wxToolBarToolBase* m_toolRedo = nullptr;
    wxToolBarToolBase* m_toolSeiteKopieren = nullptr;
    wxToolBarToolBase* m_toolSeiteEinfuegen = nullptr;
    wxToolBarToolBase* m_toolHintergrund = nullptr;
    wxToolBarToolBase* m_toolVorlageSpeichern = nullptr;
    wxToolBarToolBase* m_toolVorlageBearbeiten = nullptr;
    wxToolBarToolBase* m_toolVorlageEinfuegen = nullptr;
    wxToolBarToolBase* m_toolFormatUebertragen = nullptr;
    wxToolBarToolBase* m_toolRaster = nullptr;
    wxToolBarToolBase* m_toolSelektierbar = nullptr;
    wxToolBarToolBase* m_toolAlignLeft = nullptr;
    wxToolBarToolBase* m_toolAlignRight = nullptr;
    wxToolBarToolBase* m_toolAlignBottom = nullptr;
    wxToolBarToolBase* m_toolAlignTop = nullptr;
    wxToolBarToolBase* m_toolCenterVertical = nullptr;
    wxToolBarToolBase* m_toolCenterHorizontal = nullptr;
    wxToolBarToolBase* m_toolDistributeVertical = nullptr;
    wxToolBarToolBase* m_toolDistributeHorizontal = nullptr;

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

    virtual void on_update_Simulator(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_update_Zoom_out(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_update_Zoom_in(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_update_Zoom_fit(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_update_Zoom_Slider(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_update_Zoom_Text(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_update_Zoom_Prozent(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void on_zoom_fit(wxCommandEvent& event) { event.Skip(); }
    virtual void on_zoom_out(wxCommandEvent& event) { event.Skip(); }
    virtual void on_zoom_scroll(wxScrollEvent& event) { event.Skip(); }
    virtual void on_zoom_in(wxCommandEvent& event) { event.Skip(); }
    virtual void on_zoom_enter(wxCommandEvent& event) { event.Skip(); }

    void on_idle_splitterHaupt(wxIdleEvent&);
    void on_idle_splitterTree(wxIdleEvent&);
    void on_idle_splitterSeite(wxIdleEvent&);

private:
    void connect_events(bool connect);
};
