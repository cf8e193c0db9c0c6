/*
 * Each frame compares the screen size, the sprite flag and the list with the copies kept from the
 * last change. Only a difference leads to Apply, which has LookFor choose two neighbouring entries
 * and RLerp blend them, then writes the result to the object.
 */
#include "toolkit/components/image_aspect_ratio_behavior.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "engine/host/renderer.h"
#include "engine/scene_object.h"
#include "toolkit/extensions/ui_extensions.h"

namespace Solitaire::GameUtils {
namespace {

RatioToImage RLerp(const RatioToImage& low, const RatioToImage& high, float ratio) {
    // Equal ratios would make the division below one by zero.
    if (low.ratio == high.ratio) return low;
    // From ratio 1.5 at scale 1 to ratio 2 at scale 2, a screen of 1.75 gives f = 0.5, hence scale
    // 1.5 and the higher entry's sprite. Outside the pair, f falls below 0 or exceeds 1.
    const float f = (ratio - low.ratio) / (high.ratio - low.ratio);
    return {ratio, low.lScale + (high.lScale - low.lScale) * f, low.lPosition + (high.lPosition - low.lPosition) * f,
            f >= 0.5f ? high.sprite : low.sprite};
}

// `ratios` must not be empty. It is a copy, so sorting leaves the component's list in its own
// order.
RatioToImage LookFor(std::vector<RatioToImage> ratios, float ratio) {
    if (ratios.size() == 1) return ratios.front();
    std::ranges::stable_sort(ratios, {}, &RatioToImage::ratio);
    // Leaving the first and last entries out of the search keeps both neighbours inside the list.
    // For 1, 1.5 and 2, a screen of 2.5 still gets the pair 1.5 and 2.
    const auto high = std::ranges::upper_bound(ratios.begin() + 1, ratios.end() - 1, ratio, {}, &RatioToImage::ratio);
    return RLerp(*std::prev(high), *high, ratio);
}

}  // namespace

bool RatioToImage::IsEqual(const RatioToImage& rTI) const {
    return sprite == rTI.sprite && ratio == rTI.ratio && lScale == rTI.lScale &&
           glm::distance(lPosition, rTI.lPosition) < 1e-5f;
}

std::string RatioToImage::ToString() const {
    if (sprite) return fmt::format("ratio: {} ;sprite: {}", ratio, sprite.Name());
    return fmt::format("ratio: {} ;sprite: none sprite ;scale: {} ;position({}, {})", ratio, lScale, lPosition.x,
                       lPosition.y);
}

void ImageAspectRatioBehavior::OnEveryFrame() {
    const Vec2 screen = Host().renderer.PixelSize();
    if (screen == _screenOld && updateSprites == _updateSpritesOld &&
        std::ranges::equal(ratios, _ratiosOld, &RatioToImage::IsEqual)) {
        return;
    }
    _screenOld = screen;
    _updateSpritesOld = updateSprites;
    _ratiosOld = ratios;
    if (!ratios.empty() && screen.y > 0) Apply(screen.x / screen.y);
}

void ImageAspectRatioBehavior::Apply(float currRatio) {
    const RatioToImage look = LookFor(ratios, currRatio);
    if (updateSprites) ImageExtension::SetImageSprite(Object().Get<Image>(), look.sprite, true);
    Object().SetLocalPosition(look.lPosition);
    Object().SetScale(Vec2(look.lScale));
}

}  // namespace Solitaire::GameUtils
