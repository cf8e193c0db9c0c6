/*
 * Parses a stored record and checks that its formatted text parses and formats alike.
 */
#include "cardgame/statistics_controller.h"
#include "fuzz_target.h"

// The input is a stored statistics record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = StatisticsRecord::Parse(Solitaire::Fuzz::Text(data, size));
    if (!record) return 0;
    const std::string stored = record->Format();
    const auto again = StatisticsRecord::Parse(stored);
    Solitaire::Fuzz::Expect(again && again->Format() == stored, "a record is stored and read back unchanged");
    // The text made of the times is not checked; they may be any value that Parse accepts, and
    // converting them must not crash.
    for (const std::int64_t seconds : {record->_gameTimeAmount, record->_averageGameTime, record->_bestGameTime}) {
        (void)StatisticsController::ConvertLongToTimeFormat(seconds);
    }
    return 0;
}
