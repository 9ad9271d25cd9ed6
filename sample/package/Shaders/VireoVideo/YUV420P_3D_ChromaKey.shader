#shader VireoVideo/YUV420P_3D_ChromaKey
// The video player on a mesh, over the mesh's whole texture space.
#queue Transparent
#property _MainTex Black
#property _UTex Black
#property _VTex Black
#property _UTex_ST [0.5, 1, 0, 0]
#property _VTex_ST [0.5, 1, 0, 0]
#property _ValidWidthRatio 1
#property _ReverseY 1
#property _KeyColor #00FF00
#property _ColorCutoff 0.2
#property _ColorFeathering 0.33
#property _MaskFeathering 1
#property _Sharpening 0.5
#define CHROMA_KEY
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
    fragColor = KeyOut(VideoColor(PictureToTexture(vUv, _MainTex_ST.x))) * vColor;
}
