// The program's way to the cipher functions: its module, opened at the first use.
#include "Verschlusselung/Krypto.h"
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const FEHLT = "the module hv_krypto.so is not installed with the program";

void melde(const std::string& was)
{
    std::fprintf(stderr, "HV-Vazarizi: %s\n", was.c_str());
    std::fflush(stderr);
}

// Ends the program as the dynamic loader ends one whose library is missing.
[[noreturn]] void ende(const std::string& was)
{
    melde(was);
    std::_Exit(127);
}

const Kryptotafel* aus_dem_Modul()
{
    const std::string pfad = kryptomodul_pfad();
    if (pfad.empty())
        ende(FEHLT);
    // Its names stay its own, and it binds nothing of the program's. Its own
    // libraries are searched first: crypto++'s 8,000 references to itself
    // then do not pass the program's ninety libraries each (49 M instructions
    // against 11 M). The address and thread sanitizers refuse that order;
    // their trees take the plain one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int eigene_zuerst = 0;
#else
    constexpr int eigene_zuerst = RTLD_DEEPBIND;
#endif
    void* modul = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL | eigene_zuerst);
    if (!modul)
        ende("cannot load " + pfad + ": " + ::dlerror());
    using Tafelgeber = const Kryptotafel* (*)(unsigned);
    const auto geber = reinterpret_cast<Tafelgeber>(::dlsym(modul, "hv_kryptotafel"));
    const Kryptotafel* tafel = geber ? geber(KRYPTO_FASSUNG) : nullptr;
    if (!tafel || tafel->fassung != KRYPTO_FASSUNG || tafel->groesse != sizeof(Kryptotafel))
        ende(pfad + " is not the module of this program's version");
    return tafel;
}

}  // namespace

bool Kryptomodul_vorhanden()
{
    if (!kryptomodul_pfad().empty())
        return true;
    melde(FEHLT);
    return false;
}

const Kryptotafel& krypto()
{
    static const Kryptotafel* const tafel = aus_dem_Modul();
    return *tafel;
}
