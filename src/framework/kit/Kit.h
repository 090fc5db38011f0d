#pragma once

// The UI kit from which every window template is built; include this one header in a template.

#include "framework/kit/Controls.h"
#include "framework/kit/Layout.h"
#include "framework/kit/Palette.h"
#include "framework/kit/Surfaces.h"
#include "framework/kit/Text.h"
#include "framework/kit/Windows.h"
