#shader Engine/Sprite
#queue Transparent
#property _MainTex White
#property _Color #FFFFFF

#pass
#state blend Alpha
#state cull Off
#state depthWrite false
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
varying vec4 vColor;
varying vec2 vUv;

#vertex
void main() {
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
