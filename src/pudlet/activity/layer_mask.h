#pragma once

#include "shell/projects/project_content_info.h"
#include "shell/projects/project_layer_mask.h"

// Pudlet::LayerMask: the layer names of the playset's own content description, "Pudlet/ContentInfo".
KAVO_PROJECT_LAYER_MASK(Pudlet)
