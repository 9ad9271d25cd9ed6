#pragma once

#include "game/platform/bridge/PlinthCallBack.h"

namespace Game {

enum class ShareResult { Unknown, Shared, NotShared };

/// The text names the target that the player chose; it is empty when the system does not tell.
using ShareResultCallback = Delegate<void(ShareResult, std::string)>;

/// The system's share sheet. Main thread only.
class IShareSheet {
public:
    struct Content {
        /// Empty for a text alone.
        std::string file;
        std::string subject;
        std::string title;
        std::string text;
    };

    virtual ~IShareSheet() = default;

    /// The callback runs once, on the main thread, in a later frame.
    virtual void Share(const Content& content, ShareResultCallback callback) = 0;
};

} // namespace Game
