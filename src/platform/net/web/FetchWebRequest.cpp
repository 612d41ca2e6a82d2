// WebDownloads on the browser's fetch (Emscripten fetch), for the web build
// in place of the libcurl one. The browser runs each transfer and answers
// between frames; Poll hands the answers on, so a request ends in a frame's
// Input phase as on the desktop, with the same size caps and error texts.
// The browser keeps its own rules: redirects, TLS and CORS are its call, and
// a refused cross-origin answer arrives as status 0 ("cannot connect").
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/net/WebRequest.h"

namespace engine {
namespace {

struct Transfer {
  std::shared_ptr<WebRequest> request;
  emscripten_fetch_t* fetch = nullptr;
  std::size_t maxBytes = 0;
  bool finished = false;  // the browser has answered
  bool tooLarge = false;
  unsigned short status = 0;
  std::string bytes;
};

std::vector<std::unique_ptr<Transfer>>& Transfers() {
  static std::vector<std::unique_ptr<Transfer>> transfers;
  return transfers;
}

bool HasWebScheme(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return url.find("://") == scheme.size() && (scheme == "http" || scheme == "https");
}

std::string HostOf(const std::string& url) {
  const std::size_t start = url.find("://") + 3;
  const std::size_t end = url.find_first_of("/?#", start);
  std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (const std::size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
  if (host.empty() || host.front() != '[') host = host.substr(0, host.find(':'));
  return host;
}

void Answered(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  transfer->status = fetch->status;
  if (fetch->numBytes > transfer->maxBytes)
    transfer->tooLarge = true;
  else if (fetch->data != nullptr)
    transfer->bytes.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  transfer->finished = true;
}

// An announced length over the cap ends the transfer before its body.
void Progressed(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (fetch->totalBytes > transfer->maxBytes || fetch->dataOffset + fetch->numBytes > transfer->maxBytes)
    transfer->tooLarge = true;
}

std::string Describe(const Transfer& transfer, const std::string& host) {
  if (transfer.tooLarge) return host + ": too large (more than " + std::to_string(transfer.maxBytes) + " bytes)";
  if (transfer.status == 0) return host + ": cannot connect (the browser gave no answer, or its rules refused it)";
  if (transfer.status < 200 || transfer.status >= 300) return host + ": HTTP status " + std::to_string(transfer.status);
  return {};
}

}  // namespace

std::shared_ptr<WebRequest> WebDownloads::Get(const std::string& url, std::size_t maxBytes) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  if (!HasWebScheme(url)) {
    request->error_ = "refused \"" + url + "\": only http and https addresses are downloaded";
    request->done_ = true;
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = maxBytes;
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = static_cast<unsigned long>(kTotalTimeoutSeconds * 1000);
  attributes.userData = transfer.get();
  attributes.onsuccess = &Answered;
  attributes.onerror = &Answered;
  attributes.onprogress = &Progressed;
  transfer->fetch = emscripten_fetch(&attributes, url.c_str());
  if (transfer->fetch == nullptr) {
    request->error_ = HostOf(url) + ": the download could not be started";
    request->done_ = true;
    return request;
  }
  Transfers().push_back(std::move(transfer));
  return request;
}

void WebDownloads::Poll() {
  auto& all = Transfers();
  for (auto it = all.begin(); it != all.end();) {
    Transfer& transfer = **it;
    if (!transfer.finished) {
      ++it;
      continue;
    }
    WebRequest& request = *transfer.request;
    request.error_ = Describe(transfer, HostOf(request.url_));
    if (request.error_.empty()) request.bytes_ = std::move(transfer.bytes);
    request.done_ = true;
    emscripten_fetch_close(transfer.fetch);
    it = all.erase(it);
  }
}

void WebDownloads::Install(World& world) { world.AddSystem(Phase::Input, &WebDownloads::Poll); }

std::size_t WebDownloads::Pending() { return Transfers().size(); }

void WebDownloads::CancelAll() {
  for (auto& transfer : Transfers()) {
    // Closing a transfer still under way aborts it in the browser.
    emscripten_fetch_close(transfer->fetch);
    transfer->request->error_ = "cancelled";
    transfer->request->done_ = true;
  }
  Transfers().clear();
}

}  // namespace engine
