#pragma once

namespace Solitaire {}

/// The card game and the wire records see the engine's types under their plain names.
namespace Kestrune {
using namespace Solitaire;
}
