#shader Tidewake/Blur
// Pass 0 copies down, passes 1 and 2 spread up and down, then left and right, by "_DownSampleValue" texels.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _DownSampleValue;
varying vec2 vUv;

vec4 Along(vec2 step) {
    return texture(_MainTex, vUv) * 0.4 + (texture(_MainTex, vUv + step) + texture(_MainTex, vUv - step)) * 0.2 +
           (texture(_MainTex, vUv + 2.0 * step) + texture(_MainTex, vUv - 2.0 * step)) * 0.1;
}

#pass Down
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec4 offset = _MainTex_TexelSize.xyxy * vec4(-0.5, -0.5, 0.5, 0.5);
    fragColor = 0.25 * (texture(_MainTex, vUv + offset.xy) + texture(_MainTex, vUv + offset.zy) +
                        texture(_MainTex, vUv + offset.xw) + texture(_MainTex, vUv + offset.zw));
}

#pass Vertical
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = Along(vec2(0.0, _MainTex_TexelSize.y * _DownSampleValue));
}

#pass Horizontal
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = Along(vec2(_MainTex_TexelSize.x * _DownSampleValue, 0.0));
}
