/*
 * Checks scene objects as a script handles them: building a parent and child, finding and copying
 * them, and what is left once they are destroyed. A Lua reference outlives the object it names, so
 * the second test uses globals that stay in place across a step and then expects each use of them
 * to fail with a readable error.
 */
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using testing::HasSubstr;
using EngineBindings = Testing::BindingTest;

TEST_F(EngineBindings, AScriptBuildsAndCopiesATree) {
    // Turning the boat by 90 degrees about y carries the mast's local z of 2 onto the world's x
    // axis. A plain table with x, y and z is accepted as a vector. Asking for the base Component
    // finds the transform, and the copy has two transforms, its own and the mast's.
    Run(R"lua(
        local Vector3 = Engine.Vector3
        local boat = Engine.SceneObject.New("Boat")
        local mast = Engine.SceneObject.New("Mast", boat.transform)
        boat.transform.rotation = Engine.Quaternion.Euler(0, 90, 0)
        mast.transform.localPosition = { x = 0, y = 0, z = 2 }
        assert(mast.transform.position == 2 * Vector3.right and tostring(Vector3.up) == "(0, 1, 0)")
        assert(Engine.SceneObject.Find("Boat/Mast") == mast and tostring(mast) == "Mast (Engine.SceneObject)")
        assert(mast:GetComponent(Engine.Component) == mast.transform and mast:GetComponent("Behaviour") == nil)

        local copy = Engine.Object.Instantiate(boat)
        assert(copy.name == "Boat(Clone)" and #copy:GetComponentsInChildren(Engine.Transform) == 2)
    )lua");
    EXPECT_THAT(ErrorOf("Engine.SceneObject.New():AddComponent(Engine.Vector3)"),
                HasSubstr("not a component"));
}

TEST_F(EngineBindings, ADestroyedObjectIsRefusedAndEqualsNil) {
    Run("boat = Engine.SceneObject.New('Boat') hull = boat.transform Engine.Object.Destroy(boat)");
    // The script only asks for the destruction; the step lets it take effect.
    Step();
    // The variable still holds a value, so comparing it needs Equals(nil).
    Run("assert(not Engine.Object.IsAlive(hull) and boat:Equals(nil) and tostring(boat) == 'null')");
    EXPECT_THAT(ErrorOf("return hull.position"), HasSubstr("attempt to index position on a nil value"));
    EXPECT_THAT(ErrorOf("boat.name = 'x'"), HasSubstr("attempt to index name on a nil value"));
    // A method call fails on its self argument, so its message differs from that of reading or
    // writing a field.
    EXPECT_THAT(ErrorOf("boat:SetActive(true)"), HasSubstr("got a destroyed Engine.SceneObject"));
}

} // namespace
} // namespace Game
