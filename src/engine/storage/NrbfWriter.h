#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/NrbfObject.h"

namespace engine {

// Writes an object graph as a binary object-graph stream ([MS-NRBF]) in the standard record sequence: the
// header, then each library just before the first class that needs it, the root as id 1, objects held by
// reference after the object that refers to them (first referred, first written), values held by value in place
// with negative ids, a class's later objects as "class seen before", every string as a new string record, and
// the end. Throws NrbfError for a graph it cannot express (a value that does not fit its declared type).
class NrbfWriter {
public:
    static std::string Write(const NrbfObject& root);
};

}  // namespace engine
