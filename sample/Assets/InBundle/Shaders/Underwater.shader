#shader Sample/Underwater
#queue 3500
#property _WaterColor #0E6A78
#property _Murk 0.82           // how little shows through, just below the surface
#include "./Atmosphere.glsl"

#pass
#state blend Alpha
#state cull Off
#state depthTest Always
#state depthWrite false
uniform float _OceanHeight, _HeightOffset, _Murk;
uniform vec3 _WaterColor;
// From 0 at the line where the sea meets the lens to 1 at the screen's edge under water, and the same in pixels.
varying float vBelow;
varying float vPixels;

// Each column of the strip spans one column of the screen, from the waterline to the edge that lies under
// water. The waterline is where the sea's level crosses the near plane, so the strip covers exactly the
// pixels whose view starts below the surface; above the sea it has no height.
#vertex
void main() {
    float x = aUv.x * 2.0 - 1.0;
    mat4 toWorld = inverse(_ViewProjection);
    vec4 bottom = toWorld * vec4(x, -1.0, -1.0, 1.0), top = toWorld * vec4(x, 1.0, -1.0, 1.0);
    float low = bottom.y / bottom.w, rise = top.y / top.w - low;
    float level = _OceanHeight + _HeightOffset;
    float across = abs(rise) < 1e-6 ? step(low, level) : clamp((level - low) / rise, 0.0, 1.0);
    float line = across * 2.0 - 1.0, edge = rise >= 0.0 ? -1.0 : 1.0;
    vBelow = aUv.y;
    vPixels = aUv.y * abs(edge - line) * 0.5 * _ScreenParams.y;
    gl_Position = vec4(x, mix(line, edge, aUv.y), 0.0, 1.0);
}

#fragment
void main() {
    float shimmer = Noise(gl_FragCoord.xy * 0.025 + _Time.y * vec2(0.3, 0.55)).x;
    vec3 light = 0.55 + 0.45 * _LightColor * (0.8 + 0.4 * shimmer);
    vec3 water = mix(_WaterColor, _DeepColor, smoothstep(0.0, 1.0, vBelow)) * light;
    // The sea's edge on the lens catches the light.
    float seam = 1.0 - smoothstep(0.0, 4.0, vPixels);
    fragColor = vec4(mix(water, vec3(0.82, 0.94, 1.0), seam * 0.65), mix(_Murk, 0.96, max(seam, vBelow)));
}
