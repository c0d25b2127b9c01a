/*
 * Turns analytics events into numbered records, appends each as a line of JSON to a file and
 * passes it to listeners. Append() builds the record and Write() stores it, moving a file that
 * would outgrow its limit to a ".1" copy. Of several write failures only the first is logged,
 * until SetPath() resets that.
 */
#include "engine/services/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/UserDirectories.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace hf {
namespace fs = std::filesystem;

std::string AnalyticsRecord::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["service"] = service;
    line["name"] = name;
    if (!params.is_null()) line["params"] = params;
    line["seq"] = seq;
    line["frame"] = frame;
    // Names come from game code and content: a stray byte must not cost the line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnalyticsLog::AnalyticsLog(std::string path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

std::string AnalyticsLog::DefaultPath() {
    const auto dir = UserDirectories::Of(UserDirectories::Kind::State);
    return dir.empty() ? "analytics.jsonl" : (dir / "analytics.jsonl").string();
}

void AnalyticsLog::SetPath(std::string path) {
    path_ = std::move(path);
    writeFailureReported_ = false;
}

bool AnalyticsLog::Append(std::string_view service, std::string_view name, nlohmann::json params) {
    // A refused event uses up no sequence number.
    if (!dataCollectionEnabled_) return false;
    AnalyticsRecord record{std::string(service), std::string(name), std::move(params), ++seq_, Time::Current().frameCount};
    if (!path_.empty()) Write(record.ToJsonLine() + "\n");
    // Listeners hear of the event even when the path is empty or the write failed.
    onReported.Raise(record);
    return true;
}

void AnalyticsLog::Write(const std::string& line) {
    const fs::path file(path_);
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::error_code missing;  // no file yet: nothing to rotate
    const std::uintmax_t size = fs::file_size(file, missing);
    // With a limit of 1000, a file of 950 bytes and a line of 60 rotate first. An empty file never
    // rotates, so an oversized line is still written.
    if (!missing && size > 0 && size + line.size() > maxBytes_) {
        fs::path old = file;
        old += ".1";
        fs::rename(file, old, ec);  // replaces the previous .1
    }
    std::string failure = ec ? ec.message() : std::string();
    if (failure.empty()) {
        std::FILE* out = std::fopen(path_.c_str(), "ab");
        if (!out) {
            failure = std::strerror(errno);
        } else {
            const bool complete = std::fwrite(line.data(), 1, line.size(), out) == line.size();
            // fclose flushes buffered bytes, so a full disk may show only here.
            if (std::fclose(out) != 0 || !complete) failure = "write failed";
        }
    }
    if (!failure.empty() && !writeFailureReported_) {
        writeFailureReported_ = true;
        Log::Warning("AnalyticsLog: cannot write " + path_ + ": " + failure);
    }
}

}  // namespace hf
