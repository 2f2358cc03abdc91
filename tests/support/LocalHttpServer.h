/*
 * Serves canned HTTP replies on the loopback interface from one background thread, which takes one
 * connection at a time and closes it after answering. The constructor binds to a port the system
 * picks and reads it back for Base. The destructor raises stop_ and joins the thread before
 * closing the listener. Set fills the reply table and Requests copies the log. Both take the mutex
 * that the serving thread holds while it records a request and looks up its reply, and a path with
 * no reply gets a 404.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for download tests, on a thread of the
// test. It answers GET requests from a table of paths: a status with a body,
// a body cut short by a dropped connection, or no answer at all (a stalled
// transfer). Every request's path and user agent are recorded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace glintex::testing {

class LocalHttpServer {
 public:
  enum class Mode { Complete, DropHalfway, Stall };
  struct Reply {
    int status = 200;
    std::string body;
    Mode mode = Mode::Complete;
  };
  struct Request {
    std::string path;
    std::string userAgent;
  };

  LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, and getsockname below reads the chosen one back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot start the local HTTP server");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  // Raising stop_ ends both the accept loop and a stalled answer, so join returns; the listener is
  // closed only once the thread no longer polls it.
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Set(const std::string& path, Reply reply) {
    const std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
  }
  void Set(const std::string& path, const std::string& body) { Set(path, Reply{200, body}); }

  std::vector<Request> Requests() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // The 50 ms timeout bounds how long a stop waits while no client connects.
      if (::poll(&p, 1, 50) <= 0) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      Answer(client);
      ::close(client);
    }
  }

  void Answer(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      pollfd p{client, POLLIN, 0};
      // A client that stays silent for 2 seconds or closes early is dropped without being
      // recorded.
      if (::poll(&p, 1, 2000) <= 0) return;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    Request request;
    // The path is the text between the first two spaces, so "GET /a.png HTTP/1.1" gives "/a.png",
    // with any query string included.
    const std::size_t pathStart = head.find(' ') + 1;
    request.path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    const std::size_t agent = head.find("\r\nUser-Agent: ");
    if (agent != std::string::npos) {
      // Adding 14 skips "\r\nUser-Agent: "; the header is found only when spelled in exactly this
      // case.
      const std::size_t start = agent + 14;
      request.userAgent = head.substr(start, head.find("\r\n", start) - start);
    }
    Reply reply{404, "<html><body>Not Found</body></html>\n"};
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
      if (auto it = replies_.find(request.path); it != replies_.end()) reply = it->second;
    }
    // A stalled reply holds the connection open and sends nothing until destruction; the server
    // has one thread, so it answers no other client in the meantime.
    if (reply.mode == Mode::Stall) {
      while (!stop_) ::usleep(20000);
      return;
    }
    // Content-Length always states the full body, so a DropHalfway reply of 10 bytes sends 5 bytes
    // and closes, and the client comes up short.
    const std::string headers = "HTTP/1.1 " + std::to_string(reply.status) +
                                " Reply\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                "\r\nConnection: close\r\n\r\n";
    const std::string body = reply.mode == Mode::DropHalfway
                                 ? reply.body.substr(0, reply.body.size() / 2)
                                 : reply.body;
    const std::string all = headers + body;
    ::send(client, all.data(), all.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  // Atomic because the test thread writes it while the serving thread reads it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<Request> requests_;
};

}  // namespace glintex::testing
