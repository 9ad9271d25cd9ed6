// Stands before the code of every shader. docs/graphics.md describes it.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 _ObjectToWorld, _View, _Projection, _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _ScreenParams; // the target's width and height, and their inverses
uniform vec4 _Time;         // t / 20, t, 2t, 3t
uniform vec3 _LightDirection, _LightColor, _AmbientSky, _AmbientGround, _FogColor;
uniform vec4 _FogParams;    // mode (0 for none), density, start, end

vec2 Tile(vec2 uv, vec4 tiling) {
    return uv * tiling.xy + tiling.zw;
}

vec3 AmbientLight(vec3 normal) {
    return mix(_AmbientGround, _AmbientSky, normal.y * 0.5 + 0.5);
}

// How much of a point's colour the fog takes, from 0 to 1.
float FogAmount(vec3 world) {
    float range = distance(world, _CameraPosition);
    float thickness = _FogParams.y * range;
    if (_FogParams.x == 1.0)
        return clamp((range - _FogParams.z) / max(_FogParams.w - _FogParams.z, 1e-4), 0.0, 1.0);
    if (_FogParams.x == 2.0)
        return 1.0 - exp(-thickness);
    return _FogParams.x == 3.0 ? 1.0 - exp(-thickness * thickness) : 0.0;
}

vec3 ApplyFog(vec3 color, vec3 world) {
    return mix(color, _FogColor, FogAmount(world));
}

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv2;

// Which of the draw's instances this vertex belongs to; 0 when the draw is not instanced.
#if defined(INSTANCED) || defined(PROCEDURAL)
int InstanceIndex() {
    return gl_InstanceID;
}
#else
int InstanceIndex() {
    return 0;
}
#endif

#ifdef PROCEDURAL
// A procedural draw has no attributes: this is the index of the vertex in the shader's storage buffers.
int VertexIndex() {
    return gl_VertexID;
}
#endif

#ifdef INSTANCED
uniform sampler2D _Instances;

mat4 ObjectToWorld() {
    int row = min(gl_InstanceID, textureSize(_Instances, 0).y - 1);
    return mat4(texelFetch(_Instances, ivec2(0, row), 0), texelFetch(_Instances, ivec2(1, row), 0),
                texelFetch(_Instances, ivec2(2, row), 0), texelFetch(_Instances, ivec2(3, row), 0));
}
#else
mat4 ObjectToWorld() {
    return _ObjectToWorld;
}
#endif

#ifdef SKINNED
layout(location = 6) in vec4 aBones;
layout(location = 7) in vec4 aWeights;
uniform sampler2D _Bones;

mat4 Bone(float index) {
    int row = min(int(index), textureSize(_Bones, 0).y - 1);
    return mat4(texelFetch(_Bones, ivec2(0, row), 0), texelFetch(_Bones, ivec2(1, row), 0),
                texelFetch(_Bones, ivec2(2, row), 0), texelFetch(_Bones, ivec2(3, row), 0));
}

mat4 MeshToWorld() {
    return ObjectToWorld() * (Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y +
                              Bone(aBones.z) * aWeights.z + Bone(aBones.w) * aWeights.w);
}
#else
mat4 MeshToWorld() {
    return ObjectToWorld();
}
#endif

vec3 WorldPosition() {
    return (MeshToWorld() * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    mat3 m = mat3(MeshToWorld());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * aNormal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

vec4 ToClip(vec3 world) {
    return _ViewProjection * vec4(world, 1.0);
}

// For a blit or a sky: covers the viewport, on the far plane.
vec4 FullScreenPosition() {
    return vec4(aUv * 2.0 - 1.0, 1.0, 1.0);
}

// For a sky: where the camera looks through this corner. Normalise it in the fragment stage.
vec3 ViewRay() {
    mat4 unproject = inverse(_Projection);
    vec4 near = unproject * vec4(aUv * 2.0 - 1.0, -1.0, 1.0);
    vec4 ahead = unproject * vec4(aUv * 2.0 - 1.0, 0.5, 1.0);
    return transpose(mat3(_View)) * (ahead.xyz / ahead.w - near.xyz / near.w);
}
#else
#define varying in
layout(location = 0) out vec4 fragColor;
#endif
