/*
 * Shows the privacy policy prompt and lets a caller wait for the Play button. Build lays out a
 * full-screen shade, a card, its texts and two buttons, then stores handles to the parts in the
 * component on the root. The policy button opens the policy's address, and a notice on the card
 * gives that address when opening fails. Nothing here records the acceptance or closes the window;
 * that is left to whoever awaits the click.
 */
#include "game/ui/LicenseAgreementWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/OperatingSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

// `_playBtn` must be set before this is called, as it is used without a check. The result is meant
// to be awaited in a routine.
hf::WaitForEvent<> LicenseAgreementWindow::AwaitPlayClick() { return hf::WaitForEvent<>(_playBtn->onClick); }

// Both handles have to be set by the time this runs: an empty button handle means no subscription,
// and the policy button would then do nothing.
void LicenseAgreementWindow::Awake() {
    if (auto* notice = _policyNotice.Get()) notice->gameObject().SetActive(false);
    if (auto* b = _privacyPolicyBtn.Get()) policySub_ = b->onClick.Subscribe([this] { OpenPrivacyPolicy(); });
}

void LicenseAgreementWindow::OpenPrivacyPolicy() {
    const bool opened = hf::OperatingSystem::OpenUrl(_privacyPolicyUrl);
    auto* notice = _policyNotice.Get();
    if (!notice) return;
    // The text is written on every click but shown only on failure, so a later click that succeeds
    // hides an earlier notice.
    notice->text = "No browser could be opened. The policy is at " + _privacyPolicyUrl;
    notice->gameObject().SetActive(!opened);
}

hf::GameObject* LicenseAgreementWindow::Build(hf::Scene& scene, hf::Transform* parent, const AppData& app) {
    auto* root = scene.CreateGameObject("LicenseAgreementWindow", parent);
    auto* shade = root->AddComponent<hf::Panel>();
    shade->Stretch();
    shade->color = {0.02f, 0.04f, 0.03f, 0.85f};
    // The shade covers the whole parent and takes the pointer, so the interface under it cannot be
    // clicked while the prompt is up.
    shade->blocksPointer = true;

    auto* card = scene.CreateGameObject("Card", &root->transform())->AddComponent<hf::Panel>();
    card->Place({0.5f, 0.5f}, {0.f, 0.f}, {760.f, 460.f});
    card->color = {0.93f, 0.89f, 0.78f, 1.f};

    auto text = [&](const char* name, const std::string& value, float y, float size, hf::Color color) {
        auto* t = scene.CreateGameObject(name, &card->transform())->AddComponent<hf::Text>();
        // The box height follows the font size: 40 gives 64 units, 24 gives 38.4.
        t->Place({0.5f, 0.5f}, {0.f, y}, {700.f, size * 1.6f});
        t->text = value;
        t->fontSize = size;
        t->color = color;
        return t;
    };
    text("Title", "Welcome to " + app.gameTitle, 170.f, 40.f, {0.18f, 0.25f, 0.12f, 1.f})->id = "LicenseAgreementWindow.title";
    text("Body1", "Before you start farming, please read and accept", 80.f, 24.f, {0.2f, 0.2f, 0.2f, 1.f});
    text("Body2", "our privacy policy. Press Play to accept it.", 45.f, 24.f, {0.2f, 0.2f, 0.2f, 1.f});

    auto button = [&](const char* name, const char* id, const char* label, glm::vec2 pos, glm::vec2 size, hf::Color color) {
        auto* b = scene.CreateGameObject(name, &card->transform())->AddComponent<hf::Button>();
        b->id = id;
        b->label = label;
        b->Place({0.5f, 0.5f}, pos, size);
        b->color = color;
        return b;
    };
    // The notice fits between the buttons: it spans about -70 to -98, while the policy button ends
    // at -60 and Play begins at -105. A larger font or a second line would run into them.
    auto* notice = text("PolicyNotice", "", -84.f, 18.f, {0.62f, 0.12f, 0.08f, 1.f});
    notice->id = "LicenseAgreementWindow._policyNotice";
    auto* policy = button("PrivacyPolicyButton", "LicenseAgreementWindow._privacyPolicyBtn", "Privacy policy", {0.f, -32.f},
                          {320.f, 56.f}, {0.35f, 0.42f, 0.55f, 1.f});
    auto* play = button("PlayButton", "LicenseAgreementWindow._playBtn", "Play", {0.f, -150.f}, {360.f, 90.f},
                        {0.22f, 0.55f, 0.2f, 1.f});
    play->fontSize = 40.f;

    auto* window = root->AddComponent<LicenseAgreementWindow>();
    window->_playBtn = play;
    window->_privacyPolicyBtn = policy;
    // The address is kept in the component because it is needed later, at each click on the policy
    // button.
    window->_privacyPolicyUrl = app.privacyPolicyUrl;
    window->_policyNotice = notice;
    return root;
}
