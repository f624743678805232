/*
 * Runs pfad_im_Projekt over a table of file names with the project folder /p: both slash
 * directions lead below it, names that climb with .. are tried too, and a..b.png counts as a plain
 * name.
 */
#include "Verwaltung/Projektpfade.h"
#include <gtest/gtest.h>

namespace Projektpfade_test {

TEST(Projektpfade, NamesStayInsideTheProjectFolder)
{
    struct Fall
    {
        const char* name;
        const char* pfad;
    } faelle[] = {
        {"/Onlineschema_Quendel/Schema 2/bild.png", "/p/Onlineschema_Quendel/Schema 2/bild.png"},
        {"\\Bilder\\a.png", "/p/Bilder/a.png"},
        {"a.png", "/p/a.png"},
        {"./a//b.png", "/p/a/b.png"},
        {"../a.png", ""},
        {"/x/../../etc/passwd", ""},
        {"..\\a.png", ""},
        {"a..b.png", "/p/a..b.png"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(pfad_im_Projekt("/p", f.name), f.pfad) << f.name;
}

}  // namespace Projektpfade_test
