#pragma once

// The names data uses for text enumerations; included by every source that describes a field of one, so that
// they all see the same names.

#include "platform/render/font.h"
#include "platform/render/text_anchor.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::TextAnchor, {{"UpperLeft", Engine::TextAnchor::UpperLeft},
                                 {"UpperCenter", Engine::TextAnchor::UpperCenter},
                                 {"UpperRight", Engine::TextAnchor::UpperRight},
                                 {"MiddleLeft", Engine::TextAnchor::MiddleLeft},
                                 {"MiddleCenter", Engine::TextAnchor::MiddleCenter},
                                 {"MiddleRight", Engine::TextAnchor::MiddleRight},
                                 {"LowerLeft", Engine::TextAnchor::LowerLeft},
                                 {"LowerCenter", Engine::TextAnchor::LowerCenter},
                                 {"LowerRight", Engine::TextAnchor::LowerRight}});
ENGINE_ENUM(Engine::FontStyle, {{"Normal", Engine::FontStyle::Normal}, {"Bold", Engine::FontStyle::Bold}});
