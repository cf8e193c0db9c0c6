#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Solitaire::GameUtils {

/// One object of a window, with the alpha and the activity that it had before any fading.
class FaderObject {
public:
    explicit FaderObject(SceneObject& object);

    void SetAlpha(float a);
    /// As a share of the first alpha.
    void SetAlphaK(float k) { SetAlpha(_initAlpha * k); }
    void SetActive(bool active);
    void SetInitState();

private:
    Ref<SceneObject> _gOb;
    Ref<Image> _image;
    Ref<Text> _text;
    float _initAlpha = 1;
    bool _isInitActiv;
};

/// The objects that fade together.
struct FaderObjectsRec {
    FaderObjectsRec() = default;
    explicit FaderObjectsRec(SceneObject& root);

    void Add(const FaderObjectsRec& other);

    /// The roots and all below them.
    std::vector<FaderObject> fObjects;
    /// The roots alone.
    std::vector<FaderObject> parents;
};

}  // namespace Solitaire::GameUtils
