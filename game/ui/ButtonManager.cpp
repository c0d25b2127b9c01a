/*
 * Listens for tab clicks and updates the marks of the listed tabs; a tab outside the list, or
 * null, clears them all.
 */
#include "game/ui/ButtonManager.h"

#include "engine/core/GameObject.h"
#include "game/ui/MarkButton.h"

void ButtonManager::Awake() {
    markSub_ = MarkButton::onClickMark.Subscribe([this](MarkButton* tab) { Show(tab); });
}

void ButtonManager::Show(MarkButton* tab) {
    for (auto& handle : buttons)
        if (auto* b = handle.Get())
            if (auto* mark = b->mark.Get()) mark->SetActive(b == tab);
}
