#pragma once

// The hand-tracking values that tracking plug-ins fill: the record lives with the plug-in
// interfaces, which the application and every plug-in share.

#include "interfaces/hands_parameters.hpp"
