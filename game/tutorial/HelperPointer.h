#pragma once
// A link in a chain of world pointers: when the player walks into its zone, its own pointer goes
// and the next one appears, with the compass on it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TutorialPointer;

class HelperPointer final : public hf::Component {
public:
    hf::Handle<TutorialPointer> pointer;
    hf::Handle<TutorialPointer> nextitemPointer;

    void Hide();

    void OnTriggerEnter(hf::Collider& other) override;
    // Someone standing in the zone when its pointer appears passes on the next frame.
    void OnTriggerStay(hf::Collider& other) override;

private:
    void Pass(hf::Collider& other);
};
