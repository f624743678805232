/*
 * Builds the directory panel and turns its view events into calls on ObjVerzModel and the page. A
 * selected row is first parked in m_pending_item and reaches the model through apply_pending, on
 * idle with the left button up or before a key is handled. A reorder drag packs the row's index
 * into a TRearrangeDndData, which on_drop unpacks and drop_rows checks before the model moves the
 * row. Renaming passes through three handlers that permit it, limit the typing and check the
 * result. After release_Seite the page pointer is null, so handlers that use the page test it
 * first.
 */
#include "Anzeigeseite/Fenster/ObjVerzCtrl.h"
#include "Basis/Textfeldgrenze.h"
#include <wx/bmpbuttn.h>
#include <algorithm>
#include <wx/dnd.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include "Anzeigeseite/Editorzustand.h"
#include "Anzeigeseite/Seitenbedienung.h"
#include "Anzeigeseite/Fenster/AnzeigeseiteDropTarget.h"
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Konstanten.h"
#include "Basis/Rueckfragen.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objektliste.h"

namespace {

// Lowest byte first, whatever the machine's byte order: 0x0102 becomes 02 01 00 00.
void put_u32(std::vector<unsigned char>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

uint32_t get_u32(const unsigned char* p)
{
    // Each byte is widened to uint32_t before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Panels are told apart by a number, not by their address, which may be wider
// than the payload's field.
uint32_t naechste_Nummer()
{
    static uint32_t n = 0;
    // Numbers begin at 1, so a default payload with panel 0 does not match the first panels made.
    return ++n;
}

wxBitmapBundle knopfbild(const char* datei)
{
    // The parts are joined as plain text, so Datenverzeichnis has to bring its own trailing
    // separator.
    return wxBitmapBundle::FromSVGFile(Datenverzeichnis + "res/" + datei, wxSize(32, 32));
}

}  // namespace

std::vector<unsigned char> TRearrangeDndData::bytes() const
{
    // The order of the three fields fixes the offsets 0, 4 and 8 that from_bytes reads; change
    // both together.
    std::vector<unsigned char> b;
    put_u32(b, prozess);
    put_u32(b, panel);
    put_u32(b, index);
    return b;
}

bool TRearrangeDndData::from_bytes(const void* data, size_t size, TRearrangeDndData& out)
{
    // The size is checked before any byte is read, and on failure out keeps its old values.
    if (!data || size != 12)
        return false;
    const auto* p = static_cast<const unsigned char*>(data);
    out.prozess = get_u32(p);
    out.panel = get_u32(p + 4);
    out.index = get_u32(p + 8);
    return true;
}

// The buttons' state is polled through update-UI events, so code that changes the selection or
// moves rows need not enable or disable them itself.
wxBEGIN_EVENT_TABLE(ObjVerzCtrl, wxPanel) EVT_UPDATE_UI(wxID_UP, ObjVerzCtrl::on_update_ui)
    EVT_UPDATE_UI(wxID_DOWN, ObjVerzCtrl::on_update_ui) EVT_UPDATE_UI(wxID_DELETE, ObjVerzCtrl::on_update_ui)
        EVT_BUTTON(wxID_UP, ObjVerzCtrl::on_button) EVT_BUTTON(wxID_DOWN, ObjVerzCtrl::on_button)
            EVT_BUTTON(wxID_DELETE, ObjVerzCtrl::on_button) wxEND_EVENT_TABLE()

                ObjVerzCtrl::ObjVerzCtrl(wxWindow* parent, wxWindowID id, Seitenbedienung* page,
                                         AnzeigeseiteDropTarget* drop_target, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxPanel(parent, id, pos, size, style, "panel"), m_drop_target(drop_target), m_page(page),
      m_nummer(naechste_Nummer())
{
    wxASSERT(page);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_anzahl_label =
        new wxStaticText(this, wxID_STATIC, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxStaticTextNameStr);
    sizer->Add(m_anzahl_label, 0, wxEXPAND | wxALL, 5);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(zeile, 1, wxEXPAND, 0);

    m_dataview =
        new wxDataViewCtrl(this, id, wxDefaultPosition, wxSize(200, -1), 0, wxDefaultValidator, "dataviewCtrl");
    // nr is the model's column number. The columns are appended in the same order, so view
    // position and model column agree.
    auto spalte = [this](const char* titel, wxDataViewCellMode modus, unsigned int nr, int breite) {
        auto* r = new wxDataViewTextRenderer("string", modus);
        auto* c = new wxDataViewColumn(uebersetzt(titel), r, nr, breite, wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
        m_dataview->AppendColumn(c);
        return c;
    };
    spalte(wxTRANSLATE("Text"), wxDATAVIEW_CELL_EDITABLE, 0, 150);
    spalte(wxTRANSLATE("Typ"), wxDATAVIEW_CELL_INERT, 1, 150)->SetMinWidth(150);
    spalte(wxTRANSLATE("Info"), wxDATAVIEW_CELL_INERT, 2, 60);

    // m_model takes over the reference that new created, and AssociateModel adds one for the view.
    // The model therefore lives until both have let go.
    m_model = new ObjVerzModel(m_dataview);
    m_dataview->AssociateModel(m_model.get());
    // The root can be opened only now, as the view knows items through its associated model.
    m_dataview->Expand(wxDataViewItem(m_model->get_Root()));

    m_dataview->EnableDragSource(wxDataFormat(TRearrangeDndData::format_name()));
    enable_drop(true);

    zeile->Add(m_dataview, 1, wxEXPAND, 0);
    auto* knoepfe = new wxBoxSizer(wxVERTICAL);
    zeile->Add(knoepfe, 0, wxALIGN_CENTER_VERTICAL, 0);
    struct Knopf
    {
        wxWindowID id;
        const char* bild;
        const char* tipp;
    };
    for (const Knopf& k :
         {Knopf{wxID_UP, "dlg_arrow_up.svg", "Hinauf"}, Knopf{wxID_DOWN, "dlg_arrow_down.svg", "Hinunter"},
          Knopf{wxID_DELETE, "dlg_delete.svg", "Löschen"}}) {
        auto* b = new wxBitmapButton(this, k.id, knopfbild(k.bild), wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW,
                                     wxDefaultValidator, "button");
        b->SetToolTip(uebersetzt(k.tipp));
        knoepfe->Add(b, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    }
    Layout();

    // Bound on the view itself because key and idle events do not travel up from a child window to
    // this panel.
    m_dataview->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &ObjVerzCtrl::on_selection_changed, this);
    m_dataview->Bind(wxEVT_IDLE, &ObjVerzCtrl::on_idle, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &ObjVerzCtrl::on_item_activated, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, &ObjVerzCtrl::on_context_menu, this);
    m_dataview->Bind(wxEVT_CHAR, &ObjVerzCtrl::on_char, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &ObjVerzCtrl::on_begin_drag, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &ObjVerzCtrl::on_drop_possible, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_DROP, &ObjVerzCtrl::on_drop, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_START_EDITING, &ObjVerzCtrl::on_start_editing, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_EDITING_STARTED, &ObjVerzCtrl::on_editing_started, this);
    m_dataview->Bind(wxEVT_DATAVIEW_ITEM_EDITING_DONE, &ObjVerzCtrl::on_editing_done, this);
}

ObjVerzCtrl::~ObjVerzCtrl()
{
    // The handle goes first, so a page asking for its directory during the teardown already finds
    // it expired. The view is still alive here, since child windows are destroyed later by the
    // base class.
    m_griff.reset();
    if (m_dataview)
        m_dataview->SetDropTarget(nullptr);
    // The prototype is never attached to a window, only its clones are, so no window deletes it.
    delete m_drop_target;
}

void ObjVerzCtrl::set_Anzahl(int anzahl)
{
    m_anzahl_label->SetLabel(wxString::Format(uebersetzt("Anzahl: %i"), anzahl));
}

void ObjVerzCtrl::enable_drop(bool an)
{
    // Both kinds of drop are switched off first, so at most one is active afterwards. The view
    // deletes its drop target when it is replaced, hence the clone: the prototype survives
    // repeated switching. Without a prototype, switching off leaves the view taking no drops.
    m_dataview->EnableDropTargets(wxVector<wxDataFormat>());
    m_dataview->SetDropTarget(nullptr);
    if (an)
        m_dataview->EnableDropTarget(wxDataFormat(TRearrangeDndData::format_name()));
    else if (m_drop_target)
        m_dataview->SetDropTarget(m_drop_target->clone());
}

void ObjVerzCtrl::release_Seite()
{
    // The parked row is dropped before the nodes are cleared; otherwise the next idle event would
    // select a node that is gone.
    m_page = nullptr;
    clear_pending();
    m_model->clear_Nodes();
    m_model->update_Anzahl();
}

Verzeichnisansicht ObjVerzCtrl::get_Ansicht() const
{
    Verzeichnisansicht a;
    // Widths are stored by column position, which is how set_Ansicht assigns them again.
    for (unsigned int i = 0; i < m_dataview->GetColumnCount(); ++i)
        a.Spaltenbreiten.push_back(m_dataview->GetColumn(i)->GetWidth());
    a.offen = m_dataview->IsExpanded(wxDataViewItem(m_model->get_Root()));
    return a;
}

void ObjVerzCtrl::set_Ansicht(const Verzeichnisansicht& ansicht)
{
    // Only positions present on both sides are set: with two stored widths and three columns, the
    // third column keeps its width.
    const size_t n = std::min<size_t>(ansicht.Spaltenbreiten.size(), m_dataview->GetColumnCount());
    for (size_t i = 0; i < n; ++i)
        // A width the toolkit never laid out stays the column's own.
        if (ansicht.Spaltenbreiten[i] > 0)
            m_dataview->GetColumn(static_cast<unsigned int>(i))->SetWidth(ansicht.Spaltenbreiten[i]);
    const wxDataViewItem wurzel(m_model->get_Root());
    if (ansicht.offen)
        m_dataview->Expand(wurzel);
    else
        m_dataview->Collapse(wurzel);
}

void ObjVerzCtrl::apply_pending()
{
    if (!m_pending_item.IsOk())
        return;
    const wxDataViewItem item = m_pending_item;
    // Emptied before the call, so a nested call finds nothing to apply and a row parked meanwhile
    // is not wiped out.
    m_pending_item = wxDataViewItem();
    m_model->select_Node(item);
}

void ObjVerzCtrl::on_selection_changed(wxDataViewEvent& event)
{
    const wxDataViewItem item = event.GetItem();
    if (item.IsOk()) {
        // A new row waits for apply_pending, while losing the selection takes effect on the page
        // at once and discards a waiting row.
        m_pending_item = item;
    } else {
        m_pending_item = wxDataViewItem();
        m_model->unselect_all();
    }
}

void ObjVerzCtrl::on_idle(wxIdleEvent& event)
{
    // Skipped so that the view's own idle handling still runs.
    event.Skip();
    // While the left button is held, as during a drag, the page keeps its previous selection.
    if (m_pending_item.IsOk() && !wxGetMouseState().LeftIsDown())
        apply_pending();
}

void ObjVerzCtrl::on_item_activated(wxDataViewEvent& event)
{
    if (event.GetItem().IsOk())
        m_model->activate_Node(event.GetItem());
}

void ObjVerzCtrl::on_context_menu(wxDataViewEvent& event)
{
    // A click beside the rows carries no item and opens the page's menu instead of a row's.
    if (event.GetItem().IsOk())
        m_model->show_Kontextmenu(event.GetItem());
    else if (m_page)
        m_page->show_Kontextmenu(false);
}

void ObjVerzCtrl::on_char(wxKeyEvent& event)
{
    // The page must know the highlighted row before a key acts on it, as a quick key press can
    // arrive before the next idle event.
    apply_pending();
    const int key = event.GetKeyCode();
    const wxDataViewItem item = m_dataview->GetSelection();
    if (item.IsOk()) {
        switch (key) {
        case WXK_DELETE: m_model->Delete(item); return;
        // A character event reports Ctrl with a letter as the letter's place in the alphabet: 3 is
        // Ctrl+C, and below 22 is Ctrl+V, 25 Ctrl+Y and 26 Ctrl+Z.
        case 3: m_model->Copy(item); return;
        case WXK_DOWN:
            if (event.AltDown() && m_model->can_move_down(item)) {
                m_model->move_down(item);
                return;
            }
            // An arrow without Alt, or one that cannot move the row, ends at Skip, and the view
            // moves its selection as usual.
            break;
        case WXK_UP:
            if (event.AltDown() && m_model->can_move_up(item)) {
                m_model->move_up(item);
                return;
            }
            break;
        default: break;
        }
    }
    // These keys need a page but no selected row, so they work in an empty directory too.
    if (m_page && (key == 22 || key == 26 || key == 25)) {
        Objektliste* liste = m_page->get_aktuelle_Liste();
        if (key == 22)
            m_page->paste_Objekte();
        else if (key == 26 && liste)
            liste->undo();
        else if (liste)
            liste->redo();
        // Redraws after all three commands, even when there was no list to undo or redo on.
        m_page->redraw_all(m_page->get_Editorzustand().Shift_gedrueckt, false);
        return;
    }
    event.Skip();
}

void ObjVerzCtrl::on_begin_drag(wxDataViewEvent& event)
{
    const wxDataViewItem item = event.GetItem();
    if (!item.IsOk())
        return;
    const int index = m_model->get_Index(item);
    // A negative index marks an item that is not an object row; such an item cannot be dragged.
    if (index < 0) {
        event.Veto();
        return;
    }
    TRearrangeDndData d;
    d.prozess = static_cast<uint32_t>(wxGetProcessId());
    d.panel = m_nummer;
    d.index = static_cast<uint32_t>(index);
    const std::vector<unsigned char> b = d.bytes();
    auto* obj = new wxCustomDataObject(wxDataFormat(TRearrangeDndData::format_name()));
    obj->SetData(b.size(), b.data());
    event.SetDataObject(obj);
    // Makes moving the default action, without a modifier key.
    event.SetDragFlags(wxDrag_DefaultMove);
}

void ObjVerzCtrl::on_drop_possible(wxDataViewEvent& event)
{
    // Only object rows are targets; drop_rows checks again, because the position can still turn
    // out to lie beside the rows.
    if (m_model->get_Index(event.GetItem()) < 0)
        event.Veto();
}

bool ObjVerzCtrl::drop_rows(const TRearrangeDndData& data, const wxDataViewItem& ziel)
{
    // The format name is the same for every directory in every running process, so the index means
    // something only if process and panel both match.
    if (!ziel.IsOk() || data.prozess != static_cast<uint32_t>(wxGetProcessId()) || data.panel != m_nummer)
        return false;
    int nach = m_model->get_Index(ziel);
    if (nach == 0) {
        // The toolkit reports the first row for drops beside the rows too.
        const wxPoint p = wxGetMousePosition() - m_dataview->GetScreenPosition() - m_dataview->GetClientAreaOrigin();
        wxDataViewItem item;
        wxDataViewColumn* spalte = nullptr;
        m_dataview->HitTest(p, item, spalte);
        nach = m_model->get_Index(item);
    }
    const int n = m_model->count_Nodes();
    const int von = static_cast<int>(data.index);
    // With five rows, 0 to 4 are valid on both sides. The index comes from the payload as
    // unsigned, so 0xFFFFFFFF turns into -1 here and is refused.
    if (nach < 0 || nach >= n || von < 0 || von >= n)
        return false;
    m_model->move_Node(von, nach);
    return true;
}

void ObjVerzCtrl::on_drop(wxDataViewEvent& event)
{
    TRearrangeDndData d;
    // The order matters: from_bytes fills d before drop_rows reads it, and the first failing test
    // ends in the veto.
    if (!event.GetItem().IsOk() || event.GetDataFormat().GetId() != TRearrangeDndData::format_name() ||
        !TRearrangeDndData::from_bytes(event.GetDataBuffer(), event.GetDataSize(), d) ||
        !drop_rows(d, event.GetItem())) {
        event.Veto();
    }
}

void ObjVerzCtrl::on_start_editing(wxDataViewEvent& event)
{
    // The veto keeps the editor from opening at all.
    if (!m_model->is_Editable(event.GetItem()))
        event.Veto();
}

void ObjVerzCtrl::on_editing_started(wxDataViewEvent& event)
{
    if (!m_model->is_Editable(event.GetItem()))
        return;
    wxDataViewColumn* spalte = event.GetDataViewColumn();
    wxDataViewRenderer* r = spalte ? spalte->GetRenderer() : nullptr;
    // The cast also covers a renderer whose editor is missing or not a wxTextCtrl; the length is
    // then checked only in on_editing_done.
    if (auto* text = r ? dynamic_cast<wxTextCtrl*>(r->GetEditorCtrl()) : nullptr) {
        const int n = m_model->get_NameLength(event.GetItem());
        if (n > 0)
            begrenze_Textfeld(text, static_cast<unsigned long>(n));
    }
}

void ObjVerzCtrl::on_editing_done(wxDataViewEvent& event)
{
    if (event.IsEditCancelled())
        return;
    const wxString eingabe = event.GetValue().GetString();
    // A name left as it was stays, however long: the limit holds for what is
    // typed, and nothing changed needs no undo step.
    wxVariant bisher;
    m_model->GetValue(bisher, event.GetItem(), event.GetColumn());
    if (!bisher.IsNull() && eingabe == bisher.GetString()) {
        event.Veto();
        return;
    }
    // A negative length passes through unsigned int and becomes a huge limit: -1 gives 4294967295,
    // so practically no text is too long.
    const size_t grenze = static_cast<size_t>(static_cast<unsigned int>(m_model->get_NameLength(event.GetItem())));
    // Without a veto the view writes the new text into the model itself.
    if (eingabe.length() <= grenze)
        return;
    // The veto stops the view from storing the full text; the shortened one is written here
    // instead. With a limit of 8, "Temperatur" becomes "Temperat".
    event.Veto();
    const wxString gekuerzt = eingabe.Left(grenze);
    m_model->SetValue(wxVariant(gekuerzt), event.GetItem(), event.GetColumn());
    // The view did not make this change itself, so it has to be told to show the new value.
    m_model->ItemChanged(event.GetItem());
    melde(wxString::Format(uebersetzt("Der Text darf maximal %d Zeichen lang sein.\n\"%s\" wurde verkürzt "
                                      "zu \"%s\"."),
                           static_cast<int>(grenze), eingabe, gekuerzt),
          Produktname, wxOK | wxCENTRE);
}

void ObjVerzCtrl::on_update_ui(wxUpdateUIEvent& event)
{
    const wxDataViewItem item = m_dataview->GetSelection();
    bool an = false;
    if (item.IsOk()) {
        switch (event.GetId()) {
        case wxID_UP: an = m_model->can_move_up(item); break;
        case wxID_DOWN: an = m_model->can_move_down(item); break;
        // This case is the delete button: containers such as the root cannot be deleted with it.
        default: an = !m_model->IsContainer(item);
        }
    }
    // A button that goes off while it has the keyboard (a row moved to the
    // end, the last row deleted) would leave it with no window: the rows take
    // it first, so that the page's keys go on working.
    auto* knopf = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!an && knopf && knopf != m_dataview && knopf->HasFocus())
        m_dataview->SetFocus();
    event.Enable(an);
}

void ObjVerzCtrl::on_button(wxCommandEvent& event)
{
    // Reads the view's selection, not the page's, so the button acts on the highlighted row even
    // while that row is still parked.
    const wxDataViewItem item = m_dataview->GetSelection();
    if (!item.IsOk())
        return;
    switch (event.GetId()) {
    case wxID_UP: m_model->move_up(item); break;
    case wxID_DOWN: m_model->move_down(item); break;
    default: m_model->Delete(item);
    }
}
