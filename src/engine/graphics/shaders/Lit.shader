#shader Engine/Lit
#property _MainTex White
#property _Color #FFFFFF
#property _EmissionColor #000000
#property _Smoothness 0.3
#property _Cutoff 0.5
#keywords _ALPHATEST_ON

#pass
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
uniform vec3 _EmissionColor;
uniform float _Smoothness, _Cutoff;
varying vec3 vWorld, vNormal;
varying vec4 vColor;
varying vec2 vUv;

#vertex
void main() {
    vWorld = WorldPosition();
    vNormal = WorldNormal();
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ToClip(vWorld);
}

#fragment
void main() {
    vec4 surface = texture(_MainTex, vUv) * vColor;
#ifdef _ALPHATEST_ON
    if (surface.a < _Cutoff)
        discard;
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 halfway = normalize(normalize(_CameraPosition - vWorld) + _LightDirection);
    vec3 direct = _LightColor * max(dot(normal, _LightDirection), 0.0);
    float highlight = pow(max(dot(normal, halfway), 0.0), exp2(2.0 + 7.0 * _Smoothness));
    vec3 color = surface.rgb * (AmbientLight(normal) + direct) + direct * highlight * _Smoothness * _Smoothness;
    fragColor = vec4(ApplyFog(color + _EmissionColor, vWorld), surface.a);
}
