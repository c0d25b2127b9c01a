#pragma once
// Edits of a shipped content file that its reader must refuse, each with the words the refusal must
// carry. Every case starts from the file as shipped, so one edit is the only fault in it.
#include "engine/core/Resources.h"
#include "game/content/ContentFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

struct RefusedEdit {
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    std::string message;
};

// `read` parses the edited file with the reader its name calls for.
inline void ExpectEachRefused(std::initializer_list<RefusedEdit> cases, const std::function<void(const ContentFile&)>& read) {
    hf::Resources::SetContentRoot(HF_SOURCE_DIR "/content");
    for (const auto& c : cases) {
        nlohmann::json j = nlohmann::json::parse(*hf::Resources::LoadText(c.file));
        c.edit(j);
        const ContentFile file(c.file, j);
        try {
            read(file);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("content/") + c.file), std::string::npos) << what;
        }
    }
}
