#shader Tidewake/Lut
#property _Lut White
#property _LutContribution 1
#property _PostExposure 1

#pass
uniform sampler2D _MainTex, _Lut;
uniform float _LutContribution, _PostExposure;
// 1 / width, 1 / height, height - 1: a strip of square slices, blue choosing the slice.
uniform vec4 _Lut_Params;
varying vec2 vUv;

vec3 Graded(vec3 color) {
    vec3 scaleOffset = _Lut_Params.xyz;
    float slice = color.b * scaleOffset.z;
    float shift = floor(slice);
    vec2 uv = color.rg * scaleOffset.z * scaleOffset.xy + scaleOffset.xy * 0.5;
    uv.x += shift * scaleOffset.y;
    vec3 low = texture(_Lut, uv).rgb;
    vec3 high = texture(_Lut, uv + vec2(scaleOffset.y, 0.0)).rgb;
    return mix(low, high, slice - shift);
}

#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec4 source = texture(_MainTex, vUv);
    vec3 color = clamp(source.rgb * _PostExposure, 0.0, 1.0);
    fragColor = vec4(mix(color, Graded(color), _LutContribution), source.a);
}
