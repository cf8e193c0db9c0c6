#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Solitaire::Testing {

/// Takes the place of the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The bare messages, a line each.
    std::string Text() const;
    /// The lines from the `from`th on.
    std::vector<std::string> Lines(std::size_t from = 0) const;
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Solitaire::Testing
