#pragma once
// Linear 0..1 colour with alpha, shared by widgets, mesh renderers, lights and render settings.
namespace hf {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

}  // namespace hf
