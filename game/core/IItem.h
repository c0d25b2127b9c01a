#pragma once
// What the player's pickup volume does with anything it can take: vegetables, weapons and
// ammunition, money and keys.
class IItem {
public:
    virtual ~IItem() = default;
    virtual void TakeItem(bool isSound) = 0;
    virtual void DropItem() = 0;
    // Shows and hides the highlight of the current pickup candidate.
    virtual void Indicate() = 0;
    virtual void StopIndicate() = 0;
};
