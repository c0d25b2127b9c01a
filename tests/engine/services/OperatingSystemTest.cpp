/*
 * Checks the static OperatingSystem functions: opening web addresses, reachability, the quit flag
 * and the version text. An address is first vetted, then in desktop mode handed to an opener
 * program, and only then announced through onUrlOpened. In headless mode the launch is skipped but
 * the vetting and the event stay, so most tests can run without starting anything. All of this
 * state is shared by the process, and the fixture puts it back after each test.
 */
#include "engine/services/OperatingSystem.h"

#include "engine/core/Log.h"
#include "tests/engine/services/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <regex>
#include <thread>
#include <vector>

using namespace hf;

namespace {
class OperatingSystemTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Back to headless, so a later test that opens an address cannot start a real browser.
        OperatingSystem::SetHeadless(true);
        OperatingSystem::SetReachable(true);
        OperatingSystem::SetUrlOpener("xdg-open");
        OperatingSystem::ClearQuitRequest();
    }
};
}  // namespace

TEST_F(OperatingSystemTest, OnlyWebAddressesOpen) {
    // The scheme is matched without regard to case and must be http or https with something after
    // it; a space or a line break anywhere refuses the address.
    struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/farm?night=3", true},
        {"HTTP://EXAMPLE.COM", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:farmer@example.com", false},
        {"https://", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"example.com", false},
    };
    std::vector<std::string> opened;
    Subscription sub = OperatingSystem::onUrlOpened.Subscribe([&](const std::string& u) { opened.push_back(u); });
    for (auto [url, opens] : cases) {
        CaptureLogSink log;
        opened.clear();
        EXPECT_EQ(OperatingSystem::OpenUrl(url), opens) << url;
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << url;
        // Accepted or refused, an address leaves exactly one line in the log, and only the level
        // and the text tell the two apart.
        ASSERT_EQ(log.lines.size(), 1u) << url;
        if (opens) {
            EXPECT_EQ(log.lines[0].text, std::string("OperatingSystem.OpenUrl ") + url);
        } else {
            EXPECT_EQ(log.lines[0].level, LogLevel::Warning) << url;
            EXPECT_TRUE(log.Contains("refused")) << url;
        }
    }
}

// The opener records how many arguments it got and what they were.
TEST_F(OperatingSystemTest, DesktopHandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
    test::TempDir dir;
    const std::string opener = dir.File("opener");
    const std::string args = dir.File("args");
    {
        // The block closes the file before it is run; Linux refuses to execute a file still open
        // for writing.
        std::ofstream script(opener);
        // The script writes to a temporary name and then renames it, so once the args file exists
        // it is complete, and the wait below need only look for it.
        script << "#!/bin/sh\n{ printf '%s\\n' \"$#\"; printf '%s\\n' \"$@\"; } > " << args << ".tmp\n"
               << "mv " << args << ".tmp " << args << "\n";
    }
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    OperatingSystem::SetHeadless(false);
    OperatingSystem::SetUrlOpener(opener);

    // Every one of these would split or run something if a shell saw the address.
    const std::string url = "https://example.com/?q=1;touch${IFS}x&y=$(id)|cat`id`'\"#frag";
    EXPECT_TRUE(OperatingSystem::OpenUrl(url));
    // OpenUrl does not wait for the opener, so poll for up to ten seconds, 1000 times 10 ms,
    // before reading.
    for (int i = 0; i < 1000 && !std::filesystem::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading 1 is the argument count; a shell would have split the address or replaced parts
    // such as $(id).
    EXPECT_EQ(test::ReadFile(args), "1\n" + url + "\n");

    CaptureLogSink log;
    int opened = 0;
    Subscription sub = OperatingSystem::onUrlOpened.Subscribe([&](const std::string&) { ++opened; });
    OperatingSystem::SetUrlOpener(dir.File("no-such-opener"));
    // A program that cannot be started is known before the call returns, so the result is false
    // and no event is raised.
    EXPECT_FALSE(OperatingSystem::OpenUrl("https://example.com/"));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(log.Count("cannot start"), 1);
    // Headless, nothing is launched, so a missing opener goes unnoticed.
    OperatingSystem::SetHeadless(true);
    EXPECT_TRUE(OperatingSystem::OpenUrl("https://example.com/"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log.Count("cannot start"), 1);
}

TEST_F(OperatingSystemTest, ReachabilityRaisesOnChangesOnlyAndQuitIsAFlag) {
    std::vector<bool> changes;
    Subscription sub = OperatingSystem::onReachabilityChanged.Subscribe([&](bool r) { changes.push_back(r); });
    // Reachability starts out true, so of these five calls only the second and the fourth change
    // it.
    for (bool r : {true, false, false, true, true}) OperatingSystem::SetReachable(r);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(OperatingSystem::IsReachable());

    EXPECT_FALSE(OperatingSystem::QuitRequested());
    // Only raises the flag; the process goes on, and the teardown lowers it again.
    OperatingSystem::Quit();
    EXPECT_TRUE(OperatingSystem::QuitRequested());
}

TEST_F(OperatingSystemTest, VersionIsDottedNumbers) {
    // regex_match has to cover the whole text, so "1.2" or "1.2.3-beta" would fail.
    EXPECT_TRUE(std::regex_match(std::string(OperatingSystem::ApplicationVersion()), std::regex(R"(\d+\.\d+\.\d+)")))
        << OperatingSystem::ApplicationVersion();
}
