// The video player's planes: Y, U and V in one-channel textures whose first row is the picture's top. Each
// chroma texture's tiling maps a coordinate of the Y texture onto its own, across their padded widths.
uniform sampler2D _MainTex, _UTex, _VTex;
uniform vec4 _MainTex_ST, _UTex_ST, _VTex_ST;
uniform float _ValidWidthRatio;

// BT.601, limited range.
vec3 VideoColor(vec2 uv) {
    float y = 1.16438 * (texture(_MainTex, uv).a - 0.06275);
    float u = texture(_UTex, uv * _UTex_ST.xy).a - 0.50196;
    float v = texture(_VTex, uv * _VTex_ST.xy).a - 0.50196;
    return clamp(vec3(y + 1.59603 * v, y - 0.39176 * u - 0.81297 * v, y + 2.01723 * u), 0.0, 1.0);
}

// A packed alpha picture keeps its alpha as brightness.
float VideoAlpha(vec2 uv) {
    return clamp(1.16438 * (texture(_MainTex, uv).a - 0.06275), 0.0, 1.0);
}

// From a coordinate on the shown picture, bottom left at 0, to one on the Y texture.
vec2 PictureToTexture(vec2 picture, float width) {
    return vec2(picture.x * width, 1.0 - picture.y);
}

#ifdef CHROMA_KEY
uniform vec4 _KeyColor;
uniform float _ColorCutoff, _ColorFeathering, _MaskFeathering, _Sharpening;

vec2 Chroma(vec3 rgb) {
    return vec2(-0.14713 * rgb.r - 0.28886 * rgb.g + 0.436 * rgb.b, 0.615 * rgb.r - 0.51499 * rgb.g - 0.10001 * rgb.b);
}

// Transparent near the key colour, opaque beyond the cutoff and its feathering; the key's tint is taken out
// of what stays.
vec4 KeyOut(vec3 rgb) {
    float distanceToKey = distance(Chroma(rgb), Chroma(_KeyColor.rgb));
    float mask = smoothstep(_ColorCutoff, _ColorCutoff + max(_ColorFeathering, 1e-4), distanceToKey);
    mask = pow(mask, mix(1.0, 0.25, clamp(_MaskFeathering, 0.0, 1.0)));
    float spill = (1.0 - mask) * _Sharpening;
    vec3 luma = vec3(dot(rgb, vec3(0.299, 0.587, 0.114)));
    return vec4(mix(rgb, luma, spill), mask);
}
#endif
