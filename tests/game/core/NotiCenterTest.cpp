/*
 * Covers notifications sent through the static centre and through a centre of one's own. Listeners
 * append to a string, which shows who was called and in what order, and the last test follows a
 * notification back into its pool.
 */
#include "game/core/events/NotiCenter.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

struct Angler {
    void OnBite(const INotification& noti) {
        // The types asked for must match those dispatched, so sending a lone 3 ends in a
        // CastError.
        const auto& [fish, weight] = noti.Values<std::string, int>();
        heard += fish + std::to_string(weight);
    }

    std::string heard;
};

TEST(NotiCenter, EqualListenersCountAsOneAndCentresAreApart) {
    Angler angler;
    NotiCenter centre;
    NotiCenter::AddStaticListener("BITE", {&angler, &Angler::OnBite});
    NotiCenter::AddStaticListener("BITE", {&angler, &Angler::OnBite});
    NotiCenter::DispatchStatic("BITE", "cod", 3);
    centre.Dispatch("BITE", "eel", 1);
    EXPECT_THROW(NotiCenter::DispatchStatic("BITE", 3), CastError);

    NotiCenter::RemoveStaticListener("BITE", {&angler, &Angler::OnBite});
    NotiCenter::DispatchStatic("BITE", "ray", 9);
    // One "cod3" shows that the second, equal listener was not added, that the eel of the other
    // centre was not heard, and that one removal was enough.
    EXPECT_EQ(angler.heard, "cod3");
}

TEST(NotiCenter, ChangesDuringADispatchNeitherRepeatNorSkipAListener) {
    NotiCenter centre;
    std::string calls;
    const auto noting = [&](char letter) -> NotiCenter::Listener {
        return [&calls, letter](const INotification&) { calls += letter; };
    };
    // Kept in a variable so that the removal names the very listener that was added.
    const auto b = noting('b');
    centre.AddListener("N", [&](const INotification&) {
        calls += 'a';
        centre.RemoveListener("N", b);
        centre.AddListener("N", noting('d'));
    });
    centre.AddListener("N", b);
    centre.AddListener("N", noting('c'));
    centre.Dispatch("N");
    centre.Dispatch("N");
    // The first dispatch gives "ac", as b is removed before its turn and d is added too late. The
    // second gives "acd", without the d added during it.
    EXPECT_EQ(calls, "acacd");
}

TEST(NotiCenter, ADispatchResetsAndPoolsOnlyACachedNotification) {
    const auto uncached = Notification<int>::Create("N", 1, false);
    const auto cached = Notification<int>::Create("N", 2);
    NotiCenter::DispatchStatic(*uncached);
    NotiCenter::DispatchStatic(*cached);
    EXPECT_EQ(cached->name(), "");
    EXPECT_EQ(cached->data(), std::tuple(0));
    EXPECT_EQ(Notification<int>::Create("N", 3), cached);
}

} // namespace
} // namespace Game
