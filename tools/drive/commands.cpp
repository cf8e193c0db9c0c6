/*
 * Turns one line of text into one action on the driver and one line of JSON. Execute splits off
 * the first word, looks it up in kCommands and hands the rest, as Arguments, to that row's
 * function. A function that returns no Answer is saying that its arguments do not fit, and Execute
 * replies with the row's usage. A command that fits but cannot be done comes back as a Refusal
 * with the reason. What lasts from one line to the next lives in the driver and the current
 * engine, not here.
 */
#include "drive/commands.h"

#include <algorithm>

#include "drive/arguments.h"
#include "drive/driver.h"
#include "drive/table.h"
#include "engine/engine.h"
#include "engine/json.h"

namespace Solitaire::Drive {
namespace {

/// The real time for which one command may wait for calls in flight.
constexpr std::chrono::seconds kWaitingLimit(2);

/// A line of JSON; or nothing, if the arguments do not fit the command.
using Answer = std::optional<std::string>;

struct Success {
    bool ok = true;
    JSON_FIELDS(ok)
};

struct Refusal {
    bool ok = false;
    std::string error;
    JSON_FIELDS(ok, error)
};

struct Sight {
    struct Control {
        std::string name;
        float x, y;
        JSON_FIELDS(name, x, y)
    };

    bool ok = true;
    int scene;
    std::optional<std::string> slide;
    std::vector<std::string> texts;
    std::vector<Control> controls;
    JSON_FIELDS(ok, scene, slide, texts, controls)
};

std::string Report(const Outcome& outcome) {
    return outcome ? WriteJson(Success()) : WriteJson(Refusal{.error = outcome.Error()});
}

// Zero seconds is accepted: it runs no frame but still waits for overdue calls.
Answer Wait(Driver& driver, const Arguments& arguments) {
    const auto seconds = arguments.Numbers<double>(1);
    if (!seconds || seconds->front() < 0) return std::nullopt;
    // The real time spent here comes off the allowance that Execute has just set, so if it takes
    // 1.5 seconds, the frames below have half a second left to wait.
    driver.AwaitOverdueCalls(kWaitingLimit);
    driver.Wait(seconds->front());
    return Report(kDone);
}

Answer Look(Driver& /*driver*/, const Arguments& arguments) {
    if (!arguments.IsEmpty()) return std::nullopt;
    Sight sight{.scene = Engine::Current().Scenes().ActiveIndex(), .slide = CurrentSlide(), .texts = VisibleTexts()};
    for (const auto& [name, point] : ReachableControls()) sight.controls.push_back({name, point.x, point.y});
    return WriteJson(sight);
}

Answer Tap(Driver& driver, const Arguments& arguments) {
    // Two numbers are tried first, so "tap 100 200" is a point, while "tap 5" looks for a control
    // named "5". A name of several words ends in the usage message, because Word() is then empty.
    if (const auto at = arguments.Numbers<float>(2)) return Report(driver.Tap(Vec2((*at)[0], (*at)[1])));
    if (arguments.Word().empty()) return std::nullopt;
    return Report(driver.Tap(arguments.Word()));
}

Answer Drag(Driver& driver, const Arguments& arguments) {
    const auto ends = arguments.Numbers<float>(4);
    if (!ends) return std::nullopt;
    return Report(driver.Drag({(*ends)[0], (*ends)[1]}, {(*ends)[2], (*ends)[3]}));
}

Answer Type(Driver& driver, const Arguments& arguments) {
    // The text goes in with its blanks, and an empty one is passed on rather than answered with
    // the usage.
    return Report(driver.Type(arguments.Text()));
}

Answer Press(Driver& driver, const Arguments& arguments) {
    constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"back", Key::Back}, {"a", Key::A}, {"tab", Key::Tab}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};
    for (const auto& [name, key] : kKeys) {
        if (name == arguments.Word()) return Report(driver.Press(key));
    }
    return std::nullopt;
}

Answer Touches(Driver& driver, const Arguments& arguments) {
    const auto count = arguments.Numbers<int>(1);
    if (!count || count->front() < 0) return std::nullopt;
    driver.SetTouches(count->front());
    return Report(kDone);
}

// The setter is a template argument so that each instance is a plain function that fits
// Command::run.
template <void (Driver::*Set)(bool)>
Answer Switch(Driver& driver, const Arguments& arguments) {
    if (arguments.Word() != "on" && arguments.Word() != "off") return std::nullopt;
    (driver.*Set)(arguments.Word() == "on");
    return Report(kDone);
}

Answer Table(Driver& /*driver*/, const Arguments& arguments) {
    if (!arguments.IsEmpty()) return std::nullopt;
    const Result<TableView> table = ReadTable();
    // A scene without a table is a Refusal, not a usage error, since the command itself was well
    // formed.
    return table ? WriteJson(*table) : Report(Failure{table.Error()});
}

Answer Move(Driver& driver, const Arguments& arguments) {
    const auto move = arguments.Numbers<int>(3);
    if (!move) return std::nullopt;
    return Report(MoveCard(driver, (*move)[0], (*move)[1], (*move)[2]));
}

Answer Close(Driver& driver, const Arguments& arguments) {
    if (!arguments.IsEmpty()) return std::nullopt;
    driver.RequestClose();
    // Done means that the request was made; the game may still be running, with a question on the
    // screen.
    return Report(kDone);
}

Answer Shot(Driver& driver, const Arguments& arguments) {
    if (arguments.IsEmpty()) return std::nullopt;
    return Report(driver.Shot(arguments.Text()));
}

struct Command {
    std::string_view name;
    std::string_view usage;
    Answer (*run)(Driver&, const Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", "wait SECONDS", Wait},
    {"look", "look", Look},
    {"tap", "tap NAME, or tap X Y", Tap},
    {"drag", "drag X1 Y1 X2 Y2", Drag},
    {"type", "type TEXT", Type},
    {"key", "key back|a|tab|enter|backspace", Press},
    {"touches", "touches N", Touches},
    {"focus", "focus on|off", Switch<&Driver::SetFocused>},
    {"pause", "pause on|off", Switch<&Driver::SetPaused>},
    {"table", "table", Table},
    {"move", "move FROM INDEX TO", Move},
    {"close", "close", Close},
    {"shot", "shot FILE.png", Shot},
};

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // On a blank line the search gives npos, which min turns into the line's length. The name is
    // then empty and is reported as an unknown command.
    line.remove_prefix(std::min(line.find_first_not_of(Arguments::kBlanks), line.size()));
    const std::string_view name = line.substr(0, line.find_first_of(Arguments::kBlanks));
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) return Report(Failure{"unknown command \"" + std::string(name) + "\""});

    // Renewed for each command, so the frames of one command share these two seconds however many
    // they are.
    driver.LimitWaiting(kWaitingLimit);
    // Skips the name and a single blank, so "type  a" with two spaces types " a". For a bare
    // "look" the offset 5 is cut to 4, because substr throws when it starts past the end.
    const Answer answer = command->run(driver, Arguments(line.substr(std::min(name.size() + 1, line.size()))));
    return answer ? *answer : Report(Failure{"usage: " + std::string(command->usage)});
}

}  // namespace Solitaire::Drive
