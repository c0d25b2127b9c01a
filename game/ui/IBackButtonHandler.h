#pragma once
// A window that answers the back button (Esc, a gamepad's Start) itself instead of just closing.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void HandleBackButton() = 0;
};
