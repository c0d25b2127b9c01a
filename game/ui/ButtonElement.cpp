/*
 * Fills one HUD icon with its name, picture and label visibility, skipping any part that is not
 * set; the count's text is left to others.
 */
#include "game/ui/ButtonElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ButtonElement::Init(const std::string& weaponText, const std::string& weaponSprite, bool isneedText, bool isneedCount) {
    nameButton = weaponText;
    if (auto* t = textMesh.Get()) {
        t->text = weaponText;
        t->gameObject().SetActive(isneedText);
    }
    if (auto* image = weaponImage.Get()) image->sprite = weaponSprite;
    if (auto* c = count.Get()) c->gameObject().SetActive(isneedCount);
}
