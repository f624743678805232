#include "Dialoge/Toggle_Zustaende.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Toggle_Zustaende_test {

namespace {

// Each state's content is a letter; new and freed slots are marked.
struct Inhalt : Toggle_Zustandsinhalt
{
    std::string z = "abcdefghij";
    void verschiebe(int nach, int von) override { z[size_t(nach)] = z[size_t(von)]; }
    void neu(int k) override { z[size_t(k)] = 'N'; }
    void frei(int k) override { z[size_t(k)] = 'F'; }
};

std::vector<long> schwellen(const Toggle_Zustaende& m)
{
    std::vector<long> v;
    for (int k = 0; k < m.get_anz() - 1; ++k)
        v.push_back(m.get_value(k));
    return v;
}

std::vector<std::string> labels(const Toggle_Zustaende& m)
{
    std::vector<std::string> v;
    for (int k = 0; k < m.get_anz(); ++k)
        v.push_back(m.get_label(k).utf8_string());
    return v;
}

Toggle_Zustaende modell(int n, std::vector<int> t, int current)
{
    Toggle_Zustaende m;
    m.set_anz(n);
    t.resize(10);
    m.set_values(t.data());
    for (int i = 0; i < current; ++i)
        EXPECT_TRUE(m.next());
    return m;
}

}  // namespace

TEST(Toggle_Zustaende, FreshModelHasTwoStatesAndTheFirstLabels)
{
    Toggle_Zustaende m;
    EXPECT_EQ(m.get_anz(), 2);
    EXPECT_EQ(m.get_current(), 0);
    EXPECT_EQ(m.get_preview(), 0);
    EXPECT_EQ(labels(m), (std::vector<std::string>{"xxx ≤", "0 < xxx"}));
    EXPECT_FALSE(m.can_prev());
    EXPECT_FALSE(m.can_remove());
    EXPECT_EQ(m.get_counter(), "1/10");
}

TEST(Toggle_Zustaende, EqualThresholdsArePushedUpInOrder)
{
    Toggle_Zustaende m = modell(4, {5, 5, 5}, 0);
    EXPECT_EQ(schwellen(m), (std::vector<long>{5, 6, 7}));
    EXPECT_EQ(labels(m), (std::vector<std::string>{"xxx ≤", "5 < xxx ≤", "6 < xxx ≤", "7 < xxx"}));
    m.set_value(0, 32000);
    EXPECT_EQ(schwellen(m), (std::vector<long>{32000, 32001, 32002}));
}

TEST(Toggle_Zustaende, AddingStatesInsertsAfterTheCurrentOne)
{
    struct Fall
    {
        std::vector<int> t;
        int current;
        std::vector<long> erwartet;
        std::string inhalt;
        int neu_current;
    };
    const Fall faelle[] = {
        {{10, 20}, 0, {10, 11, 20}, "aNbc", 1},
        {{10, 20}, 2, {10, 20, 21}, "abcN", 3},
        {{10, 11}, 0, {10, 11, 12}, "aNbc", 1},
    };
    for (const Fall& f : faelle) {
        Toggle_Zustaende m = modell(3, f.t, f.current);
        Inhalt inhalt;
        ASSERT_TRUE(m.add_state(&inhalt));
        EXPECT_EQ(m.get_anz(), 4);
        EXPECT_EQ(m.get_current(), f.neu_current);
        EXPECT_EQ(schwellen(m), f.erwartet);
        EXPECT_EQ(inhalt.z.substr(0, 4), f.inhalt);
    }
    Toggle_Zustaende m = modell(3, {10, 20}, 0);
    m.add_state(nullptr);
    EXPECT_EQ(labels(m), (std::vector<std::string>{"xxx ≤", "10 < xxx ≤", "11 < xxx ≤", "20 < xxx"}));
}

TEST(Toggle_Zustaende, AddingBeforeThePreviewMovesItAlong)
{
    Toggle_Zustaende m = modell(3, {10, 20}, 0);
    m.set_preview(2);
    m.add_state(nullptr);
    EXPECT_EQ(m.get_preview(), 3);
    m.set_preview(1);  // the new current state: stays
    m.add_state(nullptr);
    EXPECT_EQ(m.get_preview(), 1);
}

TEST(Toggle_Zustaende, RemovingAStateHandsItsRangeOn)
{
    Toggle_Zustaende m = modell(4, {10, 20, 30}, 1);
    Inhalt inhalt;
    ASSERT_TRUE(m.remove_state(&inhalt));
    EXPECT_EQ(m.get_anz(), 3);
    EXPECT_EQ(schwellen(m), (std::vector<long>{10, 30}));
    EXPECT_EQ(inhalt.z.substr(0, 4), "acdF");
    EXPECT_EQ(m.get_current(), 0);

    Toggle_Zustaende letzte = modell(4, {10, 20, 30}, 3);
    letzte.set_preview(3);
    Inhalt inhalt2;
    ASSERT_TRUE(letzte.remove_state(&inhalt2));
    EXPECT_EQ(schwellen(letzte), (std::vector<long>{10, 20}));
    EXPECT_EQ(labels(letzte).back(), "20 < xxx");
    EXPECT_EQ(letzte.get_current(), 2);
    EXPECT_EQ(letzte.get_preview(), 2);
    EXPECT_EQ(inhalt2.z.substr(0, 4), "abcF");
}

TEST(Toggle_Zustaende, CountStaysBetweenTwoAndTen)
{
    Toggle_Zustaende m;
    EXPECT_FALSE(m.remove_state(nullptr));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(m.add_state(nullptr));
    EXPECT_EQ(m.get_anz(), 10);
    EXPECT_FALSE(m.can_add());
    EXPECT_FALSE(m.add_state(nullptr));
    EXPECT_EQ(m.get_current(), 8);
    EXPECT_TRUE(m.next());
    EXPECT_FALSE(m.can_next());
    EXPECT_FALSE(m.next());
    m.set_anz(11);
    m.set_anz(1);
    EXPECT_EQ(m.get_anz(), 10);
    m.set_preview(10);
    EXPECT_EQ(m.get_preview(), 0);
    m.set_preview(9);
    EXPECT_EQ(m.get_preview(), 9);
}

TEST(Toggle_Zustaende, DigitalReachesTwoStatesAndBackToAnalogStartsAtZero)
{
    Toggle_Zustaende m = modell(5, {1, 2, 3, 4}, 3);
    m.set_preview(3);
    m.set_digital();
    EXPECT_EQ(m.get_preview(), 0);
    EXPECT_EQ(m.get_counter(), "1/2");
    EXPECT_FALSE(m.is_row_shown(0));
    EXPECT_FALSE(m.add_state(nullptr));
    EXPECT_FALSE(m.remove_state(nullptr));
    EXPECT_TRUE(m.next());
    EXPECT_EQ(m.get_counter(), "2/2");
    EXPECT_FALSE(m.can_next());
    EXPECT_FALSE(m.next());
    m.set_analog();
    EXPECT_EQ(m.get_current(), 0);
    EXPECT_EQ(m.get_anz(), 5);
    EXPECT_FALSE(m.can_prev());
    EXPECT_TRUE(m.can_next());
    EXPECT_TRUE(m.is_row_editable(3));
    EXPECT_FALSE(m.is_row_editable(4));
    EXPECT_TRUE(m.is_row_shown(4));
}

}  // namespace Toggle_Zustaende_test
