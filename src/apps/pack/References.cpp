#include "apps/pack/References.h"

#include "base/text/Json.h"
#include "base/text/Strings.h"
#include "engine/graphics/resources/Image.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

namespace Pack {
namespace {

using namespace Base;

constexpr std::array kJsonKinds = {".plinth", ".prefab", ".mat",        ".gltf",    ".shadervariants",
                                   ".mixer",  ".anim",   ".controller", ".timeline"};
/// Data to the packer, but the client cannot reach its services without it.
constexpr std::string_view kServiceSettings = "package/Config/services.json";
/// The game reads these as plain data. A path in one is loaded on demand, if at all.
constexpr std::array kDataKinds = {".txt", ".xml", ".json", ".csv", ".bytes"};
constexpr std::size_t kLongestPath = 1024;
/// The client decodes these whole when it loads them.
constexpr std::array kPictureKinds = {".png", ".jpg", ".jpeg"};

std::string_view TextOf(const std::string& extension, std::string_view bytes) {
    constexpr std::size_t kBinaryModelHeader = 20;
    if (extension == ".glb" && bytes.size() > kBinaryModelHeader) {
        bytes.remove_prefix(kBinaryModelHeader);
        return bytes.substr(0, bytes.find('\0'));
    }
    return std::ranges::count(kDataKinds, extension) || bytes.find('\0') != bytes.npos ? "" : bytes;
}

void CheckXml(std::string_view bytes) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        const auto line = std::count(
            bytes.begin(), bytes.begin() + std::min<std::size_t>(parsed.offset, bytes.size()), '\n');
        throw FormatError("line " + std::to_string(line + 1) + ": " + parsed.description());
    }
}

} // namespace

void CheckSyntax(const std::string& path, std::string_view bytes) {
    try {
        const std::string extension = ToLower(std::filesystem::path(path).extension().string());
        if (std::ranges::count(kJsonKinds, extension))
            ParseJson(bytes);
        else if (path == kServiceSettings && !ParseJson(bytes).IsRecord())
            throw FormatError("is not a JSON object");
        else if (extension == ".xml")
            CheckXml(bytes);
        else if (std::ranges::count(kPictureKinds, extension))
            Engine::Image::Decode(bytes);
    } catch (const FormatError& error) {
        throw FormatError(path + ": " + error.what());
    }
}

std::vector<std::string> PossibleReferences(const std::string& assetPath, std::string_view bytes) {
    const std::filesystem::path file = assetPath;
    const std::string extension = ToLower(file.extension().string());

    // Taking the stretches between strings too does no harm, and no stray quote can put the search out of
    // step.
    std::vector<std::string> paths;
    for (const std::string& quoted : Split(TextOf(extension, bytes), '"')) {
        const std::string path = quoted.substr(0, quoted.find('#'));
        if (path.size() <= kLongestPath && path.find('.') != path.npos) {
            paths.push_back(path);
            paths.push_back((file.parent_path() / path).lexically_normal());
        }
    }
    return paths;
}

} // namespace Pack
