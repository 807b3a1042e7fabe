#pragma once
// The analysers' overlay geometry is part of what a tracking plug-in hands back, so it is declared
// with the plug-in interfaces.

#include "interfaces/analyzer_display_info.hpp"
