#pragma once
// The visible object directory of one text page: a count label, a data view
// with the columns Text, Typ and Info, and buttons that move the selected row
// up, down or delete it. It keeps the view's selection and the page's in step
// and turns keys, buttons, renaming and in-view drags into model operations.
#include <wx/panel.h>
#include <wx/dataview.h>
#include <wx/stattext.h>
#include <memory>
#include <cstdint>
#include <vector>

#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Anzeigeseite/Verzeichnisansicht.h"

class Seitenbedienung;
class AnzeigeseiteDropTarget;

// The payload of a reorder drag inside one directory, 12 bytes little-endian.
struct TRearrangeDndData
{
    uint32_t prozess = 0;  // process id at drag start
    uint32_t panel = 0;    // the source panel's number (unique in the process)
    uint32_t index = 0;    // the dragged row's position among the object rows

    static const char* format_name() { return "ObjVerzCtrl::TRearrangeDndData"; }
    std::vector<unsigned char> bytes() const;
    // False unless the data is exactly 12 bytes.
    static bool from_bytes(const void* data, size_t size, TRearrangeDndData& out);
};

class ObjVerzCtrl : public wxPanel, public ObjVerzAnzeige
{
public:
    // Takes the drop-target prototype (owned); the page must not be null.
    ObjVerzCtrl(wxWindow* parent, wxWindowID id, Seitenbedienung* page, AnzeigeseiteDropTarget* drop_target,
                const wxPoint& pos = wxPoint(0, 0), const wxSize& size = wxSize(400, 786),
                long style = wxTAB_TRAVERSAL | wxSUNKEN_BORDER);
    ~ObjVerzCtrl() override;

    void set_Anzahl(int anzahl) override;
    // On: the view takes its own reorder drops; off: it takes drops as the
    // page canvas does (while a drag from a device tree runs).
    void enable_drop(bool an) override;

    ObjVerzModel* get_Model() const { return m_model.get(); }
    // What a page keeps of its directory: it expires when the window goes.
    std::weak_ptr<ObjVerzAnzeige> get_Griff() const { return m_griff; }
    wxDataViewCtrl* get_View() const { return m_dataview; }
    wxStaticText* get_Anzahl_Label() const { return m_anzahl_label; }
    Seitenbedienung* get_Seite() const { return m_page; }
    uint32_t get_Nummer() const { return m_nummer; }
    void clear_pending() override { m_pending_item = wxDataViewItem(); }
    bool has_pending() const { return m_pending_item.IsOk(); }
    // Applies a row the user selected that is not yet on the page.
    void apply_pending();
    // The page goes: its rows go with it, the panel stays hidden.
    void release_Seite();
    // The column widths and whether the root row is open, as the user left them.
    Verzeichnisansicht get_Ansicht() const;
    void set_Ansicht(const Verzeichnisansicht& ansicht);

    // Handlers (public so that the tests can drive them like the toolkit).
    void on_selection_changed(wxDataViewEvent& event);
    void on_idle(wxIdleEvent& event);
    void on_item_activated(wxDataViewEvent& event);
    void on_context_menu(wxDataViewEvent& event);
    void on_char(wxKeyEvent& event);
    void on_begin_drag(wxDataViewEvent& event);
    void on_drop_possible(wxDataViewEvent& event);
    void on_drop(wxDataViewEvent& event);
    void on_start_editing(wxDataViewEvent& event);
    void on_editing_started(wxDataViewEvent& event);
    void on_editing_done(wxDataViewEvent& event);
    void on_update_ui(wxUpdateUIEvent& event);
    void on_button(wxCommandEvent& event);
    // Moves the dragged row to the target row when the payload is this
    // panel's; false (nothing moved) otherwise.
    bool drop_rows(const TRearrangeDndData& data, const wxDataViewItem& ziel);

private:
    // Owns nothing: it only lives as long as the window does.
    std::shared_ptr<ObjVerzAnzeige> m_griff{static_cast<ObjVerzAnzeige*>(this), [](ObjVerzAnzeige*) {}};
    wxDataViewCtrl* m_dataview = nullptr;
    wxStaticText* m_anzahl_label = nullptr;
    wxDataViewItem m_pending_item;
    AnzeigeseiteDropTarget* m_drop_target = nullptr;
    wxObjectDataPtr<ObjVerzModel> m_model;
    Seitenbedienung* m_page = nullptr;
    uint32_t m_nummer = 0;

    wxDECLARE_EVENT_TABLE();
};
