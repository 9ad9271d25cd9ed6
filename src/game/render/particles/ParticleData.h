/*
 * Declares the records that hold a particle system's settings: an outer struct, a main record it
 * holds by value, and module records it holds as optionals. Each type pairs its members with a
 * static Describe that registers them for storage, and all but the outer struct and the renderer
 * record declare a constructor that takes defaults from the engine. Scene objects and assets are
 * referred to by handle, while curves and gradients are held as values. A new member also needs an
 * entry in Describe, and the nested types must stay above the optionals that use them.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/particles/settings/ParticleModule.h"
#include "game/core/Prelude.h"

#include <cstdint>
#include <optional>

namespace Engine {
// These classes appear below only as the argument of Handle, so forward declarations are enough
// and the header need not include their definitions. They have to be declared in namespace Engine,
// where the classes live; declared inside Game they would be new, unrelated types.
class Light;
class Material;
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
} // namespace Engine

namespace Game {

/// A particle system's settings as plain data, stored with a scene or template field by field and by name:
/// the names, types, order and nesting are the stored format. A module record is present only when its
/// module was on at capture; none means off. Enumerations are stored as their numbers. A record made
/// without a capture holds the particle system's defaults.
struct ParticleData {
    static void Describe(TypeBuilder<ParticleData>& type);

    /// The main settings; always present.
    struct MainModule {
        static void Describe(TypeBuilder<MainModule>& type);
        /// The particle system's defaults.
        MainModule();

        // The zeros here, and in the other records with a constructor, are starting values that
        // keep plain members from being indeterminate; the constructor then copies the engine's
        // values in. Changing a 0 here therefore does not change the default of a member that the
        // constructor copies.
        float duration = 0;
        bool loop = false;
        bool prewarm = false;
        MinMaxCurve startDelay;
        float startDelayMultiplier = 0;
        MinMaxCurve startLifetime;
        float startLifetimeMultiplier = 0;
        MinMaxCurve startSpeed;
        float startSpeedMultiplier = 0;
        bool startSize3D = false;
        MinMaxCurve startSize;
        float startSizeMultiplier = 0;
        MinMaxCurve startSizeX;
        float startSizeXMultiplier = 0;
        MinMaxCurve startSizeY;
        float startSizeYMultiplier = 0;
        MinMaxCurve startSizeZ;
        float startSizeZMultiplier = 0;
        bool startRotation3D = false;
        MinMaxCurve startRotation;
        float startRotationMultiplier = 0;
        MinMaxCurve startRotationX;
        float startRotationXMultiplier = 0;
        MinMaxCurve startRotationY;
        float startRotationYMultiplier = 0;
        MinMaxCurve startRotationZ;
        float startRotationZMultiplier = 0;
        float flipRotation = 0;
        MinMaxGradient startColor;
        MinMaxCurve gravityModifier;
        float gravityModifierMultiplier = 0;
        // Held as an int and not as the engine's enum, like scalingMode, stopAction and the mode
        // members. The compiler will not catch a number that matches no enumerator, so code that
        // sets one should convert it from the engine's enum.
        int simulationSpace = 0;
        Handle<Transform> customSimulationSpace;
        float simulationSpeed = 0;
        bool useUnscaledTime = false;
        int scalingMode = 0;
        bool playOnAwake = false;
        int maxParticles = 0;
        int emitterVelocityMode = 0;
        int stopAction = 0;
        int ringBufferMode = 0;
        Vector2 ringBufferLoopRange;
        int cullingMode = 0;
    };

    /// One emission burst. `minCount` and `maxCount` are the count's two constants in 16 bits, which stored
    /// records rely on.
    struct Burst {
        static void Describe(TypeBuilder<Burst>& type);
        /// The particle system's defaults.
        Burst();

        float time = 0;
        MinMaxCurve count;
        int cycleCount = 0;
        float repeatInterval = 0;
        float probability = 0;
        // A signed 16-bit value ends at 32767, so a count of 300 fits and one of 40000 does not.
        // The width is part of the stored format, so neither of the two can simply be widened to
        // int.
        std::int16_t minCount = 0;
        std::int16_t maxCount = 0;
    };

    /// `burstCount` is the number of `bursts`.
    struct EmissionModule {
        static void Describe(TypeBuilder<EmissionModule>& type);
        /// The particle system's defaults.
        EmissionModule();

        // A captured record exists only for a module that was on, so there this is true. A record
        // made by hand starts with whatever the engine's own default is, so code that adds a
        // module should set the switch explicitly.
        bool enabled = false;
        MinMaxCurve rateOverTime;
        float rateOverTimeMultiplier = 0;
        MinMaxCurve rateOverDistance;
        float rateOverDistanceMultiplier = 0;
        // Held separately from the list, so code that adds or removes a burst must update both:
        // going from two bursts to three means setting this to 3.
        int burstCount = 0;
        std::vector<Burst> bursts;
    };

    // One flat record for all the shapes: shapeType tells which is in use, and members that belong
    // to other shapes keep whatever values they have. Read shapeType before giving meaning to
    // radius, boxThickness, mesh or sprite.
    struct ShapeModule {
        static void Describe(TypeBuilder<ShapeModule>& type);
        /// The particle system's defaults.
        ShapeModule();

        bool enabled = false;
        int shapeType = 0;
        float randomDirectionAmount = 0;
        float sphericalDirectionAmount = 0;
        float randomPositionAmount = 0;
        bool alignToDirection = false;
        float radius = 0;
        int radiusMode = 0;
        float radiusSpread = 0;
        MinMaxCurve radiusSpeed;
        float radiusSpeedMultiplier = 0;
        float radiusThickness = 0;
        float angle = 0;
        float length = 0;
        Vector3 boxThickness;
        int meshShapeType = 0;
        // A reference, not a copy: the mesh, the renderers, the sprite and the texture are held as
        // handles, so no vertices or pixels are part of the record.
        Handle<Mesh> mesh;
        Handle<MeshRenderer> meshRenderer;
        Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
        Handle<Sprite> sprite;
        Handle<SpriteRenderer> spriteRenderer;
        bool useMeshMaterialIndex = false;
        int meshMaterialIndex = 0;
        bool useMeshColors = true;
        float normalOffset = 0;
        int meshSpawnMode = 0;
        float meshSpawnSpread = 0;
        MinMaxCurve meshSpawnSpeed;
        float meshSpawnSpeedMultiplier = 0;
        float arc = 0;
        int arcMode = 0;
        float arcSpread = 0;
        MinMaxCurve arcSpeed;
        float arcSpeedMultiplier = 0;
        float donutRadius = 0;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale;
        Handle<Texture2D> texture;
        int textureClipChannel = 0;
        float textureClipThreshold = 0;
        bool textureColorAffectsParticles = true;
        bool textureAlphaAffectsParticles = true;
        bool textureBilinearFiltering = false;
        int textureUVChannel = 0;
    };

    // The orbital offset is three curves with multipliers of their own, not one Vector3, which
    // gives this record nine axis curves besides radial and speedModifier.
    struct VelocityOverLifetimeModule {
        static void Describe(TypeBuilder<VelocityOverLifetimeModule>& type);
        /// The particle system's defaults.
        VelocityOverLifetimeModule();

        bool enabled = false;
        MinMaxCurve x;
        MinMaxCurve y;
        MinMaxCurve z;
        float xMultiplier = 0;
        float yMultiplier = 0;
        float zMultiplier = 0;
        MinMaxCurve orbitalX;
        MinMaxCurve orbitalY;
        MinMaxCurve orbitalZ;
        float orbitalXMultiplier = 0;
        float orbitalYMultiplier = 0;
        float orbitalZMultiplier = 0;
        MinMaxCurve orbitalOffsetX;
        MinMaxCurve orbitalOffsetY;
        MinMaxCurve orbitalOffsetZ;
        float orbitalOffsetXMultiplier = 0;
        float orbitalOffsetYMultiplier = 0;
        float orbitalOffsetZMultiplier = 0;
        MinMaxCurve radial;
        float radialMultiplier = 0;
        MinMaxCurve speedModifier;
        float speedModifierMultiplier = 0;
        int space = 0;
    };

    // limit and the three axis limits are alternatives that go with separateAxes, yet all four are
    // held at once. Code that edits a limit should look at the flag first, or it may change the
    // form that is not in use.
    struct LimitVelocityOverLifetimeModule {
        static void Describe(TypeBuilder<LimitVelocityOverLifetimeModule>& type);
        /// The particle system's defaults.
        LimitVelocityOverLifetimeModule();

        bool enabled = false;
        MinMaxCurve limitX;
        float limitXMultiplier = 0;
        MinMaxCurve limitY;
        float limitYMultiplier = 0;
        MinMaxCurve limitZ;
        float limitZMultiplier = 0;
        MinMaxCurve limit;
        float limitMultiplier = 0;
        float dampen = 0;
        bool separateAxes = false;
        int space = 0;
        MinMaxCurve drag;
        float dragMultiplier = 0;
        bool multiplyDragByParticleSize = false;
        bool multiplyDragByParticleVelocity = false;
    };

    struct InheritVelocityModule {
        static void Describe(TypeBuilder<InheritVelocityModule>& type);
        /// The particle system's defaults.
        InheritVelocityModule();

        bool enabled = false;
        int mode = 0;
        MinMaxCurve curve;
        float curveMultiplier = 0;
    };

    struct LifetimeByEmitterSpeedModule {
        static void Describe(TypeBuilder<LifetimeByEmitterSpeedModule>& type);
        /// The particle system's defaults.
        LifetimeByEmitterSpeedModule();

        bool enabled = false;
        MinMaxCurve curve;
        float curveMultiplier = 0;
        Vector2 range;
    };

    struct ForceOverLifetimeModule {
        static void Describe(TypeBuilder<ForceOverLifetimeModule>& type);
        /// The particle system's defaults.
        ForceOverLifetimeModule();

        bool enabled = false;
        MinMaxCurve x;
        MinMaxCurve y;
        MinMaxCurve z;
        float xMultiplier = 0;
        float yMultiplier = 0;
        float zMultiplier = 0;
        int space = 0;
        bool randomized = false;
    };

    struct ColorOverLifetimeModule {
        static void Describe(TypeBuilder<ColorOverLifetimeModule>& type);
        /// The particle system's defaults.
        ColorOverLifetimeModule();

        bool enabled = false;
        MinMaxGradient color;
    };

    struct ColorBySpeedModule {
        static void Describe(TypeBuilder<ColorBySpeedModule>& type);
        /// The particle system's defaults.
        ColorBySpeedModule();

        bool enabled = false;
        MinMaxGradient color;
        Vector2 range;
    };

    struct SizeOverLifetimeModule {
        static void Describe(TypeBuilder<SizeOverLifetimeModule>& type);
        /// The particle system's defaults.
        SizeOverLifetimeModule();

        bool enabled = false;
        MinMaxCurve size;
        float sizeMultiplier = 0;
        MinMaxCurve x;
        float xMultiplier = 0;
        MinMaxCurve y;
        float yMultiplier = 0;
        MinMaxCurve z;
        float zMultiplier = 0;
        bool separateAxes = false;
    };

    // Differs from SizeOverLifetimeModule only by range, but the two share no base type, so code
    // that handles both has to be a template or be written twice.
    struct SizeBySpeedModule {
        static void Describe(TypeBuilder<SizeBySpeedModule>& type);
        /// The particle system's defaults.
        SizeBySpeedModule();

        bool enabled = false;
        MinMaxCurve size;
        float sizeMultiplier = 0;
        MinMaxCurve x;
        float xMultiplier = 0;
        MinMaxCurve y;
        float yMultiplier = 0;
        MinMaxCurve z;
        float zMultiplier = 0;
        bool separateAxes = false;
        Vector2 range;
    };

    struct RotationOverLifetimeModule {
        static void Describe(TypeBuilder<RotationOverLifetimeModule>& type);
        /// The particle system's defaults.
        RotationOverLifetimeModule();

        bool enabled = false;
        MinMaxCurve x;
        float xMultiplier = 0;
        MinMaxCurve y;
        float yMultiplier = 0;
        MinMaxCurve z;
        float zMultiplier = 0;
        bool separateAxes = false;
    };

    struct RotationBySpeedModule {
        static void Describe(TypeBuilder<RotationBySpeedModule>& type);
        /// The particle system's defaults.
        RotationBySpeedModule();

        bool enabled = false;
        MinMaxCurve x;
        float xMultiplier = 0;
        MinMaxCurve y;
        float yMultiplier = 0;
        MinMaxCurve z;
        float zMultiplier = 0;
        bool separateAxes = false;
        Vector2 range;
    };

    struct ExternalForcesModule {
        static void Describe(TypeBuilder<ExternalForcesModule>& type);
        /// The particle system's defaults.
        ExternalForcesModule();

        bool enabled = false;
        float multiplier = 0;
        MinMaxCurve multiplierCurve;
        int influenceFilter = 0;
        // Unsigned, so a mask with all 32 bits set reads as 4294967295 and not as -1; collidesWith
        // in the collision record has the same type. The initial 0 has no bit set.
        std::uint32_t influenceMask = 0;
    };

    struct NoiseModule {
        static void Describe(TypeBuilder<NoiseModule>& type);
        /// The particle system's defaults.
        NoiseModule();

        bool enabled = false;
        bool separateAxes = false;
        MinMaxCurve strength;
        float strengthMultiplier = 0;
        MinMaxCurve strengthX;
        float strengthXMultiplier = 0;
        MinMaxCurve strengthY;
        float strengthYMultiplier = 0;
        MinMaxCurve strengthZ;
        float strengthZMultiplier = 0;
        float frequency = 0;
        bool damping = false;
        int octaveCount = 0;
        float octaveMultiplier = 0;
        float octaveScale = 0;
        int quality = 0;
        MinMaxCurve scrollSpeed;
        float scrollSpeedMultiplier = 0;
        bool remapEnabled = false;
        MinMaxCurve remap;
        float remapMultiplier = 0;
        MinMaxCurve remapX;
        float remapXMultiplier = 0;
        MinMaxCurve remapY;
        float remapYMultiplier = 0;
        MinMaxCurve remapZ;
        float remapZMultiplier = 0;
        MinMaxCurve positionAmount;
        MinMaxCurve rotationAmount;
        MinMaxCurve sizeAmount;
    };

    /// `planes` in the module's order; empty when there are none.
    struct CollisionModule {
        static void Describe(TypeBuilder<CollisionModule>& type);
        /// The particle system's defaults.
        CollisionModule();

        bool enabled = false;
        int type = 0;
        int mode = 0;
        MinMaxCurve dampen;
        float dampenMultiplier = 0;
        MinMaxCurve bounce;
        float bounceMultiplier = 0;
        MinMaxCurve lifetimeLoss;
        float lifetimeLossMultiplier = 0;
        float minKillSpeed = 0;
        float maxKillSpeed = 0;
        std::uint32_t collidesWith = 0;
        bool enableDynamicColliders = false;
        int maxCollisionShapes = 0;
        int quality = 0;
        float voxelSize = 0;
        float radiusScale = 0;
        bool sendCollisionMessages = false;
        float colliderForce = 0;
        bool multiplyColliderForceByCollisionAngle = false;
        bool multiplyColliderForceByParticleSpeed = false;
        bool multiplyColliderForceByParticleSize = false;
        // The record keeps references and no positions, so where a plane lies has to be read from
        // its transform and not from here.
        std::vector<Handle<Transform>> planes;
    };

    struct TriggerModule {
        static void Describe(TypeBuilder<TriggerModule>& type);
        /// The particle system's defaults.
        TriggerModule();

        bool enabled = false;
        // These four are ints and not flags: each holds the number of an engine enumerator, so
        // code should compare with the enumerator instead of testing for nonzero.
        int inside = 0;
        int outside = 0;
        int enter = 0;
        int exit = 0;
        int colliderQueryMode = 0;
        float radiusScale = 0;
    };

    /// Only the switch: the sub-emitters themselves are not recorded.
    struct SubEmittersModule {
        static void Describe(TypeBuilder<SubEmittersModule>& type);
        /// The particle system's defaults.
        SubEmittersModule();

        bool enabled = false;
    };

    struct TextureSheetAnimationModule {
        static void Describe(TypeBuilder<TextureSheetAnimationModule>& type);
        /// The particle system's defaults.
        TextureSheetAnimationModule();

        bool enabled = false;
        int mode = 0;
        int timeMode = 0;
        float fps = 0;
        int numTilesX = 0;
        int numTilesY = 0;
        int animation = 0;
        int rowMode = 0;
        MinMaxCurve frameOverTime;
        float frameOverTimeMultiplier = 0;
        MinMaxCurve startFrame;
        float startFrameMultiplier = 0;
        int cycleCount = 0;
        int rowIndex = 0;
        // A signed int, unlike influenceMask, collidesWith and renderingLayerMask, so a value
        // using the top bit would be negative.
        int uvChannelMask = 0;
        Vector2 speedRange;
    };

    struct LightsModule {
        static void Describe(TypeBuilder<LightsModule>& type);
        /// The particle system's defaults.
        LightsModule();

        bool enabled = false;
        float ratio = 0;
        bool useRandomDistribution = false;
        // Refers to a Light by handle, so none of that light's own settings are held here; range
        // and intensity below are the module's own curves.
        Handle<Light> light;
        bool useParticleColor = false;
        bool sizeAffectsRange = false;
        bool alphaAffectsIntensity = false;
        MinMaxCurve range;
        float rangeMultiplier = 0;
        MinMaxCurve intensity;
        float intensityMultiplier = 0;
        int maxLights = 0;
    };

    struct TrailModule {
        static void Describe(TypeBuilder<TrailModule>& type);
        /// The particle system's defaults.
        TrailModule();

        bool enabled = false;
        int mode = 0;
        float ratio = 0;
        MinMaxCurve lifetime;
        float lifetimeMultiplier = 0;
        float minVertexDistance = 0;
        int textureMode = 0;
        bool worldSpace = false;
        bool dieWithParticles = true;
        bool sizeAffectsWidth = false;
        bool sizeAffectsLifetime = false;
        bool inheritParticleColor = false;
        MinMaxGradient colorOverLifetime;
        MinMaxCurve widthOverTrail;
        float widthOverTrailMultiplier = 0;
        MinMaxGradient colorOverTrail;
        bool generateLightingData = false;
        int ribbonCount = 1;
        float shadowBias = 0.5f;
        bool splitSubEmitterRibbons = false;
        bool attachRibbonsToTransform = false;
    };

    /// Only the switch: the streams are not recorded.
    struct CustomDataModule {
        static void Describe(TypeBuilder<CustomDataModule>& type);
        /// The particle system's defaults.
        CustomDataModule();

        bool enabled = false;
    };

    /// The particle renderer. `meshCount`, `activeVertexStreamsCount`, `bounds`, the two matrices,
    /// `isVisible` and `isPartOfStaticBatch` are the renderer's state at capture, never written back.
    struct RendererModule {
        // No constructor is declared, so a default record takes the initialisers below as they
        // stand. They are the actual defaults here, unlike the zeros in the module records, and
        // have to be kept in line with the engine's renderer by hand.
        static void Describe(TypeBuilder<RendererModule>& type);

        int renderMode = 0;
        bool enabled = true;
        // material, materials, sharedMaterial and sharedMaterials are four separate members, so a
        // single handle and the list beside it are not linked: replacing an entry in the list
        // leaves the single handle as it was.
        Handle<Material> material;
        std::vector<Handle<Material>> materials;
        Handle<Material> sharedMaterial;
        std::vector<Handle<Material>> sharedMaterials;
        Handle<Material> trailMaterial;
        float minParticleSize = 0;
        float maxParticleSize = 0.5f;
        Vector3 pivot;
        float normalDirection = 1;
        Vector3 flip;
        bool allowRoll = true;
        Handle<Mesh> mesh;
        int meshCount = 0;
        float velocityScale = 0;
        float cameraVelocityScale = 0;
        float lengthScale = 2;
        float sortingFudge = 0;
        int sortMode = 0;
        // The sorting layer is held both by ID and by name, starting from 0 and "Default". Code
        // that moves a record to another layer should change both, since neither member follows
        // the other.
        int sortingLayerID = 0;
        std::string sortingLayerName = "Default";
        int sortingOrder = 0;
        int rendererPriority = 0;
        float shadowBias = 0;
        bool receiveShadows = true;
        int shadowCastingMode = 0;
        int motionVectorGenerationMode = 0;
        int lightProbeUsage = 1;
        Handle<Transform> probeAnchor;
        // Typed as a handle to the general Object, where probeAnchor names its exact class, so the
        // type does not tell what kind of object is expected.
        Handle<Object> lightProbeProxyVolumeOverride;
        int maskInteraction = 0;
        bool enableGPUInstancing = false;
        // Starts at -1, which cannot be a position in a list, so it stays distinct from 0, the
        // first position. realtimeLightmapIndex does the same.
        int lightmapIndex = -1;
        // With scale in the first two components and offset in the last two, 1, 1, 0, 0 leaves a
        // coordinate unchanged: 0.25 becomes 0.25 * 1 + 0 = 0.25. Four zeros would instead turn
        // each coordinate into 0.
        Vector4 lightmapScaleOffset = {1, 1, 0, 0};
        int realtimeLightmapIndex = -1;
        Vector4 realtimeLightmapScaleOffset = {1, 1, 0, 0};
        int activeVertexStreamsCount = 0;
        int alignment = 0;
        bool allowOcclusionWhenDynamic = true;
        // The initial 1 sets the lowest bit alone; adding the next bit gives 1 | 2 = 3, and 0
        // would select no layer.
        std::uint32_t renderingLayerMask = 1;
        bool forceRenderingOff = false;
        int reflectionProbeUsage = 1;
        int rayTracingMode = 0;
        Bounds bounds;
        Matrix4x4 localToWorldMatrix;
        Matrix4x4 worldToLocalMatrix;
        bool isVisible = false;
        bool isPartOfStaticBatch = false;
    };

    float time = 0;
    // The seed is held even when useAutoRandomSeed is true, as it is at the start, so a value here
    // does not by itself mean that a fixed seed is in use; read the two together.
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;
    MainModule main;
    // Check that an optional holds a value before reading its members; going through an empty one
    // with * or -> is undefined behaviour. Calling emplace without arguments runs the record's
    // constructor and so gives the engine's defaults, which is not the same as switching the
    // module on.
    std::optional<EmissionModule> emission;
    std::optional<ShapeModule> shape;
    std::optional<VelocityOverLifetimeModule> velocityOverLifetime;
    std::optional<LimitVelocityOverLifetimeModule> limitVelocityOverLifetime;
    std::optional<InheritVelocityModule> inheritVelocity;
    std::optional<LifetimeByEmitterSpeedModule> lifetimeByEmitterSpeed;
    std::optional<ForceOverLifetimeModule> forceOverLifetime;
    std::optional<ColorOverLifetimeModule> colorOverLifetime;
    std::optional<ColorBySpeedModule> colorBySpeed;
    std::optional<SizeOverLifetimeModule> sizeOverLifetime;
    std::optional<SizeBySpeedModule> sizeBySpeed;
    std::optional<RotationOverLifetimeModule> rotationOverLifetime;
    std::optional<RotationBySpeedModule> rotationBySpeed;
    std::optional<ExternalForcesModule> externalForces;
    std::optional<NoiseModule> noise;
    std::optional<CollisionModule> collision;
    std::optional<TriggerModule> trigger;
    std::optional<SubEmittersModule> subEmitters;
    std::optional<TextureSheetAnimationModule> textureSheetAnimation;
    std::optional<LightsModule> lights;
    std::optional<TrailModule> trails;
    std::optional<CustomDataModule> customData;
    // Unlike the optionals above, a record emplaced here without arguments takes the header's
    // initialisers, so its enabled starts at true.
    std::optional<RendererModule> renderer;
    std::string tag;
    std::string name;
    int hideFlags = 0;
};

} // namespace Game
