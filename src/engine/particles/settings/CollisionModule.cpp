/*
 * Lists the collision settings under the names they have in files. The codec for particle modules
 * in Codecs.h uses this description both to write the fields and to set them by name when reading.
 */
#include "engine/particles/settings/CollisionModule.h"

#include "engine/particles/settings/Codecs.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A field missing here is neither written nor read, so a new setting needs a line as well as its
// member. `enabled` comes from ParticleModule and is listed so that a record can switch the module
// off, since reading switches it on first.
void CollisionModule::Describe(TypeBuilder<CollisionModule>& type) {
    type.Field<&CollisionModule::enabled>("enabled")
        .Field<&CollisionModule::type>("type")
        .Field<&CollisionModule::mode>("mode")
        .Field<&CollisionModule::dampen>("dampen")
        .Field<&CollisionModule::bounce>("bounce")
        .Field<&CollisionModule::lifetimeLoss>("lifetimeLoss")
        .Field<&CollisionModule::minKillSpeed>("minKillSpeed")
        .Field<&CollisionModule::maxKillSpeed>("maxKillSpeed")
        .Field<&CollisionModule::collidesWith>("collidesWith")
        .Field<&CollisionModule::enableDynamicColliders>("enableDynamicColliders")
        .Field<&CollisionModule::maxCollisionShapes>("maxCollisionShapes")
        .Field<&CollisionModule::quality>("quality")
        .Field<&CollisionModule::voxelSize>("voxelSize")
        .Field<&CollisionModule::radiusScale>("radiusScale")
        .Field<&CollisionModule::sendCollisionMessages>("sendCollisionMessages")
        .Field<&CollisionModule::colliderForce>("colliderForce")
        .Field<&CollisionModule::multiplyColliderForceByCollisionAngle>(
            "multiplyColliderForceByCollisionAngle")
        .Field<&CollisionModule::multiplyColliderForceByParticleSpeed>("multiplyColliderForceByParticleSpeed")
        .Field<&CollisionModule::multiplyColliderForceByParticleSize>("multiplyColliderForceByParticleSize")
        .Field<&CollisionModule::planes>("planes");
}

} // namespace Engine
