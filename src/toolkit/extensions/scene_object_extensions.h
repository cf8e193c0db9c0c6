/*
 * Helpers for finding components and walking the object tree. The searches by interface all end in
 * GetInterfacesInChildren, which the stage-wide forms call with the stage as the root.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "engine/engine.h"

namespace Solitaire::GameUtils::SceneObjectExtensions {

/// The active components on and below `object` that implement `T`.
template <class T>
std::vector<T*> GetInterfacesInChildren(SceneObject& object) {
    // A type without a pure virtual function is refused at compile time.
    static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
    return object.GetAllInChildren<T>();
}

template <class T>
T* GetInterfaceInChildren(SceneObject& object) {
    // Collects every match before taking the first, so it costs as much as the full search.
    const std::vector<T*> all = GetInterfacesInChildren<T>(object);
    return all.empty() ? nullptr : all.front();
}

/// These two search everything that is loaded.
template <class T>
std::vector<T*> GetInterfaces() {
    return GetInterfacesInChildren<T>(Engine::Current().Stage());
}

template <class T>
T* GetInterface() {
    return GetInterfaceInChildren<T>(Engine::Current().Stage());
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    // Adds only when nothing is found, so repeated calls do not pile up components.
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

template <class T>
T& GetOrAddComponent(Component& component) {
    return GetOrAddComponent<T>(component.Object());
}

/// Appends to `list`, each child before its own descendants.
inline void GetChilds(const SceneObject& object, bool recursively, std::vector<SceneObject*>& list) {
    // The object itself is not listed. If it has children A and C, and A has a child B, the
    // recursive order is A, B, C.
    for (const auto& child : object.Children()) {
        list.push_back(child.get());
        if (recursively) GetChilds(*child, true, list);
    }
}

inline void GetChilds(const SceneObject& object, std::vector<SceneObject*>& list) {
    GetChilds(object, true, list);
}

// The flag is inverted: true switches the object off.
inline void SetInActive(SceneObject& object, bool val) {
    object.SetActive(!val);
}

}  // namespace Solitaire::GameUtils::SceneObjectExtensions
