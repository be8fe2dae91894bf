#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/node_reader.h"
#include "engine/core/ordered_map.h"
#include "engine/net/network.h"
#include "platform/device.h"

namespace quorbit {

// How a local service answers. Written as ok, fail, silent, or the seconds after which it succeeds.
struct ServiceBehaviour {
  enum class Outcome { Ok, Fail, Silent };

  // Calls `answer` in a later frame, with whether the service succeeded; a silent service never does.
  void Answer(std::function<void(bool succeeded)> answer) const;

  Outcome outcome = Outcome::Ok;
  float delay = 0;
};

template <>
struct Codec<ServiceBehaviour> {
  static ServiceBehaviour Read(const Node& node, NodeReader& reader);
  static Node Write(const ServiceBehaviour& value);
};

struct AdUnitBehaviour {
  static void Describe(Type<AdUnitBehaviour>& type);

  bool fill = true;
  float latency = 0.3f;
  double revenue = 0.01;  // US dollars for each impression.
  std::string network = "House";
  bool displayFails = false;
};

// The phone and the vendors that the desktop pretends to have (docs/device-file.md). Unchanged, all is well and online.
struct DeviceFile {
  enum class Connection { None, Carrier, Wifi };

  static void Describe(Type<DeviceFile>& type);

  // Throws an Error that names the file and line.
  static DeviceFile Load(const std::filesystem::path& path);

  NetworkReachability Reachability() const;
  ServiceBehaviour Service(const std::string& name) const;
  // A unit that is not listed behaves as the one named "default".
  AdUnitBehaviour AdUnit(const std::string& id) const;

  Device device;
  std::string launchUrl;    // The deep link that opened the application.
  std::string subdivision;  // Where in its region the device is: "CA" for California.
  Connection reachability = Connection::Wifi;
  std::string advertisingId = "5d1c7a90-3be4-4f62-9a08-c41e6b27d3f5";
  std::map<std::string, ServiceBehaviour> services;
  std::map<std::string, OrderedMap<std::string, std::string>> remote;  // By provider, then by key.
  std::map<std::string, AdUnitBehaviour> adUnits;
};

}  // namespace quorbit
