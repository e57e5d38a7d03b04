/*
 * Tests two record keepers. LessonPlaces is a bounded, newest-first list that keeps one reading
 * place (lesson, anchor) per lesson. Remember adds a place, AnchorOf and All read the list, and
 * Encode/Decode turn it into stored bytes and back. Decode takes the edition's lesson count (267
 * here) and keeps what is sound in a damaged value. VisitHistory is a back/forward history of
 * places fed by Jumped. Back and Forward each take the place being left, so that place can be
 * returned to later.
 */
#include "record/lesson_places.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumenta {
namespace {

// Copies the range from All into a vector so whole lists can be compared with EXPECT_EQ.
std::vector<LessonPlace> AllOf(const LessonPlaces& places) { return {places.All().begin(), places.All().end()}; }

TEST(LessonPlacesTest, NewestFirstOnePerLesson) {
    LessonPlaces places;
    places.Remember({5, 100});
    places.Remember({7, 20});
    // Remembering lesson 5 again moves it to the front with its new anchor 300 instead of adding a
    // second entry. The lesson-0 place is dropped, so only two places remain.
    places.Remember({5, 300});
    places.Remember({0, 9});  // no lesson: nothing to keep
    EXPECT_EQ(AllOf(places), (std::vector<LessonPlace>{{5, 300}, {7, 20}}));
    EXPECT_EQ(places.AnchorOf(5), 300);
    EXPECT_EQ(places.AnchorOf(8), std::nullopt);
}

TEST(LessonPlacesTest, TheOldestGoBeyondTheBound) {
    LessonPlaces places;
    // Remembers lessons 1 to kLimit + 20, each with its own number as anchor. Only the newest
    // kLimit survive, so the front is kLimit + 20, the back is 21, and lesson 20 is gone.
    for (std::uint16_t lesson = 1; lesson <= LessonPlaces::kLimit + 20; ++lesson) places.Remember({lesson, lesson});
    ASSERT_EQ(places.All().size(), LessonPlaces::kLimit);
    EXPECT_EQ(places.All().front().lesson, LessonPlaces::kLimit + 20);
    EXPECT_EQ(places.All().back().lesson, 21);
    EXPECT_EQ(places.AnchorOf(20), std::nullopt);
    // Reading an old one again makes it the newest and keeps the bound.
    places.Remember({21, 7});
    EXPECT_EQ(places.All().front(), (LessonPlace{21, 7}));
    EXPECT_EQ(places.All().size(), LessonPlaces::kLimit);
}

TEST(LessonPlacesTest, StoredValueRoundTrips) {
    LessonPlaces places;
    places.Remember({267, 0xBEEF});
    places.Remember({1, 2});
    const std::vector<std::uint8_t> bytes = places.Encode();
    // Newest first, each entry is a two-byte lesson then a two-byte anchor, both little-endian.
    // {1, 2} gives 1,0,2,0, and lesson 267 = 0x010B with anchor 0xBEEF gives 0x0B,0x01,0xEF,0xBE.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 0, 2, 0, 0x0B, 0x01, 0xEF, 0xBE}));
    EXPECT_EQ(AllOf(LessonPlaces::Decode(bytes, 267)), AllOf(places));
}

TEST(LessonPlacesTest, DamagedStoredValuesKeepWhatIsSound) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<LessonPlace> kept;
    };
    // Decoded against an edition of 267 lessons: a trailing entry shorter than four bytes is
    // dropped, as are lesson 0 and lesson 0x010C (268, past the edition). Of a repeated lesson,
    // the earlier, newer entry is kept.
    const Case cases[] = {
        {"Empty", {}, {}},
        {"CutOffTail", {3, 0, 9, 0, 4, 0, 1}, {{3, 9}}},
        {"LessonZero", {0, 0, 9, 0, 4, 0, 1, 0}, {{4, 1}}},
        {"LessonBeyondTheEdition", {0x0C, 0x01, 9, 0, 4, 0, 1, 0}, {{4, 1}}},
        {"RepeatedLesson", {4, 0, 9, 0, 4, 0, 1, 0}, {{4, 9}}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllOf(LessonPlaces::Decode(c.bytes, 267)), c.kept) << c.name;

    std::vector<std::uint8_t> many;
    // 150 four-byte entries for lessons 1 to 150, all with anchor 0; decoding keeps exactly kLimit
    // of them.
    for (int lesson = 1; lesson <= 150; ++lesson) many.insert(many.end(), {std::uint8_t(lesson), 0, 0, 0});
    EXPECT_EQ(LessonPlaces::Decode(many, 267).All().size(), LessonPlaces::kLimit);
}

TEST(VisitHistoryTest, BackAndForwardAsABrowserDoes) {
    VisitHistory history;
    EXPECT_EQ(history.Back({1, 0}), std::nullopt);
    // Each Jumped records the place being left, and Back returns it while remembering the place
    // passed in for Forward. So Forward({2, 21}) returns {3, 31}, the place given to the second
    // Back, not the jump's {3, 30}.
    history.Jumped({1, 10});  // 1 -> 2
    history.Jumped({2, 20});  // 2 -> 3
    history.Jumped({3, 30});  // 3 -> 4
    EXPECT_EQ(history.Back({4, 40}), (LessonPlace{3, 30}));
    EXPECT_EQ(history.Back({3, 31}), (LessonPlace{2, 20}));
    EXPECT_TRUE(history.CanGoForward());
    EXPECT_EQ(history.Forward({2, 21}), (LessonPlace{3, 31}));
    // A jump from here clears the way forward.
    history.Jumped({3, 32});
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Forward({9, 0}), std::nullopt);
    // After the jump the back entries are {3, 32}, {2, 21} and {1, 10}. Older ones are each the
    // place handed to a Back call.
    EXPECT_EQ(history.Back({9, 90}), (LessonPlace{3, 32}));
    EXPECT_EQ(history.Back({3, 32}), (LessonPlace{2, 21}));
    EXPECT_EQ(history.Back({2, 21}), (LessonPlace{1, 10}));
    EXPECT_FALSE(history.CanGoBack());
}

TEST(VisitHistoryTest, KeepsTheNewestWithinItsBound) {
    VisitHistory history;
    // kLimit + 5 jumps leave lessons 1 to kLimit + 5. Walking back takes kLimit steps and ends at
    // lesson 6, so the first five were dropped.
    for (std::uint16_t lesson = 1; lesson <= VisitHistory::kLimit + 5; ++lesson) history.Jumped({lesson, 0});
    std::uint16_t oldest = 0;
    int steps = 0;
    // Each Back is given {999, 0} as the place being left. The loop ends when Back returns
    // nullopt.
    while (const std::optional<LessonPlace> place = history.Back({999, 0})) {
        oldest = place->lesson;
        ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(VisitHistory::kLimit));
    EXPECT_EQ(oldest, 6);
}

}  // namespace
}  // namespace lumenta
