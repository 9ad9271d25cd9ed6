/*
 * Stands in for the player on one screen: OnStart looks at launch.json through Touring, and if a
 * tour is wanted, Play waits, takes the picture and presses the button.
 */
#include "game/app/PreludeTour.h"

#include "base/Log.h"
#include "base/io/Files.h"
#include "base/text/Json.h"
#include "engine/canvas/controls/Button.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<PreludeTour, Behaviour> registered("PreludeTour");

} // namespace

void PreludeTour::Describe(TypeBuilder<PreludeTour>& type) {
    type.Field<&PreludeTour::shown>("shown")
        .Field<&PreludeTour::seconds>("seconds")
        .Field<&PreludeTour::picture>("picture")
        .Field<&PreludeTour::press>("press");
}

bool PreludeTour::Touring() {
    const auto file = Application::DataFolder() / "launch.json";
    if (!std::filesystem::exists(file))
        return false;
    try {
        const Value launch = ParseJson(ReadFile(file));
        const Value* autoplay = launch.Find("autoplay");
        // A missing, empty or non-text "autoplay" means no tour.
        return autoplay && autoplay->IsString() && !autoplay->AsString().empty();
    } catch (const Error& error) {
        Log::Warning(std::string("launch.json is not usable: ") + error.what());
        return false;
    }
}

void PreludeTour::OnStart() {
    if (Touring())
        StartRoutine(Play());
}

Routine PreludeTour::Play() {
    // The seconds run from here, not from the moment `shown` appears. With 2 seconds set, a screen
    // shown after 1 is handled at 2, and one shown after 5 at 5.
    const double after = Time::Real() + seconds;
    const Wait ready =
        Until([this, after] { return (!shown || shown->IsActiveInHierarchy()) && Time::Real() >= after; });
    co_await ready;
    // Saved before the press, which may change the screen.
    if (!picture.empty())
        Graphics::SaveScreenshot((Application::DataFolder() / picture).string());
    if (press)
        press->Press();
}

} // namespace Game
