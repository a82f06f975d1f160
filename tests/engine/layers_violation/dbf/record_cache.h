#pragma once
// record_cache.h: a header of the lower layer that uses the layer above it, for
// the engine_layers check to find.

#include "engine/dbf/table.h"
#include "engine/ops/pack.h"
