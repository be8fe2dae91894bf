/*
 * Turns a YAML description of a pretended phone into a DeviceFile and answers lookups on it. Load
 * parses the file and has NodeReader fill the described fields, with the codec here reading each
 * service's entry. The lookups fall back to defaults, so a caller gets a behaviour for any name.
 */
#include "platform/local/device_file.h"

#include "engine/core/files.h"
#include "engine/core/scheduler.h"
#include "engine/core/yaml.h"

namespace quorbit {

// The scheduled call owns `answer` and the outcome, so this behaviour may be gone by the time it
// runs.
void ServiceBehaviour::Answer(std::function<void(bool)> answer) const {
  if (outcome == Outcome::Silent) return;
  The<Scheduler>().Start(CallAfter(RealSeconds(delay), std::bind_front(std::move(answer), outcome == Outcome::Ok)));
}

ServiceBehaviour Codec<ServiceBehaviour>::Read(const Node& node, NodeReader&) {
  using enum ServiceBehaviour::Outcome;
  // The words are tried before the number, in any letter case: "FAIL" gives Fail with no delay,
  // while "2.5" gives Ok after 2.5 seconds.
  for (const auto outcome : {Ok, Fail, Silent}) {
    if (EqualsIgnoreCase(node.text, EnumName(outcome))) return {outcome};
  }
  const auto delay = Parse<float>(node.text);
  // Written as a negated comparison so that NaN is refused along with negative numbers.
  if (!delay || !(*delay >= 0)) node.Refuse("ok, fail, silent or a delay in seconds");
  return {Ok, *delay};
}

Node Codec<ServiceBehaviour>::Write(const ServiceBehaviour& value) {
  // A positive delay stands for Ok on its own, as Read sets one with no other outcome; a delay of
  // 0 is written as the word.
  return Node::Plain(value.delay > 0 ? ToText(value.delay) : ToLower(EnumName(value.outcome)));
}

void AdUnitBehaviour::Describe(Type<AdUnitBehaviour>& type) {
  type.Field("fill", &AdUnitBehaviour::fill)
      .Field("latency", &AdUnitBehaviour::latency)
      .Field("revenue", &AdUnitBehaviour::revenue)
      .Field("network", &AdUnitBehaviour::network)
      .Field("displayFails", &AdUnitBehaviour::displayFails);
}

void DeviceFile::Describe(Type<DeviceFile>& type) {
  type.Field("device", &DeviceFile::device)
      .Field("launchUrl", &DeviceFile::launchUrl)
      .Field("subdivision", &DeviceFile::subdivision)
      .Field("reachability", &DeviceFile::reachability)
      .Field("advertisingId", &DeviceFile::advertisingId)
      .Field("services", &DeviceFile::services)
      .Field("remote", &DeviceFile::remote)
      .Field("adUnits", &DeviceFile::adUnits);
}

DeviceFile DeviceFile::Load(const std::filesystem::path& path) {
  return NodeReader().Read<DeviceFile>(ParseYaml(ReadFile(path), path.string()));
}

NetworkReachability DeviceFile::Reachability() const {
  switch (reachability) {
    case Connection::None: return NetworkReachability::NotReachable;
    case Connection::Carrier: return NetworkReachability::ReachableViaCarrierDataNetwork;
    // Wifi ends up here.
    default: return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
}

ServiceBehaviour DeviceFile::Service(const std::string& name) const {
  const auto found = services.find(name);
  // A service that is not listed succeeds with no delay.
  return found == services.end() ? ServiceBehaviour{} : found->second;
}

AdUnitBehaviour DeviceFile::AdUnit(const std::string& id) const {
  // Tries the id, then "default"; if neither is listed, the built-in values apply, a fill after
  // 0.3 seconds worth 0.01.
  const auto found = adUnits.find(adUnits.contains(id) ? id : "default");
  return found == adUnits.end() ? AdUnitBehaviour{} : found->second;
}

}  // namespace quorbit
