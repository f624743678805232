/*
 * Builds a gettext catalogue in memory: a 28-byte header, a table of lengths and offsets for the
 * sources, one for the translations, then the strings.
 */
#include "support/mo_katalog.h"
#include <algorithm>
#include <cstdint>

namespace hvtest {
std::string make_mo(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::vector<std::pair<std::string, std::string>> all = {{"", "Content-Type: text/plain; charset=UTF-8\n"}};
    all.insert(all.end(), pairs.begin(), pairs.end());
    // Readers find a source text by binary search, so the order matters; the empty source with the
    // charset comes first.
    std::sort(all.begin(), all.end());
    const uint32_t n = uint32_t(all.size());
    // A table entry takes 8 bytes: one pair makes n 2, so orig is 28, trans 44 and strings 60.
    const uint32_t orig = 28, trans = orig + 8 * n, strings = trans + 8 * n;
    std::string out, data;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    u32(0x950412de);
    u32(0);
    u32(n);
    u32(orig);
    u32(trans);
    u32(0);
    u32(strings);
    std::vector<std::pair<uint32_t, uint32_t>> o, t;
    for (const auto& p : all) {
        // The length leaves out the closing zero byte, which still counts towards the next offset.
        o.push_back({uint32_t(p.first.size()), strings + uint32_t(data.size())});
        data += p.first + '\0';
    }
    for (const auto& p : all) {
        t.push_back({uint32_t(p.second.size()), strings + uint32_t(data.size())});
        data += p.second + '\0';
    }
    for (const auto& e : o) {
        u32(e.first);
        u32(e.second);
    }
    for (const auto& e : t) {
        u32(e.first);
        u32(e.second);
    }
    return out + data;
}
}
