#include "Hauptfenster/Generiert/Hauptfenster_Vazarizi.h"
#include <wx/sizer.h>

Hauptfenster_Vazarizi::Hauptfenster_Vazarizi(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    m_menubar = new wxMenuBar();
    m_menu_datei = new wxMenu();
    m_menu_datei->Append(ID_OEFFNEN, _("Projekt öffnen...") + "\tCtrl+O");
    m_menu_datei->Append(ID_SPEICHERN, _("Projekt speichern") + "\tCtrl+S");
    m_menu_datei->AppendSeparator();
    m_menu_datei->Append(ID_BEENDEN, _("Beenden") + "\tCtrl+Q");
    m_menubar->Append(m_menu_datei, _("Datei"));
    SetMenuBar(m_menubar);

    m_statusbar = CreateStatusBar(1);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    m_panel = new wxPanel(this, wxID_ANY);
    sizer->Add(m_panel, 1, wxEXPAND);
    SetSizer(sizer);

    Bind(wxEVT_MENU, &Hauptfenster_Vazarizi::on_open_Projekt, this, ID_OEFFNEN);
    Bind(wxEVT_MENU, &Hauptfenster_Vazarizi::on_save_Projekt, this, ID_SPEICHERN);
    Bind(wxEVT_MENU, &Hauptfenster_Vazarizi::on_beenden, this, ID_BEENDEN);
    Bind(wxEVT_CLOSE_WINDOW, &Hauptfenster_Vazarizi::on_close, this);
    Bind(wxEVT_KEY_DOWN, &Hauptfenster_Vazarizi::on_key_down, this);
}

Hauptfenster_Vazarizi::~Hauptfenster_Vazarizi() = default;
