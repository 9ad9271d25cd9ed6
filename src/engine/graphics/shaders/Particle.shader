#shader Engine/Particle
#queue Transparent
#property _MainTex White
#property _Color #FFFFFF
#property _Softness 0.6
#property _Hollow 0

#pass
#state blend Alpha
#state cull Off
#state depthWrite false
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
uniform float _Softness, _Hollow;
varying vec3 vWorld;
varying vec4 vColor;
varying vec2 vUv;

#vertex
void main() {
    vWorld = WorldPosition();
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = ToClip(vWorld);
}

#fragment
// 0 in the middle of the disc, or of the ring's band, and 1 at its edge.
float Reach() {
    float radius = length(vUv * 2.0 - 1.0);
    return _Hollow > 0.0 ? abs(2.0 * radius - 1.0 - _Hollow) / max(1.0 - _Hollow, 1e-3) : radius;
}

void main() {
    fragColor = texture(_MainTex, Tile(vUv, _MainTex_ST)) * vColor;
    fragColor.a *= (1.0 - smoothstep(1.0 - max(_Softness, 1e-3), 1.0, Reach())) * (1.0 - FogAmount(vWorld));
}
