#pragma once
// A secret the game keeps for the player (a board session's token), never in the plain preferences:
// a file of its own that only the user can read (0600, in a folder made 0700 when it is new),
// replaced whole so a crash leaves the old secret or the new one. A file that others may read or
// that is not a plain file is not trusted and is not read.
#include <filesystem>
#include <optional>
#include <string>

namespace hf {

class SecretFile {
public:
    explicit SecretFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::optional<std::string> Read() const;
    // False, with `error` set, when it cannot be written; the old secret then stays.
    bool Write(const std::string& secret, std::string& error) const;
    void Erase() const;
    const std::filesystem::path& path() const { return path_; }

    static constexpr std::size_t MaxBytes = 4096;

private:
    std::filesystem::path path_;
};

}  // namespace hf
