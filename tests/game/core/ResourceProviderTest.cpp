/*
 * Exercises the lookup of templates by name, first through a chain of providers and then through a
 * name-to-path map read from JSON. The chain tests put an asynchronous stub ahead of a real map
 * provider, so the template that comes back tells which of the two answered. The map tests point
 * the process-wide content root at another folder, build a provider from the map found there and
 * put the old root back at the end. Failures are compared by their full text or its start, because
 * the message has to name the resource or file at fault.
 */
#include "engine/core/Resources.h"
#include "game/scenes/GameContent.h"
#include "game/core/resources/ByResourcesResourceProvider.h"
#include "game/zombies/ZombieTemplates.h"
#include "game/core/resources/CompositeResourceProvider.h"
#include "game/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace {
// Knows a name but only loads it asynchronously, as a remote bundle would.
struct AsyncOnly final : IResourceProvider {
    // The name differs from SharedLocal, so a result shows which provider it came from.
    hf::Template t{"Remote", nullptr};
    const hf::Template& Load(const std::string&) override { throw std::logic_error("not synchronously"); }
    const hf::Template* LoadAsync(const std::string&) override { return &t; }
    // Shared is known to both providers; Remote is known to this one alone.
    bool Exist(const std::string& name) const override { return name == "Remote" || name == "Shared"; }
    bool CanLoadSynchronously(const std::string&) const override { return false; }
};

// Gives the text of a runtime_error, or a fixed text when nothing is thrown. The logic_error from
// AsyncOnly::Load is not a runtime_error, so it passes through and fails the test if the composite
// ever calls that Load.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

ResourceSystem::CompositeResourceProvider Composite() {
    hf::Resources::RegisterTemplate("test/res/Shared", {"SharedLocal", nullptr});
    std::vector<std::unique_ptr<IResourceProvider>> providers;
    // The order matters: the asynchronous provider comes first, so a synchronous load of Shared
    // has to skip it to reach the second one.
    providers.push_back(std::make_unique<AsyncOnly>());
    providers.push_back(std::make_unique<ByResourcesResourceProvider>(
        std::map<std::string, std::string>{{"Shared", "test/res/Shared"}, {"Dangling", "test/res/Nowhere"}}));
    return ResourceSystem::CompositeResourceProvider(std::move(providers));
}
}  // namespace

TEST(CompositeResourceProvider, LoadsFromTheFirstProviderThatCanAndNamesWhatIsMissing) {
    auto composite = Composite();
    EXPECT_EQ(composite.Load("Shared").name, "SharedLocal") << "the async-only provider is passed over";
    EXPECT_EQ(composite.LoadAsync("Shared")->name, "Remote") << "asynchronously the first that has it wins";
    EXPECT_TRUE(composite.Exist("Remote"));
    EXPECT_FALSE(composite.CanLoadSynchronously("Remote"));
    EXPECT_TRUE(composite.CanLoadSynchronously("Shared"));

    // A name that exists but cannot be loaded now gets its own message, distinct from that of an
    // unknown name.
    EXPECT_EQ(Message([&] { composite.Load("Remote"); }),
              "Resource with name Remote exist in resource system, but can not load synchronously!");
    EXPECT_EQ(Message([&] { composite.Load("Ghost"); }), "Resource with name Ghost not exist in resource system");
    EXPECT_EQ(Message([&] { composite.LoadAsync("Ghost"); }), "Resource with name Ghost not exist in resource system");
    EXPECT_EQ(Message([&] { composite.Load("Dangling"); }), "Resource with name Dangling not exist in resource system")
        << "a mapped path without a resource behind it";
    // Dangling is in the map, so the asynchronous load does not throw as it does for Ghost; it
    // returns null because no template is registered at the path.
    EXPECT_EQ(composite.LoadAsync("Dangling"), nullptr);
}

TEST(ByResourcesResourceProvider, ReadsTheGeneratedMapAndNamesTheFileWhenItIsBad) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("hf-resmap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string before = hf::Resources::ContentRoot();
    hf::Resources::SetContentRoot(dir.string());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read; opening it again replaces the earlier text.
    auto write = [&](const char* text) { std::ofstream(dir / "ResourcesMap.json") << text; };

    write(R"({"Zombie": "zombies/Walker", "Window": "ui/Window"})");
    auto provider = ByResourcesResourceProvider::CreateFromGennedResMap();
    EXPECT_EQ(provider->mapping().at("Zombie"), "zombies/Walker");
    EXPECT_TRUE(provider->Exist("Window"));
    EXPECT_FALSE(provider->Exist("zombies/Walker")) << "paths are not names";

    // Named where it is: under the content folder that was given.
    const std::string file = (dir / "ResourcesMap.json").string();
    struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"[1, 2]", ": must be one JSON object of name -> path"},
        {"{\"Zombie\": 3}", ": Zombie must be a text path"},
        {"{broken", ": not valid JSON ("},
    };
    for (auto& c : bad) {
        write(c.text);
        // rfind from position 0 returns 0 only if the message starts with the expected text. The
        // JSON library's own wording after the bracket is left open.
        EXPECT_EQ(Message([] { ByResourcesResourceProvider::CreateFromGennedResMap(); }).rfind(file + c.message, 0), 0u) << c.text;
    }
    std::filesystem::remove(dir / "ResourcesMap.json");
    EXPECT_EQ(Message([] { ByResourcesResourceProvider::CreateFromGennedResMap(); }), file + ": the file is missing");

    hf::Resources::SetContentRoot(before);
    std::filesystem::remove_all(dir);
}

TEST(ByResourcesResourceProvider, EveryNameInTheGamesMapLeadsToARegisteredTemplate) {
    const std::string before = hf::Resources::ContentRoot();
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    // Templates have to be registered before the loop below, since a mapped path without one loads
    // as null.
    Scenes::RegisterTemplates();
    // Zombie kinds are templates made from their content, registered as the farm is built.
    GameContent::Set(GameContent::Load());
    ZombieTemplates::Register(GameContent::Get().zombies);
    auto provider = ByResourcesResourceProvider::CreateFromGennedResMap();
    EXPECT_FALSE(provider->mapping().empty());
    for (auto& [name, path] : provider->mapping()) EXPECT_NE(provider->LoadAsync(name), nullptr) << name << " -> " << path;
    hf::Resources::SetContentRoot(before);
}
