#shader Sample/Sky
#property _CloudCover 0.45
#include "./Atmosphere.glsl"

#pass
uniform float _CloudCover;
varying vec3 vRay;

#vertex
void main() {
    vRay = ViewRay();
    gl_Position = FullScreenPosition();
}

#fragment
vec3 WithClouds(vec3 sky, vec3 ray) {
    vec2 place = ray.xz / (ray.y + 0.18) * 1.7 + _Time.x * vec2(0.3, 0.1);
    mat2 finer = mat2(1.7, 1.2, -1.2, 1.7);
    vec3 cloud = Noise(place) * 0.52;
    cloud += Noise(place = finer * place) * 0.27;
    cloud += Noise(place = finer * place) * 0.14;
    cloud += Noise(finer * place) * 0.07;

    float density = cloud.x + _CloudCover - 1.0;
    vec3 color = mix(vec3(1.0), mix(_HorizonColor, _ZenithColor, 0.16), smoothstep(0.08, 0.36, density));
    return mix(sky, color, 0.92 * smoothstep(0.0, 0.2, density) * smoothstep(0.0, 0.16, ray.y));
}

void main() {
    vec3 ray = normalize(vRay);
    vec3 color = ClearSky(ray);
    if (ray.y > 0.0) {
        color += _LightColor * smoothstep(0.9993, 0.9998, dot(ray, _LightDirection));
        color = WithClouds(color, ray);
    } else {
        // What shows through the sea.
        color = mix(color, _DeepColor, smoothstep(0.01, 0.12, -ray.y));
    }
    fragColor = vec4(color, 1.0);
}
