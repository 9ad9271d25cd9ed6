/*
 * Checks the parts that the fish schools lean on: the graphics profile read from an asset, the
 * component-wise vector product, and the size of the shared thread pool once a controller has
 * started a worker. The profiles are written as small JSON files and loaded back through
 * Resources.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/routines/Task.h"
#include "game/gameplay/school/FishSchoolController.h"
#include "game/gameplay/school/FlockGfxProfile.h"
#include "game/gameplay/school/VecHelpers.h"
#include "support/engine/EngineTest.h"

using namespace Game;

namespace {

using FlockSupport = Testing::EngineTest;

TEST_F(FlockSupport, AGraphicsProfileReadsItsTemplateMeshMaterialAndShadowSwitches) {
    m_package.Write("Fish/Sprat.prefab", R"({"name": "Sprat"})");
    // The prefab's path is relative to the folder of the asset that names it. Shadows are received
    // although the file doesn't mention them, as an absent switch stays on.
    m_package.Write("Fish/Sprat.asset", R"({"prefab": "./Sprat.prefab", "mesh": "builtin:Sphere",
                                           "material": "builtin:Engine/Unlit", "castShadows": false})");
    m_package.Write("Fish/Plain.asset", "{}");
    m_package.Write("Fish/Wrong.asset", R"({"shadows": false})");

    const auto sprat = Resources::Load<FlockGfxProfile>("Fish/Sprat");
    ASSERT_TRUE(sprat);
    EXPECT_EQ(sprat->prefab->Root().Name(), "Sprat");
    EXPECT_GT(sprat->mesh->VertexCount(), 0);
    EXPECT_TRUE(sprat->material);
    EXPECT_FALSE(sprat->castShadows);
    EXPECT_TRUE(sprat->receiveShadows);

    const auto plain = Resources::Load<FlockGfxProfile>("Fish/Plain");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->prefab || plain->mesh || plain->material);
    EXPECT_TRUE(plain->castShadows && plain->receiveShadows);

    // An unknown key fails the whole load, and the one error logged names the file.
    EXPECT_FALSE(Resources::Load<FlockGfxProfile>("Fish/Wrong"));
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre(testing::HasSubstr("Wrong.asset")));
}

TEST(VecHelpers, MultipliesByComponentsOrByANumber) {
    EXPECT_EQ(VecHelpers::Mul(Vector3(1, -2, 3), Vector3(4, 5, -0.5f)), Vector3(4, -10, -1.5f));
    EXPECT_EQ(VecHelpers::Mul(Vector3(1, -2, 3), -2), Vector3(-2, 4, -6));
}

TEST_F(FlockSupport, AWorkerKeepsAThreadACoreReadyInTheProcesssPool) {
    ThreadPool& pool = Workers();
    // The pool outlives the test.
    struct Restore {
        // Runs on an early return from a failed ASSERT too, so later tests get the pool's former
        // limits back.
        ~Restore() {
            pool.SetMaxThreads(most);
            pool.SetMinThreads(least);
        }
        ThreadPool& pool;
        // Declared in the order in which the braces below fill them: the least, then the most.
        std::size_t least, most;
    } restore{pool, pool.MinThreads(), pool.MaxThreads()};
    const auto controller = SceneObject::Create("Schools")->AddComponent<FishSchoolController>();
    controller->computationMode = FlockComputationMode::CPU_AND_ONE_THREAD;
    Step();
    ASSERT_TRUE(controller->Worker());
    // hardware_concurrency may return 0 when the number of cores can't be told, so at least one
    // thread is expected.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    EXPECT_EQ(pool.MinThreads(), cores);
    EXPECT_EQ(pool.MaxThreads(), cores);
    EXPECT_EQ(pool.Threads(), cores);
    controller->ClearAll();
}

} // namespace
