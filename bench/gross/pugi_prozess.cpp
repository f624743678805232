// The floor of a whole `-c --load_save` process, with bench_leerer_prozess:
// a program that links pugixml alone, reads the project file, prints it
// indented and writes the print durably beside it ("<file>.pugi"), as the
// program loads and saves it. `bench_gross` runs it as a process of its own.
//   bench_pugi_prozess <file>
#include <cstdio>
#include <string>
#include "../pugiboden.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    hvbench::Pugiboden doc;
    std::string fehler;
    if (doc.lade(argv[1], fehler) && doc.schreibe(std::string(argv[1]) + ".pugi", fehler))
        return 0;
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return 1;
}
