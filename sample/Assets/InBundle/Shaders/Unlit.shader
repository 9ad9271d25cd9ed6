#shader Sample/Unlit
// For effects, lines and signs. The texture scrolls by the renderer's custom time, if it has one.
#queue Transparent
#property _MainTex White
#property _Color #FFFFFF
#property _Scroll [0, 0]
#keywords _SOFT_DISC          // fades a square into a round spot, for particles without a texture

#pass
#state blend Alpha
#state cull Off
#state depthWrite false
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color, _CustomTime;
uniform vec2 _Scroll;
uniform float _EnableCustomTime;
varying vec4 vColor;
varying vec2 vUv, vFromCentre;

#vertex
void main() {
    vec3 world = WorldPosition();
    vColor = aColor * _Color;
    vColor.a *= 1.0 - FogAmount(world);
    vUv = Tile(aUv, _MainTex_ST) + _Scroll * mix(_Time.y, _CustomTime.y, _EnableCustomTime);
    vFromCentre = aUv * 2.0 - 1.0;
    gl_Position = ToClip(world);
}

#fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
#ifdef _SOFT_DISC
    fragColor.a *= 1.0 - smoothstep(0.3, 1.0, length(vFromCentre));
#endif
}
