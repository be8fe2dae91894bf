/*
 * Gives objects numbered slots and reuses vacated ones, with a generation that tells a slot's
 * tenants apart.
 */
#include "engine/core/handle.h"

#include "engine/core/error.h"

namespace quorbit {

ObjectId ObjectTable::Add(Object& object) {
  if (vacant.empty()) {
    vacant.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  const std::uint32_t index = vacant.back();
  vacant.pop_back();
  slots[index].object = &object;
  return {index, slots[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
  // Ids of the old tenant no longer match in Find: once {3, 1} is removed, slot 3 is next handed
  // out as {3, 2}.
  slots[id.index] = {nullptr, id.generation + 1};
  vacant.push_back(id.index);
}

void ThrowEmptyHandle(std::string_view typeName) { throw Error("the {0} is not set, or has been destroyed", typeName); }

}  // namespace quorbit
