#shader Engine/Sky
#property _ZenithColor #3A76C8
#property _HorizonColor #C4DCEC
#property _GroundColor #5C6670

#pass
uniform vec3 _ZenithColor, _HorizonColor, _GroundColor;
varying vec3 vRay;

#vertex
void main() {
    vRay = ViewRay();
    gl_Position = FullScreenPosition();
}

#fragment
void main() {
    vec3 ray = normalize(vRay);
    vec3 color = mix(ray.y > 0.0 ? _ZenithColor : _GroundColor, _HorizonColor, exp(-5.0 * abs(ray.y)));
    float sun = smoothstep(0.9990, 0.9995, dot(ray, _LightDirection));
    fragColor = vec4(color + _LightColor * sun, 1.0);
}
