/*
 * Makes the node's fields known to the type system and passes a tap to the onClick delegate with
 * the node itself as the argument.
 */
#include "game/gameplay/touch/FishCollectionNode.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<FishCollectionNode, Behaviour> registered("FishCollectionNode");

} // namespace

// CastMaxDist, collider and EnableClick are inherited from ColliderTap, which declares no Describe
// of its own, so they are listed here.
void FishCollectionNode::Describe(TypeBuilder<FishCollectionNode>& type) {
    type.Field<&FishCollectionNode::FishTpID>("FishTpID")
        .Field<&FishCollectionNode::Scale>("Scale")
        .Field<&FishCollectionNode::CastMaxDist>("CastMaxDist")
        .Field<&FishCollectionNode::collider>("collider")
        .Field<&FishCollectionNode::EnableClick>("EnableClick")
        .Field<&FishCollectionNode::UIPanelOffset>("UIPanelOffset")
        .Field<&FishCollectionNode::customZoomInEnabled>("customZoomInEnabled")
        .Field<&FishCollectionNode::CameraZoomInPosition>("CameraZoomInPosition")
        .Field<&FishCollectionNode::CameraZoomInRotation>("CameraZoomInRotation");
}

void FishCollectionNode::OnTapped() {
    // An unset delegate turns the tap into a no-op.
    if (onClick)
        onClick(this);
}

} // namespace Game
