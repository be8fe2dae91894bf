#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/reflection.h"

namespace quorbit {

// Fills values from a document. What does not fit throws a ContentError that says what was expected. Fields that
// the document leaves out stay as they are; lists and maps are replaced whole.
class NodeReader {
 public:
  // Strict is for what we write ourselves, where an unknown key is a typing mistake.
  enum class Manner { Strict, Lenient };

  explicit NodeReader(Manner manner = Manner::Strict) : manner(manner) {}
  virtual ~NodeReader() = default;

  void Read(const Node& node, ValueRef target);
  void ReadFields(const Node& node, RecordRef target);

  template <class T>
  T Read(const Node& node) {
    T value{};
    Read(node, value);
    return value;
  }

  // Told of each picture, sound and the like that the document names.
  virtual void NoteUse(std::string_view /*category*/, const Node& /*name*/) {}

 protected:
  // The objects that a reference may mean, best first. Here it throws: a plain document has nothing to refer to.
  virtual std::vector<Object*> Resolve(std::string_view reference, const SourceLine& where);

 private:
  void ReadHandle(const Node& node, ValueRef target);
  BoundCall ReadCall(const Node& node, const std::vector<const ValueType*>& signalParameters);
  bool TryArguments(std::span<const Node> written, BoundCall& call);

  Manner manner;
};

}  // namespace quorbit
