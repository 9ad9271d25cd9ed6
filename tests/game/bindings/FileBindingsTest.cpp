/*
 * Lets scripts read, copy and hash files, inspect a content pack and load a scene through its
 * table row. The C++ side prepares the data first, as files in the test's data folder, replies
 * from a local server, a registered pack or a bundled scene. Work that runs in the background is
 * awaited by stepping until a Lua value shows that it has finished.
 */
#include "game/datapool/DataPoolProxy.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileSystem.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/HttpPeer.h"
#include "support/game/BindingTest.h"
#include "support/game/Bundles.h"

namespace Game {
namespace {

using FileBindingsTest = Testing::BindingTest;

TEST_F(FileBindingsTest, ScriptsReadCopyAndHashFiles) {
    Testing::HttpPeer server;
    server.Serve("/lines", "a\nb");
    m_lua.Globals().Set("url", server.Url("/lines"));
    m_lua.Globals().Set("path", m_data.Write("a.txt", "abc").string());
    // Failures come back as text, and an empty text means success; an absent file gives nil and a
    // message. The false hash "believed" shows where a result comes from: the first call returns
    // it from the cache file, and the second, with its other flag set, computes the real hash and
    // removes the cache file from the map.
    Run(R"(
        local FileHelper = Framework.FileSys.FileHelper
        local text, failure = FileHelper.ReadAllText(path, nil)
        assert(text == "abc" and failure == "")
        local lines, failure = FileHelper.ReadAllLines(path .. ".absent", nil)
        assert(lines == nil and failure ~= "")
        assert(FileHelper.Copy(path, path .. ".copy", nil) == "")
        assert(FileHelper.ReadAllBytesAsync(path .. ".copy").result.bytes == "abc")
        assert(FileHelper.ReadAllBytesAsync(path .. ".absent").result.bytes == nil)
        assert(not pcall(FileHelper.GenerateRandomURLParam, math.huge))

        FileHelper.RawWriteFileMd5Cache(path, "believed")
        local cache = path .. FileHelper.CacheMd5Ext
        local known = { [path] = path, [cache] = cache }
        assert(FileHelper.CalcFileMd5WithCacheMap(path, true, false, known) == "believed")
        assert(FileHelper.CalcFileMd5WithCacheMap(path, true, true, known) == FileHelper.CalcFileMd5(path))
        assert(known[cache] == nil)

        read = FileHelper.ReadAllLinesCoroutine(url, function(result) second = result.lines[2] end)
    )");
    // The coroutine object stays in the global read, since its isDone is what tells that the reply
    // has come.
    ASSERT_TRUE(StepUntil([&] { return m_lua.DoString("return read.isDone").at(0).AsBool(); }));
    Run("assert(second == 'b')");
}

TEST_F(FileBindingsTest, ScriptsSeeAContentPack) {
    const auto file = std::make_shared<AssetFileInfo>(AssetFileInfo{.path = "reef.bin", .size = 5});
    // The file is added as not ready, so the pack is incomplete until the script replaces the list
    // of flags.
    CFileSystem::GetVersioned().Packs().AddFile("reef", file, false);
    Run(R"(
        local pack = Framework.FileSys.FileHelper.DLC_GetDLCInfo("reef")
        assert(pack.dlcFiles[1].path == "reef.bin" and pack.totalSize:Equals(5) and not pack.allReady)
        pack.dlcFilesReady = { true }
        assert(pack.allReady)
    )");
}

TEST_F(FileBindingsTest, ScriptsLoadASceneByItsTemplate) {
    Testing::AddAsset("Assets/ArtImport/Art_scene/Lake.plinth", R"({"objects": []})");
    m_data.Write("elementdata.dpc",
                 CoreEngine::CompilePool(R"({"global_scene": [{"templateID": 7, "battleScene": "Lake"}]})"));
    // The table file must exist before Init reads it, because the script finds the scene's name
    // through templateID.
    DataPoolProxy::Instance()->Init("");
    // Template 8 has no row and is refused at once. For 7 the result means only that loading has
    // begun; the callback reports its end.
    Run(R"(
        scenes = Framework.SceneMgr.SceneMan.Instance
        scenes.onSceneNodeLoaded = scenes.onSceneNodeLoaded + function(node) loaded = node.scene.name end
        assert(not scenes:LoadSceneBackgroundByID(8))
        assert(scenes:LoadSceneBackgroundByID(7))
    )");
    ASSERT_TRUE(StepUntil([&] { return m_lua.Globals().Get<std::string>("loaded") == "Lake"; }));
    Run("scenes:UnloadSceneBackgroundByIDSync(7)");
    // No step passes after the unload, so the scene's bundle must be closed by the time that call
    // returns.
    EXPECT_THAT(Testing::OpenBundles(), testing::IsEmpty());
}

} // namespace
} // namespace Game
