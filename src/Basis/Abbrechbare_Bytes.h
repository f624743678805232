#pragma once
// Bytes in memory as a stream that ends early once asked to: a read ahead
// that is no longer wanted stops within one of the parser's reads.
#include <wx/stream.h>
#include <algorithm>
#include <atomic>
#include <cstring>

class Abbrechbare_Bytes : public wxInputStream
{
public:
    Abbrechbare_Bytes(const char* daten, size_t laenge, const std::atomic<bool>& abbrechen)
        : daten(daten), laenge(laenge), abbrechen(abbrechen)
    {
    }

protected:
    size_t OnSysRead(void* puffer, size_t groesse) override
    {
        if (abbrechen.load(std::memory_order_relaxed) || pos >= laenge) {
            m_lasterror = wxSTREAM_EOF;
            return 0;
        }
        const size_t n = std::min(groesse, laenge - pos);
        std::memcpy(puffer, daten + pos, n);
        pos += n;
        return n;
    }

private:
    const char* daten;
    size_t laenge;
    size_t pos = 0;
    const std::atomic<bool>& abbrechen;
};
