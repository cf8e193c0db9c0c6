/*
 * Remembers how objects looked when their `FaderObject` was made, so that a fade can change their
 * alpha and undo it; one made during a fade would restore the faded look.
 */
#include "toolkit/windows/fader_objects.h"

namespace Solitaire::GameUtils {

FaderObject::FaderObject(SceneObject& object)
    : _gOb(object), _image(object.Get<Image>()), _text(object.Get<Text>()), _isInitActiv(object.IsActive()) {
    if (_image) _initAlpha = _image->GetColor().a;
    // With both an image and a text, the alpha of the text wins and `SetInitState` gives it to
    // both; with neither it stays 1.
    if (_text) _initAlpha = _text->GetColor().a;
}

void FaderObject::SetAlpha(float a) {
    if (_image) _image->SetColor(_image->GetColor().WithAlpha(a));
    if (_text) _text->SetColor(_text->GetColor().WithAlpha(a));
}

void FaderObject::SetActive(bool active) {
    if (_gOb) _gOb->SetActive(active);
}

void FaderObject::SetInitState() {
    SetAlpha(_initAlpha);
    SetActive(_isInitActiv);
}

FaderObjectsRec::FaderObjectsRec(SceneObject& root) : parents{FaderObject(root)} {
    root.ForEachObject([this](SceneObject& object) { fObjects.emplace_back(object); });
}

void FaderObjectsRec::Add(const FaderObjectsRec& other) {
    fObjects.insert(fObjects.end(), other.fObjects.begin(), other.fObjects.end());
    parents.insert(parents.end(), other.parents.begin(), other.parents.end());
}

}  // namespace Solitaire::GameUtils
