#shader VireoVideo/YUV420P_Alpha_Bottom
// The video player on a UI image: the image's rectangle already crops the Y texture's padding.
#queue Transparent
#property _MainTex Black
#property _UTex Black
#property _VTex Black
#property _UTex_ST [0.5, 1, 0, 0]
#property _VTex_ST [0.5, 1, 0, 0]
#property _ValidWidthRatio 1
#define ALPHA_BOTTOM
#include "./Yuv.glsl"

#pass
#state blend Alpha
#state cull Off
#state depthWrite false
varying vec4 vColor;
varying vec2 vUv;

#vertex
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    // The colour fills the top half of the picture, the alpha the bottom.
    vec2 uv = PictureToTexture(vUv, 1.0) * vec2(1.0, 0.5);
    float alpha = VideoAlpha(uv + vec2(0.0, 0.5));
    fragColor = vec4(VideoColor(uv), alpha) * vColor;
}
