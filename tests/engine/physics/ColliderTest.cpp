#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"
#include "support/engine/EngineTest.h"

using namespace Engine;
using Colliders = Testing::EngineTest;

TEST_F(Colliders, ARayHitsTheNearestEnabledShapeOnItsLayers) {
    const auto box = SceneObject::Create("box")->AddComponent<BoxCollider>();
    box->GetTransform().SetPosition({0, 0, 10});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    box->GetTransform().SetLocalScale({4, 1, 1});
    box->Owner().SetLayer(Layers::Find("Water"));
    const auto sphere = SceneObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->center = {0, 0, 2};
    sphere->GetTransform().SetLocalScale({1, 1, 2});

    const Ray ahead;
    EXPECT_EQ(Collider::RaycastLayers(ahead).value().point, Vector3(0, 0, 3));
    const RaycastHit hit = Collider::RaycastLayers(ahead, 100, Layers::Mask("Water")).value();
    EXPECT_EQ(hit.collider.Get(), box.Get());
    EXPECT_NEAR(hit.distance, 8, 1e-5f);
    EXPECT_EQ(hit.normal, -Vector3::Forward());

    sphere->SetEnabled(false);
    EXPECT_FALSE(Collider::RaycastLayers(ahead, 7.9f));
    for (Vector3 origin : {Vector3(0.6f, 0, 0), Vector3(0, 0.6f, 0), Vector3(0, 0, 9), Vector3(0, 0, 13)})
        EXPECT_FALSE(box->Raycast({origin, Vector3::Forward()}));
}
