/*
 * Reads a settings string as a whole decimal number and casts it to the 32-bit target, which stays
 * untouched when the text is empty or no number.
 */
#include "Objekt/Formatzahl.h"
#include "registry/Registry.h"

namespace {
template <class T>
bool lies(Registry& reg, const wxString& key, T& ziel)
{
    const wxString v = reg.read_string(key);
    long n = 0;
    if (v.empty() || !v.ToLong(&n, 10))
        return false;
    ziel = T(n);
    return true;
}
}  // namespace

bool lies_Formatzahl(Registry& reg, const wxString& key, int32_t& ziel)
{
    return lies(reg, key, ziel);
}

bool lies_Formatzahl(Registry& reg, const wxString& key, uint32_t& ziel)
{
    return lies(reg, key, ziel);
}
