#pragma once
// How long a window test waits for what a window is to show (a window, an item, a picture, a
// state): long enough that only a fault runs it out, also on a machine busy with other builds and
// tests. Header-only.

namespace vevo::testsupport
{

inline constexpr int windowPatienceMs = 60000;

} // namespace vevo::testsupport
