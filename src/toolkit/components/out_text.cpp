/*
 * Looks up the object's Text at each call and passes it on with the string.
 */
#include "toolkit/components/out_text.h"

#include "engine/scene_object.h"
#include "toolkit/extensions/ui_extensions.h"

namespace Solitaire::GameUtils {

void OutText::SetText(std::string newText) {
    TextExtension::SetText(Object().Get<Text>(), std::move(newText));
}

}  // namespace Solitaire::GameUtils
