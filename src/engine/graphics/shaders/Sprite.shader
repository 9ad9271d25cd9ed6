#shader Engine/Sprite
#queue Transparent
#property _MainTex White
#property _Color #FFFFFF
#property _MaskTex White

#pass
#state blend Alpha
#state cull Off
#state depthWrite false
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
// A canvas's Mask: its picture, and the way from the canvas's space into its rectangle, 0 to 1 across.
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_ST;
uniform mat4 _MaskMatrix;
uniform float _Masked;
varying vec4 vColor;
varying vec2 vUv;
varying vec2 vMask;

#vertex
void main() {
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    vMask = (_MaskMatrix * vec4(aPosition, 1.0)).xy;
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
    if (_Masked > 0.5) {
        bool inside = all(greaterThanEqual(vMask, vec2(0.0))) && all(lessThanEqual(vMask, vec2(1.0)));
        fragColor.a *= inside ? texture(_MaskTex, Tile(vMask, _MaskTex_ST)).a : 0.0;
    }
}
