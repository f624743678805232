/* Preloaded into the program by a start-up test: at the end of the program
 * tells on standard error whether the toolkit's log is on, or switched off for
 * the whole program, which drops every later error and warning of the main
 * thread (then the program ends with status 98). Processes without the toolkit
 * (the run's "timeout") are left alone. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdbool.h>
#include <string.h>
#include <unistd.h>

enum
{
    LOG_AUS = 98
};

static void sage(const char* text)
{
    (void)!write(2, text, strlen(text));
}

__attribute__((destructor)) static void pruefe_Log(void)
{
    /* wxLog::ms_doLog, the flag of the main thread and of every thread the
     * toolkit takes for it. */
    const bool* an = (const bool*)dlsym(RTLD_DEFAULT, "_ZN5wxLog8ms_doLogE");
    if (!an)
        return;
    if (*an) {
        sage("logwache: the log is on\n");
        return;
    }
    sage("logwache: the log is off for the whole program\n");
    _exit(LOG_AUS);
}
