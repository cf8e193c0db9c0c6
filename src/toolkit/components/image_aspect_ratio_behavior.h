#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"

namespace Solitaire::GameUtils {

/// How an object should look on a screen of one shape.
struct RatioToImage {
    RatioToImage(float aspect, float scale, Vec2 position, Sprite picture)
        : ratio(aspect), lScale(scale), lPosition(position), sprite(picture) {}
    RatioToImage(float aspect, Sprite picture) : RatioToImage(aspect, 1, Vec2(1), picture) {}

    bool IsEqual(const RatioToImage& rTI) const;
    std::string ToString() const;

    /// Width over height.
    float ratio;
    float lScale;
    Vec2 lPosition;
    Sprite sprite;
};

/// Scales and places its object, and picks its picture, by the shape of the screen. Between the shapes listed the look
/// is blended, and beyond them the nearest two are carried on.
class ImageAspectRatioBehavior : public Component {
public:
    void OnEnabled() override { OnEveryFrame(); }
    void OnEveryFrame() override;

    /// In any order.
    std::vector<RatioToImage> ratios;
    bool updateSprites = false;

private:
    void Apply(float currRatio);

    std::vector<RatioToImage> _ratiosOld;
    bool _updateSpritesOld = false;
    Vec2 _screenOld{0};
};

}  // namespace Solitaire::GameUtils
