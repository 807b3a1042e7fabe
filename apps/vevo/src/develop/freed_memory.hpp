#pragma once
// What the program frees in bulk (a scene's models and cameras as another scene is applied, the
// graphics of a pop-up window hidden) lies amid the allocator's heaps, which keep it resident
// until their free pages are given back. This gives them back once such frees have rested a moment:
// a run of them (scene keys pressed quickly, buttons hovered one after another) asks once. GUI
// thread.

namespace Tavrin::Selvo::QtEx
{

// Gives the allocator's free pages back to the system two seconds after the last call.
void returnFreedMemorySoon();

} // namespace Tavrin::Selvo::QtEx
