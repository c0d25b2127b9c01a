/*
 * Builds each widget the same way: a new game object in the scene, one widget component on it,
 * then its fields. The returned pointer lets the caller go on setting it up, as WeaponButtons does
 * with an icon's colour and font size.
 */
#include "game/ui/WidgetBuilders.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Widgets {

hf::Canvas* MakeCanvas(hf::Scene& scene, const std::string& name, int sortOrder) {
    auto* c = scene.CreateGameObject(name)->AddComponent<hf::Canvas>();
    c->sortOrder = sortOrder;
    return c;
}

hf::Text* MakeText(hf::Scene& scene, hf::Transform& parent, const std::string& name, const std::string& text,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize) {
    auto* t = scene.CreateGameObject(name, &parent)->AddComponent<hf::Text>();
    t->Place(anchor, position, size);
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

hf::Button* MakeButton(hf::Scene& scene, hf::Transform& parent, const std::string& id, const std::string& label,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* b = scene.CreateGameObject(id, &parent)->AddComponent<hf::Button>();
    // One string serves as both the object's name and the button's id.
    b->id = id;
    b->label = label;
    b->Place(anchor, position, size);
    return b;
}

hf::Panel* MakePanel(hf::Scene& scene, hf::Transform& parent, const std::string& name, hf::Color color) {
    auto* p = scene.CreateGameObject(name, &parent)->AddComponent<hf::Panel>();
    // The caller gives no anchor or size, unlike for a text or a button, because the panel is
    // stretched.
    p->Stretch();
    p->color = color;
    return p;
}

}  // namespace Widgets
