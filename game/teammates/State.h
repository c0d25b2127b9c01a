#pragma once
// One state of a teammate's behaviour. The character keeps one template of each state and enters
// a fresh copy of it every time, so a state starts from its template's values; a state holds only
// plain values, and whatever it listens to is held for it by the character.
#include <memory>

class Character;

class State {
public:
    virtual ~State() = default;
    Character* character = nullptr;

    virtual std::unique_ptr<State> Clone() const = 0;
    virtual const char* Name() const = 0;
    virtual void Init() {}
    virtual void DeInit() {}
    virtual void Run() {}
};

// The copy every concrete state makes of itself.
template <typename Self>
class StateOf : public State {
public:
    std::unique_ptr<State> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};
