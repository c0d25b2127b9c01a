#pragma once
// What the look-at ray tells the object it rests on: true every frame it is looked at, false once
// when the look moves off it. Placeable objects answer it.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual void OnRaycastHit(bool isHit) = 0;
};
