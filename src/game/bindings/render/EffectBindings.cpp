/*
 * Gives scripts the effect system: the SfxPlayer class, calls that play, find and stop effects,
 * and two effect components. The effect calls look up the current SfxManager each time they run,
 * so scripts don't have to hold a manager. BindUtil adds its functions to the Util class that the
 * script bindings declare, while the other two functions declare classes of their own. Each of the
 * three has its own Bindings object, because their module names differ.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/strips/LineRenderer.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "game/bindings/script/UtilClass.h"
#include "game/render/effects/SfxManager.h"
#include "game/render/effects/components/ParticleRemainer.h"
#include "game/render/effects/components/RopeBridgeRenderer.h"
#include "game/render/effects/components/SimpleRotate.h"
#include "game/render/materials/MaterialCustomTimer.h"
#include "game/script/util/Particles.h"

namespace Game {
namespace {

/// Makes a plain function of a method, which calls it on the present manager.
template <auto Method, class = decltype(Method)>
struct OnManager;

// Splits the type of a SfxManager method into Result and Args, so that Call gets the same
// signature without the object. A const method has a different type and doesn't match; it falls
// back to the undefined primary template and fails to compile. Such a method needs its own
// specialization or a lambda.
template <auto Method, class Result, class... Args>
struct OnManager<Method, Result (SfxManager::*)(Args...)> {
    // Instance() is evaluated on each call and its result is dereferenced, so it must not be null
    // by the time a script calls. The parentheses around the member access are required, because a
    // call binds tighter than .* does. The arguments are moved on, which spares a second copy of
    // strings or callbacks. Methods returning void work too, since C++ lets a void function return
    // a void expression.
    static Result Call(Args... args) { return (*SfxManager::Instance().*Method)(std::move(args)...); }
};

void BindPlayer(Module& module) {
    // Variable with two arguments reads through the first and writes through the second: assigning
    // speed from a script runs SetSpeed, while assigning TTL runs no setter. Reducing a pair to
    // the single form would let script writes skip whatever the setter does.
    Class<SfxPlayer>(module, "SfxPlayer")
        .Constructor<int, std::string>()
        .Function<&SfxPlayer::Stop>("Stop")
        .Function<&SfxPlayer::LateTick>("LateTick")
        .Function<&SfxPlayer::LoadRes>("LoadRes")
        .Function<&SfxPlayer::ReleaseRes>("ReleaseRes")
        .Variable<&SfxPlayer::ID>("ID")
        .Variable<&SfxPlayer::TTL>("TTL")
        .Variable<&SfxPlayer::timeStamp>("timeStamp")
        .Variable<&SfxPlayer::lifeTime>("lifeTime")
        .Variable<&SfxPlayer::resPath>("resPath")
        .Variable<&SfxPlayer::sfxObj>("sfxObj")
        .Variable<&SfxPlayer::sfxTrans>("sfxTrans")
        .Variable<&SfxPlayer::particleSystemArray>("particleSystemArray")
        .Variable<&SfxPlayer::animatorArray>("animatorArray")
        .Variable<&SfxPlayer::trailRendererArray>("trailRendererArray")
        .Variable<&SfxPlayer::trailRendererTimeArray>("trailRendererTimeArray")
        .Variable<&SfxPlayer::matCustomTimerArray>("matCustomTimerArray")
        .Variable<&SfxPlayer::remainer>("remainer")
        .Variable<&SfxPlayer::m_loadState>("m_loadState")
        .Variable<&SfxPlayer::linkType>("linkType")
        .Variable<&SfxPlayer::targetBone>("targetBone")
        .Variable<&SfxPlayer::parentBone>("parentBone")
        .Variable<&SfxPlayer::speed, &SfxPlayer::SetSpeed>("speed")
        .Variable<&SfxPlayer::visible, &SfxPlayer::SetVisible>("visible")
        .Variable<&SfxPlayer::layerName, &SfxPlayer::SetLayerName>("layerName")
        .Variable<&SfxPlayer::enabled, &SfxPlayer::SetEnabled>("enabled")
        .Variable<&SfxPlayer::target>("target")
        .Variable<&SfxPlayer::parent>("parent")
        .Variable<&SfxPlayer::localPosition, &SfxPlayer::SetLocalPosition>("localPosition")
        .Variable<&SfxPlayer::localRotation, &SfxPlayer::SetLocalRotation>("localRotation")
        .Variable<&SfxPlayer::localEulerAngles, &SfxPlayer::SetLocalEulerAngles>("localEulerAngles")
        .Variable<&SfxPlayer::worldPosition, &SfxPlayer::SetWorldPosition>("worldPosition")
        .Variable<&SfxPlayer::worldRotation, &SfxPlayer::SetWorldRotation>("worldRotation")
        .Variable<&SfxPlayer::worldEulerAngles, &SfxPlayer::SetWorldEulerAngles>("worldEulerAngles")
        .Variable<&SfxPlayer::isExpire>("isExpire")
        .Event<&SfxPlayer::OnStop>("OnStop")
        .Event<&SfxPlayer::OnResReady>("OnResReady");
}

// The Module has no name because it isn't needed: Extend() takes neither a module nor a class
// name, and adds to UtilClass instead of declaring it.
void BindUtil(Module&) {
    // A script may leave out two arguments of AttachSfx, and false is used for each. GetSfx uses a
    // lambda in place of OnManager but finds the manager in the same way. The three particle
    // functions at the end are bound straight from Util and don't go through the manager here.
    Class<UtilClass>::Extend()
        .Function<&OnManager<&SfxManager::PlaySfx>::Call>("PlaySfx")
        .Function<&OnManager<&SfxManager::PlayLineSfx>::Call>("PlayLineSfx")
        .Function<&OnManager<&SfxManager::AttachSfx>::Call>("AttachSfx", Defaults(false, false))
        .Function("GetSfx", [](int id) { return SfxManager::Instance()->GetSfx(id); })
        .Function<&OnManager<&SfxManager::StopSfx>::Call>("StopSfx")
        .Function<&OnManager<&SfxManager::StopAllSfx>::Call>("StopAllSfx")
        .Function<&OnManager<&SfxManager::ReleaseCache>::Call>("ReleaseCache")
        .Function<&OnManager<&SfxManager::ReleaseAllCache>::Call>("ReleaseAllCache")
        .Function<&Util::SetParticleLayer>("SetParticleLayer")
        .Function<&Util::SetParticleEmit>("SetParticleEmit")
        .Function<&Util::ReplaceParticleTexture>("ReplaceParticleTexture");
}

void BindComponents(Module& module) {
    Class<SimpleRotate, Behaviour>(module, "SimpleRotate")
        .Variable<&SimpleRotate::speed>("speed")
        .Variable<&SimpleRotate::axis>("axis");

    // The fields are bound without setters, so writing endPoint or ropeSegLen from a script
    // doesn't call SetEndPoint or UpdateRopeLength.
    Class<RopeBridgeRenderer, Behaviour>(module, "RopeBridgeRenderer")
        .Function<&RopeBridgeRenderer::SetEndPoint>("SetEndPoint")
        .Function<&RopeBridgeRenderer::UpdateRopeLength>("UpdateRopeLength")
        .Function<&RopeBridgeRenderer::IsSupported>("IsSupported")
        .Variable<&RopeBridgeRenderer::startPoint>("startPoint")
        .Variable<&RopeBridgeRenderer::endPoint>("endPoint")
        .Variable<&RopeBridgeRenderer::lineRenderer>("lineRenderer")
        .Variable<&RopeBridgeRenderer::ropeSegLen>("ropeSegLen")
        .Variable<&RopeBridgeRenderer::segmentLength>("segmentLength")
        .Variable<&RopeBridgeRenderer::lineWidth>("lineWidth")
        .Variable<&RopeBridgeRenderer::SimulateStep>("SimulateStep")
        .Variable<&RopeBridgeRenderer::IsWarmup>("IsWarmup")
        .Variable<&RopeBridgeRenderer::IsWarmupIteration>("IsWarmupIteration");
}

const Bindings playerBindings("Framework.Sfx", BindPlayer);
// Util itself is declared under this same module name in another source file. C++ doesn't fix the
// order in which such objects are constructed across source files, so nothing here may count on
// Util having been declared first.
const Bindings utilBindings("Corvid.Lua", BindUtil);
const Bindings componentBindings("", BindComponents);

} // namespace
} // namespace Game
