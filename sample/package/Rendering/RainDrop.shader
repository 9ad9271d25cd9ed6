#shader Tidewake/RainDrop
// Pass 0 draws the drops into their buffer as a refraction (red, green) and a cover (blue); pass 1 lays them
// over the picture, refracting "_SrcTex". "_Params" is the fade and the strength.

uniform sampler2D _MainTex, _SrcTex;
uniform vec4 _Params;
varying vec2 vUv;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

// One drop in each cell of a grid, sliding down now and then.
vec3 Drops(vec2 uv, float cells, float time) {
    vec2 grid = vec2(cells * _ScreenParams.x / _ScreenParams.y, cells);
    vec2 cell = floor(uv * grid);
    float chance = Hash(cell);
    float slide = fract(time * (0.05 + 0.1 * chance) + chance);
    vec2 centre = vec2(0.2 + 0.6 * Hash(cell + 7.0), 1.0 - slide * slide);
    vec2 offset = (fract(uv * grid) - centre) * vec2(1.0, 1.6);
    float radius = 0.12 + 0.14 * Hash(cell + 3.0);
    float cover = smoothstep(radius, radius * 0.6, length(offset)) * step(0.35, chance);
    return vec3(-offset / radius * cover, cover);
}

#pass Drops
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec3 drops = Drops(vUv, 9.0, _Time.y);
    vec3 small = Drops(vUv + 0.37, 23.0, _Time.y * 0.5);
    vec3 both = drops.b > small.b ? drops : small;
    fragColor = vec4(both.rg * 0.5 + 0.5, both.b, 1.0);
}

#pass Overlay
#state blend Alpha
#state depthTest Always
#state depthWrite false
#vertex
void main() {
    vUv = aUv;
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec3 drop = texture(_MainTex, vUv).rgb;
    vec2 refraction = (drop.rg - 0.5) * 2.0 * 0.04 * _Params.y;
    vec3 seen = texture(_SrcTex, vUv - refraction).rgb * (0.9 + 0.25 * drop.g);
    fragColor = vec4(seen, clamp(drop.b * _Params.x, 0.0, 1.0));
}
