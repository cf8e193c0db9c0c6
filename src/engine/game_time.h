#pragma once

/// The frame clock, in seconds. It stands still while the application is paused.
namespace Solitaire::GameTime {

double Now();
/// The length of this frame.
float Delta();

}  // namespace Solitaire::GameTime
