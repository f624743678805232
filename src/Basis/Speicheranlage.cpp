#include "Basis/Speicheranlage.h"

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

extern char** environ;

namespace speicheranlage {

namespace {

constexpr std::uintptr_t SEITE_2M = std::uintptr_t(2) << 20;
// glibc's top pad when nobody sets one.
constexpr int TOP_PAD_VORGABE = 128 * 1024;
// Small enough to come from the heap, not from a mapping of its own.
constexpr std::size_t BLOCK = 60000;

bool angelegt = false;

std::uintptr_t heap_ende()
{
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
}

}  // namespace

std::string modus_aus(const std::string& enabled_datei)
{
    const auto auf = enabled_datei.find('[');
    if (auf == std::string::npos)
        return {};
    const auto zu = enabled_datei.find(']', auf);
    if (zu == std::string::npos)
        return {};
    return enabled_datei.substr(auf + 1, zu - auf - 1);
}

bool modus_erlaubt(const std::string& modus)
{
    return modus == "always" || modus == "madvise";
}

bool allocator_vom_Benutzer(const char* const* umgebung)
{
    for (; umgebung && *umgebung; ++umgebung) {
        const char* e = *umgebung;
        if (std::strncmp(e, "GLIBC_TUNABLES=", 15) == 0 && std::strstr(e, "glibc.malloc."))
            return true;
        if (std::strncmp(e, "MALLOC_", 7) == 0) {
            const char* gleich = std::strchr(e, '=');
            if (gleich && gleich - e > 8 && gleich[-1] == '_')
                return true;
        }
    }
    return false;
}

namespace {

// The heap grown by vorrat in one step and the step marked for 2 MiB pages.
bool heap_in_grossen_Seiten(std::size_t vorrat)
{
    if (vorrat > std::size_t(INT32_MAX))
        vorrat = std::size_t(INT32_MAX) & ~(SEITE_2M - 1);
    if (mallopt(M_TOP_PAD, static_cast<int>(vorrat)) != 1)
        return false;

    // Blocks from the top until the heap has grown: with the pad, the first
    // growth is the whole step. A few blocks at most (the top is small at start).
    const std::uintptr_t vorher = heap_ende();
    void* bloecke[8];
    int n = 0;
    while (n < 8 && heap_ende() == vorher) {
        bloecke[n] = std::malloc(BLOCK);
        if (!bloecke[n])
            break;
        ++n;
    }
    for (int i = 0; i < n; ++i)
        std::free(bloecke[i]);

    const std::uintptr_t nachher = heap_ende();
    // Marked from the first whole 2 MiB page the step brought; what lies
    // before it is already in use.
    const std::uintptr_t von = (vorher + SEITE_2M - 1) & ~(SEITE_2M - 1);
    if (nachher < vorher + vorrat / 2 || nachher <= von + SEITE_2M) {
        // The heap could not grow that far (or it is not the one malloc
        // uses): back to the ordinary step.
        mallopt(M_TOP_PAD, TOP_PAD_VORGABE);
        return false;
    }
    const std::uintptr_t bis = nachher & ~(SEITE_2M - 1);
    return ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE) == 0;
}

}  // namespace

Ergebnis anlegen(const std::string& modus, const char* const* umgebung, std::size_t vorrat)
{
    Ergebnis e;
    if (angelegt || allocator_vom_Benutzer(umgebung))
        return e;
    angelegt = true;
    e.ohne_Fastbins = mallopt(M_MXFAST, 0) == 1;
    e.grosse_Seiten = modus_erlaubt(modus) && heap_in_grossen_Seiten(vorrat);
    return e;
}

Ergebnis anlegen()
{
    std::ifstream datei("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    return anlegen(modus_aus(inhalt), environ, VORRAT);
}

}  // namespace speicheranlage
