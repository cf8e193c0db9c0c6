#pragma once

#include <vector>

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

/// Keeps spare objects for reuse, and gives them up one by one once none has been added for `saveTime` seconds.
class TimeStack {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    TimeStack(float saveTime, Ref<SceneObject> source, Callback<SceneObject&> destroy)
        : _saveTime(saveTime), _source(std::move(source)), _destroy(std::move(destroy)) {}

    void Add(SceneObject& g);
    std::size_t Length() const { return _todel.size(); }
    /// Takes out the oldest object and puts it at a point of the world; null when there is none.
    SceneObject* GetAtPos(Vec2 pos);
    /// Gives up at most one object, and none once the source is gone.
    void Tick();
    void Destroy(const Callback<const Objects&>& DestroyAction) const { DestroyAction(_todel); }

private:
    SceneObject* TakeOldest();

    float _saveTime;
    Ref<SceneObject> _source;
    Callback<SceneObject&> _destroy;
    Objects _todel;
    double _lastTime = 0;
};

}  // namespace Solitaire::GameUtils
