#include "Verschlusselung/Krypto.h"
#include <limits.h>
#include <unistd.h>

// The build names the installed place (CMakeLists.txt); a build that links
// the functions in (the fuzz targets) never looks for the module.
#ifndef HV_KRYPTOMODUL_INSTALLIERT
#define HV_KRYPTOMODUL_INSTALLIERT "../lib/hv-vazarizi/hv_krypto.so"
#endif

namespace {

constexpr const char* MODULNAME = "hv_krypto.so";

bool gibt_es(const std::string& pfad)
{
    return ::access(pfad.c_str(), F_OK) == 0;
}

std::string programmordner()
{
    char pfad[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0)
        return std::string();
    const std::string p(pfad, size_t(n));
    const size_t schraeg = p.rfind('/');
    return schraeg == std::string::npos ? std::string() : p.substr(0, schraeg);
}

}  // namespace

std::string kryptomodul_pfad(const std::string& ordner, const char* installiert)
{
    if (ordner.empty())
        return std::string();
    for (const std::string& pfad : {ordner + "/" + MODULNAME, ordner + "/" + installiert})
        if (gibt_es(pfad))
            return pfad;
    return std::string();
}

std::string kryptomodul_pfad()
{
    return kryptomodul_pfad(programmordner(), HV_KRYPTOMODUL_INSTALLIERT);
}

void fuelle_zufaellig(uint8_t* ziel, size_t n)
{
    krypto().zufall(ziel, n);
}

void calc_SHA256(const uint8_t* daten, size_t laenge, uint8_t ausgabe[32])
{
    const Bytestueck stueck{daten, laenge};
    krypto().sha256(&stueck, 1, ausgabe);
}
