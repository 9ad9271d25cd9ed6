#shader Tidewake/ScreenWater
// A splash over the lens: "_Power" is how hard the water bends the picture, "_Splash" how much of the screen,
// from the bottom up, the sheet still covers (1 all of it, 0 none), "_Decay" scales it all.
#property _Power 1
#property _Splash 1
#property _Decay 1

#pass
uniform sampler2D _MainTex;
uniform float _Power, _Splash, _Decay;
varying vec2 vUv;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(41.3, 289.1))) * 15731.743);
}

float Noise(vec2 at) {
    vec2 cell = floor(at), part = fract(at);
    vec2 s = part * part * (3.0 - 2.0 * part);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), s.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), s.x), s.y);
}

#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    float streaks = Noise(vec2(vUv.x * 14.0, vUv.y * 2.0 + _Splash * 3.0));
    float sheet = smoothstep(_Splash - 0.25, _Splash + 0.05, vUv.y + streaks * 0.3 - 0.15);
    float wet = clamp((1.0 - sheet) * _Decay, 0.0, 1.0);
    vec2 bend = vec2(Noise(vUv * 9.0 + 3.0) - 0.5, Noise(vUv * 9.0 - 5.0) - 0.5) * 0.01 * _Power * wet;
    vec3 color = texture(_MainTex, vUv + bend).rgb;
    color = mix(color, color * vec3(0.85, 0.95, 1.05) + vec3(0.05, 0.07, 0.09) * streaks, wet);
    fragColor = vec4(color, 1.0);
}
