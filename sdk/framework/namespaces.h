#pragma once

// The SDK lives in OrteliaGames, each module in a namespace of its own. The framework's namespaces are inline, so
// that a module sees the framework, and the engine around it, without qualification.
namespace quorbit::OrteliaGames {

inline namespace Toolery {}
inline namespace Utilities {}
inline namespace BasaltoCore {}

}  // namespace quorbit::OrteliaGames
