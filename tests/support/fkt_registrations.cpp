/*
 * Copies the registrations under a fixed set of keys in the constructor and writes them back in
 * the destructor; each_key sets the keys for both. The remove functions are static and save
 * nothing, so what they take out comes back only through a snapshot made before, and only for keys
 * in that set.
 */
#include "support/fkt_registrations.h"

namespace hvtest {
namespace {
// Program classes are registered by program numbers rounded to 16; function classes
// by function number; inputs and external inputs under key 0.
constexpr int PROGRAMM_MIN = -65536, PROGRAMM_MAX = 65536;
constexpr int FUNKTION_MIN = -256, FUNKTION_MAX = 256;

template <class F>
void each_key(F f)
{
    // Both bounds are multiples of 16, so the steps meet 0 and both ends exactly.
    for (int k = PROGRAMM_MIN; k <= PROGRAMM_MAX; k += 16)
        f(FKT_Klassen::PROGRAMM, k);
    for (int k = FUNKTION_MIN; k <= FUNKTION_MAX; ++k)
        f(FKT_Klassen::FUNKTION, k);
    f(FKT_Klassen::EINGANG, 0);
    f(FKT_Klassen::EXT_EINGANG, 0);
}
}

RegistrationSnapshot::RegistrationSnapshot()
{
    each_key([this](FKT_Klassen::Sorte s, int k) {
        if (FKT_Erzeuger e = FKT_Klassen::finde(s, k))
            saved_[{s, k}] = e;
    });
    output_ = FKT_Klassen::finde_Ausgang();
}

RegistrationSnapshot::~RegistrationSnapshot()
{
    each_key([this](FKT_Klassen::Sorte s, int k) {
        auto it = saved_.find({s, k});
        // A key without a saved entry had no class at the start, so one registered since is taken
        // out again.
        if (it != saved_.end())
            FKT_Klassen::registriere(s, k, it->second);
        else
            FKT_Klassen::entferne(s, k);
    });
    if (output_)
        FKT_Klassen::registriere_Ausgang(output_);
    else
        FKT_Klassen::entferne_Ausgang();
}

void RegistrationSnapshot::remove_programs()
{
    for (int k = PROGRAMM_MIN; k <= PROGRAMM_MAX; k += 16)
        FKT_Klassen::entferne(FKT_Klassen::PROGRAMM, k);
}

void RegistrationSnapshot::remove_functions(int von, int bis)
{
    for (int k = von; k <= bis; ++k)
        FKT_Klassen::entferne(FKT_Klassen::FUNKTION, k);
}

}  // namespace hvtest
