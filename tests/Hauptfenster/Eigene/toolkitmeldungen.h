#pragma once
// What GTK has to say while a window test runs.
#include <dlfcn.h>
#include <string>
#include <vector>

namespace hvtest {

// Collects GTK's critical warnings and warnings (the toolkit's own log
// domains) while it is alive. The log library is the toolkit's; it is looked
// up at run time, so the tests need no build settings of their own for it.
class Toolkitmeldungen
{
public:
    Toolkitmeldungen()
    {
        setzen = reinterpret_cast<Setzen>(dlsym(RTLD_DEFAULT, "g_log_set_handler"));
        entfernen = reinterpret_cast<Entfernen>(dlsym(RTLD_DEFAULT, "g_log_remove_handler"));
        if (!setzen || !entfernen)
            return;
        for (const char* d : domaenen)
            ids.push_back(setzen(d, stufen, &Toolkitmeldungen::merke, this));
    }
    ~Toolkitmeldungen()
    {
        if (!entfernen)
            return;
        for (size_t i = 0; i < ids.size(); ++i)
            entfernen(domaenen[i], ids[i]);
    }
    bool bereit() const { return setzen && entfernen; }
    // Sends a critical warning of GTK's domain through the log library, as a
    // failed check inside GTK does.
    static void melde_selbst(const char* text)
    {
        using Log = void (*)(const char*, int, const char*, ...);
        if (auto log = reinterpret_cast<Log>(dlsym(RTLD_DEFAULT, "g_log")))
            log("Gtk", 1 << 3, "%s", text);
    }
    std::vector<std::string> meldungen;

private:
    using Handler = void (*)(const char*, int, const char*, void*);
    using Setzen = unsigned (*)(const char*, int, Handler, void*);
    using Entfernen = void (*)(const char*, unsigned);
    static constexpr int stufen = (1 << 3) | (1 << 4);  // critical, warning
    static constexpr const char* domaenen[] = {"Gtk", "Gdk", "GLib", "GLib-GObject", "GdkPixbuf"};
    static void merke(const char* domaene, int, const char* text, void* selbst)
    {
        static_cast<Toolkitmeldungen*>(selbst)->meldungen.push_back(std::string(domaene ? domaene : "") + ": " +
                                                                    (text ? text : ""));
    }
    Setzen setzen = nullptr;
    Entfernen entfernen = nullptr;
    std::vector<unsigned> ids;
};

}  // namespace hvtest
