/* Preloaded into the program by a start-up test: ends the program with status 97
 * when it changes its environment or forks while a second thread runs. The C
 * library's environment is not safe to change while another thread reads it, and
 * a fork copies another thread's held locks into a child that can never free them. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

enum
{
    VERSTOSS = 97
};

static int faeden(void)
{
    DIR* d = opendir("/proc/self/task");
    if (!d)
        return 1;
    int n = 0;
    for (struct dirent* e = readdir(d); e; e = readdir(d))
        if (e->d_name[0] != '.')
            ++n;
    closedir(d);
    return n;
}

static void pruefe(const char* was, const char* name)
{
    const int n = faeden();
    if (n > 1) {
        fprintf(stderr, "umgebungswache: %s %s while %d threads run\n", was, name ? name : "", n);
        _exit(VERSTOSS);
    }
}

int setenv(const char* name, const char* wert, int ersetzen)
{
    pruefe("setenv", name);
    int (*echt)(const char*, const char*, int) = (int (*)(const char*, const char*, int))dlsym(RTLD_NEXT, "setenv");
    return echt(name, wert, ersetzen);
}

int unsetenv(const char* name)
{
    pruefe("unsetenv", name);
    int (*echt)(const char*) = (int (*)(const char*))dlsym(RTLD_NEXT, "unsetenv");
    return echt(name);
}

int putenv(char* eintrag)
{
    pruefe("putenv", eintrag);
    int (*echt)(char*) = (int (*)(char*))dlsym(RTLD_NEXT, "putenv");
    return echt(eintrag);
}

int clearenv(void)
{
    pruefe("clearenv", NULL);
    int (*echt)(void) = (int (*)(void))dlsym(RTLD_NEXT, "clearenv");
    return echt();
}

pid_t fork(void)
{
    pruefe("fork", NULL);
    pid_t (*echt)(void) = (pid_t(*)(void))dlsym(RTLD_NEXT, "fork");
    return echt();
}
