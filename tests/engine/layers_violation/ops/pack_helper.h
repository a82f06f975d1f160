#pragma once
// pack_helper.h: a header of the ops layer that uses only the layers below it.

#include "engine/codepage/codec.h"
#include "engine/dbf/table.h"
