#shader Tidewake/UIGrabBlur
// Pass 0 blurs left and right, pass 1 up and down.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
varying vec2 vUv;

vec4 Gauss(vec2 step) {
    vec4 sum = texture(_MainTex, vUv) * 0.227;
    sum += (texture(_MainTex, vUv + step * 1.385) + texture(_MainTex, vUv - step * 1.385)) * 0.316;
    sum += (texture(_MainTex, vUv + step * 3.231) + texture(_MainTex, vUv - step * 3.231)) * 0.07;
    return sum;
}

#pass Horizontal
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = Gauss(vec2(_MainTex_TexelSize.x, 0.0));
}

#pass Vertical
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = Gauss(vec2(0.0, _MainTex_TexelSize.y));
}
