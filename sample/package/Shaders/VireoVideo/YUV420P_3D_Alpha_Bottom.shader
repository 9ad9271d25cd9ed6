#shader VireoVideo/YUV420P_3D_Alpha_Bottom
// The video player on a mesh, over the mesh's whole texture space.
#queue Transparent
#property _MainTex Black
#property _UTex Black
#property _VTex Black
#property _UTex_ST [0.5, 1, 0, 0]
#property _VTex_ST [0.5, 1, 0, 0]
#property _ValidWidthRatio 1
#property _ReverseY 1
#define ALPHA_BOTTOM
#include "./Yuv.glsl"

#pass
#state blend Alpha
#state cull Off
varying vec4 vColor;
varying vec2 vUv;
uniform float _ReverseY;

#vertex
void main() {
    vColor = vec4(1.0);
    // The planes' rows run from the picture's top; with _ReverseY off they show as stored, upside down.
    vUv = vec2(aUv.x, mix(1.0 - aUv.y, aUv.y, _ReverseY));
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    // The colour fills the top half of the picture, the alpha the bottom.
    vec2 uv = PictureToTexture(vUv, _MainTex_ST.x) * vec2(1.0, 0.5);
    float alpha = VideoAlpha(uv + vec2(0.0, 0.5));
    fragColor = vec4(VideoColor(uv), alpha) * vColor;
}
