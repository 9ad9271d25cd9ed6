/*
 * Keeps a line's points in a plain list, which StripRenderer asks for through CollectPoints
 * whenever it needs bounds or geometry. A changed list therefore shows at the next such call, with
 * nothing to invalidate.
 */
#include "engine/particles/strips/LineRenderer.h"

#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<LineRenderer, StripRenderer> registered("LineRenderer");

} // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field<&LineRenderer::positions>("positions").Field<&LineRenderer::useWorldSpace>("useWorldSpace");
}

void LineRenderer::SetPositionCount(int count) {
    // Both ends are allowed: 0 and 65536 pass, while -1 and 65537 throw before the list is
    // touched.
    if (count < 0 || count > kMostPositions)
        throw RangeError(Format("a line cannot have {0} positions", count));
    positions.resize(count);
}

Vector3 LineRenderer::GetPosition(int index) const {
    return At(positions, index);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    At(positions, index) = position;
}

void LineRenderer::CollectPoints(std::vector<RibbonPoint>& points) const {
    for (Vector3 position : positions)
        points.push_back({useWorldSpace ? position : GetTransform().TransformPoint(position)});
}

} // namespace Engine
