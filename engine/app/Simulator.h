#pragma once
// `harrowfield sim`: the real game without a window, driven by a script, reporting JSON lines.
// The output depends only on the script, seed, store and content.
#include "engine/app/SimCommand.h"
#include "engine/core/Log.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace hf {

class Application;
class Game;
class PreferenceStore;

class Simulator final : private LogSink {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // `startupNotice`, when set, is logged as the run's first line (a damaged store moved aside)
    // and handed to the first application run, which shows it; a relaunch does not repeat it.
    Simulator(Game& game, PreferenceStore& store, std::uint32_t seed, std::ostream& out, const std::string& startupNotice = {});
    ~Simulator() override;

    // Runs a whole script: 0 when it ran to its end, 2 when it is malformed (nothing runs then).
    int RunScript(std::istream& script, std::ostream& err);
    // Reads commands as they arrive and flushes after each (a `repeat` block once its `end` has
    // arrived); 2 at the first malformed line.
    int RunInteractive(std::istream& in, std::ostream& err);

    // One command; errors that stop nothing become `error` lines.
    void Execute(const SimCommand& cmd);
    void Frames(std::int64_t count);
    Application& app() { return *app_; }
    // Called after every frame, once the script's one-frame input has been let go, so a front end
    // can tend its window between frames without its own events reaching the game.
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

private:
    void Write(LogLevel level, std::string_view text) override;
    void Emit(const char* type, nlohmann::ordered_json fields);
    void Error(int line, const std::string& text);
    void Launch();
    void Shutdown();
    void Click(const SimCommand& cmd);
    void Dump(const std::string& what);
    void ApplyTrace();
    // The path of the first NaN or infinity in a dump, or empty.
    static std::string FirstNonFinite(const nlohmann::ordered_json& node, const std::string& path);
    // The centre of the collider of the live, hittable object with `tag` nearest the main camera.
    std::optional<glm::vec3> NearestTagged(const std::string& tag) const;

    Game& game_;
    PreferenceStore& store_;
    std::uint32_t seed_;
    std::ostream& out_;
    std::string startupNotice_;
    std::unique_ptr<Application> app_;
    struct RunHooks;
    std::unique_ptr<RunHooks> hooks_;
    std::int64_t frame_ = 0;
    bool trace_ = false;
    bool adsReady_ = true;
    std::string untilName_;
    bool untilSeen_ = false;
    std::vector<std::string> releaseKeys_;
    std::vector<std::string> releaseButtons_;
    std::function<void()> frameHook_;
};

}  // namespace hf
