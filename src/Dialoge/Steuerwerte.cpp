#include "Dialoge/Steuerwerte.h"
#include <algorithm>
#include <numeric>

// ---- Listenwert ----

Listenwert::Listenwert(wxChoice* c, std::vector<int> werte, int rueckfall)
    : choice(c), Werte(std::move(werte)), Rueckfall(rueckfall)
{
}

int Listenwert::index_von(int wert) const
{
    const auto it = std::find(Werte.begin(), Werte.end(), wert);
    return it == Werte.end() ? -1 : int(it - Werte.begin());
}

void Listenwert::set(int wert)
{
    const int i = index_von(wert);
    choice->SetSelection(i >= 0 ? i : Rueckfall >= 0 ? Rueckfall : wxNOT_FOUND);
    gesetzt = wert;
    gesetzt_ohne_Eintrag = i < 0;
}

int Listenwert::get() const
{
    const int i = choice->GetSelection();
    if (gesetzt_ohne_Eintrag && (i < 0 || i == Rueckfall))
        return gesetzt;
    if (i >= 0 && size_t(i) < Werte.size())
        return Werte[size_t(i)];
    return -1;
}

std::vector<int> Listenindizes(int n)
{
    std::vector<int> v(size_t(std::max(n, 0)));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// ---- Ankreuzwert ----

Ankreuzwert::Ankreuzwert(wxCheckBox* b, int an, int aus)
    : box(b), An(an), Aus(aus), gesetzt(b->GetValue() ? an : aus), gezeigt(b->GetValue())
{
}

void Ankreuzwert::set(int wert, bool angekreuzt)
{
    box->SetValue(angekreuzt);
    gesetzt = wert;
    gezeigt = angekreuzt;
}

int Ankreuzwert::get() const
{
    if (!geaendert())
        return gesetzt;
    return box->GetValue() ? An : Aus;
}

bool Ankreuzwert::geaendert() const
{
    return box->GetValue() != gezeigt;
}
