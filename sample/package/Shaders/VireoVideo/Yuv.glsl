// The video player's planes: Y, U and V in one-channel textures whose first row is the picture's top. Each
// chroma texture's tiling maps a coordinate of the Y texture onto its own, across their padded widths.
uniform sampler2D _MainTex, _UTex, _VTex;
uniform vec4 _MainTex_ST, _UTex_ST, _VTex_ST;
uniform float _ValidWidthRatio;
// 1 for a frame of the full range (0 to 255), as phones record H.264; 0 for the limited range
// (16 to 235, chroma 16 to 240), which a frame that says nothing is taken to be.
#property _FullRange 0
uniform float _FullRange;

float VideoLuma(vec2 uv) {
    float y = texture(_MainTex, uv).a;
    return _FullRange > 0.5 ? y : 1.16438 * (y - 0.06275);
}

// BT.601.
vec3 VideoColor(vec2 uv) {
    float y = VideoLuma(uv);
    float chroma = _FullRange > 0.5 ? 1.0 : 1.13839;
    float u = chroma * (texture(_UTex, uv * _UTex_ST.xy).a - 0.50196);
    float v = chroma * (texture(_VTex, uv * _VTex_ST.xy).a - 0.50196);
    return clamp(vec3(y + 1.402 * v, y - 0.34414 * u - 0.71414 * v, y + 1.772 * u), 0.0, 1.0);
}

// A packed alpha picture keeps its alpha as brightness.
float VideoAlpha(vec2 uv) {
    return clamp(VideoLuma(uv), 0.0, 1.0);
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
