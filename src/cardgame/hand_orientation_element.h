#pragma once

#include "engine/scene_object.h"

/// A piece of the table that has one place for the right hand and another for the left.
class HandOrientationElement : public Solitaire::Component {
public:
    Solitaire::Ref<Solitaire::SceneObject> RectRoot;
    /// Empty siblings of `RectRoot` that stand where it should.
    Solitaire::Ref<Solitaire::SceneObject> LeftTransformRef, RightTransformRef;
};
