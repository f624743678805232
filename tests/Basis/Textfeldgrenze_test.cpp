// A text field's limit is set in one place only: a limit set on the field
// directly cuts or refuses a longer stored text (see Basis/Textfeldgrenze.h).
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

TEST(Textfeldgrenze, NoFieldLimitIsSetPastTheHelper)
{
    namespace fs = std::filesystem;
    const fs::path quellen = fs::path(HV_SOURCE_DIR) / "src";
    const fs::path helfer = quellen / "Basis" / "Textfeldgrenze.cpp";
    std::vector<std::string> treffer;
    size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(quellen)) {
        const fs::path p = e.path();
        if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h"))
            continue;
        ++dateien;
        if (p == helfer)
            continue;
        std::ifstream ein(p);
        std::stringstream inhalt;
        inhalt << ein.rdbuf();
        if (inhalt.str().find("SetMaxLength(") != std::string::npos)
            treffer.push_back(fs::relative(p, quellen).string());
    }
    EXPECT_GT(dateien, 100u);
    EXPECT_EQ(treffer, std::vector<std::string>{});
}
