/*
 * Images, textures and plain texts all end in ShareImage, which passes them to the platform's
 * share sheet. A texture becomes a file first, and a text goes with an empty path.
 */
#include "game/platform/device/NativeShareUtil.h"

#include "base/io/Files.h"
#include "engine/graphics/resources/Texture2D.h"
#include "game/core/events/GameEventManager.h"
#include "game/platform/PlatformServices.h"

namespace Game {

void NativeShareUtil::ShareImage(String imageFilePath, String Subject, String Title, String Text,
                                 ShareResultCallback callback) {
    // An empty callback is replaced here, so the sheet gets one to run in either case.
    PlatformServices::Current().shareSheet->Share(
        {.file = imageFilePath, .subject = Subject, .title = Title, .text = Text},
        callback ? callback : ShareResultCallback(&DefaultCallback));
}

void NativeShareUtil::ShareTexture(const Texture2D& tex2d, String imageFilePath, String Subject, String Title,
                                   String Text, ShareResultCallback callback) {
    WriteFile(imageFilePath, tex2d.ToImage().EncodePng());
    ShareImage(imageFilePath, Subject, Title, Text, callback);
}

void NativeShareUtil::ShareText(String Subject, String Title, String Text, ShareResultCallback callback) {
    ShareImage("", Subject, Title, Text, callback);
}

void NativeShareUtil::DefaultCallback(ShareResult result, String shareTarget) {
    // Listeners get false for Unknown as well as NotShared, and cannot tell the two apart.
    GameEventManager::Instance()->SendEvent("NATIVESHARE_RESULT",
                                            {result == ShareResult::Shared, shareTarget});
}

} // namespace Game
