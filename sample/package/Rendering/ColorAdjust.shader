#shader Tidewake/ColorAdjust
#property _Brightness 1
#property _Saturation 1
#property _Contrast 1

#pass
uniform sampler2D _MainTex;
uniform float _Brightness, _Saturation, _Contrast;
varying vec2 vUv;

#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec4 source = texture(_MainTex, vUv);
    vec3 color = source.rgb * _Brightness;
    color = mix(vec3(dot(color, vec3(0.2125, 0.7154, 0.0721))), color, _Saturation);
    color = mix(vec3(0.5), color, _Contrast);
    fragColor = vec4(color, source.a);
}
