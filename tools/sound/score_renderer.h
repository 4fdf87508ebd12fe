#pragma once

#include <string>

#include "score.h"
#include "sound.h"

namespace Sound {

/// Plays a score through the General MIDI soundfont into stereo samples, unscaled. A looping piece is exactly its
/// length, with the sound that rings on past its end folded onto its start, so that it joins without a seam.
/// Throws SourceError (naming sourcePath) when the synthesizer or its soundfont is missing.
Pcm RenderScore(const Score& score, const std::string& sourcePath);

/// The soundfont used: $PUDLET_SOUNDFONT, or the one the Debian package installs.
std::string SoundfontPath();

}  // namespace Sound
