/*
 * Runs small HTTP, HTTPS and time servers on loopback ports for tests to talk to. Each server owns
 * a LoopbackSocket, whose thread waits for input and calls the server's Answer, so requests to one
 * server are handled one after another. Tests set replies and read recorded requests from their
 * own thread, and a mutex guards what the HTTP and time servers share with it. Destroying the
 * socket stops and joins the thread, after any answer in progress has finished.
 */
#include "tests/support/loopback.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace quorbit {

LoopbackSocket::LoopbackSocket(int type, std::function<void(int)> serve)
    : descriptor(socket(AF_INET, type | SOCK_CLOEXEC, 0)), stopSignal(eventfd(0, EFD_CLOEXEC)) {
  // The port is left at 0, so the system picks a free one; getsockname then writes the chosen port
  // back into `bound` for the address.
  sockaddr_in bound{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof bound;
  auto* generic = reinterpret_cast<sockaddr*>(&bound);
  if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0 ||
      (type == SOCK_STREAM && listen(descriptor, SOMAXCONN) != 0)) {
    throw Error("cannot open a loopback port");
  }
  address = Format("127.0.0.1:{0}", ntohs(bound.sin_port));
  thread = std::thread([this, serve = std::move(serve)] {
    while (true) {
      // The thread sleeps without a timeout until one of the two is ready. The stop signal is
      // looked at first, so pending requests cannot delay the end.
      pollfd watched[] = {{stopSignal, POLLIN}, {descriptor, POLLIN}};
      poll(watched, 2, -1);
      if (watched[0].revents) return;
      if (watched[1].revents) serve(descriptor);
    }
  });
}

// The join comes before the closes, so the thread never polls a descriptor that is closed or
// already reused for something else.
LoopbackSocket::~LoopbackSocket() {
  eventfd_write(stopSignal, 1);
  thread.join();
  close(stopSignal);
  close(descriptor);
}

struct LoopbackHttpServer::Connection {
  explicit Connection(int listener) : descriptor(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) {
    // A client that stops halfway must not hold the server for good.
    const timeval patience{.tv_sec = 2};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  }
  ~Connection() { close(descriptor); }

  // Reads one byte at a time to stop exactly at the blank line that ends the headers; a body is
  // left unread. Gives nothing when the client closes, fails or stays silent past the timeout.
  std::optional<std::string> ReadHead() const {
    std::string head;
    for (char next; !head.ends_with("\r\n\r\n"); head += next) {
      if (recv(descriptor, &next, 1, 0) != 1) return std::nullopt;
    }
    return head;
  }

  // MSG_NOSIGNAL keeps a client that has already gone away from ending the test process with
  // SIGPIPE.
  void Send() const { send(descriptor, response.data(), response.size(), MSG_NOSIGNAL); }

  const int descriptor;
  std::string response;
};

// The socket is the last member, so its thread starts once the mutex and maps exist and is joined
// before they are destroyed.
LoopbackHttpServer::LoopbackHttpServer() : socket(SOCK_STREAM, [this](int listener) { Answer(listener); }) {}

std::string LoopbackHttpServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(mutex);
  replies[path] = std::move(reply);
  return Url(path);
}

void LoopbackHttpServer::Release() {
  const std::lock_guard lock(mutex);
  // The exchange empties the list, so a second Release sends nothing again. The connections close
  // when the taken list goes away after the loop.
  for (const auto& connection : std::exchange(held, {})) connection->Send();
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  const std::lock_guard lock(mutex);
  return requests;
}

void LoopbackHttpServer::Answer(int listener) {
  const auto connection = std::make_shared<Connection>(listener);
  const auto head = connection->ReadHead();
  if (!head) return;
  // "GET /a HTTP/1.1" splits into "GET", "/a" and the rest, so word 0 is the method and word 1 the
  // path to look up.
  const std::vector<std::string> words = Split(*head, ' ');

  std::unique_lock lock(mutex);
  requests.push_back(*head);
  const auto found = replies.find(words.at(1));
  const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
  // A HEAD request gets the Content-Length of the full body but no body.
  connection->response = Format(
      "HTTP/1.1 {0} Reply\r\nConnection: close\r\nContent-Type: {1}\r\nContent-Length: {2}\r\n{3}\r\n{4}", reply.status,
      reply.contentType, reply.body.size(), reply.location.empty() ? "" : "Location: " + reply.location + "\r\n",
      words[0] == "HEAD" ? "" : reply.body);
  // The list shares ownership of the connection, which keeps it open and the client waiting. One
  // that is never released closes unsent with the server.
  if (reply.held) return held.push_back(connection);
  // Sending without the lock lets Serve and Requests go on while a client is slow to read.
  lock.unlock();
  connection->Send();
}

namespace {

using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;

Key NewKey() { return {EVP_EC_gen("P-256"), EVP_PKEY_free}; }

// Valid for an hour either side of now, for `names` ("IP:127.0.0.1"), signed by `issuer` as `issuerName`.
X509* NewCertificate(EVP_PKEY* key, const char* names, EVP_PKEY* issuer, const char* issuerName) {
  X509* certificate = X509_new();
  // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions such as
  // the alternative names below.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  const auto name = [](const char* commonName) {
    X509_NAME* made = X509_NAME_new();
    X509_NAME_add_entry_by_txt(made, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return made;
  };
  X509_NAME* subject = name("Loopback");
  X509_NAME* issuedBy = name(issuerName);
  X509_set_subject_name(certificate, subject);
  X509_set_issuer_name(certificate, issuedBy);
  // The certificate took copies of both names, so these are still ours to free.
  X509_NAME_free(subject);
  X509_NAME_free(issuedBy);
  X509_EXTENSION* alternatives = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names);
  X509_add_ext(certificate, alternatives, -1);
  X509_EXTENSION_free(alternatives);
  X509_sign(certificate, issuer, EVP_sha256());
  return certificate;
}

}  // namespace

// The certificate is in date and names the right address, which leaves its issuer as the reason to
// refuse it. For an unknown authority it is signed with a second key that is dropped here and
// never presented to the client.
LoopbackHttpsServer::LoopbackHttpsServer(Certificate certificate)
    : context(SSL_CTX_new(TLS_server_method()), [](void* made) { SSL_CTX_free(static_cast<SSL_CTX*>(made)); }),
      socket(SOCK_STREAM, [this](int listener) { Answer(listener); }) {
  const Key key = NewKey();
  const Key authority = NewKey();
  const bool selfSigned = certificate == Certificate::SelfSigned;
  X509* made = NewCertificate(key.get(), "IP:127.0.0.1", selfSigned ? key.get() : authority.get(),
                              selfSigned ? "Loopback" : "Nobody's authority");
  auto* tls = static_cast<SSL_CTX*>(context.get());
  if (SSL_CTX_use_certificate(tls, made) != 1 || SSL_CTX_use_PrivateKey(tls, key.get()) != 1) {
    X509_free(made);
    throw Error("cannot set up the loopback certificate");
  }
  // The context holds its own references to the certificate and key, so the local ones can go.
  X509_free(made);
}

LoopbackHttpsServer::~LoopbackHttpsServer() = default;

void LoopbackHttpsServer::Answer(int listener) {
  const int descriptor = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (descriptor < 0) return;
  const timeval patience{.tv_sec = 2};
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  SSL* connection = SSL_new(static_cast<SSL_CTX*>(context.get()));
  SSL_set_fd(connection, descriptor);
  SSL_accept(connection);  // The client breaks it off.
  // SSL_set_fd does not hand over the descriptor, so it is closed separately.
  SSL_free(connection);
  close(descriptor);
}

namespace {

// Writes two 32-bit words, most significant byte first, over the eight bytes from `at`, which must
// already exist: seconds 0x01020304 become the bytes 01 02 03 04.
void PutTimestamp(std::string& packet, std::size_t at, std::uint32_t seconds, std::uint32_t fraction) {
  for (const std::uint32_t word : {seconds, fraction}) {
    for (int shift = 24; shift >= 0; shift -= 8) packet[at++] = static_cast<char>(word >> shift);
  }
}

void PutRealTime(std::string& packet, std::size_t at) {
  // NTP counts seconds from 1900 and the system clock from 1970; the constant is the distance
  // between them.
  const auto since = std::chrono::system_clock::now().time_since_epoch() + std::chrono::seconds(2'208'988'800);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count();
  PutTimestamp(packet, at, static_cast<std::uint32_t>(seconds.count()),
               static_cast<std::uint32_t>((static_cast<std::uint64_t>(fraction) << 32) / 1'000'000'000));
}

}  // namespace

std::string LoopbackTimeServer::Packet(std::uint32_t seconds, std::uint32_t fraction) {
  std::string packet = "\x1C\x02";  // Version 3, server mode; stratum 2.
  // The rest of the 48-byte packet is zero, apart from the transmit time at byte 40.
  packet.resize(48);
  PutTimestamp(packet, 40, seconds, fraction);
  return packet;
}

std::string LoopbackTimeServer::Packet(DateTime utc) {
  // Whole seconds since 1900, with any part of a second dropped.
  return Packet(static_cast<std::uint32_t>((utc - DateTime::From(1900, 1, 1)).ticks / TimeSpan::kTicksPerSecond));
}

LoopbackTimeServer::LoopbackTimeServer(std::optional<std::string> reply, TimeServerManner manner)
    : reply(std::move(reply)), manner(manner), socket(SOCK_DGRAM, [this](int descriptor) { Answer(descriptor); }) {}

std::vector<std::string> LoopbackTimeServer::Requests() const {
  const std::lock_guard lock(mutex);
  return requests;
}

void LoopbackTimeServer::Answer(int descriptor) {
  char request[512];
  sockaddr client{};
  socklen_t clientSize = sizeof client;
  const auto size = recvfrom(descriptor, request, sizeof request, 0, &client, &clientSize);
  if (size < 0) return;
  std::string answer = reply.value_or("");
  // Stamps the receive time at byte 32 before the wait and the transmit time at byte 40 after it.
  // Both overwrite bytes in place, so this manner needs a reply of at least 48 bytes.
  if (manner.lateSeconds) {
    PutRealTime(answer, 32);
    std::this_thread::sleep_for(std::chrono::duration<double>(*manner.lateSeconds));
    PutRealTime(answer, 40);
  }
  // Copies the request's transmit time, at byte 40, into the originate field at byte 24. A request
  // or reply too short for that is left alone.
  if (manner.echoes && size >= 48 && answer.size() >= 32) answer.replace(24, 8, request + 40, 8);
  const std::lock_guard lock(mutex);
  // The size is passed because packets contain zero bytes. A request is recorded even when no
  // reply follows.
  requests.emplace_back(request, size);
  if (!reply) return;
  // A fresh socket gets a port of its own when it sends. The duplicate keeps the server's port,
  // and closing it leaves the original open.
  const int sender = manner.impostor ? ::socket(AF_INET, SOCK_DGRAM, 0) : dup(descriptor);
  sendto(sender, answer.data(), answer.size(), 0, &client, clientSize);
  close(sender);
}

}  // namespace quorbit
