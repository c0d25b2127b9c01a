#pragma once
// A row of the shop window: cards side by side, and placeholders where the goods ran out.
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

#include <memory>

struct Good;
class Card;

class Line final : public hf::Component {
public:
    static constexpr float CardWidth = 240.f;  // canvas units from one place to the next

    int maxcapacity = 4;
    int curCaracity = 0;  // places filled
    const hf::Template* card = nullptr;
    const hf::Template* emptyCard = nullptr;

    // Both do nothing once the row is full.
    Card* AddCard(std::shared_ptr<Good> good);
    void AddEmpty();

private:
    hf::GameObject* Place(const hf::Template* prototype);
};
