#pragma once
// The commit the program was built from, as the build found it in the sources' git checkout: the
// about window shows it and the start-up report logs it. The build writes the definitions into a
// source of their own (cmake/VevoBuildId.cmake) and rewrites it only when they change, so that a
// new commit recompiles that one file.

namespace Tavrin::Selvo::Vevo::BuildId
{

// The commit's abbreviated hash: nine hexadecimal digits (more where nine are ambiguous); empty
// outside a git checkout.
const char* commitHash();

// The branch checked out; empty on a detached head or outside a git checkout.
const char* branch();

} // namespace Tavrin::Selvo::Vevo::BuildId
