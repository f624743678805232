// Memory files: their buffers shared with the picture objects, their table
// index and rectangle, and the list that owns them.
#include "Basis/Speicherdatei.h"
#include <gtest/gtest.h>
#include <string>

namespace Speicherdatei_test {

namespace {
// These tests pin down how memory files share one byte buffer and how a list owns its chained
// files. Sharing is checked through reference counts: each living file holds one reference to its
// buffer, so the count shows which nodes still exist. The lists are filled, taken over, cleared
// and moved in one long sequence, and each expected count builds on the steps before it.
Speicherdatei::Bytes bytes_von(const std::string& s)
{
    return std::make_shared<const std::vector<unsigned char>>(s.begin(), s.end());
}
}  // namespace

TEST(Speicherdatei, ANewFileIsEmptyWithRoomAndNoIndex)
{
    const Speicherdatei d;
    EXPECT_EQ(d.get_Name(), "");
    ASSERT_TRUE(d.get_Bytes());
    EXPECT_TRUE(d.get_Bytes()->empty());
    EXPECT_GE(d.get_Bytes()->capacity(), 1024u);
    EXPECT_EQ(d.get_next(), nullptr);
    EXPECT_EQ(d.get_Index(), -1);
    // The temporary lives until the end of the full expression, so both buffers exist at once and
    // equal addresses could only mean a shared one.
    EXPECT_NE(Speicherdatei().get_Bytes(), d.get_Bytes()) << "each has its own buffer";

    // A null buffer is replaced by an empty one, so get_Bytes() can be dereferenced here too.
    const Speicherdatei ohne("a.png", nullptr);
    ASSERT_TRUE(ohne.get_Bytes());
    EXPECT_TRUE(ohne.get_Bytes()->empty());
}

TEST(Speicherdatei, FilesOfOneBufferShareItUntilTheLastGoes)
{
    Speicherdatei::Bytes bytes = bytes_von("PNG");
    const std::weak_ptr<const std::vector<unsigned char>> beobachter = bytes;
    auto a = std::make_unique<Speicherdatei>("a.png", bytes);
    auto b = std::make_unique<Speicherdatei>("Bilder/a.png", bytes, 10, 110, 20, 70);
    // With the local reference gone, only the two files keep the buffer alive; the weak pointer
    // watches without counting.
    bytes.reset();
    EXPECT_EQ(a->get_Bytes(), b->get_Bytes());
    EXPECT_EQ(beobachter.use_count(), 2);
    EXPECT_EQ(a->get_Index(), -1);
    EXPECT_EQ(b->get_Index(), -1);
    // The rectangle is passed as left, right, top, bottom, not as two corner points. Without one
    // it is all zeros.
    EXPECT_EQ((std::vector<int>{b->get_links(), b->get_rechts(), b->get_oben(), b->get_unten()}),
              (std::vector<int>{10, 110, 20, 70}));
    EXPECT_EQ((std::vector<int>{a->get_links(), a->get_rechts(), a->get_oben(), a->get_unten()}),
              (std::vector<int>{0, 0, 0, 0}));
    a.reset();
    ASSERT_FALSE(beobachter.expired());
    EXPECT_EQ(std::string(b->get_Bytes()->begin(), b->get_Bytes()->end()), "PNG");
    b.reset();
    EXPECT_TRUE(beobachter.expired());
}

TEST(Speicherdatei, TheListAppendsInOrderAndOwnsItsNodes)
{
    Speicherdatei::Bytes bytes = bytes_von("x");
    Speicherdateiliste liste;
    EXPECT_TRUE(liste.empty());
    // Adding null appends nothing and gives null back.
    EXPECT_EQ(liste.add(nullptr), nullptr);
    EXPECT_TRUE(liste.empty());
    // add() returns the appended node, so its index can be set in the same statement: "b" gets 1 +
    // 7 = 8.
    for (const char* n : {"a", "b", "c"})
        liste.add(std::make_unique<Speicherdatei>(n, bytes))->set_Index(int(n[0] - 'a') + 7);
    std::vector<std::pair<wxString, int>> gelesen;
    for (const Speicherdatei* d = liste.get_erste(); d; d = d->get_next())
        gelesen.emplace_back(d->get_Name(), d->get_Index());
    EXPECT_EQ(gelesen, (std::vector<std::pair<wxString, int>>{{"a", 7}, {"b", 8}, {"c", 9}}));
    // One local reference and three nodes.
    EXPECT_EQ(bytes.use_count(), 4);

    Speicherdateiliste andere;
    andere.add(std::make_unique<Speicherdatei>("alt", bytes));
    // Taking over frees the node "alt" that andere held and empties liste, which must stay usable
    // for the next add.
    andere.uebernehme(liste);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(andere.get_erste()->get_Name(), "a");
    liste.add(std::make_unique<Speicherdatei>("neu", bytes));
    EXPECT_EQ(liste.get_erste()->get_Name(), "neu");
    EXPECT_EQ(liste.get_erste()->get_next(), nullptr);
    andere.add(std::make_unique<Speicherdatei>("d", bytes));
    EXPECT_EQ(andere.get_erste()->get_next()->get_next()->get_next()->get_Name(), "d");
    // The local reference, a, b, c and d in andere, and "neu" in liste make 6; a surviving "alt"
    // would make 7.
    EXPECT_EQ(bytes.use_count(), 6) << "the node of the list given up went with it";
    andere.leeren();
    EXPECT_TRUE(andere.empty());
    EXPECT_EQ(bytes.use_count(), 2);
    // Appending after leeren() shows that no stale end of the list is left behind.
    andere.add(std::make_unique<Speicherdatei>("e", bytes));
    EXPECT_EQ(andere.get_erste()->get_Name(), "e");

    // Moved, a list takes its nodes along and leaves nothing behind.
    Speicherdateiliste bewegt(std::move(andere));
    EXPECT_TRUE(andere.empty());
    EXPECT_EQ(bewegt.get_erste()->get_Name(), "e");
    bewegt.add(std::make_unique<Speicherdatei>("f", bytes));
    EXPECT_EQ(bewegt.get_erste()->get_next()->get_Name(), "f");
    andere = std::move(bewegt);
    EXPECT_TRUE(bewegt.empty());
    EXPECT_EQ(andere.get_erste()->get_next()->get_Name(), "f");
    // The local reference, "neu" in liste, and e and f in andere.
    EXPECT_EQ(bytes.use_count(), 4);

    // A long list goes node by node.
    Speicherdateiliste lang;
    // The check is the list's destruction at the end of the scope: freeing nodes recursively
    // through their successors would nest 200000 calls deep.
    for (int i = 0; i < 200000; ++i)
        lang.add(std::make_unique<Speicherdatei>(wxString(), bytes));
}

}  // namespace Speicherdatei_test
