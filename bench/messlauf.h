#pragma once
// What every benchmark's run shares: wall and processor time of a step, the
// runs of the program as processes, and the record of what failed. A step
// that failed (a process with a non-zero exit status, a message on its error
// output or in the log, an output it did not write, a load or save that
// returned false) is kept with what ran, its exit status and its error text;
// a figure taken from failed runs is printed as that failure, never as a
// time or a ratio, and the benchmark ends with a non-zero status
// (`ende_mit_Fehlschlaegen`).
// No toolkit here: the test of the failure report runs it as it is.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hvbench {

inline double jetzt_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The processor time of this process (all its threads) and of the children
// it has waited for (a process run through the shell with its own children),
// user and system, in ms.
inline double prozessorzeit_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    rusage k{};
    getrusage(RUSAGE_CHILDREN, &k);
    const auto ms = [](const timeval& v) { return double(v.tv_sec) * 1e3 + double(v.tv_usec) / 1e3; };
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6 + ms(k.ru_utime) + ms(k.ru_stime);
}

inline double median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// Wall and processor time of a step, ms.
struct Zeit
{
    double wand = 0, prozessor = 0;
    Zeit operator+(const Zeit& z) const { return {wand + z.wand, prozessor + z.prozessor}; }
    Zeit operator-(const Zeit& z) const { return {wand - z.wand, prozessor - z.prozessor}; }
};

template <class F>
Zeit stoppe_beide(const F& f)
{
    const double w0 = jetzt_ms(), p0 = prozessorzeit_ms();
    f();
    return {jetzt_ms() - w0, prozessorzeit_ms() - p0};
}

template <class F>
double stoppe(const F& f)
{
    return stoppe_beide(f).wand;
}

// The times of one figure over its runs, and their medians.
struct Zeitreihe
{
    std::vector<double> wand, prozessor;
    void add(const Zeit& z) { wand.push_back(z.wand), prozessor.push_back(z.prozessor); }
    Zeit median() const { return {hvbench::median(wand), hvbench::median(prozessor)}; }
};

// One failed step: what ran, its exit status (none for a step in this
// process) and its error text.
struct Fehlschlag
{
    static constexpr int KEIN_STATUS = -1000;
    std::string was;
    int status = KEIN_STATUS;
    std::string fehlertext;
};

// Every failure of this run, for the exit status of the benchmark.
inline int& alle_Fehlschlaege()
{
    static int n = 0;
    return n;
}

// The failures of one figure. A figure with any is printed as its failures.
struct Befund
{
    std::vector<Fehlschlag> fehler;
    bool ok() const { return fehler.empty(); }
    void fehlgeschlagen(Fehlschlag f)
    {
        ++alle_Fehlschlaege();
        // The same failure in every run is told once.
        for (const Fehlschlag& g : fehler)
            if (g.was == f.was && g.status == f.status && g.fehlertext == f.fehlertext)
                return;
        fehler.push_back(std::move(f));
    }
    void add(const Befund& b)
    {
        for (const Fehlschlag& f : b.fehler)
            fehlgeschlagen(f);
    }
};

inline std::string ohne_Zeilenende(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// What this process told while a step ran: the messages it showed and the
// errors and warnings it logged (the benchmarks' message box and log put them
// here).
inline std::string& gemeldet()
{
    static std::string s;
    return s;
}

// Runs the step `f` of this process (true when it worked), timed. It failed
// when it returned false or told a message meanwhile; the failure goes into `b`.
template <class F>
Zeit miss_Schritt(Befund& b, const std::string& was, const F& f)
{
    gemeldet().clear();
    bool ok = false;
    const Zeit z = stoppe_beide([&] { ok = f(); });
    if (!ok || !gemeldet().empty())
        b.fehlgeschlagen({was, Fehlschlag::KEIN_STATUS, gemeldet().empty() ? "it reported a failure" : gemeldet()});
    gemeldet().clear();
    return z;
}

// Prints the failures of the figure `was`, one a line, each with what ran, its
// exit status and its error text: "<was>: FAILED: <what ran> (exit status N): <text>".
inline void drucke_Fehlschlaege(std::FILE* aus, const std::string& was, const Befund& b)
{
    for (const Fehlschlag& f : b.fehler) {
        std::string zeile = was + ": FAILED: " + f.was;
        if (f.status != Fehlschlag::KEIN_STATUS)
            zeile += " (exit status " + std::to_string(f.status) + ")";
        const std::string text = ohne_Zeilenende(f.fehlertext);
        zeile += ": " + (text.empty() ? std::string("no error text") : text);
        std::fprintf(aus, "%s\n", zeile.c_str());
    }
    std::fflush(aus);
}

// Prints the figure with `drucke` when all its runs worked, else its failures
// in its place. True when it worked.
template <class F>
bool drucke_oder_Fehlschlag(const std::string& was, const Befund& b, const F& drucke)
{
    if (!b.ok()) {
        drucke_Fehlschlaege(stdout, was, b);
        return false;
    }
    drucke();
    std::fflush(stdout);
    return true;
}

// The exit status of a benchmark whose figures were printed: 1 when any run
// failed, after a line that says so.
inline int ende_mit_Fehlschlaegen(int rc = 0)
{
    if (alle_Fehlschlaege() > 0) {
        std::printf("runs failed (%d failures told): their figures are not given\n", alle_Fehlschlaege());
        std::fflush(stdout);
        return rc != 0 ? rc : 1;
    }
    return rc;
}

inline std::string lies_Datei(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The modification time of a file in ns, -1 when it is not there.
inline long long geaendert_ns(const std::string& pfad)
{
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0)
        return -1;
    return (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

inline std::string in_Hochkommas(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// One process run of a shell command: its times, its exit status, its error
// output.
struct Prozesslauf
{
    Zeit zeit;
    int status = 0;
    std::string fehlertext;
};

// The error output without the messages a run is known to tell (a question
// the program answers itself, e.g.): each line that starts with one of
// `erwartet`, and the lines after it up to the next that starts with the
// same name ("HV-Vazarizi Message 1.039: ...", "HV-Vazarizi: ...").
inline std::string ohne_erwartete(const std::string& text, const std::vector<std::string>& erwartet)
{
    if (erwartet.empty())
        return text;
    std::string rest;
    std::istringstream zeilen(text);
    std::string zeile, kopf;
    bool weg = false;
    while (std::getline(zeilen, zeile)) {
        const bool beginn = [&] {
            for (const std::string& e : erwartet) {
                const size_t leer = e.find(' ');
                if (leer != std::string::npos && zeile.compare(0, leer, e, 0, leer) == 0)
                    return true;
            }
            return false;
        }();
        if (beginn) {
            weg = false;
            for (const std::string& e : erwartet)
                weg = weg || zeile.compare(0, e.size(), e) == 0;
        }
        if (!weg)
            rest += zeile + "\n";
    }
    return rest;
}

// Runs `befehl` through the shell, its output thrown away and its error
// output kept, timed. The run failed when it ended with a status other than
// 0, wrote anything on its error output but the messages `erwartet` names
// (ohne_erwartete), or left `ausgabe` (when given) unwritten; the failure
// goes into `b`.
inline Prozesslauf laufe_Befehl(Befund& b, const std::string& befehl, const std::string& ausgabe = "",
                                const std::vector<std::string>& erwartet = {})
{
    // The error output's file, removed when the benchmark ends.
    static const struct Fehlerdatei
    {
        std::string pfad;
        Fehlerdatei()
        {
            char muster[] = "/tmp/hvbench-stderr-XXXXXX";
            const int fd = ::mkstemp(muster);
            if (fd >= 0)
                ::close(fd);
            pfad = muster;
        }
        ~Fehlerdatei() { ::unlink(pfad.c_str()); }
    } datei;
    const std::string& fehlerdatei = datei.pfad;
    Prozesslauf l;
    timespec vorher{};
    clock_gettime(CLOCK_REALTIME, &vorher);
    const long long vorher_ns = (long long)vorher.tv_sec * 1000000000LL + vorher.tv_nsec;
    int rc = 0;
    l.zeit = stoppe_beide([&] {
        // In braces: the output of every command of a list goes where it should.
        rc = std::system(("{ " + befehl + "\n} >/dev/null 2>" + in_Hochkommas(fehlerdatei)).c_str());
    });
    l.status = rc == -1 ? -1 : WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    l.fehlertext = lies_Datei(fehlerdatei);
    std::string text = ohne_erwartete(l.fehlertext, erwartet);
    if (l.status == 0 && text.empty() && !ausgabe.empty()) {
        // A file's time may lag the clock by up to a tick of the kernel's.
        const long long t = geaendert_ns(ausgabe);
        if (t < 0)
            text = "no output: " + ausgabe + " is not there";
        else if (t < vorher_ns - 20000000LL)
            text = "no output: " + ausgabe + " was not written";
    }
    if (l.status != 0 || !text.empty())
        b.fehlgeschlagen({befehl, l.status, text});
    return l;
}

}  // namespace hvbench
