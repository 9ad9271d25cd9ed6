// The unique shadow: 1 where the sun reaches a point, 0 where the object's own shadow map saw something
// nearer the sun, softened over a square of samples. Without _UNIQUE_SHADOW everything is lit.
#ifdef _UNIQUE_SHADOW
uniform mat4 _UniqueShadowMatrix;
uniform sampler2D _UniqueShadowTexture;

float UniqueShadow(vec3 world) {
    vec4 at = _UniqueShadowMatrix * vec4(world, 1.0);
    vec3 point = at.xyz / at.w;
    if (any(lessThan(point, vec3(0.0))) || any(greaterThan(point.xy, vec2(1.0))))
        return 1.0;
    // The map spans only the object's depth; whatever lies beyond it is behind the object.
    point.z = min(point.z, 1.0);
    vec2 texel = 1.0 / vec2(textureSize(_UniqueShadowTexture, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y)
            lit += step(point.z, texture(_UniqueShadowTexture, point.xy + vec2(x, y) * texel).r);
    }
    return lit / 9.0;
}
#else
float UniqueShadow(vec3 world) {
    return 1.0;
}
#endif
