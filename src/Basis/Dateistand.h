#pragma once
// What identifies a file's content well enough to tell that it was not
// replaced or written since: device, inode, size and change time. For the
// readers that keep what they read of a file and read it again only when it
// changed.
#include <wx/string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

struct Dateistand
{
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = -1;
    struct timespec geaendert = {};
    static Dateistand von(const wxString& pfad)
    {
        Dateistand d;
        struct stat st;
        if (::stat(pfad.fn_str(), &st) == 0)
            d = {st.st_dev, st.st_ino, st.st_size, st.st_ctim};
        return d;
    }
    bool operator==(const Dateistand& b) const
    {
        return groesse >= 0 && geraet == b.geraet && knoten == b.knoten && groesse == b.groesse &&
               geaendert.tv_sec == b.geaendert.tv_sec && geaendert.tv_nsec == b.geaendert.tv_nsec;
    }
    bool operator!=(const Dateistand& b) const { return !(*this == b); }
    // Whether a write to the file could still leave this state: the system
    // keeps the change time in steps of its clock tick, so a file written
    // again within the same tick at the same size looks unchanged.
    bool ist_frisch() const
    {
        struct timespec jetzt;
        ::clock_gettime(CLOCK_REALTIME, &jetzt);
        return geaendert.tv_sec + 2 > jetzt.tv_sec;
    }
};
