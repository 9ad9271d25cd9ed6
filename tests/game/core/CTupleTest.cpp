#include "game/core/CTuple.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

enum class Bait { Worm, Fly };
using Catch = CTuple<std::string, Bait>;

TEST(CTuple, IsReadByPositionOrByType) {
    const TuplePtr tuple = Catch::Create("trout", Bait::Fly);
    EXPECT_EQ(tuple->Item(0), Value("trout"));
    EXPECT_EQ(*tuple->Item(1).Unbox<Bait>(), Bait::Fly);
    EXPECT_THROW(tuple->Item(2), RangeError);
    EXPECT_THROW(tuple->Item(-1), RangeError);
    EXPECT_EQ(Catch::From(tuple).t2(), Bait::Fly);
    EXPECT_THROW(CTuple<int>::From(tuple), CastError);
    EXPECT_THROW(Catch::From(nullptr), NullError);
}

TEST(CTuple, ClosedOnesAreResetAndReusedOnceOldestFirst) {
    const auto first = Catch::Create("a", Bait::Fly);
    const auto second = Catch::Create("b", Bait::Fly);
    first->Close();
    second->Close();
    first->Close();
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(first->t1(), "");

    EXPECT_EQ(Catch::Create("c", Bait::Worm), first);
    EXPECT_EQ(Catch::Create("d", Bait::Worm), second);
    EXPECT_NE(Catch::Create("e", Bait::Worm), first);
    EXPECT_TRUE(first->isValid());
}

} // namespace
} // namespace Game
