/*
 * Declares functions that each create one game object with one widget on it and return that widget
 * for further set-up.
 */
#pragma once
// Small widget builders the scenes and windows share.
#include "engine/core/Scene.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>
#include <string>

namespace hf {
// Only declared here, so a caller that touches the returned widget must include that widget's own
// header.
class Canvas;
class Text;
class Button;
class Panel;
}  // namespace hf

namespace Widgets {

hf::Canvas* MakeCanvas(hf::Scene& scene, const std::string& name, int sortOrder);
hf::Text* MakeText(hf::Scene& scene, hf::Transform& parent, const std::string& name, const std::string& text,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize);
hf::Button* MakeButton(hf::Scene& scene, hf::Transform& parent, const std::string& id, const std::string& label,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
hf::Panel* MakePanel(hf::Scene& scene, hf::Transform& parent, const std::string& name, hf::Color color);

}  // namespace Widgets
