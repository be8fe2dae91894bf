#pragma once

#include <chrono>

namespace quorbit {

// How long an exchange with a peer may take, on the runtime's clock.
//
// The virtual clock would outrun any real peer. There, a new exchange may hold up the frame for a brief real moment,
// once: a prompt peer's answer then always arrives in the same frame, and a stalled one costs no more than that.
class Deadline {
 public:
  static constexpr std::chrono::milliseconds kVirtualGrace{400};

  explicit Deadline(double seconds);

  bool HasPassed() const;

  // How long the frame may still wait for the peer, counted from the first asking. None on the real clock.
  std::chrono::milliseconds Grace();

 private:
  double end;
  std::chrono::steady_clock::time_point graceEnd;
  bool graceBegan = false;
};

}  // namespace quorbit
