#pragma once
// Damaged description files for the mutation tests of the tree loaders: files
// split into lines and joined again, lines of the older devices' codes, a few
// ways a broken line shows, and the run's length and seed from the environment.
// The fuzz targets of the tree loaders share the codes' lines (fuzz/fuzz_baeume.cpp).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace mutation {

inline std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> r;
    std::istringstream s(text);
    for (std::string z; std::getline(s, z);) {
        if (!z.empty() && z.back() == '\r')
            z.pop_back();
        r.push_back(z);
    }
    return r;
}

inline std::string verbinde(const std::vector<std::string>& z)
{
    std::string s;
    for (const std::string& x : z)
        s += x + "\r\n";
    return s;
}

// Lines of every older device's codes for the touch display's bus-object file,
// beside the shipped ones, so that every branch of the older devices' loaders
// has values.
inline std::vector<std::string> altgeraete_zeilen()
{
    std::vector<std::string> r;
    for (const char* code : {"IO_INP", "IO_OUT", "IO_ANA", "IO_M00", "IO_M01", "IO_P00", "IO_P01", "BC_M-B", "BC_NWD",
                             "BC_NWA", "EZ_INP", "EZ_IPW", "EZ_AZ", "EZ_WMZ", "EZ_NWD", "EZ_NWA"}) {
        std::string z = code;
        z.resize(7, ' ');
        z += "2A0B";
        z.resize(60, ' ');
        z += "1";
        z.resize(70, ' ');
        r.push_back(z + " Wert " + code);
    }
    return r;
}

// Damages the lines of a description file in one of the ways a broken file
// shows: a line cut out, doubled, garbled, a non-hex character in a fixed
// column, or a line ending before its columns.
inline void beschaedige(std::vector<std::string>& z, std::mt19937& rng, std::string& art)
{
    if (z.size() < 2)
        return;
    auto zahl = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
    const size_t i = 1 + zahl(z.size() - 1);
    static const char fremd[] = "GzX- \t;#\xC3\xBF";
    switch (zahl(6)) {
    case 0:
        z.erase(z.begin() + long(i));
        art += " cut line " + std::to_string(i);
        break;
    case 1:
        z.insert(z.begin() + long(i), z[i]);
        art += " doubled line " + std::to_string(i);
        break;
    case 2:
        for (int k = 0; k < 4 && !z[i].empty(); ++k)
            z[i][zahl(z[i].size())] = char(zahl(256));
        art += " garbled line " + std::to_string(i);
        break;
    case 3: {
        // The index columns, the lock flag, the count digit behind a key.
        static const size_t spalten[] = {7, 8, 9, 10, 60, 20, 22};
        const size_t s = spalten[zahl(sizeof spalten / sizeof spalten[0])];
        if (z[i].size() <= s)
            z[i].resize(s + 1, ' ');
        z[i][s] = fremd[zahl(sizeof fremd - 1)];
        art += " non-hex in line " + std::to_string(i) + " column " + std::to_string(s);
        break;
    }
    case 4:
        z[i].resize(zahl(71));
        art += " line " + std::to_string(i) + " shortened to " + std::to_string(z[i].size());
        break;
    default:
        z.insert(z.begin() + long(i), z[i].substr(0, zahl(z[i].size() + 1)));
        art += " partial copy of line " + std::to_string(i);
        break;
    }
}

inline uint64_t umgebungszahl(const char* name, uint64_t vorgabe)
{
    const char* w = std::getenv(name);
    return w && *w ? std::strtoull(w, nullptr, 10) : vorgabe;
}

}  // namespace mutation
