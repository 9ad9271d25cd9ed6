#shader Sample/Fur
// Shells of fur. Each instance is one shell, pushed out along the normal by its share of _FurLength (times the
// object's scale) and swayed by the wobble; a strand shows on a shell while it is longer than the shell is high,
// and thins towards its tip. An instanced draw takes the shares from "_Offset" and the scale from "_lossyScale";
// a procedural one reads the skinned vertices from its buffers, and its shares follow the instance and
// "_drawCont". The "DepthOnly" pass casts the strands' shadow.
#queue AlphaTest
#property _MainTex White
#property _Color #FFFFFF
#property _FurLength 0.05
#property _Density 90
#property _lossyScale 1
#property _WobbleX 0
#property _WobbleZ 0
#keywords _UNIQUE_SHADOW
#include "./Shadows.glsl"

uniform vec4 _MainTex_ST;
uniform float _Density;
varying vec2 vUv;
varying float vShell;

#ifdef VERTEX
uniform float _Offset[32];
uniform float _FurLength, _lossyScale, _WobbleX, _WobbleZ;

#ifdef PROCEDURAL
// Ten floats a vertex (position, normal, tangent) in the space of the skin's root bone; two for the texture's.
layout(std430, binding = 0) readonly buffer _DeformedDataBuffer { float deformed[]; };
layout(std430, binding = 1) readonly buffer _StaticDataBuffer { float staticData[]; };
uniform mat4 _WorldToObject;
uniform float _drawCont;
#endif

struct Shell {
    vec3 world;
    vec3 normal;
    vec2 uv;
    float height;
};

Shell FurShell() {
    Shell shell;
    float scale;
    vec3 root;
#ifdef PROCEDURAL
    int at = VertexIndex() * 10;
    vec3 normal = vec3(deformed[at + 3], deformed[at + 4], deformed[at + 5]);
    shell.height = float(InstanceIndex() + 1) / max(_drawCont, 1.0);
    shell.normal = normalize(transpose(mat3(_WorldToObject)) * normal);
    shell.uv = vec2(staticData[VertexIndex() * 2], staticData[VertexIndex() * 2 + 1]);
    scale = length(_ObjectToWorld[0].xyz);
    root = (_ObjectToWorld * vec4(deformed[at], deformed[at + 1], deformed[at + 2], 1.0)).xyz;
#else
    // A scaled object's shells come without its scale, which is put back here.
    shell.height = _Offset[min(InstanceIndex(), 31)];
    shell.normal = WorldNormal();
    shell.uv = aUv;
    scale = _lossyScale;
    root = (MeshToWorld() * vec4(aPosition * scale, 1.0)).xyz;
#endif
    shell.world = root + shell.normal * (_FurLength * scale * shell.height) +
                  vec3(_WobbleX, 0.0, _WobbleZ) * shell.height * shell.height;
    return shell;
}
#else
float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

// Whether a strand passes through this point of the shell.
bool OnStrand() {
    vec2 strands = vUv * _Density;
    float reach = 0.35 + 0.65 * Hash(floor(strands));
    float across = distance(fract(strands), vec2(0.5));
    return vShell <= reach && across <= 0.55 * (1.0 - vShell / reach) + 0.05;
}
#endif

#pass
uniform sampler2D _MainTex;
uniform vec4 _Color;
varying vec3 vWorld, vNormal;

#vertex
void main() {
    Shell shell = FurShell();
    vWorld = shell.world;
    vNormal = shell.normal;
    vUv = Tile(shell.uv, _MainTex_ST);
    vShell = shell.height;
    gl_Position = ToClip(shell.world);
}

#fragment
void main() {
    if (!OnStrand())
        discard;
    vec4 surface = texture(_MainTex, vUv) * _Color;
    vec3 normal = normalize(vNormal);
    float facing = max(dot(normal, _LightDirection), 0.0) * 0.75 + 0.25;
    // Deep fur is shaded by the strands around it.
    float depth = mix(0.45, 1.1, vShell);
    vec3 color = surface.rgb * depth * (AmbientLight(normal) * 0.7 + _LightColor * facing * UniqueShadow(vWorld));
    fragColor = vec4(ApplyFog(color, vWorld), 1.0);
}

#pass DepthOnly
#vertex
void main() {
    Shell shell = FurShell();
    vUv = Tile(shell.uv, _MainTex_ST);
    vShell = shell.height;
    gl_Position = ToClip(shell.world);
}

#fragment
void main() {
    if (!OnStrand())
        discard;
    fragColor = vec4(1.0);
}
