#pragma once
// What a weapon can hurt, found on the collider it hits or on one of that collider's parents, so
// the weapons need not know what zombies (or anything later) are made of.
class IDamageable {
public:
    virtual void TakeDamage(int damage) = 0;

protected:
    ~IDamageable() = default;
};
