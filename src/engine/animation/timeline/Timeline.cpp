/*
 * Imports ".timeline" JSON. Import turns each track's records into cues through Marker::Read,
 * which resolves references by way of MarkerReferences. The templates loaded on the way are
 * collected there and move into the Timeline, whose constructor puts the cues in order of time.
 */
#include "engine/animation/timeline/Timeline.h"

#include "base/text/Json.h"
#include "engine/animation/timeline/Marker.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Template.h"

namespace Engine {
namespace {

/// A timeline belongs to no scene, so the objects that it can name are the roots of templates.
class MarkerReferences final : public References {
public:
    explicit MarkerReferences(AssetFile& file) : m_file(file) {}

    Handle<Object> Resolve(const Value& reference, const Wanted& wanted) override {
        if (wanted.type != typeid(SceneObject) || !reference.IsString())
            return m_file.Resolve(reference, wanted);
        const auto asset = m_file.Load<Template>(reference.AsString());
        // The marker refers to an object inside the template, and an asset without handles is
        // destroyed at a frame's end, so this handle has to reach the timeline.
        templates.push_back(asset);
        return asset ? &asset->Root() : nullptr;
    }

    std::vector<Handle<Asset>> templates;

private:
    AssetFile& m_file;
};

Handle<Asset> Import(AssetFile& file) {
    const Value record = ParseJson(file.bytes);
    MarkerReferences references(file);
    std::vector<Timeline::Cue> cues;
    for (const auto& [track, markers] : record.Member("tracks").AsRecord()) {
        for (const Value& marker : markers.AsList())
            cues.push_back({track, Marker::Read(marker, references)});
    }
    return Asset::Create<Timeline>(std::move(cues), record.MemberOr("duration", 0).AsDouble(),
                                   std::move(references.templates));
}

const RegisterImporter<Timeline, Asset> importer({".timeline"}, Import);
const RegisterType<Timeline, Asset> registered("Timeline");

} // namespace

Timeline::Timeline(std::vector<Cue> cues, double duration, std::vector<Handle<Asset>> templates)
    : m_cues(std::move(cues)), m_duration(duration), m_templates(std::move(templates)) {
    // TimelineDirector stops at the first cue that is too late, so it relies on this order; cues
    // of equal time stay in the order they were read.
    std::ranges::stable_sort(m_cues, {}, [](const Cue& cue) { return cue.marker->time; });
    if (!m_cues.empty())
        m_duration = std::max(m_duration, m_cues.back().marker->time);
}

} // namespace Engine
