/*
 * Makes the channel's message load the entry scene.
 */
#include "game/platform/device/Channel_BaiduCallback.h"

#include "engine/assets/SceneLoader.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<Channel_BaiduCallback, Behaviour> registered("Channel_BaiduCallback");

} // namespace

void Channel_BaiduCallback::Describe(TypeBuilder<Channel_BaiduCallback>& type) {
    // The channel's side knows only this string, so the method may be renamed but the string may
    // not.
    type.Message<&Channel_BaiduCallback::OnSDKCallback>("OnSDKCallback");
}

void Channel_BaiduCallback::OnSDKCallback() {
    SceneLoader::Load("Scenes/Entry", LoadSceneMode::Single);
}

} // namespace Game
