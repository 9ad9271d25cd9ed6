/*
 * Steps the engine frame by frame, feeds the developer helpers synthetic keys, mouse moves and
 * real file changes, and checks what they leave behind: text files, a camera's pose, outline
 * layers and handler calls. The key-driven tests go through one press helper, which spends two
 * frames on a key. The folder tests change files first and step afterwards, because the handler is
 * expected to run on the stepping thread. Waiting is done on a condition rather than for a fixed
 * time wherever a report must arrive.
 */
#include "base/io/Files.h"
#include "base/io/FolderWatcher.h"
#include "engine/graphics/components/Camera.h"
#include "engine/input/Inject.h"
#include "engine/scene/SceneObject.h"
#include "game/render/outline/OutlineFeature.h"
#include "game/tools/dev/BoneNameList.h"
#include "game/tools/dev/DirectoryWatcher.h"
#include "game/tools/dev/MoveCamera.h"
#include "game/tools/dev/OutlineTest.h"
#include "support/engine/EngineTest.h"

#include <atomic>
#include <fstream>
#include <functional>

namespace Game::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DevHelpers : public Testing::EngineTest {
protected:
    /// Down in one frame, up in the next.
    void Press(Key key) {
        Inject::KeyDown(key);
        Step();
        // Released before returning, so that pressing the same key again counts as a new press and
        // not as a longer hold.
        Inject::KeyUp(key);
        Step();
    }
};

TEST_F(DevHelpers, BoneNameListWritesTheActiveBonesOrTheRenderersBones) {
    const Handle<Transform> root = SceneObject::Create("Hips")->GetTransform();
    const Handle<SceneObject> spine = SceneObject::Create("Spine", root);
    SceneObject::Create("Chest", spine->GetTransform());
    // Inactive, so Tail has to be absent from the list expected below.
    SceneObject::Create("Tail", root)->SetActive(false);
    SceneObject::Create("Leg", root);
    const Handle<BoneNameList> list = root->Owner().AddComponent<BoneNameList>();
    const std::filesystem::path bones = m_data.Path() / "bone.txt";
    const std::filesystem::path skin = m_data.Path() / "bone_mr.txt";

    Press(KeyOf('s'));
    EXPECT_FALSE(std::filesystem::exists(bones)) << "there is no root bone yet";
    list->RootBone = root;
    Press(KeyOf('s'));
    // Depth first, a parent before its children: Chest comes right after Spine and before Spine's
    // sibling Leg.
    EXPECT_EQ(ReadFile(bones), "Hips\nSpine\nChest\nLeg\n");

    const Handle<SkinnedMeshRenderer> renderer = root->Owner().AddComponent<SkinnedMeshRenderer>();
    // Deliberately not in hierarchy order, so that the file can only match if it follows the
    // renderer's own array.
    renderer->bones = {root->Find("Leg"), root, root->Find("Spine/Chest")};
    list->mr = renderer;
    // This test does not create the folder, so the helper has to do that before it can write.
    list->outputFolder = (m_data.Path() / "dumps").string();
    Press(KeyOf('d'));
    EXPECT_EQ(ReadFile(m_data.Path() / "dumps" / "bone_mr.txt"), "Leg\nHips\nChest\n");

    // An empty handle at index 3, after three good bones. The dump must be given up before the
    // file is touched: the log names bone 3 and the earlier contents stay.
    renderer->bones.push_back({});
    Press(KeyOf('d'));
    EXPECT_EQ(ReadFile(m_data.Path() / "dumps" / "bone_mr.txt"), "Leg\nHips\nChest\n");
    // With an output folder set, nothing may be written to the data folder itself.
    EXPECT_FALSE(std::filesystem::exists(skin));
    EXPECT_TRUE(m_log.Contains("bone 3 is missing"));
}

using DirectoryWatcherThreaded = DevHelpers;

TEST_F(DirectoryWatcherThreaded, ReportsScriptsOnceAFrameOnTheMainThreadAndNothingOnceGone) {
    // A folder that does not exist gives a watcher that is not watching, not an exception.
    EXPECT_FALSE(DirectoryWatcher(m_data.Path() / "absent", {}).IsWatching());

    std::filesystem::create_directories(m_data.Path() / "sub");
    // One inner list per frame. The handler appends to the last one, so a name that occurs twice
    // in a list was reported twice within one step.
    std::vector<std::vector<std::string>> frames(1);
    const std::thread::id main = std::this_thread::get_id();
    // Held by pointer so that the test can destroy it while a report may still be pending.
    auto watcher = std::make_unique<DirectoryWatcher>(m_data.Path(), [&](const std::filesystem::path& path) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        frames.back().push_back(std::filesystem::relative(path, m_data.Path()).string());
    });
    ASSERT_TRUE(watcher->IsWatching());
    // Steps first and opens the next list afterwards, so that what a step delivers stays in the
    // list of that step.
    const auto stepCounting = [&] {
        Step();
        frames.emplace_back();
    };
    const auto heard = [&](const std::string& name) {
        return std::ranges::any_of(frames,
                                   [&](const auto& frame) { return std::ranges::count(frame, name); });
    };

    // Fifty quick saves of one script can raise many changes, yet a single frame may report it
    // once at most. The text file is saved alongside to show that it is left out.
    for (int save = 0; save < 50; ++save) {
        std::ofstream(m_data.Path() / "sub" / "x.lua") << "return " << save;
        std::ofstream(m_data.Path() / "x.txt") << save;
    }
    // The comma runs a frame at each poll and then yields the search result; without that step the
    // handler would have no chance to run.
    ASSERT_TRUE(Testing::WaitUntil([&] { return stepCounting(), heard("sub/x.lua"); }));
    // Written right after its folders are made, perhaps before they are watched.
    std::filesystem::create_directories(m_data.Path() / "new" / "deeper");
    std::ofstream(m_data.Path() / "new" / "deeper" / "y.lua") << "return 1";
    ASSERT_TRUE(Testing::WaitUntil([&] { return stepCounting(), heard("new/deeper/y.lua"); }));
    for (const auto& frame : frames) {
        EXPECT_LE(std::ranges::count(frame, "sub/x.lua"), 1);
        EXPECT_EQ(std::ranges::count(frame, "x.txt"), 0);
    }

    // Back to a single empty list, so that whatever arrives from here on is visible in it.
    frames.assign(1, {});
    // No step lies between this write and the reset, so a report may already be waiting when the
    // watcher goes. It has to be dropped: three more steps leave the list empty.
    std::ofstream(m_data.Path() / "sub" / "x.lua") << "return 'late'";
    watcher.reset();
    Step(3);
    EXPECT_THAT(frames, ElementsAre(IsEmpty()));
}

TEST_F(DirectoryWatcherThreaded, DeliversNothingMoreOnceItsHandlerHasDestroyedIt) {
    int calls = 0;
    std::unique_ptr<DirectoryWatcher> watcher;
    // The pointer is declared beforehand so that the handler can capture it by reference and reset
    // it.
    watcher = std::make_unique<DirectoryWatcher>(m_data.Path(), [&](const std::filesystem::path&) {
        ++calls;
        // Comes last in the handler, since it destroys the watcher whose call is still running; no
        // capture is used afterwards.
        watcher.reset();
    });
    // A watcher of the test's own hears the files too, so that the one under test has had the time to gather
    // them into one delivery.
    std::atomic<int> witnessed = 0;
    // The counter is atomic so that this callback may raise it on another thread while the test
    // polls it.
    const Base::FolderWatcher witness(m_data.Path(), [&](const std::filesystem::path&) { ++witnessed; });
    for (int index = 0; index < 20; ++index)
        std::ofstream(m_data.Path() / ("s" + std::to_string(index) + ".lua")) << index;
    ASSERT_TRUE(Testing::WaitUntil([&] { return witnessed == 20; }));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    Step(3);
    // Twenty scripts were written, but the first delivery destroys the watcher, so the other
    // nineteen must not follow.
    EXPECT_EQ(calls, 1);
}

TEST_F(DirectoryWatcherThreaded, FollowsItsTreeThroughALinkAndAsFoldersAreMovedOrDeleted) {
    namespace fs = std::filesystem;
    // Each case starts from real/sub/deeper, real/subway, an empty outside/ and link, which leads to real.
    struct Case {
        const char* name;
        const char* watched;
        // Makes the changes once the watcher is running; it gets the folder that holds real,
        // outside and link.
        std::function<void(const fs::path& base)> change;
        // Paths relative to the watched folder, each of which must be reported at least once;
        // those in the next list must not be reported at all.
        std::vector<std::string> heard;
        std::vector<std::string> unheard;
        // False where the change takes the root away, after which the watcher has to stop by
        // itself.
        bool watching = true;
    };
    // The stream is a temporary, so the file is closed and complete when the call returns.
    const auto write = [](const fs::path& file) { std::ofstream(file) << "return 1"; };
    const std::vector<Case> cases = {
        {"a linked root",
         "link",
         [&](const fs::path& base) { write(base / "real/sub/deeper/a.lua"); },
         {"sub/deeper/a.lua"},
         {}},
        {"a subfolder moved out, and a new one made in its place",
         "real",
         [&](const fs::path& base) {
             // The folder that moves out is the same one that was being watched, so later writes
             // in it must not be reported under its old path, nor under that of its subfolder.
             fs::rename(base / "real/sub", base / "outside/sub");
             write(base / "outside/sub/after.lua");
             write(base / "outside/sub/deeper/after.lua");
             fs::create_directory(base / "real/sub");
             // Written once real/sub exists again, which would expose a watcher that takes the
             // moved folder for the new one of the same name.
             write(base / "outside/sub/later.lua");
             write(base / "real/sub/new.lua");
             // "subway" begins with "sub", so a watcher that forgot the moved folder by comparing
             // bare string prefixes would lose this one too.
             write(base / "real/subway/kept.lua");
         },
         {"sub/new.lua", "subway/kept.lua"},
         {"sub/after.lua", "sub/deeper/after.lua", "sub/later.lua"}},
        {"a subfolder renamed inside the tree",
         "real",
         [&](const fs::path& base) {
             // Writes after the rename must carry the new name, also in the nested folder, which
             // was not renamed itself.
             fs::rename(base / "real/sub", base / "real/renamed");
             write(base / "real/renamed/after.lua");
             write(base / "real/renamed/deeper/after.lua");
         },
         {"renamed/after.lua", "renamed/deeper/after.lua"},
         {"sub/after.lua", "sub/deeper/after.lua"}},
        {"the root deleted and made again",
         "real",
         [&](const fs::path& base) {
             fs::remove_all(base / "real");
             // A new folder at the same path does not revive the watch: after.lua stays unheard
             // and the watcher reports that it has stopped.
             fs::create_directory(base / "real");
             write(base / "real/after.lua");
         },
         {},
         {"after.lua"},
         false},
        {"the root moved away",
         "real",
         [&](const fs::path& base) {
             fs::rename(base / "real", base / "moved");
             write(base / "moved/after.lua");
         },
         {},
         {"after.lua"},
         false},
    };

    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_log.Clear();
        const Testing::TempFolder base;
        fs::create_directories(base / "real/sub/deeper");
        fs::create_directory(base / "real/subway");
        fs::create_directory(base / "outside");
        fs::create_directory_symlink(base / "real", base / "link");
        const fs::path watched = base / row.watched;
        std::vector<std::string> heard;
        // Declared after the list its handler fills, so it is destroyed before that list.
        DirectoryWatcher watcher(watched, [&](const fs::path& path) {
            // Lexically, so that a path under the link is not taken for one under where it leads.
            heard.push_back(path.lexically_relative(watched).string());
        });
        ASSERT_TRUE(watcher.IsWatching());
        row.change(base.Path());

        if (row.watching) {
            // Heard after all that came before it.
            write(base / "real/last.lua");
            // In the linked case the file is written through real, yet it still has to arrive as
            // last.lua relative to link.
            ASSERT_TRUE(StepUntil([&] { return std::ranges::count(heard, "last.lua") > 0; }));
        } else {
            // No marker file can be heard here, so the watcher's own stop ends the wait. The extra
            // steps give a stray report time to show up.
            ASSERT_TRUE(Testing::WaitUntil([&] { return !watcher.IsWatching(); }));
            EXPECT_TRUE(m_log.Contains("The watched folder " + watched.string() + " is gone"));
            Step(3);
        }
        for (const std::string& path : row.heard)
            EXPECT_GT(std::ranges::count(heard, path), 0) << path;
        for (const std::string& path : row.unheard)
            EXPECT_EQ(std::ranges::count(heard, path), 0) << path;
    }
}

TEST_F(DevHelpers, MoveCameraTurnsPansAndZoomsByTheDragFromThePressPoint) {
    const Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    const Handle<MoveCamera> mover = camera->Owner().AddComponent<MoveCamera>();
    Transform& eye = camera->Owner().GetTransform();
    const Rect screen = camera->PixelRect();
    const Vector2 middle(screen.width / 2, screen.height / 2);

    // The press point is the reference for the whole drag. While the pointer rests there the drag
    // is zero, so three held frames must not turn the camera.
    Inject::MouseMove(middle);
    Inject::KeyDown(Key::MouseLeft);
    Step(3);
    EXPECT_TRUE(mover->isRotating);
    EXPECT_EQ(eye.Rotation(), Quaternion()) << "held at the press point";
    Inject::MouseMove(middle + Vector2(screen.width / 10, 0));
    // The pointer moves once, but the turn goes on each frame while the button is held: 5 frames
    // of 0.4 degrees make 2.
    Step(5);
    EXPECT_NEAR(eye.EulerAngles().y, 2.0f, 1e-3f) << "0.4 degrees a frame";
    Inject::KeyUp(Key::MouseLeft);
    Step();
    EXPECT_FALSE(mover->isRotating);

    // Facing +x, so that moving forward changes x and panning up changes y, and the two can be
    // told apart.
    eye.SetRotation(Quaternion::Euler({0, 90, 0}));
    Inject::MouseMove(middle);
    Inject::KeyDown(Key::MouseRight);
    Step();
    Inject::MouseMove(middle + Vector2(0, screen.height / 4));
    // A drag of a quarter of the height moves 0.25 * 4 = 1 a frame, so two frames give 2.
    Step(2);
    EXPECT_TRUE(mover->isPanning);
    EXPECT_NEAR(eye.Position().y, 2.0f, 1e-4f) << "up by a quarter of 4, twice";
    Inject::KeyUp(Key::MouseRight);
    Inject::KeyDown(Key::MouseMiddle);
    Step();
    // The middle button went down with the pointer already a quarter of the height above the
    // centre. The drag is therefore 0.75 - 0.25 = 0.5 of the height, and one frame moves 0.5 * 4 =
    // 2.
    Inject::MouseMove(middle + Vector2(0, screen.height * 0.75f));
    Step();
    EXPECT_NEAR(eye.Position().x, 2.0f, 1e-4f) << "forward by half of 4, which is +x after the turn";
    EXPECT_FALSE(mover->isPanning);
}

TEST_F(DevHelpers, OutlineTestSwitchesTheEffectAndFillsItsFirstLayer) {
    const OutlineFeature outline;
    const Handle<OutlineTest> test = SceneObject::Create("Tester")->AddComponent<OutlineTest>();
    test->outlineObject = {SceneObject::Create("Boat"), SceneObject::Create("Buoy")};
    // The switch is static and may already be on, so the test compares with its earlier value; the
    // second press puts it back for later tests.
    const bool before = OutlineFeature::IsEnable;
    Press(KeyOf('o'));
    EXPECT_NE(OutlineFeature::IsEnable, before);
    Press(KeyOf('o'));
    EXPECT_EQ(OutlineFeature::IsEnable, before);

    Press(KeyOf('a'));
    // Asserted, since the next line indexes the first layer.
    ASSERT_EQ(outline.layers->Count(), 1);
    EXPECT_EQ(outline.layers->Layers()[0]->Objects(), test->outlineObject);
    Press(KeyOf('r'));
    EXPECT_THAT(outline.layers->Layers()[0]->Objects(), IsEmpty());
}

} // namespace
} // namespace Game::Tools
