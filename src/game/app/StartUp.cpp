/*
 * Shared helpers of the start-up for failures, waiting dialogs, timing and table texts.
 * NeedThePlayer and Essential both end in GiveUpIfHeadless, so a run without a display quits with
 * a failure status.
 */
#include "game/app/StartUp.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "engine/host/Application.h"
#include "engine/scene/Time.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/platform/services/InternalGA.h"

namespace Game {

void GiveUpIfHeadless() {
    if (Application::IsHeadless())
        Application::Quit(EXIT_FAILURE);
}

void NeedThePlayer(std::string_view step, const std::string& message) {
    Log::Warning(Format("The {0} needs the player: {1}", step, message));
    GiveUpIfHeadless();
}

Routine Essential(Routine part) {
    // The exception is kept for later because C++ does not allow co_await inside a catch block,
    // and the repair has to be awaited.
    std::exception_ptr failure;
    try {
        co_await part;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The repair comes before the quit request, which would otherwise cut it off in a headless
    // run.
    co_await DamagedFiles::Repair();
    GiveUpIfHeadless();
    std::rethrow_exception(failure);
}

void TrackTime(std::string_view key) {
    InternalGA::GATrack(key, NumberToText(static_cast<float>(Time::Real())));
}

std::string PanelText(std::int32_t id) {
    if (const auto row = DataPoolProxy::Instance()->FindByKey(E_DATA_POOL::MAIN, "common_language", id))
        return row->MemberOf("t_panellanguage")->ToString();
    Log::Warning(Format("the table common_language has no row {0}", id));
    return {};
}

} // namespace Game
