#include "Dialoge/Mypm_prop.h"
#include "Basis/Dezimalzahl.h"
#include "Basis/uebersetzt.h"
#include "Dialoge/WertProperty.h"
#include <initializer_list>

namespace {
constexpr double GRENZE = 32000.0;
constexpr double ABSTAND = 0.00001;

void set_Bereich_Mypm_prop(FloatProperty* p, double min, double max)
{
    p->SetAttribute(wxPG_ATTR_MIN, min);
    p->SetAttribute(wxPG_ATTR_MAX, max);
}
}  // namespace

Mypm_prop::Mypm_prop(wxWindow* parent)
    : pm_prop(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    label_Bez_CAN_Value->SetLabel(wxString());
    label_Bez_CAN_Value->Hide();
    line_separator->Hide();
    choice_set_add->Clear();
    choice_set_add->Append(uebersetzt("Plus oder Minus"));
    choice_set_add->Append(uebersetzt("Wert"));

    FloatProperty** rows[] = {&prop_Value, &prop_Min, &prop_Max};
    const char* const labels[] = {wxTRANSLATE("Wert"), wxTRANSLATE("Untergrenze"), wxTRANSLATE("Obergrenze")};
    for (size_t i = 0; i < 3; ++i) {
        auto* p = new FloatProperty(uebersetzt(labels[i]), wxString::FromUTF8(labels[i]));
        set_Bereich_Mypm_prop(p, -GRENZE, GRENZE);
        p->update_Validator();
        grid_values->Append(p);
        *rows[i] = p;
    }
    const int hoehe = 3 * grid_values->GetRowHeight() + 2;
    grid_values->SetMinSize(wxSize(-1, hoehe));
    grid_values->SetMaxSize(wxSize(-1, hoehe));
    Layout();
    GetSizer()->Fit(this);
}

void Mypm_prop::Update()
{
    prop_Min->Enable(check_Min->GetValue());
    prop_Max->Enable(check_Max->GetValue());
    update_ranges();
    update_mode();
    Layout();
    GetSizer()->Fit(this);
}

void Mypm_prop::update_ranges()
{
    double unten = 0, oben = 0;
    const bool mit_unten = check_Min->GetValue() && lies_Dezimalzahl(prop_Min->get_Wert(), unten);
    const bool mit_oben = check_Max->GetValue() && lies_Dezimalzahl(prop_Max->get_Wert(), oben);
    prop_Max->SetAttribute(wxPG_ATTR_MIN, mit_unten ? unten + ABSTAND : -GRENZE);
    prop_Min->SetAttribute(wxPG_ATTR_MAX, mit_oben ? oben - ABSTAND : GRENZE);
    prop_Min->update_Validator();
    prop_Max->update_Validator();
}

void Mypm_prop::update_mode()
{
    const bool plus_minus = choice_set_add->GetSelection() == 0;
    for (wxWindow* w : std::initializer_list<wxWindow*>{check_raster, check_rotate, check_Min, check_Max, label_raster,
                                                        label_rotate, label_Min, label_Max})
        w->Enable(plus_minus);
    prop_Min->Enable(plus_minus && check_Min->GetValue());
    prop_Max->Enable(plus_minus && check_Max->GetValue());
}

int Mypm_prop::get_useMinMax() const
{
    const bool unten = check_Min->GetValue(), oben = check_Max->GetValue();
    return unten && oben ? 3 : oben ? 2 : unten ? 1 : 0;
}

void Mypm_prop::set_useMinMax(int use)
{
    if (use < 0 || use > 3)
        return;
    check_Min->SetValue((use & 1) != 0);
    check_Max->SetValue((use & 2) != 0);
}

void Mypm_prop::on_mode_choice(wxCommandEvent&)
{
    update_mode();
}

void Mypm_prop::on_min_check(wxCommandEvent&)
{
    prop_Min->Enable(check_Min->GetValue());
    update_ranges();
}

void Mypm_prop::on_max_check(wxCommandEvent&)
{
    prop_Max->Enable(check_Max->GetValue());
    update_ranges();
}

void Mypm_prop::on_grid_wheel(wxMouseEvent& event)
{
    // The event is consumed so that the grid does not scroll.
    auto* p = dynamic_cast<FloatProperty*>(grid_values->GetSelection());
    if (!p)
        return;
    double wert = 0;
    if (!lies_Dezimalzahl(p->get_Wert(), wert))
        return;
    const double summe = wert + (event.GetWheelRotation() > 0 ? 1.0 : -1.0);
    if (summe < p->get_Min() || summe > p->get_Max())
        return;
    grid_values->ChangePropertyValue(p, wxVariant(wxString::FromCDouble(double(float(summe)))));
}

void Mypm_prop::on_grid_changed(wxPropertyGridEvent&)
{
    update_ranges();
}

void Mypm_prop::on_ok(wxCommandEvent&)
{
    // As the toolkit's own OK: validating the windows takes what is typed
    // into the grid's open row.
    if (Validate())
        EndModal(wxID_OK);
}
