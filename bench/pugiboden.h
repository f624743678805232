#pragma once
// The floor of a project's load and save as a plain XML library does them:
// pugixml reads the file into its document, prints it indented by two spaces
// and writes the print durably beside it ("<file>.pugi": a temporary file
// made durable, put in place by its name, the folder made durable), as the
// program writes its project file. One thread, nothing else. The benchmarks
// alone link it (bench/pugiboden.cpp).
#include <memory>
#include <string>

namespace hvbench {

class Pugiboden
{
public:
    Pugiboden();
    ~Pugiboden();
    Pugiboden(const Pugiboden&) = delete;
    Pugiboden& operator=(const Pugiboden&) = delete;

    // Reads `datei` into the document; false with `fehler` when the file was
    // refused.
    bool lade(const std::string& datei, std::string& fehler);
    // Prints the document indented and writes it durably to `ziel`; false with
    // `fehler` when that did not work.
    bool schreibe(const std::string& ziel, std::string& fehler) const;

private:
    struct Dokument;
    std::unique_ptr<Dokument> doc;
};

}  // namespace hvbench
