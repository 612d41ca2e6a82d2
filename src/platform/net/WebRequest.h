// WebRequest: one web download, driven from the main loop with no thread
// of its own. WebDownloads::Get starts it; the engine's Input-phase system
// (WebDownloads::Install) moves every transfer on once per frame, and a
// routine waits on it with
//   auto request = WebDownloads::Get(url, WebDownloads::kDescriptorBytes);
//   co_await engine::WaitUntil{[done = request.get()] { return done->isDone(); }};
// (the routine's own local keeps the request alive; g++ 12 destroys a
// lambda that owns a shared_ptr twice when it is a temporary of co_await)
// It ends with the body's bytes or with an error text that says what went
// wrong (host, HTTP status, timeout, too large).
// Rules every request keeps: only http and https, for the address and for
// every redirect (at most 5); TLS peer and host verification; a connect
// timeout, a low-speed abort and an overall limit; a size cap checked while
// receiving, on the decoded body, so a small compressed body cannot expand
// past it. Depends on libcurl's multi interface, which only WebRequest.cpp
// sees; the browser build has its own backend (web/FetchWebRequest.cpp).
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class World;

class WebRequest {
 public:
  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] bool isDone() const { return done_; }
  [[nodiscard]] const std::string& error() const { return error_; }  // "" unless it failed
  [[nodiscard]] const std::string& bytes() const { return bytes_; }  // the body once done without error

 private:
  friend class WebDownloads;
  std::string url_;
  std::string bytes_;
  std::string error_;
  bool done_ = false;
};

class WebDownloads {
 public:
  static constexpr std::size_t kDescriptorBytes = 256 * 1024;
  static constexpr std::size_t kPictureBytes = 4 * 1024 * 1024;
  static constexpr long kConnectTimeoutSeconds = 10;
  static constexpr long kTotalTimeoutSeconds = 15;
  // Slower than kLowSpeedBytes per second for kLowSpeedSeconds ends it.
  static constexpr long kLowSpeedBytes = 64;
  static constexpr long kLowSpeedSeconds = 5;

  // Starts a download of at most maxBytes; a refused address ends it at once.
  [[nodiscard]] static std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes);
  static void Poll();                 // moves every transfer on without blocking
  static void Install(World& world);  // Poll once per frame, in the Input phase; frames go on while Pending()
  [[nodiscard]] static std::size_t Pending();  // transfers still running
  static void CancelAll();            // ends every running transfer with the error "cancelled"

 private:
  // Both backends start here: a new request for url, already ended with
  // the refusal when url is not an http or https address (WebAddress.cpp).
  [[nodiscard]] static std::shared_ptr<WebRequest> NewRequest(const std::string& url);
};

}  // namespace engine
