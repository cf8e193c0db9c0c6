/*
 * Works out from the live scene what a player could touch at this moment. ShownArea cuts an object
 * down to its visible part, and PointReaching probes that part until the input's own hit test
 * answers with the target. ReachableControls, IsSettling and FindControl build on this, and
 * FindControl adds the reason when there is no point to give. Nothing is kept between calls, so a
 * point may be out of date once another frame has run.
 */
#include "drive/screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/control.h"
#include "screens/shell/gui_slide.h"
#include "screens/shell/gui_slider.h"

namespace Solitaire::Drive {
namespace {

/// Where across a target to try, nearest its middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// What the screen's edges and the clipping objects above it leave of an object.
Rect ShownArea(const SceneObject& object) {
    Rect area = object.WorldRect().Intersection(Rect::Around({0, 0}, kScreenSize));
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->Clips()) area = area.Intersection(above->WorldRect());
    }
    return area;
}

// Climbs to the nearest ancestor with a name, as the object that was hit may be a nameless part of
// something larger. The result is empty if there is none up to the root.
std::string NearestName(const SceneObject& object) {
    return object.Name().empty() && object.Parent() ? NearestName(*object.Parent()) : object.Name();
}

std::optional<Vec2> PointWorking(const Control& control) {
    return control.IsInteractable() ? PointReaching(control) : std::nullopt;
}

bool IsSettling(const Control& control) {
    return control.IsInteractable() && Input::IsListening(control) && !Input::IsSteady(control);
}

// The order matters: each check takes for granted that those before it found nothing. Cover is
// looked for at the middle alone, so the name given is that of whatever lies there.
std::string Obstacle(const Control& control) {
    if (!control.IsActiveAndEnabled()) return "is hidden";
    if (!control.IsInteractable()) return "is disabled";
    const Rect area = ShownArea(control.Object());
    if (area.IsEmpty()) return "is off the screen or scrolled out of view";
    const SceneObject* hit = Engine::Current().GetInput().ObjectAt(area.Center());
    if (hit && hit != &control.Object()) return fmt::format("is covered by \"{}\"", NearestName(*hit));
    return "takes no input at present";
}

}  // namespace

std::optional<std::string> CurrentSlide() {
    const auto* slider = FindFirst<GUI::GuiSlider>();
    if (!slider || !slider->current) return std::nullopt;
    return slider->current->description;
}

std::optional<Vec2> PointReaching(const InputTarget& target) {
    const Rect area = ShownArea(target.Object());
    if (area.IsEmpty() || !Input::IsListening(target)) return std::nullopt;
    // Up to 25 points are tried, the middle row first and, within a row, the middle column first.
    // A target covered at its centre can thus still be reached near an edge.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = area.PointAt({x, y});
            // The hit must be the target's own object; a hit on one of its children does not
            // count.
            if (Engine::Current().GetInput().ObjectAt(point) == &target.Object()) return point;
        }
    }
    return std::nullopt;
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> reachable;
    for (const Control* control : FindAll<Control>()) {
        const std::string& name = control->Object().Name();
        if (const auto point = name.empty() ? std::nullopt : PointWorking(*control))
            reachable.push_back({name, *point});
    }
    return reachable;
}

bool IsSettling(std::string_view name) {
    return std::ranges::any_of(FindAll<Control>(), [name](const Control* control) {
        // A control that is covered or out of view does not count as settling, so a tap by name
        // does not wait for it.
        return control->Object().Name() == name && IsSettling(*control) && PointWorking(*control);
    });
}

Result<Vec2> FindControl(std::string_view name) {
    const Control* nearest = nullptr;
    bool settling = false;
    // Takes in hidden controls too, so that one can be reported as hidden rather than as missing.
    for (const Control* control : Engine::Current().Stage().GetAllInChildren<Control>(true)) {
        if (control->Object().Name() != name) continue;
        if (const auto point = PointWorking(*control)) {
            // Several controls may share a name. The first that is in reach and steady wins, even
            // if an earlier one is still settling.
            if (!IsSettling(*control)) return *point;
            settling = true;
        }
        // Kept for the failure message: an active control replaces a hidden one, never the other
        // way round.
        if (!nearest || control->IsActiveAndEnabled()) nearest = control;
    }
    if (settling) return Failure{fmt::format("\"{}\" has only just appeared", name)};
    if (!nearest) return Failure{fmt::format("there is no control \"{}\" in this scene", name)};
    return Failure{fmt::format("\"{}\" {}", name, Obstacle(*nearest))};
}

}  // namespace Solitaire::Drive
