#pragma once

#include "engine/scene/resources.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Toolery {

struct OGUtility {
  // The asset at "Config/" followed by T's name, or null.
  template <class T>
  static T* LoadConfig() {
    return The<Resources>().LoadConfig<T>();
  }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
