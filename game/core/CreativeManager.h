#pragma once
// Presentation settings of the farm scene: ads allowed, blood overlay, blood colour. Not saved:
// every load of the farm starts from the defaults.
#include "engine/core/Component.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Widget.h"
#include "game/core/pool/Singleton.h"

namespace Managers {

class CreativeManager final : public hf::Component, public SingleInstance<CreativeManager> {
public:
    static constexpr int MoneyValue = 1000;

    hf::Color _redBloodColor, _greenBloodColor;  // from the content, set by the scene
    bool AdEnabled = true;
    bool BloodSpatterIsOn = true;

    hf::Color ColorBlood() const { return _isGreen ? _greenBloodColor : _redBloodColor; }
    void SwitchBloodColor(bool isGreen) { _isGreen = isGreen; }
    void HandleAdState(bool isEnabled) { AdEnabled = isEnabled; }
    void BloodSpatterState(bool isOn) { BloodSpatterIsOn = isOn; }
    void GetMoney();
    hf::Event<int> onGetMoney;  // unnamed: the scene passes the grant to the money manager

    void Awake() override;
    void OnDestroy() override;

private:
    bool _isGreen = false;
    hf::DebugState state_;
    hf::DevCommand getMoneyCommand_;
};

}  // namespace Managers
