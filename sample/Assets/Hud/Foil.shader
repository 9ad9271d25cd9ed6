#shader Tidewake/ScratchFoil
// The silver coat of a scratch card. It wears off where "_MaskTex" has been scratched white.
#queue Transparent
#property _MaskTex Black
#property _Color #FFFFFF

#pass
#state blend Alpha
#state cull Off
#state depthWrite false
uniform sampler2D _MaskTex;
uniform vec4 _Color;
varying vec4 vColor;
varying vec2 vUv;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}

#vertex
void main() {
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    float scratched = texture(_MaskTex, vUv).r;
    float grain = Hash(floor(vUv * vec2(180.0, 48.0)));
    float sheen = 0.5 + 0.5 * sin((vUv.x * 2.5 - vUv.y) * 5.0);
    vec3 foil = mix(vec3(0.58, 0.62, 0.67), vec3(0.91, 0.93, 0.96), sheen * 0.65 + grain * 0.2);
    fragColor = vec4(foil, 1.0 - smoothstep(0.15, 0.7, scratched)) * vColor;
}
