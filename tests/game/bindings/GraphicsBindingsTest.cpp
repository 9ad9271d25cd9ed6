/*
 * Draws, captures and decodes pictures from scripts and checks the pixels, files and errors that
 * result. The first test sets up a complete scene whose units match pixels, so that expected
 * colours can be worked out by hand. The others cover file names for screenshots, material copies,
 * the limits of the fur's shell count and the limit on the size of a decoded picture.
 */
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/Image.h"
#include "game/render/outline/OutlineFeature.h"
#include "support/game/BindingTest.h"

namespace Game {
namespace {

using GraphicsBindings = Testing::BindingTest;

TEST_F(GraphicsBindings, AScriptBuildsASceneAndReadsItsPicture) {
    // The outline is drawn by a pipeline feature, which has to be added before the script captures
    // the screen.
    RenderPipeline::AddFeature(std::make_unique<OutlineFeature>());
    // An orthographic size of 32 on a 64 pixel screen makes one unit one pixel. The cube covers 39
    // to 49, so pixel 37 lies two pixels outside it and within the outline's width of 3. White
    // ambient light from above and below keeps the cube's green at full strength. Index 3 is
    // refused because the mesh has three vertices, 0 to 2.
    Run(R"(
        local E, Vector3, Color = Engine, Engine.Vector3.New, Engine.Color.New
        E.Screen.SetResolution(64, 64, false)
        local camera = E.SceneObject.New("Camera"):AddComponent(E.Camera)
        camera.transform.position = Vector3(32, 32, -10)
        camera.orthographic, camera.orthographicSize, camera.backgroundColor = true, 32, Color(0, 0, 0, 1)
        E.RenderSettings.ambientSkyColor, E.RenderSettings.ambientGroundColor = Color(1, 1, 1, 1), Color(1, 1, 1, 1)

        local mesh = E.Mesh.New()
        mesh.vertices = { Vector3(0, 0, 0), Vector3(0, 20, 0), Vector3(20, 0, 0) }
        mesh:SetTriangles { 0, 1, 2 }
        assert(not pcall(mesh.SetTriangles, mesh, { 0, 1, 3 }))
        mesh:RecalculateNormals()
        local sail = E.SceneObject.New("Sail")
        sail:AddComponent(E.MeshFilter).sharedMesh = mesh
        local renderer = sail:AddComponent(E.MeshRenderer)
        renderer.sharedMaterial = E.Material.New(E.Shader.Find("Engine/Unlit"))
        renderer.properties:SetColor("_Color", Color(0, 0, 1, 1))

        local crate = E.SceneObject.CreatePrimitive(E.Primitive.Cube)
        crate.transform.position, crate.transform.localScale = Vector3(44, 44, 10), Vector3(10, 10, 10)
        crate:GetComponent(E.Renderer).material.color = Color(0, 1, 0, 1)
        local Outline = Corvid.Graphics.OutlineUtil
        Outline.SetEnable(true)
        Outline.AddOutlineObjectToLayer(0, crate)
        Outline.SetOutlineLayerParam(0, Color(1, 0, 0, 1), 3, 1, 0)
        Outline.SetOutlineLayerParam(0, 2)

        local picture = E.Graphics.CaptureScreen()
        assert(picture:GetPixel(4, 4) == Color(0, 0, 1, 1))
        assert(picture:GetPixel(44, 44) == Color(0, 1, 0, 1))
        assert(picture:GetPixel(37, 44) == Color(1, 0, 0, 1))
        E.Graphics.SaveScreenshot("shot.png")

        E.Shader.globals:EnableKeyword("_OCEAN_LOW")
        assert(E.Shader.globals:IsKeywordEnabled("_OCEAN_LOW"))
        local properties = renderer.properties
        E.Object.DestroyImmediate(sail)
        UseDestroyed = function() properties:SetFloat("_Cutoff", 1) end
    )");
    EXPECT_TRUE(exists(m_data / "shot.png"));
    // The script kept the renderer's properties in a closure, and using them after the renderer is
    // gone must raise an error.
    Step();
    EXPECT_THAT(ErrorOf("UseDestroyed()"), testing::HasSubstr("destroyed"));
}

// Joined to the data folder, an empty name gave the folder itself, and one with a NUL wrote a file named "a".
TEST_F(GraphicsBindings, AScreenshotIsRefusedANameThatNoFileCanHave) {
    const std::string data = m_data.Path().string();
    // Each name is joined to the data folder before it is judged, so the messages begin with the
    // full path. In the last case Lua turns the escape into a real NUL, and the message shows it
    // escaped again.
    const std::pair<std::string, std::string> cases[] = {
        {"", data + "/\": the name ends in a separator"},
        {"dir/", data + "/dir/\": the name ends in a separator"},
        {"a\\0b.png", data + "/a\\0b.png\": the name holds a NUL"},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_THAT(ErrorOf("Engine.Graphics.SaveScreenshot('" + name + "')"), testing::HasSubstr(reason))
            << name;
    }
    // A refused name must leave nothing behind, neither the folder it mentions nor a file named by
    // the part before the NUL.
    EXPECT_FALSE(exists(m_data / "dir"));
    EXPECT_FALSE(exists(m_data / "a"));
}

TEST_F(GraphicsBindings, AScriptDrivesAModelsMaterialCopies) {
    // The shared material is fetched before the controller exists, so that it can be compared with
    // the copy: the copy turns red and the shared one does not. Properties are found by name as
    // well as by id, and a material index beyond the last gives nil.
    Run(R"(
        local E = Engine
        local model = E.SceneObject.CreatePrimitive(E.Primitive.Cube)
        local shared = model:GetComponent(E.Renderer).sharedMaterial
        local controller = model:AddComponent(Corvid.Graphics.DynamicMaterialController)
        local color = E.Shader.PropertyToID("_Color")
        controller:SetAllMaterialColor(color, E.Color.New(1, 0, 0, 1))
        assert(controller:HasProperty(0, 0, "_Color") and controller:HasProperty(0, 0, color))
        assert(controller:GetMaterial(0, 0).color == E.Color.New(1, 0, 0, 1))
        assert(shared.color ~= E.Color.New(1, 0, 0, 1))
        assert(controller:GetMaterial(0, 5) == nil and #controller.cachedRenderers == 1)
        controller:ReplaceMaterial(shared)
        controller:RestoreCachedMaterial()
        controller:CacheMaterials()
        controller:SetCaustic(true)
        assert(type(Corvid.Graphics.DynamicMaterialController.ID_CausticsTex) == "number")
    )");
}

TEST_F(GraphicsBindings, AScriptReadsBackTheShellCountOfFurWithinWhatItsShaderTakes) {
    // Each row holds the count that is set and the count read back: 40 comes down to 32, 0 goes up
    // to 1, and 7 stays.
    Run(R"(
        local ball = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Sphere)
        local fur = ball:AddComponent(CorvidFur.FurDrawer)
        for _, row in ipairs { { 40, 32 }, { 0, 1 }, { 7, 7 } } do
            fur.DrawCount = row[1]
            assert(fur.DrawCount == row[2], row[1])
        end
    )");
    // Two of the rows are out of range, but the log holds one warning in all.
    EXPECT_EQ(m_log.Lines(Base::LogLevel::Warning).size(), 1u);
}

TEST_F(GraphicsBindings, AScriptDecodesNoLargerPictureThanADownloadMayHold) {
    // A picture whose header gives it one column beyond what a downloaded picture may have, as a hostile
    // server would send: the size is refused before any pixel is read.
    std::string huge = Engine::Image(1, 1).EncodePng();
    // In a PNG the width is at byte 16 and the height at byte 20, after the signature, the chunk's
    // length and its type. 4097 * 4096 is 16781312, which exceeds the 16777216 allowed by a single
    // column.
    for (const auto& [at, side] : {std::pair(16, 4097), {20, 4096}}) {
        // PNG stores numbers with the highest byte first, so 4097 is written as 0, 0, 16, 1. The
        // header's checksum is not updated, yet the error must still name the size.
        for (int byte = 0; byte < 4; ++byte)
            huge[at + byte] = static_cast<char>(side >> (24 - 8 * byte));
    }
    m_lua.Globals().Set("huge", huge);
    m_lua.Globals().Set("small", Engine::Image(3, 2).EncodePng());
    // The small picture shows that decoding itself works, so the first refusal comes from the
    // size.
    Run(R"(
        local ok, message = pcall(Engine.Texture2D.Decode, huge)
        assert(not ok and message:find("more than the 16777216 pixels allowed", 1, true), message)
        local texture = Engine.Texture2D.Decode(small)
        assert(texture.width == 3 and texture.height == 2)
    )");
}

} // namespace
} // namespace Game
