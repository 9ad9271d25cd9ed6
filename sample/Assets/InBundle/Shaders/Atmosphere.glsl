// The sky that both the sky and the sea show. Their materials should agree on these colours.
#property _ZenithColor #2569C4
#property _HorizonColor #C9E2F0
#property _DeepColor #04344F
uniform vec3 _ZenithColor, _HorizonColor, _DeepColor;

float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

// Smooth noise from 0 to 1, followed by its slope.
vec3 Noise(vec2 point) {
    vec2 cell = floor(point), f = fract(point);
    vec2 blend = f * f * (3.0 - 2.0 * f);
    float a = Hash(cell), b = Hash(cell + vec2(1, 0)), c = Hash(cell + vec2(0, 1)), d = Hash(cell + 1.0);
    float twist = a - b - c + d;
    return vec3(a + (b - a) * blend.x + (c - a) * blend.y + twist * blend.x * blend.y,
                6.0 * f * (1.0 - f) * (vec2(b - a, c - a) + twist * blend.yx));
}

// Without the clouds and the sun's disc.
vec3 ClearSky(vec3 ray) {
    float sun = max(dot(ray, _LightDirection), 0.0);
    vec3 glow = _LightColor * (0.07 * pow(sun, 8.0) + 0.28 * pow(sun, 120.0));
    return mix(_ZenithColor, _HorizonColor, exp(-4.0 * max(ray.y, 0.0))) + glow;
}
