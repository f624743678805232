/*
 * Parses an XML file into a pugixml document and prints that document through a memory buffer into
 * a file. Both methods share the one document, so lade has to succeed before schreibe has the
 * file's content to print. Failures come back as false with a message, which for system calls ends
 * in the errno text.
 */
#include "pugiboden.h"
#include <fcntl.h>
#include <pugixml.hpp>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace hvbench {

struct Pugiboden::Dokument
{
    pugi::xml_document xml;
};

namespace {

struct In_Text : pugi::xml_writer
{
    std::string text;
    void write(const void* daten, size_t n) override { text.append(static_cast<const char*>(daten), n); }
};

std::string fehler_von(const std::string& was, const std::string& pfad)
{
    // Reads errno, so it has to run before another call can change it; the write loop therefore
    // builds its message before closing.
    return was + " " + pfad + ": " + std::strerror(errno);
}

}  // namespace

Pugiboden::Pugiboden() : doc(std::make_unique<Dokument>())
{
}
Pugiboden::~Pugiboden() = default;

bool Pugiboden::lade(const std::string& datei, std::string& fehler)
{
    const pugi::xml_parse_result r = doc->xml.load_file(datei.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!r) {
        fehler = "pugixml refused " + datei + ": " + r.description() + " at byte " + std::to_string(r.offset);
        return false;
    }
    return true;
}

bool Pugiboden::schreibe(const std::string& ziel, std::string& fehler) const
{
    In_Text druck;
    doc->xml.save(druck, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string tmp = ziel + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fehler = fehler_von("cannot create", tmp);
        return false;
    }
    const char* p = druck.text.data();
    size_t rest = druck.text.size();
    // A write may take only part: of 10000 bytes with 4096 taken, p moves on by 4096 and 5904
    // remain.
    while (rest > 0) {
        const ssize_t w = ::write(fd, p, rest);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            fehler = fehler_von("cannot write", tmp);
            ::close(fd);
            return false;
        }
        p += w;
        rest -= size_t(w);
    }
    const bool dauerhaft = ::fsync(fd) == 0;
    // The close stands first so that the descriptor is released even when fsync failed.
    if (::close(fd) != 0 || !dauerhaft) {
        fehler = fehler_von("cannot make durable", tmp);
        return false;
    }
    if (::rename(tmp.c_str(), ziel.c_str()) != 0) {
        fehler = fehler_von("cannot put in place", ziel);
        return false;
    }
    const size_t schraeg = ziel.rfind('/');
    // "a/b.xml" gives "a", "/b.xml" gives "/", and a bare "b.xml" gives ".".
    const std::string ordner = schraeg == std::string::npos ? "." : schraeg == 0 ? "/" : ziel.substr(0, schraeg);
    const int d = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = d >= 0 && ::fsync(d) == 0;
    if (d >= 0)
        ::close(d);
    if (!ok)
        fehler = fehler_von("cannot make durable", ordner);
    return ok;
}

}  // namespace hvbench
