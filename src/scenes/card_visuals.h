#pragma once

#include <span>

namespace Solitaire::Scenes {

struct VisualChoice {
    /// As stored, and as the pictures are named.
    const char* name;
    const char* caption;
};

/// What the player can choose among for one piece of the table's looks. The first choice is the default.
struct VisualGroup {
    /// Begins the names of the group's controls.
    const char* control;
    const char* settingsKey;
    /// Followed by a choice's name, it leads to the choice's preview.
    const char* previewFolder;
    /// A preview's width over its height.
    float previewAspect;
    std::span<const VisualChoice> choices;
};

inline constexpr VisualChoice kFrontChoices[] = {{"Classic", "Classic"}, {"FourColour", "Four colours"}};
inline constexpr VisualChoice kBackChoices[] = {{"Blue", "Blue"}, {"Crimson", "Crimson"}, {"Slate", "Slate"}};
inline constexpr VisualChoice kBackgroundChoices[] = {{"Green", "Green"}, {"Ocean", "Ocean"}, {"Wine", "Wine"}};

inline constexpr VisualGroup kCardFronts{"card-front", "CardFront", "Sprites/Cards/Previews/", 1.673f, kFrontChoices};
inline constexpr VisualGroup kCardBacks{"card-back", "CardBack", "Sprites/Cards/Backs/", 0.692f, kBackChoices};
inline constexpr VisualGroup kBackgrounds{"background", "Background", "Sprites/Backgrounds/", 0.692f,
                                          kBackgroundChoices};

}  // namespace Solitaire::Scenes
