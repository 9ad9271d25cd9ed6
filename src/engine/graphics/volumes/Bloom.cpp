#include "engine/graphics/volumes/Bloom.h"

namespace Engine {
namespace {

const RegisterVolumeComponent<Bloom> registered("Bloom");

} // namespace

void Bloom::Describe(TypeBuilder<Bloom>& type) {
    type.Field<&Bloom::intensity>("intensity")
        .Field<&Bloom::threshold>("threshold")
        .Field<&Bloom::softKnee>("softKnee")
        .Field<&Bloom::scatter>("scatter")
        .Field<&Bloom::tint>("tint");
}

} // namespace Engine
