#pragma once
// The farm's beds, found among its children; a bed's place in that order is its save index.
// The whole farm regrows on every save (each morning), the beds close at night and reopen when
// the night's wave is destroyed. Saved as which beds are bought.
#include "engine/core/DebugRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/core/Saver.h"
#include "game/core/pool/Singleton.h"

#include <string>
#include <vector>

namespace hf {
class AudioSource;
}
class GardenBed;

class GardenManager final : public Saver, public SingleInstance<GardenManager> {
public:
    static std::string Key(int index) { return "gardenBeds" + std::to_string(index); }

    std::vector<hf::Handle<GardenBed>> gardenBeds;
    std::string _plantClip;
    hf::Handle<hf::AudioSource> _audioSource;
    hf::Event<> OnGrownUp{"GardenManager.OnGrownUp"};

    void PlantBed(GardenBed* bed);
    void Regenerate();
    void GardenUnavalable(int night);
    void GardenAvailable(int day);
    void GardenAvailable();

    void Save() override;
    void Load() override;
    void DeleteSave() override;

    void Inject(hf::Services& services) override;
    void Awake() override;
    void Start() override;

private:
    void OnDestroyed() override;
    void PlaySound();
    hf::Services* services_ = nullptr;
    hf::Subscription buySub_, saveSub_, nightSub_, daySub_, waveSub_;
    hf::DebugState state_;
};
