#include "Verschlusselung/AES.h"
#include "Verschlusselung/Krypto.h"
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
    krypto().aes_bloecke(true, ctx->schluessel, static_cast<size_t>(ctx->schluessellaenge), ctx->cbc ? ctx->iv : nullptr,
                         eingabe, ausgabe, laenge);
    return 0;
}

int decrypt_AES(AES_Kontext* ctx, const uint8_t* eingabe, uint8_t* ausgabe, size_t laenge)
{
    if (!ctx || ctx->schluessellaenge == 0 || !eingabe || !ausgabe || laenge % 16 != 0)
        return -1;
    krypto().aes_bloecke(false, ctx->schluessel, static_cast<size_t>(ctx->schluessellaenge), ctx->cbc ? ctx->iv : nullptr,
                         eingabe, ausgabe, laenge);
    return 0;
}
