/*
 * Builds collider objects from records and mirrors them back every frame. Both factories go
 * through Create, which ties the two together: the component holds the record, and the record's Go
 * names the object. From then on the component leads, since OnUpdate overwrites the record's
 * placement and box, so a change made to those in the record alone lasts only until the next
 * update.
 */
#include "game/tools/aqua/scene/Collider.h"

#include "engine/scene/types/RegisterType.h"
#include "game/tools/aqua/scene/Placement.h"

namespace Game::Tools::AquaEditor {
namespace {

const RegisterType<Collider, Behaviour> registered("AquaEditor.Collider");

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field<&Collider::ColliderMode>("ColliderMode").Field<&Collider::Label>("Label");
}

Handle<Collider> Collider::Create(const std::shared_ptr<ColliderData>& data, const Handle<Transform>& root) {
    const Handle<Collider> collider = SceneObject::Create("unnamed Collider")->AddComponent<Collider>();
    collider->data = data;
    Transform& transform = collider->Owner().GetTransform();
    // Applied while the object has no parent yet, so the record's values are taken as world
    // values.
    Placement::ApplyWorld(transform, data->pos, data->dir, data->scale);
    transform.SetParent(root);
    collider->Owner().SetName("collider_" + std::to_string(data->EntityID));
    collider->boxcollider = collider->Owner().AddComponent<BoxCollider>();
    data->Go = collider->Owner();
    return collider;
}

std::shared_ptr<ColliderData> Collider::CreateNewCollider(std::int32_t ID, const Handle<Transform>& root) {
    const auto data = std::make_shared<ColliderData>();
    data->EntityID = ID;
    // A new object keeps its world placement under the root, so it may be read after parenting.
    const Handle<Collider> collider = Create(data, root);
    Placement::WriteBack(collider->Owner().GetTransform(), *data);
    data->colliderSize = SerializableVector3(1, 1, 1);
    data->colliderCenter = SerializableVector3(0, 0, 0);
    return data;
}

Handle<Collider> Collider::CreateColliderFromData(const std::shared_ptr<ColliderData>& data,
                                                  const Handle<Transform>& root) {
    const Handle<Collider> collider = Create(data, root);
    if (data->colliderCenter)
        collider->boxcollider->center = *data->colliderCenter;
    if (data->colliderSize)
        collider->boxcollider->size = *data->colliderSize;
    return collider;
}

void Collider::OnUpdate() {
    Transform& transform = Owner().GetTransform();
    // Runs before the write-back, so in AABB mode the record receives the reset direction and
    // scale, not what the user turned or stretched.
    if (ColliderMode == ColliderType::AABB) {
        transform.SetRotation(Quaternion());
        transform.SetLocalScale(Vector3::One());
    }
    if (!data)
        return;
    Placement::WriteBack(transform, *data);
    if (boxcollider) {
        data->colliderSize = boxcollider->size;
        data->colliderCenter = boxcollider->center;
    }
    // The label is not copied from a loaded record, so without this test the first update would
    // wipe the record's label with an empty one.
    if (!Label.empty())
        data->Label = Label;
}

void Collider::OnDestroy() {
    if (data)
        data->OnDispose();
}

} // namespace Game::Tools::AquaEditor
