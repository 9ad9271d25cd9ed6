#pragma once

#include "game/platform/device/IShareSheet.h"

namespace Engine {
class Texture2D;
}

namespace Game {

/// Opens the share sheet for the scripts. Without a callback, the outcome goes to DefaultCallback. Main
/// thread only.
class NativeShareUtil {
public:
    using String = const std::string&;

    static void ShareImage(String imageFilePath, String Subject, String Title, String Text,
                           ShareResultCallback callback);
    /// Replaces the file by the texture as a PNG first. If that fails, it throws and nothing is shared.
    static void ShareTexture(const Texture2D& tex2d, String imageFilePath, String Subject, String Title,
                             String Text, ShareResultCallback callback);
    static void ShareText(String Subject, String Title, String Text, ShareResultCallback callback);

    /// Posts the game event "NATIVESHARE_RESULT" with whether something was shared, and the target.
    static void DefaultCallback(ShareResult result, String shareTarget);
};

} // namespace Game
