#pragma once

#include "engine/ui/text.h"

/// The colours, measures and type of every screen. Measures are in scene units.
namespace Solitaire::Scenes::Theme {

inline constexpr Color kBackground = Color::Hex(0x0E1B26);
inline constexpr Color kPanel = Color::Hex(0x1A2C3B);
inline constexpr Color kLine = Color::Hex(0x2A4256);
inline constexpr Color kText = Color::Hex(0xF4F7F9);
inline constexpr Color kMuted = Color::Hex(0x9DB2C2);
inline constexpr Color kAction = Color::Hex(0xF5C04E);
inline constexpr Color kGood = Color::Hex(0x46D08F);
inline constexpr Color kBad = Color::Hex(0xFF8080);
inline constexpr Color kInk = Color::Hex(0x16202A);
inline constexpr Color kCardRed = Color::Hex(0xC8202F);
inline constexpr Color kMutedOnFelt = Color::Hex(0xB9DCCB);
inline constexpr Color kScrim = Color::Hex(0x060D13, 0.72f);

/// Between a screen's edge and what is on it.
inline constexpr float kMargin = 96;
/// Between neighbouring panels or buttons.
inline constexpr float kGap = 60;
/// Between a panel's edge and what is on it.
inline constexpr float kPadding = 80;
inline constexpr float kRadius = 80;
inline constexpr float kOutline = 8;
/// The least width and height of anything that is tapped.
inline constexpr float kTouch = 260;
inline constexpr float kButtonHeight = 272;
inline constexpr float kIconSize = 128;
/// A radius that makes a pill or a disc of any box.
inline constexpr float kRound = 9999;

inline constexpr TextStyle kNumber{{216, FontWeight::ExtraBold}, kText};
inline constexpr TextStyle kHeadline{{144, FontWeight::ExtraBold}, kText};
inline constexpr TextStyle kTitle{{108, FontWeight::Bold}, kText};
inline constexpr TextStyle kHeading{{88, FontWeight::Bold}, kText};
inline constexpr TextStyle kStrong{{76, FontWeight::SemiBold}, kText};
inline constexpr TextStyle kBody{{76, FontWeight::Medium}, kMuted};
inline constexpr TextStyle kCaption{{68, FontWeight::Medium}, kMuted};
/// For capitals.
inline constexpr TextStyle kOverline{{64, FontWeight::Bold, 6}, kMuted};

}  // namespace Solitaire::Scenes::Theme
