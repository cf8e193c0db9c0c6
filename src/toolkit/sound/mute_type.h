#pragma once

namespace Kestrune::Controller {

/// What a mute switch silences. It is the audio controller's, and stands here for the toolkit's mute toggle to see.
enum class MuteType { Sound, Music };

}  // namespace Kestrune::Controller
