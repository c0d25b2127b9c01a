#include "game/survival/PlayerTransporter.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerInstance.h"
#include "game/player/TPSController.h"

namespace Managers {

void PlayerTransporter::MovePlayerToSurvivalMode() {
    auto* player = _player.Get();
    auto* point = _survivalModeStartPoint.Get();
    if (!player || !point) return;
    const hf::Transform& at = point->transform();
    auto* tps = _tpsController.Get();
    if (tps) tps->isStopped = true;
    player->Teleport(at.position(), at.eulerAngles().y);
    // The view looks the way the start point faces, into the forest.
    if (tps) tps->Face(at.position() + at.forward() * LookAhead + glm::vec3(0.f, EyeHeight, 0.f));
    // A second acceptance restarts the hold rather than ending it early.
    if (resume_) StopRoutine(resume_);
    resume_ = StartRoutine(ResumeMovement());
}

hf::Routine PlayerTransporter::ResumeMovement() {
    co_await hf::WaitRealtime(ResumeDelay);
    resume_ = 0;
    if (auto* tps = _tpsController.Get()) tps->isStopped = false;
}

}  // namespace Managers
