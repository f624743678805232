#pragma once
// The heap in 2 MiB pages.
//
// A project's load builds its XML document and the pages' objects out of some
// hundred thousand small blocks. In 4 KiB pages a fresh process spends about a
// third of a 100-page load and save in page faults (some 17,000 of them). The
// kernel hands out 2 MiB pages for memory marked with MADV_HUGEPAGE when its
// transparent huge pages are set to "madvise" or "always"; the C library marks
// its heap only when told so in the environment before the program starts.
// So the program does it itself, first thing in main: the heap's top pad is
// raised so that the heap grows in one large step, that step is taken at once
// (nothing of it touched yet) and the new range is marked. Only address space
// is reserved: memory is taken when it is first written, as before.
#include <cstddef>
#include <string>

namespace grosse_Seiten {

// How far the heap grows in one step: four times the heap of a 100-page
// touch project's load and save (about 64 MB); nothing of it is taken before
// it is written.
constexpr std::size_t VORRAT = std::size_t(256) << 20;

// The word in brackets of the kernel's "enabled" file ("always [madvise]
// never" -> "madvise"); empty when there is none.
std::string modus_aus(const std::string& enabled_datei);

// Whether huge pages can be asked for under that mode ("always" or "madvise").
bool modus_erlaubt(const std::string& modus);

// Whether the environment already tunes the allocator ("GLIBC_TUNABLES" with a
// "glibc.malloc." setting, or one of the old "MALLOC_..._" variables): then the
// program leaves it as the user set it.
bool allocator_vom_Benutzer(const char* const* umgebung);

// Grows and marks the heap as described above, once per process, when the
// kernel offers huge pages and the user tuned nothing. Returns whether the
// heap was marked. When the heap cannot grow that far (a data limit, strict
// overcommit) the top pad is set back and nothing is marked.
bool heap_anlegen();

// The same with the mode and the environment given (for the tests).
bool heap_anlegen(const std::string& modus, const char* const* umgebung, std::size_t vorrat);

}  // namespace grosse_Seiten
