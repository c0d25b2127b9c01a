/*
 * Checks the analytics log and the three services that report through it, mostly by reading back
 * the JSON lines they write. A service turns a call into a record, and the log numbers it, stamps
 * the frame, appends a line and raises the static onReported event. Tests work in a temporary
 * directory and parse the file while the log is still open, so a line has to be readable as soon
 * as the report returns. Refusals are checked from several sides: the false result, the missing
 * file, the captured log lines and the sequence numbers that follow.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/CustomEventService.h"
#include "engine/services/EventLogService.h"
#include "engine/services/ProgressionEventService.h"
#include "tests/engine/services/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

using namespace hf;
using nlohmann::json;

namespace {
// Parses line by line and throws on a line that is not complete JSON, so a torn or half-written
// line fails the calling test.
std::vector<json> ReadLines(const std::string& path) {
    std::vector<json> out;
    std::istringstream in(test::ReadFile(path));
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
}

// The same reports on the same frames, as two runs of one script make them.
std::string ScriptedRun(const std::string& path) {
    Runtime rt;
    AnalyticsLog log(path);
    EventLogService events(log);
    CustomEventService custom(log);
    ProgressionEventService progression(log);
    events.ReportEvent("game_started");
    rt.Frame(1 / 60.f);
    custom.ReportEvent("zombie_killed", {{"kind", "walker"}, {"night", 3}, {"headshot", true}, {"distance", 12.5}});
    // With the one frame above, these thirty put both progression lines at frame 31.
    for (int i = 0; i < 30; ++i) rt.Frame(1 / 60.f);
    progression.Start("night_3");
    progression.Fail("night_3");
    return test::ReadFile(path);
}
}  // namespace

TEST(AnalyticsLog, LinesHoldTheFactsAndNoWallClock) {
    test::TempDir dir;
    const std::string first = ScriptedRun(dir.File("a/analytics.jsonl"));
    const std::string second = ScriptedRun(dir.File("b/analytics.jsonl"));
    // Each run has its own Runtime and its own log, so equal bytes also show that the frame and
    // the sequence number start over with them.
    EXPECT_EQ(first, second);

    const auto lines = ReadLines(dir.File("a/analytics.jsonl"));
    ASSERT_EQ(lines.size(), 4u);
    // Parsed objects compare equal whatever the order of their keys, which is why the raw text is
    // compared separately at the end.
    EXPECT_EQ(lines[0], json::parse(R"({"service":"eventlog","name":"game_started","seq":1,"frame":0})"));
    EXPECT_EQ(lines[1], json::parse(R"({"service":"custom","name":"zombie_killed","seq":2,"frame":1,
        "params":{"kind":"walker","night":3,"headshot":true,"distance":12.5}})"));
    EXPECT_EQ(lines[2], json::parse(R"({"service":"progression","name":"start","params":{"level":"night_3"},"seq":3,"frame":31})"));
    EXPECT_EQ(lines[3]["name"], "fail");
    // The comparison above would accept 3.0 for 3, since json compares numbers by value, so the
    // stored type needs its own check.
    EXPECT_TRUE(lines[1]["params"]["night"].is_number_integer());
    // Field order is fixed, so the bytes are too.
    EXPECT_EQ(first.substr(0, first.find('\n')), R"({"service":"eventlog","name":"game_started","seq":1,"frame":0})");
}

TEST(AnalyticsLog, RotatesOnceWithBothFilesBounded) {
    test::TempDir dir;
    const std::string path = dir.File("analytics.jsonl");
    // Small enough for a handful of these lines to fill a file, so 200 reports force many
    // rotations.
    constexpr std::uintmax_t limit = 700;
    AnalyticsLog log(path, limit);
    CustomEventService custom(log);
    // Far more than two files' worth, so the .1 file is replaced several times.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(custom.ReportEvent("crop_sold", {{"index", i}, {"crop", "pumpkin"}}));

    EXPECT_LE(std::filesystem::file_size(path), limit);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), limit);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    // A line more would have passed the limit, or the file would not have been rotated.
    EXPECT_GT(std::filesystem::file_size(path + ".1") + test::ReadFile(path).find('\n') + 1, limit);

    const auto older = ReadLines(path + ".1");
    const auto newer = ReadLines(path);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    std::vector<std::uint64_t> seqs;
    // The rotated file goes first because its lines are older; the numbers then run on across the
    // boundary between the two files.
    for (const auto* part : {&older, &newer})
        for (const auto& line : *part) seqs.push_back(line["seq"]);
    EXPECT_GT(seqs.front(), 1u);  // the first rotations are gone
    EXPECT_EQ(seqs.back(), 200u);
    // Each number must follow the last by one, so a line lost or written twice during a rotation
    // shows up here.
    for (std::size_t i = 1; i < seqs.size(); ++i) EXPECT_EQ(seqs[i], seqs[i - 1] + 1) << "gap at " << i;
}

TEST(AnalyticsLog, DataCollectionOffWritesAndReportsNothing) {
    test::TempDir dir;
    const std::string path = dir.File("analytics.jsonl");
    AnalyticsLog log(path);
    EventLogService events(log);
    CustomEventService custom(log);
    ProgressionEventService progression(log);
    std::vector<std::string> reported;
    // The event is static and shared by all logs, so one subscription hears the three services
    // together.
    Subscription sub = AnalyticsLog::onReported.Subscribe([&](const AnalyticsRecord& r) { reported.push_back(r.name); });

    log.SetDataCollectionEnabled(false);
    EXPECT_FALSE(events.ReportEvent("opened_shop"));
    EXPECT_FALSE(custom.ReportEvent("bought", {{"item", "shovel"}}));
    EXPECT_FALSE(progression.Complete("night_1"));
    // The log already exists at this point, so this also shows that creating one does not create
    // the file; the first accepted report does.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(reported.empty());

    log.SetDataCollectionEnabled(true);
    EXPECT_TRUE(events.ReportEvent("opened_shop"));
    EXPECT_EQ(reported, (std::vector<std::string>{"opened_shop"}));
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["seq"], 1);  // nothing was counted while off
}

TEST(AnalyticsLog, UnfitReportsAreRefused) {
    test::TempDir dir;
    const std::string path = dir.File("analytics.jsonl");
    AnalyticsLog log(path);
    EventLogService events(log);
    CustomEventService custom(log);
    ProgressionEventService progression(log);
    // Reports that must be turned down whole. Parameters have to be a flat object of plain values,
    // so a nested object, an array or a null inside spoils the report.
    struct {
        const char* what;
        std::function<bool()> report;
    } cases[] = {
        {"unnamed event", [&] { return events.ReportEvent(""); }},
        {"unnamed custom event", [&] { return custom.ReportEvent("", {{"a", 1}}); }},
        {"parameters not an object", [&] { return custom.ReportEvent("x", json::array({1, 2})); }},
        {"nested object", [&] { return custom.ReportEvent("x", {{"pos", {{"x", 1}}}}); }},
        {"array value", [&] { return custom.ReportEvent("x", {{"list", json::array({1})}}); }},
        {"null value", [&] { return custom.ReportEvent("x", {{"nothing", nullptr}}); }},
        {"unnamed level", [&] { return progression.Start(""); }},
    };
    for (auto& c : cases) {
        // A new sink for each case, so the count below is that case's own: one log line for one
        // refusal.
        CaptureLogSink captured;
        EXPECT_FALSE(c.report()) << c.what;
        EXPECT_EQ(captured.lines.size(), 1u) << c.what;
        // The cases share one path, so a single report let through would make this fail for the
        // later ones too.
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    }
    // A stray byte in a name costs the byte, not the line.
    EXPECT_TRUE(events.ReportEvent("bad\xff name"));
    EXPECT_TRUE(custom.ReportEvent("empty_params"));
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    // The three bytes are U+FFFD in UTF-8, the replacement character, put where 0xFF stood, a byte
    // that valid UTF-8 cannot contain.
    EXPECT_EQ(lines[0]["name"], "bad\xEF\xBF\xBD name");
    // A custom event without parameters still carries an empty object, unlike the event log's
    // lines, which have no params field.
    EXPECT_EQ(lines[1]["params"], json::object());
}

TEST(AnalyticsLog, FactsAreReportedWhenTheFileCannotBeWritten) {
    test::TempDir dir;
    // A regular file in place of the parent directory makes the path unusable even for a user whom
    // permissions would not stop.
    std::ofstream(dir.File("blocker")) << "a file where a directory should be";
    CaptureLogSink captured;
    AnalyticsLog log(dir.File("blocker/analytics.jsonl"));
    AnalyticsLog offDisk("");
    EventLogService events(log);
    EventLogService offDiskEvents(offDisk);
    int reported = 0;
    Subscription sub = AnalyticsLog::onReported.Subscribe([&](const AnalyticsRecord&) { ++reported; });
    EXPECT_TRUE(events.ReportEvent("first"));
    EXPECT_TRUE(events.ReportEvent("second"));
    EXPECT_TRUE(offDiskEvents.ReportEvent("third"));
    // The event counts facts, not written lines, so the reports that reached no file are counted
    // as well.
    EXPECT_EQ(reported, 3);
    EXPECT_EQ(captured.Count("AnalyticsLog: cannot write"), 1);
    // Two reports failed to reach the blocked path, yet there is one warning in all: it is not
    // repeated for every line.
    EXPECT_EQ(captured.lines.size(), 1u);
}

TEST(AnalyticsLog, DefaultPathFollowsXdgStateHome) {
    // Copies the value, because the pointer from getenv may not survive the setenv calls below,
    // and keeps a variable that was unset apart from one that was empty.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_STATE_HOME");
    const auto home = saved("HOME");
    setenv("HOME", "/home/farmer", 1);
    setenv("XDG_STATE_HOME", "/state", 1);
    EXPECT_EQ(AnalyticsLog::DefaultPath(), "/state/harrowfield/analytics.jsonl");
    setenv("XDG_STATE_HOME", "", 1);
    // XDG_STATE_HOME no longer supplies a directory, so the path is built from HOME with
    // .local/state below it.
    EXPECT_EQ(AnalyticsLog::DefaultPath(), "/home/farmer/.local/state/harrowfield/analytics.jsonl");
    // The environment belongs to the whole process, so a variable that was not set before is
    // removed again instead of being left empty for later tests.
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) setenv(name, v->c_str(), 1);
        else unsetenv(name);
    };
    restore("XDG_STATE_HOME", xdg);
    restore("HOME", home);
}
