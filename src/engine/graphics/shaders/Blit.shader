#shader Engine/Blit

#pass
uniform sampler2D _MainTex;
varying vec2 vUv;

#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    fragColor = texture(_MainTex, vUv);
}
