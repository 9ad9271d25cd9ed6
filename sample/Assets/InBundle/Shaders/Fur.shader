#shader Sample/Fur
// Shells of fur. Each instance is one shell, pushed out along the normal by its "_Offset" share of
// _FurLength (times "_lossyScale", the object's scale) and swayed by the wobble; a strand shows on a shell while it is longer than the shell is high,
// and thins towards its tip.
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

#pass
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
uniform float _Offset[32];
uniform float _FurLength, _Density, _lossyScale, _WobbleX, _WobbleZ;
varying vec3 vWorld, vNormal;
varying vec2 vUv;
varying float vShell;

#vertex
void main() {
    float shell = _Offset[min(InstanceIndex(), 31)];
    vec3 normal = WorldNormal();
    // A scaled object's shells come without its scale, which is put back here.
    vec3 world = (MeshToWorld() * vec4(aPosition * _lossyScale, 1.0)).xyz +
                 normal * (_FurLength * _lossyScale * shell) + vec3(_WobbleX, 0.0, _WobbleZ) * shell * shell;
    vWorld = world;
    vNormal = normal;
    vUv = Tile(aUv, _MainTex_ST);
    vShell = shell;
    gl_Position = ToClip(world);
}

#fragment
float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

void main() {
    vec2 strands = vUv * _Density;
    float reach = 0.35 + 0.65 * Hash(floor(strands));
    float across = distance(fract(strands), vec2(0.5));
    if (vShell > reach || across > 0.55 * (1.0 - vShell / reach) + 0.05)
        discard;
    vec4 surface = texture(_MainTex, vUv) * _Color;
    vec3 normal = normalize(vNormal);
    float facing = max(dot(normal, _LightDirection), 0.0) * 0.75 + 0.25;
    // Deep fur is shaded by the strands around it.
    float depth = mix(0.45, 1.1, vShell);
    vec3 color = surface.rgb * depth * (AmbientLight(normal) * 0.7 + _LightColor * facing * UniqueShadow(vWorld));
    fragColor = vec4(ApplyFog(color, vWorld), 1.0);
}
