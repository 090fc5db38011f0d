#pragma once

namespace engine {

// Hands the pages of freed heap memory back to the system. The allocator keeps what a large tree of
// objects leaves behind when it goes, as holes it may never fill again and as a top of the heap below
// its own trim threshold; calling this where such a tree has just gone (a window replaced) keeps the
// resident size to what is in use. It costs a walk of the free lists: call it at such points, not
// every frame. Does nothing where the allocator offers no such call.
void ReleaseFreedMemory();

}  // namespace engine
