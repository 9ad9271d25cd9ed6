/*
 * Adds the frame-rate, drawing and splash entries to the script class `Util` by extending it,
 * since another file names the class.
 */
#include "game/bindings/script/UtilClass.h"
#include "game/script/util/Overlays.h"

namespace Game {
namespace {

void Bind(Module&) {
    Class<UtilClass>::Extend()
        .Function<&Util::ShowFPS>("ShowFPS")
        .Function<&Util::DrawOn>("DrawOn")
        .Function<&Util::SetScreenSplash>("SetScreenSplash")
        .Function<&Util::ShowSplashDecay>("ShowSplashDecay");
}

const Bindings bindings("Corvid.Lua", Bind);

} // namespace
} // namespace Game
