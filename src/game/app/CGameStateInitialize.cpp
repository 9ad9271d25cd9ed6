/*
 * Runs the loading that stands between the boot and the game, as a chain of routines spread over
 * many frames. Enter starts DoLoad, which awaits the three stages of LoadAll in order and then
 * changes the state to GAME; Exit stops the routine and removes the update screen. A stage first
 * sets its share of the progress bar and its text with BeginStage, and Report then maps the
 * stage's own 0 to 1 onto that share.
 */
#include "game/app/CGameStateInitialize.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/graphics/shading/ShaderVariantCollection.h"
#include "game/app/CAssetPathConsts.h"
#include "game/app/CGame.h"
#include "game/app/StartUp.h"
#include "game/core/CoroutineProxy.h"
#include "game/core/events/GameEventManager.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/platform/services/InternalGA.h"

namespace Game {
namespace {

constexpr char kShaderBundle[] = "bundles/b_shader.plinth3d";
constexpr char kCollectionCount[] =
    "Assets/CorvidQuarlGraphics/ShaderVariantsCollection/CorvidShadersSVCNumber.txt";
constexpr char kCollection[] =
    "Assets/CorvidQuarlGraphics/ShaderVariantsCollection/CorvidShadersSVC_{0}.shadervariants";

constexpr std::int32_t kShadersText = 140;
constexpr std::int32_t kVariantsText = 141;
constexpr std::int32_t kEffectsText = 142;

/// The game runs without the collections, so a count that cannot be read is none.
std::int32_t CountCollections() {
    const auto request = AssetManager::Instance()->LoadAsset<TextAsset>(kCollectionCount);
    const auto file = request ? request->asset<TextAsset>() : nullptr;
    const auto count = file ? TryParse<std::int32_t>(file->Text()) : std::nullopt;
    if (!count)
        Log::Warning(Format("{0} holds no number, so no shader variants are loaded", kCollectionCount));
    return count.value_or(0);
}

} // namespace

void CGameStateInitialize::Enter(const TuplePtr& enterParams, std::string_view preStateName) {
    CGameState::Enter(enterParams, preStateName);
    m_loadingCoroutine = CoroutineProxy::Instance()->StartRoutine(DoLoad());
}

void CGameStateInitialize::Exit(std::string_view nextStateName) {
    CGameState::Exit(nextStateName);
    // The exchange empties the member before Stop runs, so no handle to the stopped routine stays
    // behind.
    std::exchange(m_loadingCoroutine, {}).Stop();
    Owner().DestroyGameUpdater();
}

Routine CGameStateInitialize::DoLoad() {
    co_await Essential(LoadAll());
    Owner().ChangeState(E_Game_State::GAME);
}

Routine CGameStateInitialize::LoadAll() {
    TrackTime(InternalGA::Event_GameInit_Start);
    co_await LoadShaderBundle();
    co_await NextFrame();
    co_await LoadShaderVariants();
    co_await NextFrame();
    co_await LoadCommonEffects();
    co_await NextFrame();
    co_await NextFrame();
    // The last stage's range is still set, so this puts the bar at its end, 1.
    Report(1);
    TrackTime(InternalGA::Event_GameInit_Completed);
}

Routine CGameStateInitialize::LoadShaderBundle() {
    Requests requests;
    requests.push_back(AssetManager::Instance()->LoadBundleAsync(kShaderBundle, nullptr));
    BeginStage(0, 0.25f, kShadersText);
    co_await NextFrame();
    co_await CheckRequests(std::move(requests));
}

Routine CGameStateInitialize::LoadShaderVariants() {
    BeginStage(0.25f, 0.75f, kVariantsText);
    // BeginStage only stores the range and the text. This report shows them before the first
    // collection is loaded.
    Report(0);
    co_await NextFrame();

    TrackTime(InternalGA::Event_BeforeShaderWarmup);
    const std::int32_t count = CountCollections();
    // Each collection is loaded synchronously, with a frame in between so that the bar can move.
    // With 4 collections, the second one reports 2 / 4, which is 0.5 of the whole bar. A count of
    // 0 skips the loop, and with it the division.
    for (std::int32_t index = 0; index < count; ++index) {
        AssetManager::Instance()->LoadAsset<ShaderVariantCollection>(Format(kCollection, index));
        Report(static_cast<float>(index + 1) / static_cast<float>(count));
        co_await NextFrame();
    }
    TrackTime(InternalGA::Event_AfterShaderWarmup);
}

Routine CGameStateInitialize::LoadCommonEffects() {
    Requests requests;
    // All effects are requested before the first wait, so they load side by side while
    // CheckRequests watches them.
    for (const char* path : CAssetPathConsts::COMMON_SFXS)
        requests.push_back(AssetManager::Instance()->LoadAssetAsync<Template>(path, nullptr));
    BeginStage(0.75f, 1, kEffectsText);
    GameEventManager::Instance()->SendEventImmediately("LOAD_STATE_PANELS", {Name(), false});
    co_await NextFrame();
    co_await CheckRequests(std::move(requests));
}

// The list is taken by value because the routine outlives the call that made it; a reference could
// dangle after the first wait. An empty list ends at once, without dividing by its size.
Routine CGameStateInitialize::CheckRequests(Requests requests) {
    const auto total = static_cast<float>(requests.size());
    while (!requests.empty()) {
        // Absent requests have to go before the sum below, which calls each remaining one.
        std::erase_if(requests, [](const auto& request) { return !request || request->isDone(); });
        // Removed requests count as 1 and the others by their progress. Of 4 requests with 2 done
        // and the rest at 0.5 and 0.25, the stage stands at 2.75 / 4, or 0.6875.
        float done = total - static_cast<float>(requests.size());
        for (const auto& request : requests)
            done += request->progress();
        Report(done / total);
        co_await NextFrame();
    }
}

void CGameStateInitialize::BeginStage(float base, float destination, std::int32_t textId) {
    _requestProgressBase = base;
    _requestProgressDest = destination;
    _requestLable = PanelText(textId);
}

void CGameStateInitialize::Report(float fractionOfStage) const {
    const float fraction = std::clamp(fractionOfStage, 0.0f, 1.0f);
    Owner().OnLoadingProgress(std::lerp(_requestProgressBase, _requestProgressDest, fraction), _requestLable);
}

} // namespace Game
