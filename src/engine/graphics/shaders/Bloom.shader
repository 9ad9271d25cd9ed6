#shader Engine/Bloom

uniform sampler2D _MainTex, _BloomLowMip;
uniform vec4 _MainTex_TexelSize;
// Threshold, soft knee, scatter, intensity.
uniform vec4 _BloomParams;
uniform vec4 _BloomTint;
varying vec2 vUv;

vec3 Box(sampler2D source, vec2 uv, vec2 texel) {
    vec4 offset = texel.xyxy * vec4(-0.5, -0.5, 0.5, 0.5);
    return 0.25 * (texture(source, uv + offset.xy).rgb + texture(source, uv + offset.zy).rgb +
                   texture(source, uv + offset.xw).rgb + texture(source, uv + offset.zw).rgb);
}

#pass Prefilter
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec3 color = Box(_MainTex, vUv, _MainTex_TexelSize.xy);
    float brightness = max(color.r, max(color.g, color.b));
    float knee = _BloomParams.x * _BloomParams.y + 1e-5;
    float soft = clamp(brightness - _BloomParams.x + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    float share = max(soft, brightness - _BloomParams.x) / max(brightness, 1e-5);
    fragColor = vec4(color * share, 1.0);
}

#pass Downsample
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = vec4(Box(_MainTex, vUv, _MainTex_TexelSize.xy * 2.0), 1.0);
}

#pass Upsample
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec3 high = texture(_MainTex, vUv).rgb;
    vec3 low = Box(_BloomLowMip, vUv, _MainTex_TexelSize.xy);
    fragColor = vec4(mix(high, low, _BloomParams.z), 1.0);
}

#pass Composite
#state blend Additive
#state depthTest Always
#state depthWrite false
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = vec4(texture(_MainTex, vUv).rgb * _BloomParams.w * _BloomTint.rgb, 1.0);
}
