// WebDownloads on the browser's fetch (Emscripten fetch), for the web build
// in place of the libcurl one. The browser runs each transfer and answers
// between frames; Poll hands the answers on, so a request ends in a frame's
// Input phase as on the desktop, with the same size caps, time limits and
// error texts. The browser keeps its own rules: redirects, TLS and CORS are
// its call, and a refused cross-origin answer arrives as status 0 ("cannot
// connect").
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/NextStep.h"
#include "platform/core/World.h"
#include "platform/net/WebRequest.h"

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace engine {
namespace {

struct Transfer {
  std::shared_ptr<WebRequest> request;
  emscripten_fetch_t* fetch = nullptr;
  std::size_t maxBytes = 0;
  double startedMs = 0;
  double markMs = 0;          // start of the current low-speed window
  std::size_t markBytes = 0;  // bytes received when it began
  std::size_t received = 0;   // as the browser last reported
  bool finished = false;      // the browser has answered, or the transfer was ended here
  bool tooLarge = false;
  bool timedOut = false;
  unsigned short status = 0;
  std::string bytes;
};

std::vector<std::unique_ptr<Transfer>>& Transfers() {
  static std::vector<std::unique_ptr<Transfer>> transfers;
  return transfers;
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

// An announced length over the cap ends the transfer before its body (in Poll).
void Progressed(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  transfer->received = static_cast<std::size_t>(fetch->dataOffset + fetch->numBytes);
  if (fetch->totalBytes > transfer->maxBytes || transfer->received > transfer->maxBytes) transfer->tooLarge = true;
}

// Closing a fetch alone frees it while the browser goes on with the request
// and later writes into the freed memory: the request itself is aborted first.
void Close(Transfer& transfer) {
  if (transfer.fetch == nullptr) return;
  EM_ASM({
    var xhr = typeof Fetch !== 'undefined' && Fetch.xhrs[$0 - 1];
    if (xhr) xhr.abort();
  }, transfer.fetch->id);
  emscripten_fetch_close(transfer.fetch);
  transfer.fetch = nullptr;
}

// The desktop's limits, in the page's own time: too large, too slow for
// too long, or over the whole time allowed ends it here.
void Watch(Transfer& transfer, double nowMs) {
  if (transfer.finished) return;
  if (nowMs - transfer.markMs >= WebDownloads::kLowSpeedSeconds * 1000.0) {
    if (transfer.received - transfer.markBytes <
        static_cast<std::size_t>(WebDownloads::kLowSpeedBytes * WebDownloads::kLowSpeedSeconds))
      transfer.timedOut = true;
    transfer.markMs = nowMs;
    transfer.markBytes = transfer.received;
  }
  if (nowMs - transfer.startedMs >= WebDownloads::kTotalTimeoutSeconds * 1000.0) transfer.timedOut = true;
  if (!transfer.tooLarge && !transfer.timedOut) return;
  Close(transfer);
  transfer.finished = true;
}

std::string Describe(const Transfer& transfer, const std::string& host) {
  if (transfer.tooLarge) return host + ": too large (more than " + std::to_string(transfer.maxBytes) + " bytes)";
  if (transfer.timedOut)
    return host + ": timed out (slower than " + std::to_string(WebDownloads::kLowSpeedBytes) + " bytes a second for " +
           std::to_string(WebDownloads::kLowSpeedSeconds) + " s, or over " +
           std::to_string(WebDownloads::kTotalTimeoutSeconds) + " s in all)";
  if (transfer.status == 0) return host + ": cannot connect (the browser gave no answer, or its rules refused it)";
  if (transfer.status < 200 || transfer.status >= 300) return host + ": HTTP status " + std::to_string(transfer.status);
  return {};
}

}  // namespace

std::shared_ptr<WebRequest> WebDownloads::Get(const std::string& url, std::size_t maxBytes) {
  auto request = NewRequest(url);
  if (request->isDone()) return request;
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = maxBytes;
  transfer->startedMs = transfer->markMs = emscripten_get_now();
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // Poll keeps the time limits; this one only ends a request whose page stopped drawing frames.
  attributes.timeoutMSecs = static_cast<unsigned long>((kTotalTimeoutSeconds + 1) * 1000);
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
  const double nowMs = emscripten_get_now();
  for (auto it = all.begin(); it != all.end();) {
    Transfer& transfer = **it;
    Watch(transfer, nowMs);
    if (!transfer.finished) {
      ++it;
      continue;
    }
    WebRequest& request = *transfer.request;
    request.error_ = Describe(transfer, HostOf(request.url_));
    if (request.error_.empty()) request.bytes_ = std::move(transfer.bytes);
    request.done_ = true;
    Close(transfer);
    it = all.erase(it);
  }
}

// While transfers run their answers are looked for every frame, so the
// page's frames never rest on one; with none running Poll needs no frame.
void WebDownloads::Install(World& world) {
  world.AddSystem(Phase::Input, &WebDownloads::Poll, [] { return Pending() > 0 ? NextStep::Now() : NextStep::UntilEvent(); });
}

std::size_t WebDownloads::Pending() { return Transfers().size(); }

void WebDownloads::CancelAll() {
  for (auto& transfer : Transfers()) {
    Close(*transfer);
    transfer->request->error_ = "cancelled";
    transfer->request->done_ = true;
  }
  Transfers().clear();
}

}  // namespace engine
