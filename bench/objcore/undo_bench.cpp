// Cost of the snapshot undo of a page: one snapshot (a deep copy of every
// object), one undo and redo, and one step once the history is full (copy
// plus freeing the oldest snapshot), for pages of 50, 200 and 500 objects.
#include "../benchmarklauf.h"
#include <wx/init.h>
#include "Objekt/Aenderung.h"
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Seitenschnittstelle.h"
#include "Objekt/Text_attributes.h"

namespace {

// A value object as the device families have them: rectangle, names, a text
// part and a bus address.
class Wertobjekt : public Objekt, public Text_Basis_Qztech, public CAN_attributes
{
public:
    Objekt* clone() override { return new Wertobjekt(*this); }
    void save_xml(XmlZiel e, bool t, const wxString& p, Vorlagendaten* v) override
    {
        Objekt::save_xml(e, t, p, v);
    }
    void load_xml(XmlKnoten e, const wxString& p, bool f, Objekt_Ladekontext* k) override
    {
        Objekt::load_xml(e, p, f, k);
    }
    void scatter(Objektpuffer& b) override { Objekt::scatter(b); }
    void gather(const Objektpuffer& b, size_t& c) override { Objekt::gather(b, c); }
};

class Seite : public Seitenschnittstelle
{
public:
    Objektliste* aktuell = new Objektliste(this);
    ~Seite() override
    {
        aktuell->clear_all();
        delete aktuell;
    }
    Objektliste* get_aktuelle_Liste() const override { return aktuell; }
    void set_aktuelle_Liste(Objektliste* l) override { aktuell = l; }
    void finish_Edit() override {}
    int check_element_supported(Objekt*&) override { return 1; }
    void apply_Format() override {}
    ObjVerzSchnittstelle* get_ObjVerz_Model() const override { return nullptr; }
};

void fill(Seite& s, int n)
{
    for (int i = 0; i < n; ++i) {
        auto* o = new Wertobjekt();
        o->x_l = (i % 20) * 24;
        o->y_o = (i / 20) * 20;
        o->x_r = o->x_l + 20;
        o->y_u = o->y_o + 16;
        o->Bezeichnung = wxString::Format("Vorlauftemperatur Heizkreis %d", i);
        o->simple_bez = wxString::Format("VL HK%d", i);
        o->Text = "45.5";
        o->NachText = wxString::FromUTF8("\xC2\xB0" "C");
        o->can_knoten = 1;
        o->can_index = 0x2000 + i;
        s.aktuell->add_Objekt(o, false);
    }
}

// One step as a command files it: told once, then done.
void schritt(Seite& s)
{
    Aenderung aenderung(s.aktuell);
    aenderung.vorher();
    aenderung.fertig();
}

void BM_Snapshot(benchmark::State& state)
{
    Seite s;
    fill(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        schritt(s);
        state.PauseTiming();
        s.aktuell->clear_Undo();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_UndoRedo(benchmark::State& state)
{
    Seite s;
    fill(s, static_cast<int>(state.range(0)));
    schritt(s);
    for (auto _ : state) {
        s.aktuell->undo();
        s.aktuell->redo();
    }
    state.SetComplexityN(state.range(0));
}

void BM_StepWithFullHistory(benchmark::State& state)
{
    Seite s;
    fill(s, static_cast<int>(state.range(0)));
    for (int i = 0; i < Objektliste::get_max_Undo_Schritte(); ++i)
        schritt(s);
    for (auto _ : state)
        schritt(s);
    state.SetComplexityN(state.range(0));
}

}

BENCHMARK(BM_Snapshot)->Arg(50)->Arg(200)->Arg(500)->Complexity(benchmark::oN);
BENCHMARK(BM_UndoRedo)->Arg(50)->Arg(200)->Arg(500)->Complexity(benchmark::o1);
BENCHMARK(BM_StepWithFullHistory)->Arg(50)->Arg(200)->Arg(500)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    hvbench::laufe_Benchmarks();
    benchmark::Shutdown();
    return hvbench::ende_mit_Fehlschlaegen();
}
