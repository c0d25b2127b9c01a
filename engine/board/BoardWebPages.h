#pragma once
// The boards as a public web page: server-rendered HTML (it works with scripting off), its own
// style sheet and a small script that switches tabs through the JSON API. Every name is escaped
// where it is written; the page allows only its own script and style.
#include "engine/board/BoardService.h"

#include <string>

namespace hf {

struct WebPage {
    int status = 200;
    std::string body;
};

class BoardWebPages {
public:
    // `board` is a board id; `version` empty for the current period; `query` a name to look for.
    static WebPage Board(BoardService& service, const std::string& board, const std::string& version, const std::string& query);
    static const std::string& Style();
    static const std::string& Script();
    static std::string Escape(const std::string& text);
    static constexpr const char* Policy = "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'";
};

}  // namespace hf
