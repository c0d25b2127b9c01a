#pragma once
// Base of every persistent component: it answers the save coordinator's broadcasts with its own
// keys. The subscriptions are members, so a destroyed Saver is never called again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Saver : public hf::Component {
public:
    virtual void Save() {}
    virtual void Load() {}
    virtual void DeleteSave() {}

    // Subscribes every time the component is enabled; subscribing again replaces the earlier
    // subscription, so one broadcast reaches each Saver once.
    void OnEnable() final;
    void OnDestroy() final;

protected:
    virtual void OnEnabled() {}
    virtual void OnDestroyed() {}

private:
    hf::Subscription saveSub_, loadSub_, deleteSub_;
};
