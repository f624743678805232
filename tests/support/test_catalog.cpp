/*
 * Builds a gettext catalogue in memory and makes it the toolkit's translations while a TestCatalog
 * lives. The constructor turns the pairs into .mo bytes and gives them to a loader, which
 * AddCatalog then asks instead of searching the disk. The installed translations are global to the
 * process, so only one TestCatalog should live at a time.
 */
#include "support/test_catalog.h"
#include <wx/translation.h>
#include <algorithm>
#include <cstdint>

namespace hvtest {

std::string make_mo(const CatalogPairs& pairs)
{
    CatalogPairs all = {{"", "Content-Type: text/plain; charset=UTF-8\n"}};
    all.insert(all.end(), pairs.begin(), pairs.end());
    // The format wants the msgids in ascending order, as readers may search them by halving; the
    // header's empty msgid comes first.
    std::sort(all.begin(), all.end());
    const uint32_t n = uint32_t(all.size());
    // Offsets count from the start of the data: one pair plus the header gives n = 2, tables at 28
    // and 44, strings at 60.
    const uint32_t orig = 28, trans = orig + 8 * n, strings = trans + 8 * n;
    std::string out, data;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    u32(0x950412de);
    u32(0);
    u32(n);
    u32(orig);
    u32(trans);
    u32(0);
    u32(strings);
    std::vector<std::pair<uint32_t, uint32_t>> o, t;
    for (const auto& p : all) {
        // The stored length leaves out the closing NUL that is appended to the data.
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

namespace {
class MemoryLoader : public wxTranslationsLoader
{
public:
    MemoryLoader(const wxString& domain, std::string mo, const wxString& lang)
        : domain_(domain), mo_(std::move(mo)), lang_(lang)
    {
    }
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        if (domain != domain_ || lang != lang_)
            return nullptr;
        // The buffer borrows the bytes of mo_, so it is good only while this loader lives.
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(mo_.data(), mo_.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString a;
        if (domain == domain_)
            a.Add(lang_);
        return a;
    }

private:
    wxString domain_;
    std::string mo_;
    wxString lang_;
};
}

TestCatalog::TestCatalog(const wxString& domain, const CatalogPairs& pairs, const wxString& lang)
{
    auto* tr = new wxTranslations;
    tr->SetLoader(new MemoryLoader(domain, make_mo(pairs), lang));
    tr->SetLanguage(lang);
    wxTranslations::Set(tr);
    // The source texts are German: the catalogue is loaded for every other language.
    ok_ = tr->AddCatalog(domain, wxLANGUAGE_GERMAN);
}

TestCatalog::~TestCatalog() { wxTranslations::Set(nullptr); }

}  // namespace hvtest
