#shader Engine/Unlit
#property _MainTex White
#property _Color #FFFFFF

#pass
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
varying vec3 vWorld;
varying vec4 vColor;
varying vec2 vUv;

#vertex
void main() {
    vWorld = WorldPosition();
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ToClip(vWorld);
}

#fragment
void main() {
    vec4 surface = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(ApplyFog(surface.rgb, vWorld), surface.a);
}
