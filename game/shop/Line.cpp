/*
 * Fills a shop row from left to right, with cards and placeholders both taking their position from
 * the number of places already filled.
 */
#include "game/shop/Line.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/shop/Card.h"

#include <utility>

hf::GameObject* Line::Place(const hf::Template* prototype) {
    if (!prototype || curCaracity >= maxcapacity) return nullptr;
    auto* o = hf::Resources::Instantiate(*prototype, gameObject().scene(), &transform());
    // Centres the row on its parent: four places give x = -360, -120, 120 and 360.
    const float x = (static_cast<float>(curCaracity) - (static_cast<float>(maxcapacity) - 1.f) * 0.5f) * CardWidth;
    if (auto* w = o->GetComponent<hf::Widget>()) w->layout.anchoredPosition.x = x;
    ++curCaracity;
    return o;
}

Card* Line::AddCard(std::shared_ptr<Good> good) {
    auto* o = Place(card);
    auto* c = o ? o->GetComponent<Card>() : nullptr;
    if (c) c->Setup(std::move(good));
    return c;
}

void Line::AddEmpty() { Place(emptyCard); }
