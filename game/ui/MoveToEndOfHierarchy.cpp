/*
 * Moves the element last in both Start and Update, so a sibling added later is overtaken at the
 * next update.
 */
#include "game/ui/MoveToEndOfHierarchy.h"

#include "engine/core/Transform.h"

void MoveToEndOfHierarchy::Start() { transform().SetAsLastSibling(); }

void MoveToEndOfHierarchy::Update() { transform().SetAsLastSibling(); }
