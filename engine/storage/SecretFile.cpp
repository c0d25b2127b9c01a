/*
 * Keeps one short secret in a file private to its user. Read opens the file first and checks the
 * open descriptor, so the file it checked is the file it reads. Write fills a temporary neighbour,
 * syncs it and renames it over the old file, which stays in place if an earlier step fails.
 */
#include "engine/storage/SecretFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hf {

std::optional<std::string> SecretFile::Read() const {
    const int fd = open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> secret;
    // A group or other permission bit refuses the file: 0640 & 077 leaves 040, 0600 & 077 leaves
    // 0.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0 && st.st_uid == geteuid() &&
        static_cast<std::size_t>(st.st_size) <= MaxBytes) {
        std::string text(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // A file that ends early or fails midway yields nothing rather than part of a secret; an
        // empty file yields an empty text.
        if (got == text.size()) secret = std::move(text);
    }
    close(fd);
    return secret;
}

bool SecretFile::Write(const std::string& secret, std::string& error) const {
    if (secret.size() > MaxBytes) {
        error = "the secret is too long";
        return false;
    }
    const auto folder = path_.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (!ec) chmod(folder.c_str(), 0700);
    }
    // Made 0600 from the start (whatever the umask allows less of): it is never readable by others.
    const std::filesystem::path temporary = path_.string() + ".new";
    // A leftover from an interrupted write would make O_EXCL fail below.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t put = 0;
    while (put < secret.size()) {
        const ssize_t n = write(fd, secret.data() + put, secret.size() - put);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        put += static_cast<std::size_t>(n);
    }
    const bool written = put == secret.size() && fsync(fd) == 0;
    // Kept because close may overwrite errno before the message is built.
    const int savedErrno = errno;
    close(fd);
    // Both names share a folder, so the rename stays on one file system and replaces the old file
    // in one step.
    if (!written || rename(temporary.c_str(), path_.c_str()) != 0) {
        error = "cannot write " + path_.string() + ": " + std::strerror(written ? errno : savedErrno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The result is ignored: a missing file is already erased.
void SecretFile::Erase() const { unlink(path_.c_str()); }

}  // namespace hf
