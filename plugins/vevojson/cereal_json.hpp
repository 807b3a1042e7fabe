#pragma once
// cereal's JSON archives, included by every file of the plug-in that reaches RapidJSON: cereal
// makes RapidJSON's checks throw, and all files must agree on that. Numbers are parsed at normal
// precision (floats are all the graph holds): RapidJSON 1.1.0's full-precision path counts the
// leading zeros of a zero significand ("0e83"), which is undefined.

#ifndef RAPIDJSON_PARSE_DEFAULT_FLAGS
#define RAPIDJSON_PARSE_DEFAULT_FLAGS kParseNanAndInfFlag
#endif

#include <cereal/archives/json.hpp>
