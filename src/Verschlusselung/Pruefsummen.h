#pragma once
#include <cstddef>
#include <cstdint>

// CRC-32 with the reflected polynomial 0xEDB88320, initial value 0xFFFFFFFF and
// no final inversion ("123456789" gives 0x340BC6D9). Callers that need the usual
// zlib value invert the result themselves.
uint32_t calc_CRC32(const uint8_t* daten, size_t laenge);
// Continues a CRC-32 over more bytes (start with 0xFFFFFFFF).
uint32_t calc_CRC32_weiter(uint32_t crc, const uint8_t* daten, size_t laenge);
// The common CRC-32 of zlib and PNG: the same computation with the final
// inversion ("123456789" gives 0xCBF43926).
uint32_t calc_CRC32_standard(const uint8_t* daten, size_t laenge);

// The 64-byte Whirlpool digest of a byte range; a count of 0 digests the empty message.
void calc_Whirlpool(const uint8_t* daten, size_t laenge, uint8_t ausgabe[64]);
