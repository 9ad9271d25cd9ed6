/*
 * Checks shaders, materials, textures and meshes as resources: how values are chosen, how damaged
 * files are reported and what happens when something in use is changed or destroyed. Most tests
 * write files into the fixture's package or build assets in code, render with a pixel camera and
 * look at a pixel or at the log. A failing resource is expected to give an error that names it
 * while the rest of the frame is still drawn.
 */
#include "engine/assets/Resources.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/ShaderVariantCollection.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using GraphicsResources = RenderTest;

// Takes up two lines in each shader that uses it, and the compile error test counts on that for
// its line number.
constexpr std::string_view kVertexStage = "#vertex\nvoid main() { gl_Position = ToClip(WorldPosition()); }\n";

TEST_F(GraphicsResources, AShaderTakesKeywordsAndValuesFromBlockMaterialAndGlobals) {
    m_package.Write("Shaders/Values.glsl", "uniform float _R, _G, _B;\n");
    m_package.Write("Shaders/Test/Mix.shader",
                    std::string(R"(#shader Test/Mix
        #property _R 0.2
        #property _G 0.4
        #keywords _HALF _UNUSED
        #include "../Values.glsl"
        #pass
        )")
                        .append(kVertexStage)
                        .append(R"(#fragment
        void main() {
            fragColor = vec4(_R, _G, _B, 1);
        #ifdef _HALF
            fragColor *= 0.5;
        #endif
        }
        #pass NotForCameras
        )")
                        .append(kVertexStage)
                        .append("#fragment\nvoid main() { fragColor = vec4(1); }"));
    m_package.Write("All.shadervariants", R"([{"shader": "Test/Mix", "keywords": ["_HALF"]}])");
    AddPixelCamera();
    const auto square = AddSquare({32, 32, 0}, 64, kWhite, "Test/Mix");
    Shader::Globals().SetFloat("_G", 1);
    Shader::Globals().SetFloat("_B", 0.6f);
    square->properties.SetFloat("_R", 0.8f);
    // The renderer's own value 0.8 beats the shader's default for _R. The material's 0.4, taken
    // from the default, beats the global 1 for _G. For _B only the global is there. The second
    // pass would paint the square white if cameras drew it.
    EXPECT_THAT(Picture().At(9, 9), IsColor({0.8f, 0.4f, 0.6f}));

    // The keyword halves the colour whether it is set on the material or globally. It is switched
    // off after each round so that the second one shows the global keyword working alone.
    for (Keywords* keywords : std::array<Keywords*, 2>{square->SharedMaterial().Get(), &Shader::Globals()}) {
        keywords->EnableKeyword("_HALF");
        EXPECT_THAT(Picture().At(9, 9), IsColor({0.4f, 0.2f, 0.3f}));
        keywords->DisableKeyword("_HALF");
    }
    EXPECT_EQ(Resources::Load<ShaderVariantCollection>("All")->variants.at(0).shader,
              Shader::Find("Test/Mix"));
}

TEST_F(GraphicsResources, AShaderThatDoesNotCompileIsLoggedOnceAndTheFrameGoesOn) {
    m_package.Write("Shaders/Typo.shader", std::string("#shader Typo\n#pass\n")
                                               .append(kVertexStage)
                                               .append("#fragment\n\nvoid main() { oops; }"));
    AddPixelCamera();
    AddSquare({32, 32, 0}, 64, kRed, "Typo");
    // Lies behind the broken square and shows only if that one is left out.
    AddSquare({32, 32, 1}, 64, kGreen);
    // The first of two frames, so that an error logged once per frame would be counted twice.
    Picture();
    EXPECT_THAT(Picture().At(9, 9), IsColor(kGreen));
    // The faulty line is the seventh of the file: two lines of head, two of the vertex stage, the
    // fragment mark, an empty line and then the code.
    EXPECT_THAT(m_log.Errors(),
                ElementsAre(AllOf(HasSubstr("shader Typo"), HasSubstr(":7("), HasSubstr("oops"))));
}

TEST_F(GraphicsResources, DamagedFilesAreLoggedByName) {
    // Each case gives a file's name, its contents and a part of the expected message. Binary
    // contents state their length, because they hold zero bytes at which a plain string literal
    // would end.
    const std::array<std::string, 3> cases[] = {
        {"Cut.png", Image(9, 9).EncodePng().substr(0, 45), "damaged picture"},
        {"Text.png", "hello", "not a PNG"},
        // A Huffman table of more codes than the decoder has room for, one of them cut short at the end.
        {"Codes.jpg",
         std::string("\xFF\xD8\xFF\xC4\x00\x14\x00", 7) + std::string(8, '\x40') + std::string(9, '\0'),
         "Huffman table"},
        {"Cut.jpg",
         std::string("\xFF\xD8\xFF\xFF\xFF\xC4\x21\x00\x00", 9) + std::string(8, '\0') +
             "\x3C\x4E\x04\xF5\x17\x20",
         "Huffman table"},
        {"Loop.shader", "#include \"./Loop.shader\"", "includes itself"},
        {"Half.shader", "#shader Half\n#pass\n#vertex\n", "needs a"},
        {"State.shader", "#shader State\n#pass\n#state blend Fancy", "line 3"},
        {"Lost.mat", R"({"shader": "Lost"})", "no shader Lost"},
        {"Odd.mat", R"({"shader": "Engine/Lit", "properties": {"_Color": [1]}})", "numbers expected"},
        {"None.probes", "[]", "empty"},
    };
    for (const auto& [name, contents, reason] : cases) {
        m_log.Clear();
        m_package.Write(name, contents);
        // Asked for as a plain Asset, so the file's extension decides which loader reads it.
        EXPECT_FALSE(Resources::Package().Load<Asset>(name));
        EXPECT_THAT(m_log.Errors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(reason))));
    }
}

TEST_F(GraphicsResources, ChangedPixelsReachThePictureInEveryFormat) {
    AddPixelCamera();
    const auto square = AddSquare({32, 32, 0}, 64, kWhite, "Engine/Sprite");
    for (auto format : {TextureFormat::RGBA32, TextureFormat::RGBA4444, TextureFormat::Alpha8}) {
        const auto texture = Asset::Create<Texture2D>(3, 3, format);
        texture->filterMode = FilterMode::Point;
        square->SharedMaterial()->SetMainTexture(texture);
        // Drawing once before the change means that the later pixel has to reach a texture already
        // in use.
        EXPECT_THAT(Picture().At(60, 32), IsColor(kBlack));

        // Pixel (2, 1) is the middle of the right column, about 43 to 64 across and 21 to 43 up,
        // so it covers (60, 32). The values survive four bits per channel exactly: 1/3 is 5/15 and
        // 0.6 is 9/15.
        texture->SetPixel(2, 1, {1, 0, 1 / 3.0f, 0.6f});
        // A texture of alpha alone keeps no colour and reads as white.
        const Color stored = format == TextureFormat::Alpha8 ? kWhite : Color(1, 0, 1 / 3.0f);
        EXPECT_THAT(texture->GetPixel(2, 1), IsColor(stored));
        // Blended over black, the colour is scaled by its alpha of 0.6.
        EXPECT_THAT(Picture().At(60, 32), IsColor(stored * 0.6f));
        EXPECT_THROW(texture->SetPixel(3, 0, kRed), RangeError);
        // Five bytes are too few even for the smallest format, which needs nine for 3 by 3 pixels.
        EXPECT_THROW(texture->LoadRawData("short"), ArgumentError);
    }
}

TEST_F(GraphicsResources, AMeshRefusesListsThatWouldBeReadPastTheirEnd) {
    const auto mesh = BuiltIn::GetMesh(Primitive::Quad);
    const std::vector<Vector3> three(3);
    // Index 3 is one past the last of three vertices. The next two cases are a triangle with only
    // two indices and a single texture coordinate for three vertices.
    EXPECT_THROW(mesh->Set({.vertices = three, .subMeshes = {{0, 1, 3}}}), ArgumentError);
    EXPECT_THROW(mesh->Set({.vertices = three, .subMeshes = {{0, 1}}}), ArgumentError);
    EXPECT_THROW(mesh->Set({.vertices = three, .uv = {{}}}), ArgumentError);
    // The quad had four vertices before, so refused data must leave the mesh as it was.
    EXPECT_EQ(mesh->VertexCount(), 4);
}

TEST_F(GraphicsResources, PrimitivesFaceTheWayOfTheirNormals) {
    for (std::size_t primitive = 0; primitive < BuiltIn::kMeshNames.size(); ++primitive) {
        const MeshData& built = BuiltIn::GetMesh(static_cast<Primitive>(primitive))->Data();
        MeshData derived = built;
        // Works the normals out afresh from the triangles, so they follow the winding and not the
        // stored values.
        derived.RecalculateNormals();
        float agreement = 0;
        for (std::size_t i = 0; i < built.normals.size(); ++i)
            agreement += Vector3::Dot(built.normals[i], derived.normals[i]);
        // The mean of the dot products is near 1 when both agree and near -1 when the triangles
        // are wound the wrong way. The margin allows for normals that differ a little.
        EXPECT_GT(agreement / built.normals.size(), 0.9f) << BuiltIn::kMeshNames[primitive];
    }
}

TEST_F(GraphicsResources, WhatIsDestroyedUnderARendererIsLeftOut) {
    AddPixelCamera();
    const auto add = [] { return AddSquare({32, 32, 0}, 64, kRed); };
    // Black, so this square would be black for as long as the texture is applied, and turns red
    // only once it is gone.
    const auto texture = Asset::Create<Texture2D>(Image(1, 1, kBlack));
    add()->SharedMaterial()->SetMainTexture(texture);
    const auto lostMaterial = add(), lostMesh = add(), lostShader = AddSquare({}, 9, kRed, "Engine/Lit");
    // A copy of the quad, since the built-in mesh is shared with the other squares and must
    // survive.
    const auto mesh = Asset::Create<Mesh>(BuiltIn::GetMesh(Primitive::Quad)->Data());
    lostMesh->Owner().GetComponent<MeshFilter>()->sharedMesh = mesh;
    // Draws everything once, so that the assets have been in use before they are destroyed.
    Picture();

    for (const Handle<Object>& asset : std::vector<Handle<Object>>{
             texture, mesh, lostMaterial->SharedMaterial(), lostShader->SharedMaterial()->GetShader()})
        DestroyImmediate(asset);
    Step();
    EXPECT_THAT(Picture().At(32, 32), IsColor(kRed));
    // A lost texture leaves the square drawn in its plain colour. A lost material, mesh or shader
    // takes the renderer out, which leaves one draw call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
