/*
 * Builds a small skinned and animated glTF model in memory, loads it through the engine and checks
 * the outcome. One structure generates the tube's vertices, weights and key frames into a single
 * buffer and wraps them as JSON or as a binary file. The fixture writes the model beside a
 * controller and a prefab and instantiates the prefab. The tests then compare skinned vertices,
 * drawn pixels and materials, and feed in damaged files, which must either load or be reported.
 */
#include "base/crypto/Base64.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/components/Light.h"
#include "support/engine/RenderTest.h"

#include <numbers>
#include <random>
#include <regex>

using namespace Engine;
using Testing::IsColor;

namespace {

using Point = std::array<double, 3>;

constexpr int kRings = 9, kSides = 12;
constexpr double kPi = std::numbers::pi;

/// A tapering tube two units high, around the bone "Spine" at x = 0.5. Towards the top it follows "Tail".
Point TubeVertex(int index) {
    // The integer division picks the ring and the remainder the place in it. Index 27 is ring 2,
    // side 3: height 0.5, angle 90 degrees, radius 0.29, so the point is (0.5, 0.5, -0.29).
    const double height = index / kSides * 0.25, angle = index % kSides * 2 * kPi / kSides;
    const double radius = 0.35 - 0.12 * height;
    return {0.5 + radius * std::cos(angle), height, -radius * std::sin(angle)};
}

// Zero up to height 0.5 and one from 1.5, so the rings between follow both bones: at height 1 each
// has half.
double TailShare(double height) {
    return std::clamp(height - 0.5, 0.0, 1.0);
}

/// "Bend" turns the tail by 90 degrees about z in a second. "Hop" moves the spine by (1, 2, 1) and turns the
/// tail by 60 degrees about x in two.
struct Eel {
    Eel() {
        std::vector<float> positions, weights, uv;
        std::vector<std::uint16_t> joints, indices;
        for (int index = 0; index < kRings * kSides; ++index) {
            const auto [x, y, z] = TubeVertex(index);
            positions.insert(positions.end(), {float(x), float(y), float(z)});
            weights.insert(weights.end(), {float(1 - TailShare(y)), float(TailShare(y)), 0, 0});
            joints.insert(joints.end(), {0, 1, 0, 0});
            uv.insert(uv.end(), {0.5f, float(1 - y / 2)});
            // The next vertex of the same ring. The last one closes the ring: 11 is followed by 0,
            // and 23 by 12.
            const int beside = index / kSides * kSides + (index + 1) % kSides;
            for (const int corner :
                 {index, beside, beside + kSides, index, beside + kSides, index + kSides}) {
                // The top ring has none above it to join, so vertices from 96 on start no
                // triangles.
                if (index < (kRings - 1) * kSides)
                    indices.push_back(corner);
            }
        }
        // The order of these calls numbers the accessors 0 to 10 that the JSON refers to: 4 is the
        // indices, 5 the inverse bind matrices, 6 and 7 Bend's times and turns, 8 to 10 Hop's
        // keys. A call inserted here shifts all later numbers.
        Add(positions, "VEC3", 3);
        Add(weights, "VEC4", 4);
        Add(joints, "VEC4", 4);
        Add(uv, "VEC2", 2);
        Add(indices, "SCALAR", 1);
        // Column by column, as glTF stores matrices. Each ends in the translation that undoes its
        // joint's rest position, (0.5, 0, 0) for Spine and (0.5, 1, 0) for Tail.
        Add<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5, 0,  0, 1,
                    1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5, -1, 0, 1},
                   "MAT4", 16);
        Add<float>({0, 1}, "SCALAR", 1);
        // Quaternions as x, y, z, w, built from half the angle: sqrt(0.5) is both the sine and the
        // cosine of 45 degrees.
        Add<float>({0, 0, 0, 1, 0, 0, std::sqrt(0.5f), std::sqrt(0.5f)}, "VEC4", 4);
        Add<float>({0, 2}, "SCALAR", 1);
        Add<float>({0.5, 0, 0, 1.5, 2, 1}, "VEC3", 3);
        Add<float>({0, 0, 0, 1, 0.5, 0, 0, std::sqrt(0.75f)}, "VEC4", 4);
    }

    // Appends the raw bytes to the buffer, with one view and one accessor over them. The sizes of
    // views and buffer are read before they grow, so they are the new view's index and offset. T
    // has to be float or a 16 bit unsigned integer, as its size alone chooses the component type.
    // The 16 bit arrays fill multiples of four bytes (864 and 1152), which keeps the floats after
    // them aligned.
    template <class T>
    void Add(const std::vector<T>& numbers, const char* type, int components) {
        const std::string bytes(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T));
        accessors.push_back(Value::Record{{"bufferView", views.size()},
                                          {"type", type},
                                          {"componentType", sizeof(T) == 4 ? 5126 : 5123},
                                          {"count", numbers.size() / components}});
        views.push_back(
            Value::Record{{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}});
        buffer += bytes;
    }

    std::string Json(const std::string& uri) const {
        Value json = ParseJson(R"({
            "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
            "nodes": [{"name": "Spine", "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0.5,0,0,1], "children": [1]},
                      {"name": "Tail", "translation": [0, 1, 0]}, {"name": "Body", "mesh": 0, "skin": 0}],
            "meshes": [{"name": "Tube", "primitives": [{"indices": 4, "material": 0,
                        "attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2, "TEXCOORD_0": 3}}]}],
            "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
            "textures": [{"source": 0, "sampler": 0}], "images": [{"uri": "Skin.png"}],
            "samplers": [{"magFilter": 9728, "wrapS": 33071}],
            "skins": [{"joints": [0, 1], "inverseBindMatrices": 5}],
            "animations": [
                {"name": "Bend", "extras": {"loop": true}, "samplers": [{"input": 6, "output": 7}],
                 "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]},
                {"name": "Hop", "samplers": [{"input": 8, "output": 9}, {"input": 8, "output": 10}],
                 "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                              {"sampler": 1, "target": {"node": 1, "path": "rotation"}}]}]})");
        // A buffer without a uri is how glTF points at the binary chunk of the same file.
        Value entry = Value::Record{{"byteLength", buffer.size()}};
        if (!uri.empty())
            entry.Set("uri", uri);
        json.Set("buffers", Value::List{entry});
        json.Set("bufferViews", views);
        json.Set("accessors", accessors);
        return ToJson(json);
    }

    std::string Binary() const {
        const auto word = [](std::uint32_t n) { return std::string(reinterpret_cast<char*>(&n), 4); };
        std::string json = Json("");
        // Chunks fill multiples of four bytes, and JSON is padded with blanks: 1001 bytes become
        // 1004. The buffer needs no padding, since its arrays all end on such a multiple.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        // The length 4 takes in the literal's closing zero, because the chunk type is BIN followed
        // by a zero byte.
        const std::string chunks =
            word(json.size()) + "JSON" + json + word(buffer.size()) + std::string("BIN", 4) + buffer;
        return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
    }

    std::string buffer;
    Value::List views, accessors;
};

/// Where a vertex belongs a quarter of the way from "Bend" at 0.75 s to "Hop" at 0.25 s. This works in the
/// file's own space, with no engine maths, and mirrors the result.
Vector3 ExpectedMidFade(int index) {
    // Bend stands at 67.5 degrees and Hop at 7.5. One quaternion has only z and w, the other only
    // x and w, so the cosine of the arc between them is the product of their w parts. ofBend and
    // ofHop are the weights of a spherical interpolation, which keeps unit length.
    const double share = 0.25, bend = 0.75 * kPi / 2, hop = 0.125 * kPi / 3;
    const double arc = std::acos(std::cos(bend / 2) * std::cos(hop / 2));
    const double ofBend = std::sin((1 - share) * arc) / std::sin(arc),
                 ofHop = std::sin(share * arc) / std::sin(arc);
    const double x = ofHop * std::sin(hop / 2), z = ofBend * std::sin(bend / 2);
    const double w = ofBend * std::cos(bend / 2) + ofHop * std::cos(hop / 2);
    // The matrix of a unit quaternion, with the y terms left out because y is 0.
    const Point turn[3] = {{1 - 2 * z * z, -2 * z * w, 2 * x * z},
                           {2 * z * w, 1 - 2 * (x * x + z * z), -2 * x * w},
                           {2 * x * z, 2 * x * w, 1 - 2 * x * x}};
    const Point vertex = TubeVertex(index), joint{0.5, 1, 0}, hopped{1, 2, 1};
    Point result;
    for (int row = 0; row < 3; ++row) {
        double turned = joint[row];
        for (int column = 0; column < 3; ++column)
            turned += turn[row][column] * (vertex[column] - joint[column]);
        // Spine only moves, so the skin blends the vertex itself with the vertex turned about
        // Tail's joint. Hop is an eighth through and has a quarter of the pose, which moves x by 1
        // * 0.125 * 0.25 = 0.03125. Tail is a child of Spine, so the move applies to every vertex
        // in full.
        result[row] = std::lerp(vertex[row], turned, TailShare(vertex[1])) + hopped[row] * 0.125 * share;
    }
    return {float(-result[0]), float(result[1]), float(result[2])};
}

class Model : public Testing::RenderTest {
protected:
    Model() {
        Image skin(1, 2, Testing::kGreen);
        skin.Set(0, 1, Testing::kRed);
        m_package.Write("Fish/Skin.png", skin.EncodePng());
        m_package.Write("Fish/Eel.bin", m_eel.buffer);
    }

    // Writes the model, a controller for its two clips and a prefab that joins them, all before
    // the load that needs them; @ stands for the model's file name. Returns null if the template
    // cannot be loaded.
    Handle<SceneObject> Spawn(const std::string& name, const std::string& bytes) {
        m_package.Write("Fish/" + name, bytes);
        m_package.Write("Fish/" + name + ".controller",
                        ReplaceAll(R"({"states": {"Bend": "./@#Bend", "Hop": "./@#Hop"}})", "@", name));
        m_package.Write("Fish/" + name + ".prefab", ReplaceAll(R"({"template": "./@",
            "components": [{"type": "Animator", "controller": "./@.controller"}]})",
                                                               "@", name));
        const auto asset = Resources::Package().Load<Template>("Fish/" + name + ".prefab");
        return asset ? Instantiate(asset->Root()) : nullptr;
    }

    Eel m_eel;
};

TEST_F(Model, InMidCrossFadeHasTheVerticesOfAnIndependentCalculation) {
    const std::pair<std::string, std::string> forms[] = {
        {"Beside.gltf", m_eel.Json("Eel.bin")},
        {"Embedded.gltf", m_eel.Json("data:application/octet-stream;base64," + ToBase64(m_eel.buffer))},
        {"Binary.glb", m_eel.Binary()}};
    for (const auto& [name, bytes] : forms) {
        const auto eel = Spawn(name, bytes);
        ASSERT_TRUE(eel) << name;
        // 1.5 s into a looping clip of 1 s is 0.5 s. The two steps of the fade bring Bend to 0.75
        // s and Hop to 0.25 s. Multiples of 0.125 add up without rounding.
        Step(12, 0.125);
        eel->GetComponent<Animator>()->CrossFade("Hop", 1);
        Step(2, 0.125);

        const auto renderer = eel->GetComponentInChildren<SkinnedMeshRenderer>();
        const std::vector<Vector3> vertices = renderer->WorldVertices();
        const Bounds bounds = renderer->WorldBounds();
        ASSERT_EQ(vertices.size(), kRings * kSides);
        for (int index = 0; index < kRings * kSides; ++index) {
            ASSERT_LT(Vector3::Distance(vertices[index], ExpectedMidFade(index)), 1e-4) << name << index;
            // Clamping a vertex to the bounds leaves it unchanged exactly when it lies inside.
            EXPECT_EQ(Vector3::Max(bounds.Min(), Vector3::Min(vertices[index], bounds.Max())),
                      vertices[index]);
        }
    }
    EXPECT_EQ(Resources::Package().Load<Mesh>("Fish/Binary.glb#Tube")->Data().bindPoses.size(), 2);
    EXPECT_TRUE(Resources::Package().Load<Material>("Fish/Binary.glb#Skin")->MainTexture());
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
    EXPECT_FALSE(Resources::Package().Load<AnimationClip>("Fish/Binary.glb#Fly"));
}

TEST_F(Model, IsDrawnBentWithItsOutsideLitAndItsTextureUpright) {
    AddPixelCamera();
    SceneObject::Create("Sun")->AddComponent<Light>();
    const auto eel = Spawn("Eel.glb", m_eel.Binary());
    eel->GetTransform().SetPosition({32, 6, 20});
    eel->GetTransform().SetLocalScale(Vector3::One() * 24);
    // Just short of the end, at about 89 degrees: Bend loops, so its end would be its start again.
    eel->GetComponent<Animator>()->Play("Bend", 0.99f);
    Step(1, 0);

    const Image picture = Testing::Picture();
    // Mirrored, Spine stands at x = 32 - 0.5 * 24 = 20, from y = 6 up to Tail's joint at y = 30,
    // where the bent tail leaves towards +x. Unbent it would reach y = 54 and cover (20, 50).
    EXPECT_THAT(picture.At(20, 10), IsColor(Testing::kGreen, 0.15f));
    EXPECT_THAT(picture.At(40, 30), IsColor(Testing::kRed, 0.15f));
    EXPECT_THAT(picture.At(20, 50), IsColor(Testing::kBlack));
    // Vertex 12 lies at angle 0, on the file's +x side, which is -x after mirroring. The file
    // brings no normals, so they are derived, and they would point inwards if the winding were not
    // turned along with the mirroring.
    const Vector3 normal =
        eel->GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh->Data().normals[kSides];
    EXPECT_LT(normal.x, -0.9f);
}

TEST_F(Model, TakesOurMaterialByItsPath) {
    m_package.Write("Fish/Own.mat", R"({"shader": "Engine/Unlit"})");
    // The closing quote keeps Skin.png out of the replacement, so only the material's name
    // changes.
    const auto eel = Spawn("Eel.gltf", ReplaceAll(m_eel.Json("Eel.bin"), R"("Skin")", R"("./Own.mat")"));
    EXPECT_EQ(eel->GetComponentInChildren<Renderer>()->SharedMaterial(),
              Resources::Package().Load<Material>("Fish/Own.mat"));
}

TEST_F(Model, RefusesDamageWithTheFilesName) {
    // Texts to find in the written JSON, hence without blanks, and their replacements: a node
    // below itself, a skin without the second joint, positions used as indices, a count and an
    // offset beyond the buffer, a path that climbs out of the folder, an image file that is none,
    // and lists nested 100000 deep, which could exhaust the stack of a recursive reader.
    const std::pair<std::string, std::string> damages[] = {
        {R"("children":[1])", R"("children":[1,0])"},
        {R"("joints":[0,1])", R"("joints":[0])"},
        {R"("indices":4)", R"("indices":0)"},
        {R"("count":108)", R"("count":4000000000)"},
        {R"("byteOffset":0)", R"("byteOffset":99999)"},
        {"Eel.bin", "../../../../../etc/passwd"},
        {"Skin.png", "Eel.bin"},
        {R"("loop":true)", R"("loop":)" + std::string(100000, '[') + std::string(100000, ']')}};
    int number = 0;
    for (const auto& [sound, damaged] : damages) {
        const std::string name = std::to_string(++number) + ".gltf";
        EXPECT_FALSE(Spawn(name, ReplaceAll(m_eel.Json("Eel.bin"), sound, damaged))) << sound;
        EXPECT_TRUE(m_log.Contains("Cannot load Fish/" + name + ":")) << sound;
    }
}

TEST_F(Model, SurvivesAnyWrongNumberAndRandomBytes) {
    int number = 0;
    const auto tryOut = [&](const std::string& extension, const std::string& bytes) {
        m_log.Clear();
        const auto eel = Spawn(std::to_string(++number) + extension, bytes);
        // Some changes are harmless, such as 3 put for 3, so either a model or an error will do.
        // What loads must also get through a step and skinning.
        EXPECT_TRUE(eel || !m_log.Errors().empty());
        Step();
        if (const auto renderer = eel ? eel->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr)
            renderer->WorldVertices();
        DestroyImmediate(eel);
    };

    const std::string json = m_eel.Json("Eel.bin");
    // Finds digits anywhere, also in names such as JOINTS_0 and on either side of a decimal point.
    const std::regex integer("[0-9]+");
    for (std::sregex_iterator match(json.begin(), json.end(), integer), end; match != end; ++match) {
        for (const char* wrong : {"-2", "3", "2147483647", "{}"})
            tryOut(".gltf", std::string(json).replace(match->position(), match->length(), wrong));
    }
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        std::string bytes = m_eel.Binary();
        // Every third round hits the first 24 bytes: the 12 byte header, the 8 bytes that
        // introduce the JSON and its first four. Every tenth round also cuts the file at a random
        // length.
        bytes[random() % (round % 3 ? bytes.size() : 24)] = static_cast<char>(random());
        tryOut(".glb", round % 10 ? bytes : bytes.substr(0, random() % bytes.size()));
    }
}

} // namespace
