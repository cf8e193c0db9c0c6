#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"
#include "service/kestrune.h"

namespace Solitaire {
class Animator;
class Button;
class Image;
}  // namespace Solitaire

namespace Kestrune::Controller {

/// One tile of a `GameVisual`.
class VisualiseElement : public Component {
public:
    /// The trigger that the chosen tile's animator gets.
    static constexpr const char* kActionTrigger = "Action";

    void ActivateCheckmark();
    void DeactivateCheckmark();

    Ref<Image> VisualImage;
    Ref<Image> CheckMark;
    Ref<Animator> Anim;
    Ref<Button> Btn;
    std::string ElementName;
};

/// A choice among pictures, such as the card backs, that is kept in the settings store.
struct GameVisual {
    /// Gives each tile its preview, and the preview's name.
    void InitElements();
    /// Reads `VisualName` from the store, which gets `DefaultName` the first time.
    void LoadChoice();
    /// Makes a tile's choice the current one, and stores it.
    void Choose(VisualiseElement& element);
    /// Ticks and animates the tile of `VisualName`, and puts the others to rest.
    void MarkChoice() const;
    /// The tile of that name, if there is one.
    Ref<VisualiseElement> Find(const std::string& name) const;

    /// One for each of `Elements`; a preview's name is that of its choice.
    std::vector<Sprite> Previews;
    Ref<VisualiseElement> Current;
    std::vector<Ref<VisualiseElement>> Elements;
    std::string VisualName;
    std::string DefaultName;
    std::string SaveName;
};

}  // namespace Kestrune::Controller
