#include "Verschlusselung/Pruefsummen.h"
#include "Verschlusselung/Krypto.h"
#include <zlib.h>

uint32_t calc_CRC32_weiter(uint32_t crc, const uint8_t* daten, size_t laenge)
{
    // zlib's crc32 inverts before and after; the stored values are the ones
    // without the final inversion, so both inversions are undone here.
    if (laenge == 0)
        return crc;
    return ~static_cast<uint32_t>(crc32_z(~crc & 0xFFFFFFFFu, daten, laenge));
}

uint32_t calc_CRC32(const uint8_t* daten, size_t laenge)
{
    return calc_CRC32_weiter(0xFFFFFFFFu, daten, laenge);
}

uint32_t calc_CRC32_standard(const uint8_t* daten, size_t laenge)
{
    return ~calc_CRC32(daten, laenge);
}

void calc_Whirlpool(const uint8_t* daten, size_t laenge, uint8_t ausgabe[64])
{
    krypto().whirlpool(daten, laenge, ausgabe);
}
