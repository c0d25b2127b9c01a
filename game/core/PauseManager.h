#pragma once
// Pausing is a time scale of 0; the scale before the pause comes back on resume.
class PauseManager {
public:
    ~PauseManager();
    void Pause(bool isPause);
    bool IsPause() const;
    float prevScale() const { return _prevScale; }

private:
    float _prevScale = 1.f;
};
