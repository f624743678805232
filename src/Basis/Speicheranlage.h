#pragma once
// How the program's heap is laid out, first thing in main.
//
// A project's load builds its XML document and the pages' objects out of some
// hundred thousand small blocks, and frees as many again. Two of the C
// library's defaults cost a fresh process much of that work:
// - 4 KiB pages: about a third of a 100-page load and save went into page
//   faults (some 17,000). The kernel hands out 2 MiB pages for memory marked
//   with MADV_HUGEPAGE when its transparent huge pages are set to "madvise" or
//   "always"; the C library marks its heap only when told so in the
//   environment before the program starts. So the heap's top pad is raised,
//   the heap grows at once in that one large step (nothing of it touched yet)
//   and the new range is marked. Only address space is reserved: memory is
//   taken when it is first written, as before.
// - Fast bins: small blocks freed beyond the per-thread cache are parked
//   unmerged, and every request of 1 KiB or more first sweeps all of them
//   together (a tenth of the load). Without fast bins such blocks are merged
//   when they are freed.
// Where the user tuned the allocator in the environment, it is left alone.
#include <cstddef>
#include <string>

namespace speicheranlage {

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
// "glibc.malloc." setting, or one of the old "MALLOC_..._" variables).
bool allocator_vom_Benutzer(const char* const* umgebung);

struct Ergebnis
{
    bool ohne_Fastbins = false;  // fast bins switched off
    bool grosse_Seiten = false;  // the heap grown and marked for 2 MiB pages
};

// Lays the heap out as described above, once per process. When the heap
// cannot grow that far (a data limit, strict overcommit) the top pad is set
// back and nothing is marked.
Ergebnis anlegen();

// The same with the kernel's mode and the environment given (for the tests).
Ergebnis anlegen(const std::string& modus, const char* const* umgebung, std::size_t vorrat);

}  // namespace speicheranlage
