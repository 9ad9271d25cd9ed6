#shader Sample/Ocean
#queue 2600
#property _ShallowColor #12909C
#property _WaveHeight 0.16    // of the longest wave, in metres
#property _WaveLength 13
#property _Ripples 0.13
#property _Clarity 0.45       // how much shows through, looking straight down
#property _HazeDistance 330
#property _SwellShore 24          // how far in from its edge the swell dies down, in metres
#property _PatchLength 64         // of the swell's patch, whose waves have moved it from its rest
#property _Reflectivity 1         // how much more than the sky the mirror image of the scene shows
#property _MirrorRipple 0.05      // how far the waves shift the mirror image, in shares of the screen
#keywords _PROJECTED_ON _OCEAN_LOW _UNIQUE_SHADOW _SWELL
#include "./Atmosphere.glsl"
#include "./Shadows.glsl"

#pass
#state blend Premultiplied
#state cull Off
uniform vec4 _FoCorners0, _FoCorners1, _FoCorners2, _FoCorners3, _FoCenter;
uniform vec3 _ShallowColor;
uniform float _WaveHeight, _WaveLength, _Ripples, _Clarity, _HazeDistance;
// The scene mirrored in the sea, as the camera sees it, while the reflection draws it.
uniform sampler2D _PlanarReflectionLeft;
uniform float _PlanarReflectionsEnabled, _Reflectivity, _MirrorRipple;
// A global: the least and greatest x and z of a swell worked out on the CPU, which the projected sea leaves to it.
uniform vec4 _SwellArea;
uniform float _SwellShore, _PatchLength;
varying vec3 vWorld;
#ifdef _SWELL
varying vec3 vNormal;
#endif

// How far a place lies inside the swell, in metres; negative outside it.
float InSwell(vec2 place) {
    vec2 inside = min(place - _SwellArea.xy, _SwellArea.zw - place);
    return min(inside.x, inside.y);
}

// The height, followed by the slope. Waves too short for the given footprint, in metres, fade out.
vec3 Waves(vec2 place, float footprint, int count) {
    vec3 sum = vec3(0.0);
    vec2 heading = vec2(0.38, -0.92);
    float height = _WaveHeight, span = _WaveLength;
    for (int wave = 0; wave < count; ++wave) {
        float number = 6.2832 / span;
        float phase = dot(heading, place) * number - _Time.y * 0.6 * sqrt(9.81 * number) + float(wave) * 1.7;
        float shown = height * (1.0 - smoothstep(0.1, 0.4, footprint / span));
        // Sharp crests and wide troughs; each wave also bends the shorter ones.
        float crest = exp(sin(phase) - 1.0) * 2.0;
        vec3 part = shown * vec3(crest - 0.93, heading * crest * cos(phase) * number);
        sum += part;
        place -= part.yz * span * 0.35;
        heading = mat2(-0.46, 0.89, -0.89, -0.46) * heading;
        height *= 0.62;
        span *= 0.66;
    }
    return sum;
}

#vertex
void main() {
#ifdef _PROJECTED_ON
    vec4 point = mix(mix(_FoCorners0, _FoCorners1, aPosition.x), mix(_FoCorners2, _FoCorners3, aPosition.x), aPosition.z);
    vWorld = point.xyz / point.w + _FoCenter.xyz;
#elif defined(_SWELL)
    // The mesh holds the waves already; towards the edge of the swell they settle back to rest.
    vec3 rest = (ObjectToWorld() * vec4(aUv.x * _PatchLength, 0.0, aUv.y * _PatchLength, 1.0)).xyz;
    float swell = smoothstep(0.0, _SwellShore, InSwell(rest.xz));
    vWorld = mix(rest, WorldPosition(), swell);
    vNormal = mix(vec3(0.0, 1.0, 0.0), WorldNormal(), swell);
#else
    vWorld = WorldPosition();
#endif
#ifndef _SWELL
    vWorld.y += Waves(vWorld.xz, distance(vWorld, _CameraPosition) * 0.05, 4).x;
#endif
    gl_Position = ToClip(vWorld);
}

#fragment
vec2 RippleSlope(vec2 place, float footprint) {
    mat2 turn = mat2(0.8, 0.6, -0.6, 0.8);
    vec2 slope = Noise(place * 1.9 + _Time.y * vec2(0.5, 0.7)).yz * (1.0 - smoothstep(0.1, 0.6, footprint));
    slope += Noise(turn * place * 5.3 - _Time.y * vec2(0.9, 0.4)).yz * turn * 0.7 * (1.0 - smoothstep(0.04, 0.2, footprint));
    return slope * _Ripples;
}

void main() {
#ifdef _PROJECTED_ON
    if (InSwell(vWorld.xz) > 0.0)
        discard;
#endif
    float footprint = sqrt(length(dFdx(vWorld.xz)) * length(dFdy(vWorld.xz)));
#if defined(_SWELL)
    // The height, and the slopes that the normal gives.
    vec3 surface = vec3(vWorld.y, -vNormal.xz / max(vNormal.y, 0.05));
#ifndef _OCEAN_LOW
    surface.yz += RippleSlope(vWorld.xz, footprint);
#endif
#elif defined(_OCEAN_LOW)
    vec3 surface = Waves(vWorld.xz, footprint, 4);
#else
    vec3 surface = Waves(vWorld.xz, footprint, 7);
    surface.yz += RippleSlope(vWorld.xz, footprint);
#endif
    vec3 normal = normalize(vec3(-surface.y, 1.0, -surface.z));
    vec3 ray = normalize(vWorld - _CameraPosition);
    vec3 mirrored = reflect(ray, normal);
    mirrored.y = abs(mirrored.y);

    // Distant waves show mostly the sides that face the eye, which reflect less and from higher up.
    float fresnel = 0.03 + 0.62 * pow(1.0 - abs(dot(ray, normal)), 5.0);
    vec3 sky = ClearSky(normalize(mirrored + vec3(0.0, 0.12, 0.0)));
    // The mirror image is seen from the camera's image under the sea, which must lie below the plane that the
    // reflection clips at; a camera at the waterline keeps the sky alone.
    if (_PlanarReflectionsEnabled > 0.5 && _CameraPosition.y > 0.2) {
        sky = texture(_PlanarReflectionLeft, gl_FragCoord.xy * _ScreenParams.zw + normal.xz * _MirrorRipple).rgb;
        fresnel = min(fresnel * _Reflectivity, 1.0);
    }

    float crest = clamp(0.35 + surface.x / (_WaveHeight * 5.0), 0.0, 1.0);
    float shade = mix(0.45, 1.0, UniqueShadow(vWorld));
    vec3 light = 0.45 * mix(0.6, 1.0, shade) + 0.4 * _AmbientSky + 0.6 * shade * _LightColor * max(dot(normal, _LightDirection), 0.0);
    vec3 water = mix(_DeepColor, _ShallowColor, crest) * light;
    float opacity = 1.0 - _Clarity * smoothstep(0.08, 0.5, abs(ray.y));

    float sun = max(dot(mirrored, _LightDirection), 0.0);
    vec3 glint = shade * _LightColor * (1.1 * pow(sun, 1400.0) + 0.12 * pow(sun, 50.0));
    vec4 color = mix(vec4(water, 1.0) * opacity, vec4(sky, 1.0), fresnel) + vec4(glint, 0.0);

    float haze = 1.0 - exp(-distance(vWorld.xz, _CameraPosition.xz) / _HazeDistance);
    color = mix(color, vec4(ClearSky(ray), 1.0), haze * 0.8);
    fragColor = mix(color, vec4(_FogColor, 1.0), FogAmount(vWorld));
}
