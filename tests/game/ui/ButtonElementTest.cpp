/*
 * Checks how an icon's Init fills in its name, picture and two labels, over the four combinations
 * of label flags. Each case gets a fresh runtime with a one-row scene, so nothing switched off in
 * one case carries into the next.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonElement.h"

#include <gtest/gtest.h>

namespace {

TEST(ButtonElement, InitNamesTheIconAndShowsOnlyTheLabelsItsRowAsksFor) {
    const struct {
        bool text, count;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << c.text << ", count " << c.count);
        hf::Runtime rt;
        ButtonElement* icon = nullptr;
        // The builder fills icon by reference; it stays null until the scene has been built, so
        // Init must come after the load.
        rt.scenes().Register("Row", {[&](hf::Scene& s) {
                                 auto* o = s.CreateGameObject("Icon");
                                 icon = o->AddComponent<ButtonElement>();
                                 icon->weaponButton = o->AddComponent<hf::Button>();
                                 // Picture and labels sit on child objects, so hiding a label's
                                 // object leaves the icon and its button active.
                                 icon->weaponImage = s.CreateGameObject("Picture", &o->transform())->AddComponent<hf::Image>();
                                 icon->textMesh = s.CreateGameObject("Name", &o->transform())->AddComponent<hf::Text>();
                                 icon->count = s.CreateGameObject("Count", &o->transform())->AddComponent<hf::Text>();
                             }});
        rt.scenes().LoadScene("Row");
        // A frame of zero length runs the scene without letting time pass.
        rt.Frame(0.f);
        icon->Init("Uzi", "uziSprite", c.text, c.count);
        EXPECT_EQ(icon->nameButton, "Uzi");
        EXPECT_EQ(icon->textMesh->text, "Uzi") << "named also when the label is hidden";
        EXPECT_EQ(icon->weaponImage->sprite, "uziSprite");
        EXPECT_EQ(icon->textMesh->gameObject().activeSelf(), c.text);
        EXPECT_EQ(icon->count->gameObject().activeSelf(), c.count);
    }
}

}  // namespace
