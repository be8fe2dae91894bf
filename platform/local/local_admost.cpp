#include "platform/local/local_admost.h"

namespace quorbit {

void LocalAdmost::Start(const AdmostConfiguration& configuration, std::function<void(bool, std::string)> done) {
  RecordNode("start", ToNode(configuration));
  Answer([this, done](bool ok) {
    if (ok) remote = The<DeviceFile>().remote["admost"];
    done(ok, ok ? "" : "The server refused the application.");
  });
}

std::string LocalAdmost::GetString(const std::string& key, const std::string& fallback) const {
  const std::string* value = remote.Find(key);
  return value ? *value : fallback;
}

}  // namespace quorbit
