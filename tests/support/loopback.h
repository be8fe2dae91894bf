#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/date_time.h"

// Real peers on 127.0.0.1, each with a port and a thread of its own. On the virtual clock a prompt answer arrives in
// the frame after the request (engine/net/deadline.h).
namespace quorbit {

// Calls `serve` on its thread whenever the socket has something to read.
class LoopbackSocket {
 public:
  LoopbackSocket(int type, std::function<void(int descriptor)> serve);
  ~LoopbackSocket();

  // "127.0.0.1:port"
  const std::string& Address() const { return address; }

 private:
  const int descriptor;
  const int stopSignal;
  std::string address;
  std::thread thread;
};

class LoopbackHttpServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    std::string contentType = "text/plain";
    std::string location;
    bool held = false;  // Not sent until Release, if ever.
  };

  LoopbackHttpServer();

  // Answers the path's address. Any other path gets a 404.
  std::string Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path) const { return "http://" + socket.Address() + path; }

  // Sends the replies that are being held.
  void Release();

  // The request line and headers of each request so far.
  std::vector<std::string> Requests() const;

 private:
  struct Connection;

  void Answer(int listener);

  mutable std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<Connection>> held;
  LoopbackSocket socket;
};

// An HTTPS server whose certificate no client should accept. It takes part in the handshake and answers nothing.
class LoopbackHttpsServer {
 public:
  enum class Certificate { SelfSigned, UnknownAuthority };

  explicit LoopbackHttpsServer(Certificate certificate);
  ~LoopbackHttpsServer();

  std::string Url(const std::string& path) const { return "https://" + socket.Address() + path; }

 private:
  void Answer(int listener);

  std::shared_ptr<void> context;
  LoopbackSocket socket;
};

struct TimeServerManner {
  bool impostor = false;  // Sends the reply from another port.
  bool echoes = true;     // Answers with the request's transmit time as the originate time.
  // An honest server that takes its time: it notes the real time when the request came, waits so long, and sends
  // the real time then.
  std::optional<double> lateSeconds;
};

class LoopbackTimeServer {
 public:
  // A sound SNTP reply. The server puts the request's transmit time in its originate field.
  static std::string Packet(std::uint32_t seconds, std::uint32_t fraction = 0);
  static std::string Packet(DateTime utc);

  // Gives every request this reply, or none.
  explicit LoopbackTimeServer(std::optional<std::string> reply, TimeServerManner manner = {});

  // For the deployment's `timeServer`.
  const std::string& Address() const { return socket.Address(); }
  std::vector<std::string> Requests() const;

 private:
  void Answer(int descriptor);

  const std::optional<std::string> reply;
  const TimeServerManner manner;
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  LoopbackSocket socket;
};

}  // namespace quorbit
