/*
 * Runs a table of argument lists through parse_arguments and checks that each gives one action
 * with its path, autoconvert flag and file list. The rows pin the precedence between options, so a
 * changed order of checks in the parser shows up here.
 */
#include <gtest/gtest.h>
#include "LirvoApp.h"

namespace Kommandozeile_test {

namespace {
CommandLineRequest parse(std::vector<wxString> args)
{
    // Index 0 takes the program name, as in a real argv, so {"-l"} arrives as two arguments. The
    // list is taken by value, which keeps the row's own arguments unchanged for the label.
    args.insert(args.begin(), "HV-Vazarizi");
    return parse_arguments(int(args.size()), args.data());
}
}

TEST(CommandLine, OneActionByPrecedence)
{
    using R = CommandLineRequest;
    struct Case
    {
        std::vector<wxString> args;
        R::Action action;
        wxString path;
        bool autoconvert;
        std::vector<wxString> files;
    };
    // Precedence does not depend on position: -ls wins over -l even when it comes second. A file
    // name beside a winning option is dropped, so "-l project.xml file2.xml" expects an empty file
    // list.
    const Case cases[] = {
        {{}, R::NONE, "", false, {}},
        {{"-l", "project.xml", "file2.xml"}, R::LOAD, "project.xml", false, {}},
        {{"--load_save", "a.xml", "--load", "b.xml"}, R::LOAD_SAVE, "a.xml", false, {}},
        {{"-l", "b.xml", "-ls", "a.xml"}, R::LOAD_SAVE, "a.xml", false, {}},
        {{"-ls", "s.xml"}, R::LOAD_SAVE, "s.xml", false, {}},  // not "-l s.xml"
        {{"-c", "-l", "old.xml"}, R::LOAD, "old.xml", true, {}},
        {{"--autoconvert", "--load_save", "old.xml"}, R::LOAD_SAVE, "old.xml", true, {}},
        {{"-g", "data.dat", "-l", "p.xml"}, R::LOAD, "p.xml", false, {}},
        {{"-g", "data.dat", "x.xml"}, R::GENERATE_TXT, "data.dat", false, {}},
        {{"--generate_txt", "data.dat"}, R::GENERATE_TXT, "data.dat", false, {}},
        {{"x.xml", "y.xml"}, R::FILES, "", false, {"x.xml", "y.xml"}},
        {{"-c", "x.xml"}, R::FILES, "", true, {"x.xml"}},
        {{"-q"}, R::PARSE_ERROR, "", false, {}},
        {{"-l"}, R::PARSE_ERROR, "", false, {}},
        {{"--help"}, R::HELP, "", false, {}},
        {{"-l", "p.xml", "--version"}, R::VERSION, "", false, {}},
    };
    for (const Case& c : cases) {
        const CommandLineRequest r = parse(c.args);
        const wxString label = wxJoin(wxArrayString(c.args.size(), c.args.data()), ' ');
        EXPECT_EQ(r.action, c.action) << label;
        EXPECT_EQ(r.path, c.path) << label;
        EXPECT_EQ(r.autoconvert, c.autoconvert) << label;
        EXPECT_EQ(std::vector<wxString>(r.files.begin(), r.files.end()), c.files) << label;
    }
}

}  // namespace Kommandozeile_test
