// Fuzz target: the single-instance server's reading of what a client sends, fed in
// chunks whose sizes the input chooses.
#include "fuzz_common.h"
#include "IPC.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    if (laenge < 1)
        return 0;
    // First byte: chunk size (1 to 256) and whether the instance is busy.
    const size_t chunk = size_t(daten[0] >> 1) + 1;
    const bool busy = daten[0] & 1;
    ++daten;
    --laenge;

    size_t files = 0;
    auto handlers = std::make_shared<IPCHandlers>();
    handlers->busy = [busy] { return busy; };
    handlers->deliver = [&files](const wxArrayString& f) { files += f.size(); };
    handlers->raise = [] {};
    // A small limit makes the input reach it; the real one guards the allocation.
    const size_t limit = 300;
    IPCSession session(handlers, limit);
    IPCSession real(handlers);
    for (size_t at = 0; at < laenge; at += chunk) {
        const size_t n = std::min(chunk, laenge - at);
        const char* p = reinterpret_cast<const char*>(daten + at);
        const std::string out = session.receive(p, n);
        real.receive(p, n);
        // Never more kept than one message at the limit and one chunk.
        if (session.buffered() > limit + 10 + chunk || real.buffered() > IPC_MAX_MESSAGE + 10 + chunk)
            __builtin_trap();
        // Answers are the toolkit's codes only.
        if (!out.empty() && uint8_t(out[0]) != IPC_CONNECT && uint8_t(out[0]) != IPC_FAIL &&
            uint8_t(out[0]) != IPC_REQUEST_REPLY)
            __builtin_trap();
        if (!session.open() && !session.receive(p, n).empty())
            __builtin_trap();  // a closed session answers nothing more
    }
    (void)files;
    return 0;
}
