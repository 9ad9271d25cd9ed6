/*
 * Checks how long the instances of the two singleton bases live: one is made on first use, the
 * other only by an explicit call.
 */
#include "game/core/Singleton.h"
#include "game/core/LazySingleton.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

struct Harbour : Singleton<Harbour> {
    int boats = 0;
};
struct Voyage : LazySingleton<Voyage> {};

TEST(Singleton, OutlivesDisposeForItsHoldersAndIsThenMadeAnew) {
    const auto first = Harbour::Instance();
    Harbour::Instance()->boats = 3;
    // Called on a temporary, yet it drops the shared instance. The pointer in first keeps the old
    // object and its 3 boats alive.
    Harbour().Dispose();
    EXPECT_EQ(first->boats, 3);
    EXPECT_EQ(Harbour::Instance()->boats, 0);
}

TEST(LazySingleton, ExistsBetweenCreationAndDisposalAndReportsADuplicate) {
    Testing::LogCapture log;
    EXPECT_FALSE(Voyage::Instance());
    Voyage::CreateInstance();
    const auto first = Voyage::Instance();
    Voyage::CreateInstance();
    EXPECT_EQ(Voyage::Instance(), first);

    first->Dispose();
    EXPECT_FALSE(Voyage::Instance());
    Voyage::CreateInstance();
    // As first still holds the old object, the new one cannot have the same address.
    EXPECT_NE(Voyage::Instance(), first);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Duplicate Lazy Singleton Instance: Voyage"));
}

} // namespace
} // namespace Game
