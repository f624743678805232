#include <gtest/gtest.h>
#include "IPC.h"
#include "support/temp_dir.h"

TEST(HandOverList, SplitsAtBars)
{
    struct Case
    {
        const char* joined;
        std::vector<wxString> parts;
    };
    const Case cases[] = {
        {"", {}},
        {"a.xml", {"a.xml"}},
        {"a.xml|b.xml", {"a.xml", "b.xml"}},
        {"a.xml||b.xml", {"a.xml", "", "b.xml"}},
        {"a.xml|", {"a.xml"}},
        {"|a.xml", {"", "a.xml"}},
        {"/x/pro|ject.xml", {"/x/pro", "ject.xml"}},  // a path with "|" is split at it
    };
    for (const Case& c : cases) {
        const wxArrayString got = split_file_list(c.joined);
        EXPECT_EQ(std::vector<wxString>(got.begin(), got.end()), c.parts) << c.joined;
    }
}

TEST(HandOverList, OnlyExistingProjectFilesAreTaken)
{
    hvtest::TempDir dir;
    const wxString a = dir.write("a.xml", "<x/>");
    const wxString upper = dir.write("b.XML", "<x/>");
    const wxString dat = dir.write("c.dat", "x");
    wxMkdir(dir.file("folder.xml"));
    wxArrayString in;
    for (const wxString& s : {a, upper, dat, dir.file("missing.xml"), dir.file("folder.xml"), wxString()})
        in.Add(s);
    const wxArrayString out = filter_handed_over_files(in);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], a);
}
