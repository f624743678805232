#include "Basis/Speicheranlage.h"
#include <gtest/gtest.h>
#include <malloc.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The cases that lay the heap out run in a fresh start of the test program,
// whose heap is the one the program's main meets: a child forked from the
// running tests would inherit the heap their work left (a large free top that
// never grows, other threads' arenas with their fast bins).
class Speicheranlage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stil = GTEST_FLAG_GET(death_test_style);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override { GTEST_FLAG_SET(death_test_style, stil); }

private:
    std::string stil;
};

TEST_F(Speicheranlage, ModeReadFromTheKernelsFile)
{
    const struct {
        const char* datei;
        const char* modus;
        bool erlaubt;
    } faelle[] = {
        {"always [madvise] never\n", "madvise", true},
        {"[always] madvise never\n", "always", true},
        {"always madvise [never]\n", "never", false},
        {"", "", false},
        {"always madvise never\n", "", false},
        {"always [madvise never\n", "", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(speicheranlage::modus_aus(f.datei), f.modus);
        EXPECT_EQ(speicheranlage::modus_erlaubt(speicheranlage::modus_aus(f.datei)), f.erlaubt);
    }
    EXPECT_FALSE(speicheranlage::modus_erlaubt("Madvise"));
}

TEST_F(Speicheranlage, AllocatorTunedByTheUserIsLeftAlone)
{
    const struct {
        std::vector<const char*> umgebung;
        bool vom_Benutzer;
    } faelle[] = {
        {{"HOME=/root", "LANG=C"}, false},
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}, true},
        {{"GLIBC_TUNABLES=glibc.rtld.nns=2:glibc.malloc.top_pad=0"}, true},
        {{"GLIBC_TUNABLES=glibc.rtld.nns=2"}, false},
        {{"MALLOC_TOP_PAD_=65536"}, true},
        {{"LANG=C", "MALLOC_MMAP_THRESHOLD_=1"}, true},
        // Not a setting of the heap's layout.
        {{"MALLOC_ARENA_MAX=2"}, false},
        {{"XMALLOC_TOP_PAD_=1", "MALLOC_=1"}, false},
        {{}, false},
    };
    for (auto f : faelle) {
        f.umgebung.push_back(nullptr);
        SCOPED_TRACE(f.umgebung.front() ? f.umgebung.front() : "(none)");
        EXPECT_EQ(speicheranlage::allocator_vom_Benutzer(f.umgebung.data()), f.vom_Benutzer);
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define OHNE_EIGENEN_HEAP 1
#endif

bool kernel_mit_grossen_Seiten()
{
    return std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled").good();
}

// The flags of the mapping that holds the address, from /proc/self/smaps.
std::string flags_bei(std::uintptr_t adresse)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string zeile;
    bool drin = false;
    while (std::getline(smaps, zeile)) {
        unsigned long von = 0, bis = 0;
        char strich = 0;
        std::istringstream z(zeile);
        if (z >> std::hex >> von >> strich >> bis && strich == '-') {
            drin = von <= adresse && adresse < bis;
            continue;
        }
        if (drin && zeile.rfind("VmFlags:", 0) == 0)
            return zeile;
    }
    return {};
}

std::uintptr_t heap_ende()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

// Small blocks freed beyond the per-thread cache: how many of them the
// allocator parks in its fast bins.
std::size_t geparkte_Bloecke()
{
    std::vector<void*> bloecke;
    for (int i = 0; i < 200; ++i)
        bloecke.push_back(std::malloc(24));
    for (void* b : bloecke)
        std::free(b);
    return mallinfo2().smblks;
}

int im_Kind_anlegen()
{
    const char* const leer[] = {nullptr};
    const std::uintptr_t vorher = heap_ende();
    const auto e = speicheranlage::anlegen("madvise", leer, std::size_t(64) << 20);
    if (!e.ohne_Fastbins || !e.grosse_Seiten)
        return 1;
    const std::uintptr_t nachher = heap_ende();
    if (nachher < vorher + (std::size_t(60) << 20))
        return 2;
    // The step's pages carry the mark.
    if (flags_bei(nachher - (std::size_t(4) << 20)).find(" hg") == std::string::npos)
        return 3;
    // Once per process.
    const auto nochmal = speicheranlage::anlegen("madvise", leer, std::size_t(64) << 20);
    if (nochmal.ohne_Fastbins || nochmal.grosse_Seiten)
        return 4;
    // The room is used: small blocks come from it.
    std::vector<void*> bloecke;
    for (int i = 0; i < 4000; ++i)
        bloecke.push_back(std::malloc(1000));
    bool im_Vorrat = false;
    for (void* b : bloecke)
        im_Vorrat = im_Vorrat || reinterpret_cast<std::uintptr_t>(b) >= nachher - (std::size_t(64) << 20);
    if (!im_Vorrat || heap_ende() != nachher)
        return 5;
    return geparkte_Bloecke() == 0 ? 0 : 6;
}

// A kernel without huge pages: the heap stays as it is, the fast bins go.
int im_Kind_ohne_grosse_Seiten()
{
    const char* const leer[] = {nullptr};
    const std::uintptr_t vorher = heap_ende();
    const auto e = speicheranlage::anlegen("never", leer, std::size_t(64) << 20);
    if (!e.ohne_Fastbins || e.grosse_Seiten)
        return 1;
    if (heap_ende() != vorher)
        return 2;
    return geparkte_Bloecke() == 0 ? 0 : 3;
}

// The user tuned the allocator: nothing changes, the fast bins stay.
int im_Kind_vom_Benutzer()
{
    const char* const getunt[] = {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", nullptr};
    const std::uintptr_t vorher = heap_ende();
    const auto e = speicheranlage::anlegen("madvise", getunt, std::size_t(64) << 20);
    if (e.ohne_Fastbins || e.grosse_Seiten)
        return 1;
    if (heap_ende() != vorher)
        return 2;
    return geparkte_Bloecke() > 100 ? 0 : 3;
}

// Under a data limit the step cannot be taken: the pad goes back to the
// ordinary one, and the heap keeps growing in small steps.
int im_Kind_mit_Datengrenze()
{
    const char* const leer[] = {nullptr};
    std::ifstream status("/proc/self/status");
    std::string zeile;
    unsigned long vmdata_kb = 0;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmData:", 0) == 0)
            vmdata_kb = std::strtoul(zeile.c_str() + 7, nullptr, 10);
    if (vmdata_kb == 0)
        return 1;
    const rlimit grenze{(vmdata_kb << 10) + (std::size_t(32) << 20), RLIM_INFINITY};
    if (setrlimit(RLIMIT_DATA, &grenze) != 0)
        return 2;
    if (speicheranlage::anlegen("madvise", leer, std::size_t(256) << 20).grosse_Seiten)
        return 3;
    // 16 MB in small blocks: the heap itself grows, in steps that fit the limit.
    const std::uintptr_t vorher = heap_ende();
    std::vector<void*> bloecke;
    for (int i = 0; i < 4000; ++i) {
        bloecke.push_back(std::malloc(4000));
        if (!bloecke.back())
            return 4;
    }
    return heap_ende() > vorher && heap_ende() < vorher + (std::size_t(24) << 20) ? 0 : 5;
}

long rss_mb()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10) >> 10;
    return -1;
}

// Each case runs in a child process: the heap is laid out once per process,
// and the test program's own heap stays as it was.
TEST_F(Speicheranlage, HeapGrowsInOneStepIsMarkedAndKeepsNoFastBins)
{
#ifdef OHNE_EIGENEN_HEAP
    GTEST_SKIP() << "the address sanitizer brings its own allocator";
#endif
    if (!kernel_mit_grossen_Seiten())
        GTEST_SKIP() << "this kernel offers no transparent huge pages";
    EXPECT_EXIT(std::_Exit(im_Kind_anlegen()), ::testing::ExitedWithCode(0), "");
}

TEST_F(Speicheranlage, KernelWithoutHugePagesOrAUserTunedAllocator)
{
#ifdef OHNE_EIGENEN_HEAP
    GTEST_SKIP() << "the address sanitizer brings its own allocator";
#endif
    EXPECT_EXIT(std::_Exit(im_Kind_ohne_grosse_Seiten()), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(im_Kind_vom_Benutzer()), ::testing::ExitedWithCode(0), "");
}

TEST_F(Speicheranlage, DataLimitLeavesTheOrdinaryHeap)
{
#ifdef OHNE_EIGENEN_HEAP
    GTEST_SKIP() << "the address sanitizer brings its own allocator";
#endif
    EXPECT_EXIT(std::_Exit(im_Kind_mit_Datengrenze()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
