/*
 * Opens a glTF model, as text or binary, and gives checked access to its contents. The constructor
 * parses the JSON twice, once into a document kept for extras and once through tinygltf into the
 * model, then lists the nodes with unique paths. Reads of vertices, keys and matrices go from
 * accessor to buffer view to buffer, with the ranges checked on the way. Damage found there is
 * thrown as a FormatError.
 */
#include "engine/animation/models/GltfFile.h"

#include "base/text/Format.h"
#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "engine/assets/Importer.h"

#include <cstring>
#include <limits>
#include <set>
#include <tiny_gltf.h>

namespace Engine {
namespace {

// The file's own header of 12 bytes and the first chunk's of 8, which begins with the length of
// the JSON.
constexpr std::size_t kBinaryHeader = 20;
constexpr std::size_t kChunkHeader = 8;
constexpr std::ptrdiff_t kDeepestNode = 256;

template <class T>
T Peek(const char* bytes) {
    // Copied rather than cast, because the bytes need not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
double ReadInteger(const char* bytes, bool normalized) {
    const double value = Peek<T>(bytes);
    // Maps the type's greatest value to 1. Signed types reach one step further down, so a byte of
    // -128 gives -1.008 and is raised to -1.
    return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double ReadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadInteger<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadInteger<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadInteger<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadInteger<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Peek<std::uint32_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        // Infinity and NaN leave the switch and meet the throw below, as does a component type
        // without a case.
        if (const float value = Peek<float>(bytes); std::isfinite(value))
            return value;
    }
    throw FormatError("an accessor holds something that is no number");
}

bool IsBinary(std::string_view bytes) {
    // The size is checked so that the chunk's length can be read at all; a shorter file is taken
    // for text.
    return bytes.starts_with("glTF") && bytes.size() >= kBinaryHeader;
}

std::string_view JsonOf(std::string_view bytes) {
    if (!IsBinary(bytes))
        return bytes;
    // The length stands at byte 12. One that points past the end is cut off there by substr.
    return bytes.substr(kBinaryHeader, Peek<std::uint32_t>(&bytes[kBinaryHeader - kChunkHeader]));
}

/// Neighbouring files come from the model's own bundle or package, never from the disk.
tinygltf::FsCallbacks FilesBeside(AssetFile& source) {
    // Every file is said to exist and paths stay as written, so a missing one shows up only when
    // it is read.
    return {[](const std::string&, void*) { return true; },
            [](const std::string& path, void*) { return path; },
            [](std::vector<unsigned char>* out, std::string* error, const std::string& path, void* file) {
                // Failures go back in the library's own way, as a text and false, instead of an
                // exception passing through its code.
                try {
                    const std::string bytes = static_cast<AssetFile*>(file)->Read("./" + path);
                    out->assign(bytes.begin(), bytes.end());
                    return true;
                } catch (const Error& failure) {
                    *error = failure.what();
                    return false;
                }
            },
            nullptr, &source};
}

// Images are decoded when a material needs them. The library does not check the range of one in a buffer.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // An image inside a buffer stays empty here; ImageBytes finds it later through ViewBytes,
    // which checks the range.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

// The view shares the vector's memory, so it lasts only as long as the vector is neither changed
// nor destroyed.
std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

// Our own parser goes first because it bounds the nesting, which the library follows recursively.
GltfFile::GltfFile(AssetFile& source)
    : m_source(source), m_json(ParseJson(JsonOf(source.bytes))),
      m_model(std::make_unique<tinygltf::Model>()) {
    // Fills the model, which the extension check and the node list below both read.
    Parse();
    // Only extensions that the model calls required are refused; one that is merely used is passed
    // over.
    for (const std::string& extension : m_model->extensionsRequired) {
        if (extension != "KHR_materials_unlit")
            throw FormatError("the extension " + extension + " is not supported");
    }
    ListNodes();
}

// Defined where tinygltf::Model is a complete type, which the unique_ptr needs to delete it.
GltfFile::~GltfFile() = default;

void GltfFile::Parse() {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(FilesBeside(m_source));
    parser.SetImageLoader(KeepEncoded, nullptr);

    // The library forgets a chunk's header when it checks the chunk's length, and may read that much too far.
    const std::string padded = m_source.bytes + std::string(kChunkHeader, '\0');
    // The size without the padding, so the parser still sees the file's true length.
    const auto size = static_cast<unsigned>(m_source.bytes.size());
    std::string error, warning;
    const bool parsed =
        IsBinary(m_source.bytes)
            ? parser.LoadBinaryFromMemory(m_model.get(), &error, &warning,
                                          reinterpret_cast<const unsigned char*>(padded.data()), size)
            : parser.LoadASCIIFromString(m_model.get(), &error, &warning, padded.data(), size, "");
    if (!parsed)
        throw FormatError(ReplaceAll(Trim(error), "\n", " "));
}

Value GltfFile::Extras(std::string_view list, int index) const {
    return At(m_json.Member(list).AsList(), index).MemberOr("extras", {});
}

// The default scene's roots, or the first scene's if none is named, as the library then gives -1.
// Without scenes, the roots are the nodes that no other has as a child: if 0 holds 1 and 2 stands
// alone, they are 0 and 2.
std::vector<int> GltfFile::TopNodes() const {
    if (!m_model->scenes.empty())
        return At(m_model->scenes, std::max(m_model->defaultScene, 0)).nodes;
    std::set<int> children;
    for (const tinygltf::Node& node : m_model->nodes)
        children.insert(node.children.begin(), node.children.end());
    std::vector<int> top;
    for (int index = 0; index < std::ssize(m_model->nodes); ++index) {
        if (!children.contains(index))
            top.push_back(index);
    }
    return top;
}

// Lists the nodes level by level, so a parent always comes before its children.
void GltfFile::ListNodes() {
    std::set<int> listed;
    std::set<std::string> paths;
    const auto add = [&](int index, int parent, const std::string& prefix) {
        // A slash separates the names in a path, so none may stay inside a name.
        std::string name = ReplaceAll(At(m_model->nodes, index).name, "/", "_");
        // Meeting a node twice means a second parent or a cycle; refusing it is also what makes
        // the walk end. The slashes in the prefix count the ancestors, of which 255 are the most
        // allowed.
        if (!listed.insert(index).second || std::ranges::count(prefix, '/') >= kDeepestNode)
            throw FormatError(Format("node {0} has several parents or lies too deep", index));
        // Animation tracks find objects by path, so siblings need different names. A second "Arm"
        // with index 7 becomes "Arm_7", and a nameless node 4 becomes "Node_4". The loop goes on
        // until the path is new.
        while (name.empty() || !paths.insert(prefix + name).second)
            name = Format("{0}_{1}", name.empty() ? "Node" : name, index);
        m_nodes.push_back({index, parent, name, prefix + name});
    };

    for (const int index : TopNodes())
        add(index, -1, "");
    for (std::size_t next = 0; next < m_nodes.size(); ++next) {
        // A copy, because add appends to the list and may move its elements in memory.
        const Node parent = m_nodes[next];
        for (const int child : m_model->nodes[parent.index].children)
            add(child, parent.index, parent.path + '/');
    }
}

std::vector<Vector4> GltfFile::ReadVectors(int accessor, int leastComponents) const {
    const int stored = tinygltf::GetNumComponentsInType(At(m_model->accessors, accessor).type);
    // Asks for the stored count when it lies between the least and 4. Otherwise the clamped count
    // differs from the stored one, and ReadNumbers throws: two components where three are needed,
    // or a matrix.
    const int components = Math::Clamp(stored, leastComponents, 4);
    const std::vector<double> numbers = ReadNumbers(accessor, components);
    std::vector<Vector4> vectors;
    for (auto element = numbers.begin(); element != numbers.end(); element += components) {
        // Components that the file lacks become 0, and the fourth becomes 1.
        std::array<float, 4> parts{0, 0, 0, 1};
        std::copy_n(element, components, parts.begin());
        vectors.emplace_back(parts[0], parts[1], parts[2], parts[3]);
    }
    return vectors;
}

// Keeps the 16 numbers of each matrix in the file's order, without mirroring.
std::vector<Matrix4x4> GltfFile::ReadMatrices(int accessor) const {
    const std::vector<double> numbers = ReadNumbers(accessor, 16);
    std::vector<Matrix4x4> matrices(numbers.size() / 16);
    for (std::size_t index = 0; index < matrices.size(); ++index)
        std::copy_n(&numbers[index * 16], 16, matrices[index].values.begin());
    return matrices;
}

// The encoded bytes, from a buffer view or from what KeepEncoded stored. They belong to the model
// and must not outlive it.
std::string_view GltfFile::ImageBytes(int image) const {
    const tinygltf::Image& entry = At(m_model->images, image);
    if (entry.bufferView >= 0)
        return ViewBytes(entry.bufferView);
    if (entry.image.empty())
        throw FormatError(Format("the image {0} is missing", entry.uri));
    return AsText(entry.image);
}

std::string_view GltfFile::ViewBytes(int view) const {
    const tinygltf::BufferView& entry = At(m_model->bufferViews, view);
    const std::string_view buffer = AsText(At(m_model->buffers, entry.buffer).data);
    // Subtracting after the first test avoids a sum that could overflow. In a buffer of 100 bytes,
    // offset 90 leaves 10, so a length of 20 is refused.
    if (entry.byteOffset > buffer.size() || entry.byteLength > buffer.size() - entry.byteOffset)
        throw FormatError(Format("buffer view {0} leaves its buffer", view));
    return buffer.substr(entry.byteOffset, entry.byteLength);
}

std::vector<double> GltfFile::ReadNumbers(int accessor, int components) const {
    const tinygltf::Accessor& entry = At(m_model->accessors, accessor);
    const int componentSize = tinygltf::GetComponentSizeInBytes(entry.componentType);
    if (entry.sparse.isSparse || componentSize <= 0 ||
        tinygltf::GetNumComponentsInType(entry.type) != components)
        throw FormatError(Format("accessor {0} is sparse or of the wrong type", accessor));

    const std::string_view view = ViewBytes(entry.bufferView);
    // An offset past the end gives an empty view, which the size test below refuses, where substr
    // alone would throw std::out_of_range.
    const std::string_view bytes = view.substr(std::min(entry.byteOffset, view.size()));
    const std::size_t size = static_cast<std::size_t>(componentSize) * components;
    // A stride of 0 means that the elements are packed, so the element's own size takes its place.
    const std::size_t stride = std::max(m_model->bufferViews[entry.bufferView].byteStride, size);
    // The last element needs only its size, not a whole stride. With 100 bytes, size 12 and stride
    // 16, 88 / 16 + 1 allows 6 elements, the last ending at byte 92. The first test keeps the
    // unsigned subtraction from wrapping.
    if (bytes.size() < size || entry.count > (bytes.size() - size) / stride + 1)
        throw FormatError(Format("accessor {0} leaves its buffer view", accessor));

    std::vector<double> numbers;
    // The count has been held against the view by now, so a damaged one cannot ask for a huge
    // allocation.
    numbers.reserve(entry.count * components);
    for (std::size_t element = 0; element < entry.count; ++element) {
        for (int component = 0; component < components; ++component)
            numbers.push_back(ReadComponent(&bytes[element * stride + component * componentSize], entry));
    }
    return numbers;
}

} // namespace Engine
