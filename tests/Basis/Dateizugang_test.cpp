// Inputs are opened only as regular files: a FIFO, a folder or (where asked)
// a link under the name is refused at once, and a copy never follows a link.
#include <gtest/gtest.h>
#include "Basis/Dateizugang.h"
#include "support/temp_dir.h"
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(Dateizugang, OpensOnlyRegularFiles)
{
    hvtest::TempDir tmp;
    tmp.write("datei", "Inhalt");
    ASSERT_EQ(::mkfifo(tmp.file("fifo").fn_str(), 0600), 0);
    ASSERT_EQ(::mkdir(tmp.file("ordner").fn_str(), 0700), 0);
    ASSERT_EQ(::symlink(tmp.file("datei").fn_str(), tmp.file("verweis").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("fifo").fn_str(), tmp.file("fifoverweis").fn_str()), 0);
    struct Fall
    {
        const char* name;
        bool links;
        int fehler;  // 0: opened
    };
    const Fall faelle[] = {
        {"datei", false, 0},           {"verweis", true, 0},     {"verweis", false, ELOOP}, {"fifo", true, EINVAL},
        {"fifoverweis", true, EINVAL}, {"ordner", true, EINVAL}, {"fehlt", true, ENOENT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + (f.links ? " links" : ""));
        errno = 0;
        std::string inhalt = "vorher";
        EXPECT_EQ(lies_Datei(tmp.file(f.name), inhalt, f.links), f.fehler == 0);
        EXPECT_EQ(errno, f.fehler);
        EXPECT_EQ(inhalt, f.fehler == 0 ? "Inhalt" : "");
        wxFile datei;
        EXPECT_EQ(oeffne_Datei(datei, tmp.file(f.name), f.links), f.fehler == 0);
        EXPECT_EQ(datei.IsOpened(), f.fehler == 0);
        wxImage bild;
        EXPECT_FALSE(lade_Bild(bild, tmp.file(f.name)));
    }
}

TEST(Dateizugang, CopyNeverFollowsALink)
{
    hvtest::TempDir tmp;
    tmp.write("datei", "Inhalt");
    tmp.write("draussen", "bleibt");
    ASSERT_EQ(::chmod(tmp.file("datei").fn_str(), 0640), 0);
    ASSERT_EQ(::symlink(tmp.file("datei").fn_str(), tmp.file("verweis").fn_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("draussen").fn_str(), tmp.file("ziel").fn_str()), 0);
    ASSERT_EQ(::mkfifo(tmp.file("fifo").fn_str(), 0600), 0);
    EXPECT_FALSE(kopiere_Datei(tmp.file("verweis"), tmp.file("kopie1")));
    EXPECT_FALSE(kopiere_Datei(tmp.file("fifo"), tmp.file("kopie2")));
    EXPECT_FALSE(kopiere_Datei(tmp.file("datei"), tmp.file("ziel")));
    EXPECT_EQ(hvtest::read_file(tmp.file("draussen")), "bleibt");
    ASSERT_TRUE(kopiere_Datei(tmp.file("datei"), tmp.file("kopie")));
    EXPECT_EQ(hvtest::read_file(tmp.file("kopie")), "Inhalt");
    struct stat st;
    ASSERT_EQ(::stat(tmp.file("kopie").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(ist_Verweis(tmp.file("datei")));
    EXPECT_TRUE(ist_Verweis(tmp.file("ziel")));
    EXPECT_TRUE(ist_eigener_Ordner(tmp.path() + "/"));
}
