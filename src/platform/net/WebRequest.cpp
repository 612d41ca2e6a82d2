// WebDownloads on libcurl's multi interface: one multi handle, one easy
// handle per transfer, moved on by Poll without blocking. Depends on
// libcurl, opened on the first download (native/CurlLibrary.h), and Log.
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/World.h"
#include "platform/net/native/CurlLibrary.h"

namespace engine {
namespace {

// curl holds raw pointers to this struct and to its errorBuffer, so it lives behind a unique_ptr
// and keeps its address while the list of transfers grows and shrinks.
struct Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<WebRequest> request;
  std::string bytes;
  std::size_t maxBytes = 0;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Set by Receive, because the write error curl then reports does not say that the cap was the
  // cause.
  bool tooLarge = false;
};

class Client {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~Client() {
    // Each easy handle leaves the multi handle before it is freed, and the global cleanup comes
    // last, the order libcurl asks for.
    for (auto& transfer : transfers_) {
      curl_multi_remove_handle(multi_, transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }
  CURLM* multi() const { return multi_; }
  std::vector<std::unique_ptr<Transfer>>& transfers() { return transfers_; }

 private:
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// Made by the first download; until then nothing of libcurl is loaded.
std::unique_ptr<Client>& ClientSlot() {
  static std::unique_ptr<Client> client;
  return client;
}

Client& TheClient() {
  std::unique_ptr<Client>& client = ClientSlot();
  if (!client) client = std::make_unique<Client>();
  return *client;
}

// The host of url, or "" when it has none (a file: address).
std::string HostOf(const std::string& url) {
  CURLU* parsed = curl_url();
  char* host = nullptr;
  std::string result;
  if (engine::curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      engine::curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr)
    result = host;
  curl_free(host);
  engine::curl_url_cleanup(parsed);
  return result;
}

std::string HostOrUnknown(const std::string& url) {
  std::string host = HostOf(url);
  return host.empty() ? "unknown host" : host;
}

// The scheme of an address that ended a transfer, as far as it looks like one.
std::string SchemeOf(const std::string& url) {
  const std::size_t colon = url.find(':');
  constexpr std::size_t kLongestScheme = 16;
  if (colon == std::string::npos || colon == 0 || colon > kLongestScheme) return "";
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string& bytes = transfer->bytes;
  // A body of exactly maxBytes passes. With a cap of 262144 and 262000 bytes held, a chunk of 144
  // is kept, while one of 145 is dropped whole and ends the transfer.
  if (bytes.size() + n > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  bytes.append(data, n);
  return n;
}

// What went wrong, in words that fit it: curl gives one code for a refused
// scheme and an answer that is not HTTP, and for memory and headers too
// large to take.
std::string Describe(CURLcode code, const Transfer& transfer, const std::string& effectiveUrl, long status) {
  const std::string detail = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : engine::curl_easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "timed out (" + detail + ")";
    case CURLE_UNSUPPORTED_PROTOCOL: {
      const std::string scheme = SchemeOf(effectiveUrl);
      if (scheme != "http" && scheme != "https")
        return "refused a redirect to " + (scheme.empty() ? std::string("an address without a scheme") : "a " + scheme + ": address") +
               ": only http and https are allowed";
      return "the answer is not HTTP that can be read (" + detail + ")";
    }
    case CURLE_OUT_OF_MEMORY:
      if (status != 0) return "the answer's headers are too large to take (" + detail + ")";
      return detail;
    case CURLE_TOO_MANY_REDIRECTS: return "too many redirects (" + detail + ")";
    case CURLE_COULDNT_RESOLVE_HOST: return "unknown host (" + detail + ")";
    case CURLE_COULDNT_CONNECT: return "cannot connect (" + detail + ")";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR: return "secure connection refused (" + detail + ")";
    default: return detail;
  }
}

}  // namespace

std::shared_ptr<WebRequest> WebDownloads::Get(const std::string& url, std::size_t maxBytes) {
  auto request = NewRequest(url);
  if (request->isDone()) return request;
  if (!CurlLibrary::Load()) {
    request->error_ = "downloads are unavailable (" + CurlLibrary::Error() + ")";
    request->done_ = true;
    return request;
  }
  Client& client = TheClient();
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = maxBytes;
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  // An announced length over the cap ends it before any byte arrives; the
  // write callback holds the cap for bodies without one, and for the
  // decoded bytes of a compressed body.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "SparkleRooms");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(client.multi(), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->error_ = HostOrUnknown(url) + ": the download could not be started";
    request->done_ = true;
    return request;
  }
  client.transfers().push_back(std::move(transfer));
  return request;
}

void WebDownloads::Poll() {
  if (Pending() == 0) return;
  Client& client = TheClient();
  int running = 0;
  curl_multi_perform(client.multi(), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(client.multi(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
    WebRequest& request = *transfer->request;
    char* effective = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &effective);
    const std::string effectiveUrl = effective != nullptr ? effective : request.url_;
    // A redirect to an address without a host (file:) is named by the host that sent it.
    std::string host = HostOf(effectiveUrl);
    if (host.empty()) host = HostOrUnknown(request.url_);
    const CURLcode code = message->data.result;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      request.error_ = host + ": too large (more than " + std::to_string(transfer->maxBytes) + " bytes)";
    } else if (code != CURLE_OK) {
      request.error_ = host + ": " + Describe(code, *transfer, effectiveUrl, status);
    } else if (status < 200 || status >= 300) {
      request.error_ = host + ": HTTP status " + std::to_string(status);
    }
    if (request.error_.empty()) request.bytes_ = std::move(transfer->bytes);
    request.done_ = true;
    curl_multi_remove_handle(client.multi(), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    auto& all = client.transfers();
    all.erase(std::remove_if(all.begin(), all.end(), [transfer](const auto& t) { return t.get() == transfer; }),
              all.end());
  }
}

void WebDownloads::Install(World& world) {
  // Running transfers ask for the next frame at once, since they only advance in Poll; with none
  // left the loop may wait for an event.
  world.AddSystem(Phase::Input, &WebDownloads::Poll, [] { return Pending() > 0 ? NextStep::Now() : NextStep::UntilEvent(); });
}

std::size_t WebDownloads::Pending() { return ClientSlot() ? ClientSlot()->transfers().size() : 0; }

void WebDownloads::CancelAll() {
  if (Pending() == 0) return;
  Client& client = TheClient();
  for (auto& transfer : client.transfers()) {
    curl_multi_remove_handle(client.multi(), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    transfer->request->error_ = "cancelled";
    transfer->request->done_ = true;
  }
  client.transfers().clear();
}

}  // namespace engine
