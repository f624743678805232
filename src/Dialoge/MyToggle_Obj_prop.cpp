/*
 * Runs the dialog that edits the states of a value-dependent object and keeps its widgets in step
 * with modell, which owns count, current state, preview state and thresholds. Handlers change
 * modell first and then redraw buttons, grid and preview from it; nach_Zustandswechsel bundles
 * these three steps. Texts, pictures, paths and links sit in arrays indexed by state number, and
 * the dialog passes itself to modell so that adding or removing a state can shift them too. The
 * object's Toggle_Ansicht decides which controls show and supplies the callbacks for text and
 * unusual pictures. Type and count have to be set before the per-state data, because the setters
 * loop only up to the current count.
 */
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Basis/Dateiwahl.h"
#include "Basis/Dateizugang.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/WertProperty.h"
#include "registry/Registry.h"
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>
#include <algorithm>
#include <memory>

namespace {
constexpr int N = Toggle_Zustaende::MAX_ZUSTAENDE;

// The icons of the state buttons: black shapes on the dialog's background.
wxImage zeichne_Symbol(const wxColour& hintergrund, int art)
{
    // The scaled placeholder serves only as a 50 x 50 canvas; the background rectangle below
    // paints over it. If no graphics context can be made, it is returned as it is.
    wxImage bild = Toggle_Zustaende::Platzhalterbild().Scale(50, 50, wxIMAGE_QUALITY_NORMAL);
    if (!bild.HasAlpha())
        bild.InitAlpha();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(bild));
    if (!gc)
        return bild;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(hintergrund));
    gc->DrawRectangle(0, 0, 50, 50);
    gc->SetPen(*wxBLACK_PEN);
    gc->SetBrush(*wxBLACK_BRUSH);
    // art 0 is an arrow with its tip at x = 5 (left), 1 the same arrow mirrored with its tip at x
    // = 45 (right), 2 a plus and 3 a minus. The constructor's button array relies on this order.
    if (art < 2) {
        const int x_spitze = art == 0 ? 5 : 45, x_ende = art == 0 ? 45 : 5;
        const wxPoint2DDouble p[] = {{double(x_spitze), 25}, {25, 11}, {25, 19}, {double(x_ende), 19},
                                     {double(x_ende), 31}, {25, 31}, {25, 39}, {double(x_spitze), 25}};
        // The eighth point repeats the first, which closes the outline.
        gc->DrawLines(8, p);
    } else {
        gc->DrawRectangle(5, 19, 40, 12);
        // Plus and minus share the horizontal bar; the plus adds an upright one of the same 40 x
        // 12 size, crossing it in the centre at 25, 25.
        if (art == 2)
            gc->DrawRectangle(19, 5, 12, 40);
    }
    // The context writes its drawing back into the image when it is destroyed, so it has to go
    // before bild is returned.
    gc.reset();
    return bild;
}

wxColour zeilenfarbe(bool aktuell, const wxColour& normal)
{
    return aktuell ? wxColour(200, 200, 255) : normal;
}
}  // namespace

Zustandstext MyToggle_Obj_prop::neuer_Text()
{
    Zustandstext t;
    t.Text = uebersetzt("Text");
    return t;
}

MyToggle_Obj_prop::MyToggle_Obj_prop(wxWindow* parent)
    : Toggle_Obj_prop(parent, wxID_ANY, uebersetzt("Eigenschaften"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE)
{
    check_preview->SetValue(true);
    button_prev_state->Enable(false);
    label_state->SetLabel(modell.get_counter());
    label_thresholds->SetLabel(label_thresholds->GetLabel() + ":");

    // All N rows are created once and stay for the life of the dialog; a change of the count only
    // hides, shows and relabels them. Thus value_props[k] is a valid pointer for each state index.
    for (int k = 0; k < N; ++k) {
        auto* zeile = new IntProperty(wxString::Format("%d", k), wxString::Format("%d", k));
        grid_thresholds->Append(zeile);
        zeile->Enable(false);
        zeile->Hide(true);
        zeile->SetAttribute("Max", 32000L);
        zeile->SetAttribute("Min", -32000L);
        // Comes after Max and Min are set, since the validator has to reflect these limits.
        zeile->update_Validator();
        value_props[k] = zeile;
        state_images[k] = Toggle_Zustaende::Platzhalterbild();
        state_texts[k] = neuer_Text();
    }
    // The model's labels of two states with threshold 0.
    value_props[0]->SetLabel(modell.get_label(0));
    value_props[1]->SetLabel(modell.get_label(1));
    value_props[0]->Hide(false);
    value_props[1]->Hide(false);
    // Two states need one threshold, so only row 0 can be edited; row 1 is the last state and has
    // no upper limit to enter.
    value_props[0]->Enable(true);
    value_props[0]->set_Wert(0);

    dummy_prop = new IntProperty(wxPG_LABEL, "dummy");
    dummy_prop->Hide(true);
    grid_thresholds->Append(dummy_prop);
    // Both digital rows carry the same label, so they are told apart by their names "AUS" and
    // "EIN"; names within a property grid should be unique.
    digital_prop_off = new wxStringProperty(Toggle_Zustaende::get_digital_label(), "AUS");
    digital_prop_on = new wxStringProperty(Toggle_Zustaende::get_digital_label(), "EIN");
    grid_thresholds->Append(digital_prop_off);
    grid_thresholds->Append(digital_prop_on);
    digital_prop_off->SetValue(uebersetzt("Nein/Aus"));
    digital_prop_on->SetValue(uebersetzt("Ja/Ein"));
    for (wxPGProperty* p : {digital_prop_off, digital_prop_on}) {
        p->Enable(false);
        p->Hide(true);
    }
    // Kept as the normal row colour, to which update_value_grid returns a row that is no longer
    // current.
    grid_background = grid_thresholds->GetCellBackgroundColour();
    const int hoehe = 2 * grid_thresholds->GetRowHeight() + 2;
    grid_thresholds->SetMinSize(wxSize(grid_thresholds->GetMinSize().x, hoehe));
    grid_thresholds->SetMaxSize(wxSize(-1, hoehe));

    const wxColour hintergrund = GetBackgroundColour();
    // The order matches the art numbers of zeichne_Symbol: left arrow, right arrow, plus, minus.
    wxBitmapButton* knoepfe[4] = {button_prev_state, button_next_state, button_add_state, button_remove_state};
    for (int i = 0; i < 4; ++i) {
        button_icons[i] = zeichne_Symbol(hintergrund, i);
        knoepfe[i]->SetBitmap(wxBitmap(button_icons[i]));
        knoepfe[i]->SetMinSize(knoepfe[i]->GetBestSize());
    }
    button_remove_state->Enable(false);
    passe_Splitter_an();
    bitmap_image->SetMinSize(wxSize(250, 250));
    bitmap_text->SetMinSize(wxSize(250, 50));
    update_preview();
    Layout();
    Fit();
}

MyToggle_Obj_prop::~MyToggle_Obj_prop() = default;

void MyToggle_Obj_prop::passe_Splitter_an()
{
    // Columns are fitted to the labels first, then the splitter moves as far left as the labels
    // allow. Needed again whenever labels change.
    grid_thresholds->FitColumns();
    grid_thresholds->SetSplitterLeft(false);
}

void MyToggle_Obj_prop::set_typ(int t)
{
    // The handlers ignore their event, so an empty one is enough to reuse them for a type set by
    // code.
    wxCommandEvent e;
    if (t == 0) {
        radio_analog->SetValue(true);
        on_analog(e);
    } else {
        radio_digital->SetValue(true);
        on_digital(e);
    }
}

int MyToggle_Obj_prop::get_typ() const
{
    return radio_analog->GetValue() ? 0 : 1;
}

void MyToggle_Obj_prop::set_anz(unsigned value)
{
    // Compared while still unsigned, so a huge value is rejected before the conversion to int
    // could make it negative. Counts outside 2 to N leave the dialog unchanged.
    if (value < 2 || value > unsigned(N))
        return;
    modell.set_anz(int(value));
    update_value_grid();
}

void MyToggle_Obj_prop::set_preview(unsigned p)
{
    // State indices run from 0 to 9; anything higher is ignored. The check box follows at the next
    // update_preview, for instance from set_dialog_art.
    if (p <= 9)
        modell.set_preview(int(p));
}

void MyToggle_Obj_prop::set_can_bez(const wxString& name)
{
    label_can_bez->SetLabel(name);
}

void MyToggle_Obj_prop::set_values(const int* tabelle)
{
    modell.set_values(tabelle);
    update_value_grid();
}

void MyToggle_Obj_prop::set_image_paths(const wxString* pfade)
{
    // pfade must hold at least get_anz() entries, as no length is passed along.
    for (int k = 0; k < modell.get_anz(); ++k)
        image_paths[k] = pfade[k];
}

void MyToggle_Obj_prop::set_images(const std::vector<std::vector<unsigned char>>& bytes)
{
    // The list may be shorter than the count; states beyond its end keep their picture, as do
    // those with an empty entry.
    for (int k = 0; k < modell.get_anz() && size_t(k) < bytes.size(); ++k) {
        if (bytes[size_t(k)].empty())
            continue;
        wxMemoryInputStream strom(bytes[size_t(k)].data(), bytes[size_t(k)].size());
        read_state_image(strom, state_images[k]);
    }
}

void MyToggle_Obj_prop::read_state_image(wxInputStream& stream, wxImage& bild) const
{
    // The whole stream is collected first because two readers may need the same bytes: if the
    // toolkit fails, lies_Bild starts again from the beginning.
    std::vector<unsigned char> bytes;
    {
        unsigned char block[4096];
        while (stream.IsOk() && !stream.Eof()) {
            stream.Read(block, sizeof block);
            const size_t n = stream.LastRead();
            if (n == 0)
                break;
            bytes.insert(bytes.end(), block, block + n);
        }
    }
    // Drops the old picture, so that IsOk() below speaks only for this load and not for what bild
    // held before.
    bild = wxImage();
    if (!bytes.empty()) {
        // Keeps the toolkit from reporting an unknown format to the user, since the object's own
        // reader may still succeed.
        wxLogNull still;
        wxMemoryInputStream strom(bytes.data(), bytes.size());
        bild.LoadFile(strom, wxBITMAP_TYPE_ANY);
    }
    // The callback's return value is not used; whether bild is valid afterwards decides about the
    // placeholder.
    if (!bild.IsOk() && ansicht.lies_Bild && !bytes.empty())
        ansicht.lies_Bild(bytes, bild);
    if (!bild.IsOk())
        bild = Toggle_Zustaende::Platzhalterbild();
}

void MyToggle_Obj_prop::set_dialog_art(const Toggle_Ansicht& art)
{
    // Replaces the previous description completely; a callback left null switches off its feature,
    // because each use checks the pointer first.
    ansicht = art;
    button_load_image->Show(art.bild);
    bitmap_image->Show(art.bild);
    bitmap_text->Show(art.text);
    button_text_props->Show(art.text);
    label_link->Show(art.link);
    choice_link->Show(art.link);
    check_preview->Show(art.vorschau);
    update_preview();
    Layout();
    Fit();
}

void MyToggle_Obj_prop::set_dialog_mode_link()
{
    Toggle_Ansicht art;
    art.modus = 3;
    art.link = true;
    art.vorschau = false;
    set_dialog_art(art);
}

void MyToggle_Obj_prop::update_buttons()
{
    button_prev_state->Enable(modell.can_prev());
    button_next_state->Enable(modell.can_next());
    button_add_state->Enable(modell.can_add());
    button_remove_state->Enable(modell.can_remove());
}

void MyToggle_Obj_prop::update_value_grid()
{
    // Runs before any row is filled, so labels and thresholds are taken from the corrected model.
    modell.korrigiere();
    const int n = modell.get_anz();
    for (int k = 0; k < N; ++k) {
        if (k < n)
            value_props[k]->SetLabel(modell.get_label(k));
        // n states have n - 1 thresholds. With n = 3, rows 0 and 1 get numbers, row 2 is left
        // blank as the last state, and rows 3 to 9 keep their content.
        if (k < n - 1)
            value_props[k]->set_Wert(int(modell.get_value(k)));
        else if (k == n - 1)
            value_props[k]->SetValueToUnspecified();
    }
    int sichtbar = 0;
    const int c = modell.get_current();
    for (int k = 0; k < N; ++k)
        if (!value_props[k]->HasFlag(wxPG_PROP_HIDDEN)) {
            ++sichtbar;
            grid_thresholds->SetPropertyBackgroundColour(value_props[k],
                                                         zeilenfarbe(!modell.is_digital() && k == c, grid_background));
        }
    // on_digital has hidden the threshold rows, so the two fixed rows are what counts here; state
    // 0 highlights the off row, state 1 the on row.
    if (modell.is_digital()) {
        sichtbar += 2;
        grid_thresholds->SetPropertyBackgroundColour(digital_prop_off, zeilenfarbe(c == 0, grid_background));
        grid_thresholds->SetPropertyBackgroundColour(digital_prop_on, zeilenfarbe(c == 1, grid_background));
    }
    const int hoehe = sichtbar * grid_thresholds->GetRowHeight() + 2;
    grid_thresholds->SetMinSize(wxSize(grid_thresholds->GetMinSize().x, hoehe));
    grid_thresholds->SetMaxSize(wxSize(-1, hoehe));
    if (!modell.is_digital())
        for (int k = 0; k < n; ++k) {
            value_props[k]->Enable(modell.is_row_editable(k));
            value_props[k]->Hide(false);
        }
    Layout();
    Fit();
    passe_Splitter_an();
}

void MyToggle_Obj_prop::update_preview()
{
    const int c = modell.get_current();
    // The tick means "the current state is the preview state", so it changes while the user steps
    // through the states.
    check_preview->SetValue(modell.get_preview() == c);
    label_state->SetLabel(modell.get_counter());
    const double scale = GetContentScaleFactor();
    if (ansicht.bild) {
        wxBitmap bmp;
        // The bitmap has real pixels: at scale 2 GetSize() gives 500 x 500, and the picture is
        // scaled to that size instead of to 250 x 250.
        bmp.CreateWithDIPSize(wxSize(250, 250), scale);
        {
            // The inner block ends the DC's life and so releases the bitmap before SetBitmap uses
            // it.
            wxMemoryDC dc(bmp);
            dc.SetBackground(wxBrush(GetBackgroundColour()));
            dc.Clear();
            if (state_images[c].IsOk()) {
                const wxSize px = bmp.GetSize();
                dc.DrawBitmap(wxBitmap(state_images[c].Scale(px.x, px.y, wxIMAGE_QUALITY_NORMAL)), 0, 0, true);
            }
        }
        bitmap_image->SetBitmap(bmp);
    }
    if (ansicht.text && ansicht.zeichne_Text)
        bitmap_text->SetBitmap(ansicht.zeichne_Text(state_texts[c], scale, GetBackgroundColour()));
    if (ansicht.link) {
        const int ziel = state_links[c].Ziel;
        // Ziel counts pages from 1, the choice from 0: Ziel 3 selects entry 2. Values below 1 or
        // past the last page select nothing.
        choice_link->SetSelection(ziel >= 1 && unsigned(ziel) <= choice_link->GetCount() ? ziel - 1 : wxNOT_FOUND);
    }
}

void MyToggle_Obj_prop::nach_Zustandswechsel()
{
    update_buttons();
    update_value_grid();
    update_preview();
}

// Empty and without Skip(), so a key that arrives here counts as handled and goes no further.
void MyToggle_Obj_prop::on_key_down(wxKeyEvent&) {}

void MyToggle_Obj_prop::on_analog(wxCommandEvent&)
{
    radio_analog->SetValue(true);
    radio_digital->SetValue(false);
    modell.set_analog();
    digital_prop_off->Hide(true);
    digital_prop_on->Hide(true);
    // Rows are shown before update_value_grid runs, because it counts the rows without the hidden
    // flag to find the grid's height.
    for (int k = 0; k < modell.get_anz(); ++k)
        value_props[k]->Hide(false);
    button_add_state->Show(true);
    button_remove_state->Show(true);
    button_remove_state->Enable(modell.can_remove());
    button_add_state->Enable(modell.can_add());
    button_prev_state->Enable(false);
    button_next_state->Enable(true);
    update_value_grid();
    update_preview();
}

void MyToggle_Obj_prop::on_digital(wxCommandEvent&)
{
    radio_digital->SetValue(true);
    radio_analog->SetValue(false);
    modell.set_digital();
    digital_prop_off->Hide(false);
    digital_prop_on->Hide(false);
    button_prev_state->Enable(false);
    button_next_state->Enable(true);
    // Digital objects have two fixed states, so adding and removing are taken away altogether;
    // on_analog brings the buttons back.
    button_add_state->Show(false);
    button_remove_state->Show(false);
    for (int k = 0; k < N; ++k)
        value_props[k]->Hide(true);
    update_value_grid();
    update_preview();
}

void MyToggle_Obj_prop::verschiebe(int nach, int von)
{
    // Copies the content of one state over another; the source keeps its own until neu, frei or
    // another copy overwrites it. A new per-state array that should travel with its state needs a
    // line here.
    state_texts[nach] = state_texts[von];
    state_images[nach] = state_images[von];
    image_paths[nach] = image_paths[von];
    state_links[nach] = state_links[von];
}

void MyToggle_Obj_prop::neu(int k)
{
    // Resets all four fields, so a new state doesn't inherit the path or link of one that used
    // this index earlier.
    state_texts[k] = neuer_Text();
    state_images[k] = Toggle_Zustaende::Platzhalterbild();
    image_paths[k].clear();
    state_links[k] = Zustandslink();
}

void MyToggle_Obj_prop::frei(int k)
{
    state_texts[k] = neuer_Text();
    state_images[k] = Toggle_Zustaende::Platzhalterbild();
}

void MyToggle_Obj_prop::on_remove_state(wxCommandEvent&)
{
    if (!modell.remove_state(this))
        return;
    // n is already the reduced count. Going from 4 states to 3, row 2 becomes the last one and
    // loses its threshold, and row 3 disappears. This precedes the refresh, which counts visible
    // rows.
    const int n = modell.get_anz();
    value_props[n - 1]->SetValueToUnspecified();
    value_props[n - 1]->Enable(false);
    value_props[n]->Enable(false);
    value_props[n]->Hide(true);
    nach_Zustandswechsel();
}

void MyToggle_Obj_prop::on_add_state(wxCommandEvent&)
{
    if (!modell.add_state(this))
        return;
    // The reverse of removal: going from 3 states to 4, row 2 stops being the last and can be
    // edited, while row 3 appears without a threshold.
    const int n = modell.get_anz();
    value_props[n - 2]->Enable(true);
    value_props[n - 1]->Hide(false);
    value_props[n - 1]->Enable(false);
    nach_Zustandswechsel();
}

void MyToggle_Obj_prop::on_prev_state(wxCommandEvent&)
{
    if (!modell.prev())
        return;
    nach_Zustandswechsel();
    // After a step back there is a state ahead again, so this button is enabled.
    button_next_state->Enable(true);
}

void MyToggle_Obj_prop::on_next_state(wxCommandEvent&)
{
    if (!modell.next())
        return;
    nach_Zustandswechsel();
    button_prev_state->Enable(true);
}

void MyToggle_Obj_prop::on_preview_check(wxCommandEvent&)
{
    // The box works like a radio button across the states: ticking it moves the preview to the
    // current state, while unticking is undone, so that there is no moment without a preview
    // state.
    if (check_preview->GetValue())
        modell.take_preview();
    else
        check_preview->SetValue(true);
}

void MyToggle_Obj_prop::on_load_image(wxCommandEvent&)
{
    wxString muster = "*.bmp;*.jpg;*.jpeg;*.png;*.svg";
    if (ansicht.gif)
        muster += ";*.gif";
    const int c = modell.get_current();
    wxFileDialog dlg(this, uebersetzt("Bild auswählen"), image_paths[c], wxEmptyString, Dateifilter(muster),
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() != wxID_OK)
        return;
    const wxString pfad = dlg.GetPath();
    // Set only after the file dialog was confirmed; cancelling leaves path, picture and flag as
    // they were.
    image_changed[c] = true;
    Registry().write_string("lastHintergrundPfad", wxFileName(pfad).GetPath());
    // Read through the regular-file check: a FIFO chosen as picture would block the dialog.
    std::string inhalt;
    lies_Datei(pfad, inhalt);
    wxMemoryInputStream strom(inhalt.data(), inhalt.size());
    wxImage bild;
    read_state_image(strom, bild);
    image_paths[c] = pfad;
    // Stretched to a square whatever its proportions: a 500 x 250 picture is halved in width only.
    // An empty inhalt yields the placeholder from read_state_image.
    state_images[c] = bild.Scale(250, 250, wxIMAGE_QUALITY_NORMAL);
    update_preview();
}

void MyToggle_Obj_prop::on_link_choice(wxCommandEvent&)
{
    const int wahl = choice_link->GetSelection();
    // Inverse of the mapping in update_preview: entry 0 is stored as Ziel 1, no selection as -1.
    state_links[modell.get_current()].Ziel = wahl == wxNOT_FOUND ? -1 : wahl + 1;
}

void MyToggle_Obj_prop::on_text_props(wxCommandEvent&)
{
    // The callback edits the stored text in place, so the redraw below picks up the change without
    // copying anything back.
    if (ansicht.text && ansicht.bearbeite_Text)
        ansicht.bearbeite_Text(state_texts[modell.get_current()]);
    update_preview();
}

void MyToggle_Obj_prop::on_grid_wheel(wxMouseEvent&) {}

void MyToggle_Obj_prop::on_grid_changed(wxPropertyGridEvent& event)
{
    wxPGProperty* p = event.GetProperty();
    // Only threshold rows reach the model; a change in another row matches no entry. The refresh
    // afterwards shows the value as the model corrected it, together with the labels.
    for (int k = 0; k < N; ++k)
        if (p && p == value_props[k])
            modell.set_value(k, value_props[k]->get_Wert());
    update_value_grid();
}
