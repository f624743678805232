#pragma once
#include <cstddef>
#include <cstdint>

// State of one AES cipher set up by init_AES: the expanded key, the chaining
// block and the mode. Encrypting or decrypting in CBC mode carries the chaining
// block from call to call, so a long range can be processed in pieces.
struct AES_Kontext
{
    uint8_t schluessel[32] = {};
    int schluessellaenge = 0;  // 0: not set up
    uint8_t iv[16] = {};
    bool cbc = false;
};

// Sets up the cipher: key of 16, 24 or 32 bytes, an optional 16-byte IV (null: all
// zeros), CBC when cbc is true, else ECB. 0 on success; -1 for a null context or
// key or another key length.
int init_AES(AES_Kontext* ctx, const uint8_t* iv, const uint8_t* schluessel, int schluessellaenge, bool cbc);
// Enciphers whole 16-byte blocks from input to output (the same pointer works in
// place). 0 on success; -1 for a context that is not set up, null buffers or a
// length that is not a multiple of 16.
int encrypt_AES(AES_Kontext* ctx, const uint8_t* eingabe, uint8_t* ausgabe, size_t laenge);
// The inverse of encrypt_AES, with the same return codes.
int decrypt_AES(AES_Kontext* ctx, const uint8_t* eingabe, uint8_t* ausgabe, size_t laenge);
