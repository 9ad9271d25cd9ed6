#pragma once

#include "base/Delegate.h"
#include "game/gameplay/touch/ColliderTap.h"

namespace Game {

/// A fish of the fish collection that scripts open a panel for when it is tapped. Beside the tap, every field
/// is the scripts' own.
class FishCollectionNode final : public ColliderTap {
public:
    /// The side on which the scripts open the fish's panel.
    enum class UIType { fish_info_top, fish_info_left, fish_info_right, fish_info_bottom };

    static void Describe(TypeBuilder<FishCollectionNode>& type);

    int FishTpID = 0;
    float Scale = 1;
    Delegate<void(Handle<FishCollectionNode>)> onClick;
    UIType UIPanelType = UIType::fish_info_top;
    Vector3 UIPanelOffset;
    bool customZoomInEnabled = false;
    Vector3 CameraZoomInPosition;
    /// Euler angles, in degrees.
    Vector3 CameraZoomInRotation;

private:
    void OnTapped() override;
};

} // namespace Game
