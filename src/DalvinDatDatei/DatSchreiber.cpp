#include "DalvinDatDatei/DatSchreiber.h"
#include "DalvinDatDatei/Bytes.h"
#include "DalvinDatDatei/DatDatei.h"
#include "DalvinDatDatei/Datenschluessel.h"
#include "DalvinDatDatei/EepromLayout.h"
#include "Verschlusselung/AES.h"
#include "Verschlusselung/Krypto.h"
#include "Verschlusselung/Pruefsummen.h"
#include <zlib.h>
#include <cstring>

std::vector<uint8_t> erzeuge_dat(DatBeschreibung b)
{
    if (b.abbild.empty())
        return {};
    const bool braucht_schluessel = b.sperren || b.verschluesselt;
    if (braucht_schluessel &&
        (b.schluessel.size() < DATENSCHLUESSEL_MIN || b.schluessel.size() > DATENSCHLUESSEL_MAX))
        return {};
    if (b.sperren) {
        if (b.abbild.size() < EEPROM_SPERRWORT_ADRESSE + 4)
            return {};
        le::put32(&b.abbild[EEPROM_SPERRWORT_ADRESSE], berechne_Sperrwort(b.schluessel));
    }
    DatHeader h;
    h.device = static_cast<uint16_t>(b.device);
    h.model = static_cast<uint8_t>(b.model);
    h.abbildgroesse = static_cast<uint32_t>(b.abbild.size());
    h.abbild_crc = calc_CRC32(b.abbild.data(), b.abbild.size());
    std::vector<uint8_t> daten;
    if (b.komprimiert) {
        uLongf n = compressBound(b.abbild.size());
        daten.resize(16 + n);
        if (compress2(daten.data() + 16, &n, b.abbild.data(), b.abbild.size(), 9) != Z_OK)
            return {};
        daten.resize(16 + n);
        std::memcpy(daten.data(), "HVZ1", 4);
        le::put32(&daten[4], h.abbildgroesse);
        le::put32(&daten[8], static_cast<uint32_t>(n));
        le::put32(&daten[12], 0);
        h.flags |= DatHeader::KOMPRIMIERT;
    } else {
        daten = b.abbild;
    }
    if (b.verschluesselt) {
        daten.resize((daten.size() + 15) / 16 * 16, 0);
        uint8_t iv[16];
        if (b.iv.size() == 16) {
            std::memcpy(iv, b.iv.data(), 16);
        } else {
            fuelle_zufaellig(iv, 16);
        }
        uint8_t aes[32];
        berechne_Datenschluessel_AES(b.schluessel, aes);
        AES_Kontext ctx;
        std::vector<uint8_t> chiffre(16 + daten.size());
        std::memcpy(chiffre.data(), iv, 16);
        if (init_AES(&ctx, iv, aes, 32, true) != 0 ||
            encrypt_AES(&ctx, daten.data(), chiffre.data() + 16, daten.size()) != 0)
            return {};
        daten.swap(chiffre);
        h.flags |= DatHeader::VERSCHLUESSELT;
        h.schluesselpruefung = berechne_Sperrwort(b.schluessel);
    }
    h.datengroesse = static_cast<uint32_t>(daten.size());
    std::vector<uint8_t> datei = h.schreiben();
    datei.insert(datei.end(), daten.begin(), daten.end());
    return datei;
}
