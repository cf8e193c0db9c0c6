/*
 * Works out a line's reading order with FriBidi, starting from plain left to right and returning
 * just that when nothing in the line can turn or when FriBidi fails.
 */
#include "platform/render/reading_order.h"

#include <algorithm>

namespace Solitaire::Platform {

ReadingOrder OrderOf(const std::vector<FriBidiChar>& codes) {
    const auto length = static_cast<FriBidiStrIndex>(codes.size());
    ReadingOrder order{std::vector<FriBidiLevel>(codes.size(), 0), std::vector<FriBidiStrIndex>(codes.size())};
    // fribidi_reorder_line rearranges the map it is given, so the map must start as the identity.
    // Two Latin letters and then two Hebrew ones give levels 0, 0, 1, 1 and places 0, 1, 3, 2.
    for (FriBidiStrIndex i = 0; i < length; ++i) order.visual[i] = i;
    std::vector<FriBidiCharType> types(codes.size());
    fribidi_get_bidi_types(codes.data(), length, types.data());
    const auto turns = [](FriBidiCharType type) {
        return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    };
    // Text that nothing can turn around is left as it is.
    if (std::ranges::none_of(types, turns)) return order;
    std::vector<FriBidiBracketType> brackets(codes.size());
    fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, order.levels.data()) ==
            0 ||
        fribidi_reorder_line(0, types.data(), length, 0, direction, order.levels.data(), nullptr,
                             order.visual.data()) == 0) {
        // A failed call may leave either list half written, so both are reset together.
        std::ranges::fill(order.levels, 0);
        for (FriBidiStrIndex i = 0; i < length; ++i) order.visual[i] = i;
    }
    return order;
}

}  // namespace Solitaire::Platform
