#pragma once
// The player's hand points: where a taken object flies to, where an object hovers in front of the
// camera while held, and the parents of a held weapon, chainsaw and flamethrower.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/GameObject.h"
#include "game/core/pool/Singleton.h"

class PointOfTake final : public hf::Component, public SingleInstance<PointOfTake> {
public:
    hf::Handle<hf::GameObject> point1, point2, weaponPoint, chainSawPoint, flameTrowerPoint;

    void Awake() override { Take(this); }
    void OnDestroy() override { Release(this); }
};
