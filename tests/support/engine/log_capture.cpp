/*
 * Swaps spdlog's default logger for one that writes into a string stream held in `State`, reads
 * that text back for the queries, and reinstates the former logger on destruction.
 */
#include "support/engine/log_capture.h"

#include <sstream>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace Solitaire::Testing {

struct LogCapture::State {
    std::ostringstream lines;
    // Read while `State` is built, which happens before the capturing logger is installed; any
    // later and the destructor would restore the wrong one.
    std::shared_ptr<spdlog::logger> replaced = spdlog::default_logger();
};

LogCapture::LogCapture() : _state(std::make_unique<State>()) {
    const auto logger =
        std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_st>(_state->lines));
    logger->set_pattern("%v");
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() {
    spdlog::set_default_logger(_state->replaced);
}

std::string LogCapture::Text() const {
    return _state->lines.str();
}

std::vector<std::string> LogCapture::Lines(std::size_t from) const {
    std::vector<std::string> lines;
    std::istringstream text(Text());
    for (std::string line; std::getline(text, line);) {
        if (from > 0) {
            --from;
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

int LogCapture::Count(std::string_view part) const {
    const std::string text = Text();
    int count = 0;
    // Advancing by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace Solitaire::Testing
