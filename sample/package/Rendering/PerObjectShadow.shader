#shader Tidewake/PerObjectShadow
// Lays the per-object shadow atlas over the picture. Each instance is one slice's shadow volume; where a point
// of the scene inside it lies behind what the slice's light view saw, the picture is darkened.
#queue Transparent
#property _ShadowStrength 0.55

#pass
#state blend Multiply
#state cull Front
#state depthTest Always
#state depthWrite false
uniform sampler2D _PerObjectShadowAtlas, _CameraDepthTexture;
uniform mat4 _WorldToUVMatrix[16];
uniform vec4 _SliceUVOffsetExtend[16];
uniform vec4 _PerObjectShadowAtlasTexelSize;
uniform float _ShadowStrength;
flat varying int vSlice;

#vertex
void main() {
    vSlice = InstanceIndex();
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    vec2 screen = gl_FragCoord.xy * _ScreenParams.zw;
    float depth = texture(_CameraDepthTexture, screen).r;
    if (depth >= 1.0)
        discard;
    vec4 world = inverse(_ViewProjection) * vec4(vec3(screen, depth) * 2.0 - 1.0, 1.0);
    vec4 atlas = _WorldToUVMatrix[vSlice] * vec4(world.xyz / world.w, 1.0);
    vec4 slice = _SliceUVOffsetExtend[vSlice];
    vec2 inside = (atlas.xy - slice.xy) / slice.zw;
    if (any(lessThan(inside, vec2(0.0))) || any(greaterThan(inside, vec2(1.0))))
        discard;
    float along = atlas.z * 0.5 + 0.5;
    vec2 texel = _PerObjectShadowAtlasTexelSize.xy;
    vec2 lowest = slice.xy + texel * 0.5, highest = slice.xy + slice.zw - texel * 0.5;
    float shadowed = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            float seen = texture(_PerObjectShadowAtlas, clamp(atlas.xy + vec2(x, y) * texel, lowest, highest)).r;
            // Where the light view saw nothing the atlas keeps its clear depth, and nothing casts.
            shadowed += seen < 1.0 && along > seen + 0.03 ? 1.0 : 0.0;
        }
    }
    fragColor = vec4(vec3(1.0 - _ShadowStrength * shadowed / 9.0), 1.0);
}
