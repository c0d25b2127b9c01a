/*
 * Plays script commands against a headless application and reports what happens as one JSON object
 * per output line. RunScript and RunInteractive read commands and pass them to Execute, which
 * changes input, storage or platform state at once and lets time pass through Frames. Scene
 * changes, analytics, ads, log lines and traced events arrive through callbacks and leave through
 * Emit, which also watches for the name an until is waiting for. Launch and Shutdown bracket one
 * application run, so a relaunch replaces the application while the store, the frame count and the
 * trace setting carry on.
 */
#include "engine/app/Simulator.h"

#include "engine/app/Application.h"
#include "engine/core/DebugRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/OperatingSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiSystem.h"

#include <cctype>
#include <cmath>
#include <iostream>
#include <utility>

namespace hf {

// What is tied to a single run: the subscriptions that feed the output and the platform commands
// scripts can invoke. Launch creates a fresh set and Shutdown drops it.
struct Simulator::RunHooks {
    Subscription sceneChanged;
    Subscription analytics;
    Subscription ads;
    std::vector<DevCommand> platform;
};

// The platform flags are set before Launch, so the game already sees them in Boot. The sink is
// added ahead of the warning to let the startup notice show up in the output as a log line.
Simulator::Simulator(Game& game, PreferenceStore& store, std::uint32_t seed, std::ostream& out,
                     const std::string& startupNotice)
    : game_(game), store_(store), seed_(seed), out_(out), startupNotice_(startupNotice) {
    OperatingSystem::SetHeadless(true);
    OperatingSystem::SetReachable(true);
    AdService::SetReady(true);
    Log::SetStderrEnabled(false);
    Log::AddSink(this);
    if (!startupNotice.empty()) Log::Warning(startupNotice);
    Launch();
}

// The run ends while the log sink is still attached, so messages logged during teardown are not
// lost. The trace sink and the log sink both refer to this object and have to go before it does.
Simulator::~Simulator() {
    Shutdown();
    EventTrace::sink = nullptr;
    Log::RemoveSink(this);
    Log::SetStderrEnabled(true);
}

void Simulator::Launch() {
    hooks_ = std::make_unique<RunHooks>();
    // Installed before the application exists, so that events raised during Boot and the entry
    // scene load are traced as well.
    ApplyTrace();
    Application::Options options;
    // The notice goes to the first run alone; exchange empties it, and a relaunch starts without
    // one.
    options.startupNotice = std::exchange(startupNotice_, {});
    app_ = std::make_unique<Application>(game_, store_, seed_, options);
    // The entry scene was loaded inside the Application constructor, before anything could
    // subscribe, so its line is written by hand here.
    if (auto* scene = app_->runtime().scenes().ActiveScene()) Emit("scene", {{"name", scene->name()}});
    hooks_->sceneChanged =
        app_->runtime().scenes().onActiveSceneChanged.Subscribe([this](const std::string& name) { Emit("scene", {{"name", name}}); });
    hooks_->analytics = AnalyticsLog::onReported.Subscribe([this](const AnalyticsRecord& r) {
        nlohmann::ordered_json fields{{"service", r.service}, {"name", r.name}};
        if (r.service == "custom") fields["params"] = r.params;
        Emit("analytics", std::move(fields));
    });
    hooks_->ads = AdService::onAdEvent.Subscribe([this](AdKind kind, AdEvent event) {
        auto lower = [](std::string_view name) {
            std::string s(name);
            for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        };
        Emit("ad", {{"kind", lower(EnumName(kind))}, {"event", lower(EnumName(event))}});
    });
    auto& platform = hooks_->platform;
    platform.emplace_back("os.pause", DevCommand::NoArgs([] { OperatingSystem::onApplicationPause.Raise(true); }));
    platform.emplace_back("os.resume", DevCommand::NoArgs([] { OperatingSystem::onApplicationPause.Raise(false); }));
    platform.emplace_back("os.lowmemory", DevCommand::NoArgs([] { OperatingSystem::onLowMemory.Raise(); }));
    platform.emplace_back("os.offline", DevCommand::NoArgs([] { OperatingSystem::SetReachable(false); }));
    platform.emplace_back("os.online", [](const std::vector<CommandArg>& args, std::string&) {
        // No argument means wifi. The word "true" also ends up as a local network, since just
        // "false" and "mobile" are singled out.
        const std::string kind = args.empty() ? "wifi" : std::get<std::string>(args[0]);
        OperatingSystem::SetReachability(kind == "false"    ? NetworkReachability::NotReachable
                                         : kind == "mobile" ? NetworkReachability::ViaCarrierDataNetwork
                                                            : NetworkReachability::ViaLocalAreaNetwork);
        return true;
    });
    platform.emplace_back("ads.ready", [](const std::vector<CommandArg>& args, std::string& error) {
        bool ready;
        if (!ArgBool(args, 0, ready, error)) return false;
        AdService::SetReady(ready);
        return true;
    });
}

// The subscriptions end first, so what the application raises while it is being destroyed does not
// reach the output through them. The remaining hooks are released after the application.
void Simulator::Shutdown() {
    if (hooks_) {
        hooks_->sceneChanged.Reset();
        hooks_->analytics.Reset();
        hooks_->ads.Reset();
    }
    app_.reset();
    hooks_.reset();
    releaseKeys_.clear();
    releaseButtons_.clear();
}

// The sink depends on both trace_ and untilName_, so this must be called again whenever either
// changes. With trace on, one sink serves both purposes, because Emit does the matching for until.
void Simulator::ApplyTrace() {
    if (!trace_) {
        // Without trace only an `until` listens, for its one event, and prints nothing.
        if (untilName_.empty()) EventTrace::sink = nullptr;
        else EventTrace::sink = [this](const char* name, const std::vector<TraceValue>&) { untilSeen_ |= untilName_ == name; };
        return;
    }
    EventTrace::sink = [this](const char* name, const std::vector<TraceValue>& args) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (auto& a : args) {
            // An argument without a value becomes a JSON null, which keeps the later arguments at
            // their positions.
            std::visit(
                [&](auto&& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, std::monostate>) list.push_back(nullptr);
                    else list.push_back(v);
                },
                a);
        }
        Emit("event", {{"name", name}, {"args", std::move(list)}});
    };
}

void Simulator::Write(LogLevel level, std::string_view text) {
    Emit("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}});
}

// Puts frame, time and type ahead of the fields, with time derived from the frame count and
// rounded to a millionth of a second. Bytes that are not valid UTF-8 are replaced, where dump
// would by default throw.
void Simulator::Emit(const char* type, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line;
    line["frame"] = frame_;
    line["time"] = std::round(static_cast<double>(frame_) * kFrame * 1e6) / 1e6;
    line["type"] = type;
    for (auto& [k, v] : fields.items()) line[k] = v;
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // An until is met by a line whose name equals the awaited one, be it a scene, an analytics
    // record or a traced event, or by a log line that contains it anywhere in its text. Ad lines
    // carry kind and event but no name, so they do not count.
    if (!untilName_.empty() && !untilSeen_) {
        const std::string t = type;
        if (fields.contains("name") && fields["name"].is_string() && fields["name"].get<std::string>() == untilName_)
            untilSeen_ = true;
        if (t == "log" && fields["text"].get<std::string>().find(untilName_) != std::string::npos) untilSeen_ = true;
    }
}

// For commands that fail while running; the line is the script line they were read from, and the
// script goes on.
void Simulator::Error(int line, const std::string& text) { Emit("error", {{"line", line}, {"text", text}}); }

// Steps the application by a fixed kFrame, independent of real time. With a count of 0 nothing
// advances, so a tap queued before "run 0" stays pressed until a later command runs a frame.
void Simulator::Frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        // Raised before the step, so that lines written during a frame carry that frame's number.
        ++frame_;
        app_->Frame(static_cast<float>(kFrame));
        // Edges and look drags last one frame; taps release after the frame that saw them.
        Input::BeginFrame();
        for (auto& k : releaseKeys_) Input::SetKey(*KeyFromName(k), false);
        for (auto& b : releaseButtons_) Input::SetButton(b, false);
        releaseKeys_.clear();
        releaseButtons_.clear();
        if (frameHook_) frameHook_();
        // Tested at the end of the loop body, so the frame that satisfied an until is still
        // completed, with its releases and the frame hook.
        if (!untilName_.empty() && untilSeen_) return;
    }
}

// Relies on ParseSimCommand for the number and form of the arguments and indexes them unchecked.
// Failures that show up only at run time become error lines and do not stop the script.
void Simulator::Execute(const SimCommand& cmd) {
    const auto& v = cmd.verb;
    const auto& w = cmd.words;
    const auto& n = cmd.numbers;
    // Rounds to the nearest frame, as CostOf does: 0.01 s is 0.6 frames and runs 1, while 0.008 s
    // is 0.48 and runs none.
    auto framesFor = [](double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 60.0)); };

    if (v == "run") {
        Frames(framesFor(n[0]));
    } else if (v == "frames") {
        Frames(static_cast<std::int64_t>(n[0]));
    } else if (v == "until") {
        // The name has to be set before ApplyTrace, which picks the sink by it, and cleared before
        // the second call, which restores the former state. What appeared earlier does not count,
        // as untilSeen_ starts at false; "until NAME 0" therefore reports an error.
        untilName_ = w[0];
        untilSeen_ = false;
        ApplyTrace();
        Frames(framesFor(n[0]));
        const bool seen = untilSeen_;
        untilName_.clear();
        ApplyTrace();
        if (!seen) Error(cmd.line, "'" + w[0] + "' did not appear within " + w[1] + " s");
    } else if (v == "click") {
        Click(cmd);
    } else if (v == "key") {
        const Key key = *KeyFromName(w[1]);
        if (w[0] == "down") Input::SetKey(key, true);
        else if (w[0] == "up") Input::SetKey(key, false);
        else {
            // Pressed now and released by Frames after the next frame, so the game gets one full
            // frame with the key down.
            Input::SetKey(key, true);
            releaseKeys_.push_back(w[1]);
        }
    } else if (v == "joystick") {
        Input::SetJoystick({static_cast<float>(n[0]), static_cast<float>(n[1])});
    } else if (v == "look") {
        Input::AddLookDelta({static_cast<float>(n[0]), static_cast<float>(n[1])});
    } else if (v == "hold") {
        Input::SetButton(w[0], w[1] == "on");
    } else if (v == "tap") {
        Input::SetButton(w[0], true);
        releaseButtons_.push_back(w[0]);
    } else if (v == "face" && w.size() == 2 && w[0] == "nearest") {
        // With nothing to face the view stays as it is: a bot between waves just waits.
        const auto at = NearestTagged(w[1]);
        if (!at) return;
        // The general face branch passes the parsed numbers, and this form has none, so the point
        // that was found is passed in their place.
        std::vector<CommandArg> args{at->x, at->y, at->z};
        std::string error;
        if (!DevCommand::Invoke("sim.face", args, error)) Error(cmd.line, "face: " + error);
    } else if (v == "teleport" || v == "face") {
        // A teleport without YAW passes three arguments, with it four; the handler can tell by the
        // count.
        std::vector<CommandArg> args(n.begin(), n.end());
        std::string error;
        if (!DevCommand::Invoke("sim." + v, args, error)) Error(cmd.line, v + ": " + error);
    } else if (v == "os" || v == "ads") {
        std::string error;
        // "os online mobile" becomes the command os.online with the argument "mobile"; ads has
        // just the one command, and its on or off is passed as a boolean.
        const std::string name = v == "os" ? "os." + w[0] : "ads.ready";
        std::vector<CommandArg> args;
        if (v == "ads") {
            adsReady_ = w[1] == "on";
            args.emplace_back(adsReady_);
        } else if (w.size() == 2) {
            args.emplace_back(w[1]);
        }
        if (!DevCommand::Invoke(name, args, error)) Error(cmd.line, v + ": " + error);
    } else if (v == "command") {
        std::string error;
        if (!DevCommand::Invoke(w[0], cmd.args, error)) Error(cmd.line, w[0] + ": " + error);
    } else if (v == "prefs") {
        if (w[0] == "delete") {
            store_.Delete(w[1]);
        } else if (w[2] == "int") {
            // The parser has already held the word to a 32-bit integer, so stoi does not throw
            // here.
            store_.SetInt(w[1], std::stoi(w[3]));
        } else if (w[2] == "float") {
            store_.SetFloat(w[1], static_cast<float>(n[0]));
        } else {
            std::string text;
            // The line was split at whitespace, so the words are joined again with single spaces:
            // a value typed with two spaces between words is stored with one.
            for (std::size_t i = 3; i < w.size(); ++i) text += (i > 3 ? " " : "") + w[i];
            store_.SetString(w[1], text);
        }
    } else if (v == "relaunch") {
        // The old run must be gone before the new one is built on the same store. The seed is the
        // same again, while frame_ keeps counting, so output times go on rising across a relaunch.
        Shutdown();
        Launch();
    } else if (v == "dump") {
        Dump(w.empty() ? "state" : w[0]);
    } else if (v == "trace") {
        trace_ = w[0] == "on";
        ApplyTrace();
    } else if (v == "repeat") {
        // Nested repeats recurse through Execute. SimScriptReader has bounded the total work
        // before the block gets here.
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(n[0]); ++i)
            for (const auto& inner : cmd.body) Execute(inner);
    }
}

// Checks in the order missing, hidden, disabled, not clickable, so the error names the first
// obstacle. The click takes place between frames, as soon as the command is executed.
void Simulator::Click(const SimCommand& cmd) {
    Widget* widget = UiSystem::FindById(app_->runtime().scenes(), cmd.words[0]);
    if (!widget) return Error(cmd.line, "no widget '" + cmd.words[0] + "' in the live scenes");
    if (!widget->visible()) return Error(cmd.line, "'" + cmd.words[0] + "' is hidden");
    if (!widget->interactableState()) return Error(cmd.line, "'" + cmd.words[0] + "' is not interactable");
    if (!widget->Click()) return Error(cmd.line, "'" + cmd.words[0] + "' is a " + widget->Kind() + ", which takes no clicks");
}

void Simulator::Dump(const std::string& what) {
    if (what == "prefs") {
        // The keys come sorted and unique: appending keeps the dump linear, where the ordered
        // object's lookup on each insert made it quadratic in the number of keys.
        nlohmann::ordered_json keys = nlohmann::ordered_json::object();
        auto& rows = keys.get_ref<nlohmann::ordered_json::object_t&>();
        for (auto& [k, val] : store_.All()) std::visit([&](auto&& x) { rows.emplace_back(k, x); }, val);
        Emit("prefs", {{"keys", std::move(keys)}});
    } else if (what == "ui") {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Width and height are differences of rounded edges, so neighbouring widgets meet without
        // a gap. With x = 10.4 and w = 5.2 the edges round to 10 and 16, giving a width of 6 where
        // rounding w alone would give 5.
        for (auto& info : UiSystem::Describe(app_->runtime().scenes())) {
            nlohmann::ordered_json row{{"id", info.id},
                                       {"kind", info.kind},
                                       {"visible", info.visible},
                                       {"interactable", info.interactable},
                                       {"text", info.text}};
            // Whole pixels, as a screenshot counts them: x, y of the top-left corner, width, height.
            if (const auto& r = info.pixels)
                row["rect"] = {std::lround(r->x), std::lround(r->y), std::lround(r->x + r->w) - std::lround(r->x),
                               std::lround(r->y + r->h) - std::lround(r->y)};
            list.push_back(std::move(row));
        }
        Emit("ui", {{"widgets", std::move(list)}});
    } else {
        nlohmann::ordered_json state;
        auto* scene = app_->runtime().scenes().ActiveScene();
        state["scene"] = scene ? scene->name() : "";
        state["Time"] = {{"timeScale", Time::Current().timeScale}, {"time", Time::Current().time}, {"frameCount", Time::Current().frameCount}};
        const nlohmann::json sections = DebugState::DumpAll();
        // Sections follow the two built-in entries at the top level; one named "scene" or "Time"
        // would replace the entry of that name.
        for (auto& [k, val] : sections.items()) state[k] = val;
        // JSON has no NaN or infinity and prints both as null; say where one is, as it is a fault.
        const std::string bad = FirstNonFinite(state, "");
        // The search for a bad number has to come before this line, because state is moved away
        // here. The state is still written, with null at that spot, and the error line follows it.
        Emit("state", std::move(state));
        if (!bad.empty()) Emit("error", {{"text", "dump state: " + bad + " is not a finite number"}});
    }
}

// Walks depth first and returns the path of the first NaN or infinity, or an empty string if there
// is none. For {"a": {"b": [1, NaN]}} the result is "a.b[1]".
std::string Simulator::FirstNonFinite(const nlohmann::ordered_json& node, const std::string& path) {
    if (node.is_number_float()) return std::isfinite(node.get<double>()) ? std::string() : path;
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            if (auto bad = FirstNonFinite(node[i], path + "[" + std::to_string(i) + "]"); !bad.empty()) return bad;
    } else if (node.is_object()) {
        for (auto& [k, v] : node.items())
            if (auto bad = FirstNonFinite(v, path.empty() ? k : path + "." + k); !bad.empty()) return bad;
    }
    return {};
}

// Distances run from the main camera to the centre of each collider's shape in world space, across
// the loaded scenes. On a tie the object visited first is kept, and the result is empty if nothing
// qualifies.
std::optional<glm::vec3> Simulator::NearestTagged(const std::string& tag) const {
    // Only what a shot could hit counts: an active object whose collider is on.
    const Camera* camera = Camera::main();
    // Without a main camera distances are measured from the world origin.
    const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0.f);
    std::optional<glm::vec3> best;
    float bestDistance = 0.f;
    for (const Scene* scene : app_->runtime().scenes().Scenes())
        scene->ForEachObject([&](const GameObject& o) {
            if (o.tag != tag || !o.activeInHierarchy()) return;
            const auto* collider = o.GetComponent<Collider>();
            if (!collider || !collider->enabled() || collider->isTrigger) return;
            const glm::vec3 at = o.transform().TransformPoint(collider->Shape().center);
            const float d = glm::distance(at, eye);
            if (!best || d < bestDistance) {
                best = at;
                bestDistance = d;
            }
        });
    return best;
}

// Parses the whole script before running any of it, so a malformed last line returns 2 with no
// command executed. Once the commands run, the result is 0 even if some of them wrote error lines.
int Simulator::RunScript(std::istream& script, std::ostream& err) {
    std::vector<SimCommand> commands;
    SimScriptReader reader;
    std::string text;
    int line = 0;
    while (std::getline(script, text)) {
        ++line;
        std::string error;
        auto cmd = reader.Add(text, line, error);
        if (!error.empty()) {
            err << "line " << line << ": " << error << '\n';
            return 2;
        }
        if (cmd) commands.push_back(std::move(*cmd));
    }
    // Finish sets line to where the open repeat began, so the message points there and not at the
    // end of the script.
    if (const std::string error = reader.Finish(line); !error.empty()) {
        err << "line " << line << ": " << error << '\n';
        return 2;
    }
    for (auto& cmd : commands) Execute(cmd);
    out_.flush();
    return 0;
}

// Runs each command as soon as it is complete, so those ahead of a malformed line have already
// taken effect when 2 is returned. The lines of a repeat are held back until its end arrives.
int Simulator::RunInteractive(std::istream& in, std::ostream& err) {
    SimScriptReader reader;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::string error;
        auto cmd = reader.Add(text, line, error);
        if (!error.empty()) {
            err << "line " << line << ": " << error << '\n';
            out_.flush();
            return 2;
        }
        if (cmd) Execute(*cmd);
        // Flushed after every line, so a program driving this through pipes can read the results
        // before it sends the next command.
        out_.flush();
    }
    if (const std::string error = reader.Finish(line); !error.empty()) {
        err << "line " << line << ": " << error << '\n';
        return 2;
    }
    return 0;
}

}  // namespace hf
