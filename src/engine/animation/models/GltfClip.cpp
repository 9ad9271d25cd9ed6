/*
 * Turns one animation of a model into a clip. Each channel that targets a listed node becomes a
 * track, with that node's path and the keys of the sampler it names. Settings come from the
 * animation's extras.
 */
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/models/GltfAssets.h"
#include "engine/animation/models/GltfFile.h"

#include <optional>
#include <tiny_gltf.h>

namespace Engine {
namespace {

/// Nothing for morph weights, which the engine does not have.
std::optional<PoseChannel> ChannelNamed(std::string_view name) {
    if (name == "translation")
        return PoseChannel::Position;
    if (name == "rotation")
        return PoseChannel::Rotation;
    return name == "scale" ? std::optional(PoseChannel::Scale) : std::nullopt;
}

Track ReadTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, std::string path,
                PoseChannel channel) {
    Track track{std::move(path), channel};
    // Any other mode leaves the track's default interpolation in place.
    if (sampler.interpolation == "STEP")
        track.interpolation = Interpolation::Step;
    else if (sampler.interpolation == "CUBICSPLINE")
        track.interpolation = Interpolation::Cubic;

    const std::vector<double> times = file.ReadScalars(sampler.input);
    track.times.assign(times.begin(), times.end());
    // An accessor with fewer components than asked for here is refused by ReadNumbers.
    track.values = file.ReadVectors(sampler.output, channel == PoseChannel::Rotation ? 4 : 3);
    // Positions and rotations change with the handedness of the axes, while scales do not. A cubic
    // sampler keeps its tangents among the values, so they are mirrored along with the keys.
    if (channel != PoseChannel::Scale) {
        const auto mirror = channel == PoseChannel::Rotation ? Mirrored::Rotation : Mirrored::Point;
        std::ranges::transform(track.values, track.values.begin(), mirror);
    }
    return track;
}

} // namespace

Handle<AnimationClip> ReadGltfClip(const GltfFile& file, int animation) {
    const tinygltf::Animation& entry = At(file.Model().animations, animation);
    ClipData data;
    for (const tinygltf::AnimationChannel& target : entry.channels) {
        // Nodes are searched by their index in the file, since the list is ordered by depth and
        // holds only nodes reached from the top. A channel for any other node is skipped.
        const auto node = std::ranges::find(file.Nodes(), target.target_node, &GltfFile::Node::index);
        const std::optional<PoseChannel> channel = ChannelNamed(target.target_path);
        if (channel && node != file.Nodes().end())
            data.tracks.push_back(ReadTrack(file, At(entry.samplers, target.sampler), node->path, *channel));
    }
    data.ReadSettings(file.Extras("animations", animation));
    const auto clip = Asset::Create<AnimationClip>(std::move(data));
    clip->SetName(entry.name);
    return clip;
}

} // namespace Engine
