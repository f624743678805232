#pragma once
// The program's German source texts are UTF-8 narrow literals: they need a
// UTF-8 character type to become wide strings. While one of these lives the C
// library's character type is UTF-8; the one before comes back at its end.
#include <clocale>
#include <string>

namespace hvtest {
class Utf8Zeichen
{
public:
    Utf8Zeichen()
    {
        const char* alt = std::setlocale(LC_CTYPE, nullptr);
        vorher = alt ? alt : "C";
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~Utf8Zeichen() { std::setlocale(LC_CTYPE, vorher.c_str()); }
    Utf8Zeichen(const Utf8Zeichen&) = delete;
    Utf8Zeichen& operator=(const Utf8Zeichen&) = delete;

private:
    std::string vorher;
};
}
