#include "Objekt/Formatzahl.h"
#include "registry/Registry.h"

namespace {
bool lies_long(Registry& reg, const wxString& key, long& n)
{
    const wxString v = reg.read_string(key);
    return !v.empty() && v.ToLong(&n, 10);
}
}  // namespace

bool lies_Formatzahl(Registry& reg, const wxString& key, int32_t& ziel)
{
    long n = 0;
    if (!lies_long(reg, key, n))
        return false;
    ziel = int32_t(n);
    return true;
}

bool lies_Formatzahl(Registry& reg, const wxString& key, uint32_t& ziel)
{
    long n = 0;
    if (!lies_long(reg, key, n))
        return false;
    ziel = uint32_t(n);
    return true;
}
