#include "Verschlusselung/Pruefsummen.h"
#include <cryptopp/whrlpool.h>
#include <array>

namespace {
std::array<uint32_t, 256> make_table()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        t[i] = c;
    }
    return t;
}
const std::array<uint32_t, 256>& table()
{
    static const std::array<uint32_t, 256> t = make_table();
    return t;
}
}

uint32_t calc_CRC32_weiter(uint32_t crc, const uint8_t* daten, size_t laenge)
{
    const auto& t = table();
    for (size_t i = 0; i < laenge; ++i)
        crc = t[(crc ^ daten[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

uint32_t calc_CRC32(const uint8_t* daten, size_t laenge)
{
    return calc_CRC32_weiter(0xFFFFFFFFu, daten, laenge);
}

void calc_Whirlpool(const uint8_t* daten, size_t laenge, uint8_t ausgabe[64])
{
    CryptoPP::Whirlpool h;
    static const uint8_t leer = 0;
    h.CalculateDigest(ausgabe, laenge ? daten : &leer, laenge);
}
