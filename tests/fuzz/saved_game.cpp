#include "cardgame/variants/undo_performers.h"
#include "fuzz_target.h"

// The first byte picks the variant whose saved game the rest of the input is read as, through the check that loading
// makes before it touches the table.
namespace {

using namespace Kestrune::Controller;

template <class Data>
void ReadAs(std::string_view text) {
    const Solitaire::Result<Data> game = ParseSavedGame<Data>(text);
    if (!game) return;
    // What passes is played, and saved again in the same form.
    const std::string written = Solitaire::WriteJson(*game);
    const Solitaire::Result<Data> again = ParseSavedGame<Data>(written);
    Solitaire::Fuzz::Expect(again && Solitaire::WriteJson(*again) == written,
                            "a saved game that loads is saved and loaded again unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Solitaire::Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ReadAs<KlondikeUndoData>(text);
            break;
        case 1:
            ReadAs<SpiderUndoData>(text);
            break;
        default:
            ReadAs<FreecellUndoData>(text);
            break;
    }
    return 0;
}
