#shader Sample/Lit
// Soft light with a highlight and a rim of sky. Below _WaterLevel, colours fade into those of the sea. With
// _UNIQUE_SHADOW the sunlight is shut out where an object's own shadow map sees something nearer the sun. In the
// rain, _CorvidWetness darkens what faces the sky and makes it shine. With _WIND_CLOTH a sheet held at its edge
// u = -0.5 streams and ripples in the wind that a receiver hands it in _CorvidWindForce.
#property _MainTex White
#property _Color #FFFFFF
#property _EmissionColor #000000
#property _Smoothness 0.4
#property _Rim 0.35
#property _WaterLevel 0
#property _WaterColor #0A5068
#property _Murkiness 0.15
#property _CorvidWindForce [0, 0, 0, 0]
#keywords CARD_FAKE_LIGHT _UNIQUE_SHADOW _WIND_CLOTH
#include "./Shadows.glsl"

#pass
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
uniform vec3 _EmissionColor, _WaterColor, _CardFakeLightColor, _CardFakeLightDir;
uniform float _Smoothness, _Rim, _WaterLevel, _Murkiness, _CorvidWetness;
varying vec3 vWorld, vNormal;
varying vec4 vColor;
varying vec2 vUv;

#vertex
#ifdef _WIND_CLOTH
uniform vec4 _CorvidWindForce;

// Moves the point, and turns its normal with the ripple's slope. The free edge also swings a little within the sheet.
vec3 Flutter(inout vec3 normal) {
    float free = clamp(aUv.x + 0.5, 0.0, 1.0);
    float strength = (length(_CorvidWindForce.xyz) + _CorvidWindForce.w) * 0.09;
    float phase = _Time.y * 11.0 - free * 9.0;
    vec3 across = mat3(ObjectToWorld()) * aTangent.xyz;
    float slope = strength * (sin(phase) - 9.0 * free * cos(phase)) / max(length(across), 1e-4);
    vec3 along = normalize(mat3(ObjectToWorld()) * cross(aNormal, aTangent.xyz));
    vec3 offset = (_CorvidWindForce.xyz * 0.2 + (normal * sin(phase) + along * 0.5 * cos(phase)) * strength) * free;
    normal = normalize(normal - normalize(across) * slope);
    return offset;
}
#endif

void main() {
    vWorld = WorldPosition();
    vNormal = WorldNormal();
#ifdef _WIND_CLOTH
    vWorld += Flutter(vNormal);
#endif
    vColor = aColor * _Color;
    vUv = Tile(aUv, _MainTex_ST);
    gl_Position = ToClip(vWorld);
}

#fragment
vec3 Shade(vec3 surface, float smoothness, vec3 normal, vec3 toEye, vec3 toLight, vec3 light) {
    float facing = dot(normal, toLight);
    float highlight = pow(max(dot(normal, normalize(toEye + toLight)), 0.0), exp2(2.0 + 7.0 * smoothness));
    return light * (surface * max(facing * 0.7 + 0.2, 0.0) + highlight * smoothness * 0.7 * smoothstep(0.0, 0.2, facing));
}

void main() {
    vec4 surface = texture(_MainTex, vUv) * vColor;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = normalize(_CameraPosition - vWorld);
    float wet = clamp(_CorvidWetness, 0.0, 1.0) * smoothstep(0.2, 0.7, normal.y);
    surface.rgb *= 1.0 - 0.4 * wet;
    float smoothness = mix(_Smoothness, 0.9, wet);

    vec3 sun = _LightColor * UniqueShadow(vWorld);
    vec3 color = surface.rgb * AmbientLight(normal) + Shade(surface.rgb, smoothness, normal, toEye, _LightDirection, sun);
#ifdef CARD_FAKE_LIGHT
    color += Shade(surface.rgb, smoothness, normal, toEye, _CardFakeLightDir, _CardFakeLightColor);
#endif
    color += _AmbientSky * _Rim * pow(1.0 - min(abs(dot(normal, toEye)), 1.0), 3.0) + _EmissionColor;
    color = mix(_WaterColor, color, exp(-_Murkiness * max(_WaterLevel - vWorld.y, 0.0)));
    fragColor = vec4(ApplyFog(color, vWorld), surface.a);
}

#pass DepthOnly
#vertex
void main() {
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    fragColor = vec4(1.0);
}
