#include "game/teammates/TeamButton.h"

#include "engine/ui/Image.h"
#include "game/teammates/Teammate.h"

void TeamButton::Init(Teammate* mate) {
    teammate = mate;
    if (auto* face = faceimage.Get(); face && mate) face->color = mate->mateData.teammateSprite;
}
