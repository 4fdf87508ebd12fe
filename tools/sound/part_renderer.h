#pragma once

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace Sound {

/// Adds one part, with all its repeats, onto a mono mix that grows as needed.
void RenderPart(const Part& part, uint32_t seed, std::vector<float>* mix);

}  // namespace Sound
