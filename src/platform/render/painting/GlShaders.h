/*
 * Holds the GLSL 1.20 sources for drawing quads and for blurring. The vertex stage hands its
 * attributes on unchanged, so that either fragment shader can follow it: Quads reads all of them,
 * Blur only the texture coordinates in place.xy. SoftwarePainter.cpp repeats the arithmetic of
 * Quads on the processor, so a change to one has to be made in the other too, or the two paint
 * differently.
 */
#pragma once

namespace Platform::GlShaders {

// Pixels from 0 to screen become -1 to 1: on a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 =
// -0.5.
constexpr const char* Vertex = R"(#version 120
uniform vec2 screen;
attribute vec2 aPosition;
attribute vec4 aPlace, aTint, aRadii, aOutline, aWash;
attribute vec2 aColoring;
varying vec4 place, tint, radii, outline, wash;
varying vec2 coloring;

void main() {
    place = aPlace; tint = aTint; radii = aRadii; outline = aOutline; wash = aWash; coloring = aColoring;
    gl_Position = vec4(aPosition / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// place: uv, local. outline: half size, softness, band. coloring: saturation, textured. mask: centre, half size.
constexpr const char* Quads = R"(#version 120
uniform sampler2D picture;
uniform vec4 mask;
uniform float maskRadius;
varying vec4 place, tint, radii, outline, wash;
varying vec2 coloring;

float distanceToBox(vec2 point, vec2 halfSize, float radius) {
    vec2 past = abs(point) - halfSize + radius;
    return length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - radius;
}

float inside(float distance) {
    float amount = clamp(0.5 - distance / outline.z, 0.0, 1.0);
    return outline.z > 1.001 ? amount * amount * (3.0 - 2.0 * amount) : amount;
}

float coverage(vec2 point) {
    float radius = point.y > 0.0 ? (point.x > 0.0 ? radii.y : radii.x) : (point.x > 0.0 ? radii.z : radii.w);
    float distance = distanceToBox(point, outline.xy, radius);
    if (outline.w < 0.0) return 1.0 - inside(distance);
    return outline.w > 0.0 ? inside(distance) - inside(distance + outline.w) : inside(distance);
}

void main() {
    vec4 color = tint * mix(vec4(1.0), texture2D(picture, place.xy), coloring.y);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(vec3(grey), color.rgb, coloring.x) * (1.0 - wash.a) + wash.rgb * color.a;
    if (outline.z > 0.0) color *= coverage(place.zw);
    if (maskRadius > 0.0) color *= clamp(0.5 - distanceToBox(gl_FragCoord.xy - mask.xy, mask.zw, maskRadius), 0.0, 1.0);
    gl_FragColor = color;
})";

// Blurs along stride only, so blurring both ways takes two passes. Each sample's alpha is replaced
// by 1, so sum.a adds up the weights, and the division keeps an even colour as it was. The
// deviation must not be 0.
constexpr const char* Blur = R"(#version 120
uniform sampler2D picture;
uniform vec2 stride;
uniform float deviation, reach;
varying vec4 place;

void main() {
    vec4 sum = vec4(0.0);
    for (float tap = -reach; tap <= reach; ++tap) {
        sum += vec4(texture2D(picture, place.xy + stride * tap).rgb, 1.0) * exp(-tap * tap / (2.0 * deviation * deviation));
    }
    gl_FragColor = sum / sum.a;
})";

} // namespace Platform::GlShaders
