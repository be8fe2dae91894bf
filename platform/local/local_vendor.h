#pragma once

#include <string>

#include "engine/core/future.h"
#include "engine/core/node_writer.h"
#include "platform/local/device_file.h"
#include "platform/local/journal.h"

namespace quorbit {

// What the local vendors share: a name in the device file and in the journal.
class LocalVendor {
 protected:
  using Details = OrderedMap<std::string, Value>;

  explicit LocalVendor(std::string name) : name(std::move(name)) {}

  void Answer(std::function<void(bool succeeded)> answer) const {
    The<DeviceFile>().Service(name).Answer(std::move(answer));
  }

  // For a service that promises an answer: where it would be silent, it fails.
  void AnswerWithoutSilence(std::function<void(bool succeeded)> answer) const {
    ServiceBehaviour behaviour = The<DeviceFile>().Service(name);
    if (behaviour.outcome == ServiceBehaviour::Outcome::Silent) behaviour.outcome = ServiceBehaviour::Outcome::Fail;
    behaviour.Answer(std::move(answer));
  }

  void Record(std::string what, const Details& details = {}) const { RecordNode(std::move(what), ToNode(details)); }
  void RecordNode(std::string what, Node details) const {
    The<Journal>().Write(name, std::move(what), std::move(details));
  }

 private:
  const std::string name;
};

}  // namespace quorbit
