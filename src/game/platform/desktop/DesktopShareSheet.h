#pragma once

#include "game/platform/device/IShareSheet.h"

namespace Game {

/// A desktop has no share sheet: this logs the request, and reports that nothing was shared.
class DesktopShareSheet final : public IShareSheet {
public:
    void Share(const Content& content, ShareResultCallback callback) override;
};

} // namespace Game
