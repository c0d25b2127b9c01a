#pragma once
// A live scene in a runtime with a headless audio system, and clips of known samples.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <memory>
#include <vector>

namespace hf::test {

inline std::shared_ptr<AudioClip> ConstantClip(float value, float seconds, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "constant";
    clip->frequency = frequency;
    clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(frequency)), value);
    return clip;
}

struct AudioWorld {
    // Made before the runtime, so sources still find it while the runtime unloads their scene.
    AudioSystem audio;
    Runtime rt;
    Scene* scene = nullptr;

    explicit AudioWorld(AudioOutput output = AudioOutput::Headless) : audio(output, 48000) {
        rt.AddSystem(&audio);
        rt.scenes().Register("T", {[](Scene&) {}});
        rt.scenes().LoadScene("T");
        rt.scenes().EndOfFrame();
        scene = rt.scenes().ActiveScene();
    }

    AudioSource* Source(std::shared_ptr<const AudioClip> clip, glm::vec3 at = glm::vec3(0.f)) {
        auto* o = scene->CreateGameObject("Source");
        o->transform().localPosition = at;
        auto* s = o->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.f / 60.f);
    }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        audio.mixer().Mix(out.data(), frames);
        return out;
    }
};

}  // namespace hf::test
