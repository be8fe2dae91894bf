#pragma once

#include <functional>
#include <string>

#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Toolery {

// The device's advertising id, fetched once.
class AdIdUtility {
 public:
  using Callback = std::function<void(const std::string& id)>;

  // Calls back at once when the id is known, and otherwise on the main thread in a later frame. After a failure the
  // id is empty, and the next request tries again. Any thread of the runtime may ask.
  static void FetchAndDo(Callback callback);
};

}  // namespace quorbit::OrteliaGames::inline Toolery
