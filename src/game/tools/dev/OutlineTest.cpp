/*
 * Polls three keys each frame and hands them on to the outline feature. O flips a static switch,
 * while A and R edit layer 0 of the current instance with the objects in the declared field.
 */
#include "game/tools/dev/OutlineTest.h"

#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/outline/OutlineFeature.h"

namespace Game::Tools {
namespace {

const RegisterType<OutlineTest, Behaviour> registered("Corvid.Graphics.Test.OutlineTest");

} // namespace

void OutlineTest::Describe(TypeBuilder<OutlineTest>& type) {
    type.Field<&OutlineTest::outlineObject>("outlineObject");
}

void OutlineTest::OnUpdate() {
    if (Input::WentDown(KeyOf('o')))
        OutlineFeature::IsEnable = !OutlineFeature::IsEnable;
    // Fetched anew each frame, so no pointer is carried over to the next one.
    OutlineFeature* const outline = OutlineFeature::Instance;
    if (!outline)
        return;
    if (Input::WentDown(KeyOf('a'))) {
        const auto layer = outline->layers->GetOrAddLayer(0);
        for (const Handle<SceneObject>& object : outlineObject)
            layer->Add(object);
    }
    // When A and R go down in the same frame, the objects are added first and then removed.
    if (Input::WentDown(KeyOf('r'))) {
        const auto layer = outline->layers->GetOrAddLayer(0);
        for (const Handle<SceneObject>& object : outlineObject)
            layer->Remove(object);
    }
}

} // namespace Game::Tools
