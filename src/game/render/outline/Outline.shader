#shader Game/Outline
// Finds each pixel's distance from the objects' mask, first along its row and then across the rows.

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Width, _Intensity, _Blurred, _Cutoff;

#ifdef FRAGMENT
float Near(int right, int up) {
    ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) + ivec2(right, up), ivec2(0), textureSize(_MainTex, 0) - 1);
    return texelFetch(_MainTex, pixel, 0).r;
}
#endif

#pass Mask
#state cull Off
#state depthWrite false
varying vec2 vUv;

#vertex
void main() {
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#fragment
void main() {
    // The camera's depths were sampled elsewhere in the pixel, so a surface could hide itself.
    gl_FragDepth = gl_FragCoord.z - fwidth(gl_FragCoord.z) - 1e-6;
    if (texture(_MainTex, vUv).a < _Cutoff)
        discard;
    fragColor = vec4(1.0);
}

#pass Rows
#vertex
void main() {
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    int nearest = 255;
    for (int gap = int(_Width); gap >= 0; --gap) {
        if (Near(gap, 0) + Near(-gap, 0) > 0.5)
            nearest = gap;
    }
    fragColor = vec4(float(nearest) / 255.0);
}

#pass Line
#state blend Alpha
#vertex
void main() {
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    float nearest = 255.0;
    for (int up = -int(_Width); up <= int(_Width); ++up)
        nearest = min(nearest, length(vec2(Near(0, up) * 255.0, up)));
    float inside = _Width + 1.0 - nearest;
    if (nearest < 0.5 || inside <= 0.0)
        discard;
    float strength = _Blurred > 0.0 ? inside / _Width * _Intensity : inside;
    fragColor = vec4(_Color.rgb, _Color.a * clamp(strength, 0.0, 1.0));
}
