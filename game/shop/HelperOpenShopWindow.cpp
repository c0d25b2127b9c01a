/*
 * Asks the UI manager to open the shop when a collider tagged "Player" enters the trigger.
 */
#include "game/shop/HelperOpenShopWindow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ui/UIManager.h"

void HelperOpenShopWindow::OnTriggerEnter(hf::Collider& other) {
    if (other.gameObject().tag != "Player") return;
    if (auto* ui = _uiManager.Get()) ui->OpenShop();
}
