#pragma once

#include "engine/callback.h"

namespace Solitaire::GUI {

/// For a members' load that the lobby starts by itself, and which must not throw a guest to the login slide: runs it
/// now for a member, and again whenever membership arrives while `owner` lives. Call it once, as at the first frame.
void LoadForMembers(const Referable& owner, Action load);

/// Runs `forget` whenever the device leaves an account, by a logout or a link, so that a screen drops what it shows of
/// it.
void WhenAccountIsLeft(const Action& forget);

}  // namespace Solitaire::GUI
