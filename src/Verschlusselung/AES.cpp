#include "Verschlusselung/AES.h"
#include <cryptopp/aes.h>
#include <cstring>

int init_AES(AES_Kontext* ctx, const uint8_t* iv, const uint8_t* schluessel, int schluessellaenge, bool cbc)
{
    if (!ctx || !schluessel)
        return -1;
    if (schluessellaenge != 16 && schluessellaenge != 24 && schluessellaenge != 32)
        return -1;
    *ctx = AES_Kontext();
    std::memcpy(ctx->schluessel, schluessel, static_cast<size_t>(schluessellaenge));
    ctx->schluessellaenge = schluessellaenge;
    if (iv)
        std::memcpy(ctx->iv, iv, 16);
    ctx->cbc = cbc;
    return 0;
}

int encrypt_AES(AES_Kontext* ctx, const uint8_t* eingabe, uint8_t* ausgabe, size_t laenge)
{
    if (!ctx || ctx->schluessellaenge == 0 || !eingabe || !ausgabe || laenge % 16 != 0)
        return -1;
    CryptoPP::AES::Encryption aes(ctx->schluessel, static_cast<size_t>(ctx->schluessellaenge));
    uint8_t block[16];
    for (size_t pos = 0; pos < laenge; pos += 16) {
        std::memcpy(block, eingabe + pos, 16);
        if (ctx->cbc)
            for (int i = 0; i < 16; ++i)
                block[i] ^= ctx->iv[i];
        aes.ProcessBlock(block, ausgabe + pos);
        if (ctx->cbc)
            std::memcpy(ctx->iv, ausgabe + pos, 16);
    }
    return 0;
}

int decrypt_AES(AES_Kontext* ctx, const uint8_t* eingabe, uint8_t* ausgabe, size_t laenge)
{
    if (!ctx || ctx->schluessellaenge == 0 || !eingabe || !ausgabe || laenge % 16 != 0)
        return -1;
    CryptoPP::AES::Decryption aes(ctx->schluessel, static_cast<size_t>(ctx->schluessellaenge));
    uint8_t block[16], vorher[16];
    for (size_t pos = 0; pos < laenge; pos += 16) {
        std::memcpy(vorher, eingabe + pos, 16);
        aes.ProcessBlock(vorher, block);
        if (ctx->cbc) {
            for (int i = 0; i < 16; ++i)
                block[i] ^= ctx->iv[i];
            std::memcpy(ctx->iv, vorher, 16);
        }
        std::memcpy(ausgabe + pos, block, 16);
    }
    return 0;
}
