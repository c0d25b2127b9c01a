/*
 * Wires the back button in Awake to load the farm scene through the current runtime.
 */
#include "game/ui/MenuManagerLeaders.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/SceneNames.h"

void MenuManagerLeaders::Awake() {
    if (auto* b = backButton.Get())
        backSub_ = b->onClick.Subscribe([] { hf::Runtime::Current()->scenes().LoadScene(Scenes::Farm); });
}
