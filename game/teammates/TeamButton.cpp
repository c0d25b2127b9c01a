#include "game/teammates/TeamButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/teammates/Teammate.h"

void TeamButton::Init(Teammate* mate) {
    teammate = mate;
    if (!mate) return;
    if (auto* face = faceimage.Get()) face->color = mate->mateData.teammateSprite;
    // One face per hired hand: each needs its own id to be reached.
    if (auto* b = gameObject().GetComponent<hf::Button>()) b->id = "TeamButton." + mate->mateData.employeeName;
}
