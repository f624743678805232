#pragma once
// What GTK has to say while a window test runs.
#include <dlfcn.h>
#include <unistd.h>
#include <cstdio>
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

// Everything written to standard error while it is alive (GTK's structured messages
// among it, which pass no log handler), handed back by `text` once it is gone.
class Fehlerausgabe
{
public:
    Fehlerausgabe()
    {
        std::fflush(stderr);
        datei = std::tmpfile();
        alt = datei ? dup(STDERR_FILENO) : -1;
        if (alt >= 0)
            dup2(fileno(datei), STDERR_FILENO);
    }
    ~Fehlerausgabe()
    {
        beenden();
        if (datei)
            std::fclose(datei);
    }
    bool bereit() const { return alt >= 0; }
    // Ends the capture and gives what was written.
    std::string text()
    {
        beenden();
        std::string t;
        if (!datei)
            return t;
        std::rewind(datei);
        char puffer[4096];
        for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, datei)) > 0;)
            t.append(puffer, n);
        return t;
    }

private:
    void beenden()
    {
        if (alt < 0)
            return;
        std::fflush(stderr);
        dup2(alt, STDERR_FILENO);
        close(alt);
        alt = -1;
    }
    std::FILE* datei = nullptr;
    int alt = -1;
};

}  // namespace hvtest
